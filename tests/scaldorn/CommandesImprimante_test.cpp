/*
 * Checks the choice of a paper and the printing of a cropped capture on a FauxImprimante, whose
 * fields set what the printer accepts and then show what it was asked to do. ChoixPapier answers
 * with a text, either the description of the format or an error. ImprimeCapture answers with
 * nothing on success and a message otherwise, and its drawing is read back from the list of
 * actions.
 */
#include "scaldorn/CommandesImprimante.h"

#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

namespace {

const SéparateursNombres Point;

// ChoixPapier takes a position in this list, from 0, not a paper number: an entry inserted in the
// middle would shift the calls below. The last entry and the one before it are there to be
// refused.
const std::vector<FormatPapier> Formats{{"A4", 9, 210, 297},  {"A1", 28, 594, 841},  {"Letter", 1, 215.9f, 279.4f},
                                        {"a4", 9, 210, 297}, {"Inconnu", 999, 1, 1}, {"A6", 70, 105, 148}};

// One colour throughout is enough, since the pictures are compared as a whole. The cast makes the
// product a std::size_t before it can overflow an int.
ImagePixels Image(int largeur, int hauteur)
{
    return {largeur, hauteur, std::vector<std::uint32_t>(static_cast<std::size_t>(largeur) * hauteur, 0xFF336699u)};
}

// Sets the area and the orientation alone; the other fields keep their defaults.
ÉtatImprimante ÉtatRecadré(float largeur, float hauteur, const char* orientation)
{
    ÉtatImprimante état;
    état.SourceWidth = largeur;
    état.SourceHeight = hauteur;
    état.Orientation = orientation;
    return état;
}

}  // namespace

TEST(ChoixPapier, LesFormatsIsoParLeurNomLesAutresParLeurNuméro)
{
    FauxImprimante imprimante;
    // Paper numbers and ISO sizes are two separate lists: 1 is Letter in this one and A1 in the
    // next.
    imprimante.papiersAcceptés = {1, 9};
    imprimante.formatsIsoAcceptés = {1, 4};
    // Starts at a value other than 0, so that the 0 expected after the ISO choice shows a real
    // change.
    imprimante.papier = 1;

    EXPECT_EQ(ChoixPapier(imprimante, Formats, 1, Point), "Format: A1\r\nLargeur: 594. mm\r\nHauteur: 841. mm");
    EXPECT_EQ(imprimante.formatIsoA, 1);
    EXPECT_EQ(imprimante.papier, 0);

    // "a4" is not an ISO name: its number 9 goes to the printer.
    EXPECT_EQ(ChoixPapier(imprimante, Formats, 3, Point), "Format: a4\r\nLargeur: 210. mm\r\nHauteur: 297. mm");
    // A choice by number clears the ISO size, as the ISO choice above cleared the number: one of
    // the two is in force at a time.
    EXPECT_EQ(imprimante.formatIsoA, std::nullopt);
    EXPECT_EQ(imprimante.papier, 9);

    EXPECT_EQ(ChoixPapier(imprimante, Formats, 2, Point).substr(0, 14), "Format: Letter");
    EXPECT_EQ(imprimante.papier, 1);

    // Refused: an unknown number, an ISO size the printer lacks, no such entry.
    for (const int k : {4, 5, -1, 6}) {
        EXPECT_EQ(ChoixPapier(imprimante, Formats, k, Point), "Erreur : Format non supporté par l'imprimante.") << k;
        // Still the 1 of Letter, chosen just before: a refusal leaves the printer's setting as it
        // was.
        EXPECT_EQ(imprimante.papier, 1) << k;
    }
}

