#include "calculation/Effacement.h"

#include "editor/AffichageDessin.h"
#include "mainwindow/EffacementResultats.h"
#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <functional>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Valeur(int n) { return std::string("v").append(std::to_string(n)); }
std::string Repère(int l, int c) { return std::to_string(l).append("/").append(std::to_string(c)); }

// A cell whose every field holds a value of its own ("v" + its number), sizes given per tube.
void RemplitTout(GrilleDonnéesCellule& d, int x, int y, const std::string& modes)
{
    for (int n = PremierChamp; n <= DernierChamp; ++n) EcritChamp(d, x, y, n, Valeur(n));
    for (int k = 1; k <= 4; ++k) EcritChamp(d, x, y, DiamètreImposé(k), modes.substr(static_cast<std::size_t>(k - 1), 1) == "1" ? "01" : "00");
}

}  // namespace

TEST(EffacementDébit, VideLesRésultatsEtGardeLesSaisiesEtLesDiamètresImposés)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    b.v().Dessin.PoseDessin(97, 92, Pièce::DeuxTubesVerticauxCroix);
    RemplitTout(d, 97, 92, "0101");  // tubes 2 and 4 imposed
    b.fenêtre.Oublie();

    EffacementDébit(b.contexte);

    const std::set<int> vidés = [] {
        std::set<int> s = {DébitRadiateur, 36, 38, 44, 46};
        for (int n = 14; n <= 32; ++n) s.insert(n);
        for (int n = 48; n <= 51; ++n) s.insert(n);
        for (int n = 55; n <= 75; ++n) s.insert(n);
        for (int n = 78; n <= 80; ++n) s.insert(n);
        return s;
    }();
    for (int n = PremierChamp; n <= DernierChamp; ++n) {
        const std::string lu = LitChamp(d, 97, 92, n);
        if (n == LigneTube(1) || n == LigneTube(3)) {
            EXPECT_EQ(lu, "00") << "taille automatique du tube " << n - 35;
        } else if (vidés.contains(n)) {
            EXPECT_EQ(lu, " ") << "champ " << n;
        } else if (n >= DiamètreImposé(1) && n <= DiamètreImposé(4)) {
            EXPECT_TRUE(lu == "00" || lu == "01") << "champ " << n;
        } else {
            EXPECT_EQ(lu, Valeur(n)) << "champ " << n << " gardé";
        }
    }
    for (const int bouton : {23, 25, 26, 27, 28, 29}) EXPECT_FALSE(b.fenêtre.boutons[static_cast<std::size_t>(bouton)]) << bouton;
    EXPECT_TRUE(b.fenêtre.boutons[24]) << "« Effacer les diamètres. » reste";
    EXPECT_TRUE(b.fenêtre.boutons[10]);
    const auto& j = b.fenêtre.journal;
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[j.size() - 2], "AffichageVertical");
    EXPECT_EQ(j.back(), "EcritCellule");
}

TEST(EffacementDébit, NeTouchePasUneCelluleSansPièceNiUnePièceSansFiche)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    RemplitTout(d, 120, 40, "0000");  // a record left where no piece is drawn
    b.v().Dessin.PoseDessin(121, 40, Pièce::TubesHorizontaux);
    EffacementDébit(b.contexte);
    EXPECT_EQ(LitChamp(d, 120, 40, DébitTube(1)), "v14");
    EXPECT_FALSE(d.PossèdeEnregistrement(121, 40)) << "une pièce sans fiche n'en reçoit pas";
}

TEST(EffacementDébit, NeFaitRienPendantUnChargement)
{
    BancCalcul b;
    GrilleDonnéesCellule& d = b.v().DonnéesCellule;
    b.v().Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
    RemplitTout(d, 97, 92, "0000");
    b.v().ChargementEnCours = true;
    b.fenêtre.Oublie();
    EffacementDébit(b.contexte);
    EXPECT_EQ(LitChamp(d, 97, 92, DébitTube(1)), "v14");
    EXPECT_TRUE(b.fenêtre.journal.empty());
    EXPECT_TRUE(b.fenêtre.boutons[25]);
}

