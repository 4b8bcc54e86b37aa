/*
 * Draws small heating networks as text, runs the radiator tracing on them and reads back the
 * flows, sizes and messages it leaves. A radiator's flow follows the pipes towards the origin, and
 * a junction passes on the sum of its branches once they have all arrived. Inputs are written
 * after the drawing and before the run, then the fields are compared as text. Tubes are numbered
 * by side, 1 above, 2 right, 3 below and 4 left, so water leaving a cell by one tube enters the
 * neighbour by the opposite one. Other cases cover drawings that cannot be traced, generated
 * networks and repeated runs.
 */
#include "calculation/TraceRadiateurs.h"

#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Google Test builds a new fixture for each test, so bench and drawing start fresh. Within one
// test, Trace can run several times on the same state, and the inputs written for one run are
// still there for the next unless the test writes over them.
struct Traçage : ::testing::Test {
    BancCalcul b;
    SchémaDessiné s;
    // Gives a reference to the bench's own grid: what Écrit changes is what the next run reads,
    // and Champ sees what the last run wrote.
    GrilleDonnéesCellule& d() { return b.v().DonnéesCellule; }
    std::string Champ(CelluleDessin c, int n) { return LitChamp(d(), c.colonne, c.ligne, n); }
    void Écrit(CelluleDessin c, int n, const std::string& valeur) { EcritChamp(d(), c.colonne, c.ligne, n, valeur); }
    // ASSERT_TRUE needs a function that returns void, and when it fails it leaves only this
    // helper: the calling test still goes on to its own checks.
    void Trace()
    {
        // A run that meets an error leaves this flag false, so it is raised before each run; the
        // tests read it afterwards to learn whether that run was accepted.
        b.v().CalculPossible = true;
        ASSERT_TRUE(b.ChargeFluide());
        LectureRadiateurs(b.contexte);
    }
    // No record appeared in a cell without a piece.
    void AucuneFicheHorsDessin()
    {
        for (const CelluleDessin& c : d().CellulesEnregistrées())
            EXPECT_NE(b.v().Dessin(c.colonne, c.ligne), Pièce::Aucune) << RéférenceCellule(c.colonne, c.ligne);
    }
};

}  // namespace

TEST_F(Traçage, UnRadiateurParTubesEtCoudesJusquÀLOrigine)
{
    // The radiator, joined on its left, then a pipe, two elbows and a riser down to the origin.
    ASSERT_TRUE(b.Dessine({"r-D",  //
                           "|  ",  //
                           "O  "},
                          s));
    // Each of these characters stands once in the drawing, so it names a single cell. In a drawing
    // that repeats a character, the lookup alone does not say which of the cells is meant.
    const CelluleDessin radiateur = s.Cellule('D'), tube = s.Cellule('-'), coude = s.Cellule('r'), colonne = s.Cellule('|');
    Écrit(radiateur, DéperditionsLocal, "1500");
    Trace();
    EXPECT_TRUE(b.v().CalculPossible);
    EXPECT_TRUE(b.Messages().empty());
    // 1500 W gives a flow of 86, and with no junction on the way the same text must be found in
    // each cell down to the origin.
    EXPECT_EQ(Champ(radiateur, DébitRadiateur), "86");
    EXPECT_EQ(Champ(radiateur, DébitTube(4)), "86");
    EXPECT_NE(Champ(radiateur, DésignationTube(4)), " ");
    EXPECT_EQ(Champ(tube, DébitTube(2)), "86") << "le tube qui regarde le radiateur";
    EXPECT_EQ(Champ(tube, DébitRetourTube(2)), "86");
    // The pipe lies to the right of the elbow, so the flow comes in by tube 2; it goes out below
    // and therefore enters the riser by its tube 1.
    EXPECT_EQ(Champ(coude, DébitTube(2)), "86");
    EXPECT_EQ(Champ(colonne, DébitTube(1)), "86");
    EXPECT_EQ(Champ(s.Origine, DébitTube(1)), "86");
    // The size is looked for under tube 1 in all three pieces, even in the pipe and the elbow,
    // whose flow was read above in tube 2. A single space is a blank field, and "00" is the line
    // number of a tube that has none.
    for (const CelluleDessin c : {tube, coude, colonne}) {
        EXPECT_NE(Champ(c, DésignationTube(1)), " ") << RéférenceCellule(c.colonne, c.ligne);
        EXPECT_NE(Champ(c, LigneTube(1)), "00");
    }
    EXPECT_EQ(Champ(tube, DésignationTube(1)), "12x17") << "86 kg/h dans l'acier noir";
    EXPECT_EQ(b.fenêtre.barreÉtat, "Calculs en cours ; Comptage des radiateurs : 1");
    EXPECT_TRUE(b.fenêtre.AAppelé("AffichageVertical"));
}

