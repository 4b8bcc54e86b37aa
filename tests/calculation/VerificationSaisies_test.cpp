/*
 * Checks how the inputs of a drawn cell are accepted or refused, and what the user sees when a
 * cell stops the calculation. MotifRejetSaisies is tried alone first, on one cell per case, and
 * gives the reason of the first check that fails or nothing. VérificationSaisies is then run on
 * the bench, where a refusal must show one message, lower the validity flag, hide the sheet and
 * select the cell, scrolling to it if needed. ArrêtSurCellule reports in the same form a failure
 * met later, and also erases the results.
 */
#include "calculation/ArretsCalcul.h"
#include "calculation/VerificationSaisies.h"

#include "reseaux/BancCalcul.h"
#include "shared/ChampsCellule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The cases choose an element by its number written as text: "01" and "1" both find one here,
// while "07" is beyond the list and a blank chooses nothing.
const std::vector<std::string> Robinets = {"Brivalis-Droit Micrométrique", "Orvanne-Thermostatique RT"};
// Counting starts at 0, so "1" chooses the blank second element and "2" is past the end; both must
// be refused with the same reason.
const std::vector<std::string> Raccords = {"Brivalis-Coude Retour", " "};

// A cell as the fixtures fill it (20 °C, 1 000 W for a radiator, 2 m on each tube of the piece),
// then changed by the case.
struct Cas {
    const char* nom;
    Pièce pièce;
    // Applied after the cell has been filled with valid inputs, so that a refusal comes from this
    // change alone.
    std::function<void(GrilleDonnéesCellule&)> change;
    // An empty optional means that the cell is accepted.
    std::optional<std::string_view> motif;
};

void Écrit(GrilleDonnéesCellule& d, int champ, const char* valeur) { EcritChamp(d, 50, 50, champ, valeur); }

}  // namespace

