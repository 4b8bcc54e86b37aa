// The sequential text form of the data files (ÉcrivainChamps, LecteurChamps). The input is read
// as a file, field by field and line by line; then it is taken as a list of things to write (texts,
// whole numbers, reals, line ends), written with the writer and read back: each must come back as
// written.
#include "Fuzz.h"

#include "socle/ChampsFichier.h"
#include "socle/Cp1252.h"
#include "socle/Nombres.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// The file read field by field: every call moves on, the line number never goes back and never
// passes the line ends of the file.
void LitChamps(std::string_view octets)
{
    const std::string texte = Utf8DepuisCp1252(octets);
    int finsDeLigne = 0;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == '\n' || (texte[i] == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n'))) ++finsDeLigne;

    LecteurChamps lecteur(octets, "fuzz");
    std::size_t appels = 0;
    int ligne = lecteur.NuméroLigne();
    while (auto champ = lecteur.Champ()) {
        PROPRIETE(++appels <= texte.size(), "Champ() ne progresse pas dans " + Aperçu(octets));
        PROPRIETE(champ->size() <= texte.size(), "un champ plus long que le fichier");
        PROPRIETE(lecteur.NuméroLigne() >= ligne, "le numéro de ligne recule");
        ligne = lecteur.NuméroLigne();
    }
    PROPRIETE(lecteur.FinDeFichier(), "Champ() s'arrête avant la fin");
    PROPRIETE(ligne <= finsDeLigne + 1, "numéro de ligne " + std::to_string(ligne) + " pour " +
                                            std::to_string(finsDeLigne) + " fins de ligne");
}

// The file read line by line gives its text with each line end (CR LF, LF or CR) as one cut.
void LitLignes(std::string_view octets)
{
    const std::string texte = Utf8DepuisCp1252(octets);
    std::string attendu;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r') {
            attendu += '\n';
            if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else {
            attendu += texte[i];
        }
    }
    if (!attendu.empty() && attendu.back() == '\n') attendu.pop_back();

    LecteurChamps lecteur(octets, "fuzz");
    std::string relu;
    bool première = true;
    while (auto ligne = lecteur.Ligne()) {
        if (!première) relu += '\n';
        première = false;
        relu += *ligne;
    }
    PROPRIETE(relu == attendu, "les lignes de " + Aperçu(octets) + " relues " + Aperçu(relu));
}

// What a text field reads back as: the writer's Windows-1252 ("?" for what it lacks) read again,
// a double quote written as an apostrophe.
std::string TexteAttendu(std::string_view texte) { return AvecApostrophes(Utf8DepuisCp1252(Cp1252DepuisUtf8(texte))); }

struct Élément {
    enum class Genre { Texte, Entier, Réel, FinLigne } genre;
    std::string texte;
    std::int64_t entier = 0;
    double réel = 0;
};

// The input as things to write: pieces cut at each byte 0x1E, the first byte of a piece choosing
// what it is, the rest giving its value.
std::vector<Élément> Éléments(std::string_view entrée)
{
    std::vector<Élément> éléments;
    while (!entrée.empty()) {
        const std::size_t fin = entrée.find('\x1E');
        const std::string_view morceau = entrée.substr(0, fin);
        entrée.remove_prefix(fin == std::string_view::npos ? entrée.size() : fin + 1);
        if (morceau.empty()) continue;
        const std::string_view valeur = morceau.substr(1);
        Élément é{static_cast<Élément::Genre>(static_cast<unsigned char>(morceau[0]) % 4), {}, 0, 0};
        switch (é.genre) {
        case Élément::Genre::Texte: é.texte = valeur; break;
        case Élément::Genre::Entier: {
            std::uint64_t n = 0;
            std::memcpy(&n, valeur.data(), std::min(valeur.size(), sizeof n));
            é.entier = static_cast<std::int64_t>(n);
            break;
        }
        case Élément::Genre::Réel:
            if (valeur.size() >= sizeof(double))
                std::memcpy(&é.réel, valeur.data(), sizeof(double));
            else
                é.réel = LitNombre(valeur);
            break;
        case Élément::Genre::FinLigne: break;
        }
        éléments.push_back(std::move(é));
    }
    return éléments;
}