namespace {

// A radiator sheet of `tables` tables of five, every radiator cell written with its row and column.
Grille FeuilleÉcrite(int lignes)
{
    Grille f;
    f.SetCols(9);
    f.SetRows(lignes);
    for (int l = 0; l < lignes; ++l) {
        for (int c = 2; c < 9; ++c) f.SetTextMatrix(l, c, Repère(l, c));
        const int décalage = (l - 1) % 20;
        if (décalage == 17) f.SetTextMatrix(l, 1, "Equilibrage ");
        if (décalage == 18) f.SetTextMatrix(l, 1, "KV ");
    }
    return f;
}

}  // namespace

TEST(EffacementRadiateursCalculs, VideLesLignesEquilibrageEtKVDeChaqueTableau)
{
    Grille f = FeuilleÉcrite(42);
    f.SetTextMatrix(5, 1, "Equilibrage");  // without its blank: another row
    EffacementRadiateursCalculs(f);
    for (int l = 0; l < 42; ++l) {
        const bool vidée = l == 18 || l == 19 || l == 38 || l == 39;
        for (int c = 3; c < 9; ++c) EXPECT_EQ(f.TextMatrix(l, c).empty(), vidée) << l << "/" << c;
        EXPECT_EQ(f.TextMatrix(l, 2), Repère(l, 2)) << "la colonne des unités reste";
    }
    EXPECT_TRUE(f.Redraw());
}

TEST(EffaceLignesRéglagesModifiés, VideToTEtLesDeuxDiamètresDesColonnes3À7)
{
    Grille f = FeuilleÉcrite(42);
    EffaceLignesRéglagesModifiés(f);
    for (int l = 0; l < 42; ++l) {
        const int décalage = (l - 1) % 20;
        const bool vidée = l >= 1 && (décalage == 8 || décalage == 9 || décalage == 13 || décalage == 16);
        for (int c = 3; c <= 7; ++c) EXPECT_EQ(f.TextMatrix(l, c).empty(), vidée) << l << "/" << c;
        EXPECT_FALSE(f.TextMatrix(l, 8).empty()) << "la colonne 8 reste";
    }

    Grille courte = FeuilleÉcrite(9);
    EffaceLignesRéglagesModifiés(courte);
    for (int l = 0; l < 9; ++l) EXPECT_FALSE(courte.TextMatrix(l, 3).empty()) << "moins de dix lignes : rien";
}

namespace {

// The clearing of the results visiting every drawn cell that has a record, as it did before it
// kept track of the records changed since: the reference the tracked clearing must match.
CellulesModifiées EffaceToutLeDessin(VariablesCommunes& v)
{
    CellulesModifiées cellules;
    for (const CelluleDessin& c : v.DonnéesCellule.CellulesEnregistrées()) {
        if (v.Dessin(c.colonne, c.ligne) == Pièce::Aucune) continue;
        if (EffaceRésultatsCellule(v.DonnéesCellule, c.colonne, c.ligne, true)) cellules.push_back(c);
    }
    return cellules;
}

void ÉcritRésultats(GrilleDonnéesCellule& d, CelluleDessin c, const std::string& valeur)
{
    for (const int n : {DébitRadiateur, DébitTube(1), DébitCircuit, DésignationTube(2), MarquePassage, PremierChampRetour, PressionDisponible})
        EcritChamp(d, c.colonne, c.ligne, n, valeur);
}

}  // namespace

