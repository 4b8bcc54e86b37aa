// The radiator sheet window with the browser's windows as Hydravex's main() joins them: the
// catalogue browser opened by the sheet's button and by a right click, its pick sizing the column
// on the sheet shown, and the heating curve's reading of the sheet.
#include "NavigateurOuvert.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/Frm_CourbeRegulation.h"
#include "browser/qt/Frm_ParametresCourbeRegulation.h"
#include "browser/qt/FeuilleRadiateursHydravex.h"
#include "browser/qt/Frm_RadiateurFichierAcces.h"
#include "browser/qt/PanneauCatalogue.h"
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/FeuilleRadiateurs.h"
#include "radiators/qt/FenetreSelection.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "socle/Nombres.h"
#include "shared/ChampsCellule.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Common starting point of these tests: the radiator sheet callbacks installed, the example opened
// and a first calculation run, so that a test begins with the sheet window already on screen. What
// it installs lives in statics, so the destructor has to undo it before the next test.
class BancFeuilleNavigateur : public BancHydravex {
public:
    BancFeuilleNavigateur()
    {
        // The callback captures `this` to count the pump curve requests, so it must not be called
        // once the bench is gone; the destructor puts empty callbacks in place.
        InstalleFeuilleRadiateurs([this] { ++courbesPompe; });
        Fenêtre();
        Ouvre(Exemple());
        Fenêtre().MnuCalculs->trigger();
        Frm_Calculs::instance().Command1->click();
    }
    ~BancFeuilleNavigateur()
    {
        Frm_RadiateurFichierAcces::Ferme();
        // deleteLater() only queues a deletion, and no event loop runs here to carry it out.
        // Posting the deferred deletes by hand destroys the closed windows before the callbacks
        // below are emptied.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form1::DéfinitFeuilleRadiateurs({});
        Frm_RadiateursCalculs::DéfinitRappels({});
        DéfinitFeuilleCourbe({});
    }
    // Returns the sheet held in the calculations' state by reference, so a test can edit it
    // directly. What the window displays is read separately, through `FlexGrid[0]->grille()`.
    Grille& Feuille() { return CalculsHydravex::instance().État().FeuilleRadiateurs; }
    int courbesPompe = 0;
};

// A right click on the Radiateur row of a column of the sheet window, then `étapes` on the
// browser it opens (modal: they run inside its event loop).
void ClicDroitSurRadiateur(Frm_RadiateursCalculs& w, int colonne,
                           const std::function<void(Frm_RadiateurFichierAcces&)>& étapes)
{
    GrilleWidget& grille = *w.FlexGrid[0];
    const QRect rectangle = grille.RectangleCellule(6, colonne);
    // A cell without a visible rectangle has no point to click. The assertion leaves only this
    // helper, not the calling test, so callers must check afterwards that their steps really ran.
    ASSERT_FALSE(rectangle.isEmpty());
    PendantQueLaFenêtreEstOuverte(
        [&] {
            // The rectangle is in the grid widget's coordinates while the click goes to the inner
            // view's viewport, hence the mapFrom; without it the click would be off by the
            // viewport's offset within the widget.
            QTest::mouseClick(grille.vue()->viewport(), Qt::RightButton, {},
                              grille.vue()->viewport()->mapFrom(&grille, rectangle.center()));
        },
        [&] {
            Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
            ASSERT_NE(f, nullptr);
            étapes(*f);
        });
}

}  // namespace

