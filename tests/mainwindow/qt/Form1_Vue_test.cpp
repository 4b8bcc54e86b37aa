// The drawing view of the main window, offscreen: the first layout of a new drawing, the picture's
// pixels, the scroll handlers run inside the code that sets a value, the zoom and the drag.
#include "editor/qt/DessinWidget.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/DemarrageQt.h"
#include "shared/ChampsCellule.h"
#include "socle/PortsFactices.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace {

const QColor Rouge(255, 0, 0);
const QColor Bleu(0, 0, 255);
const QColor GrisGrille(0xE0, 0xE0, 0xE0);
QColor Fenêtre() { return CouleurQt(CouleurSystèmeFenêtre); }

// Hydravex's main window, shown offscreen as at start-up without a project.
class VueFenêtre : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenêtre = &Form1::instance();
        fenêtre->resize(1024, 720);
        fenêtre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenêtre));
        QObject::connect(fenêtre, &Form1::celluleCouranteChangee, [this] { ++panneau; });
        QObject::connect(fenêtre, &Form1::barreEtatDemandee, [this] { ++barreÉtat; });
    }
    void TearDown() override
    {
        Form1::détruitInstance();
        EXPECT_TRUE(faux.dialogues.messages.empty());
    }

    VariablesCommunes& v() { return fenêtre->Variables(); }
    VueDessin& vue() { return fenêtre->Vue(); }

    // The colour of the picture at a point of the drawing, in centimetres.
    QColor Pixel(double x, double y) const
    {
        const DessinWidget& p = *fenêtre->Picture1;
        // The surface rounds every position to the nearest pixel.
        return p.Image().pixelColor(static_cast<int>(std::lround(p.PixelsX(x))),
                                    static_cast<int>(std::lround(p.PixelsY(y))));
    }
    // A point of window cell (i, j), given as fractions of the cell from its top-left corner.
    double X(int i, double fraction) { return (i - 1 + fraction) * v().LargeurCellule; }
    double Y(int j, double fraction) { return (j - 1 + fraction) * v().HauteurCellule; }
    // Whether the colour shows within a pixel of the vertical line at x, at a height of row j
    // (halfway down unless told).
    bool LigneVerticale(double x, int j, const QColor& couleur, double hauteur = 0.5)
    {
        const DessinWidget& p = *fenêtre->Picture1;
        const int px = static_cast<int>(std::lround(p.PixelsX(x)));
        const int py = static_cast<int>(std::lround(p.PixelsY(Y(j, hauteur))));
        for (int d = -1; d <= 1; ++d) {
            if (p.Image().pixelColor(px + d, py) == couleur) {
                return true;
            }
        }
        return false;
    }
    int Origines()
    {
        int n = 0;
        for (int c = 0; c <= DernierIndiceGrille; ++c) {
            for (int l = 0; l <= DernierIndiceGrille; ++l) {
                n += v().Dessin(c, l) == Pièce::DeuxTubesVerticauxOrigine ? 1 : 0;
            }
        }
        return n;
    }
    void Souris(QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons, double x, double y)
    {
        DessinWidget& p = *fenêtre->Picture1;
        const QPointF point(p.PixelsX(x), p.PixelsY(y));
        QMouseEvent évènement(type, point, p.mapToGlobal(point), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(&p, &évènement);
    }

    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    Form1* fenêtre = nullptr;
    int panneau = 0;
    int barreÉtat = 0;
};

}  // namespace

