/*
 * Exercises the four commands that make room in the drawing: inserting a column or a row at the
 * cursor, and shifting the reachable part one cell right or down. Some tests build a small drawing
 * by hand and name the expected pieces, while others run a table that pairs each command with a
 * rule telling where a cell's content came from. The commands change the drawing and its records
 * in place, so these tests copy the state first, compare against the copy and often put it back
 * before the next command. A refused command must leave the drawing, the records and the scroll
 * state as they were.
 */
#include "editor/Insertion.h"

#include "editor/Pieces.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The reachable part in these tests: columns and rows 1 to 20.
constexpr int Max = 20;

// Starts with the view, the home values and the displayed values all at 5, so a test sees at once
// which of them a command moved; a displayed value reset to 0 also differs from this start.
ÉtatDéfilement Défilement()
{
    ÉtatDéfilement d;
    d.HScrollValue = 5;
    d.VScrollValue = 5;
    d.HScrollMax = Max;
    d.VScrollMax = Max;
    d.HScrollDépart = 5;
    d.VScrollDépart = 5;
    d.HScrollAffiché = 5;
    d.VScrollAffiché = 5;
    return d;
}

using Position = std::pair<int, int>;  // column, row

// Turns the reported cells into a set, so that their order does not matter in a comparison. A set
// would hide a cell reported twice, hence the check on each insertion, which fails the test but
// lets the loop go on.
std::set<Position> Positions(const CellulesModifiées& cellules)
{
    std::set<Position> positions;
    for (const CelluleDessin c : cellules) {
        EXPECT_TRUE(positions.insert({c.colonne, c.ligne}).second) << "cellule en double";
    }
    return positions;
}

// GoogleTest builds a new fixture for each test, so each one starts from new variables and the
// scroll state above. Pieces and records are set separately: a cell can hold a pipe without a
// record, or a record without a pipe, and the commands have to carry both.
class Insertion : public ::testing::Test {
protected:
    void Pose(int c, int r, Pièce p) { vc->Dessin.PoseDessin(c, r, p); }
    Pièce PièceDe(int c, int r) const { return vc->Dessin(c, r); }
    void Nomme(int c, int r, const std::string& nom) { EcritChamp(vc->DonnéesCellule, c, r, NomLocal, nom); }

    std::unique_ptr<VariablesCommunes> vc = std::make_unique<VariablesCommunes>();
    ÉtatDéfilement défilement = Défilement();
};

// A command, and where each cell of the drawing after it comes from: its own place, the cell it
// moved from, or nothing for a cell of the new (or emptied) column or row.
struct Commande {
    const char* nom;
    // Works directly on the variables and scroll state it is given; the cursor, where the command
    // needs one, is already bound inside.
    std::function<RésultatInsertion(VariablesCommunes&, ÉtatDéfilement&)> exécute;
    // Reads backwards: it is asked about a cell after the command and answers with the cell to
    // look up in the copy made before it.
    std::function<std::optional<Position>(Position)> antécédent;
    Pièce tuyauAjouté;  // the pipe a new line may get; Aucune for an emptied line
};

// Both ends count: 1 and 20 are inside, 0 and 21 are outside.
bool DansLaPartie(int i) { return i >= 1 && i <= Max; }

