/*
 * Checks the editor's toolbar, from its fixed tables of tooltips, button positions, image sizes
 * and tool pieces to what a click does to the drawing. The table tests call pure lookups by button
 * index. The placement tests share a fake window: they lay neighbours around the target with a
 * four-character code, run one tool, then read back the grid, the cell record, the buttons and the
 * journal of window calls. The journal is cleared before a run, so it shows the order of that run
 * alone. The last tests go through the click handler, which sends an index to a command or to a
 * piece tool.
 */
#include "editor/BarreOutils.h"

#include "FenetreEditionFactice.h"
#include "editor/Raccordement.h"
#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

TEST(BarreOutils, InfoBulles)
{
    EXPECT_EQ(InfoBullesBarre[0], "Ouvrir.");
    EXPECT_EQ(InfoBullesBarre[3], "Imprimer (Non disponible dans cette version).");
    EXPECT_EQ(InfoBullesBarre[9], "Zoom arrière.");
    EXPECT_EQ(InfoBullesBarre[22], "Radiateur.");
    EXPECT_EQ(InfoBullesBarre[23], "Métré des canalisations.");
    EXPECT_EQ(InfoBullesBarre[27], "Courbe de régulation de la température ");  // one blank at the end
    EXPECT_EQ(InfoBullesBarre[29], "Circulateur.");
}

// The groups are buttons 0 to 10, 11 to 22, 23 to 28, and 29 alone.
TEST(BarreOutils, UneRangéeEnQuatreGroupes)
{
    const auto gauches = GauchesBoutonsBarre();
    for (int k = 0; k < NombreBoutonsBarre; ++k) {
        // Buttons are 376 apart from a start of 2, and each group break passed adds 5. Button 29
        // is past all three breaks: 2 + 376 × 29 + 15 = 10921, the figure checked again after the
        // loop.
        const double attendu = 2 + 376 * k + (k >= 11 ? 5 : 0) + (k >= 23 ? 5 : 0) + (k == 29 ? 5 : 0);
        EXPECT_DOUBLE_EQ(gauches[static_cast<std::size_t>(k)], attendu) << k;
    }
    EXPECT_DOUBLE_EQ(gauches[29], 10921);
}

TEST(BarreOutils, TaillesDesImages)
{
    struct Cas {
        int index;
        TailleImage taille;
    };
    // The indices sit on both sides of each change of size: 9 and 10, 10 and 11, 24 and 25.
    for (const Cas c : {Cas{0, {23, 22}}, Cas{9, {23, 22}}, Cas{10, {16, 15}}, Cas{11, {16, 16}}, Cas{22, {16, 16}},
                        Cas{24, {16, 16}}, Cas{25, {23, 22}}, Cas{29, {23, 22}}}) {
        EXPECT_EQ(TailleImageBouton(c.index), c.taille) << c.index;
    }
}

TEST(BarreOutils, LaPièceDeChaqueOutil)
{
    const Pièce attendues[] = {Pièce::CoudesVersBasGauche,  Pièce::CoudesVersBasDroit,
                               Pièce::CoudesVersHautGauche, Pièce::CoudesVersHautDroit,
                               Pièce::DeuxTubesVerticauxCroix, Pièce::DeuxTubesVerticauxPiquagesGauche,
                               Pièce::DeuxTubesVerticauxPiquagesDroit, Pièce::DeuxTubesHorizontauxPiquagesBas,
                               Pièce::DeuxTubesHorizontauxPiquagesHaut, Pièce::TubesVerticaux,
                               Pièce::TubesHorizontaux};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(PièceDeLOutil(11 + k), attendues[k]) << 11 + k;
    }
    // The fixed mapping covers 11 to 21 only. Tool 22, the radiator, has no single piece because
    // its side depends on the neighbours.
    EXPECT_FALSE(PièceDeLOutil(10));
    EXPECT_FALSE(PièceDeLOutil(22));
}

