#pragma once
// The calculator of the tariff window: the text typed in a price cell becomes a number. A plain
// number comes back with the decimal comma ("12.5" gives "12,5"); an arithmetic expression
// ("125*1.2", "(100+20)/2") comes back as its value; letters are refused.
//
// The evaluation rewrites the text step by step, each step replacing one operation or one
// bracketed group by its value written with the decimal comma, until the whole text reads as a
// number. Operators, in the order they are evaluated: "^", "/", "*", then sums and differences,
// then the comparisons "<=", ">=", "=", ">", "<" (-1 for true, 0 for false). A sign after an
// operator, or at the start, belongs to the number that follows it ("2*-3" is -6, "-2^2" is 4).
// A product is implied between a number or ")" and "(" ("2(3+1)"), and between ")" and a number.
//
// The calculator shows its own messages and never fails to its caller: what cannot be evaluated
// gives back the text as typed, after a message. Every pass is checked for progress and their
// number is bounded, so no text can keep it busy.
#include "socle/Ports.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view TitreCalculatrice = " Calorvane.";
inline constexpr std::string_view MessageCaractèreNonCompatible = "Caractère non compatible.";
inline constexpr std::string_view MessageParenthèses = "Erreur du nombre de parenthèses, calcul erroné";
// The failures of an evaluation pass and of a sum pass (no icon, the program's title).
inline constexpr std::string_view MessageExpressionNonÉvaluable = "1 : Expression non évaluable.";
inline constexpr std::string_view MessageAdditionNonÉvaluable = "Addition ou soustraction non évaluable.";

// Codes of the operators: 1 to 8 index OpérateursCalcul, the sums have their own.
inline constexpr int CodeAddition = 100;
inline constexpr int CodeSoustraction = 101;

class Calculatrice {
public:
    explicit Calculatrice(Dialogues& dialogues) : dialogues_(dialogues) {}

    // The entry: the text to put in place of the typed one (possibly empty).
    std::string Calcule(std::string_view texte);

    // Fills the operator list, "^", "/", "*", "<=", ">=", "=", ">", "<" (codes 1 to 8).
    void InitialiseCalculatrice();
    const std::vector<std::string>& OpérateursCalcul() const { return opérateurs_; }

    // Warns when the text holds as many "(" as ")" no more; the text goes on unchanged.
    std::string VérifieParenthèses(std::string texte);
    // The implied products: "2(" and ")(" become "2*(" and ")*(", ")2" becomes ")*2".
    static std::string AjouteMultiplications(std::string texte);
    // The main evaluation, pass after pass until the text is a number; empty on failure.
    std::string ÉvalueExpression(std::string texte);
    // The innermost bracketed group replaced by its value.
    std::string ÉvalueParenthèses(std::string texte);
    // The sums and differences, pass after pass.
    std::string ÉvalueAdditions(std::string texte);
    // One operation (such as "2,5*4") with its operator's code; empty when it has no value.
    std::string CalculeOpération(std::string_view tronçon, int code);

    // The ASCII letters, in either case (accented letters are not letters here).
    static bool EstUneLettre(char c);
    // The one-character operators of the list, and "+", "-", ")" and ",".
    bool EstUnOpérateur(char c) const;

    // The scan start (1 for the first character); a subtraction without a left operand (a
    // leading sign) moves it one character on.
    std::size_t PositionCalcul() const { return position_; }
    void DéfinitPositionCalcul(std::size_t position) { position_ = position; }

    // A text longer than this is not evaluated (a failure of the evaluation).
    static constexpr std::size_t LongueurMaximale = 1000;
    // The passes one call of Calcule may run, all kinds together.
    static constexpr int PassesMaximales = 10000;

private:
    bool PasseAutorisée();
    void ÉchecExpression();
    void ÉchecAdditions();

    Dialogues& dialogues_;
    std::vector<std::string> opérateurs_;
    std::size_t position_ = 1;
    bool échec_ = false;  // the evaluation failed and said so: nothing more is shown or computed
    int passes_ = 0;
};

// One calculation with a calculator of its own.
std::string Calcule(std::string_view texte, Dialogues& dialogues);
