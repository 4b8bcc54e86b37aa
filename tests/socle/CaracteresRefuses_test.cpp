/*
 * Checks two predicates over one table of texts: whether a text holds something Windows-1252
 * cannot carry, and whether it is refused as a single line. In these cases the second is true
 * wherever the first is, and also for text with a CR or LF.
 */
#include "socle/CaracteresRefuses.h"

#include <gtest/gtest.h>

#include <string>

TEST(CaracteresRefuses, CeQueLesFichiersNePeuventRendreTelQuelTapé)
{
    struct Cas {
        std::string texte;
        bool horsCp1252;
        bool refuséSurUneLigne;
    };
    const Cas cas[] = {
        {"", false, false},
        {"Société « Éole » § 12 € œ Ÿ ‰ — …", false, false},
        {"a\tb", false, false},
        {"\"?\"", false, false},
        {"Ω", true, true},
        {"日本", true, true},
        {"ingé/Документы", true, true},
        {"Chaufferie 🔥", true, true},
        {"\xC3", true, true},          // cut UTF-8
        {"\xC3\xA9\xFF", true, true},  // a byte that is never UTF-8
        {"e\xCC\x81", false, false},   // "e" and its combining accent: written "é"
        {"Bât. A\r\nBât. B", false, true},
        {"Lot\n2", false, true},
        {"ligne\rsuivante", false, true},
    };
    for (const Cas& c : cas) {
        // The text is streamed into the message because the loop gives failures no other sign of
        // their case.
        EXPECT_EQ(HorsCp1252(c.texte), c.horsCp1252) << c.texte;
        EXPECT_EQ(RefuséSurUneLigne(c.texte), c.refuséSurUneLigne) << c.texte;
    }
}