// Only a '1' counts as a branch to connect to; '0' and '2' are passed over. The characters are
// tried in the order first, fourth, second, third, so "0111" gives the right radiator although its
// second and third characters also match, and "2212" falls through to the third.
TEST(BarreOutils, LeCôtéDuRadiateurParPriorité)
{
    struct Cas {
        const char* code;
        std::optional<Pièce> radiateur;
    };
    for (const Cas c : {Cas{"1000", Pièce::RadiateurBas}, Cas{"1111", Pièce::RadiateurBas},
                        Cas{"1001", Pièce::RadiateurBas}, Cas{"0001", Pièce::RadiateurDroit},
                        Cas{"0111", Pièce::RadiateurDroit}, Cas{"0100", Pièce::RadiateurGauche},
                        Cas{"2110", Pièce::RadiateurGauche}, Cas{"0010", Pièce::RadiateurHaut},
                        Cas{"2212", Pièce::RadiateurHaut}, Cas{"2222", std::nullopt}, Cas{"0000", std::nullopt}}) {
        EXPECT_EQ(ChoixRadiateur(c.code), c.radiateur) << c.code;
    }
}

// The piece tools on grid cell (150, 150), in window cell (6, 6) where the cursor is painted.
class OutilsPièces : public ::testing::Test {
protected:
    static constexpr CelluleDessin Cible{150, 150};
    void SetUp() override
    {
        // A grid position is scroll value + window cell − 1, so 145 + 6 − 1 = 150 on both axes,
        // which is the target cell.
        f.vue.HScroll1.Value = f.vue.VScroll1.Value = 145;
        f.v.ColonneCurseur = f.v.LigneCurseur = 6;
        f.v.AncienneColonneCurseur = f.v.AncienneLigneCurseur = 6;
    }
    Pièce PièceCible() const { return f.v.Dessin(Cible.colonne, Cible.ligne); }
    std::string Local() const { return LitChamp(f.v.DonnéesCellule, Cible.colonne, Cible.ligne, NomLocal); }
    // Runs one tool and returns the cells it changed; an empty result means nothing was placed.
    // The journal and the focus flag are reset first, so what they show afterwards comes from this
    // run.
    CellulesModifiées Outil(int index)
    {
        f.Oublie();
        f.focusNomLocal = false;
        return OutilPièce(f, index);
    }

    FenêtreÉditionFactice f;
};

// A neighbour code of those the connection rules give (each character 0, 1 or 2) that has a
// branch toward the cell and that the piece refuses.
std::string CodeRefusé(int numéro)
{
    // Four characters with three values each make 3^4 = 81 codes. The base-3 digits of i are
    // written lowest first: i = 1 gives "1000" and i = 5 gives "2100".
    for (int i = 0; i < 81; ++i) {
        std::string code;
        for (int k = 0, n = i; k < 4; ++k, n /= 3) code += static_cast<char>('0' + n % 3);
        if (code.find('1') != std::string::npos && !TestRaccordement(numéro, code)) return code;
    }
    // An empty string means the piece accepts each code that has a '1'; callers must check for it
    // before using the result as a neighbour code.
    return {};
}