TEST_F(VueFenêtre, UnNouveauDessinCommenceAuCentreAvecSonOrigine)
{
    EXPECT_EQ(fenêtre->HScroll1->maximum(), 177);
    EXPECT_EQ(fenêtre->VScroll1->maximum(), 177);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
    EXPECT_EQ(fenêtre->VScroll1->value(), 88);
    EXPECT_EQ(vue().HScroll1.Value, 88);
    EXPECT_EQ(vue().VScroll1.Max, 177);
    EXPECT_EQ(vue().HScrollDépart, 88);
    EXPECT_EQ(vue().VScrollDépart, 88);
    EXPECT_EQ(v().ColonneCurseur, 10);
    EXPECT_EQ(v().LigneCurseur, 6);
    EXPECT_EQ(v().AncienneColonneCurseur, 10);
    EXPECT_EQ(v().AncienneLigneCurseur, 6);
    EXPECT_EQ(v().Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(Origines(), 1);
    EXPECT_FALSE(vue().NouveauDessin);
    EXPECT_TRUE(v().DessinModifié);
    EXPECT_GT(vue().ColonnesVisibles, 10);
    EXPECT_GT(vue().LignesVisibles, 3);

    // The cursor cell in its fill with the origin's supply over it; another cell in the window
    // colour inside its light-grey outline.
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.9)), CouleurQt(v().CouleurCurseur));
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 6, Rouge, 0.9));
    EXPECT_EQ(Pixel(X(3, 0.5), Y(3, 0.5)), Fenêtre());
    EXPECT_EQ(Pixel(X(4, 0), Y(3, 0.5)), GrisGrille);
}

TEST_F(VueFenêtre, UnePairedeTubesEtLeCurseurAuxBonsPixels)
{
    v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);      // window cell (10, 5)
    v().Dessin.PoseDessin(98, 93, Pièce::TubesHorizontaux);    // window cell (11, 6)
    fenêtre->AffichageVertical();
    EXPECT_FALSE(v().DessinModifié);

    const double E = v().EchelleTrait;
    // The vertical pair: supply left of the axis at 0.8 of the cell, return right of it.
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - E, 5, Rouge));
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) + E, 5, Bleu));
    EXPECT_EQ(Pixel(X(10, 0.8), Y(5, 0.5)), Fenêtre());
    EXPECT_EQ(Pixel(X(10, 0.5), Y(5, 0.5)), Fenêtre());
    // The horizontal pair: supply above, return below.
    EXPECT_EQ(Pixel(X(11, 0.5), Y(6, 0.8) - E), Rouge);
    EXPECT_EQ(Pixel(X(11, 0.5), Y(6, 0.8) + E), Bleu);
    // The cursor cell keeps its fill through the redraw.
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.5)), CouleurQt(v().CouleurCurseur));
    EXPECT_EQ(Pixel(X(11, 0.3), Y(6, 0.5)), Fenêtre());
}

TEST_F(VueFenêtre, LeDéfilementRepeintDansLAppelQuiChangeLaValeur)
{
    v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
    fenêtre->AffichageVertical();
    ASSERT_TRUE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 5, Rouge));
    panneau = barreÉtat = 0;

    fenêtre->HScroll1->setValue(89);  // no event loop between: the handler has already painted
    EXPECT_EQ(vue().HScroll1.Value, 89);
    EXPECT_TRUE(LigneVerticale(X(9, 0.8) - v().EchelleTrait, 5, Rouge));
    EXPECT_FALSE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 5, Rouge));
    // The cursor stays in its window cell, filled, over the grid cell now there (98, 93).
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.5)), CouleurQt(v().CouleurCurseur));
    EXPECT_EQ(vue().CelluleCurseur(v()), (CelluleDessin{98, 93}));
    EXPECT_EQ(panneau, 1);  // the panel follows the cell under the cursor
    EXPECT_EQ(barreÉtat, 1);

    fenêtre->VScroll1->setValue(87);
    EXPECT_TRUE(LigneVerticale(X(9, 0.8) - v().EchelleTrait, 6, Rouge));
    EXPECT_EQ(panneau, 2);

    // The same value again: no handler runs.
    fenêtre->HScroll1->setValue(89);
    EXPECT_EQ(panneau, 2);

    // While code fills controls, a change of value paints nothing.
    v().ChargementEnCours = true;
    const QImage avant = fenêtre->Picture1->Image();
    fenêtre->HScroll1->setValue(95);
    EXPECT_EQ(vue().HScroll1.Value, 95);
    EXPECT_EQ(fenêtre->Picture1->Image(), avant);
    EXPECT_EQ(panneau, 2);
    v().ChargementEnCours = false;
}

