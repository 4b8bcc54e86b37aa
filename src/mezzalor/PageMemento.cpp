// The module PageMémento: the reader and writer of the memento pages' rich text, and the search.
#include "mezzalor/PageMemento.h"

#include "socle/ChampsFichier.h"
#include "socle/Cp1252.h"
#include "socle/DossierSuite.h"
#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// The line break inside a paragraph, as held in memory. It is read from \line and written back as
// \line, so it survives a round trip without splitting the paragraph.
constexpr char32_t SéparateurLigne = 0x2028;

// The defaults are also the state that \plain restores. Equality decides whether a character joins
// the current passage or starts a new one.
struct FormatCaractères {
    bool gras = false;
    bool italique = false;
    bool souligné = false;
    double taille = 12;
    std::optional<Couleur> couleur;
    bool operator==(const FormatCaractères&) const = default;
};

// What a group holds: its character format, whether its text is skipped (font table, unknown
// {\*…} destination …) or is the colour table, and the length of the fallback of \u.
struct ÉtatGroupe {
    FormatCaractères format;
    bool ignoré = false;
    bool tableCouleurs = false;
    int replis = 1;  // \uc
};

// Destinations whose text is not part of the page.
constexpr std::string_view DestinationsIgnorées[] = {
    "fonttbl",  "filetbl",   "stylesheet", "info",     "pict",      "object",    "header",
    "headerl",  "headerr",   "headerf",    "footer",   "footerl",   "footerr",   "footerf",
    "listtable", "listoverridetable", "revtbl", "rsidtbl", "themedata", "colorschememapping",
    "datastore", "latentstyles", "xmlnstbl", "generator", "fldinst", "nonshppict", "private"};

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a character that is no hexadecimal digit, which Contrôle tests before it builds a
// byte.
int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the bytes once from left to right, with i_ as the only position and a stack of group
// states. Lit sends braces to OuvreGroupe and FermeGroupe, backslashes to Contrôle and
// MotDeContrôle, and other bytes to Caractère, which filters what is fallback, colour table or
// skipped text before AjouteAuParagraphe stores the rest. Neither the position nor the document is
// reset, so one reader serves for one call of Lit, and the bytes viewed must outlive it.
class LecteurRtf {
public:
    explicit LecteurRtf(std::string_view octets) : o_(octets) {}

    DocumentMémento Lit()
    {
        // A base state below the first brace, which FermeGroupe does not remove: Groupe() thus has
        // an element to return even with text outside any group or with too many closing braces.
        groupes_.push_back({});
        while (i_ < o_.size()) {
            const char c = o_[i_];
            if (c == '{') {
                ++i_;
                OuvreGroupe();
            } else if (c == '}') {
                ++i_;
                FermeGroupe();
            } else if (c == '\\') {
                ++i_;
                Contrôle();
            } else {
                ++i_;
                débutGroupe_ = false;
                // Raw line ends only lay out the file; paragraphs come from \par, or from a
                // backslash before the line end.
                if (c == '\r' || c == '\n') continue;
                Caractère(CaractèreCp1252(static_cast<unsigned char>(c)));
            }
        }
        // Keeps a last paragraph that no \par closes, and gives an empty page one paragraph. After
        // a final \par nothing is pending, so no extra paragraph appears.
        if (!paragraphe_.passages.empty() || doc_.paragraphes.empty()) doc_.paragraphes.push_back(paragraphe_);
        return doc_;
    }

private:
    ÉtatGroupe& Groupe() { return groupes_.back(); }

    void OuvreGroupe()
    {
        if (static_cast<int>(groupes_.size()) >= ProfondeurMaximaleRtf) {
            // Groups beyond the limit are counted, not stacked, so that their closing braces are
            // matched with them and do not pop a group that was really stacked.
            ++enTrop_;
            return;
        }
        ÉtatGroupe g = Groupe();
        g.tableCouleurs = false;
        groupes_.push_back(g);
        débutGroupe_ = true;
    }