TEST_F(OutilsPièces, ChaqueOutilPoseSaPièceOùLesRèglesLAcceptent)
{
    for (int outil = 11; outil <= 21; ++outil) {
        const Pièce pièce = *PièceDeLOutil(outil);
        for (const std::string_view code : CodesAcceptés(NuméroPièce(pièce))) {
            f.Voisins(Cible, code);
            // The target starts as a named radiator, so the blank record and the count of 0 below
            // show a real replacement and not a cell that was empty already.
            f.v.Dessin.PoseDessin(Cible.colonne, Cible.ligne, Pièce::RadiateurHaut);
            EcritChamp(f.v.DonnéesCellule, Cible.colonne, Cible.ligne, NomLocal, "Séjour");
            // With all buttons off beforehand, those found on can only have been enabled by this
            // placement, and the loop below also catches one enabled by mistake.
            f.boutons.fill(false);
            EXPECT_EQ(Outil(outil), (CellulesModifiées{Cible})) << outil << " " << code;
            EXPECT_EQ(PièceCible(), pièce);
            // Whatever the cell held is gone: the blank record, the radiator no longer counted.
            EXPECT_EQ(f.v.DonnéesCellule.Texte(Cible.colonne, Cible.ligne), EnregistrementVierge);
            EXPECT_EQ(f.v.NombreRadiateurs(), 0);
            EXPECT_FALSE(f.command2);
            EXPECT_TRUE(f.focusNomLocal);
            for (int k = 0; k < NombreBoutonsBarre; ++k) {
                const bool activé = k == 2 || k == 4 || k == 5 || k == 6 || k == 10;
                EXPECT_EQ(f.boutons[static_cast<std::size_t>(k)], activé) << k;
            }
        }
    }
    // The order of a placement: cursor, panel, buttons, piece, panel again, preview, focus.
    EXPECT_EQ(f.journal,
              (Journal{"Peint", "Command2=oui", "EcritCellule", "Bouton2=oui", "Bouton4=oui", "Bouton5=oui", "Bouton6=oui",
                       "Bouton10=oui", "Peint", "Command2=non", "EcritCellule", "DessinPicture2", "FocusNomLocal"}));
}

// A refusal comes after the cursor and panel refresh, so the journal is not empty: it holds the
// three refresh calls and stops before any button, preview or focus call.
TEST_F(OutilsPièces, UnOutilRefuséNeChangeRien)
{
    for (int outil = 11; outil <= 21; ++outil) {
        const std::string code = CodeRefusé(NuméroPièce(*PièceDeLOutil(outil)));
        ASSERT_FALSE(code.empty());
        f.Voisins(Cible, code);
        f.v.Dessin.PoseDessin(Cible.colonne, Cible.ligne, Pièce::TubesHorizontaux);
        EcritChamp(f.v.DonnéesCellule, Cible.colonne, Cible.ligne, NomLocal, "Cuisine");
        f.boutons.fill(false);
        EXPECT_TRUE(Outil(outil).empty()) << outil << " " << code;
        EXPECT_EQ(PièceCible(), Pièce::TubesHorizontaux);
        EXPECT_EQ(Local(), "Cuisine");
        EXPECT_EQ(f.journal, (Journal{"Peint", "Command2=non", "EcritCellule"}));
        EXPECT_FALSE(f.boutons[2]);
    }
    // No neighbour at all: nothing either, whatever the tool.
    f.Voisins(Cible, "0000");
    EXPECT_TRUE(Outil(21).empty());
    EXPECT_TRUE(Outil(22).empty());
    // The journal covers only the last run, that of tool 22: without a neighbour, the radiator
    // tool stops before it enables the lists.
    EXPECT_FALSE(f.AAppelé("Combo2(0)=oui"));
    EXPECT_EQ(PièceCible(), Pièce::TubesHorizontaux);
}

