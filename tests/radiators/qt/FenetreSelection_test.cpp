// The selection window offscreen: a shipped series listed for the radiator of the sheet's
// current column, the space bar switching views, a click on a model writing it into the sheet.
#include "radiators/qt/FenetreSelection.h"

#include "plateforme/GrilleWidget.h"
#include "radiators/BancRadiateurs.h"
#include "socle/Nombres.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FenêtreSélection : ::testing::Test {
    BancRadiateurs banc;
    PlaceRadiateur p;

    void SetUp() override
    {
        banc.Feuille(1);
        banc.v().Réglages.Chute() = "15";
        // The literal is split after the no-break space so that the digits of 200 are not read as
        // part of the \xA0 escape.
        p = banc.Colonne(0, "1\xC2\xA0" "200", "", "70", "Autre", "Série");
        banc.f().SetRow(p.ligneBase + DécalageRadiateur);
        banc.f().SetCol(p.colonne);
    }
};

}  // namespace

TEST_F(FenêtreSélection, UneSérieLivréeLaBarreDEspaceEtUnChoix)
{
    // Declared before the window because the callback holds a reference to it, so it must outlive
    // the window.
    bool navigateurFermé = false;
    FenetreSelection f(banc.r, "Mirevaux", "Fonte Classique", "1,2", "0.8");
    f.fermeNavigateur = [&] { navigateurFermé = true; };
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle().toStdString(), "Sélection : Mirevaux - Fonte Classique");
    ASSERT_TRUE(f.état().Listée);
    f.grille()->Actualiser();
    // A reference, not a copy: the reads after the space bar and before the click see the grid as
    // it then stands.
    const Grille& g = f.grille()->grille();
    EXPECT_EQ(g.Cols(), 25);
    // More than the header and two blank lines, which is all that a missing catalogue gives.
    EXPECT_GT(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, ColonneModèleSélection), "Modèle");
    EXPECT_TRUE(f.aide()->toPlainText().startsWith(QStringLiteral("Appuyer sur la barre d'espace")));
    // Every model shown is within the maxima.
    int montrés = 0;
    for (int l = 1; l < g.Rows(); ++l) {
        if (g.LigneMasquée(l)) continue;
        ++montrés;
        EXPECT_LE(LitNombre(g.TexteVue(l, ColonneLongueurSélection)), 1.2) << l;
        EXPECT_LE(LitNombre(g.TexteVue(l, ColonneHauteurSélection)), 0.8) << l;
    }
    EXPECT_EQ(montrés, banc.v().AppelDepuisSélection);

    // The key goes to the inner table view, so this also checks that the window receives it from
    // there.
    QTest::keyClick(f.grille()->vue(), Qt::Key_Space);
    EXPECT_TRUE(f.état().VueComplète);
    EXPECT_TRUE(f.aide()->toPlainText().contains(QStringLiteral("dans les dimensions indiquées")));
    QTest::keyClick(f.grille()->vue(), Qt::Key_A);
    EXPECT_TRUE(f.état().VueComplète) << "une autre touche ne change rien";

    // A click on the first priced model writes it with the browser's brand and series.
    int ligne = -1;
    for (int l = 2; l < g.Rows() && ligne < 0; ++l)
        if (!g.LigneMasquée(l) && !g.TextMatrix(l, ColonneModèleSélection).empty()) ligne = l;
    ASSERT_GT(ligne, 1);
    const std::string modèle = g.TextMatrix(ligne, ColonneModèleSélection);
    QTableView* vue = f.grille()->vue();
    // Scrolled into view first, as a cell out of sight may have no rectangle to click.
    f.grille()->ShowCell(ligne, ColonneModèleSélection);
    const QRect cellule = f.grille()->RectangleCellule(ligne, ColonneModèleSélection);
    ASSERT_FALSE(cellule.isEmpty());
    // The table's viewport is what receives mouse events, while the rectangle is in the grid
    // widget's coordinates, hence the mapping.
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->viewport()->mapFrom(f.grille(), cellule.center()));
    EXPECT_TRUE(navigateurFermé);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(banc.Cellule(p, DécalageRadiateur), "Mirevaux");
    EXPECT_EQ(banc.Cellule(p, DécalageType), "Fonte Classique");
    const std::string choisi = banc.Cellule(p, DécalageModèle);
    // The cell reads like "23 - M5". Cutting after the first separator, three characters long,
    // leaves the model name whole even if it contains another one.
    EXPECT_EQ(choisi.substr(choisi.find(" - ") + 3), modèle) << choisi;
    // Only presence is checked, so the test does not depend on the exact figures of the shipped
    // series.
    EXPECT_FALSE(banc.Cellule(p, DécalageT).empty());
    EXPECT_FALSE(banc.Cellule(p, DécalageDébit).empty());
}