    void FermeGroupe()
    {
        if (enTrop_ > 0) {
            --enTrop_;
            return;
        }
        if (groupes_.size() > 1) groupes_.pop_back();
    }

    void Contrôle()
    {
        if (i_ >= o_.size()) return;
        const char c = o_[i_];
        // Kept before the flag is cleared, because \* marks a destination to skip only when it
        // comes first in its group.
        const bool début = débutGroupe_;
        débutGroupe_ = false;
        if (!EstLettre(c)) {
            ++i_;
            switch (c) {
            case '\\':
            case '{':
            case '}': Caractère(static_cast<unsigned char>(c)); break;
            case '~': Caractère(0xA0); break;
            case '_': Caractère(0x2011); break;
            case '\'': {
                if (i_ + 1 < o_.size() && ValeurHexa(o_[i_]) >= 0 && ValeurHexa(o_[i_ + 1]) >= 0) {
                    // Example: \'e9 gives 14 * 16 + 9 = 233, which Windows-1252 reads as "é".
                    const int octet = ValeurHexa(o_[i_]) * 16 + ValeurHexa(o_[i_ + 1]);
                    i_ += 2;
                    Caractère(CaractèreCp1252(static_cast<unsigned char>(octet)));
                } else {
                    i_ = std::min(o_.size(), i_ + 2);
                }
                break;
            }
            case '*':
                if (début) Groupe().ignoré = true;
                break;
            case '\r':
            case '\n': FinParagraphe(); break;
            default: break;  // \- (optional hyphen) and unknown symbols
            }
            return;
        }
        const std::size_t débutMot = i_;
        while (i_ < o_.size() && EstLettre(o_[i_]) && i_ - débutMot < 32) ++i_;
        const std::string_view mot = o_.substr(débutMot, i_ - débutMot);
        std::optional<long> paramètre;
        bool négatif = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it is left to be
        // read as text.
        if (i_ < o_.size() && o_[i_] == '-' && i_ + 1 < o_.size() && EstChiffre(o_[i_ + 1])) {
            négatif = true;
            ++i_;
        }
        if (i_ < o_.size() && EstChiffre(o_[i_])) {
            long valeur = 0;
            // Digits after the ninth are consumed but not added, so the value fits a 32-bit long
            // and the excess does not turn into page text.
            for (int n = 0; i_ < o_.size() && EstChiffre(o_[i_]); ++n, ++i_)
                if (n < 9) valeur = valeur * 10 + (o_[i_] - '0');
            paramètre = négatif ? -valeur : valeur;
        }
        // One space only ends the control word and is not text; a second one would be.
        if (i_ < o_.size() && o_[i_] == ' ') ++i_;
        MotDeContrôle(mot, paramètre);
    }