TEST_F(OutilsPièces, LeRadiateurPrendLeCôtéDeSonRaccordement)
{
    struct Cas {
        const char* code;
        std::optional<Pièce> posé;
    };
    // Two steps can refuse a radiator: no character is '1', as in "2222", or the side chosen by
    // priority fails the connection rules, as in "1001". No second side is tried after the first
    // fails.
    for (const Cas c : {Cas{"1000", Pièce::RadiateurBas}, Cas{"0001", Pièce::RadiateurDroit},
                        Cas{"2120", Pièce::RadiateurGauche}, Cas{"0010", Pièce::RadiateurHaut},
                        // The cell above wins, and the radiator below it refuses a branch on the left.
                        Cas{"1001", std::nullopt}, Cas{"2222", std::nullopt}}) {
        f.Voisins(Cible, c.code);
        // The cell is emptied for each case; otherwise the radiator of the case before would still
        // be there and would be counted.
        f.v.Dessin.PoseDessin(Cible.colonne, Cible.ligne, Pièce::Aucune);
        f.combo2 = {false, false};
        f.command2 = false;
        const bool posé = !Outil(OutilRadiateur).empty();
        EXPECT_EQ(posé, c.posé.has_value()) << c.code;
        EXPECT_EQ(PièceCible(), c.posé.value_or(Pièce::Aucune)) << c.code;
        EXPECT_EQ(f.v.NombreRadiateurs(), posé ? 1 : 0) << c.code;
        EXPECT_EQ(f.command2, posé);
        // The valve and fitting lists are enabled once a neighbour is there, placed or not.
        EXPECT_TRUE(f.combo2[0] && f.combo2[1]) << c.code;
    }
    // A radiator over a radiator is still one radiator.
    f.Voisins(Cible, "1000");
    Outil(OutilRadiateur);
    Outil(OutilRadiateur);
    EXPECT_EQ(f.v.NombreRadiateurs(), 1);
}

// The code "1000" is one that the vertical pipe and the radiator accept elsewhere in these tests,
// so for those tools the refusal is due to the origin and not to the neighbours.
TEST_F(OutilsPièces, LOrigineNeSeRemplacePas)
{
    f.v.Dessin.PoseDessin(Cible.colonne, Cible.ligne, Pièce::DeuxTubesVerticauxOrigine);
    // A placement blanks the record of its cell, so this field surviving shows that the origin's
    // data was left alone too.
    EcritChamp(f.v.DonnéesCellule, Cible.colonne, Cible.ligne, TempératureDépartOrigine, "70");
    f.Voisins(Cible, "1000");
    for (int outil = 11; outil <= 22; ++outil) {
        EXPECT_TRUE(Outil(outil).empty()) << outil;
        EXPECT_EQ(PièceCible(), Pièce::DeuxTubesVerticauxOrigine);
    }
    EXPECT_EQ(LitChamp(f.v.DonnéesCellule, Cible.colonne, Cible.ligne, TempératureDépartOrigine), "70");
}

TEST_F(OutilsPièces, UnePièceAuDelàDuDéfilementÉlargitLaPlage)
{
    // The maximum starts below the target column 150. With a neighbour at 151 as well, it has to
    // grow to at least 151.
    f.vue.HScroll1.Max = 148;
    f.Voisins(Cible, "0101");
    Outil(21);
    EXPECT_EQ(PièceCible(), Pièce::TubesHorizontaux);
    // The saved range reaches the piece and the neighbour on its right.
    EXPECT_GE(f.vue.HScroll1.Max, 151);
}

TEST_F(OutilsPièces, UnOutilNePoseQueDansLeDessinJusquAuBordDeLaGrille)
{
    // Row and column 0 are never saved: a cursor there (as a release left of the drawing once left
    // it) gets no piece. The last column and row, 1000, take one, and the range widens to them.
    const struct {
        const char* nom;
        int hValeur, vValeur;
        int colonneCurseur, ligneCurseur;
        int outil;
        const char* code;
        CelluleDessin cellule;
        bool posée;
    } cas[] = {
        {"colonne 0", 1, 145, 0, 6, 20, "1000", {0, 150}, false},
        {"ligne 0", 145, 1, 6, 0, 21, "0001", {150, 0}, false},
        {"colonne 1000", 988, 145, 13, 6, 21, "0001", {1000, 150}, true},
        {"ligne 1000", 145, 988, 6, 13, 20, "1000", {150, 1000}, true},
    };
    for (const auto& c : cas) {
        // The range is reset to 1…988 for each case, so widening in one case cannot make a later
        // one pass.
        f.vue.HScroll1 = {1, 988, c.hValeur};
        f.vue.VScroll1 = {1, 988, c.vValeur};
        f.v.ColonneCurseur = c.colonneCurseur;
        f.v.LigneCurseur = c.ligneCurseur;
        // Guards the table's arithmetic: 1 + 0 − 1 = 0 for the excluded edge and 988 + 13 − 1 =
        // 1000 for the last cell.
        ASSERT_EQ(f.Curseur(), c.cellule) << c.nom;
        f.Voisins(c.cellule, c.code);
        EXPECT_EQ(Outil(c.outil).empty(), !c.posée) << c.nom;
        EXPECT_EQ(f.v.Dessin(c.cellule.colonne, c.cellule.ligne) != Pièce::Aucune, c.posée) << c.nom;
        // A refused cell must not gain even a blank record, while a placed piece always comes with
        // one.
        EXPECT_EQ(f.v.DonnéesCellule.PossèdeEnregistrement(c.cellule.colonne, c.cellule.ligne), c.posée) << c.nom;
        if (c.posée) {
            // Only one axis reaches the edge in each case, so the larger maximum is the one that
            // grew. It stops at exactly 1000, with no margin past the grid.
            EXPECT_EQ(std::max(f.vue.HScroll1.Max, f.vue.VScroll1.Max), 1000) << c.nom;
        }
    }
}