// Builds the table for a cursor at column t, row r. The order of the entries matters, since the
// refusal test matches its expected messages to them by index.
std::vector<Commande> Commandes(int t, int r)
{
    const CelluleDessin curseur{t, r};
    // The insertion lambdas capture the cursor by value because they outlive this call. The two
    // shifts capture nothing: they act the same wherever the cursor is.
    return {
        {"InsérerColonne", [=](VariablesCommunes& vc, ÉtatDéfilement& d) { return InsérerColonne(vc, curseur, d); },
         [=](Position q) -> std::optional<Position> {
             // With t = 7, cell (8, 3) comes from (7, 3), (20, 3) from (19, 3), and (7, 3) is new.
             // Cells (6, 3), (21, 3) and (8, 0) keep their content, being left of the cursor, past
             // the last column and outside the rows.
             if (!DansLaPartie(q.second) || q.first < t || q.first > Max) return q;
             if (q.first == t) return std::nullopt;
             return Position{q.first - 1, q.second};
         },
         Pièce::TubesHorizontaux},
        {"InsérerLigne", [=](VariablesCommunes& vc, ÉtatDéfilement& d) { return InsérerLigne(vc, curseur, d); },
         [=](Position q) -> std::optional<Position> {
             // The same rule with the axes exchanged: with r = 12, cell (5, 13) comes from (5,
             // 12), and (5, 12) is new.
             if (!DansLaPartie(q.first) || q.second < r || q.second > Max) return q;
             if (q.second == r) return std::nullopt;
             return Position{q.first, q.second - 1};
         },
         Pièce::TubesVerticaux},
        {"DécalageDroite", [](VariablesCommunes& vc, ÉtatDéfilement& d) { return DécalageDroite(vc, d); },
         [](Position q) -> std::optional<Position> {
             // A shift behaves like an insertion at column 1 that lengthens no pipe: (2, 4) comes
             // from (1, 4), (1, 4) is emptied and (0, 4) stays.
             if (!DansLaPartie(q.second) || !DansLaPartie(q.first)) return q;
             if (q.first == 1) return std::nullopt;
             return Position{q.first - 1, q.second};
         },
         Pièce::Aucune},
        {"DécalageBas", [](VariablesCommunes& vc, ÉtatDéfilement& d) { return DécalageBas(vc, d); },
         [](Position q) -> std::optional<Position> {
             if (!DansLaPartie(q.first) || !DansLaPartie(q.second)) return q;
             if (q.second == 1) return std::nullopt;
             return Position{q.first, q.second - 1};
         },
         Pièce::Aucune},
    };
}

}  // namespace

TEST_F(Insertion, InsérerUneLigneAllongeLesTuyauxVerticauxQuiLaTraversent)
{
    // Column 5: an elbow whose branch goes down, two vertical pipes, the origin; column 7: a
    // horizontal pipe, which no inserted row lengthens.
    Pose(5, 3, Pièce::CoudesVersBasGauche);
    Pose(5, 4, Pièce::TubesVerticaux);
    Pose(5, 5, Pièce::TubesVerticaux);
    Pose(5, 6, Pièce::DeuxTubesVerticauxOrigine);
    Pose(7, 5, Pièce::TubesHorizontaux);
    Nomme(5, 5, "Séjour");

    for (const int ligne : {4, 5, 6}) {  // below the elbow, between the pipes, above the origin
        SCOPED_TRACE(ligne);
        // The copy has to be made before the command, which overwrites *vc.
        const auto avant = std::make_unique<VariablesCommunes>(*vc);

        const RésultatInsertion résultat = InsérerLigne(*vc, {9, ligne}, défilement);

        ASSERT_TRUE(résultat.résultat) << résultat.résultat.message;
        EXPECT_EQ(PièceDe(5, ligne), Pièce::TubesVerticaux);
        EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(5, ligne));  // a lengthened pipe has no record
        EXPECT_EQ(PièceDe(7, ligne), Pièce::Aucune);  // a row never lengthens a horizontal pipe
        // Everything from the inserted row down must sit one row lower, records included: with row
        // 5, \"Séjour\" goes from (5, 5) to (5, 6). Going on to row 7, empty before, also checks
        // that nothing is left over below the origin.
        for (int r = ligne; r <= 7; ++r) {
            EXPECT_EQ(PièceDe(5, r + 1), avant->Dessin(5, r));
            EXPECT_EQ(vc->DonnéesCellule.Texte(5, r + 1), avant->DonnéesCellule.Texte(5, r));
        }
        // Puts the drawing back so that each of the three rows is inserted into the same one, not
        // into a column already lengthened.
        vc = std::make_unique<VariablesCommunes>(*avant);
    }
}

