/*
 * Evaluates a typed arithmetic expression by rewriting its text until a single number is left.
 * Calcule normalises the text, then ÉvalueExpression replaces bracketed groups, powers, quotients,
 * products and comparisons by their values, leaving sums to ÉvalueAdditions; CalculeOpération
 * computes one "a op b" piece at a time. The loops and the nested calls share position_, the
 * 1-based scan start, as well as the failure flag and the pass counter, which Calcule resets for
 * each expression. When no result comes out, the typed text is handed back.
 */
#include "catalogues/Calculatrice.h"

#include "catalogues/NombresCalcul.h"
#include "shared/TitreProgramme.h"
#include "socle/Nombres.h"

#include <cmath>

namespace {

constexpr std::size_t npos = std::string::npos;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstE(char c) { return c == 'e' || c == 'E'; }

std::optional<double> Nombre(std::string_view t) { return LitFormeNombre(t, ','); }
bool EstUnNombre(std::string_view t) { return Nombre(t).has_value(); }
std::string Texte(double v) { return FormatGénéral(v, ","); }

// Every occurrence of `cherché` replaced, left to right, without going back over what was put in.
void Remplace(std::string& t, std::string_view cherché, std::string_view par)
{
    std::size_t p = t.find(cherché);
    if (p == npos) return;
    std::string r;
    r.reserve(t.size());
    std::size_t début = 0;
    // The search resumes in the original text after each match, so inserted text is not examined
    // again: ",,," gives ",," in one round.
    for (; p != npos; p = t.find(cherché, début)) {
        r.append(t, début, p - début);
        r.append(par);
        début = p + cherché.size();
    }
    r.append(t, début);
    t = std::move(r);
}

// Replaced until none is left (",,," becomes "," in two rounds).
void RemplaceJusquÀDisparition(std::string& t, std::string_view cherché, std::string_view par)
{
    while (t.find(cherché) != npos) Remplace(t, cherché, par);
}

void EnMinuscules(std::string& t)
{
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::size_t TrouveSansCasse(std::string_view t, std::string_view cherché, std::size_t depuis)
{
    for (std::size_t i = depuis; i + cherché.size() <= t.size(); ++i) {
        bool égal = true;
        for (std::size_t k = 0; k < cherché.size() && égal; ++k) {
            char c = t[i + k];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            égal = c == cherché[k];
        }
        if (égal) return i;
    }
    return npos;
}

bool QueDesBlancs(std::string_view t) { return t.find_first_not_of(' ') == npos; }

// Blanks removed: the ordinary one and the no-break space, in its UTF-8 form and as the single
// Windows-1252 byte.
std::string SansEspaces(std::string_view t)
{
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ' ' || t[i] == '\xA0') continue;
        // In UTF-8 the no-break space is the pair C2 A0. Both bytes must go, or a stray C2 would
        // stay in the expression and keep it from being read as a number.
        if (t[i] == '\xC2' && i + 1 < t.size() && t[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        r += t[i];
    }
    return r;
}

// The character that ends an operand in the sum pass: neither a digit, nor ",", nor an exponent
// "e", and not just after an "e" (the sign of an exponent).
bool FinOpérandeAddition(std::string_view t, std::size_t i)
{
    const char c = t[i];
    if (EstChiffre(c) || c == ',' || EstE(c)) return false;
    // At index 0 a sign counts as an operator, which makes "-5" a subtraction with an empty left
    // side; CalculeOpération reads that side as 0.
    return !EstE(i == 0 ? c : t[i - 1]);
}

// The character that ends an operand of the evaluation pass: neither a digit nor "," (nor an
// exponent "e", when `eCompte`), just after a digit.
bool FinOpérande(std::string_view t, std::size_t i, bool eCompte)
{
    const char c = t[i];
    if (EstChiffre(c) || c == ',' || (eCompte && EstE(c))) return false;
    // Requiring a digit just before keeps a sign that follows an operator inside its operand: in
    // "5*-2+1" the "-" ends nothing, and the "+" ends the operand "-2".
    return i > 0 && EstChiffre(t[i - 1]);
}

}  // namespace

// ------------------------------------------------------------------------------------------------

void Calculatrice::InitialiseCalculatrice()
{
    if (!opérateurs_.empty()) return;
    // The order sets the precedence: powers, then quotients, then products, then comparisons. "<="
    // and ">=" must stand before "=", ">" and "<", or "3<=4" would be split at one character of
    // its operator. Position + 1 is the operation's code, so the table in CalculeOpération has to
    // keep the same order.
    opérateurs_ = {"^", "/", "*", "<=", ">=", "=", ">", "<"};
}

bool Calculatrice::EstUneLettre(char c)
{
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return c >= 'a' && c <= 'z';
}

// The comma counts as an operator here, so ÉvalueParenthèses has to make an exception for it when
// it reads a decimal exponent. The operator list must have been filled beforehand.
bool Calculatrice::EstUnOpérateur(char c) const
{
    if (c == '+' || c == '-' || c == ')' || c == ',') return true;
    for (const std::string& o : opérateurs_)
        if (o.size() == 1 && o[0] == c) return true;
    return false;
}

// One counter serves both evaluation loops and the nested calls, and only Calcule resets it, so it
// bounds the total work for an expression and not that of a single loop.
bool Calculatrice::PasseAutorisée() { return ++passes_ <= PassesMaximales; }

// Only the first failure shows a message. The flag then makes the loops and the nested calls
// return, so a failure deep inside brackets is reported once.
void Calculatrice::ÉchecExpression()
{
    if (échec_) return;
    échec_ = true;
    dialogues_.MsgBox(std::string(MessageExpressionNonÉvaluable), BoutonsMessage::OK, IcôneMessage::Aucune,
                      std::string(TitreHydravex));
}

void Calculatrice::ÉchecAdditions()
{
    if (échec_) return;
    échec_ = true;
    dialogues_.MsgBox(std::string(MessageAdditionNonÉvaluable), BoutonsMessage::OK, IcôneMessage::Aucune,
                      std::string(TitreHydravex));
}

std::string Calculatrice::Calcule(std::string_view texteTapé)
{
    position_ = 1;
    échec_ = false;
    passes_ = 0;
    std::string t(texteTapé);

    // Points become commas before the doubles are collapsed, so "1.,5" also ends as "1,5". "**" is
    // reduced to a single product sign and does not mean a power: "2**3" is 2*3.
    Remplace(t, ".", ",");
    RemplaceJusquÀDisparition(t, ",,", ",");
    RemplaceJusquÀDisparition(t, "**", "*");
    RemplaceJusquÀDisparition(t, "//", "/");

    for (const char c : t) {
        // The letter "e" is refused like the others, so the exponents that the later passes handle
        // come from intermediate results and not from typing. This exit returns an empty text, not
        // the typed one.
        if (EstUneLettre(c)) {
            dialogues_.MsgBox(std::string(MessageCaractèreNonCompatible), BoutonsMessage::OK, IcôneMessage::Critique,
                              std::string(TitreCalculatrice));
            return {};
        }
    }
    InitialiseCalculatrice();
    // A plain number skips the evaluation and is not reformatted: "1.50" comes back as "1,50".
    if (t.empty() || EstUnNombre(t)) return t;

    t = SansEspaces(t);
    std::string résultat;
    if (t.size() > LongueurMaximale) {
        ÉchecExpression();
    } else {
        t = VérifieParenthèses(std::move(t));
        t = AjouteMultiplications(std::move(t));
        résultat = ÉvalueExpression(std::move(t));
    }

    // An empty result means that the evaluation failed or an operation had no value; the user then
    // gets back exactly what was typed, points and blanks included.
    if (résultat.empty() && !QueDesBlancs(texteTapé)) résultat = std::string(texteTapé);
    // A value just below a whole number is the whole number that the rounding of the operations
    // missed; a value just above it is left alone.
    if (const auto x = Nombre(résultat)) {
        if (std::floor(*x) + 1 - *x < 1e-10) résultat = Texte(std::floor(*x + 1));
    }
    return résultat;
}

// Compares the two counts only, not the order of the brackets. A mismatch shows a message, but the
// text is returned unchanged and the evaluation still goes on.
std::string Calculatrice::VérifieParenthèses(std::string texte)
{
    std::size_t ouvrantes = 0, fermantes = 0;
    for (const char c : texte) {
        if (c == '(') ++ouvrantes;
        if (c == ')') ++fermantes;
    }
    if (ouvrantes != fermantes)
        dialogues_.MsgBox(std::string(MessageParenthèses), BoutonsMessage::OK, IcôneMessage::Critique,
                          std::string(TitreCalculatrice));
    return texte;
}

std::string Calculatrice::AjouteMultiplications(std::string t)
{
    // Makes implied products explicit: "2(3)4" becomes "2*(3)*4", and ")(" becomes ")*(". After an
    // insertion the bracket sits one place further on and is met again, but its left neighbour is
    // then "*", so nothing is inserted twice.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] == '(' && (t[i - 1] == ')' || EstChiffre(t[i - 1]))) t.insert(i, 1, '*');
        if (t[i] == ')' && i + 1 < t.size() && EstChiffre(t[i + 1])) t.insert(i + 1, 1, '*');
    }
    return t;
}