TEST_F(VueFenêtre, ChaqueMiseEnPageRepartDuMilieuSansSecondeOrigine)
{
    // The view moved and the cursor elsewhere: a resize centres the view again, puts the cursor on
    // window cell (10, 6) and clicks it, which shows that cell in the panel; the drawing keeps
    // its one origin.
    fenêtre->HScroll1->setValue(120);
    fenêtre->VScroll1->setValue(40);
    fenêtre->Picture1_MouseUp(1, 0, X(3, 0.5), Y(2, 0.5));
    ASSERT_EQ(v().ColonneCurseur, 3);
    fenêtre->resize(900, 650);
    QTest::qWait(20);
    fenêtre->Form_Resize();
    EXPECT_EQ(Origines(), 1);
    EXPECT_EQ(v().Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
    EXPECT_EQ(fenêtre->VScroll1->value(), 88);
    EXPECT_EQ(v().ColonneCurseur, 10);
    EXPECT_EQ(v().LigneCurseur, 6);
    EXPECT_EQ(v().AncienneColonneCurseur, 10);
    EXPECT_EQ(fenêtre->Frame1->Logique().Cellule(), (CelluleDessin{97, 93}));
    EXPECT_TRUE(fenêtre->TexteStatusBar1().starts_with("X = 97 : Y = 93"));
    EXPECT_TRUE(v().DessinModifié);

    // A drawing far right (an opened project): the range takes in its cells, the view its middle.
    v().Dessin.EffaceTout();
    v().Dessin.PoseDessin(300, 20, Pièce::DeuxTubesVerticauxOrigine);
    fenêtre->resize(1000, 700);
    QTest::qWait(20);
    fenêtre->Form_Resize();
    EXPECT_EQ(fenêtre->HScroll1->maximum(), 300);
    EXPECT_EQ(fenêtre->HScroll1->value(), 150);
    EXPECT_EQ(Origines(), 1);

    // While a load is under way (a zoom, an open), the layout keeps the range and positions; a
    // range that would leave a drawn cell out is widened to it all the same.
    v().ChargementEnCours = true;
    fenêtre->HScroll1->setValue(290);
    fenêtre->VScroll1->setValue(15);
    fenêtre->HScroll1->setMaximum(150);
    fenêtre->Form_Resize();
    EXPECT_EQ(fenêtre->HScroll1->maximum(), 300);
    EXPECT_EQ(fenêtre->HScroll1->value(), 150);
    EXPECT_EQ(fenêtre->VScroll1->value(), 15);
    v().ChargementEnCours = false;

    // New: the next layout centres the view again and places the origin.
    v().Dessin.EffaceTout();
    vue().NouveauDessin = true;
    fenêtre->Form_Resize();
    EXPECT_EQ(fenêtre->HScroll1->value(), fenêtre->HScroll1->maximum() / 2);
    EXPECT_EQ(v().ColonneCurseur, 10);
    EXPECT_EQ(Origines(), 1);
    EXPECT_EQ(v().Dessin(vue().CelluleCurseur(v()).colonne, vue().CelluleCurseur(v()).ligne),
              Pièce::DeuxTubesVerticauxOrigine);
}

TEST_F(VueFenêtre, LeZoomGardeLaVueEtRedessineÀLaNouvelleTaille)
{
    v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
    fenêtre->AffichageVertical();
    fenêtre->MnuZoomPlus_Click();
    EXPECT_DOUBLE_EQ(v().LargeurCellule, 2.2);
    EXPECT_DOUBLE_EQ(v().EchelleTrait, 0.11);
    EXPECT_FALSE(v().ChargementEnCours);
    EXPECT_TRUE(v().DessinModifié);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
    EXPECT_EQ(fenêtre->VScroll1->value(), 88);
    EXPECT_EQ(fenêtre->HScroll1->maximum(), 177);
    EXPECT_EQ(v().ColonneCurseur, 10);
    EXPECT_EQ(v().LigneCurseur, 6);
    EXPECT_EQ(Origines(), 1);
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 5, Rouge));
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.5)), CouleurQt(v().CouleurCurseur));

    fenêtre->MnuZoomMoins_Click();
    EXPECT_NEAR(v().LargeurCellule, 2.0, 1e-12);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 5, Rouge));

    for (int i = 0; i < 30; ++i) {
        fenêtre->MnuZoomPlus_Click();
    }
    EXPECT_LE(v().LargeurCellule, CelluleMaximale);
    for (int i = 0; i < 60; ++i) {
        fenêtre->MnuZoomMoins_Click();
    }
    EXPECT_GE(v().LargeurCellule, CelluleMinimale);
    EXPECT_EQ(fenêtre->HScroll1->value(), 88);
    EXPECT_EQ(fenêtre->VScroll1->value(), 88);
}

