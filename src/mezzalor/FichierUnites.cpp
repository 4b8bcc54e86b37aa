// The module FichierUnités: reading the unit files and converting between their units.
#include "mezzalor/FichierUnites.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

namespace {

// Two bytes long in UTF-8, so the cut in LitUnités advances by its size() and not by 1.
constexpr std::string_view Paragraphe = "\xC2\xA7";  // "§" in UTF-8

}  // namespace

std::vector<Unité> LitUnités(std::string_view octetsCp1252)
{
    std::vector<Unité> unités;
    LecteurChamps lecteur(octetsCp1252);
    while (const std::optional<std::string> champ = lecteur.Champ()) {
        std::string_view reste = *champ;
        // These views point into champ, which lives for one pass of the outer loop, so the texts
        // are copied into the Unité before the next record is read.
        std::string_view parties[4];
        bool complet = true;
        for (std::string_view& partie : parties) {
            // Each pass takes the text before the next "§" and drops it with its mark from reste:
            // "a§0§2§m§note" gives "a", "0", "2", "m" and leaves "note" unused.
            const std::size_t fin = reste.find(Paragraphe);
            if (fin == std::string_view::npos) {
                complet = false;
                break;
            }
            partie = reste.substr(0, fin);
            reste.remove_prefix(fin + Paragraphe.size());
        }
        if (!complet) continue;
        unités.push_back({std::string(parties[0]), std::string(parties[1]), LitNombre(parties[2]),
                          std::string(parties[3])});
    }
    return unités;
}

std::vector<Unité> UnitésDeQuantité(const std::filesystem::path& dossierDonnées, std::string_view quantité)
{
    const std::optional<std::filesystem::path> chemin = TrouveDansDossier(dossierDonnées, std::string(quantité) + ".txt");
    if (!chemin) return {};
    std::string octets;
    if (!LitFichier(*chemin, octets)) return {};
    return LitUnités(octets);
}

// The pointer returned aims into the caller's vector and holds only while that vector lives and is
// not changed.
const Unité* ChercheUnité(const std::vector<Unité>& unités, std::string_view nom)
{
    const Unité* trouvée = nullptr;
    for (const Unité& u : unités)
        if (u.nom == nom) trouvée = &u;
    return trouvée;
}

bool EstConventionnelle(const Unité& unité) { return unité.drapeau.starts_with('1'); }

std::optional<double> ConvertitValeur(double v, std::optional<double> deUnité, std::optional<double> versUnité)
{
    const double de = deUnité.value_or(0);
    const double vers = versUnité.value_or(0);
    if (de < 0) return std::nullopt;
    // Tested before the division below, which would otherwise divide by 0. Between two offset
    // units vers is 0 too, so v comes back unchanged.
    if (de == 0) return v + vers;
    if (vers == 0) return v - de;
    // Example: from factor 0.001 to factor 1, 5 gives 5 / 0.001 * 1 = 5000.
    return v / de * vers;
}

std::optional<std::filesystem::path> DossierDonnées() { return TrouveDansDossier(DossierConvertisseur(), "Data"); }

std::vector<std::string> ListeQuantités(const std::filesystem::path& dossierDonnées)
{
    std::vector<std::string> quantités;
    for (const std::string& nom : ListeFichiers(dossierDonnées, "txt")) {
        if (nom == "Vocabulaire de la construction.txt" || nom == "Sigles-1.txt") continue;
        // Takes off the four characters of the extension, whatever their case.
        quantités.push_back(nom.substr(0, nom.size() - 4));
    }
    return quantités;
}
