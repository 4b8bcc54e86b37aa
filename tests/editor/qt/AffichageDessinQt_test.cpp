// The drawing view painted by QPainter as the main window paints it, compared pixel for pixel with
// reference images kept in tests/data/vue: a dense view at the smallest cells (every piece, rooms
// and designations) and a small network at the starting cell size and zoomed in, each through
// the grid, a full repaint, a cursor move and the two scroll steps. The references were painted by
// the plain QPainter calls before the painting learned its caches; the picture must not change.
//
// CALORVANE_ECRIT_REFERENCES=1 writes the references again instead of comparing (only for a
// deliberate change of the picture). On a difference, the image painted is written to the working
// folder beside the reference's name.
#include "../bench/VueDense.h"
#include "editor/AffichageDessin.h"
#include "editor/DessinPieces.h"
#include "editor/Pieces.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "shared/ChampsCellule.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr double Résolution = 96;

// The picture of the drawing as the window holds it: the window colour, then what `dessine` paints
// through a surface in centimetres.
QImage Peint(int largeur, int hauteur, const std::function<void(Surface&)>& dessine)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(CouleurQt(CouleurSystèmeFenêtre));
    QPainter peintre(&image);
    SurfaceQt s(peintre, largeur, hauteur, Résolution, Résolution);
    s.ScaleMode(ModeÉchelle::Centimètres);
    dessine(s);
    peintre.end();
    return image;
}

// What the window paints one after the other: the grid of a layout, a full repaint with the
// cursor, a cursor move, a step down and a step right of the scroll bars, each followed by the
// cursor as the scroll handlers paint it.
void SéquenceDeLaVue(Surface& s, VariablesCommunes& v, VueDessin& vue)
{
    TraceGrille(s, v);
    vue.VScrollAffiché = vue.VScroll1.Value;
    vue.HScrollAffiché = vue.HScroll1.Value;
    AffichageVertical(s, v, vue);
    v.AncienneColonneCurseur = v.ColonneCurseur;
    v.AncienneLigneCurseur = v.LigneCurseur;
    v.ColonneCurseur += 2;
    v.LigneCurseur += 3;
    DéplaceCurseur(s, v, vue);
    ++vue.VScroll1.Value;
    AffichageVertical(s, v, vue);
    PeintCurseur(s, v, vue);
    ++vue.HScroll1.Value;
    AffichageHorizontal(s, v, vue);
    PeintCurseur(s, v, vue);
    // And a repaint in place, as the timer and every keystroke of the panel make.
    AffichageVertical(s, v, vue);
}

// A small network in the middle of the starting view, with rooms and designations: the origin, a
// riser with tees to radiators on each side, a radiator above its top, an elbow and a cross.
std::unique_ptr<VariablesCommunes> PetitRéseau(VueDessin& vue, int largeur, int hauteur)
{
    auto v = std::make_unique<VariablesCommunes>();
    vue.HScroll1 = {1, 177, 88};
    vue.VScroll1 = {1, 177, 88};
    vue.LargeurZone = largeur * 2.54 / Résolution;
    vue.HauteurZone = hauteur * 2.54 / Résolution;
    v->ColonneCurseur = 3;
    v->LigneCurseur = 2;
    struct Placement {
        int i, j;
        Pièce pièce;
    };
    const Placement réseau[] = {
        {3, 1, Pièce::RadiateurHaut}, {2, 2, Pièce::RadiateurGauche},
        {3, 2, Pièce::DeuxTubesVerticauxPiquagesDroit}, {3, 3, Pièce::DeuxTubesVerticauxPiquagesGauche},
        {4, 3, Pièce::RadiateurDroit}, {3, 4, Pièce::DeuxTubesVerticauxCroix}, {2, 4, Pièce::TubesHorizontaux},
        {4, 4, Pièce::CoudesVersBasGauche}, {4, 5, Pièce::RadiateurBas}, {3, 5, Pièce::TubesVerticaux},
        {3, 6, Pièce::DeuxTubesVerticauxOrigine},
    };
    const char* locaux[][3] = {{"Séjour", "20", "1500"}, {"Chambre 1", "18", "850"}, {"Bain", "24", "620"},
                               {"Cuisine", "20", "0"}};
    const char* désignations[] = {"20x1", "16x1", "DN 15", "Ø 14"};
    int radiateur = 0;
    for (const Placement& p : réseau) {
        const CelluleDessin c = vue.CelluleGrille(p.i, p.j);
        v->Dessin.PoseDessin(c.colonne, c.ligne, p.pièce);
        EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, NomLocal, " ");
        if (EstRadiateur(p.pièce)) {
            const auto& local = locaux[radiateur++ % 4];
            EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, NomLocal, local[0]);
            EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, TempératureLocal, local[1]);
            EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DéperditionsLocal, local[2]);
            continue;
        }
        for (int tube = 1; tube <= 4; ++tube) {
            if (DescriptionDe(p.pièce)->PossèdeTube(tube)) {
                EcritChamp(v->DonnéesCellule, c.colonne, c.ligne, DésignationTube(tube), désignations[tube - 1]);
            }
        }
    }
    return v;
}

std::string CheminRéférence(const std::string& nom) { return std::string(CALORVANE_TEST_DATA) + "/vue/" + nom + ".png"; }

// Compares with the reference (or writes it); the number of pixels that differ.
void AttendRéférence(const QImage& image, const std::string& nom)
{
    const std::string chemin = CheminRéférence(nom);
    if (std::getenv("CALORVANE_ECRIT_REFERENCES") != nullptr) {
        ASSERT_TRUE(image.save(QString::fromStdString(chemin)));
        return;
    }
    const QImage référence = QImage(QString::fromStdString(chemin)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(référence.isNull()) << chemin;
    ASSERT_EQ(référence.size(), image.size());
    int différents = 0;
    QPoint premier;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != (référence.pixel(x, y) & 0xFFFFFFu)) {
                if (différents++ == 0) {
                    premier = {x, y};
                }
            }
        }
    }
    if (différents != 0) {
        image.save(QString::fromStdString(nom + "-peint.png"));
    }
    EXPECT_EQ(différents, 0) << nom << ": first at (" << premier.x() << ", " << premier.y() << ")";
}

}  // namespace

TEST(AffichageDessinQt, VueDenseIdentiqueÀLaRéférence)
{
    constexpr int largeur = 640, hauteur = 400;
    VueDense d;
    d.vue.LargeurZone = largeur * 2.54 / Résolution;
    d.vue.HauteurZone = hauteur * 2.54 / Résolution;
    const QImage image = Peint(largeur, hauteur, [&](Surface& s) { SéquenceDeLaVue(s, *d.v, d.vue); });
    AttendRéférence(image, "dense");
}

TEST(AffichageDessinQt, PetitRéseauIdentiqueÀLaRéférenceÀChaqueZoom)
{
    constexpr int largeur = 420, hauteur = 300;
    for (const int zooms : {0, 3}) {
        VueDessin vue;
        auto v = PetitRéseau(vue, largeur, hauteur);
        for (int n = 0; n < zooms; ++n) {
            AgranditCellules(*v);
        }
        const QImage image = Peint(largeur, hauteur, [&](Surface& s) { SéquenceDeLaVue(s, *v, vue); });
        AttendRéférence(image, "reseau-zoom" + std::to_string(zooms));
    }
}
