#include "socle/Grille.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

// A row filled in one piece holds what Réserve and then Écrit of each text in turn give on an
// empty row: columns increasing with gaps, from column 0 or further, empty texts first, between
// and last, a negative column, columns out of order or repeated, a row that held texts before;
// read column by column, laid on a grid and written again after.
TEST(TextesLigne, RempliEnUnePièceCommeÉcritColonneAprèsColonne)
{
    std::mt19937 hasard(58);
    const auto texteAuHasard = [&] {
        std::string t(hasard() % 4 == 0 ? 0 : hasard() % 12, 'a');
        for (char& c : t) c = static_cast<char>('a' + hasard() % 26);
        return t;
    };
    std::vector<std::pair<std::vector<int>, std::vector<std::string>>> cas = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 23}, {"C3:L7", "Intérieure", "Acier noir", "20x27", "3.46", "0.0675", "", "",
                                                    "21", "59.877", "120", "0.0675"}},
        {{0, 1, 2}, {"", "", ""}},
        {{0, 4}, {"a", ""}},
        {{3, 1, 5}, {"x", "y", "z"}},
        {{2, 2, 6}, {"premier", "second", "fin"}},
        {{-1, 0, 2}, {"négative", "zéro", "deux"}},
        {{5, 3, 4, 9}, {"e", "", "d", "n"}},
        {{}, {}},
    };
    for (int i = 0; i < 300; ++i) {
        std::vector<int> colonnes;
        std::vector<std::string> textes;
        int colonne = static_cast<int>(hasard() % 3) - 1;
        const int nombre = static_cast<int>(hasard() % 14);
        for (int k = 0; k < nombre; ++k) {
            colonne += i % 5 == 0 ? static_cast<int>(hasard() % 5) - 1 : 1 + static_cast<int>(hasard() % 4);
            colonnes.push_back(colonne);
            textes.push_back(texteAuHasard());
        }
        cas.emplace_back(colonnes, textes);
    }
    for (std::size_t n = 0; n < cas.size(); ++n) {
        const auto& [colonnes, textes] = cas[n];
        std::vector<std::string_view> vues(textes.begin(), textes.end());
        std::size_t octets = 16;
        for (const std::string& t : textes) octets += t.size();
        TextesLigne simple;
        simple.Réserve(24, octets);
        for (std::size_t i = 0; i < colonnes.size(); ++i) simple.Écrit(colonnes[i], textes[i]);
        TextesLigne remplie;
        if (n % 2 == 1) {
            // A row that held other texts first.
            remplie.Écrit(3, "ancien");
            remplie.Écrit(30, "loin");
        }
        remplie.Remplit(colonnes, vues, 24, 16);
        ASSERT_EQ(remplie.Colonnes(), simple.Colonnes()) << "cas " << n;
        for (int c = -1; c < 40; ++c) EXPECT_EQ(remplie.Texte(c), simple.Texte(c)) << "cas " << n << " colonne " << c;
        Grille a, b;
        for (Grille* g : {&a, &b}) {
            g->SetCols(40);
            g->SetRows(3);
        }
        a.PoseTextes(1, simple);
        b.PoseTextes(1, remplie);
        for (int c = 0; c < 40; ++c) EXPECT_EQ(b.TexteVue(1, c), a.TexteVue(1, c)) << "cas " << n << " colonne " << c;
        // Written again after: a column inside, one replaced by an empty text, one beyond.
        for (TextesLigne* t : {&simple, &remplie}) {
            t->Écrit(21, "1.5");
            t->Écrit(10, "70.000");
            t->Écrit(2, "");
            t->Écrit(35, "fin");
        }
        ASSERT_EQ(remplie.Colonnes(), simple.Colonnes()) << "cas " << n;
        for (int c = 0; c < 40; ++c) EXPECT_EQ(remplie.Texte(c), simple.Texte(c)) << "cas " << n << " puis colonne " << c;
    }
}
