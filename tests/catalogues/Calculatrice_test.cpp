#include "catalogues/Calculatrice.h"

#include "catalogues/NombresCalcul.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A message as the calculator shows it: its text, icon and title.
struct Message {
    std::string texte;
    IcôneMessage icône;
    std::string titre;
};

const Message Lettres{"Caractère non compatible.", IcôneMessage::Critique, " Calorvane."};
const Message Parenthèses{"Erreur du nombre de parenthèses, calcul erroné", IcôneMessage::Critique, " Calorvane."};
const Message Expression{"1 : Expression non évaluable.", IcôneMessage::Aucune, "Hydravex"};
const Message Addition{"Addition ou soustraction non évaluable.", IcôneMessage::Aucune, "Hydravex"};

struct Cas {
    std::string tapé;
    std::string attendu;
    std::vector<Message> messages;
};

void Vérifie(const Cas& c)
{
    FauxDialogues dialogues;
    EXPECT_EQ(Calcule(c.tapé, dialogues), c.attendu) << "«" << c.tapé << "»";
    ASSERT_EQ(dialogues.messages.size(), c.messages.size()) << "«" << c.tapé << "»";
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(dialogues.messages[i].texte, c.messages[i].texte) << "«" << c.tapé << "»";
        EXPECT_EQ(dialogues.messages[i].icône, c.messages[i].icône) << "«" << c.tapé << "»";
        EXPECT_EQ(dialogues.messages[i].titre, c.messages[i].titre) << "«" << c.tapé << "»";
        EXPECT_EQ(dialogues.messages[i].boutons, BoutonsMessage::OK);
    }
    EXPECT_TRUE(dialogues.erreurs.empty());
}

}  // namespace

TEST(Calculatrice, NombresEtOpérations)
{
    const Cas cas[] = {
        {"12.5", "12,5", {}},
        {"12,5", "12,5", {}},
        {"", "", {}},
        {"   ", "", {}},
        {"2*3", "6", {}},
        {"1.5*3", "4,5", {}},
        {"2+3*4", "14", {}},
        {"8-2-3", "3", {}},
        {"-3+2", "-1", {}},
        {"2*-3", "-6", {}},
        {"2(3+1)", "8", {}},
        {"(2+3)4", "20", {}},
        {"2(3)(4)(5)(6)", "720", {}},
        {"(-2)^2", "4", {}},
        {"(-2)^3", "-8", {}},
        {"-2^2", "4", {}},
        {"1-(-2)^2", "-3", {}},
        {"1/3", "0,333333333333333", {}},
        {"1/3*3", "1", {}},
        {"10^20", "1E+20", {}},
        {"2+10^20", "1E+20", {}},
        {"1<2", "-1", {}},
        {"2<1", "0", {}},
        {"1+2<=3", "-1", {}},
        {"125*1.2", "150", {}},
        {"(100+20)/2", "60", {}},
        {"2..5", "2,5", {}},
        {"2**3", "6", {}},
        {"8//2", "4", {}},
        // Blanks, ordinary and no-break, are not part of the expression.
        {"2 * 3", "6", {}},
        {"1\xC2\xA0" "000*2", "2000", {}},
    };
    for (const Cas& c : cas) Vérifie(c);
}

TEST(Calculatrice, CeQuiNePeutÊtreCalculéRevientTelQueTapéAprèsSonMessage)
{
    const Cas cas[] = {
        {"2/0", "2/0", {}},  // the operation fails silently, the text comes back
        {"(2/0)", "(2/0)", {Expression}},
        {"2x", "", {Lettres}},
        {"abc", "", {Lettres}},
        {"1e5", "", {Lettres}},
        {"(2+3", "(2+3", {Parenthèses, Expression}},
        {"2*3)", "6", {Parenthèses}},
        {"1,2,3", "1,2,3", {Expression}},
        {"1.2.3", "1.2.3", {Expression}},
        {",,", ",,", {Expression}},
        // "++" cannot be reduced: a reduction that kept trying would never end; one message, and
        // the text as typed.
        {"3-5++", "3-5++", {Addition}},
        {"2+", "2+", {}},
        {"2*", "2*", {}},
        {"(-2)^2,5", "(-2)^2,5", {}},  // undefined, not 2^2,5
    };
    for (const Cas& c : cas) Vérifie(c);
}

TEST(Calculatrice, QuatreCentsChiffres)
{
    const std::string chiffres(400, '7');
    // Beyond the range of a double it is no number: it comes back as typed, after the message.
    Vérifie({chiffres, chiffres, {Expression}});
    Vérifie({std::string(300, '7'), std::string(300, '7'), {}});
    // An operand beyond a double is no number: the operation fails, nothing is made up.
    Vérifie({chiffres + "*2", chiffres + "*2", {}});
    // A text too long to be an expression is refused at once.
    std::string long_;
    for (int i = 0; i < 600; ++i) long_ += "1+";
    long_ += "1";
    Vérifie({long_, long_, {Expression}});
    std::string court;
    for (int i = 0; i < 300; ++i) court += "1+";
    court += "1";
    Vérifie({court, "301", {}});
}

