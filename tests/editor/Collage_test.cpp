#include "editor/Collage.h"

#include "FenetreEditionFactice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

namespace {

// The fields a paste can write.
constexpr int ChampsCollables[] = {NomLocal, TempératureLocal, DéperditionsLocal, ConductivitéIsolant,
                                   EpaisseurIsolant, LongueurTube(1), LongueurTube(2), LongueurTube(3),
                                   LongueurTube(4), CatégorieTube, EmplacementTube, AspectTube};

// A small network standing upward from its origin — origin (10, 10), vertical pipe (10, 9),
// radiator "RadiateurHaut" (10, 8) — so that both copied pieces fit their own neighbours; and two
// targets away from it: a horizontal pipe (30, 30) and a "RadiateurGauche" (40, 40). Every
// pastable field of a cell holds a value naming its cell and field.
class Collage : public ::testing::Test {
protected:
    static constexpr CelluleDessin Origine{10, 10};
    static constexpr CelluleDessin Tuyau{10, 9};
    static constexpr CelluleDessin Radiateur{10, 8};
    static constexpr CelluleDessin CibleTuyau{30, 30};
    static constexpr CelluleDessin CibleRadiateur{40, 40};

    void SetUp() override
    {
        Pose(Origine, Pièce::DeuxTubesVerticauxOrigine);
        Pose(Tuyau, Pièce::TubesVerticaux);
        Pose(Radiateur, Pièce::RadiateurHaut);
        Pose(CibleTuyau, Pièce::TubesHorizontaux);
        Pose(CibleRadiateur, Pièce::RadiateurGauche);
        for (const CelluleDessin c : {Tuyau, Radiateur, CibleTuyau, CibleRadiateur}) {
            for (const int champ : ChampsCollables) {
                EcritChamp(vc->DonnéesCellule, c.colonne, c.ligne, champ, Valeur(c, champ));
            }
        }
    }

    void Pose(CelluleDessin c, Pièce p) { vc->Dessin.PoseDessin(c.colonne, c.ligne, p); }
    Pièce PièceDe(CelluleDessin c) const { return vc->Dessin(c.colonne, c.ligne); }
    std::string Lit(CelluleDessin c, int champ) const { return LitChamp(vc->DonnéesCellule, c.colonne, c.ligne, champ); }

    static std::string Valeur(CelluleDessin c, int champ)
    {
        return RéférenceCellule(c.colonne, c.ligne) + "/" + std::to_string(champ);
    }

    static ChoixCollage Cases(std::initializer_list<int> cases)
    {
        ChoixCollage choix;
        for (const int i : cases) {
            choix.Check1[static_cast<std::size_t>(i)] = true;
        }
        return choix;
    }

    // The fields of `cible` that now hold the value of `source`; every other pastable field must
    // have kept its own value.
    std::set<int> ChampsCollés(CelluleDessin source, CelluleDessin cible) const
    {
        std::set<int> collés;
        for (const int champ : ChampsCollables) {
            const std::string v = Lit(cible, champ);
            if (v == Valeur(source, champ)) {
                collés.insert(champ);
            } else {
                EXPECT_EQ(v, Valeur(cible, champ)) << "champ " << champ;
            }
        }
        return collés;
    }

    std::unique_ptr<VariablesCommunes> vc = std::make_unique<VariablesCommunes>();
};

struct CasGroupe {
    const char* nom;
    CelluleDessin source;
    CelluleDessin cible;
    std::initializer_list<int> cases;
    std::set<int> champsAttendus;
};

}  // namespace