// Two passes over the same window: first the button and a cancel, then a right click and a real
// pick. The pick is followed to three places: the sheet in the state, the grid on screen and the
// cell's data.
TEST(FeuilleRadiateursHydravex, LeNavigateurParLeBoutonPuisParLeClicDroitÉcritEtDimensionneLaColonne)
{
    BancFeuilleNavigateur b;
    ASSERT_TRUE(Frm_RadiateursCalculs::existe());
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;

    // The button: the browser modal, on the current radiator, owned by the sheet; a cancel goes
    // on to the closing step without a message.
    PendantQueLaFenêtreEstOuverte([&] { w.Command1[1]->click(); }, [&] {
        Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->parentWidget(), &w);
        // Row 6 of column 3 holds the brand of the first radiator, the current one when the sheet
        // has just opened; the browser must start on it.
        EXPECT_EQ(f->Panneau->Combo2->currentText(), QString::fromStdString(b.Feuille().TextMatrix(6, 3)));
        f->Panneau->Command6->click();
    });
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;

    // A right click on the Radiateur row of the second radiator: the browser flush beside the
    // sheet; another model picked there is written into the column, sized, and shown.
    const std::string repère = b.Feuille().TextMatrix(2, 4);
    // The room's label in row 2 leads back to the cell of the main grid the radiator belongs to;
    // that cell is read at the end of the test.
    const auto cellule = CelluleDuRepère(repère);
    ASSERT_TRUE(cellule) << repère;
    const std::string avant = b.Feuille().TextMatrix(8, 4);
    QString choisi;
    ClicDroitSurRadiateur(w, 4, [&](Frm_RadiateurFichierAcces& f) {
        EXPECT_TRUE(f.isModal());
        PanneauCatalogue* p = f.Panneau;
        ASSERT_GT(p->Combo1->count(), 1);
        // Takes a model other than the current one so that the column has to change: index 0 gives
        // 1, and another index gives 0. The count above guarantees that both exist.
        const int autre = p->Combo1->currentIndex() == 0 ? 1 : 0;
        p->Combo1->setCurrentIndex(autre);
        // Qt emits activated() only for a user's choice, not for setCurrentIndex(), so the test
        // emits it itself to act as the engineer would.
        emit p->Combo1->activated(autre);
        choisi = p->Combo1->currentText();
        p->CommandSelectionner->click();
    });
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    // If the steps stopped early `choisi` would still be empty, and searching for an empty string
    // succeeds in any text: the checks below would then pass without proving anything.
    ASSERT_FALSE(choisi.isEmpty());
    const std::string après = b.Feuille().TextMatrix(8, 4);
    EXPECT_NE(après, avant);
    EXPECT_NE(après.find(choisi.toStdString()), std::string::npos) << après;
    // A sized radiator reads as a quantity, " - " and the model, as in "12 - 450"; the separator
    // therefore shows that the sizing ran and not only the copy of the name.
    EXPECT_NE(après.find(" - "), std::string::npos) << "dimensionné : " << après;
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(8, 4), après) << "la fenêtre montre la colonne";
    // The choice must also reach the cell's own data, under the field `RadiateurChoisi`, and not
    // stay in the sheet alone. LitChamp takes the column before the row.
    const std::string champ = LitChamp(b.v().DonnéesCellule, cellule->colonne, cellule->ligne, RadiateurChoisi);
    EXPECT_NE(champ.find(choisi.toStdString()), std::string::npos) << champ;
}

