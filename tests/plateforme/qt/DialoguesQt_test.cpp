/*
 * Drives the modal dialogs of DialoguesQt without a user, and checks the conversion of filter
 * strings. A dialog call blocks until its dialog closes, so a test first arms
 * SurLeProchainDialogue, then makes the call; the armed action runs inside the dialog's event
 * loop, reads what is shown and closes it. What it read goes into the test's local variables,
 * which are checked once the call has returned. Arming after the call would leave the dialog
 * waiting with nobody to answer it.
 */
#include "plateforme/DialoguesQt.h"

#include "plateforme/DemarrageQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// Runs `action` on the next modal dialog once it shows.
void SurLeProchainDialogue(std::function<void(QWidget*)> action)
{
    // Looks every 10 ms for a visible modal dialog. The timer lives on the heap because it must
    // outlast this function, which returns before the dialog opens.
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (QWidget* w = QApplication::activeModalWidget(); w != nullptr && w->isVisible()) {
            // Stopped before the action runs, because an action may itself process events (a
            // second dialog, a wait) and the timer would then fire again on the same dialog.
            // deleteLater() is used since the timer is still emitting its signal.
            minuterie->stop();
            minuterie->deleteLater();
            action(w);
        }
    });
    minuterie->start(10);
}

// Sorted, because the order of the buttons in a box depends on the platform's style.
QStringList TextesDesBoutons(QMessageBox* boîte)
{
    QStringList textes;
    for (QAbstractButton* b : boîte->buttons()) {
        textes << b->text();
    }
    textes.sort();
    return textes;
}