TEST_F(Collage, ChaqueGroupeDeChampsEntreRadiateurEtTuyauDansLesDeuxSens)
{
    // The heat loss goes only into a radiator; a length only into a piece that has that tube:
    // tube 1 for the straight pipe, tube 2 for "RadiateurGauche".
    const CasGroupe cas[] = {
        {"local, radiateur vers tuyau", Radiateur, CibleTuyau, {1, 2, 3}, {NomLocal, TempératureLocal}},
        {"local, tuyau vers radiateur", Tuyau, CibleRadiateur, {1, 2, 3}, {NomLocal, TempératureLocal, DéperditionsLocal}},
        {"canalisation, radiateur vers tuyau", Radiateur, CibleTuyau, {4, 5, 6}, {CatégorieTube, EmplacementTube, AspectTube}},
        {"canalisation, tuyau vers radiateur", Tuyau, CibleRadiateur, {4, 5, 6}, {CatégorieTube, EmplacementTube, AspectTube}},
        {"isolation, radiateur vers tuyau", Radiateur, CibleTuyau, {7, 8}, {ConductivitéIsolant, EpaisseurIsolant}},
        {"isolation, tuyau vers radiateur", Tuyau, CibleRadiateur, {7, 8}, {ConductivitéIsolant, EpaisseurIsolant}},
        {"longueurs, radiateur vers tuyau", Radiateur, CibleTuyau, {9, 10, 11, 12}, {LongueurTube(1)}},
        {"longueurs, tuyau vers radiateur", Tuyau, CibleRadiateur, {9, 10, 11, 12}, {LongueurTube(2)}},
        {"une seule case", Tuyau, CibleRadiateur, {6}, {AspectTube}},
    };
    for (const CasGroupe& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();  // the targets get their own values back
        const GrilleDessin dessinAvant = vc->Dessin;

        const CellulesModifiées modifiées = Coller(*vc, c.source, c.cible, Cases(c.cases));

        EXPECT_EQ(ChampsCollés(c.source, c.cible), c.champsAttendus);
        EXPECT_EQ(modifiées, CellulesModifiées{c.cible});
        EXPECT_EQ(vc->Dessin, dessinAvant);  // "Dessin" unchecked: no piece moves
    }
}

TEST_F(Collage, LaPièceColléeDécideDesDéperditionsEtDesLongueurs)
{
    // Pasting the radiator onto the pipe: it is a radiator by the time the heat loss is pasted,
    // and takes the length of its own tube 3, not tube 1.
    const int radiateursAvant = vc->NombreRadiateurs();
    const CellulesModifiées modifiées =
        Coller(*vc, Radiateur, CibleTuyau, Cases({CaseDessin, CaseDéperditions, 9, 10, 11, 12}));

    EXPECT_EQ(PièceDe(CibleTuyau), Pièce::RadiateurHaut);
    EXPECT_EQ(ChampsCollés(Radiateur, CibleTuyau), (std::set<int>{DéperditionsLocal, LongueurTube(3)}));
    EXPECT_EQ(vc->NombreRadiateurs(), radiateursAvant + 1);
    EXPECT_EQ(modifiées, CellulesModifiées{CibleTuyau});
}

TEST_F(Collage, UnCollageAvantToutCopierNeChangeRien)
{
    ChoixCollage tout;
    tout.Check1.fill(true);
    const CelluleDessin vide{50, 50};
    const GrilleDessin dessinAvant = vc->Dessin;
    const GrilleDonnéesCellule donnéesAvant = vc->DonnéesCellule;

    for (const CelluleDessin cible : {vide, CibleTuyau, Origine}) {
        EXPECT_TRUE(Coller(*vc, std::nullopt, cible, tout).empty());
    }
    EXPECT_EQ(vc->Dessin, dessinAvant);
    EXPECT_EQ(vc->DonnéesCellule, donnéesAvant);  // not even a blank record for the empty cell
}