// Each round resolves the brackets, then one operation from the list. For "3+2*4" the product is
// found first, its operands are delimited as "2*4", and the text becomes "3+8"; the next round
// finds no listed operator and lets the sums give 11. An empty return means no result.
std::string Calculatrice::ÉvalueExpression(std::string t)
{
    while (!échec_) {
        if (!PasseAutorisée()) {
            ÉchecExpression();
            break;
        }
        const std::string avant = t;
        const std::size_t positionAvant = position_;

        // Done on every round because replacing a group by its value can bring two signs together:
        // "3-(-2)" becomes "3--2", then "3+2".
        Remplace(t, "+-", "-");
        Remplace(t, "-+", "-");
        Remplace(t, "--", "+");
        EnMinuscules(t);

        while (!échec_ && t.find('(') != npos) t = ÉvalueParenthèses(std::move(t));
        if (échec_) break;

        bool opérateurListe = false;
        for (const std::string& o : opérateurs_) opérateurListe = opérateurListe || t.find(o) != npos;
        // Sums wait until no listed operator is left, otherwise "2+3*4" would be added before it
        // is multiplied.
        if (!opérateurListe) {
            t = ÉvalueAdditions(std::move(t));
            if (échec_) break;
        }
        if (QueDesBlancs(t)) return {};

        // The operator: the first of the list, in list order, found from the scan start.
        const std::size_t départ = position_ - 1;
        int code = 0;
        std::size_t p = npos;
        for (std::size_t k = 0; k < opérateurs_.size() && code == 0; ++k) {
            if (départ > t.size()) break;
            // The leftmost occurrence is taken, so equal operators go from left to right: "12/2/3"
            // is 6/3, and "2^3^2" is 8^2.
            p = t.find(opérateurs_[k], départ);
            if (p != npos) code = static_cast<int>(k) + 1;
        }
        if (code != 0) {
            const std::string& opérateur = opérateurs_[static_cast<std::size_t>(code) - 1];
            // The sums go before a comparison.
            if (code >= 4 && t.find_first_of("eE") == npos && t.find_first_of("+-") != npos) {
                t = ÉvalueAdditions(std::move(t));
                if (échec_) break;
                // The sums have shortened the text, so the operator's earlier index no longer
                // holds: "1+2<4" is now "3<4" and the sign has moved from 3 to 1.
                p = position_ - 1 > t.size() ? npos : t.find(opérateur, position_ - 1);
                if (p == npos) {
                    ÉchecExpression();
                    break;
                }
            }
            // End of the right operand (index of its last character).
            std::size_t fin = t.size() - 1;
            for (std::size_t i = p + opérateur.size(); i < t.size(); ++i) {
                if (EstE(t[i])) {
                    // Starts two places after the "e" to step over the exponent's sign, so "1e+20"
                    // stays one operand.
                    for (std::size_t j = i + 2; j < t.size(); ++j) {
                        if (FinOpérande(t, j, false)) {
                            fin = j - 1;
                            break;
                        }
                    }
                    break;
                }
                if (FinOpérande(t, i, true)) {
                    fin = i - 1;
                    break;
                }
            }
            // Start of the left operand.
            std::size_t début = 0;
            // Visits p - 1 down to 1. Index 0 is not tested, so a leading sign stays with the left
            // operand: "-2*3" is taken whole.
            for (std::size_t i = p; i-- > 1;) {
                if (EstE(t[i])) {
                    for (std::size_t j = i; j-- > 1;) {
                        if (FinOpérande(t, j, false)) {
                            début = j + 1;
                            break;
                        }
                    }
                    break;
                }
                if (FinOpérande(t, i, true)) {
                    début = i + 1;
                    break;
                }
            }
            // A ")" left without its "(" is dropped, after the operands were found.
            if (t.find(')') != npos && t.find('(') == npos) Remplace(t, ")", "");
            if (début < t.size() && fin >= début) {
                const std::string tronçon = t.substr(début, std::min(fin, t.size() - 1) - début + 1);
                const std::string valeur = CalculeOpération(tronçon, code);
                if (échec_) break;
                t.replace(t.find(tronçon), tronçon.size(), valeur);
            }
        }
        if (EstUnNombre(t)) return t;
        // If neither the text nor the scan start has changed, another round would do the same
        // again, so the evaluation stops here without using up the remaining passes.
        if (t == avant && position_ == positionAvant) {
            ÉchecExpression();
            break;
        }
    }
    return {};
}