TEST_F(Insertion, InsérerUneColonneAllongeLesTuyauxHorizontaux)
{
    // Rows 7 to 9: horizontal pipes crossing column 4; each lower new cell sees the one above as
    // "2" ("2101"), and the cell below counts as empty until it is rebuilt (the vertical pipe of
    // row 10 has moved right). Row 10: with that vertical pipe right of it, the new cell stays empty.
    for (int c = 3; c <= 5; ++c) {
        Pose(c, 7, Pièce::TubesHorizontaux);
        Pose(c, 8, Pièce::TubesHorizontaux);
        Pose(c, 9, Pièce::TubesHorizontaux);
    }
    Pose(3, 10, Pièce::TubesHorizontaux);
    Pose(4, 10, Pièce::TubesVerticaux);
    Nomme(4, 7, "Couloir");

    // The cursor's row, 12, lies below all the pipes: the whole column is opened, not just the
    // cell under the cursor.
    const RésultatInsertion résultat = InsérerColonne(*vc, {4, 12}, défilement);

    ASSERT_TRUE(résultat.résultat) << résultat.résultat.message;
    EXPECT_EQ(PièceDe(4, 7), Pièce::TubesHorizontaux);
    EXPECT_EQ(PièceDe(4, 8), Pièce::TubesHorizontaux);
    EXPECT_EQ(PièceDe(4, 9), Pièce::TubesHorizontaux);
    EXPECT_EQ(PièceDe(4, 10), Pièce::Aucune);
    EXPECT_EQ(PièceDe(5, 10), Pièce::TubesVerticaux);
    EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(4, 7));
    EXPECT_EQ(LitChamp(vc->DonnéesCellule, 5, 7, NomLocal), "Couloir");
    // Old columns 3, 4 and 5 now stand in 3, 5 and 6, with the new pipe in 4, so the run has no
    // gap.
    for (int c = 3; c <= 6; ++c) {
        EXPECT_EQ(PièceDe(c, 7), Pièce::TubesHorizontaux) << c;
    }
}

TEST_F(Insertion, ChaqueCommandeGardeChaqueCelluleDessinéeEtChaqueEnregistrement)
{
    // A random drawing over the reachable part but its last column and row, with records, and a
    // few cells beyond it and in row and column 0, which no command moves.
    std::mt19937 aléa(20250101);
    // Only draws from 1 to NombrePièces place a piece, so about two cells in three stay empty. The
    // fixed seed repeats the same drawing on each run with a given standard library.
    std::uniform_int_distribution<int> pièce(0, 3 * NombrePièces);
    for (int c = 0; c <= Max + 2; ++c) {
        for (int r = 0; r <= Max + 2; ++r) {
            // Something in the last column or row would be pushed out and make commands refuse,
            // which another test covers.
            if (c == Max || r == Max) {
                continue;
            }
            const int n = pièce(aléa);
            if (n >= 1 && n <= NombrePièces) {
                Pose(c, r, static_cast<Pièce>(n));
            }
            // Also true for some draws that place no piece, so records standing alone are moved
            // too. Naming each record after its own cell shows up one that lands in the wrong
            // place.
            if (n % 3 == 0) {
                Nomme(c, r, RéférenceCellule(c, r));
            }
        }
    }
    // The corners and edges of the part: at column 20 the new column is the last one and nothing
    // has to move right, while at column 19 one column moves into the last.
    for (const auto& [t, r] : {Position{1, 1}, Position{7, 12}, Position{Max, Max}, Position{Max - 1, 1}}) {
        for (const Commande& commande : Commandes(t, r)) {
            SCOPED_TRACE(std::string(commande.nom) + " en " + RéférenceCellule(t, r));
            const auto avant = std::make_unique<VariablesCommunes>(*vc);

            const RésultatInsertion résultat = commande.exécute(*vc, défilement);

            ASSERT_TRUE(résultat.résultat) << résultat.résultat.message;
            std::set<Position> changées;
            // Goes one cell past the random drawing, which ends at 22, so that content wrongly
            // pushed from 22 to 23 would be seen.
            for (int c = 0; c <= Max + 3; ++c) {
                for (int r2 = 0; r2 <= Max + 3; ++r2) {
                    const std::optional<Position> de = commande.antécédent({c, r2});
                    if (de) {
                        ASSERT_EQ(vc->Dessin(c, r2), avant->Dessin(de->first, de->second)) << RéférenceCellule(c, r2);
                        ASSERT_EQ(vc->DonnéesCellule.Texte(c, r2), avant->DonnéesCellule.Texte(de->first, de->second))
                            << RéférenceCellule(c, r2);
                    } else {
                        const Pièce p = vc->Dessin(c, r2);
                        // Accepts either an empty cell or the command's own pipe, as the
                        // neighbours decide between them; the two lengthening tests check that
                        // choice. For the shifts both sides are Aucune, so the cell must be empty.
                        EXPECT_TRUE(p == Pièce::Aucune || p == commande.tuyauAjouté) << RéférenceCellule(c, r2);
                        EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(c, r2)) << RéférenceCellule(c, r2);
                    }
                    // A cell that receives content equal to what it held does not count as
                    // changed, even though its content moved.
                    if (vc->Dessin(c, r2) != avant->Dessin(c, r2) ||
                        vc->DonnéesCellule.Texte(c, r2) != avant->DonnéesCellule.Texte(c, r2)) {
                        changées.insert({c, r2});
                    }
                }
            }
            // Equality works both ways: a changed cell left out of the report fails, and so does
            // an unchanged cell reported.
            EXPECT_EQ(Positions(résultat.cellules), changées);
            // A radiator is never pushed out nor doubled.
            EXPECT_EQ(vc->NombreRadiateurs(), avant->NombreRadiateurs());
            vc = std::make_unique<VariablesCommunes>(*avant);
        }
    }
}

