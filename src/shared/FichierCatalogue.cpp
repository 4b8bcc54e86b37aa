#include "shared/FichierCatalogue.h"

#include "socle/ChampsFichier.h"
#include "socle/CheminConfine.h"
#include "socle/ComparaisonNoms.h"
#include "socle/Cp1252.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

std::string_view DossierCatalogue(TypeCatalogue type)
{
    switch (type) {
    case TypeCatalogue::Radiateurs: return "Calidrome";
    case TypeCatalogue::Robinets: return "RobinetsRadiateurs";
    case TypeCatalogue::Réglages: return "RéglagesRadiateurs";
    }
    return {};
}

std::string_view ExtensionCatalogue(TypeCatalogue type)
{
    switch (type) {
    case TypeCatalogue::Radiateurs: return "rad";
    case TypeCatalogue::Robinets: return "rob";
    case TypeCatalogue::Réglages: return "reg";
    }
    return {};
}

namespace {

// A stream of well-mixed 64-bit values from a seed (the "splitmix" generator): each key byte is
// taken from one value, so that neighbouring bytes of a key show no pattern.
class Mélangeur {
public:
    explicit Mélangeur(std::uint64_t graine) : état_(graine) {}
    std::uint64_t Suivant()
    {
        std::uint64_t z = (état_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t état_;
};

std::uint64_t Empreinte(std::string_view octets)
{
    std::uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a, 64 bits
    for (const char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

std::string_view NomSansDossier(std::string_view nomOuChemin)
{
    const std::size_t séparateur = nomOuChemin.find_last_of("/\\");
    return séparateur == std::string_view::npos ? nomOuChemin : nomOuChemin.substr(séparateur + 1);
}

}  // namespace

std::shared_ptr<const std::string> CléCatalogueCommune(std::string_view nomOuChemin)
{
    // A file is looked up, read and saved under one name, each time with its key (up to 10 000
    // bytes drawn one by one): the last key made is kept, per thread, for the next use of the name,
    // with the name as given, so that the same name given again is not reduced again. The kept
    // key is never changed, only replaced: a key handed out stays what it was.
    thread_local std::string dernierNomDonné;
    thread_local bool nomDonnéConnu = false;  // false while dernierNomDonné may not name dernièreClé
    thread_local std::string dernierNom;
    thread_local std::shared_ptr<const std::string> dernièreClé;
    const std::string_view nomDonné = NomSansDossier(nomOuChemin);
    if (dernièreClé && nomDonnéConnu && nomDonné == dernierNomDonné) return dernièreClé;
    nomDonnéConnu = false;
    // The name is first reduced to its comparison key, so that every spelling of one name (case,
    // composed or decomposed accents) gives one key.
    std::string nom = CléNom(nomDonné);
    if (!dernièreClé || nom != dernierNom) {
        Mélangeur mélangeur(Empreinte(nom) ^ 0x43616C6F7276616EULL);
        const std::size_t taille = 509 + static_cast<std::size_t>(mélangeur.Suivant() % 9491);
        std::string clé(taille, '\0');
        // A key byte 0 would leave its byte of the file in clear: it is made 0xA5, without a test
        // (0 - 1 sets the bits above the byte, any other byte less 1 none). Eight bytes a turn: a
        // key is drawn for each new name, up to 10 000 bytes.
        const auto octet = [&mélangeur] {
            const auto valeur = static_cast<std::uint32_t>(mélangeur.Suivant() >> 56);
            return static_cast<char>(valeur | (((valeur - 1u) >> 8) & 0xA5u));
        };
        char* const octets = clé.data();
        std::size_t k = 0;
        for (; k + 8 <= taille; k += 8)
            for (std::size_t j = 0; j < 8; ++j) octets[k + j] = octet();
        for (; k < taille; ++k) octets[k] = octet();
        auto nouvelle = std::make_shared<const std::string>(std::move(clé));
        dernierNom = std::move(nom);
        dernièreClé = std::move(nouvelle);
    }
    dernierNomDonné = nomDonné;
    nomDonnéConnu = true;
    return dernièreClé;
}

std::string CléCatalogue(std::string_view nomOuChemin)
{
    return *CléCatalogueCommune(nomOuChemin);
}

void BrouilleOctets(std::string& octets, std::string_view clé)
{
    if (clé.empty()) return;
    // A key's length of bytes at a time, eight bytes at a time within it.
    for (std::size_t début = 0; début < octets.size(); début += clé.size()) {
        char* const bloc = octets.data() + début;
        const std::size_t taille = std::min(clé.size(), octets.size() - début);
        std::size_t k = 0;
        for (; k + sizeof(std::uint64_t) <= taille; k += sizeof(std::uint64_t)) {
            std::uint64_t o = 0;
            std::uint64_t c = 0;
            std::memcpy(&o, bloc + k, sizeof o);
            std::memcpy(&c, clé.data() + k, sizeof c);
            o ^= c;
            std::memcpy(bloc + k, &o, sizeof o);
        }
        for (; k < taille; ++k)
            bloc[k] = static_cast<char>(static_cast<unsigned char>(bloc[k]) ^ static_cast<unsigned char>(clé[k]));
    }
}

std::vector<std::string> ChampsCatalogue(std::string_view octetsEnClair)
{
    // Room for every field at once: a catalogue holds hundreds of them.
    std::size_t guillemets = 0;
    for (std::size_t p = octetsEnClair.find('"'); p != std::string_view::npos; p = octetsEnClair.find('"', p + 1)) ++guillemets;
    std::vector<std::string> champs;
    champs.reserve(guillemets / 2);
    std::size_t position = 0;
    while (true) {
        const std::size_t ouverture = octetsEnClair.find('"', position);
        if (ouverture == std::string_view::npos) break;
        const std::size_t fermeture = octetsEnClair.find('"', ouverture + 1);
        if (fermeture == std::string_view::npos) break;  // a field still open at the end is dropped
        // A "," is the same byte in Windows-1252 and UTF-8, and no other character's UTF-8 holds
        // that byte: it is replaced after the conversion, in the field's only copy.
        std::string& champ = champs.emplace_back(Utf8DepuisCp1252(octetsEnClair.substr(ouverture + 1, fermeture - ouverture - 1)));
        std::replace(champ.begin(), champ.end(), ',', '.');
        position = fermeture + 1;
    }
    return champs;
}

std::string OctetsCatalogueEnClair(const std::vector<std::string>& champs)
{
    ÉcrivainChamps écrivain;
    for (const std::string& champ : champs) écrivain.Texte(champ).FinLigne();
    return écrivain.Octets();
}

Résultat LitFichierCatalogue(const fs::path& chemin, std::vector<std::string>& champs)
{
    champs.clear();
    fs::path fichier = chemin;
    std::error_code erreur;
    if (!fs::exists(fichier, erreur)) {
        if (auto trouvé = TrouveDansDossier(chemin.parent_path(), chemin.filename().string())) fichier = *trouvé;
    }
    std::string octets;
    if (Résultat r = LitFichier(fichier, octets); !r) return r;
    BrouilleOctets(octets, *CléCatalogueCommune(chemin.filename().string()));
    champs = ChampsCatalogue(octets);
    return Résultat::Succès();
}

Résultat CodageFichierCatalogue(const fs::path& chemin, const OpérationsEnregistrement& opérations)
{
    std::string octets;
    if (Résultat r = LitFichier(chemin, octets); !r) return r;
    BrouilleOctets(octets, *CléCatalogueCommune(chemin.filename().string()));
    return EnregistreAtomiquement(chemin, octets, opérations);
}

Résultat EnregistreFichierCatalogue(const fs::path& chemin, const std::vector<std::string>& champs)
{
    std::string octets = OctetsCatalogueEnClair(champs);
    BrouilleOctets(octets, *CléCatalogueCommune(chemin.filename().string()));
    return EnregistreAtomiquement(chemin, octets);
}

Résultat NomFichierCatalogue(TypeCatalogue type, std::string_view marque, std::string_view modèle,
                             std::string& nom)
{
    if (Résultat r = VérifieNomConfiné(marque); !r) {
        r.champ = "Marque";
        return r;
    }
    if (Résultat r = VérifieNomConfiné(modèle); !r) {
        r.champ = "Modèle";
        return r;
    }
    nom = std::string(marque) + "-" + std::string(modèle) + "." + std::string(ExtensionCatalogue(type));
    return Résultat::Succès();
}

Résultat CheminFichierCatalogue(const fs::path& dossierSuite, TypeCatalogue type, std::string_view marque,
                                std::string_view modèle, fs::path& chemin)
{
    std::string nom;
    if (Résultat r = NomFichierCatalogue(type, marque, modèle, nom); !r) return r;
    const auto résolu = RésoutChemin(dossierSuite, std::string(DossierCatalogue(type)) + "/" + nom);
    if (!résolu) return Résultat::Échec("Nom refusé : « " + nom + " ».");
    chemin = *résolu;
    return Résultat::Succès();
}

MarqueModèle DécoupeLigneCatalogue(std::string_view ligne)
{
    const std::size_t tiret = ligne.find('-');
    if (tiret == std::string_view::npos) return {"", std::string(ligne)};
    return {std::string(ligne.substr(0, tiret)), std::string(ligne.substr(tiret + 1))};
}