TEST(ImprimeCapture, ImageCentréeDansLOrientationDeLaZone)
{
    FauxImprimante imprimante;
    imprimante.page = {11520, 16320, 600, 600};
    // At 4:3, the 10386 of height left by the margins goes with a width of 13848, under the 15186
    // available, so the height is what limits the picture.
    const ImagePixels image = Image(400, 300);
    EXPECT_EQ(ImprimeCapture(imprimante, ÉtatRecadré(400, 300, "Paysage"), image, {1920, 1080, 96, 96}, Point),
              std::nullopt);
    ASSERT_EQ(imprimante.actions.size(), 3u);
    EXPECT_EQ(imprimante.actions[0].genre, ActionImpression::Genre::Début);
    const ActionImpression& dessin = imprimante.actions[1];
    EXPECT_EQ(dessin.genre, ActionImpression::Genre::Image);
    EXPECT_EQ(dessin.orientation, OrientationPapier::Paysage);
    EXPECT_EQ(dessin.image, image);
    // Landscape: the page is 16320 wide and 11520 high.
    EXPECT_NEAR(dessin.hauteur, 11520 - 1134, 0.01);
    // Half of the 1134 taken off the height: the same margin above and below.
    EXPECT_NEAR(dessin.y, 567, 0.01);
    // Uses the width actually drawn, so this checks the centring and not the width itself.
    EXPECT_NEAR(dessin.x, (16320 - dessin.largeur) / 2, 0.01);
    EXPECT_EQ(imprimante.actions[2].genre, ActionImpression::Genre::Fin);

    // Emptied so that index 1 is again the picture, this time of the second print.
    imprimante.actions.clear();
    EXPECT_EQ(ImprimeCapture(imprimante, ÉtatRecadré(300, 300, "Portrait"), Image(600, 600), {3840, 2160, 96, 96}, Point),
              std::nullopt);
    EXPECT_EQ(imprimante.actions[1].orientation, OrientationPapier::Portrait);
    // A square on an upright page is limited by the width, 11520 less the two margins. The capture
    // has 600 pixels a side for an area of 300, and the size on paper does not depend on that.
    EXPECT_NEAR(imprimante.actions[1].largeur, 11520 - 1134, 0.01);
    EXPECT_TRUE(imprimante.erreurs.empty());
}

TEST(ImprimeCapture, ZoneRefuséeOuImpressionImpossible)
{
    FauxImprimante imprimante;
    // The picture is valid here, so the empty area alone causes the refusal. It has its own text
    // and a milder icon than the failures below.
    const auto refus = ImprimeCapture(imprimante, ÉtatRecadré(0, 0, "Paysage"), Image(4, 4), {}, Point);
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->texte, "La zone source est invalide. Largeur: 0, Hauteur: 0");
    EXPECT_EQ(refus->icône, IcôneMessage::Exclamation);
    EXPECT_TRUE(imprimante.actions.empty());

    // The three failures below share one text, icon and title; a print that succeeds gives no
    // message and so yields false.
    const auto Échec = [](const std::optional<MessageImprimante>& m) {
        return m && m->texte == "Un problème d'impression est survenu." && m->icône == IcôneMessage::Critique &&
               m->titre == "Calorvane";
    };
    // No printer.
    FauxImprimante sansImprimante;
    sansImprimante.imprimantes.clear();
    sansImprimante.courante.clear();
    EXPECT_TRUE(Échec(ImprimeCapture(sansImprimante, ÉtatRecadré(40, 30, "Paysage"), Image(40, 30), {}, Point)));
    EXPECT_TRUE(sansImprimante.actions.empty());
    // A printable area under 2 cm.
    FauxImprimante petite;
    // 1000 is less than the 1134 the two margins need, so no room is left for a picture.
    petite.page = {1000, 1000, 600, 600};
    EXPECT_TRUE(Échec(ImprimeCapture(petite, ÉtatRecadré(40, 30, "Paysage"), Image(40, 30), {}, Point)));
    // No picture kept.
    FauxImprimante sansImage;
    EXPECT_TRUE(Échec(ImprimeCapture(sansImage, ÉtatRecadré(40, 30, "Paysage"), {}, {}, Point)));
    EXPECT_TRUE(sansImage.actions.empty());
}