TEST_F(Insertion, UneCelluleQuiSortiraitDeLaZoneDeDessinFaitRefuserLaCommande)
{
    // A piece in the last column and row, or a record holding something, would be pushed out.
    const struct {
        const char* nom;
        CelluleDessin cellule;
        bool pièce;
        // The expected message for each command, or nullptr where it must succeed. The piece at
        // (20, 1) blocks only moves to the right, and the record at (3, 20) only moves down.
        const char* insertionColonne;
        const char* insertionLigne;
        const char* décalageDroite;
        const char* décalageBas;
    } cas[] = {
        {"pièce au coin", {Max, Max}, true, "Insertion impossible : la cellule C20:L20 sortirait de la zone de dessin.",
         "Insertion impossible : la cellule C20:L20 sortirait de la zone de dessin.",
         "Décalage impossible : la cellule C20:L20 sortirait de la zone de dessin.",
         "Décalage impossible : la cellule C20:L20 sortirait de la zone de dessin."},
        {"pièce en dernière colonne, ligne 1", {Max, 1}, true,
         "Insertion impossible : la cellule C20:L1 sortirait de la zone de dessin.", nullptr,
         "Décalage impossible : la cellule C20:L1 sortirait de la zone de dessin.", nullptr},
        {"enregistrement seul en dernière ligne", {3, Max}, false, nullptr,
         "Insertion impossible : la cellule C3:L20 sortirait de la zone de dessin.", nullptr,
         "Décalage impossible : la cellule C3:L20 sortirait de la zone de dessin."},
    };
    for (const auto& c : cas) {
        vc = std::make_unique<VariablesCommunes>();
        // This radiator lies inside the part that all four commands move with the cursor at (2,
        // 2), so a refusal coming after some cells had already moved would show in the comparison
        // below.
        Pose(5, 5, Pièce::RadiateurBas);
        if (c.pièce) {
            Pose(c.cellule.colonne, c.cellule.ligne, Pièce::TubesVerticaux);
        } else {
            Nomme(c.cellule.colonne, c.cellule.ligne, "Bureau");
        }
        // Same order as the table returned by Commandes.
        const char* attendus[] = {c.insertionColonne, c.insertionLigne, c.décalageDroite, c.décalageBas};
        const std::vector<Commande> commandes = Commandes(2, 2);
        for (std::size_t i = 0; i < commandes.size(); ++i) {
            SCOPED_TRACE(std::string(c.nom) + ", " + commandes[i].nom);
            const auto avant = std::make_unique<VariablesCommunes>(*vc);
            ÉtatDéfilement d = Défilement();

            const RésultatInsertion résultat = commandes[i].exécute(*vc, d);

            if (attendus[i] == nullptr) {
                EXPECT_TRUE(résultat.résultat) << résultat.résultat.message;
                // A command that succeeds has moved the drawing, so it is put back before the next
                // one; a refused command should have left nothing to undo.
                vc = std::make_unique<VariablesCommunes>(*avant);
                continue;
            }
            EXPECT_FALSE(résultat.résultat);
            EXPECT_EQ(résultat.résultat.message, attendus[i]);
            EXPECT_TRUE(résultat.cellules.empty());
            EXPECT_EQ(vc->Dessin, avant->Dessin);
            EXPECT_EQ(vc->DonnéesCellule, avant->DonnéesCellule);
            EXPECT_EQ(d, Défilement());
        }
    }
}

