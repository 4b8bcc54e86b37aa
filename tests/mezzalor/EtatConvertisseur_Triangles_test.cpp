/*
 * Checks the two triangle sheets, right-angled and general, whose boxes all live in the single
 * array Text2. A row starts with its known values, two or three of them, followed by its results.
 * ÉcritText2 on a known box solves the row, copies the solution to the other rows of the sheet,
 * names the kind of triangle, draws the figure and saves the texts in SaisiesPrécédentes. Refusals
 * come in two sorts: a value that is not a positive number is left in its box without a word,
 * while an impossible triangle brings a message and puts the saved texts back.
 */
#include "mezzalor/EtatConvertisseur.h"
#include "mezzalor/FiguresTriangles.h"

#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

const std::string Rectangle =
    "Triangle rectangle, (1 angle de 90°), triangle scalène, (les trois côtés ont des longueurs différentes).";
const std::string Isocèle =
    "Triangle rectangle, (1 angle de 90°), triangle isocèle, (deux côtés ont la même longueur).";

class Triangles : public ::testing::Test {
protected:
    void SetUp() override { état.InitialisationFigures(); }

    // Types a row: every box but the last takes its text quietly, the last one's change solves.
    void Saisit(std::initializer_list<std::pair<int, const char*>> boîtes)
    {
        const auto dernière = boîtes.end() - 1;
        for (auto it = boîtes.begin(); it != dernière; ++it) état.Text2[static_cast<std::size_t>(it->first)] = it->second;
        état.ÉcritText2(dernière->first, dernière->second);
    }
    std::vector<std::string> Boîtes(std::initializer_list<int> indices) const
    {
        std::vector<std::string> t;
        for (int i : indices) t.push_back(état.Text2[static_cast<std::size_t>(i)]);
        return t;
    }
    using Textes = std::vector<std::string>;

    // Declaration order matters: the installation takes its ports from faux, so faux must be built
    // first and destroyed last. The message boxes then end up in faux.dialogues.messages.
    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    ÉtatConvertisseur état;
};