TEST_F(Traçage, UnTéAttendSesDeuxBranchesPuisPasseLaSomme)
{
    ASSERT_TRUE(b.Dessine({"GTD",  //
                           " | ",  //
                           " O "},
                          s));
    Écrit(s.Cellule('G'), DéperditionsLocal, "1500");
    Écrit(s.Cellule('D'), DéperditionsLocal, "3000");
    Trace();
    const CelluleDessin té = s.Cellule('T'), dessous = s.Cellule('|');
    EXPECT_EQ(Champ(té, DébitTube(4)), "86");
    // 3000 W gives 172, so the tube below must hold 86 + 172 = 258. A walk that went on without
    // waiting for the other branch would leave 86 or 172 there.
    EXPECT_EQ(Champ(té, DébitTube(2)), "172");
    EXPECT_EQ(Champ(té, DébitTube(3)), "258");
    EXPECT_EQ(Champ(dessous, DébitTube(1)), "258");
    for (int k : {2, 3, 4}) EXPECT_NE(Champ(té, DésignationTube(k)), " ") << k;
    // This tee has no arm above, so its tube 1 must stay blank instead of receiving a share or a
    // copy of the flow.
    EXPECT_EQ(Champ(té, DébitTube(1)), " ");
    EXPECT_EQ(b.fenêtre.barreÉtat, "Calculs en cours ; Comptage des radiateurs : 2");
    EXPECT_FALSE(b.v().ChargementEnCours) << "l'issue d'une jonction n'est plus un drapeau";
}

TEST_F(Traçage, UneCroixAttendSesTroisBranches)
{
    ASSERT_TRUE(b.Dessine({" H ",  //
                           "G+D",  //
                           " | ",  //
                           " O "},
                          s));
    Écrit(s.Cellule('H'), DéperditionsLocal, "1000");
    Écrit(s.Cellule('G'), DéperditionsLocal, "2000");
    // A real flow takes precedence over the one worked out from the losses, so this branch brings
    // 120 whatever losses the fixture gave the radiator.
    Écrit(s.Cellule('D'), DébitRéelRadiateur, "120");
    Trace();
    const CelluleDessin croix = s.Cellule('+');
    EXPECT_EQ(Champ(croix, DébitTube(1)), "57");
    EXPECT_EQ(Champ(croix, DébitTube(4)), "115");
    EXPECT_EQ(Champ(croix, DébitTube(2)), "120") << "le débit réel d'un calcul précédent";
    // The three branches add up to 57 + 115 + 120 = 292.
    EXPECT_EQ(Champ(croix, DébitTube(3)), "292");
    EXPECT_EQ(Champ(s.Cellule('|'), DébitTube(1)), "292");
    EXPECT_EQ(Champ(croix, TempératureEntréeRetourTube(4)), " ") << "plus de copie dans les champs du retour";
    EXPECT_EQ(Champ(s.Cellule('|'), TempératureEntréeRetourTube(2)), " ");
}

TEST_F(Traçage, LesDébitsNominaux)
{
    ASSERT_TRUE(b.Dessine({"H", "|", "O"}, s));
    const CelluleDessin r = s.Cellule('H');
    // The flows follow 0.859 × watts / temperature drop: 1500 / 15 gives 85.9, shown as 86, and
    // 300000 / 5 gives 51540. 7500 / 5 gives 1288.5 and is expected as 1288, so that half is not
    // rounded up. The \xC2\xA0 bytes are a UTF-8 no-break space between thousands; the literal is
    // cut after them because a hexadecimal escape would otherwise take in the digits that follow.
    const struct {
        const char* pertes;
        // A blank leaves the flow to be worked out from the losses; a number is used instead of
        // them and comes out in the same writing, thousands separator included.
        const char* réel;
        const char* chute;
        std::string attendu;
    } cas[] = {{"7500", " ", "5", "1288"},
               {"1500", " ", "15", "86"},
               {"1\xC2\xA0" "500", " ", "15", "86"},
               {"1500", "120", "15", "120"},
               {"1500", "1\xC2\xA0" "200", "15", "1\xC2\xA0" "200"},
               {"300000", " ", "5", "51540"}};
    for (const auto& c : cas) {
        Écrit(r, DéperditionsLocal, c.pertes);
        // Written for every case, even when blank: all cases share one radiator, and the 1 200 of
        // the fifth would otherwise still stand in place of the losses of the sixth.
        Écrit(r, DébitRéelRadiateur, c.réel);
        b.v().Réglages.Chute() = c.chute;
        b.v().Réglages.VitesseMaximale = true;
        b.v().Réglages.VitesseMaxi() = "3";
        Trace();
        EXPECT_EQ(Champ(r, DébitRadiateur), c.attendu) << c.pertes;
        EXPECT_EQ(Champ(s.Cellule('|'), DébitTube(1)), c.attendu) << c.pertes;
    }
}