// Each way of changing a record or a piece between two clearings, on a generated network whose
// records all hold results: the clearing that visits only the records changed since the last one
// leaves every record as the clearing of the whole drawing does, and names the same cells.
TEST(EffaceRésultatsDessin, CommeLEffacementDeToutLeDessinAprèsChaqueChangement)
{
    BancCalcul b;
    RéseauGénéré réseau;
    ASSERT_TRUE(b.Génère({6, 3}, réseau));
    VariablesCommunes& v = b.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const std::vector<CelluleDessin> fiches = d.CellulesEnregistrées();
    ASSERT_GE(fiches.size(), 12u);
    for (const CelluleDessin& c : fiches) {
        ÉcritRésultats(d, c, "7");
        for (int k = 1; k <= 4; ++k) EcritChamp(d, c.colonne, c.ligne, DiamètreImposé(k), "00");
        for (int k = 1; k <= 4; ++k) EcritChamp(d, c.colonne, c.ligne, LigneTube(k), "05");
    }
    const CelluleDessin a = fiches[2], imposé = fiches[3], posée = fiches[4], texte = fiches[5], assurée = fiches[6],
                        ouverte = fiches[7], premièreFiche = fiches[0];
    EcritChamp(d, imposé.colonne, imposé.ligne, DiamètreImposé(3), "01");
    // A record with results where no piece is drawn: no clearing touches it until a piece comes.
    const CelluleDessin sansPièce{réseau.DernièreColonne + 2, 3}, nouvelle{réseau.DernièreColonne + 3, 4};
    ÉcritRésultats(d, sansPièce, "8");
    const EnregistrementCellule àRésultats = *d.Enregistrement(a.colonne, a.ligne);
    const GrilleDonnéesCellule avantEffacement = d;

    VariablesCommunes complet = v;
    ASSERT_EQ(EffaceRésultatsDessin(v), EffaceToutLeDessin(complet));
    ASSERT_TRUE(d == complet.DonnéesCellule);
    EXPECT_EQ(d.CellulesÀEffacer(), std::vector<CelluleDessin>{sansPièce}) << "après un effacement, seule la fiche sans pièce reste à voir";

    struct Changement {
        const char* nom;
        std::function<void(VariablesCommunes&)> fait;
    };
    const Changement changements[] = {
        {"un résultat écrit", [&](VariablesCommunes& w) { EcritChamp(w.DonnéesCellule, a.colonne, a.ligne, DébitTube(1), "12"); }},
        {"la taille d'un tube automatique", [&](VariablesCommunes& w) { EcritChamp(w.DonnéesCellule, a.colonne, a.ligne, LigneTube(2), "05"); }},
        {"un tube imposé rendu automatique", [&](VariablesCommunes& w) { EcritChamp(w.DonnéesCellule, imposé.colonne, imposé.ligne, DiamètreImposé(3), "00"); }},
        {"une fiche posée", [&](VariablesCommunes& w) { w.DonnéesCellule.PoseEnregistrement(posée.colonne, posée.ligne, àRésultats); }},
        {"une fiche lue de son texte", [&](VariablesCommunes& w) { ASSERT_TRUE(w.DonnéesCellule.PoseTexte(texte.colonne, texte.ligne, àRésultats.Texte())); }},
        {"une fiche changée par son accès assuré", [&](VariablesCommunes& w) { w.DonnéesCellule.AssureEnregistrement(assurée.colonne, assurée.ligne)->ChangeValeur(MarquePassage, "1"); }},
        {"une fiche changée par son accès", [&](VariablesCommunes& w) { w.DonnéesCellule.Enregistrement(ouverte.colonne, ouverte.ligne)->ChangeValeur(PressionDisponible, "3"); }},
        {"une pièce posée sur une fiche à résultats", [&](VariablesCommunes& w) { w.Dessin.PoseDessin(sansPièce.colonne, sansPièce.ligne, Pièce::TubesHorizontaux); }},
        {"la dernière fiche déplacée par un effacement de fiche", [&](VariablesCommunes& w) {
             w.Dessin.PoseDessin(nouvelle.colonne, nouvelle.ligne, Pièce::TubesVerticaux);
             ÉcritRésultats(w.DonnéesCellule, nouvelle, "9");
             w.DonnéesCellule.EffaceEnregistrement(premièreFiche.colonne, premièreFiche.ligne);
         }},
        {"les fiches d'avant l'effacement remises", [&](VariablesCommunes& w) { w.DonnéesCellule = avantEffacement; }},
    };
    for (const Changement& changement : changements) {
        changement.fait(v);
        changement.fait(complet);
        const CellulesModifiées attendues = EffaceToutLeDessin(complet);
        EXPECT_FALSE(attendues.empty()) << changement.nom << " : le changement laisse des résultats à effacer";
        EXPECT_EQ(EffaceRésultatsDessin(v), attendues) << changement.nom;
        EXPECT_TRUE(d == complet.DonnéesCellule) << changement.nom;
    }
}

