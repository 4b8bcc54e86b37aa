#include "plateforme/DialoguesQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `action` on the next modal dialog once it shows.
void SurLeProchainDialogue(std::function<void(QWidget*)> action)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (QWidget* w = QApplication::activeModalWidget(); w != nullptr && w->isVisible()) {
            minuterie->stop();
            minuterie->deleteLater();
            action(w);
        }
    });
    minuterie->start(10);
}

QStringList TextesDesBoutons(QMessageBox* boîte)
{
    QStringList textes;
    for (QAbstractButton* b : boîte->buttons()) {
        textes << b->text();
    }
    textes.sort();
    return textes;
}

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
        Bouton(boîte, "Non")->click();
    });
    EXPECT_EQ(dialogues.MsgBox("Mise à jour ?\r\nSouhaitez-vous la télécharger ?", BoutonsMessage::OuiNon,
                               IcôneMessage::Question, "Mise à jour disponible"),
              RéponseMessage::Non);
    EXPECT_EQ(titre, "Mise à jour disponible");
    EXPECT_EQ(texte, "Mise à jour ?\nSouhaitez-vous la télécharger ?");
    EXPECT_EQ(icône, QMessageBox::Question);
    EXPECT_EQ(boutons, (QStringList{"Non", "Oui"}));
}

TEST(DialoguesQt, SansTitreLeTitreDuProgrammeEtÉchapVautAnnuler)
{
    DialoguesQt dialogues(QStringLiteral("Calorvane Menu"));
    struct Cas { BoutonsMessage boutons; QStringList textes; RéponseMessage échap; };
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
        d->setTextValue("12.5");
        d->accept();
    });
    EXPECT_EQ(dialogues.InputBox("Valeur :", "Calorvane", "1"), std::optional<std::string>("12.5"));
    SurLeProchainDialogue([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogues.InputBox("Valeur :"), std::nullopt);
}

TEST(DialoguesQt, EnregistrerSurUnFichierExistantDemandeConfirmation)
{
    QTemporaryDir dossier;
    const QString existant = dossier.filePath("Maison.hvx");
    QFile f(existant);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    DialoguesQt dialogues(QStringLiteral("Hydravex"));
    QString question;
    SurLeProchainDialogue([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList{"hvx (*.hvx)"});
        SurLeProchainDialogue([&](QWidget* w2) {
            auto* boîte = qobject_cast<QMessageBox*>(w2);
            ASSERT_NE(boîte, nullptr);
            question = boîte->text();
            Bouton(boîte, "Oui")->click();
        });
        d->selectFile(existant);
        static_cast<QDialog*>(d)->accept();  // QFileDialog's own accept() is protected

    });
    const auto chemin = dialogues.ShowSave({"Calorvane.", dossier.path().toStdString(), "hvx|*.hvx", 1, ""});
    EXPECT_EQ(chemin, std::optional<std::string>(existant.toStdString()));
    EXPECT_EQ(question, "Maison.hvx existe déjà.\nVoulez-vous le remplacer ?");

    SurLeProchainDialogue([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogues.ShowOpen({"", dossier.path().toStdString(), "", 1, ""}), std::nullopt);
}

TEST(DialoguesQt, FiltresDeLaSuiteEnFiltresQt)
{
    struct Cas { std::string filtre; QStringList attendu; };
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