TEST(VérificationSaisies, LeMotifEstCeluiDuPremierContrôleÉchoué)
{
    using P = Pièce;
    // Cases with two errors fix the order of the checks: losses come before the branch length, and
    // an imposed diameter before the temperature. Only the tubes a piece uses need a length:
    // RadiateurBas is refused with its tube 1 at 0 and RadiateurHaut is not, and the tee accepted
    // without tube 2 is refused without tube 4. Losses of 5 W round to a flow of 0 and are
    // refused, unless a real flow such as 12 is given. A missing record is accepted for the origin
    // but counts as a missing length for a pipe.
    const Cas cas[] = {
        {"origine sans fiche", P::DeuxTubesVerticauxOrigine, [](auto& d) { d.EffaceEnregistrement(50, 50); }, std::nullopt},
        {"origine vide", P::DeuxTubesVerticauxOrigine, [](auto& d) { Écrit(d, TempératureLocal, " "); }, std::nullopt},
        {"radiateur complet", P::RadiateurGauche, [](auto&) {}, std::nullopt},
        {"pertes et branche manquantes", P::RadiateurGauche,
         [](auto& d) { Écrit(d, DéperditionsLocal, " "), Écrit(d, LongueurTube(2), " "); }, MotifDéperditions},
        {"branche nulle", P::RadiateurBas, [](auto& d) { Écrit(d, LongueurTube(1), "0"); }, MotifLongueur},
        {"la branche est celle du côté du voisin", P::RadiateurHaut, [](auto& d) { Écrit(d, LongueurTube(1), "0"); },
         std::nullopt},
        {"débit arrondi à 0", P::RadiateurDroit, [](auto& d) { Écrit(d, DéperditionsLocal, "5"); }, MotifDéperditions},
        {"débit réel repris", P::RadiateurDroit, [](auto& d) { Écrit(d, DéperditionsLocal, "5"), Écrit(d, DébitRéelRadiateur, "12"); },
         std::nullopt},
        {"pertes négatives", P::RadiateurDroit, [](auto& d) { Écrit(d, DéperditionsLocal, "-300"); }, MotifDéperditions},
        {"robinet \"01\"", P::RadiateurGauche, [](auto& d) { Écrit(d, RobinetChoisi, "01"); }, std::nullopt},
        {"robinet \"1\"", P::RadiateurGauche, [](auto& d) { Écrit(d, RobinetChoisi, "1"); }, std::nullopt},
        {"robinet \"07\" hors liste", P::RadiateurGauche, [](auto& d) { Écrit(d, RobinetChoisi, "07"); }, MotifRobinet},
        {"robinet blanc", P::RadiateurGauche, [](auto& d) { Écrit(d, RobinetChoisi, " "); }, MotifRobinet},
        {"raccord d'un élément blanc", P::RadiateurGauche, [](auto& d) { Écrit(d, RaccordChoisi, "1"); }, MotifRaccord},
        {"raccord hors liste", P::RadiateurGauche, [](auto& d) { Écrit(d, RaccordChoisi, "2"); }, MotifRaccord},
        {"tube sans fiche", P::TubesVerticaux, [](auto& d) { d.EffaceEnregistrement(50, 50); }, MotifLongueur},
        {"tube à 0 °C", P::TubesVerticaux, [](auto& d) { Écrit(d, TempératureLocal, "0"); }, MotifTempératureAmbiante},
        {"tube à -5 °C", P::TubesHorizontaux, [](auto& d) { Écrit(d, TempératureLocal, "-5"); }, MotifTempératureAmbiante},
        {"température en lettres", P::CoudesVersBasGauche, [](auto& d) { Écrit(d, TempératureLocal, "abc"); },
         MotifTempératureAmbiante},
        {"diamètre imposé sans désignation", P::TubesVerticaux,
         [](auto& d) { Écrit(d, DiamètreImposé(1), "01"), Écrit(d, LigneTube(1), "03"); }, MotifDiamètres},
        {"diamètre imposé sans ligne", P::TubesVerticaux,
         [](auto& d) { Écrit(d, DiamètreImposé(1), "01"), Écrit(d, DésignationTube(1), "15x21"), Écrit(d, LigneTube(1), "00"); },
         MotifDiamètres},
        {"imposé et complet", P::TubesVerticaux,
         [](auto& d) { Écrit(d, DiamètreImposé(1), "01"), Écrit(d, DésignationTube(1), "15x21"), Écrit(d, LigneTube(1), "02"); },
         std::nullopt},
        {"tube 2 d'un tube droit imposé", P::TubesVerticaux, [](auto& d) { Écrit(d, DiamètreImposé(2), "01"); }, MotifDiamètres},
        {"imposé passe avant la température", P::TubesVerticaux,
         [](auto& d) { Écrit(d, DiamètreImposé(3), "01"), Écrit(d, TempératureLocal, "0"); }, MotifDiamètres},
        {"té sans tube 2", P::DeuxTubesVerticauxPiquagesDroit, [](auto& d) { Écrit(d, LongueurTube(2), "0"); }, std::nullopt},
        {"té sans tube 4", P::DeuxTubesVerticauxPiquagesDroit, [](auto& d) { Écrit(d, LongueurTube(4), "0"); }, MotifLongueur},
        {"croix sans tube 3", P::DeuxTubesVerticauxCroix, [](auto& d) { Écrit(d, LongueurTube(3), " "); }, MotifLongueur},
        {"té du bas sans tube 1", P::DeuxTubesHorizontauxPiquagesBas, [](auto& d) { Écrit(d, LongueurTube(1), "0"); },
         std::nullopt},
    };
    for (const Cas& c : cas) {
        BancCalcul b;
        SchémaDessiné s;
        // Prepares the bench with a drawing of the origin alone, which stands away from the cell
        // under test.
        ASSERT_TRUE(b.Dessine({"O"}, s));
        b.v().Dessin.PoseDessin(50, 50, c.pièce);
        // A scheme made by hand, with 50, 50 as its only cell. It has to come after the piece is
        // placed, since the lengths are filled in for the tubes of that piece, and before the
        // change, which it would overwrite.
        RemplitFiches(b.v(), {{50, 50}, {}, {{{50, 50}, 'x'}}});
        c.change(b.v().DonnéesCellule);
        EXPECT_EQ(MotifRejetSaisies(b.v(), 50, 50, Robinets, Raccords), c.motif) << c.nom;
    }
}