// Away from the start values: each zoom step keeps the range, the positions and the cursor, and
// places no second origin.
TEST_F(VueFenêtre, LeZoomGardeUneVueDéfiléeEtSonCurseur)
{
    fenêtre->HScroll1->setMaximum(310);
    fenêtre->HScroll1->setValue(290);
    fenêtre->VScroll1->setValue(40);
    v().ColonneCurseur = 3;
    v().LigneCurseur = 2;
    const std::function<void()> zooms[] = {[&] { fenêtre->MnuZoomPlus_Click(); }, [&] { fenêtre->MnuZoomPlus_Click(); },
                                           [&] { fenêtre->MnuZoomMoins_Click(); }, [&] { fenêtre->MnuZoomMoins_Click(); },
                                           [&] { fenêtre->MnuZoomMoins_Click(); }};
    for (std::size_t i = 0; i < std::size(zooms); ++i) {
        SCOPED_TRACE(i);
        v().DessinModifié = false;
        zooms[i]();
        EXPECT_EQ(fenêtre->HScroll1->maximum(), 310);
        EXPECT_EQ(fenêtre->VScroll1->maximum(), 177);
        EXPECT_EQ(fenêtre->HScroll1->value(), 290);
        EXPECT_EQ(fenêtre->VScroll1->value(), 40);
        EXPECT_EQ(v().ColonneCurseur, 3);
        EXPECT_EQ(v().LigneCurseur, 2);
        EXPECT_EQ(Origines(), 1);
        EXPECT_TRUE(v().DessinModifié);
        EXPECT_FALSE(v().ChargementEnCours);
    }
    EXPECT_NEAR(v().LargeurCellule, 2.0 / 1.1, 1e-12);
}

TEST_F(VueFenêtre, LeCurseurQuitteUneCelluleEtLaCerne)
{
    v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);  // window cell (10, 5)
    fenêtre->AffichageVertical();
    panneau = 0;

    v().LigneCurseur = 5;
    fenêtre->DéplaceCurseur();
    EXPECT_EQ(v().AncienneLigneCurseur, 5);
    EXPECT_EQ(panneau, 0);  // not the origin
    // The cell left: window colour inside an outline in the cursor's colour.
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.5)), Fenêtre());
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0)), CouleurQt(v().CouleurCurseur));
    // The new cursor cell: filled, its pipes over the fill.
    EXPECT_EQ(Pixel(X(10, 0.3), Y(5, 0.5)), CouleurQt(v().CouleurCurseur));
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - v().EchelleTrait, 5, Rouge));

    // Back onto the origin: the panel shows its record.
    v().LigneCurseur = 6;
    fenêtre->DéplaceCurseur();
    EXPECT_EQ(panneau, 1);
    // The general redraw brings the grey outline back.
    fenêtre->AffichageVertical();
    EXPECT_EQ(Pixel(X(10, 0.3), Y(5, 0)), GrisGrille);
}

TEST_F(VueFenêtre, GlisserLaVueÀLaSouris)
{
    Souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, X(5, 0.5), Y(5, 0.5));
    EXPECT_EQ(fenêtre->Picture1->cursor().shape(), Qt::SizeAllCursor);
    Souris(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, X(6, 0.5), Y(5, 0.5));
    EXPECT_EQ(fenêtre->HScroll1->value(), 87);
    EXPECT_EQ(fenêtre->VScroll1->value(), 88);
    Souris(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, X(8, 0.5), Y(3, 0.5));
    EXPECT_EQ(fenêtre->HScroll1->value(), 85);
    EXPECT_EQ(fenêtre->VScroll1->value(), 90);
    // The origin followed the mouse: two columns right, two rows up... of the view's move.
    EXPECT_EQ(vue().CelluleGrille(13, 4), (CelluleDessin{97, 93}));
    Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, X(8, 0.5), Y(3, 0.5));
    EXPECT_FALSE(fenêtre->Picture1->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(v().ColonneCurseur, 8);
    EXPECT_EQ(v().LigneCurseur, 3);

    // A move without a button, or with the right one, does not scroll.
    Souris(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, X(2, 0.5), Y(2, 0.5));
    Souris(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, X(2, 0.5), Y(2, 0.5));
    Souris(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, X(9, 0.5), Y(9, 0.5));
    EXPECT_EQ(fenêtre->HScroll1->value(), 85);
    EXPECT_EQ(fenêtre->VScroll1->value(), 90);
    Souris(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, X(9, 0.5), Y(9, 0.5));

    // At the left end of the range, a drag to the right stops at 1.
    fenêtre->HScroll1->setValue(2);
    Souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, X(2, 0.5), Y(2, 0.5));
    Souris(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, X(7, 0.5), Y(2, 0.5));
    EXPECT_EQ(fenêtre->HScroll1->value(), 1);
    Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, X(7, 0.5), Y(2, 0.5));
}