TEST_F(Traçage, UneMarcheQuiNePeutPasContinuerEstSignaléeUneFois)
{
    // D is joined on its left and G on its right, which explains the cells expected. In the first
    // case D at column 97 opens onto the empty cell 96. In the second the pipes run off the grid
    // after column 1000, so the last cell inside is selected. In the third the walk comes from the
    // right into an elbow open only above and to the left. In the fourth G leads straight into D.
    const struct {
        const char* nom;
        std::vector<std::string_view> dessin;
        CelluleDessin origine;
        CelluleDessin sélection;
    } cas[] = {
        {"impasse", {"D--", "   ", "O  "}, {97, 93}, {96, 91}},
        {"bord de la grille", {"OG--"}, {997, 93}, {1000, 93}},
        {"coude pris à l'envers", {"J-D", "|  ", "O  "}, {97, 93}, {97, 91}},
        {"radiateur contre radiateur", {"GD", "| ", "O "}, {97, 93}, {98, 91}},
    };
    for (const auto& c : cas) {
        // Each case needs its own bench: the messages pile up in it, and the check below wants
        // exactly one. In the last case both radiators face a wrong neighbour, yet the first error
        // must end the run.
        BancCalcul banc;
        SchémaDessiné schéma;
        ASSERT_TRUE(banc.Dessine(c.dessin, schéma, c.origine)) << c.nom;
        // Lets the horizontal bar go as far as column 1000, where the grid's edge case has its
        // cell to select.
        banc.vue().HScroll1.Max = 1000;
        banc.v().CalculPossible = true;
        ASSERT_TRUE(banc.ChargeFluide());
        LectureRadiateurs(banc.contexte);
        ASSERT_EQ(banc.Messages().size(), 1u) << c.nom;
        EXPECT_EQ(banc.Messages()[0].texte, "Le schéma comporte une incohérence");
        EXPECT_EQ(banc.Messages()[0].titre, "Calorvane");
        EXPECT_EQ(banc.Messages()[0].icône, IcôneMessage::Critique);
        EXPECT_FALSE(banc.v().CalculPossible) << c.nom;
        EXPECT_EQ(banc.fenêtre.Curseur(), c.sélection) << c.nom;
        for (const CelluleDessin& e : banc.v().DonnéesCellule.CellulesEnregistrées())
            EXPECT_NE(banc.v().Dessin(e.colonne, e.ligne), Pièce::Aucune) << c.nom << " " << RéférenceCellule(e.colonne, e.ligne);
        // The first radiator's flow must be blank again: a run stopped on the way leaves no
        // partial results behind.
        EXPECT_EQ(LitChamp(banc.v().DonnéesCellule, schéma.Radiateurs[0].colonne, schéma.Radiateurs[0].ligne, DébitRadiateur),
                  " ")
            << c.nom << " : résultats effacés";
    }
}

TEST_F(Traçage, UnAnneauArrêteLaMarcheÀSaPremièreJonction)
{
    // A closed ring of pipes under the radiator, a tee of the ring leading down to the origin:
    // every junction of the ring waits for a branch that only the ring itself could feed. The walk
    // ends at the first one; nothing goes round the ring, nothing reaches the origin.
    ASSERT_TRUE(b.Dessine({" H ",  //
                           "r^7",  //
                           "| |",  //
                           ">-J",  //
                           "|  ",  //
                           "O  "},
                          s));
    Trace();
    // The text after << is evaluated only when the check fails, that is when there is at least one
    // message, so index 0 exists then.
    EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    EXPECT_TRUE(b.v().CalculPossible);
    const CelluleDessin té = s.Cellule('^');
    // The losses are left as the fixture filled them, so the expected flow is read from the
    // radiator itself instead of being written as a number.
    EXPECT_EQ(Champ(té, DébitTube(1)), Champ(s.Cellule('H'), DébitRadiateur)) << "la branche arrivée";
    for (const int k : {2, 4}) EXPECT_TRUE(SansBlancs(Champ(té, DébitTube(k))).empty()) << k;
    for (const char c : {'r', '7', '|', '-', 'J', '>'})
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(SansBlancs(Champ(s.Cellule(c), DébitTube(k))).empty()) << c << " tube " << k;
    EXPECT_TRUE(SansBlancs(Champ(s.Origine, DébitTube(1))).empty());
    EXPECT_EQ(std::count(b.fenêtre.journal.begin(), b.fenêtre.journal.end(), "AffichageVertical"), 1)
        << "le seul effacement : aucune marche n'a atteint l'origine";
    AucuneFicheHorsDessin();
}

