/*
 * Evaluates the formula of a cell and gives back either the formatted number or an error.
 * ÉvalueFormule drops the first character, limits the length and runs an Analyseur, whose methods
 * call one another from the loosest operator to the tightest and share the reading position i_. An
 * empty optional means failure and is passed up to Tout, while the reason waits in `erreur`.
 * MessageErreurFormule turns such an error into the text and title of a message.
 */
#include "catalogues/Formule.h"

#include "catalogues/NombresCalcul.h"
#include "socle/Nombres.h"

#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

namespace {

// Direct comparisons do not depend on the locale and accept the negative char values that UTF-8
// bytes can have, for which the <cctype> functions are undefined.
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

enum class Fonction { Abs, Atn, Cos, Exp, Fix, Int, Log, Round, Sgn, Sin, Sqr, Tan };

struct NomFonction {
    std::string_view nom;
    Fonction fonction;
};
// The names must be in lower case: Appel lowers what was typed before it compares, so an entry
// with a capital would never match.
constexpr std::array<NomFonction, 12> Fonctions = {{{"abs", Fonction::Abs},
                                                    {"atn", Fonction::Atn},
                                                    {"cos", Fonction::Cos},
                                                    {"exp", Fonction::Exp},
                                                    {"fix", Fonction::Fix},
                                                    {"int", Fonction::Int},
                                                    {"log", Fonction::Log},
                                                    {"round", Fonction::Round},
                                                    {"sgn", Fonction::Sgn},
                                                    {"sin", Fonction::Sin},
                                                    {"sqr", Fonction::Sqr},
                                                    {"tan", Fonction::Tan}}};

// A recursive descent over the expression, one level a precedence. The depth of the recursion
// grows only with the brackets and the function calls, whose nesting is bounded; chains of signs
// and of operators are read by loops.
class Analyseur {
public:
    explicit Analyseur(std::string_view texte) : t_(texte) {}

    std::optional<double> Tout()
    {
        auto v = Comparaison();
        if (!v) return std::nullopt;
        SauteBlancs();
        // Text left over after a complete expression is an error: "2 3" reads 2 and stops at the
        // 3.
        if (i_ != t_.size()) return Syntaxe();
        return v;
    }

    // Meaningful once Tout has returned empty; the number 0 stands for no error so far.
    ErreurFormule erreur;

private:
    std::optional<double> Échec(int numéro, std::string description)
    {
        // The first error wins, so a caller that fails in turn cannot hide the original cause.
        if (erreur.numéro == 0) erreur = {numéro, std::move(description)};
        return std::nullopt;
    }
    std::optional<double> Syntaxe() { return Échec(ErreurFormuleSyntaxe, "Incompatibilité de type"); }
    std::optional<double> HorsDomaine() { return Échec(ErreurFormuleÉvaluation, "Dépassement de capacité"); }

    std::optional<double> Applique(Opération o, double a, double b)
    {
        const RésultatOpération r = Opère(o, a, b);
        if (!r.échec) return r.valeur;
        // Division by zero keeps its own number because its message differs; the other failures of
        // Opère are all reported as an overflow.
        if (*r.échec == ÉchecOpération::DivisionParZéro) return Échec(ErreurFormuleDivisionParZéro, "Division par zéro");
        return HorsDomaine();
    }

    void SauteBlancs()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
    }
    // The operator `o` next (after blanks), taken when present.
    bool Prend(std::string_view o)
    {
        SauteBlancs();
        // i_ never passes the end of the text, so substr does not throw; near the end it gives a
        // shorter piece, which does not match. The blanks stay consumed even when the operator is
        // absent.
        if (t_.substr(i_, o.size()) != o) return false;
        i_ += o.size();
        return true;
    }
    // The word "mod" next, not followed by another letter or digit.
    bool PrendMod()
    {
        SauteBlancs();
        if (i_ + 3 > t_.size() || Minuscule(t_[i_]) != 'm' || Minuscule(t_[i_ + 1]) != 'o' ||
            Minuscule(t_[i_ + 2]) != 'd')
            return false;
        // "5mod 3" and "5 mod(3)" are accepted, but in "5 mod3" the word is refused and the
        // formula ends as a syntax error.
        if (i_ + 3 < t_.size() && (EstLettre(t_[i_ + 3]) || EstChiffre(t_[i_ + 3]) || t_[i_ + 3] == '_'))
            return false;
        i_ += 3;
        return true;
    }