TEST_F(VueFenêtre, UnRelâchementHorsDuDessinEstIgnoré)
{
    fenêtre->HScroll1->setValue(1);
    const int colonne = v().ColonneCurseur;
    const std::optional<CelluleDessin> montrée = fenêtre->Frame1->Logique().Cellule();
    v().DessinModifié = false;
    panneau = 0;
    // Two cells left of window column 1 is grid column −1; one cell left of it, grid column 0,
    // which no save writes: neither becomes the cursor.
    for (const double x : {-3.0, -1.0}) {
        fenêtre->Picture1_MouseUp(1, 0, x, Y(2, 0.5));
        EXPECT_EQ(v().ColonneCurseur, colonne) << x;
        EXPECT_FALSE(v().DessinModifié) << x;
        EXPECT_EQ(panneau, 0) << x;
        EXPECT_EQ(fenêtre->Frame1->Logique().Cellule(), montrée) << x;
    }
    // Window column 1 is grid column 1, the first of the drawing.
    fenêtre->Picture1_MouseUp(1, 0, 1.0, Y(2, 0.5));
    EXPECT_EQ(vue().CelluleCurseur(v()).colonne, 1);
    EXPECT_TRUE(v().DessinModifié);
}

TEST_F(VueFenêtre, UnPetitRéseauDessiné)
{
    // Around the origin at (97, 93): a riser to a cross feeding two radiators, then a tee on top
    // feeding two more through elbows.
    struct Cellule {
        int colonne, ligne;
        Pièce pièce;
    };
    const Cellule réseau[] = {
        {97, 92, Pièce::DeuxTubesVerticauxCroix},
        {96, 92, Pièce::RadiateurGauche},
        {98, 92, Pièce::RadiateurDroit},
        {97, 91, Pièce::TubesVerticaux},
        {97, 90, Pièce::DeuxTubesHorizontauxPiquagesBas},
        {96, 90, Pièce::CoudesVersBasGauche},
        {98, 90, Pièce::CoudesVersBasDroit},
        {96, 91, Pièce::RadiateurBas},
        {98, 91, Pièce::RadiateurBas},
    };
    const char* pièces[] = {"Séjour", "Cuisine", "Chambre 1", "Chambre 2"};
    int n = 0;
    for (const Cellule& c : réseau) {
        v().Dessin.PoseDessin(c.colonne, c.ligne, c.pièce);
        if (EstRadiateur(c.pièce)) {
            EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, NomLocal, pièces[n++]);
            EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, TempératureLocal, "20");
            EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, "1450");
        } else {
            EcritChamp(v().DonnéesCellule, c.colonne, c.ligne, DésignationTube(1), "Cu 18x1");
        }
    }
    fenêtre->AffichageVertical();

    // The riser's pair in window cell (10, 4) and the cursor's fill on the origin below.
    const double E = v().EchelleTrait;
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) - E, 4, Rouge));
    EXPECT_TRUE(LigneVerticale(X(10, 0.8) + E, 4, Bleu));
    EXPECT_EQ(Pixel(X(10, 0.3), Y(6, 0.9)), CouleurQt(v().CouleurCurseur));

    // A picture of the window for the eye, when asked for.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        ASSERT_TRUE(fenêtre->grab().save(QDir(QString::fromUtf8(dossier)).filePath(QStringLiteral("vue.png"))));
    }
}