    void MotDeContrôle(std::string_view mot, std::optional<long> p)
    {
        ÉtatGroupe& g = Groupe();
        // A switch without a number is on: \b and \b1 set bold, \b0 ends it.
        const bool actif = !p || *p != 0;
        if (mot == "bin") {  // raw bytes: never text
            // The bytes are jumped over unread, since a brace or backslash among them would upset
            // the groups. A length past the end stops at the end.
            i_ = std::min(o_.size(), i_ + static_cast<std::size_t>(std::max(0L, p.value_or(0))));
            return;
        }
        if (std::find(std::begin(DestinationsIgnorées), std::end(DestinationsIgnorées), mot) !=
            std::end(DestinationsIgnorées)) {
            // Holds until the group closes, when the parent's state comes back.
            g.ignoré = true;
            return;
        }
        if (mot == "colortbl") {
            // Both marks are set: tableCouleurs lets Caractère see the semicolons, ignoré makes
            // FinParagraphe leave the page alone. The components start at -1, meaning not given,
            // to tell an empty entry from black.
            g.tableCouleurs = true;
            g.ignoré = true;
            couleurs_.clear();
            rougeVertBleu_ = {-1, -1, -1};
            return;
        }
        if (g.tableCouleurs) {
            if (mot == "red") rougeVertBleu_[0] = static_cast<int>(p.value_or(0));
            if (mot == "green") rougeVertBleu_[1] = static_cast<int>(p.value_or(0));
            if (mot == "blue") rougeVertBleu_[2] = static_cast<int>(p.value_or(0));
            return;
        }
        if (mot == "par") return FinParagraphe();
        if (mot == "line") return Caractère(SéparateurLigne);
        if (mot == "tab") return Caractère(U'\t');
        if (mot == "u" && p) {
            // A UTF-16 unit, signed (-32768 to 32767) or not; beyond 16 bits it names no
            // character, and is read as the replacement character rather than as bytes that are
            // no UTF-8.
            long n = *p;
            if (n < 0) n += 65536;
            ÉcritUnicode(n >= 0 && n <= 0xFFFF ? static_cast<char32_t>(n) : char32_t{0xFFFD});
            àPasser_ = g.replis;
            return;
        }
        if (mot == "uc" && p) {
            g.replis = static_cast<int>(std::clamp(*p, 0L, 16L));
            return;
        }
        FormatCaractères& f = g.format;
        if (mot == "plain") f = {};
        else if (mot == "b") f.gras = actif;
        else if (mot == "i") f.italique = actif;
        else if (mot == "ul") f.souligné = actif;
        else if (mot == "ulnone") f.souligné = false;
        else if (mot == "fs" && p && *p > 0 && *p <= 3276) f.taille = static_cast<double>(*p) / 2;
        else if (mot == "cf" && p) {
            // An index past the table gives no colour, as does an empty entry; a negative one is
            // read as 0. The table must therefore come before the text that uses it.
            const std::size_t k = static_cast<std::size_t>(std::max(0L, *p));
            f.couleur = k < couleurs_.size() ? couleurs_[k] : std::nullopt;
        }
    }

    void ÉcritUnicode(char32_t c)
    {
        if (c >= 0xD800 && c <= 0xDBFF) {
            hauteSubstitution_ = c;
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (hauteSubstitution_) {
                const char32_t combiné = 0x10000 + ((*hauteSubstitution_ - 0xD800) << 10) + (c - 0xDC00);
                // Cleared before the call, or Caractère would take the half as unpaired and add
                // U+FFFD before the joined character.
                hauteSubstitution_.reset();
                Caractère(combiné, true);
            } else {
                Caractère(0xFFFD, true);
            }
            return;
        }
        Caractère(c, true);
    }

    void Caractère(char32_t c, bool unicode = false)
    {
        ÉtatGroupe& g = Groupe();
        if (!unicode && àPasser_ > 0) {  // the fallback of the \u just read
            --àPasser_;
            return;
        }
        if (hauteSubstitution_ && unicode) {
            hauteSubstitution_.reset();
            AjouteAuParagraphe(0xFFFD);
        }
        // Must come before the ignoré test, as the table's group has both marks. Each semicolon
        // closes an entry: ";\red255\green0\blue0;" gives entry 0 without colour and entry 1 red.
        // A component left out of a partly given colour counts as 0.
        if (g.tableCouleurs) {
            if (c == U';') {
                if (rougeVertBleu_[0] < 0 && rougeVertBleu_[1] < 0 && rougeVertBleu_[2] < 0)
                    couleurs_.push_back(std::nullopt);
                else
                    couleurs_.push_back(RGB(std::max(0, rougeVertBleu_[0]), std::max(0, rougeVertBleu_[1]),
                                            std::max(0, rougeVertBleu_[2])));
                rougeVertBleu_ = {-1, -1, -1};
            }
            return;
        }
        if (g.ignoré) return;
        if (c < 0x20 && c != U'\t') return;
        AjouteAuParagraphe(c);
    }