std::string Calculatrice::ÉvalueParenthèses(std::string t)
{
    // The last "(" opens an innermost group, so the nested evaluation meets no further bracket.
    // "2*(1+(3-1))" becomes "2*(1+2)", then "2*3".
    const std::size_t ouvrante = t.rfind('(');
    if (ouvrante == npos) return t;
    const std::size_t fermante = t.find(')', ouvrante + 1);
    if (fermante == npos) {
        ÉchecExpression();
        return {};
    }
    const std::string intérieur = ÉvalueExpression(t.substr(ouvrante + 1, fermante - ouvrante - 1));
    if (échec_) return {};
    auto valeur = Nombre(intérieur);
    if (!valeur) {
        ÉchecExpression();
        return {};
    }
    // A negative group raised to an even power: its sign goes, so that "(-2)^2" is 4 once the
    // brackets are gone ("-2^3" reads as (-2) to the power 3, which keeps the sign).
    if (*valeur < 0 && fermante + 1 < t.size() && t[fermante + 1] == '^') {
        std::size_t fin = fermante + 2;
        // The exponent runs to the next letter or operator; the decimal comma is part of it, so
        // that "(-2)^2,5" stays undefined rather than become 2^2,5.
        while (fin < t.size() && !EstUneLettre(t[fin]) && (t[fin] == ',' || !EstUnOpérateur(t[fin]))) ++fin;
        const auto exposant = Nombre(std::string_view(t).substr(fermante + 2, fin - fermante - 2));
        if (!exposant) {
            ÉchecExpression();
            return {};
        }
        // Even means that half the exponent is whole: 2 gives 1 and drops the sign, 3 gives 1.5
        // and keeps it. An exponent of 0 counts as even.
        if (*exposant / 2 == std::floor(*exposant / 2)) valeur = std::fabs(*valeur);
    }
    t.replace(ouvrante, fermante - ouvrante + 1, Texte(*valeur));
    return t;
}