TEST(FeuilleRadiateursHydravex, UnRadiateurImpossibleVideSaColonneEtLAideLeDit)
{
    // The second radiator's room needs 1 850 W; the cast-iron C3 H600 picked for it cannot give
    // them even with every reduced drop accepted.
    BancFeuilleNavigateur b;
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    ASSERT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
    b.Feuille().SetTextMatrix(4, 4, "1 850");
    b.Feuille().SetTextMatrix(3, 4, "");
    // The result rows are filled beforehand so that finding them empty later proves they were
    // cleared; otherwise they might have been blank from the start.
    for (const int ligne : {10, 11, 18, 19}) b.Feuille().SetTextMatrix(ligne, 4, "12");
    // The edits above went straight to the sheet in the state, so the window is refreshed before
    // it is clicked.
    w.Actualise();
    // The number of messages raised by the pick is not fixed by this test, so ten OK answers are
    // queued; afterwards it asks only for at least one message and reads the last.
    b.faux.dialogues.réponsesMessages.assign(10, RéponseMessage::OK);
    const auto choisit = [](QComboBox* liste, const QString& texte) {
        const int index = liste->findText(texte);
        ASSERT_GE(index, 0) << texte.toStdString();
        liste->setCurrentIndex(index);
        emit liste->activated(index);
    };
    ClicDroitSurRadiateur(w, 4, [&](Frm_RadiateurFichierAcces& f) {
        PanneauCatalogue* p = f.Panneau;
        // Brand, series, then model: each text is looked up only after the previous choice was
        // signalled, so a list refilled by that choice is searched in its new state.
        choisit(p->Combo2, QStringLiteral("Mirevaux"));
        choisit(p->Combo3, QStringLiteral("Fonte Classique"));
        choisit(p->Combo1, QStringLiteral("C3 H600"));
        p->CommandSelectionner->click();
    });
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr);
    // The model picked stays in the column, but without the "quantity - " prefix, since no size
    // was found; only the result rows are emptied.
    EXPECT_EQ(b.Feuille().TextMatrix(8, 4), "C3 H600");
    for (const int ligne : {10, 11, 18, 19}) {
        EXPECT_EQ(b.Feuille().TextMatrix(ligne, 4), "") << ligne;
        EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(ligne, 4), "") << "la fenêtre montre la colonne vidée";
    }
    ASSERT_FALSE(b.faux.dialogues.messages.empty());
    EXPECT_NE(b.faux.dialogues.messages.back().texte.find("Recalcul en réduisant la chute"), std::string::npos);
    // The final refusal is read in the sheet's help box, whereas the proposal to recalculate with
    // a smaller drop came as a message.
    const QString impossible = QStringLiteral(
        "Calcul impossible, il faut augmenter la température de départ ou prévoir un radiateur plus important.");
    EXPECT_EQ(w.TextAide->toPlainText(), impossible) << "la raison en vue";
}

TEST(FeuilleRadiateursHydravex, LaCourbeLitLaFeuilleDeLaFenêtreEtLaPompeEstCelleDeMain)
{
    BancFeuilleNavigateur b;
    // Calling an empty std::function throws, so its presence is asserted first. Comparing
    // addresses then shows that the curve reads the very sheet being edited, not a copy.
    ASSERT_TRUE(FeuilleCourbe().Feuille);
    EXPECT_EQ(FeuilleCourbe().Feuille(), &b.Feuille());
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    // The pump curves need the balancing's results: the second Calculer enables their button.
    Frm_Calculs::instance().Command1->click();
    ASSERT_TRUE(w.Command1[2]->isEnabled());
    w.Command1[2]->click();
    EXPECT_EQ(b.courbesPompe, 1);
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
}

TEST(FeuilleRadiateursHydravex, LaCourbeDeRégulationSansModalitéLaFeuilleQuitteLePremierPlan)
{
    BancFeuilleNavigateur b;
    Frm_Calculs::instance().Command1->click();
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    ASSERT_TRUE(w.Command1[5]->isEnabled());
    // Checked before the curve opens, so that the absence of the flag at the end is a change and
    // not the initial state.
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The parameters dialog comes first, modal; its close box validates.
    bool paramètres = false;
    // Queued before the click because the click does not return while the modal dialog is open;
    // the timer fires inside that dialog's event loop. Without it the test would wait there
    // forever.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialogue = QApplication::activeModalWidget()) {
            paramètres = true;
            dialogue->close();
        }
    });
    w.Command1[5]->click();
    EXPECT_TRUE(paramètres);
    Frm_CourbeRegulation* courbe = Frm_CourbeRegulation::Existante();
    ASSERT_NE(courbe, nullptr);
    EXPECT_TRUE(courbe->isVisible());
    EXPECT_FALSE(courbe->isModal());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "la feuille laisse passer la courbe devant";
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
    // The curve is not modal and so outlives the click. Both windows are deleted and the static
    // parameters put back to their defaults, so the next test does not inherit them.
    delete courbe;
    delete Frm_ParametresCourbeRegulation::Existante();
    Frm_ParametresCourbeRegulation::Paramètres() = ParamètresRégulation();
}