namespace {

// What a painting drew, as a text to compare: each primitive's kind, pixels and text.
std::string Image(const std::vector<Tracé>& tracés)
{
    std::ostringstream image;
    for (const Tracé& t : tracés) {
        image << static_cast<int>(t.genre) << ':' << t.texte << ':' << t.couleur;
        for (const PointSurface& p : t.pixels) image << '(' << p.x << ',' << p.y << ')';
        image << '\n';
    }
    return image.str();
}

}  // namespace

// The clearing a column recalculation runs repaints the drawing only when the picture would
// change. After each change made as the program makes it (a result painted, a piece drawn and a
// repaint left pending, a scroll), the picture the drawing last painted is the one a full redraw
// paints now, and the redraw happens exactly when it is needed.
TEST(EffacementDébitDessinÀJour, LeDessinMontreCeQuUnRedessinCompletMontrerait)
{
    BancCalcul b;
    RéseauGénéré réseau;
    ASSERT_TRUE(b.Génère({6, 3}, réseau));
    VariablesCommunes& v = b.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    // A tube shown in the drawing's window (columns 88 to 100, rows 88 to 94 of the grid).
    std::optional<CelluleDessin> montré;
    for (const CelluleDessin& c : d.CellulesEnregistrées()) {
        ÉcritRésultats(d, c, "7");
        EcritChamp(d, c.colonne, c.ligne, DésignationTube(1), "20x27");
        if (!montré && c.colonne <= 100 && c.ligne <= 94 && EstTubeOuCoude(v.Dessin(c.colonne, c.ligne))) montré = c;
    }
    ASSERT_TRUE(montré) << "un tube dans la fenêtre du dessin";
    b.fenêtre.AffichageVertical();
    b.fenêtre.AffichageVertical();
    std::string dernièreImage = Image(b.fenêtre.surface.Tracés());
    ASSERT_NE(dernièreImage.find("20x27"), std::string::npos) << "la désignation peinte";

    struct Étape {
        const char* nom;
        std::function<void()> change;
        bool redessin;
    };
    const Étape étapes[] = {
        {"les résultats du calcul effacés", [] {}, true},
        {"rien de changé depuis", [] {}, false},
        {"une désignation écrite et peinte",
         [&] {
             EcritChamp(d, montré->colonne, montré->ligne, DésignationTube(1), "26x34");
             b.fenêtre.AffichageVertical();
         },
         true},
        {"rien encore", [] {}, false},
        {"une pièce posée, le repeint en attente",
         [&] {
             v.Dessin.PoseDessin(90, 89, Pièce::TubesHorizontaux);
             v.DessinModifié = true;
         },
         true},
        {"un résultat écrit hors de la fenêtre", [&] { ÉcritRésultats(d, réseau.Radiateurs.back(), "5"); }, true},
    };
    for (const Étape& é : étapes) {
        é.change();
        if (b.fenêtre.AAppelé("AffichageVertical")) dernièreImage = Image(b.fenêtre.surface.Tracés());
        b.fenêtre.Oublie();
        EffacementDébitDessinÀJour(b.contexte);
        EXPECT_EQ(b.fenêtre.AAppelé("AffichageVertical"), é.redessin) << é.nom;
        EXPECT_EQ(b.fenêtre.journal.back(), "EcritCellule") << é.nom;
        if (b.fenêtre.AAppelé("AffichageVertical")) dernièreImage = Image(b.fenêtre.surface.Tracés());
        SurfaceEnregistrée complet;
        VueDessin vue = b.vue();
        ::AffichageVertical(complet, v, vue);
        EXPECT_EQ(dernièreImage, Image(complet.Tracés())) << é.nom;
        b.fenêtre.Oublie();
    }

    // Scrolled without a repaint: the picture is not the one the drawing's place shows.
    b.vue().VScroll1.Value += 1;
    EffacementDébitDessinÀJour(b.contexte);
    EXPECT_TRUE(b.fenêtre.AAppelé("AffichageVertical")) << "défilé depuis le dernier dessin";
}