    std::optional<double> Comparaison()
    {
        auto a = Addition();
        while (a) {
            Opération o;
            // The two-character operators must be tried before "<" and ">": otherwise "1<=2" would
            // take "<" and leave "=" where an operand is expected.
            if (Prend("<="))
                o = Opération::InférieurOuÉgal;
            else if (Prend(">="))
                o = Opération::SupérieurOuÉgal;
            else if (Prend("<>"))
                o = Opération::Différent;
            else if (Prend("="))
                o = Opération::Égal;
            else if (Prend("<"))
                o = Opération::Inférieur;
            else if (Prend(">"))
                o = Opération::Supérieur;
            else
                break;
            const auto b = Addition();
            if (!b) return std::nullopt;
            // A failed operation leaves `a` empty, which ends the loop and is returned as the
            // failure; the other levels work the same way.
            a = Applique(o, *a, *b);
        }
        return a;
    }

    std::optional<double> Addition()
    {
        // The loop groups from the left: "10-4-3" is 6-3, so 3. The operands come from Modulo, so
        // "10+7 mod 4" adds 3 to 10.
        auto a = Modulo();
        while (a) {
            Opération o;
            if (Prend("+"))
                o = Opération::Somme;
            else if (Prend("-"))
                o = Opération::Différence;
            else
                break;
            const auto b = Modulo();
            if (!b) return std::nullopt;
            a = Applique(o, *a, *b);
        }
        return a;
    }

    std::optional<double> Modulo()
    {
        // Looser than the products and the integer division: "9 mod 2*2" is 9 mod 4.
        auto a = DivisionEntière();
        while (a && PrendMod()) {
            const auto b = DivisionEntière();
            if (!b) return std::nullopt;
            a = Applique(Opération::Modulo, *a, *b);
        }
        return a;
    }

    std::optional<double> DivisionEntière()
    {
        // Looser than "*" and "/": "12\2*3" divides 12 by 6 and gives 2.
        auto a = Produit();
        while (a && Prend("\\")) {
            const auto b = Produit();
            if (!b) return std::nullopt;
            a = Applique(Opération::DivisionEntière, *a, *b);
        }
        return a;
    }

    std::optional<double> Produit()
    {
        // Both operands are read with their signs, so "2*-3" needs no brackets.
        auto a = Signe();
        while (a) {
            Opération o;
            if (Prend("*"))
                o = Opération::Produit;
            else if (Prend("/"))
                o = Opération::Division;
            else
                break;
            const auto b = Signe();
            if (!b) return std::nullopt;
            a = Applique(o, *a, *b);
        }
        return a;
    }

    // Signs before a power: "-2^2" is -(2^2).
    bool LitSignes()
    {
        // Each "-" flips the sign and each "+" leaves it: "--3" is 3 and "-+--3" is -3.
        bool négatif = false;
        while (true) {
            if (Prend("-"))
                négatif = !négatif;
            else if (!Prend("+"))
                break;
        }
        return négatif;
    }

    std::optional<double> Signe()
    {
        const bool négatif = LitSignes();
        auto v = Puissance();
        // Adding 0.0 turns a negative zero into a plain one, so "-0" gives 0.
        if (v && négatif) v = -*v + 0.0;
        return v;
    }

    std::optional<double> Puissance()
    {
        // Powers group from the left: "2^3^2" is 8^2, so 64. A sign after "^" belongs to that
        // exponent alone: "2^-2^2" is 0.25^2, so 0.0625.
        auto a = Primaire();
        while (a && Prend("^")) {
            // The exponent may carry its own sign: 2^-2.
            const bool négatif = LitSignes();
            auto b = Primaire();
            if (!b) return std::nullopt;
            a = Applique(Opération::Puissance, *a, négatif ? -*b : *b);
        }
        return a;
    }

