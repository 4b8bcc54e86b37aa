/*
 * Reads and writes files of comma-separated fields in Windows-1252, while the program works in
 * UTF-8. LitFichier loads the raw bytes; the reader converts them once, then moves a single
 * position through the text, shared by the reading of fields and of whole lines, so both can be
 * mixed in one file. The writer builds its bytes in memory, converting each text as it is added
 * and counting the characters replaced. The reader also keeps the current line number, which its
 * failures report.
 */
#include "socle/ChampsFichier.h"

#include "socle/Cp1252.h"
#include "socle/Nombres.h"
#include "socle/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstFinChamp(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

// The result is a view into the caller's text, with only spaces and tabs removed; line breaks
// stay.
std::string_view SansBlancs(std::string_view texte)
{
    while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
    while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
    return texte;
}

// The limit counts code points, not bytes, and the ellipsis comes only when text remains: with a
// limit of 3, "abcd" gives "abc…" and "abc" stays whole.
std::string ExtraitLisible(std::string_view texte, std::size_t caractères)
{
    std::string extrait;
    std::size_t nombre = 0;
    for (std::size_t i = 0; i < texte.size();) {
        if (nombre == caractères) {
            extrait += "…";
            break;
        }
        const std::size_t début = i;
        char32_t c = 0;
        const bool valide = LitPointDeCode(texte, i, c);
        // Controls, C1 controls and the soft hyphen would not show, or would disturb the message.
        if (!valide || c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xAD)
            extrait += '?';
        else
            extrait.append(texte.substr(début, i - début));
        ++nombre;
    }
    return extrait;
}

Résultat LitFichier(const std::filesystem::path& chemin, std::string& octets)
{
    // Emptied before the opening, so that a failure never leaves the caller with earlier content.
    octets.clear();
    const std::string nom = chemin.string();
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist there
        // either.
        if (errno == ENOENT || errno == ENOTDIR) return Résultat::Échec("Fichier introuvable : " + nom, nom);
        return Résultat::Échec("Lecture impossible : " + nom, nom);
    }
    // Closed on every way out, also when the memory runs out for a large file.
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    struct stat état {};
    // A folder can be opened read-only without error, so it is refused here.
    bool bon = ::fstat(fd, &état) == 0 && !S_ISDIR(état.st_mode);
    // The size only saves reallocations; the loop below reads until the end, whatever the size
    // said.
    if (bon && S_ISREG(état.st_mode)) octets.reserve(static_cast<std::size_t>(état.st_size));
    char tampon[65536];
    while (bon) {
        const ssize_t lu = ::read(fd, tampon, sizeof tampon);
        // A signal interrupted the call before any byte was read, so the read is simply tried
        // again.
        if (lu < 0 && errno == EINTR) continue;
        if (lu < 0) bon = false;
        if (lu <= 0) break;
        octets.append(tampon, static_cast<std::size_t>(lu));
    }
    if (!bon) {
        // Bytes read before the error are dropped: the caller gets the whole file or nothing.
        octets.clear();
        return Résultat::Échec("Lecture impossible : " + nom, nom);
    }
    return Résultat::Succès();
}

void ÉcrivainChamps::Séparateur()
{
    // The comma goes before a field, not after it, so a line never ends with a separator.
    if (!débutLigne_) octets_ += ',';
    débutLigne_ = false;
}

void ÉcrivainChamps::AjouteTexte(std::string_view texte)
{
    std::size_t remplacés = 0;
    AjouteCp1252DepuisUtf8(octets_, texte, &remplacés);
    remplacements_ += remplacés;
}

ÉcrivainChamps& ÉcrivainChamps::Texte(std::string_view texte)
{
    Séparateur();
    octets_ += '"';
    const std::size_t début = octets_.size();
    AjouteTexte(texte);
    // The reader ends a quoted field at the next quote and knows no escape, so an inner quote
    // would cut the field short. Each becomes an apostrophe and counts as a replacement. The
    // search starts after the opening quote, which must stay.
    for (std::size_t i = octets_.find('"', début); i != std::string::npos; i = octets_.find('"', i + 1)) {
        octets_[i] = '\'';
        ++remplacements_;
    }
    octets_ += '"';
    return *this;
}

ÉcrivainChamps& ÉcrivainChamps::Entier(std::int64_t valeur)
{
    // A 64-bit integer takes at most 20 characters, sign included, so the conversion cannot run
    // out of room.
    char tampon[24];
    const auto résultat = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    Séparateur();
    octets_.append(tampon, résultat.ptr);
    return *this;
}

ÉcrivainChamps& ÉcrivainChamps::Réel(double valeur, int chiffresSignificatifs)
{
    Séparateur();
    // Files cannot hold a value that is not a number.
    if (!std::isfinite(valeur)) valeur = 0;
    // A single-precision value is written with the digits it holds, not those of its binary
    // value widened to a double (2.2f would read 2.20000004768372).
    if (chiffresSignificatifs < 15) {
        char tampon[64];
        // Scientific notation has one digit before the point, hence the precision of one less than
        // the digits wanted. With 7 digits, 2.2f is written as 2.200000e+00 and read back as the
        // double nearest 2.2.
        const auto écrit = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific,
                                         std::max(chiffresSignificatifs, 1) - 1);
        if (écrit.ec == std::errc()) std::from_chars(tampon, écrit.ptr, valeur);
    }
    octets_ += FormatGénéral(valeur);
    return *this;
}