namespace {

// The clearing of one record as it was first written, field by field through the grid: the
// reference of the clearing made in one go.
bool EffaceRésultatsChampParChamp(GrilleDonnéesCellule& d, int colonne, int ligne, bool avecDébitRadiateur)
{
    const auto efface = [&](int premier, int dernier) {
        bool changé = false;
        for (int n = premier; n <= dernier; ++n) changé |= EffaceChamp(d, colonne, ligne, n);
        return changé;
    };
    bool changé = avecDébitRadiateur && EffaceChamp(d, colonne, ligne, DébitRadiateur);
    changé |= efface(PremierChampCalculé, DernierChampCalculé);
    for (int k = 1; k <= 4; ++k) {
        if (LitChamp(d, colonne, ligne, DiamètreImposé(k)) != "00") continue;
        changé |= EffaceChamp(d, colonne, ligne, DésignationTube(k));
        changé |= EcritChamp(d, colonne, ligne, LigneTube(k), "00");
    }
    changé |= efface(MarquePassage, 51);
    changé |= efface(PremierChampRetour, DernierChampRetour);
    changé |= efface(PressionÉquilibrage, PressionDisponible);
    return changé;
}

}  // namespace

// Records of every kind (fields blank, empty, "00", numbers, long texts; tubes automatic,
// imposed or neither; results already cleared), cleared with and without the radiator flow: the
// clearing leaves each as the field-by-field clearing does, says the same, marks the same cells and
// gives a new revision exactly when the text changed.
TEST(EffaceRésultatsCellule, CommeChaqueChampEffacéUnÀUn)
{
    std::mt19937 hasard(58);
    const std::string valeurs[] = {" ", "", "00", "01", "0", "12.75", "une désignation de tube assez longue", "0;0;0;0"};
    const auto tire = [&](std::size_t n) { return static_cast<std::size_t>(hasard() % n); };
    const CelluleDessin c{12, 7};
    for (int essai = 0; essai < 400; ++essai) {
        EnregistrementCellule départ;
        const bool déjàEffacé = essai % 5 == 4;
        for (int n = PremierChamp; n <= DernierChamp; ++n) {
            if (tire(3) == 0) départ.ChangeValeur(n, valeurs[tire(std::size(valeurs))]);
        }
        for (int k = 1; k <= 4; ++k) départ.ChangeValeur(DiamètreImposé(k), tire(4) == 0 ? "01" : tire(6) == 0 ? " " : "00");
        GrilleDonnéesCellule unParUn, ensemble;
        unParUn.PoseEnregistrement(c.colonne, c.ligne, départ);
        if (déjàEffacé) EffaceRésultatsChampParChamp(unParUn, c.colonne, c.ligne, true);
        unParUn.CellulesÀEffacer();
        unParUn.MarqueSansRésultats(c.colonne, c.ligne);
        ensemble = unParUn;
        const bool avecDébit = essai % 2 == 0;
        const std::uint64_t avant = ensemble.Enregistrement(c.colonne, c.ligne)->Révision();
        const std::string texteAvant = ensemble.Texte(c.colonne, c.ligne);
        const bool attendu = EffaceRésultatsChampParChamp(unParUn, c.colonne, c.ligne, avecDébit);
        ASSERT_EQ(EffaceRésultatsCellule(ensemble, c.colonne, c.ligne, avecDébit), attendu) << essai;
        ASSERT_EQ(ensemble.Texte(c.colonne, c.ligne), unParUn.Texte(c.colonne, c.ligne)) << essai;
        EXPECT_EQ(ensemble.Texte(c.colonne, c.ligne) != texteAvant, attendu) << essai;
        EXPECT_EQ(ensemble.Enregistrement(c.colonne, c.ligne)->Révision() != avant, attendu) << essai;
        EXPECT_EQ(ensemble.CellulesÀEffacer(), unParUn.CellulesÀEffacer()) << essai << " : la fiche reste marquée";
        if (déjàEffacé) {
            EXPECT_FALSE(attendu) << essai << " : rien à effacer une seconde fois";
        }
    }
    GrilleDonnéesCellule sansFiche;
    EXPECT_FALSE(EffaceRésultatsCellule(sansFiche, c.colonne, c.ligne, true));
    EXPECT_EQ(sansFiche.NombreEnregistrements(), 0u);
    EXPECT_TRUE(sansFiche.CellulesÀEffacer().empty());
}