TEST_F(Collage, LOrigineNEstJamaisRemplacée)
{
    EcritChamp(vc->DonnéesCellule, Origine.colonne, Origine.ligne, NomLocal, "Chaufferie");

    const CellulesModifiées modifiées = Coller(*vc, Tuyau, Origine, Cases({CaseDessin, 1}));

    EXPECT_EQ(PièceDe(Origine), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(Lit(Origine, NomLocal), Valeur(Tuyau, NomLocal));  // its fields are still pasted
    EXPECT_EQ(modifiées, CellulesModifiées{Origine});
}

TEST_F(Collage, UnePièceQuiNeSeRaccordePasAÀSesVoisinsNEstPasColléeMaisSesChampsLeSont)
{
    // A lone pipe has the code "0000"; a cell emptied after the copy has no piece at all. The
    // target's own neighbours play no part: the vertical pipe goes to an empty cell far away.
    const CelluleDessin vide{50, 50};
    const struct {
        const char* nom;
        CelluleDessin source;
        Pièce attendue;
    } cas[] = {
        {"tuyau isolé", CibleTuyau, Pièce::Aucune},
        {"tuyau raccordé", Tuyau, Pièce::TubesVerticaux},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        vc->Dessin.PoseDessin(vide.colonne, vide.ligne, Pièce::Aucune);
        vc->DonnéesCellule.EffaceEnregistrement(vide.colonne, vide.ligne);

        const CellulesModifiées modifiées = Coller(*vc, c.source, vide, Cases({CaseDessin, 1}));

        EXPECT_EQ(PièceDe(vide), c.attendue);
        EXPECT_EQ(Lit(vide, NomLocal), Valeur(c.source, NomLocal));
        EXPECT_EQ(modifiées, CellulesModifiées{vide});
    }

    // A radiator that no longer fits (its pipe turned horizontal after the copy) is not pasted either.
    Pose(Tuyau, Pièce::TubesHorizontaux);
    Coller(*vc, Radiateur, CibleTuyau, Cases({CaseDessin}));
    EXPECT_EQ(PièceDe(CibleTuyau), Pièce::TubesHorizontaux);
}

TEST_F(Collage, SansCaseCochéeSeuleUneCelluleSansEnregistrementChange)
{
    // What "Annuler" leaves: nothing is pasted, but a target without a record receives the blank one.
    const CelluleDessin vide{50, 50};
    EXPECT_EQ(Coller(*vc, Tuyau, vide, ChoixCollage{}), CellulesModifiées{vide});
    EXPECT_EQ(vc->DonnéesCellule.Texte(vide.colonne, vide.ligne), EnregistrementVierge);
    EXPECT_EQ(vc->Dessin(vide.colonne, vide.ligne), Pièce::Aucune);

    const GrilleDonnéesCellule donnéesAvant = vc->DonnéesCellule;
    EXPECT_TRUE(Coller(*vc, Tuyau, CibleTuyau, ChoixCollage{}).empty());
    EXPECT_TRUE(Coller(*vc, Tuyau, vide, ChoixCollage{}).empty());
    EXPECT_EQ(vc->DonnéesCellule, donnéesAvant);
}

TEST_F(Collage, LeCollageLitLaCelluleCopiéeTelleQuElleEstAuMomentDeColler)
{
    EcritChamp(vc->DonnéesCellule, Tuyau.colonne, Tuyau.ligne, NomLocal, "Séjour");
    Coller(*vc, Tuyau, CibleRadiateur, Cases({1}));
    EXPECT_EQ(Lit(CibleRadiateur, NomLocal), "Séjour");
}

TEST_F(Collage, RienNeSeColleHorsDuDessinToutSeColleJusquAuBordDeLaGrille)
{
    ChoixCollage tout;
    tout.Check1.fill(true);
    for (const CelluleDessin horsDessin : {CelluleDessin{0, 50}, CelluleDessin{50, 0}, CelluleDessin{1001, 50}}) {
        EXPECT_TRUE(Coller(*vc, Tuyau, horsDessin, tout).empty());
        EXPECT_EQ(PièceDe(horsDessin), Pièce::Aucune);
        EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(horsDessin.colonne, horsDessin.ligne));
    }
    for (const CelluleDessin bord : {CelluleDessin{1000, 50}, CelluleDessin{50, 1000}, CelluleDessin{1000, 1000}}) {
        EXPECT_EQ(Coller(*vc, Tuyau, bord, tout), CellulesModifiées{bord});
        EXPECT_EQ(PièceDe(bord), Pièce::TubesVerticaux);
        EXPECT_EQ(Lit(bord, NomLocal), Valeur(Tuyau, NomLocal));
    }
}

