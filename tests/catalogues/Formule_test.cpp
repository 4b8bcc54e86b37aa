/*
 * Checks the formula evaluator through its text interface: a formula goes in, and either the
 * result as text or a numbered error comes out. Valeur folds both outcomes into one string so that
 * a table can compare them, and the error test goes on to turn each number into the message and
 * title shown to the user. The cases fix the operator precedence, the rounding, the number format
 * and the limits on length and nesting.
 */
#include "catalogues/Formule.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

// An error becomes "erreur 11" and the like, so a formula that fails by surprise shows its number
// in the failed comparison instead of throwing from std::get.
std::string Valeur(std::string_view formule)
{
    const auto r = ÉvalueFormule(formule);
    if (const auto* e = std::get_if<ErreurFormule>(&r)) return "erreur " + std::to_string(e->numéro);
    return std::get<std::string>(r);
}

// "=" followed by the text (built by appending: the compiler's overlap warning misfires on
// "=" + std::string).
std::string Égal(std::string_view corps)
{
    std::string formule = "=";
    formule += corps;
    return formule;
}

}  // namespace

TEST(Formule, LesValeurs)
{
    // Powers group from the left, so 2^3^2 is 8^2 = 64. Integer division drops the fraction
    // towards zero: -7\2 gives -3, not -4. Comparisons come after the arithmetic and give -1 for
    // true: 1+2=3 compares 3 with 3. On -2.5, int goes down to -3 and fix cuts to -2.
    const std::pair<const char*, const char*> cas[] = {
        {"=2*3", "6"},
        {"=1/3", "0.333333333333333"},
        {"=abs(-2)", "2"},
        {"=ABS(-2.5)", "2.5"},
        {"= 1 + 2 * 3", "7"},
        {"=(1+2)*3", "9"},
        {"=-2^2", "-4"},  // the power before the sign
        {"=2^-2", "0.25"},
        {"=2^3^2", "64"},
        {"=7\\2", "3"},
        {"=-7\\2", "-3"},
        {"=7 mod 3", "1"},
        {"=-7 Mod 3", "-1"},
        {"=2.5\\1", "2"},  // 2.5 rounds to 2 (halves to even)
        {"=1+2=3", "-1"},
        {"=1<>1", "0"},
        {"=2>=3", "0"},
        {"=1<2", "-1"},
        {"=.5*2", "1"},
        {"=1.5e3", "1500"},
        {"=sqr(16)", "4"},
        {"=int(-2.5)", "-3"},
        {"=fix(-2.5)", "-2"},
        {"=round(2.5)", "2"},
        {"=round(3.14159, 2)", "3.14"},
        {"=sgn(-4)", "-1"},
        {"=exp(0)+log(1)+sin(0)+cos(0)+tan(0)+atn(0)", "2"},
        {"=1E+20*10", "1E+21"},
        {"=0.00003", "3E-05"},
        {"=--2", "2"},
    };
    // The comparison is on text, so the format counts as well: fifteen digits for 1/3, a point for
    // the decimals, and a signed exponent of two digits at least, as in 3E-05.
    for (const auto& [formule, attendu] : cas) EXPECT_EQ(Valeur(formule), attendu) << formule;
}

TEST(Formule, LesErreursEtLeursMessages)
{
    struct Cas {
        std::string formule;
        int numéro;
        std::string message, titre;
    };
    // Far deeper than the evaluator accepts. It must end in an ordinary syntax error and not
    // exhaust the stack.
    const std::string dixMilleParenthèses(10000, '(');
    // Three families: 11 for a zero divisor, 0/0 and mod included; 13 for a text that is not an
    // expression, an unknown function or a decimal comma among them; 1004 for a well-formed one
    // without a usable value. 10^400 is beyond a double, and 3000000000 mod 2 is refused although
    // the number fits one. A hundred nested brackets or 1001 digits also give 13.
    const Cas cas[] = {
        {"=1/0", 11, "Erreur : Division par zéro détectée.", "Erreur de calcul"},
        {"=0/0", 11, "Erreur : Division par zéro détectée.", "Erreur de calcul"},
        {"=5 mod 0", 11, "Erreur : Division par zéro détectée.", "Erreur de calcul"},
        {"=2+", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=shell(1)", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=CreateObject(\"WScript.Shell\")", 13, "Erreur : L'expression mathématique est invalide.",
         "Erreur de syntaxe"},
        {"=1,5", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=\"a\"", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=(1+2", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=1)", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=1e", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=abs(1,2)", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=abs 1", 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {Égal(dixMilleParenthèses), 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {Égal(std::string(100, '(') + "1" + std::string(100, ')')), 13,
         "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {Égal(std::string(1001, '1')), 13, "Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"},
        {"=sqr(-1)", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=log(0)", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=10^400", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=1e400", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=(-8)^(1/3)", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=3000000000 mod 2", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
        {"=exp(1000)", 1004, "Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"},
    };
    for (const Cas& c : cas) {
        const auto r = ÉvalueFormule(c.formule);
        const auto* erreur = std::get_if<ErreurFormule>(&r);
        // The pointer is read just below, so a formula that wrongly succeeds must stop the test
        // here. The cut to 40 characters keeps the very long formulas out of the output.
        ASSERT_NE(erreur, nullptr) << c.formule.substr(0, 40);
        EXPECT_EQ(erreur->numéro, c.numéro) << c.formule.substr(0, 40);
        // The number decides both texts, so the three families above lead to exactly three message
        // and title pairs.
        const MessageFormule m = MessageErreurFormule(*erreur);
        EXPECT_EQ(m.texte, c.message) << c.formule.substr(0, 40);
        EXPECT_EQ(m.titre, c.titre) << c.formule.substr(0, 40);
    }
    // Brackets nested a little less deep are an expression like any other.
    EXPECT_EQ(Valeur(Égal(std::string(99, '(') + "1" + std::string(99, ')'))), "1");
    // Fifteen digits are still written in full, without an exponent.
    EXPECT_EQ(Valeur(Égal(std::string(15, '1'))), "111111111111111");
}

TEST(Formule, UneAutreErreurSeDécritAvecSonNuméro)
{
    // 7 is none of the numbers the evaluator tests above expect, so the message falls back on the
    // error's own description and adds the number.
    const MessageFormule m = MessageErreurFormule({7, "Mémoire insuffisante"});
    EXPECT_EQ(m.texte, "Erreur inattendue : Mémoire insuffisante (Code : 7)");
    EXPECT_EQ(m.titre, "Erreur");
}
