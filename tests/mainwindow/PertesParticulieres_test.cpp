/*
 * Checks on plain text, with no window, a list of three values and a valve flag separated by ";".
 * A blank field becomes a zero list, the list is split into boxes, and the boxes are joined back
 * into text. The tooltip that gathers such lists and the KV of a flow and a pressure loss are
 * checked too.
 */
#include "mainwindow/PertesParticulieres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ListeÀÉditer, ChampBlancDonneLaListeVierge)
{
    EXPECT_EQ(ListeÀÉditer(""), "0;0;0;0");
    EXPECT_EQ(ListeÀÉditer("   "), "0;0;0;0");
    EXPECT_EQ(ListeÀÉditer("2;1;3.5;1"), "2;1;3.5;1");
}

// The first two ";" close the first two boxes and a later last one starts the flag, so
// "2;1;3.5;1;0" leaves "3.5;1" in the third box.
TEST(DécoupeListeDzéta, PositionsDansLOrdreDeLaListe)
{
    struct Cas {
        const char* liste;
        ListeDzéta boîtes;
    };
    const std::vector<Cas> cas = {
        {"0;0;0;0", {"0", "0", "0", false}},
        {"2;1;3.5;1", {"2", "1", "3.5", true}},
        {"1;0;2.5", {"1", "0", "2.5", false}},  // the older three-value form
        {"0;0;2,5;0", {"0", "0", "2,5", false}},
        // Typed by hand: missing parts give empty boxes, a flag other than "1" is no valve, the
        // flag is the part after the last ";".
        {"5", {"5", "", "", false}},
        {"", {"", "", "", false}},
        {"2;1;3.5;", {"2", "1", "3.5", false}},
        {"2;1;3.5;11", {"2", "1", "3.5", true}},
        {"2;1;3.5;1;0", {"2", "1", "3.5;1", false}},
    };
    for (const Cas& c : cas) EXPECT_EQ(DécoupeListeDzéta(c.liste), c.boîtes) << c.liste;
}

// Text that reads as zero or as no number is written "0"; other text goes out untouched, so the
// space in "1 " survives.
TEST(JoinsListeDzéta, BoîtesVidesOuNullesÉcritesZéro)
{
    struct Cas {
        ListeDzéta boîtes;
        const char* liste;
    };
    const std::vector<Cas> cas = {
        {{"0", "0", "0", false}, "0;0;0;0"},
        {{"0.0", "abc", "", true}, "0;0;0;1"},
        {{" ", "-0", ".", false}, "0;0;0;0"},
        {{"2", "1", "3.5", true}, "2;1;3.5;1"},
        {{"2", "1", "2,5", false}, "2;1;2,5;0"},  // kept as typed
        {{"1 ", "0.5", "3.536", false}, "1 ;0.5;3.536;0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(JoinsListeDzéta(c.boîtes), c.liste) << c.liste;
}

TEST(ListeDzéta, AllerRetourParLÉditeur)
{
    // What the editor gives back when closed without a change: the list in its four-value form.
    const std::vector<std::pair<const char*, const char*>> cas = {
        {"0;0;0;0", "0;0;0;0"}, {"2;1;3.5;1", "2;1;3.5;1"}, {"1;0;2.5", "1;0;2.5;0"},
        {"0;0;0", "0;0;0;0"},   {"5", "5;0;0;0"},           {"1.0;0.0;0;1", "1.0;0;0;1"},
    };
    // "5" splits into "5" and two empty boxes, which join as "5;0;0;0".
    for (const auto& [avant, après] : cas) EXPECT_EQ(JoinsListeDzéta(DécoupeListeDzéta(avant)), après) << avant;
}

TEST(InfoBulleDzéta, ChaqueUsageAjouteLaListe)
{
    std::string info(InfoBulleDzétaInitiale);
    // Each result feeds the next call, so earlier lists must stay, in order.
    for (const char* liste : {"0;0;0;0", "2;0;0;0", "2;0;3.5;1"}) info = InfoBulleDzéta(info, liste);
    EXPECT_EQ(info, "Dzéta complémentaire (0;0;0;0) (2;0;0;0) (2;0;3.5;1)");
}

TEST(CalculKV, DébitEtPerteDeChargeDeRéférence)
{
    struct Cas {
        const char* débit;
        const char* perte;
        const char* kv;
    };
    // KV is the flow over 10, divided by the square root of the loss: 1000 and 100 give 100 / 10 =
    // 10.000. A zero, negative or unreadable loss gives empty text, but an empty flow counts as 0.
    const std::vector<Cas> cas = {
        {"300", "72", "3.536"},  // 30 / √72
        {"300", "0", ""},
        {"0", "72", "0.000"},
        {"1000", "100", "10.000"},
        {"100000", "1", "10000.000"},  // no thousands separator
        {"2500000", "0.25", "500000.000"},
        {"300", "-4", ""},
        {"300", "", ""},
        {"300", "abc", ""},
        {"300", "72,9", "3.536"},  // "," ends the number: 72
        {"300,9", "72", "3.536"},
        {"1.5E3", "1e2", "15.000"},
        {"-300", "72", "-3.536"},
        {"", "72", "0.000"},
    };
    for (const Cas& c : cas) EXPECT_EQ(CalculKV(c.débit, c.perte), c.kv) << c.débit << " / " << c.perte;
}
