#pragma once
// The formula cells of the catalogue editor: a cell typed "=" followed by an arithmetic expression
// receives its value on Enter. The expression has the syntax of the classic script language's
// expressions, and nothing more: numbers with "." as decimal point and an optional exponent; the
// operators ^, unary - and +, * and /, \ (whole division), Mod, + and -, then the comparisons =,
// <>, <, >, <=, >= (-1 for true, 0 for false), in this order of precedence, each left to right;
// parentheses; the functions Abs, Atn, Cos, Exp, Fix, Int, Log, Round (with an optional number
// of decimals), Sgn, Sin, Sqr and Tan, in any case. No other name exists: the text of a cell is
// never handed to a script engine.
//
// The errors carry the numbers of the script language's evaluator, which the editor's message
// table knows: 11 division by zero; 13 a syntax error, an unknown name or what is not a number;
// 1004 an overflow or a value outside a function's domain.
#include <string>
#include <string_view>
#include <variant>

inline constexpr int ErreurFormuleDivisionParZéro = 11;
inline constexpr int ErreurFormuleSyntaxe = 13;
inline constexpr int ErreurFormuleÉvaluation = 1004;

struct ErreurFormule {
    int numéro = 0;
    std::string description;
    bool operator==(const ErreurFormule&) const = default;
};

// A formula longer than this, or brackets nested this deep, is a syntax error (13).
inline constexpr std::size_t LongueurMaximaleFormule = 1000;
inline constexpr int ImbricationMaximaleFormule = 100;

// The value of the formula in a cell's text: the text from its second character on (the first is
// the "="), written in the general number form with "." (up to 15 significant digits: "=1/3"
// gives "0.333333333333333"); or the error.
std::variant<std::string, ErreurFormule> ÉvalueFormule(std::string_view texteCellule);

// The message box of an error: its text and title (exclamation icon, OK).
struct MessageFormule {
    std::string texte;
    std::string titre;
};
MessageFormule MessageErreurFormule(const ErreurFormule& erreur);