ÉcrivainChamps& ÉcrivainChamps::Nombre(std::string_view texteNombre)
{
    Séparateur();
    // Written without quotes, so a comma in the text would be read back as a separator.
    AjouteTexte(texteNombre);
    return *this;
}

ÉcrivainChamps& ÉcrivainChamps::FinLigne()
{
    octets_ += "\r\n";
    débutLigne_ = true;
    return *this;
}

ÉcrivainChamps& ÉcrivainChamps::Ligne(std::string_view texte)
{
    // Neither separator nor quotes are added, so this must be called at the start of a line; after
    // a field, the text would run on from it.
    AjouteTexte(texte);
    return FinLigne();
}

LecteurChamps::LecteurChamps(std::string_view octetsCp1252, std::string nomFichier)
    : texte_(Utf8DepuisCp1252(octetsCp1252)), nomFichier_(std::move(nomFichier))
{
    // The minimum turns "not found" into the end of the text, so that Ligne can compare the two
    // positions directly.
    prochainCR_ = std::min(texte_.find('\r'), texte_.size());
    prochainLF_ = std::min(texte_.find('\n'), texte_.size());
}

std::size_t LecteurChamps::NombreFinsDeLigne() const
{
    return static_cast<std::size_t>(std::count(texte_.begin(), texte_.end(), '\n'));
}

void LecteurChamps::CompteLignes(std::size_t début, std::size_t fin)
{
    for (std::size_t i = début; i < fin; ++i) {
        const char c = texte_[i];
        // A CR LF pair counts once, at its LF; a CR alone counts by itself.
        if (c == '\n' || (c == '\r' && (i + 1 >= texte_.size() || texte_[i + 1] != '\n'))) ++ligne_;
    }
}

void LecteurChamps::PasseFinLigne()
{
    // Takes CR, LF or CR LF as one line end. The position must already stand on it, since the line
    // number rises in any case.
    if (position_ < texte_.size() && texte_[position_] == '\r') ++position_;
    if (position_ < texte_.size() && texte_[position_] == '\n') ++position_;
    ++ligne_;
}

std::optional<std::string> LecteurChamps::Champ()
{
    const std::optional<std::string_view> vue = ChampVue();
    if (!vue) return std::nullopt;
    return std::string(*vue);
}

// The view points into the reader's own text and must not outlive it. An empty field gives an
// empty view, and nothing is returned only at the end of the file: "a,,b" gives "a", "" and "b".
std::optional<std::string_view> LecteurChamps::ChampVue()
{
    if (FinDeFichier()) return std::nullopt;
    while (position_ < texte_.size() && EstBlanc(texte_[position_])) ++position_;

    std::string_view valeur;
    const std::string_view texte = texte_;
    if (position_ < texte_.size() && texte_[position_] == '"') {
        const std::size_t début = position_ + 1;
        std::size_t fin = texte_.find('"', début);
        // Without a closing quote, the field runs to the end of the text.
        if (fin == std::string::npos) fin = texte_.size();
        valeur = texte.substr(début, fin - début);
        // A quoted field may span several lines, and their ends must be counted for the line
        // number to stay right.
        CompteLignes(début, fin);
        // Whatever stands between the closing quote and the next comma or line end is skipped:
        // "a,b" x,c gives a,b and then c.
        position_ = fin < texte_.size() ? fin + 1 : fin;
        while (position_ < texte_.size() && !EstFinChamp(texte_[position_])) ++position_;
    } else {
        const std::size_t début = position_;
        while (position_ < texte_.size() && !EstFinChamp(texte_[position_])) ++position_;
        // Trailing blanks are removed from unquoted fields only; those inside quotes belong to the
        // value.
        std::size_t fin = position_;
        while (fin > début && EstBlanc(texte_[fin - 1])) --fin;
        valeur = texte.substr(début, fin - début);
    }
    if (position_ < texte_.size()) {
        // A line end separates fields just as a comma does, so the caller must know how many
        // fields each line holds.
        if (texte_[position_] == ',')
            ++position_;
        else
            PasseFinLigne();
    }
    return valeur;
}

std::optional<std::string> LecteurChamps::Ligne()
{
    if (FinDeFichier()) return std::nullopt;
    // The next CR and the next LF are each found by a search of one character and kept until
    // passed: a search for either of two characters tests every byte against both, and a file
    // with one kind of line end only must not be searched to its end for the other at each line.
    if (prochainCR_ < position_) prochainCR_ = std::min(texte_.find('\r', position_), texte_.size());
    // A position equal to the text's size is never searched for again, as the reading position
    // cannot pass it.
    if (prochainLF_ < position_) prochainLF_ = std::min(texte_.find('\n', position_), texte_.size());
    const std::size_t fin = std::min(prochainCR_, prochainLF_);
    // Starts at the current position, so after a field this gives only what is left of the line,
    // quotes and commas included.
    std::string ligne = texte_.substr(position_, fin - position_);
    position_ = fin;
    if (position_ < texte_.size()) PasseFinLigne();
    return ligne;
}

Résultat LecteurChamps::Échec(std::string message, std::string champ) const
{
    // The line reported is that of the reading position, which has already moved on once a line's
    // last field is read.
    return Résultat::Échec(std::move(message), nomFichier_, ligne_, std::move(champ));
}

Résultat LecteurChamps::ÉchecFinDeFichier(std::string champ) const
{
    return Échec("Fichier incomplet : " + nomFichier_, std::move(champ));
}