// The paste command on the window, after the dialog: the cursor cell gets the copy, the panel and
// the drawing show it, the range takes it in and the next tick saves it.
class CollageAuCurseur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A vertical pipe above the origin, fitting its own neighbours, is the copied cell.
        f.v.Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
        EcritChamp(f.v.DonnéesCellule, 97, 92, NomLocal, "Gaine");
        f.v.DessinModifié = false;
    }
    CellulesModifiées Colle(ChoixCollage choix)
    {
        f.Oublie();
        return CollerAuCurseur(f, CelluleDessin{97, 92}, choix);
    }
    static ChoixCollage Tout()
    {
        ChoixCollage tout;
        tout.Check1.fill(true);
        return tout;
    }

    FenêtreÉditionFactice f;
};

TEST_F(CollageAuCurseur, UnePièceColléeAuDelàDesMaximaLesÉlargitEtResteMarquéeAprèsLeRedessin)
{
    // The view shows cells past the range's end: the cursor on grid (188, 90), the maxima 177.
    f.vue.HScroll1 = {1, 177, 180};
    f.v.ColonneCurseur = 9;
    f.v.LigneCurseur = 3;
    ASSERT_EQ(f.Curseur(), (CelluleDessin{188, 90}));

    EXPECT_EQ(Colle(Tout()), CellulesModifiées{f.Curseur()});
    EXPECT_EQ(f.v.Dessin(188, 90), Pièce::TubesVerticaux);
    EXPECT_GE(f.vue.HScroll1.Max, 188);
    EXPECT_EQ(f.journal.front(), "Maxima=188,177");
    // The redraw clears the mark; the paste sets it again after it, for the timer's save.
    EXPECT_TRUE(f.AAppelé("AffichageVertical"));
    EXPECT_TRUE(f.v.DessinModifié);
}

TEST_F(CollageAuCurseur, UnCollageQuiNeChangeRienMontreQuandMêmeLaCelluleEtRedessine)
{
    f.vue.HScroll1 = {1, 177, 88};
    f.v.ColonneCurseur = 5;
    ASSERT_EQ(f.Curseur(), (CelluleDessin{92, 93}));
    // The first paste gives the cell its blank record; the second changes nothing.
    Colle(ChoixCollage{});
    f.v.DessinModifié = false;
    EXPECT_TRUE(Colle(ChoixCollage{}).empty());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"EcritCellule", "DessinPicture2", "AffichageVertical"}));
    EXPECT_FALSE(f.v.DessinModifié);
    // Nor does a paste into no cell of the drawing, nor one before any copy.
    f.Oublie();
    EXPECT_TRUE(CollerAuCurseur(f, std::nullopt, Tout()).empty());
    EXPECT_EQ(f.journal, (std::vector<std::string>{"EcritCellule", "DessinPicture2", "AffichageVertical"}));
}

TEST(BasculeGroupe, LaPremièreCaseDuGroupeDécide)
{
    const GroupeCollage& cadre1 = GroupesCollage[0];
    const GroupeCollage& cadre2 = GroupesCollage[4];  // "Longueur :", tubes 1 to 4
    ASSERT_EQ(cadre2.nom, "Frame2");

    const struct {
        const char* nom;
        const GroupeCollage& groupe;
        std::set<int> avant;
        std::set<int> après;
    } cas[] = {
        {"Tube 1 coché : les quatre décochés", cadre2, {9, 11, 3}, {3}},
        {"Tube 1 décoché : les quatre cochés", cadre2, {10, 3}, {3, 9, 10, 11, 12}},
        {"Dessin décoché : les treize cochés", cadre1, {5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"Dessin coché : les treize décochés", cadre1, {0, 5}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ChoixCollage choix;
        for (const int i : c.avant) {
            choix.Check1[static_cast<std::size_t>(i)] = true;
        }
        BasculeGroupe(choix, c.groupe);
        std::set<int> cochées;
        for (int i = 0; i < NombreCasesCollage; ++i) {
            if (choix.Check1[static_cast<std::size_t>(i)]) {
                cochées.insert(i);
            }
        }
        EXPECT_EQ(cochées, c.après);
    }
}