TEST_F(OutilsPièces, LeCurseurPeintSuitLaPièce)
{
    // SetUp makes the previous and current cursor cells equal; they must differ here, or the test
    // would pass even if the placement never updated the previous one.
    f.v.AncienneColonneCurseur = 3;
    f.v.AncienneLigneCurseur = 2;
    f.Voisins(Cible, "0101");
    Outil(21);
    EXPECT_EQ(f.v.AncienneColonneCurseur, 6);
    EXPECT_EQ(f.v.AncienneLigneCurseur, 6);
}

// Command 0 first disables the buttons 23 and 25 to 28, then runs. Commands 23 to 29 skip that
// step and go straight to their command, and an index outside 0 to 29 does nothing at all.
TEST(Command1_Click, LesCommandesFermentDAbordLesRésultats)
{
    FenêtreÉditionFactice f;
    Command1_Click(f, 0);
    EXPECT_EQ(f.journal, (Journal{"Bouton23=non", "Bouton25=non", "Bouton26=non", "Bouton27=non", "Bouton28=non",
                                  "Commande0"}));
    EXPECT_TRUE(f.boutons[24]);
    EXPECT_TRUE(f.boutons[29]);
    for (const int index : {23, 24, 25, 26, 27, 28, 29}) {
        f.Oublie();
        Command1_Click(f, index);
        EXPECT_EQ(f.journal, (Journal{"Commande" + std::to_string(index)}));
    }
    for (const int index : {-1, 30}) {
        f.Oublie();
        Command1_Click(f, index);
        EXPECT_TRUE(f.journal.empty());
    }
    // A piece tool: the cursor and panel refresh, then the placement.
    f.Oublie();
    f.Voisins({97, 93}, "1000");
    Command1_Click(f, 20);
    EXPECT_EQ(f.journal.front(), "Peint");
}

TEST(Command1_Click, LeCirculateurNeTouchePasÀLaCellule)
{
    FenêtreÉditionFactice f;
    f.v.Dessin.PoseDessin(97, 92, Pièce::TubesVerticaux);
    // Window cell (10, 5) lies over the pipe at grid (97, 92), so a click wrongly treated as a
    // piece tool would act on that cell.
    f.v.ColonneCurseur = f.v.AncienneColonneCurseur = 10;
    f.v.LigneCurseur = f.v.AncienneLigneCurseur = 5;
    // The whole record text is kept, so a change to any field would show.
    const std::string avant = f.v.DonnéesCellule.Texte(97, 92);
    Command1_Click(f, 29);
    EXPECT_EQ(f.journal, (Journal{"Commande29"}));
    EXPECT_EQ(f.v.Dessin(97, 92), Pièce::TubesVerticaux);
    EXPECT_EQ(f.v.DonnéesCellule.Texte(97, 92), avant);
}

}  // namespace
