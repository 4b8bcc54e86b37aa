// The drawing view painted by QPainter as the main window paints it, compared pixel for pixel with
// reference images kept in tests/data/vue: a dense view at the smallest cells (every piece, rooms
// and designations) and a small network at the starting cell size and zoomed in, each through
// the grid, a full repaint, a cursor move and the two scroll steps. The references were painted by
// the plain QPainter calls before the painting learned its caches; the picture must not change.
//
// CALORVANE_ECRIT_REFERENCES=1 writes the references again instead of comparing (only for a
// deliberate change of the picture), painted off the GUI thread, where the surface keeps no cache
// and leaves every pixel to the painter's own calls. On a difference, the image painted is written
// to the working folder beside the reference's name.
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
#include <thread>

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
    const auto peint = [&] {
        QPainter peintre(&image);
        SurfaceQt s(peintre, largeur, hauteur, Résolution, Résolution);
        s.ScaleMode(ModeÉchelle::Centimètres);
        dessine(s);
        peintre.end();
    };
    if (std::getenv("CALORVANE_ECRIT_REFERENCES") != nullptr) {
        std::thread(peint).join();
    } else {
        peint();
    }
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

namespace {

// Paints one step of the window's painting over what the image already shows, with a painter of
// its own, as each of the window's paints has.
void PeintSur(QImage& image, const std::function<void(Surface&)>& dessine)
{
    QPainter peintre(&image);
    SurfaceQt s(peintre, image.width(), image.height(), Résolution, Résolution);
    s.ScaleMode(ModeÉchelle::Centimètres);
    dessine(s);
}

// The pixels of a box of `image` that differ from `référence`.
int Différences(const QImage& image, const QImage& référence, const QRect& boîte)
{
    int n = 0;
    for (int y = boîte.top(); y <= boîte.bottom(); ++y)
        for (int x = boîte.left(); x <= boîte.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) != (référence.pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
    return n;
}

}  // namespace

// "Chambre parents" is wider than its radiator's cell: its end shows over the pipe on its right
// after a full redraw, with the cursor on that pipe, after the cursor left it and after a scroll
// brought another such radiator beside the cursor; each time as a full redraw shows it.
TEST(AffichageDessinQt, UnNomPlusLargeQueSaCelluleSeLitJusquauBout)
{
    constexpr int largeur = 420, hauteur = 300;
    VueDessin vue;
    vue.HScroll1 = {1, 177, 88};
    vue.VScroll1 = {1, 177, 88};
    vue.LargeurZone = largeur * 2.54 / Résolution;
    vue.HauteurZone = hauteur * 2.54 / Résolution;
    vue.VScrollAffiché = vue.HScrollAffiché = 88;
    auto v = std::make_unique<VariablesCommunes>();
    // Window column 2, rows 2 to 4: radiators with the long name; column 3: the pipes beside them.
    for (int ligne = 89; ligne <= 91; ++ligne) {
        v->Dessin.PoseDessin(89, ligne, Pièce::RadiateurDroit);
        EcritChamp(v->DonnéesCellule, 89, ligne, NomLocal, "Chambre parents");
        EcritChamp(v->DonnéesCellule, 89, ligne, TempératureLocal, "18");
        EcritChamp(v->DonnéesCellule, 89, ligne, DéperditionsLocal, "950");
        v->Dessin.PoseDessin(90, ligne, Pièce::TubesHorizontaux);
        EcritChamp(v->DonnéesCellule, 90, ligne, DésignationTube(1), "16x1");
    }
    const auto vide = [&] {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(CouleurQt(CouleurSystèmeFenêtre));
        return image;
    };
    // The full redraw with the cursor at window cell (colonne, 2).
    const auto redessin = [&](int colonne) {
        QImage image = vide();
        v->ColonneCurseur = colonne;
        v->LigneCurseur = 2;
        PeintSur(image, [&](Surface& s) {
            TraceGrille(s, *v);
            AffichageVertical(s, *v, vue);
        });
        return image;
    };
    const QImage curseurAilleurs = redessin(6);
    const QImage curseurSurLeTube = redessin(3);
    // The start of window cell (3, 2), inside its edges, where the name's end falls (the cell goes
    // from 75.6 to 151.2 pixels both ways at 96 pixels an inch).
    const QRect finDuNom(153, 78, 20, 12);
    int encre = 0;
    for (int y = finDuNom.top(); y <= finDuNom.bottom(); ++y)
        for (int x = finDuNom.left(); x <= finDuNom.right(); ++x)
            encre += qGray(curseurAilleurs.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(encre, 5) << "la fin du nom est couverte par la cellule voisine";

    // The window's own sequence: a redraw with the cursor elsewhere, the cursor onto the pipe, then
    // on to the next cell.
    QImage image = curseurAilleurs;
    v->AncienneColonneCurseur = 6;
    v->AncienneLigneCurseur = 2;
    v->ColonneCurseur = 3;
    PeintSur(image, [&](Surface& s) { DéplaceCurseur(s, *v, vue); });
    EXPECT_EQ(Différences(image, curseurSurLeTube, finDuNom), 0) << "curseur sur le tube";
    v->ColonneCurseur = 4;
    PeintSur(image, [&](Surface& s) { DéplaceCurseur(s, *v, vue); });
    EXPECT_EQ(Différences(image, curseurAilleurs, finDuNom), 0) << "curseur reparti";
    // Back onto the pipe, then a scroll one row down: the next radiator comes beside the cursor.
    v->ColonneCurseur = 3;
    PeintSur(image, [&](Surface& s) { DéplaceCurseur(s, *v, vue); });
    ++vue.VScroll1.Value;
    PeintSur(image, [&](Surface& s) {
        AffichageVertical(s, *v, vue);
        PeintCurseur(s, *v, vue);
    });
    EXPECT_EQ(Différences(image, curseurSurLeTube, finDuNom), 0) << "après un défilement";
}
