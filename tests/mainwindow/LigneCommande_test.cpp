#include "mainwindow/LigneCommande.h"

#include <gtest/gtest.h>

TEST(LigneCommande, ToutCeQuiSuitLeNomDuProgrammeEnUnSeulTexte)
{
    struct Cas { std::vector<const char*> argv; std::string attendu; };
    const std::vector<Cas> cas = {
        {{"hydravex"}, ""},
        {{"hydravex", "/d/Maison Dupont.hvx"}, "/d/Maison Dupont.hvx"},
        // An unquoted path with a blank reaches the program as two arguments: joined back.
        {{"hydravex", "/d/Maison", "Dupont.hvx"}, "/d/Maison Dupont.hvx"},
        {{"hydravex", "\"/d/a.hvx\""}, "\"/d/a.hvx\""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LigneCommandeEntière(static_cast<int>(c.argv.size()), c.argv.data()), c.attendu);
    }
}