// Adds and subtracts from left to right, one pair a round. In "-5+3" the first round takes "-5" as
// 0-5, which leaves the text as it was but moves position_ to 2. The second round therefore starts
// after the sign, finds the "+" and computes "-5+3" as -2.
std::string Calculatrice::ÉvalueAdditions(std::string t)
{
    while (!échec_) {
        if (!PasseAutorisée()) {
            ÉchecAdditions();
            break;
        }
        const std::string avant = t;
        const std::size_t positionAvant = position_;

        Remplace(t, "--", "+");
        Remplace(t, "+-", "-");
        Remplace(t, "-+", "-");
        EnMinuscules(t);

        std::size_t opérateur = npos;
        for (std::size_t i = position_ - 1; i < t.size(); ++i) {
            if (FinOpérandeAddition(t, i)) {
                opérateur = i;
                break;
            }
        }
        if (opérateur != npos) {
            std::size_t fin = t.size() - 1;
            for (std::size_t i = opérateur + 1; i < t.size(); ++i) {
                if (FinOpérandeAddition(t, i)) {
                    fin = i - 1;
                    break;
                }
            }
            std::size_t début = 0;
            for (std::size_t i = opérateur; i-- > 1;) {
                if (FinOpérandeAddition(t, i)) {
                    début = i + 1;
                    break;
                }
            }
            const std::size_t longueur = fin + 1 - début;
            const std::string valeur =
                CalculeOpération(std::string_view(t).substr(début, longueur),
                                 t[opérateur] == '+' ? CodeAddition : CodeSoustraction);
            if (échec_) break;
            t.replace(début, longueur, valeur);
        }

        // A "-" at index 0 is the sign of the result, so the search for remaining operators starts
        // at 1. The sign inside an exponent is found by that search, but such a text is then
        // accepted as a number.
        const bool sommesFaites = t.find('+') == npos && t.find('-', 1) == npos;
        if (sommesFaites || t.empty() || EstUnNombre(t)) return t;
        if (t == avant && position_ == positionAvant) {
            ÉchecAdditions();
            break;
        }
    }
    return {};
}