// Matches the whole text shown, and gives null when no button bears it.
QAbstractButton* Bouton(QMessageBox* boîte, const QString& texte)
{
    for (QAbstractButton* b : boîte->buttons()) {
        if (b->text() == texte) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

TEST(DialoguesQt, UneQuestionOuiNonAuxTextesFrançais)
{
    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    QString titre, texte;
    QStringList boutons;
    QMessageBox::Icon icône = QMessageBox::NoIcon;
    SurLeProchainDialogue([&](QWidget* w) {
        auto* boîte = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(boîte, nullptr);
        titre = boîte->windowTitle();
        texte = boîte->text();
        icône = boîte->icon();
        boutons = TextesDesBoutons(boîte);
        // The click closes the box, which lets MsgBox return with this button's answer.
        Bouton(boîte, "Non")->click();
    });
    EXPECT_EQ(dialogues.MsgBox("Mise à jour ?\r\nSouhaitez-vous la télécharger ?", BoutonsMessage::OuiNon,
                               IcôneMessage::Question, "Mise à jour disponible"),
              RéponseMessage::Non);
    EXPECT_EQ(titre, "Mise à jour disponible");
    // The "\r\n" of the message reaches the box as a single "\n".
    EXPECT_EQ(texte, "Mise à jour ?\nSouhaitez-vous la télécharger ?");
    EXPECT_EQ(icône, QMessageBox::Question);
    EXPECT_EQ(boutons, (QStringList{"Non", "Oui"}));
}

TEST(DialoguesQt, SansTitreLeTitreDuProgrammeEtÉchapVautAnnuler)
{
    DialoguesQt dialogues(QStringLiteral("Calorvane Menu"));
    struct Cas { BoutonsMessage boutons; QStringList textes; RéponseMessage échap; };
    // Each row gives a set of buttons, their sorted texts and what Escape must answer: Annuler
    // where there is one, Non for Oui/Non, and OK when it is the only button.
    const std::vector<Cas> cas = {
        {BoutonsMessage::OK, {"OK"}, RéponseMessage::OK},
        {BoutonsMessage::OKAnnuler, {"Annuler", "OK"}, RéponseMessage::Annuler},
        {BoutonsMessage::OuiNonAnnuler, {"Annuler", "Non", "Oui"}, RéponseMessage::Annuler},
        {BoutonsMessage::OuiNon, {"Non", "Oui"}, RéponseMessage::Non},
    };
    for (const Cas& c : cas) {
        QString titre;
        QStringList boutons;
        SurLeProchainDialogue([&](QWidget* w) {
            auto* boîte = qobject_cast<QMessageBox*>(w);
            titre = boîte->windowTitle();
            boutons = TextesDesBoutons(boîte);
            QTest::keyClick(boîte, Qt::Key_Escape);
        });
        // No title is passed, so the box must bear the name given to the constructor.
        EXPECT_EQ(dialogues.MsgBox("Error n°53", c.boutons, IcôneMessage::Critique), c.échap);
        EXPECT_EQ(titre, "Calorvane Menu");
        EXPECT_EQ(boutons, c.textes);
    }
}

TEST(DialoguesQt, SaisieValidéeOuAnnulée)
{
    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    SurLeProchainDialogue([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(d, nullptr);
        // Replaces the proposed value "1", so the answer shows that the typed text is returned and
        // not the default.
        d->setTextValue("12.5");
        d->accept();
    });
    EXPECT_EQ(dialogues.InputBox("Valeur :", "Calorvane", "1"), std::optional<std::string>("12.5"));
    SurLeProchainDialogue([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    // A cancelled entry gives no value at all, which a caller can tell from an empty text.
    EXPECT_EQ(dialogues.InputBox("Valeur :"), std::nullopt);
}

TEST(DialoguesQt, EnregistrerSurUnFichierExistantDemandeConfirmation)
{
    QTemporaryDir dossier;
    const QString existant = dossier.filePath("Maison.hvx");
    QFile f(existant);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough: its existence alone must bring up the question.
    f.close();

    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    QString question;
    SurLeProchainDialogue([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList{"hvx (*.hvx)"});
        // Armed before accept(), because control may not come back here until the question is
        // answered. By the time the timer fires, the question has to be the active modal dialog in
        // place of the file dialog.
        SurLeProchainDialogue([&](QWidget* w2) {
            auto* boîte = qobject_cast<QMessageBox*>(w2);
            ASSERT_NE(boîte, nullptr);
            question = boîte->text();
            Bouton(boîte, "Oui")->click();
        });
        d->selectFile(existant);
        // The call is virtual, so QFileDialog's own version still runs.
        static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept() is protected

    });
    const auto chemin = dialogues.ShowSave({"Calorvane.", dossier.path().toStdString(), "hvx|*.hvx", 1, ""});
    EXPECT_EQ(chemin, std::optional<std::string>(existant.toStdString()));
    EXPECT_EQ(question, "Maison.hvx existe déjà.\nVoulez-vous le remplacer ?");

    // Cancelling gives no path, here with an empty title and an empty filter.
    SurLeProchainDialogue([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogues.ShowOpen({"", dossier.path().toStdString(), "", 1, ""}), std::nullopt);
}

TEST(DialoguesQt, FiltresDeLaSuiteEnFiltresQt)
{
    struct Cas { std::string filtre; QStringList attendu; };
    // The string alternates words and patterns between bars. "Études|*.sdv;*.pmr;*.hvx|Tous|*.*"
    // gives two filters, the semicolons turning into spaces. Words that already end with a pattern
    // in brackets do not get a second one, spaces around a pattern are dropped, and an empty
    // pattern becomes "*".
    const std::vector<Cas> cas = {
        {"", {}},
        {"hvx|*.hvx", {"hvx (*.hvx)"}},
        {"Tubes (*.txt)|*.txt", {"Tubes (*.txt)"}},
        {"Pertes de chaleur (*.Pc1)| *.Pc1", {"Pertes de chaleur (*.Pc1)"}},
        {"Études|*.sdv;*.pmr;*.hvx|Tous|*.*", {"Études (*.sdv *.pmr *.hvx)", "Tous (*.*)"}},
        {"Catalogue (*.rad)|*.rob", {"Catalogue (*.rob)"}},  // the real pattern wins over the words
        {"Sans motif|", {"Sans motif (*)"}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(FiltresQt(c.filtre), c.attendu) << c.filtre;
    }
}

// Qt's own texts of the Open dialog, the dialog's file list, a text box's context menu and the
// standard buttons are French once a program's start has loaded Qt's translations, whatever the
// locale the tests run under. The dialog, in its detail view, is saved as a picture beside the test
// program (captures/DialogueOuvrir.png).
TEST(DialoguesQt, LesTextesDeQtSontEnFrançais)
{
    // Must come before the dialog is built, as its widgets take their texts from the translations
    // loaded at that time.
    InstalleTraductionsQt(*qApp);

    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Dossiers")));
    for (const char* nom : {"Maison individuelle.hvx", "Immeuble R+3.hvx", "Notes de chantier.txt"}) {
        QFile f(dossier.filePath(QString::fromUtf8(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 2500 bytes are 2500 / 1024 = 2.44 units, shown as "2,4 ko" further down.
        f.write(QByteArray(2500, 'x'));
    }

    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    QStringList entêtes;
    QStringList bulles;
    QString côté;
    std::map<QString, QStringList> lignes;  // by name: size, type, date as shown
    bool colonnesEnEntier = false;          // every column shows without scrolling
    QImage capture;
    SurLeProchainDialogue([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);

        d->setViewMode(QFileDialog::Detail);
        // The view, the buttons and the side bar are found by the object names Qt gives them
        // inside its own dialog.
        auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(vue, nullptr);
        const QAbstractItemModel* modèle = vue->model();
        for (int c = 0; c < modèle->columnCount(vue->rootIndex()); ++c)
            entêtes << modèle->headerData(c, Qt::Horizontal).toString();
        for (const char* nom : {"backButton", "toParentButton", "newFolderButton", "listModeButton", "detailModeButton"}) {
            // A button that is not found adds nothing, so the comparison of the whole list fails
            // below.
            if (auto* b = d->findChild<QToolButton*>(QString::fromLatin1(nom))) bulles << b->toolTip();
        }
        if (auto* barre = d->findChild<QListView*>(QStringLiteral("sidebar")); barre && barre->model()->rowCount() > 0)
            côté = barre->model()->index(0, 0).data().toString();
        // The folder is listed in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return modèle->rowCount(vue->rootIndex()) == 4; }, 5000));
        for (int r = 0; r < modèle->rowCount(vue->rootIndex()); ++r) {
            const auto texte = [&](int c) { return modèle->index(r, c, vue->rootIndex()).data().toString(); };
            lignes[texte(0)] = QStringList{texte(1), texte(2), texte(3)};
        }
        // Leaves time for the columns and the drawing to settle before they are measured and
        // captured.
        QTest::qWait(100);
        // The header's length is the sum of its column widths: if it fits in the viewport, no
        // column is cut off.
        colonnesEnEntier = vue->header()->length() <= vue->viewport()->width();
        capture = d->grab().toImage();
        // Everything is read by now: the dialog and its model must not be used after the call
        // returns.
        qobject_cast<QDialog*>(w)->reject();
    });
    // Filters count from 1, so 2 picks "*.*". With the first one the .txt file would be left out
    // and the wait for four rows would fail.
    EXPECT_EQ(dialogues.ShowOpen({"", dossier.path().toStdString(), "Projets Hydravex|*.hvx|Tous les fichiers|*.*", 2, ""}),
              std::nullopt);
    const QString chemin = QCoreApplication::applicationDirPath() + QStringLiteral("/captures/DialogueOuvrir.png");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
    EXPECT_TRUE(capture.save(chemin));

    EXPECT_EQ(entêtes, (QStringList{"Nom", "Taille", "Type", "Dernière modification"}));
    EXPECT_EQ(bulles, (QStringList{"Précédent", "Dossier parent", "Créer un nouveau dossier", "Vue en liste", "Vue détaillée"}));
    EXPECT_EQ(côté, "Ordinateur");
    EXPECT_TRUE(colonnesEnEntier);
    // Checked before the lookups, since operator[] on a map adds an empty entry for a name it does
    // not hold.
    ASSERT_EQ(lignes.size(), 4u);
    // Only size and type are compared: a folder shows no size, and its date is left out.
    EXPECT_EQ(lignes["Dossiers"].mid(0, 2), (QStringList{"", "Dossier de fichiers"}));
    EXPECT_EQ(lignes["Maison individuelle.hvx"].mid(0, 2), (QStringList{"2,4 ko", "Fichier HVX"}));
    EXPECT_EQ(lignes["Notes de chantier.txt"].value(1), "Fichier TXT");
    // The expected date is read from the file itself, so the check does not depend on when the
    // test runs.
    const QString dateAttendue = QFileInfo(dossier.filePath(QStringLiteral("Maison individuelle.hvx")))
                                     .lastModified()
                                     .toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    EXPECT_EQ(lignes["Maison individuelle.hvx"].value(2), dateAttendue);

    QLineEdit saisie;
    saisie.setText(QStringLiteral("Séjour"));
    // The caller owns the menu that Qt creates here, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(saisie.createStandardContextMenu());
    QStringList actions;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) actions << a->text().remove(QLatin1Char('&')).split(QLatin1Char('\t')).front();
    EXPECT_EQ(actions, (QStringList{"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"}));

    const QDialogButtonBox boutons(QDialogButtonBox::Save | QDialogButtonBox::Close | QDialogButtonBox::Cancel);
    QStringList textes;
    for (QAbstractButton* b : boutons.buttons()) textes << b->text().remove(QLatin1Char('&'));
    // Sorted, since the box orders its buttons by the platform's habits.
    textes.sort();
    EXPECT_EQ(textes, (QStringList{"Annuler", "Enregistrer", "Fermer"}));
}