TEST_F(Triangles, AuDémarrage)
{
    for (int i = 0; i < NombreBoîtesTriangles; ++i) {
        EXPECT_EQ(état.Text2[static_cast<std::size_t>(i)], BoîteDeTriangle(i).texteDépart) << i;
        EXPECT_EQ(état.SaisiesPrécédentes[static_cast<std::size_t>(i)], BoîteDeTriangle(i).texteDépart) << i;
    }
    EXPECT_EQ(état.Text2[2], "3.00");
    EXPECT_EQ(état.Text2[31], "3.00");
    EXPECT_EQ(état.Text2[35], "90.00");
    EXPECT_EQ(état.Label3, Rectangle);
    EXPECT_EQ(état.Label3Top, 7500);
    EXPECT_EQ(état.Label4, Rectangle);
    // Two line breaks, so three lines of formulas.
    EXPECT_EQ(std::count(état.Label6.begin(), état.Label6.end(), '\n'), 2);
    EXPECT_TRUE(état.Label6.starts_with("a² = b² + c² - 2 bc cos A ;\r\n"));
    EXPECT_TRUE(état.Picture2.Tracés().empty());  // nothing solved, nothing drawn
    EXPECT_EQ(état.RemplissageEnCours, 0);
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(Triangles, RectangleLigneAEtA)
{
    état.ÉcritText2(0, "10");
    // Box 1 still holds the starting angle 53.13, so a = 10 gives b = 10 / tan 53.13° = 7.50, c =
    // 12.50 and an area of 37.50. In the other rows a typed value is repeated exactly as typed,
    // "10", while computed ones carry two decimals.
    EXPECT_EQ(Boîtes({2, 3, 4, 5}), (Textes{"7.50", "12.50", "36.87", "37.50"}));
    EXPECT_EQ(Boîtes({8, 14, 18, 24}), (Textes{"10", "10", "10", "10"}));
    EXPECT_EQ(Boîtes({6, 12, 13}), (Textes{"7.50", "12.50", "53.13"}));
    EXPECT_EQ(état.SaisiesPrécédentes, état.Text2);
    état.ÉcritText2(1, "30");
    // The new angle is solved with the a of 10 left by the step before: b = 10 / tan 30° = 17.32
    // and c = 10 / sin 30° = 20.00.
    EXPECT_EQ(Boîtes({2, 3, 4, 5}), (Textes{"17.32", "20.00", "60.00", "86.60"}));
    EXPECT_EQ(Boîtes({7, 21, 27}), (Textes{"30", "30", "30"}));

    état.séparateurs.décimal = ",";
    état.ÉcritText2(0, "4,5");
    EXPECT_EQ(Boîtes({2, 3, 4}), (Textes{"7,79", "9,00", "60,00"}));
    état.ÉcritText2(0, "0,5");
    EXPECT_EQ(état.Text2[3], "1,00");
}

TEST_F(Triangles, AngleLimite)
{
    état.ÉcritText2(1, "89.99");
    // The largest angle accepted. b is about 0.0007 and reads 0.00, yet the row stands because a
    // and c still give the figure a size.
    EXPECT_EQ(Boîtes({2, 3, 4, 5}), (Textes{"0.00", "4.00", "0.01", "0.00"}));
    EXPECT_TRUE(faux.dialogues.messages.empty());
    const auto acceptées = état.Text2;
    for (const char* angle : {"89.991", "90", "120"}) {
        // The fake dialogue keeps its messages, so they are cleared before each try to count those
        // of this try alone.
        faux.dialogues.messages.clear();
        état.ÉcritText2(1, angle);
        ASSERT_EQ(faux.dialogues.messages.size(), 1u) << angle;
        EXPECT_EQ(faux.dialogues.messages[0].texte, "Valeur saisie impossible.");
        EXPECT_EQ(faux.dialogues.messages[0].titre, " Calorvane.");
        EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(état.Text2, acceptées) << angle;
        // Back to 0 on the refusal path too: while it is set, ÉcritText2 solves nothing, and the
        // sheet would stop responding.
        EXPECT_EQ(état.RemplissageEnCours, 0);
    }
}

TEST_F(Triangles, RectangleLignesAetCEtAetB)
{
    Saisit({{24, "3"}, {25, "5"}});
    EXPECT_EQ(Boîtes({26, 27, 28, 29}), (Textes{"4.00", "36.87", "53.13", "6.00"}));
    EXPECT_EQ(Boîtes({12, 13}), (Textes{"5", "36.87"}));  // the c, A row shows the new c and A
    // c is the hypotenuse, so it must exceed a, which is 3 here. An equal side is refused just
    // like a shorter one.
    for (const char* c : {"3", "2"}) {
        faux.dialogues.messages.clear();
        const auto avant = état.Text2;
        état.ÉcritText2(25, c);
        EXPECT_EQ(faux.dialogues.messages.size(), 1u) << c;
        EXPECT_EQ(état.Text2, avant);
    }
    Saisit({{18, "1"}, {19, "1"}});
    EXPECT_EQ(Boîtes({20, 21, 22, 23}), (Textes{"1.41", "45.00", "45.00", "0.50"}));
    EXPECT_EQ(état.Label3, Isocèle);
}

TEST_F(Triangles, PetitsTrianglesEtFigureSansÉchelle)
{
    Saisit({{12, "0.01"}, {13, "45"}});
    // a and b are 0.01 × sin 45°, about 0.007, shown as 0.01. The kind is judged on the rounded
    // texts, so the three sides count as equal and the label says equilateral beside the right
    // angle.
    EXPECT_EQ(Boîtes({14, 15}), (Textes{"0.01", "0.01"}));
    EXPECT_EQ(état.Label3,
              "Triangle rectangle, (1 angle de 90°), triangle équilatérale, (les trois côtés ont la même longueur).");
    const auto acceptées = état.Text2;
    // Sides shown as 0.00: the kind is written, then the figure cannot be scaled.
    état.ÉcritText2(12, "0.001");
    EXPECT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(état.Text2, acceptées);
    // Only the boxes go back to their accepted texts; the label keeps the kind written for the
    // refused entry.
    EXPECT_EQ(état.Label3, Isocèle);
}

TEST_F(Triangles, ValeurRefuséeNeSauveRien)
{
    const auto acceptées = état.SaisiesPrécédentes;
    for (const char* texte : {"", "0", "-5", "x"}) {
        état.ÉcritText2(0, texte);
        // The refused text stays in its box, so that a value can be typed character by character
        // through states such as an empty box.
        EXPECT_EQ(état.Text2[0], texte);
        EXPECT_EQ(état.Text2[2], "3.00");
        EXPECT_EQ(état.SaisiesPrécédentes, acceptées);
    }
    EXPECT_TRUE(faux.dialogues.messages.empty());
    // While a refused value stands, the other known value of its row is refused too.
    état.ÉcritText2(1, "30");
    EXPECT_EQ(état.Text2[2], "3.00");
}

TEST_F(Triangles, RienPendantLeRemplissage)
{
    // Stands for the sheet writing its own boxes. A change made meanwhile must neither solve a row
    // nor be saved.
    état.RemplissageEnCours = 1;
    état.ÉcritText2(0, "10");
    EXPECT_EQ(état.Text2[2], "3.00");
    EXPECT_EQ(état.SaisiesPrécédentes[0], "4.00");
}

TEST_F(Triangles, QuelconqueTroisCôtés)
{
    Saisit({{30, "3"}, {31, "4"}, {32, "5"}});
    // The cosine rule gives the angles: cos C = (9 + 16 - 25) / 24 = 0, so C is 90.00. The next
    // row orders its boxes differently, as a, A, B, b, C, c, S.
    EXPECT_EQ(Boîtes({33, 34, 35, 36}), (Textes{"36.87", "53.13", "90.00", "6.00"}));
    EXPECT_EQ(Boîtes({37, 38, 39, 40, 41, 42, 43}), (Textes{"3", "36.87", "53.13", "4", "90.00", "5", "6.00"}));
    EXPECT_EQ(état.Label4, Rectangle);
    struct Cas {
        const char *a, *b, *c;
        std::string genre;
    };
    // The largest angle decides the first half of the label: 60° for 2, 2, 2; about 112.9° for 5,
    // 3, 3, where the cosine is -7/18; about 104.5° for 2, 3, 4, where it is -1/4.
    const Cas cas[] = {
        {"2", "2", "2", "Triangle aigu, (3 angles inférieurs à 90°), triangle équilatérale, (les trois côtés ont la même longueur)."},
        {"5", "3", "3", "Triangle obtus, (1 angle supérieur à 90°), triangle isocèle, (deux côtés ont la même longueur)."},
        {"2", "3", "4", "Triangle obtus, (1 angle supérieur à 90°), triangle scalène, (les trois côtés ont des longueurs différentes)."},
    };
    for (const Cas& c : cas) {
        Saisit({{30, c.a}, {31, c.b}, {32, c.c}});
        EXPECT_EQ(état.Label4, c.genre);
    }
}

TEST_F(Triangles, QuelconqueAutresLignes)
{
    Saisit({{37, "4"}, {38, "53.13"}, {39, "36.87"}});
    EXPECT_EQ(Boîtes({40, 41, 42, 43}), (Textes{"3.00", "90.00", "5.00", "6.00"}));
    EXPECT_EQ(état.Label4, Rectangle);
    Saisit({{44, "4"}, {45, "3"}, {46, "53.13"}});
    EXPECT_EQ(Boîtes({47, 48, 49, 50}), (Textes{"36.87", "90.00", "5.00", "6.00"}));
    EXPECT_EQ(état.Label4, Rectangle);
    Saisit({{44, "3"}, {45, "4"}, {46, "30"}});
    // sin B = 4 × sin 30° / 3 = 0.667, which fits both 41.81° and 138.19°. Two triangles exist for
    // these data and the sheet shows the one with the acute B.
    EXPECT_EQ(Boîtes({47, 48, 49, 50}), (Textes{"41.81", "108.19", "5.70", "5.70"}));
    EXPECT_TRUE(état.Label4.starts_with("Triangle obtus, (1 angle supérieur à 90°),"));
    Saisit({{51, "4"}, {52, "3"}, {53, "90"}});
    EXPECT_EQ(Boîtes({54, 55, 56, 57}), (Textes{"53.13", "36.87", "5.00", "6.00"}));
    EXPECT_EQ(état.Label4, Rectangle);
    Saisit({{51, "4"}, {52, "1"}, {53, "30"}});
    // A is obtuse here. Its sine alone would also fit 39.06°, so the angle has to come from a
    // formula that tells the two apart, such as the cosine rule.
    EXPECT_EQ(Boîtes({54, 55, 56, 57}), (Textes{"140.94", "9.06", "3.17", "1.00"}));
}

TEST_F(Triangles, QuelconqueImpossibleRestaure)
{
    // Every value is a positive number, so the row is attempted and fails as a triangle: 1 + 1 is
    // less than 5, and the second row asks for sin B = 1.5. That is why a message appears here,
    // unlike for a zero or a sign.
    const std::initializer_list<std::pair<int, const char*>> saisies[] = {
        {{30, "1"}, {31, "1"}, {32, "5"}},
        {{44, "2"}, {45, "3"}, {46, "90"}},
        {{37, "4"}, {38, "100"}, {39, "100"}},  // A + B past 180°: the formulas give C -20.00, c -1.39, S -2.74
        {{51, "1e308"}, {52, "1e308"}, {53, "1e308"}},
    };
    for (const auto& s : saisies) {
        faux.dialogues.messages.clear();
        // Taken from the saved texts, which is where a refusal restores from; Saisit writes
        // directly into Text2 before anything is solved.
        const auto acceptées = état.SaisiesPrécédentes;
        Saisit(s);
        EXPECT_EQ(faux.dialogues.messages.size(), 1u) << s.begin()->first;
        EXPECT_EQ(état.Text2, acceptées) << s.begin()->first;
    }
}

TEST_F(Triangles, RésultatTapéRefaitLesGenresEtSeSauve)
{
    état.ÉcritText2(35, "120");  // a result box: nothing solved
    EXPECT_EQ(état.Text2[33], "53.13");
    // The kind is worked out again from the boxes as they read, even though 120° does not fit the
    // sides beside it.
    EXPECT_TRUE(état.Label4.starts_with("Triangle obtus"));
    EXPECT_EQ(état.SaisiesPrécédentes[35], "120");
    état.ÉcritText2(5, "7");
    EXPECT_EQ(état.SaisiesPrécédentes[5], "7");
}

// The start-up texts show the user's decimal separator, as the results written over them do:
// one separator on the sheets.
TEST(TrianglesSéparateur, LesTextesDeDépartPrennentLeSéparateurDuBureau)
{
    PortsFactices faux;
    InstallationPorts installation{faux.ports()};
    ÉtatConvertisseur état;
    // Set before InitialisationFigures, which writes the starting texts with the separator in
    // force at that moment.
    état.séparateurs.décimal = ",";
    état.InitialisationFigures();
    for (int i = 0; i < NombreBoîtesTriangles; ++i)
        EXPECT_EQ(état.Text2[static_cast<std::size_t>(i)].find('.'), std::string::npos) << i;
    EXPECT_EQ(état.Text2[0], "4,00");
    EXPECT_EQ(état.Text2[2], "3,00");
    EXPECT_EQ(état.Text2[31], "3,00");
    EXPECT_EQ(état.SaisiesPrécédentes, état.Text2);
    état.ÉcritText2(0, "10");
    EXPECT_EQ(état.Text2[2], "7,50");
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

// Signs alone and negative values in a known box, the typographic minus included: refused
// without a message, nothing solved, the saved texts unchanged.
TEST_F(Triangles, ValeursNégativesRefuséesSansRien)
{
    // The last literal is split in two because a hexadecimal escape takes in as many hex digits as
    // follow, and would swallow the "10".
    for (const char* texte : {"-", "-0", "-10", "\xE2\x88\x92" "10"}) {
        for (const int boîte : {0, 1, 24, 30}) {
            faux.dialogues.messages.clear();
            const auto acceptées = état.SaisiesPrécédentes;
            const auto avant = état.Text2;
            état.ÉcritText2(boîte, texte);
            EXPECT_TRUE(faux.dialogues.messages.empty()) << texte << " " << boîte;
            EXPECT_EQ(état.SaisiesPrécédentes, acceptées) << texte << " " << boîte;
            for (int i = 0; i < NombreBoîtesTriangles; ++i) {
                if (i != boîte) {
                    EXPECT_EQ(état.Text2[static_cast<std::size_t>(i)], avant[static_cast<std::size_t>(i)]) << texte;
                }
            }
            // Puts a usable value back, so that the next turn starts from a complete row and tests
            // its own text only.
            état.ÉcritText2(boîte, avant[static_cast<std::size_t>(boîte)]);
        }
    }
}

TEST_F(Triangles, ValeursExtrêmes)
{
    // Sides of 1e-320 are below what the figure can be scaled by: refused with the message, the
    // boxes back to their last accepted texts.
    faux.dialogues.messages.clear();
    const auto acceptées = état.SaisiesPrécédentes;
    Saisit({{18, "1e-320"}, {19, "1e-320"}});
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Valeur saisie impossible.");
    EXPECT_EQ(état.Text2, acceptées);
    // Sides of 1e308 are solved with what a double holds: c² is beyond it, so refused too.
    faux.dialogues.messages.clear();
    Saisit({{18, "1e308"}, {19, "1e308"}});
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(état.Text2, acceptées);
    for (const std::string& t : état.Text2) EXPECT_EQ(t.find("Erreur"), std::string::npos);
    faux.dialogues.messages.clear();
    Saisit({{18, "1e308"}, {19, "1"}});
    EXPECT_EQ(faux.dialogues.messages.size(), 1u);  // c² beyond doubles
}

TEST_F(Triangles, FocusAprèsUnClic)
{
    // Pairs of box clicked and box to focus. A known box keeps the focus; a result box sends it to
    // the first known box of its row, as 20 goes to 18 and 57 to 51.
    const std::pair<int, int> cas[] = {{5, 0},   {0, 0},   {1, 1},   {19, 19}, {32, 32},
                                       {20, 18}, {33, 30}, {36, 30}, {57, 51}, {29, 24}};
    for (const auto& [boîte, focus] : cas) EXPECT_EQ(état.Text2_Click(boîte), focus) << boîte;
}

TEST_F(Triangles, ChangementDeSousOnglet)
{
    état.SSTab2 = 2;
    EXPECT_FALSE(état.SSTab2_Click());
    EXPECT_EQ(état.Text3, "  Saisir trois valeurs connues dans une même ligne de la colonne des données à gauche.");
    EXPECT_TRUE(état.Text3Indication);
    EXPECT_FALSE(état.Command1Visible);
    EXPECT_FALSE(état.Picture2.Tracés().empty());
    EXPECT_FALSE(état.Picture5.Tracés().empty());
    état.SSTab2 = 1;
    état.SSTab2_Click();
    EXPECT_EQ(état.Text3, "  Saisir deux valeurs connues dans une même ligne de la colonne des données à gauche.");
    // Both sides of the figure reading 0: an empty picture, no message, the change goes on.
    état.Text2[0] = "0";
    état.Text2[6] = "x";
    état.SSTab2_Click();
    ASSERT_EQ(état.Picture2.Tracés().size(), 1u);
    EXPECT_EQ(état.Picture2.Tracés()[0].genre, GenreTracé::Effacement);
    EXPECT_TRUE(faux.dialogues.messages.empty());
    état.SSTab2 = 0;
    EXPECT_TRUE(état.SSTab2_Click());
}

}  // namespace