TEST(VérificationSaisies, UneCelluleRejetéeEstNomméeSélectionnéeEtLaFeuilleMasquée)
{
    BancCalcul b;
    // The sheet is shown, and the inputs are marked valid below, before the call: the checks that
    // both end up false would otherwise prove nothing.
    b.fenêtres.feuilleVisible = true;
    b.v().Dessin.PoseDessin(12, 7, Pièce::TubesHorizontaux);
    b.v().SaisiesValides = true;

    VérificationSaisies(b.contexte, 12, 7);

    ASSERT_EQ(b.Messages().size(), 1u);
    // The text names the cell by column then line, and the reason follows after a CR LF. The piece
    // was placed without a record, hence the reason about the length.
    EXPECT_EQ(b.Messages()[0].texte,
              "Erreur de saisie constatée sur cette cellule, C12; L7\r\nErreur dans la saisie de longueur du tube.");
    EXPECT_EQ(b.Messages()[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(b.Messages()[0].titre, "Calorvane.");
    EXPECT_FALSE(b.v().SaisiesValides);
    EXPECT_FALSE(b.fenêtres.feuilleVisible);
    EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{12, 7})) << "la cellule hors de la vue y est amenée";
    EXPECT_TRUE(b.fenêtre.AAppelé("EcrisLesEnregistrements")) << "le panneau montre sa fiche";
    EXPECT_FALSE(b.v().DonnéesCellule.PossèdeEnregistrement(12, 7)) << "rien n'est écrit dans la fiche";
}

TEST(VérificationSaisies, LaCelluleSélectionnéeEstLaBonneÀToutZoom)
{
    // Steps of 1.1 around the usual sizes, from about 1.82 to 2.42. Most such sizes have no exact
    // binary value, so a conversion between cell and screen position that rounds badly would
    // select a neighbour.
    for (const double taille : {2.0, 2.2, 1.1 * 2.2, 2.0 / 1.1}) {
        BancCalcul b;
        b.v().LargeurCellule = b.v().HauteurCellule = taille;
        // Three columns and two lines past the scroll position, so the cell is in view at each of
        // these sizes.
        const int x = b.vue().HScroll1.Value + 3, y = b.vue().VScroll1.Value + 2;
        b.v().Dessin.PoseDessin(x, y, Pièce::TubesVerticaux);
        // Empties the journal of calls, so that a scroll found in it afterwards can only come from
        // the verification.
        b.fenêtre.Oublie();
        VérificationSaisies(b.contexte, x, y);
        EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{x, y})) << taille;
        EXPECT_FALSE(b.fenêtre.AAppelé("HScroll1=" + std::to_string(x))) << "déjà en vue : pas de défilement";
    }
}

TEST(VérificationSaisies, UneCelluleAuBordDeLaGrilleEstAmenéeEnVue)
{
    BancCalcul b;
    // Both bars must be able to go as far as 1000, or the grid's last cell could not be brought
    // into view.
    b.vue().HScroll1.Max = 1000;
    b.vue().VScroll1.Max = 1000;
    b.v().Dessin.PoseDessin(1000, 1000, Pièce::TubesVerticaux);
    VérificationSaisies(b.contexte, 1000, 1000);
    EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{1000, 1000}));
    // at(0) throws if no message was shown, which fails the test cleanly where an index would read
    // past the end.
    const std::string& texte = b.Messages().at(0).texte;
    EXPECT_EQ(texte.substr(0, texte.find('\r')), "Erreur de saisie constatée sur cette cellule, C1000; L1000");
}

TEST(VérificationSaisies, UnArrêtDeCalculSignaleLaCelluleAvecLeMessageDeLaRoutine)
{
    BancCalcul b;
    SchémaDessiné s;
    ASSERT_TRUE(b.Dessine({"B", "|", "O"}, s));
    // Puts a result in the cell beforehand, so that the blank read after the stop shows it was
    // really erased.
    EcritChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1), "120");
    b.v().CalculPossible = true;
    ArrêtSurCellule(b.contexte, 97, 92, Résultat::Échec("Aucun diamètre de la série « Cuivre » ne respecte la vitesse maximale."));
    ASSERT_EQ(b.Messages().size(), 1u);
    EXPECT_EQ(b.Messages()[0].texte, "Erreur de saisie constatée sur cette cellule, C97; L92\r\n"
                                     "Aucun diamètre de la série « Cuivre » ne respecte la vitesse maximale.");
    EXPECT_FALSE(b.v().CalculPossible);
    EXPECT_EQ(LitChamp(b.v().DonnéesCellule, 97, 92, DébitTube(1)), " ") << "résultats effacés";
    EXPECT_EQ(b.fenêtre.Curseur(), (CelluleDessin{97, 92}));

    // With an empty failure text the second line falls back on the general reason about diameters,
    // so the user is never shown a cell without a reason. The earlier message is still in the
    // list, hence back().
    ArrêtSurCellule(b.contexte, 97, 92, Résultat::Échec(""));
    EXPECT_EQ(b.Messages().back().texte, "Erreur de saisie constatée sur cette cellule, C97; L92\r\nErreur dans la saisie des diamètres");
}