TEST(Calculatrice, UnePasseSansProgrèsÉchoueAuLieuDeTournerSansFin)
{
    // Every one of these ends, each with one message at most.
    for (const std::string tapé : {"3-5++", "-", "+", "--", "1-+-+", "(((", ")))", "1--(", "5)", "-(-(-1))",
                                   "1<=>2", "=", "1==1", "1,", ",1", "0,5-,5", "€", "1€"}) {
        FauxDialogues dialogues;
        (void)Calcule(tapé, dialogues);
        EXPECT_LE(dialogues.messages.size(), 2u) << tapé;
    }
}

TEST(Calculatrice, LesÉtapes)
{
    FauxDialogues dialogues;
    Calculatrice calculatrice(dialogues);
    calculatrice.InitialiseCalculatrice();
    EXPECT_EQ(calculatrice.OpérateursCalcul(), (std::vector<std::string>{"^", "/", "*", "<=", ">=", "=", ">", "<"}));

    EXPECT_EQ(Calculatrice::AjouteMultiplications("2(3+1)"), "2*(3+1)");
    EXPECT_EQ(Calculatrice::AjouteMultiplications(")("), ")*(");
    EXPECT_EQ(Calculatrice::AjouteMultiplications("(2)3"), "(2)*3");

    EXPECT_TRUE(Calculatrice::EstUneLettre('a'));
    EXPECT_TRUE(Calculatrice::EstUneLettre('Z'));
    EXPECT_FALSE(Calculatrice::EstUneLettre('\xC3'));  // "é" is no letter here
    for (const char c : std::string("^/*=><+-),")) EXPECT_TRUE(calculatrice.EstUnOpérateur(c)) << c;
    EXPECT_FALSE(calculatrice.EstUnOpérateur('('));

    // A subtraction without a left operand moves the scan start past the sign.
    calculatrice.DéfinitPositionCalcul(1);
    EXPECT_EQ(calculatrice.CalculeOpération("-3", CodeSoustraction), "-3");
    EXPECT_EQ(calculatrice.PositionCalcul(), 2u);
    EXPECT_EQ(calculatrice.CalculeOpération("2,5*4", 3), "10");
    // The sum of a value with an exponent splits at the first "+".
    EXPECT_EQ(calculatrice.CalculeOpération("2+1e+20", CodeAddition), "1E+20");
    EXPECT_EQ(calculatrice.CalculeOpération("2/0", 2), "");
    EXPECT_EQ(calculatrice.CalculeOpération("0^-1", 1), "");
    EXPECT_EQ(calculatrice.CalculeOpération("(-8)^0,5", 1), "");
    EXPECT_EQ(calculatrice.CalculeOpération("-8^0,5", 1), "");
    EXPECT_EQ(calculatrice.CalculeOpération("2*", 3), "");
    EXPECT_EQ(calculatrice.CalculeOpération("0,1+0,2", CodeAddition), "0,3");
    // Close to a whole number of the 32-bit range: that number; beyond the range: kept.
    EXPECT_EQ(calculatrice.CalculeOpération("2,00000000000001*1", 3), "2");
    EXPECT_EQ(calculatrice.CalculeOpération("3000000000,00000000001*1", 3), "3000000000");

    EXPECT_EQ(calculatrice.VérifieParenthèses("(1"), "(1");
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, "Erreur du nombre de parenthèses, calcul erroné");
}

TEST(Calculatrice, UneValeurÀUnDixMilliardièmeDUnEntierDevientCetEntier)
{
    FauxDialogues dialogues;
    EXPECT_EQ(Calcule("2,99999999999999+0", dialogues), "3");
    EXPECT_EQ(Calcule("3,00000000001+0", dialogues), "3");
    EXPECT_EQ(Calcule("3,0000001+0", dialogues), "3,0000001");
    // A typed number is not rewritten.
    EXPECT_EQ(Calcule("2,99999999999999", dialogues), "2,99999999999999");
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST(Calculatrice, DesTextesAuHasardFinissentTousAvecDeuxMessagesAuPlus)
{
    std::mt19937 aléa(28);
    const std::string alphabet = "0123456789+-*/^()<>=,. ";
    for (int essai = 0; essai < 20000; ++essai) {
        std::string texte(std::uniform_int_distribution<std::size_t>(1, 24)(aléa), ' ');
        for (char& c : texte) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(aléa)];
        FauxDialogues dialogues;
        const std::string résultat = Calcule(texte, dialogues);
        // A result is a number, or the text as typed, or empty after a message.
        EXPECT_LE(dialogues.messages.size(), 2u) << texte;
        if (résultat != texte && !résultat.empty()) {
            std::string virgules = texte;
            for (char& c : virgules)
                if (c == '.') c = ',';
            EXPECT_TRUE(LitFormeNombre(résultat, ',') || résultat == virgules) << texte << " → " << résultat;
        }
    }
}