void AllerRetour(std::string_view entrée)
{
    const std::vector<Élément> éléments = Éléments(entrée);
    ÉcrivainChamps écrivain;
    for (const Élément& é : éléments) {
        switch (é.genre) {
        case Élément::Genre::Texte: écrivain.Texte(é.texte); break;
        case Élément::Genre::Entier: écrivain.Entier(é.entier); break;
        case Élément::Genre::Réel: écrivain.Réel(é.réel); break;
        case Élément::Genre::FinLigne: écrivain.FinLigne(); break;
        }
    }

    LecteurChamps lecteur(écrivain.Octets(), "fuzz");
    bool ligneVide = true;  // no field on the current line yet
    const auto suivant = [&](const std::string& quoi) {
        std::optional<std::string> champ = lecteur.Champ();
        PROPRIETE(champ.has_value(), "le fichier écrit s'arrête avant " + quoi);
        return *champ;
    };
    for (const Élément& é : éléments) {
        switch (é.genre) {
        case Élément::Genre::Texte: {
            const std::string champ = suivant("un texte");
            PROPRIETE(champ == TexteAttendu(é.texte), "le texte " + Aperçu(é.texte) + " relu " + Aperçu(champ));
            ligneVide = false;
            break;
        }
        case Élément::Genre::Entier: {
            const std::string champ = suivant("un entier");
            PROPRIETE(champ == std::to_string(é.entier), "l'entier " + std::to_string(é.entier) + " relu " + champ);
            if (é.entier > -(std::int64_t{1} << 53) && é.entier < (std::int64_t{1} << 53))
                PROPRIETE(LitNombre(champ) == static_cast<double>(é.entier), "l'entier " + champ + " mal lu");
            ligneVide = false;
            break;
        }
        case Élément::Genre::Réel: {
            const std::string champ = suivant("un réel");
            ligneVide = false;
            // The input gives any bits, so infinities and NaNs too. None reaches the writer in the
            // program: its only reals are the drawing's size in the project file, read within the
            // range of a single-precision real or taken from the window. The writer's contract for
            // them is still exact: "0" (a number that reads back), never the "Erreur" that
            // FormatGénéral shows on screen, which no reader would take for a number.
            const std::string attendu = std::isfinite(é.réel) ? FormatGénéral(é.réel) : "0";
            PROPRIETE(champ == attendu, "le réel " + FormatGénéral(é.réel) + " écrit " + champ + " au lieu de " + attendu);
            // Read back to the same text, unless it lies beyond what a double holds (under 2.2E-308
            // or, once rounded to 15 digits, over 1.8E+308): such a number reads 0.
            const double relu = LitNombre(champ);
            const double a = std::fabs(é.réel);
            if (relu == 0 && std::isfinite(é.réel) && (a < DBL_MIN || a > 1.79769313486231e308)) break;
            PROPRIETE(FormatGénéral(relu) == champ, "le réel " + champ + " relu " + FormatGénéral(relu));
            if (std::isfinite(é.réel))
                PROPRIETE(std::fabs(relu - é.réel) <= a * 1e-14, "le réel " + champ + " trop loin");
            break;
        }
        case Élément::Genre::FinLigne:
            // An empty line is one empty field; the end of a line with fields ended its last one.
            if (ligneVide) PROPRIETE(suivant("une ligne vide").empty(), "une ligne vide relue non vide");
            ligneVide = true;
            break;
        }
    }
    PROPRIETE(lecteur.FinDeFichier(), "le fichier écrit a des champs en trop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view entrée = OctetsEntrée(données, taille);
    LitChamps(entrée);
    LitLignes(entrée);
    AllerRetour(entrée);
    return 0;
}
