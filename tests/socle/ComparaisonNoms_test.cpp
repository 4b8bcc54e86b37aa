#include "socle/ComparaisonNoms.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

// The keys names are compared and sorted by: capitals lowered, accents kept apart from their
// letter (in one order whatever the typing order) or left out, bytes that are not UTF-8 carried.
TEST(ComparaisonNoms, ClésDesNoms)
{
    struct Cas {
        std::string nom, cléNom, cléAlphabétique;
    };
    const Cas cas[] = {
        {"", "", ""},
        {"Cuivre 10x1", "cuivre 10x1", "cuivre 10x1"},
        {"\xC3\x89lan", "e\xCC\x81lan", "elan"},                               // É precomposed
        {"E\xCC\x81lan", "e\xCC\x81lan", "elan"},                              // É typed as E + accent
        {"a\xCC\xA7\xCC\x81", "a\xCC\xA7\xCC\x81", "a"},                       // cedilla then acute
        {"a\xCC\x81\xCC\xA7", "a\xCC\xA7\xCC\x81", "a"},                       // acute then cedilla
        {"Int\xC3\xA9rieure\tA", "inte\xCC\x81rieure\ta", "interieure\ta"},
        {"A\xFF" "B\xC3", "a\xFF" "b\xC3", "a\xFF" "b\xC3"},                   // not UTF-8
        {"\xC5\x92uvre", "\xC5\x93uvre", "oeuvre"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CléNom(c.nom), c.cléNom) << c.nom;
        EXPECT_EQ(CléAlphabétique(c.nom), c.cléAlphabétique) << c.nom;
    }
    EXPECT_EQ(CléTriListe("Ab\xC3\xA9"), "abe\0abe\xCC\x81\0Ab\xC3\xA9"s);
    EXPECT_TRUE(AvantDansListe("abc", "ABD"));
    EXPECT_TRUE(AvantDansListe("ABC", "abc"));
}