    void AjouteAuParagraphe(char32_t c)
    {
        const FormatCaractères& f = Groupe().format;
        std::vector<PassageMémento>& p = paragraphe_.passages;
        // A passage grows while the format stays the same, so formats switched on and off again
        // with no text between them leave no empty passage.
        if (p.empty() || FormatDe(p.back()) != f) {
            PassageMémento nouveau;
            nouveau.gras = f.gras;
            nouveau.italique = f.italique;
            nouveau.souligné = f.souligné;
            nouveau.taille = f.taille;
            nouveau.couleur = f.couleur;
            p.push_back(std::move(nouveau));
        }
        AjouteUtf8(p.back().texte, c);
    }

    static FormatCaractères FormatDe(const PassageMémento& p)
    {
        return {p.gras, p.italique, p.souligné, p.taille, p.couleur};
    }

    void FinParagraphe()
    {
        // A \par inside a skipped destination, such as a header, must not cut the page's current
        // paragraph.
        if (Groupe().ignoré) return;
        doc_.paragraphes.push_back(std::move(paragraphe_));
        // Assigned afresh, because a moved-from paragraph has no guaranteed content.
        paragraphe_ = {};
    }

    std::string_view o_;
    std::size_t i_ = 0;
    std::vector<ÉtatGroupe> groupes_;
    int enTrop_ = 0;
    bool débutGroupe_ = false;
    int àPasser_ = 0;
    std::optional<char32_t> hauteSubstitution_;
    std::vector<std::optional<Couleur>> couleurs_;
    std::array<int, 3> rougeVertBleu_{-1, -1, -1};
    DocumentMémento doc_;
    ParagrapheMémento paragraphe_;
};

// Gives exactly one element per code point read, so an index in the result is a character position
// in the source. RechercheSuivante relies on this when it returns what it found in the lowered
// text.
std::u32string Minuscules(std::string_view texte)
{
    std::u32string r;
    std::size_t i = 0;
    while (i < texte.size()) {
        char32_t c = 0xFFFD;
        // The loop ends only if i moves forward on malformed bytes as well; such a sequence
        // becomes U+FFFD.
        if (!LitPointDeCode(texte, i, c)) c = 0xFFFD;
        r.push_back(MinusculeLatine(c));
    }
    return r;
}

}  // namespace

std::string DocumentMémento::TextePlat() const
{
    std::string texte;
    for (std::size_t n = 0; n < paragraphes.size(); ++n) {
        // The separator stands between paragraphs, not after the last, and counts as one character
        // in search positions.
        if (n > 0) texte += '\n';
        for (const PassageMémento& p : paragraphes[n].passages) texte += p.texte;
    }
    return texte;
}

std::optional<DocumentMémento> LitPageMémento(std::string_view octets)
{
    std::size_t début = 0;
    while (début < octets.size() && (octets[début] == ' ' || octets[début] == '\r' || octets[début] == '\n' ||
                                     octets[début] == '\t'))
        ++début;
    if (octets.substr(début, 5) != "{\\rtf") return std::nullopt;
    return LecteurRtf(octets.substr(début)).Lit();
}

// A missing folder, a missing file, a failed read and a file that is not RTF all end in the same
// one-line page, so the caller has a document to show in each case.
DocumentMémento ChargePageMémento(const std::optional<std::filesystem::path>& dossierDonnées, std::string_view nom)
{
    if (dossierDonnées) {
        if (const auto chemin = TrouveDansDossier(*dossierDonnées, nom)) {
            std::string octets;
            if (LitFichier(*chemin, octets))
                if (std::optional<DocumentMémento> document = LitPageMémento(octets)) return *document;
        }
    }
    PassageMémento ligne;
    ligne.texte = "Page introuvable ou illisible : " + std::string(nom);
    return {{{{ligne}}}};
}