TEST_F(Traçage, SansRadiateur)
{
    ASSERT_TRUE(b.Dessine({"|", "O"}, s));
    Trace();
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Il n'y a pas d'émetteur");
    // Titles are compared whole: this one ends with a full stop, the one for an inconsistent
    // drawing does not.
    EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
    EXPECT_FALSE(b.v().CalculPossible);
}

TEST(TracéGénéré, ChaqueJonctionPasseLaSommeDeSesBranches)
{
    for (const int n : {7, 200}) {
        BancCalcul b;
        RéseauGénéré r;
        ASSERT_TRUE(b.Génère({n, 11}, r));
        b.v().CalculPossible = true;
        ASSERT_TRUE(b.ChargeFluide());
        LectureRadiateurs(b.contexte);
        ASSERT_TRUE(b.v().CalculPossible);
        EXPECT_TRUE(b.Messages().empty());
        EXPECT_EQ(b.état->NombreRadiateurs, n);
        const GrilleDonnéesCellule& d = b.v().DonnéesCellule;
        EXPECT_DOUBLE_EQ(LitNombre(LitChamp(d, 97, 92, DébitTube(3))), r.SommeDébits) << "le débit qui quitte la cellule au-dessus de l'origine";
        // Every cell carries what the radiators beyond it need: the largest of its flows.
        for (const DébitCellule& dc : DébitsArbre(b.v(), r.Origine)) {
            double maxi = 0, somme = 0;
            // Which tube of a cell holds the flow depends on the piece and on the side the walk
            // came from, so all four are read; a blank one must count as 0 for the sum below to
            // hold.
            for (int k = 1; k <= 4; ++k) {
                const double f = LitNombre(LitChamp(d, dc.cellule.colonne, dc.cellule.ligne, DébitTube(k)));
                maxi = std::max(maxi, f);
                somme += f;
            }
            EXPECT_DOUBLE_EQ(maxi, dc.débit) << RéférenceCellule(dc.cellule.colonne, dc.cellule.ligne);
            const Pièce p = b.v().Dessin(dc.cellule.colonne, dc.cellule.ligne);
            // This works by the order of the enumerators: a junction piece added outside these two
            // bounds would escape the check on the sum.
            if (p >= Pièce::DeuxTubesVerticauxPiquagesDroit && p <= Pièce::DeuxTubesHorizontauxPiquagesBas) {
                // The way out holds the sum of the branches, so all the tubes together make twice
                // the largest: with 86 and 172 coming in, 86 + 172 + 258 = 516 = 2 × 258.
                EXPECT_DOUBLE_EQ(somme, 2 * maxi) << "jonction " << RéférenceCellule(dc.cellule.colonne, dc.cellule.ligne);
            }
        }
    }
}

TEST_F(Traçage, UnTraçageRefaitSurLeMêmeÉtatDonneLeMême)
{
    // The walks' marks outlive a run: a second run, and one whose marks must start again from
    // nothing, must find each walk's cells free as the first did.
    ASSERT_TRUE(b.Dessine({"GTD",  //
                           " | ",  //
                           " | ",  //
                           " O "},
                          s));
    Écrit(s.Cellule('G'), DéperditionsLocal, "1500");
    Écrit(s.Cellule('D'), DéperditionsLocal, "3000");
    // Takes flow and size of every tube of every recorded cell, with the cell's name, so comparing
    // two snapshots also shows a record added, lost or listed in another order.
    const auto champs = [&] {
        std::vector<std::string> t;
        for (const CelluleDessin& c : d().CellulesEnregistrées())
            for (int k = 1; k <= 4; ++k) t.push_back(RéférenceCellule(c.colonne, c.ligne) + " " + Champ(c, DébitTube(k)) + " " + Champ(c, DésignationTube(k)));
        return t;
    };
    Trace();
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const std::vector<std::string> premier = champs();
    // Makes sure the first run reached the origin; otherwise the later runs could match it by all
    // being blank.
    EXPECT_NE(Champ(s.Origine, DébitTube(1)), " ");
    for (const bool auBout : {false, false, true}) {
        SCOPED_TRACE(auBout ? "marques au bout" : "marques suivantes");
        if (auBout) {
            // The marks at the end of their range, on cells that hold none (as cells drawn since).
            b.état->DernièreMarqueTraçage = UINT32_MAX - 1u;
            // 0 stands for a cell without a mark. Clearing them all keeps marks of the earlier
            // runs from being met again once the numbering restarts.
            std::fill(b.état->MarquesTraçage.begin(), b.état->MarquesTraçage.end(), 0u);
        }
        Trace();
        EXPECT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
        EXPECT_TRUE(b.v().CalculPossible);
        EXPECT_EQ(champs(), premier);
    }
}