TEST(FeuilleRadiateursHydravex, LesDimensionsMaximalesOuvrentLaSélectionDontLeChoixVaDansLaFeuille)
{
    BancFeuilleNavigateur b;
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    bool sélectionVue = false;
    std::string modèle;
    std::string marque;
    ClicDroitSurRadiateur(w, 3, [&](Frm_RadiateurFichierAcces& f) {
        PanneauCatalogue* p = f.Panneau;
        marque = p->Combo2->currentText().toStdString();
        // The two limits typed here, length then height, make the selection button open a list of
        // fitting models; the checks on the selection window expect these same texts.
        QTest::keyClicks(p->Text2[0], QStringLiteral("1.2"));
        QTest::keyClicks(p->Text2[1], QStringLiteral("0.7"));
        // The selection window, modal over the browser: the models that fit; one picked.
        QTimer::singleShot(0, [&] {
            // This runs in the event loop of the selection window, nested in the browser's own.
            // The cast gives null if another modal window, or none, is in front.
            auto* s = qobject_cast<FenetreSelection*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr) << "pas de fenêtre de sélection";
            sélectionVue = true;
            EXPECT_TRUE(s->isModal());
            ASSERT_TRUE(s->état().Listée);
            EXPECT_EQ(s->état().LongueurMaxi, "1.2");
            EXPECT_EQ(s->état().HauteurMaxi, "0.7");
            const Grille& g = s->état().Liste;
            int ligne = -1;
            // Model rows start at 2, and filtered rows remain in the grid but hidden, so they are
            // skipped. The checks cover every visible row, while `ligne` keeps only the first one
            // that names a model.
            for (int l = 2; l < g.Rows(); ++l) {
                if (g.LigneMasquée(l)) continue;
                EXPECT_LE(LitNombre(g.TexteVue(l, ColonneLongueurSélection)), 1.2) << l;
                EXPECT_LE(LitNombre(g.TexteVue(l, ColonneHauteurSélection)), 0.7) << l;
                if (ligne < 0 && !g.TextMatrix(l, ColonneModèleSélection).empty()) ligne = l;
            }
            ASSERT_GT(ligne, 1) << "aucun modèle dans ces dimensions";
            modèle = g.TextMatrix(ligne, ColonneModèleSélection);
            // Scrolls the row into view first: the rectangle used for the click is meaningful only
            // for a cell on screen.
            s->grille()->ShowCell(ligne, ColonneModèleSélection);
            const QRect cellule = s->grille()->RectangleCellule(ligne, ColonneModèleSélection);
            QTableView* vue = s->grille()->vue();
            QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->viewport()->mapFrom(s->grille(), cellule.center()));
        });
        p->CommandSelectionner->click();
    });
    EXPECT_TRUE(sélectionVue);
    EXPECT_EQ(Frm_RadiateurFichierAcces::Instance(), nullptr) << "le choix ferme le navigateur";
    ASSERT_FALSE(modèle.empty());
    const std::string choisi = b.Feuille().TextMatrix(8, 3);
    EXPECT_EQ(b.Feuille().TextMatrix(6, 3), marque);
    // Skips the three characters of the separator: in "12 - 450" it is found at 2, and the text
    // from 5 on is "450", the model alone.
    EXPECT_EQ(choisi.substr(choisi.find(" - ") + 3), modèle) << choisi;
    EXPECT_EQ(w.FlexGrid[0]->grille().TextMatrix(8, 3), choisi) << "la fenêtre montre le choix";
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
}