// Splits the piece at its operator, reads both sides and computes. An empty text means failure: no
// operator found, a side that is not a number, or an operation refused by Opère. The caller puts
// that empty text in place of the piece.
std::string Calculatrice::CalculeOpération(std::string_view tronçon, int code)
{
    std::size_t p = npos, longueur = 1;
    Opération opération = Opération::Somme;
    if (code >= 1 && code <= static_cast<int>(opérateurs_.size())) {
        const std::string& o = opérateurs_[static_cast<std::size_t>(code) - 1];
        p = tronçon.find(o);
        longueur = o.size();
        constexpr Opération liste[] = {Opération::Puissance,       Opération::Division, Opération::Produit,
                                       Opération::InférieurOuÉgal, Opération::SupérieurOuÉgal, Opération::Égal,
                                       Opération::Supérieur,       Opération::Inférieur};
        opération = liste[code - 1];
    } else if (code == CodeAddition) {
        // The first "+" when an exponent "e+" follows it (the right operand is then "1e+20"),
        // else the last.
        const std::size_t premier = tronçon.find('+');
        p = premier != npos && TrouveSansCasse(tronçon, "e+", premier + 1) != npos ? premier : tronçon.rfind('+');
        opération = Opération::Somme;
    } else if (code == CodeSoustraction) {
        // When the right operand has a negative exponent, the last "-" belongs to it, so the
        // search runs forward from the scan start: "5-2e-7" splits at index 1. Otherwise the last
        // "-" is the operator, as in "1e-5-2".
        const std::size_t premier = tronçon.find('-');
        if (premier != npos && TrouveSansCasse(tronçon, "e-", premier + 1) != npos)
            p = position_ - 1 > tronçon.size() ? npos : tronçon.find('-', position_ - 1);
        else
            p = tronçon.rfind('-');
        opération = Opération::Différence;
    } else {
        return {};
    }
    if (p == npos) return {};

    std::string_view gauche = tronçon.substr(0, p), droite = tronçon.substr(p + longueur);
    if (code == CodeAddition || code == CodeSoustraction) {
        if (QueDesBlancs(gauche)) {
            gauche = "0";
            // The result of "0-5" is written "-5" again, so the text alone would show no progress.
            // Moving the scan start lets the next round pass the sign and keeps the no-progress
            // test from failing.
            if (code == CodeSoustraction) ++position_;
        }
    }
    const auto a = Nombre(gauche), b = Nombre(droite);
    if (!a || !b) return {};
    const RésultatOpération r = Opère(opération, *a, *b);
    if (r.échec) return {};
    // A value within 1E-10 of a whole number of the 32-bit range is that number: 1/3*3 is 1.
    const double entier = ArrondiPair(r.valeur, 0);
    // The tolerance also applies around zero, so a quotient of 1E-11 becomes 0. Outside the 32-bit
    // range the value is formatted without this snapping.
    if (std::fabs(r.valeur - entier) <= 1e-10 && entier >= -2147483648.0 && entier <= 2147483647.0)
        return Texte(entier);
    return Texte(r.valeur);
}

std::string Calcule(std::string_view texte, Dialogues& dialogues)
{
    // A new calculator for each call, so no scan position, failure or pass count carries over from
    // an earlier expression.
    Calculatrice calculatrice(dialogues);
    return calculatrice.Calcule(texte);
}