    std::optional<double> Primaire()
    {
        SauteBlancs();
        // An empty formula and an operator without its right operand, as in "2+", both end here.
        if (i_ >= t_.size()) return Syntaxe();
        const char c = t_[i_];
        if (c == '(') {
            ++i_;
            return Groupe();
        }
        if (EstChiffre(c) || c == '.') return Nombre();
        if (EstLettre(c)) return Appel();
        return Syntaxe();
    }

    // After "(": the expression and its ")".
    std::optional<double> Groupe()
    {
        // The count is shared with Appel, so brackets and calls are limited together:
        // ImbricationMaximaleFormule - 1 levels pass and the next fails. It need not be restored
        // on a failure, which ends the whole reading.
        if (++profondeur_ >= ImbricationMaximaleFormule) return Syntaxe();
        auto v = Comparaison();
        --profondeur_;
        if (!v) return std::nullopt;
        if (!Prend(")")) return Syntaxe();
        return v;
    }

    // A number: digits with at most one ".", an optional exponent. One written in full but beyond
    // the range of a double is an overflow; anything else that is no number ("." alone, "1e") is
    // a syntax error.
    std::optional<double> Nombre()
    {
        const std::size_t début = i_;
        int chiffres = 0, chiffresExposant = 0;
        bool exposant = false;
        for (; i_ < t_.size() && EstChiffre(t_[i_]); ++i_) ++chiffres;
        if (i_ < t_.size() && t_[i_] == '.')
            for (++i_; i_ < t_.size() && EstChiffre(t_[i_]); ++i_) ++chiffres;
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            exposant = true;
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
            for (; i_ < t_.size() && EstChiffre(t_[i_]); ++i_) ++chiffresExposant;
        }
        // Counting the digits refuses "." and "1e+" here, so that a refusal by LitFormeNombre can
        // be reported as an overflow, as for "1e999". An "e" right after a number is always taken
        // as its exponent: "2exp(1)" is a syntax error.
        if (chiffres == 0 || (exposant && chiffresExposant == 0)) return Syntaxe();
        if (const auto v = LitFormeNombre(t_.substr(début, i_ - début), '.')) return v;
        return HorsDomaine();
    }

    std::optional<double> Appel()
    {
        const std::size_t début = i_;
        while (i_ < t_.size() && (EstLettre(t_[i_]) || EstChiffre(t_[i_]) || t_[i_] == '_')) ++i_;
        std::string nom;
        for (const char c : t_.substr(début, i_ - début)) nom += Minuscule(c);
        const NomFonction* trouvée = nullptr;
        for (const NomFonction& f : Fonctions)
            if (f.nom == nom) trouvée = &f;
        if (trouvée == nullptr) return Échec(ErreurFormuleSyntaxe, "Nom inconnu : " + nom);
        // A known name without its bracket is an error too: there are no constants or variables.
        if (!Prend("(")) return Syntaxe();
        if (++profondeur_ >= ImbricationMaximaleFormule) return Syntaxe();
        std::vector<double> arguments;
        // At least one argument is read, so "abs()" fails in Primaire on the ")". The comma only
        // separates arguments: "round(2,5)" is 2 rounded to 5 decimals, not 2.5 rounded.
        do {
            const auto v = Comparaison();
            if (!v) return std::nullopt;
            arguments.push_back(*v);
        } while (Prend(","));
        --profondeur_;
        if (!Prend(")")) return Syntaxe();
        const std::size_t attendus = trouvée->fonction == Fonction::Round ? 2 : 1;
        // Only an excess needs testing: the list is never empty here, and Round may go without its
        // second argument.
        if (arguments.size() > attendus) return Échec(ErreurFormuleSyntaxe, "Nombre d'arguments incorrect");
        return Calcule(trouvée->fonction, arguments);
    }

    std::optional<double> Valeur(double v)
    {
        // The library functions signal trouble by an infinity or a NaN, which must not reach the
        // formatted text: "exp(1000)" becomes an overflow error here.
        if (!std::isfinite(v)) return HorsDomaine();
        return v + 0.0;
    }

    std::optional<double> Calcule(Fonction f, const std::vector<double>& a)
    {
        const double x = a[0];
        switch (f) {
        case Fonction::Abs: return std::fabs(x);
        case Fonction::Atn: return Valeur(std::atan(x));
        case Fonction::Cos: return Valeur(std::cos(x));
        case Fonction::Exp: return Valeur(std::exp(x));
        // Fix cuts toward zero while Int goes down: -2.5 gives -2 and -3. trunc makes a negative
        // zero of -0.5, which the added 0.0 removes.
        case Fonction::Fix: return std::trunc(x) + 0.0;
        case Fonction::Int: return std::floor(x);
        case Fonction::Log:
            // Zero is refused along with the negative numbers, and the negated test would catch a
            // NaN too.
            if (!(x > 0)) return Échec(ErreurFormuleÉvaluation, "Argument hors du domaine");
            return Valeur(std::log(x));
        case Fonction::Round: {
            const double décimales = a.size() > 1 ? std::trunc(a[1]) : 0;
            // The range is checked before the cast, because converting a double that does not fit
            // an int is undefined. The count was cut to a whole number first: 2.9 counts as 2, and
            // -0.5 as 0.
            if (décimales < 0 || décimales > 22) return Échec(ErreurFormuleÉvaluation, "Argument hors du domaine");
            return Valeur(ArrondiPair(x, static_cast<int>(décimales)));
        }
        case Fonction::Sgn: return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
        case Fonction::Sin: return Valeur(std::sin(x));
        case Fonction::Sqr:
            if (x < 0) return Échec(ErreurFormuleÉvaluation, "Argument hors du domaine");
            return Valeur(std::sqrt(x));
        case Fonction::Tan: return Valeur(std::tan(x));
        }
        return Syntaxe();
    }

    // A view on the caller's text, which must outlive the Analyseur.
    std::string_view t_;
    std::size_t i_ = 0;
    int profondeur_ = 0;
};

}  // namespace