std::string ÉcritPageMémento(const DocumentMémento& document)
{
    // The distinct colours in order of first use. The table written below opens with an empty
    // entry, so the colour at position 0 here is \cf1.
    std::vector<Couleur> couleurs;
    for (const ParagrapheMémento& p : document.paragraphes)
        for (const PassageMémento& s : p.passages)
            if (s.couleur && std::find(couleurs.begin(), couleurs.end(), *s.couleur) == couleurs.end())
                couleurs.push_back(*s.couleur);

    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl ;";
    for (Couleur c : couleurs)
        rtf += "\\red" + std::to_string(RougeDe(c)) + "\\green" + std::to_string(VertDe(c)) + "\\blue" +
               std::to_string(BleuDe(c)) + ";";
    rtf += "}\r\n";
    for (const ParagrapheMémento& p : document.paragraphes) {
        for (const PassageMémento& s : p.passages) {
            // Sizes are written in half-points, 12 becoming \fs24. Each passage has its own group,
            // whose closing brace ends its formats, so none has to be switched off.
            rtf += "{\\fs" + std::to_string(static_cast<long>(std::lround(s.taille * 2)));
            if (s.gras) rtf += "\\b";
            if (s.italique) rtf += "\\i";
            if (s.souligné) rtf += "\\ul";
            if (s.couleur)
                rtf += "\\cf" + std::to_string(std::find(couleurs.begin(), couleurs.end(), *s.couleur) - couleurs.begin() + 1);
            // Ends the last control word; without it, text beginning with a digit or a letter
            // would be read as part of that word.
            rtf += ' ';
            std::size_t i = 0;
            while (i < s.texte.size()) {
                char32_t c = 0;
                if (!LitPointDeCode(s.texte, i, c)) c = 0xFFFD;
                // Left bare, these three would be read back as markup.
                if (c == U'\\' || c == U'{' || c == U'}') {
                    rtf += '\\';
                    rtf += static_cast<char>(c);
                } else if (c == U'\t') {
                    rtf += "\\tab ";
                } else if (c == SéparateurLigne) {
                    rtf += "\\line ";
                } else if (c >= 0x20 && c < 0x80) {
                    rtf += static_cast<char>(c);
                } else if (const std::optional<unsigned char> octet = OctetCp1252(c); octet && *octet >= 0x80) {
                    static constexpr char Hexa[] = "0123456789abcdef";
                    rtf += "\\'";
                    // High digit first: "é" is 0xE9, so 14 gives "e" and 9 gives "9".
                    rtf += Hexa[*octet >> 4];
                    rtf += Hexa[*octet & 15];
                } else {
                    const auto unité = [&rtf](unsigned u) {
                        rtf += "\\u" + std::to_string(u >= 0x8000 ? static_cast<long>(u) - 65536 : static_cast<long>(u)) + "?";
                    };
                    if (c >= 0x10000) {
                        // Splits the character into its surrogate pair: 0x1F600 gives 0xD83D and
                        // 0xDE00, each with its own "?".
                        unité(0xD800 + ((c - 0x10000) >> 10));
                        unité(0xDC00 + ((c - 0x10000) & 0x3FF));
                    } else {
                        unité(static_cast<unsigned>(c));
                    }
                }
            }
            rtf += '}';
        }
        // Closes the last paragraph too; the reader adds nothing after a final \par, so the number
        // of paragraphs is kept.
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

// Counts the bytes that do not continue a UTF-8 sequence: "é", stored as C3 A9, counts for one.
std::size_t LongueurCaractères(std::string_view texte)
{
    std::size_t n = 0;
    for (const char c : texte)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
    return n;
}

std::optional<std::size_t> RechercheSuivante(std::string_view textePlat, std::string_view recherche,
                                             std::size_t débutSélection, std::size_t longueurSélection,
                                             std::size_t curseur)
{
    if (recherche.empty()) return std::nullopt;
    const std::u32string texte = Minuscules(textePlat);
    const std::u32string motif = Minuscules(recherche);
    // With a selection, the search starts one character after its beginning, so it moves on from
    // the match just selected yet can find one that overlaps it: "aa" in "aaa" is found at 0, then
    // at 1. Positions are in characters, not bytes, and the search does not wrap round to the
    // start.
    const std::size_t départ = longueurSélection >= 1 ? débutSélection + 1 : curseur;
    if (départ > texte.size()) return std::nullopt;
    const std::size_t trouvé = texte.find(motif, départ);
    if (trouvé == std::u32string::npos) return std::nullopt;
    return trouvé;
}