TEST_F(Insertion, UnEnregistrementViergeEnBordNeFaitPasRefuser)
{
    // The Delete key leaves a blank record behind: it holds nothing that could be lost.
    vc->DonnéesCellule.AssureEnregistrement(Max, 4);
    Pose(Max - 1, 4, Pièce::TubesHorizontaux);

    const RésultatInsertion résultat = DécalageDroite(*vc, défilement);

    ASSERT_TRUE(résultat.résultat) << résultat.résultat.message;
    EXPECT_EQ(PièceDe(Max, 4), Pièce::TubesHorizontaux);
    // The cell takes over the state of (19, 4), which had a pipe but no record, so the blank
    // record must not remain under the pipe.
    EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(Max, 4));
}

TEST_F(Insertion, UnCurseurHorsDeLaZoneDeDessinFaitRefuserLInsertion)
{
    // A piece beyond the reachable part, in the very cell where the first insertion is asked for:
    // the cursor is refused even though that cell holds something.
    Pose(Max + 2, 3, Pièce::TubesVerticaux);
    const auto avant = std::make_unique<VariablesCommunes>(*vc);

    const RésultatInsertion colonne = InsérerColonne(*vc, {Max + 2, 3}, défilement);
    const RésultatInsertion ligne = InsérerLigne(*vc, {3, Max + 1}, défilement);
    // Row and column 0 are outside the drawing too: no pipe may be lengthened there.
    Pose(1, 3, Pièce::TubesHorizontaux);
    const RésultatInsertion colonne0 = InsérerColonne(*vc, {0, 3}, défilement);
    const RésultatInsertion ligne0 = InsérerLigne(*vc, {1, 0}, défilement);
    // This pipe was placed after the copy was made, so it has to go before the drawings are
    // compared.
    Pose(1, 3, Pièce::Aucune);

    EXPECT_EQ(colonne.résultat.message, "Insertion impossible : la cellule C22:L3 est hors de la zone de dessin.");
    EXPECT_EQ(ligne.résultat.message, "Insertion impossible : la cellule C3:L21 est hors de la zone de dessin.");
    EXPECT_EQ(colonne0.résultat.message, "Insertion impossible : la cellule C0:L3 est hors de la zone de dessin.");
    EXPECT_EQ(ligne0.résultat.message, "Insertion impossible : la cellule C1:L0 est hors de la zone de dessin.");
    EXPECT_EQ(vc->Dessin, avant->Dessin);
    EXPECT_EQ(vc->DonnéesCellule, avant->DonnéesCellule);
    EXPECT_EQ(défilement, Défilement());
}