std::variant<std::string, ErreurFormule> ÉvalueFormule(std::string_view texteCellule)
{
    // The first character is dropped without being looked at: "=2+3" is read as "2+3". The test
    // for empty matters because substr(1) would throw on an empty text.
    const std::string_view expression = texteCellule.empty() ? texteCellule : texteCellule.substr(1);
    // The limit counts bytes after the first character, so an accented letter in UTF-8 counts as
    // two.
    if (expression.size() > LongueurMaximaleFormule)
        return ErreurFormule{ErreurFormuleSyntaxe, "Expression trop longue"};
    // The function name, the argument list and the texts can all allocate; running out of memory
    // there becomes an ordinary error for the caller.
    try {
        Analyseur analyseur(expression);
        if (const auto v = analyseur.Tout()) return FormatGénéral(*v);
        return analyseur.erreur;
    } catch (const std::bad_alloc&) {
        return ErreurFormule{7, "Mémoire insuffisante"};
    }
}

MessageFormule MessageErreurFormule(const ErreurFormule& erreur)
{
    // The three known numbers get a fixed text and lose their description: "foo(2)" shows the
    // syntax message without the unknown name. Other numbers show both description and code.
    switch (erreur.numéro) {
    case ErreurFormuleDivisionParZéro: return {"Erreur : Division par zéro détectée.", "Erreur de calcul"};
    case ErreurFormuleSyntaxe: return {"Erreur : L'expression mathématique est invalide.", "Erreur de syntaxe"};
    case ErreurFormuleÉvaluation: return {"Erreur : Impossible d'évaluer l'expression.", "Erreur d'évaluation"};
    default:
        return {"Erreur inattendue : " + erreur.description + " (Code : " + std::to_string(erreur.numéro) + ")",
                "Erreur"};
    }
}