TEST_F(Insertion, LesDécalagesDéplacentAussiLaLigneEtLaColonne1)
{
    Pose(1, 1, Pièce::CoudesVersBasGauche);
    Pose(1, 2, Pièce::DeuxTubesVerticauxOrigine);
    Nomme(1, 1, "Cave");

    ASSERT_TRUE(DécalageDroite(*vc, défilement).résultat);
    EXPECT_EQ(PièceDe(1, 1), Pièce::Aucune);
    EXPECT_EQ(PièceDe(2, 1), Pièce::CoudesVersBasGauche);
    EXPECT_EQ(PièceDe(2, 2), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_FALSE(vc->DonnéesCellule.PossèdeEnregistrement(1, 1));
    EXPECT_EQ(LitChamp(vc->DonnéesCellule, 2, 1, NomLocal), "Cave");

    // Works on the result of the first shift: the elbow has gone from (1, 1) to (2, 1), and now
    // goes down to (2, 2).
    ASSERT_TRUE(DécalageBas(*vc, défilement).résultat);
    EXPECT_EQ(PièceDe(2, 1), Pièce::Aucune);
    EXPECT_EQ(PièceDe(2, 2), Pièce::CoudesVersBasGauche);
    EXPECT_EQ(PièceDe(2, 3), Pièce::DeuxTubesVerticauxOrigine);
}

TEST_F(Insertion, LesValeursDeDépartSuiventLeDessin)
{
    // In these cases a column insertion moves the home value from 5 to 6 when the view is at 4 or
    // 5, but not at 6; a row insertion still moves it with the view at 6, but not at 7. A shift
    // sets the home value on its axis to the current scroll value plus one, whatever it was
    // before: 9 gives 10, and 3 gives 4.
    const struct {
        const char* nom;
        std::function<RésultatInsertion(VariablesCommunes&, ÉtatDéfilement&)> commande;
        int hValue, vValue;  // scroll values at the command
        int hDépart, vDépart;  // home values before
        int hAttendu, vAttendu;  // and after
    } cas[] = {
        {"colonne, vue à gauche du départ", [](auto& vc, auto& d) { return InsérerColonne(vc, {6, 6}, d); }, 4, 5, 5, 5, 6, 5},
        {"colonne, vue au départ", [](auto& vc, auto& d) { return InsérerColonne(vc, {6, 6}, d); }, 5, 5, 5, 5, 6, 5},
        {"colonne, vue à droite du départ", [](auto& vc, auto& d) { return InsérerColonne(vc, {6, 6}, d); }, 6, 5, 5, 5, 5, 5},
        {"ligne, vue une ligne sous le départ", [](auto& vc, auto& d) { return InsérerLigne(vc, {6, 7}, d); }, 5, 6, 5, 5, 5, 6},
        {"ligne, vue deux lignes sous le départ", [](auto& vc, auto& d) { return InsérerLigne(vc, {6, 7}, d); }, 5, 7, 5, 5, 5, 5},
        {"décalage à droite", [](auto& vc, auto& d) { return DécalageDroite(vc, d); }, 9, 3, 5, 5, 10, 5},
        {"décalage vers le bas", [](auto& vc, auto& d) { return DécalageBas(vc, d); }, 9, 3, 5, 5, 5, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ÉtatDéfilement d = Défilement();
        d.HScrollValue = c.hValue;
        d.VScrollValue = c.vValue;
        d.HScrollDépart = c.hDépart;
        d.VScrollDépart = c.vDépart;

        // The drawing stays empty through all the cases, so no piece or record can cause a
        // refusal.
        ASSERT_TRUE(c.commande(*vc, d).résultat);

        EXPECT_EQ(d.HScrollDépart, c.hAttendu);
        EXPECT_EQ(d.VScrollDépart, c.vAttendu);
        // The kind of command is read from the start of the case's name, so a renamed or added
        // case must keep \"colonne\" or \"ligne\" in front for an insertion only.
        const bool insertion = std::string_view(c.nom).starts_with("colonne") || std::string_view(c.nom).starts_with("ligne");
        // An insertion makes the next redraws repaint every cell; a shift leaves that to the scroll.
        EXPECT_EQ(d.HScrollAffiché, insertion ? 0 : 5);
        EXPECT_EQ(d.VScrollAffiché, insertion ? 0 : 5);
    }
}
