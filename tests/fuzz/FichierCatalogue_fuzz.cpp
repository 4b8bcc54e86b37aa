// The catalogue files: the key built from the file's name, the scrambling, the fields and the three
// typed views. The input is two parts: the file's name and its plain bytes (as the editor writes
// them before scrambling). Checked: the key is the same whatever the case or the accents' form of
// the name; scrambling twice gives the bytes back; the scrambled file, read under another spelling
// of its name, gives the fields of the plain bytes; what the editor writes of those fields reads
// back the same; each view holds exactly the fields of its layout.
#include "Fuzz.h"

#include "shared/FichierCatalogue.h"
#include "shared/LectureFichierCatalogue.h"
#include "shared/ListeTarif.h"
#include "shared/VuesCatalogue.h"
#include "socle/Grille.h"
#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// A name the program takes as one file of the folder (see VérifieNomConfiné).
std::string NomDeFichier(std::string_view nom)
{
    std::string propre(nom);
    for (char& c : propre)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    if (propre.empty() || propre == "." || propre == "..") propre = "Marque-Modèle.rad";
    return propre;
}

// Another spelling of the same name: ASCII and Latin-1 letters in the other case, and the accented
// letters decomposed (letter + combining accent). Ill-formed UTF-8 stays as it is.
std::string AutreGraphie(std::string_view nom)
{
    std::string autre;
    std::size_t i = 0;
    while (i < nom.size()) {
        const std::size_t début = i;
        char32_t c = 0;
        if (!LitPointDeCode(nom, i, c)) {
            autre.append(nom.substr(début, i - début));
            continue;
        }
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            c -= 0x20;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        }
        const LettreDécomposée d = DécomposeLettre(c);
        AjouteUtf8(autre, d.base);
        if (d.accent != 0) AjouteUtf8(autre, d.accent);
    }
    return autre;
}

// The keys are compared as the shared keys the file functions use (a key of up to 10 000 bytes
// is not copied for each comparison); each call gives a key of its own.
void Clé(const std::string& nom)
{
    const std::shared_ptr<const std::string> clé = CléCatalogueCommune(nom);
    PROPRIETE(clé->size() >= 509 && clé->size() <= 9999, "clé de " + std::to_string(clé->size()) + " octets");
    PROPRIETE(clé->find('\0') == std::string::npos, "un octet nul dans la clé de " + Aperçu(nom));
    PROPRIETE(*CléCatalogueCommune(AutreGraphie(nom)) == *clé, "la clé de " + Aperçu(nom) + " dépend de la graphie");
    PROPRIETE(*CléCatalogueCommune("Calidrome/" + nom) == *clé && *CléCatalogueCommune("C:\\Calorvane\\Calidrome\\" + nom) == *clé,
              "la clé de " + Aperçu(nom) + " dépend du dossier");
}

// Whether every byte differs between the plain and the scrambled bytes (no key byte 0): eight bytes
// at a time, a byte of their XOR 0 found by the usual test (exact: it holds when, and only when, one
// of the eight bytes is 0), instead of a traced comparison for each byte of up to a megabyte.
bool AucunOctetEnClair(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        const std::uint64_t v = x ^ y;
        if (((v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < a.size(); ++i)
        if (a[i] == b[i]) return false;
    return true;
}

// The first byte left in clear (for the message).
std::size_t PremierEnClair(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    while (i < a.size() && a[i] != b[i]) ++i;
    return i;
}

// The key of a name is up to 10 000 bytes drawn one by one: each is made once per input.
std::string Brouillé(std::string octets, std::string_view clé)
{
    BrouilleOctets(octets, clé);
    return octets;
}

void Champs(std::string_view enClair, const std::vector<std::string>& champs)
{
    // Counted and looked for by searches of one character (no traced test for each byte).
    std::size_t guillemets = 0;
    for (std::size_t p = enClair.find('"'); p != std::string_view::npos; p = enClair.find('"', p + 1)) ++guillemets;
    PROPRIETE(champs.size() == guillemets / 2, std::to_string(champs.size()) + " champs pour " +
                                                  std::to_string(guillemets) + " guillemets");
    for (const std::string& champ : champs) {
        PROPRIETE(champ.find('"') == std::string::npos && champ.find(',') == std::string::npos,
                  "le champ " + Aperçu(champ) + " garde « \" » ou « , »");
        PROPRIETE(EstUtf8Valide(champ), "le champ " + Aperçu(champ) + " n'est pas de l'UTF-8");
    }
    // That the fields written again read back the same is checked through the editor's save (see
    // Fichiers): written in plain, scrambled, saved, read and unscrambled with the same key.
}

// Field i as a view must show it: the file's field, or empty past its end.
const std::string& ChampOuVide(const std::vector<std::string>& champs, std::size_t i)
{
    static const std::string vide;
    return i < champs.size() ? champs[i] : vide;
}

std::size_t Blocs(std::size_t champs, std::size_t enTête, std::size_t taille)
{
    return champs <= enTête ? 0 : (champs - enTête + taille - 1) / taille;
}

void Vues(const std::vector<std::string>& champs)
{
    // The fields each view shows, as views of its strings (nothing copied).
    const auto attendu = [&](const std::vector<std::string_view>& vus, const char* vue) {
        for (std::size_t i = 0; i < vus.size(); ++i)
            PROPRIETE(vus[i] == ChampOuVide(champs, i), std::string(vue) + " : le champ " + std::to_string(i) +
                                                            " vaut " + Aperçu(vus[i]));
    };

    const FichierCatalogueRadiateurs radiateurs = VueCatalogueRadiateurs(champs);
    std::vector<std::string_view> vus{radiateurs.Marque,       radiateurs.Modèle,          radiateurs.LongueurÉlément,
                                      radiateurs.LongueurFixe, radiateurs.DeltaTRéférence, radiateurs.DateTarif};
    for (const ModèleRadiateur& m : radiateurs.Modèles) {
        PROPRIETE(!m.Type.empty(), "un modèle sans type");
        vus.insert(vus.end(), {m.Type, m.Hauteur, m.Epaisseur, m.ÉmissionRéf, m.Exposant, m.Capacité,
                               m.NbMaxiÉléments, m.NbMiniÉléments, m.PasFabrication, m.PrixÉléments,
                               m.PrixPartieFixe, m.Surface, m.Poids, m.PerteDeCharge, m.Disponibilité});
        vus.insert(vus.end(), m.Libre.begin(), m.Libre.end());
        // The lookup by type finds a model of that very type, the last of the file that has it.
        const ModèleRadiateur* trouvé = radiateurs.ModèleDuType(m.Type);
        PROPRIETE(trouvé != nullptr && trouvé->Type == m.Type && trouvé >= &m,
                  "le type " + Aperçu(m.Type) + " introuvable ou trouvé avant son dernier modèle");
        for (int éléments : {1, 4, 10}) {
            (void)ValeurTarif(m.PrixÉléments, éléments);
            (void)CodeDisponibilité(m.Disponibilité, éléments);
        }
    }
    attendu(vus, "radiateurs");
    // Only a model's Type field names it: a header or price text that no Type holds finds nothing.
    for (const std::string& autre : {radiateurs.Marque, radiateurs.DateTarif}) {
        const bool unType = std::any_of(radiateurs.Modèles.begin(), radiateurs.Modèles.end(),
                                        [&](const ModèleRadiateur& m) { return m.Type == autre; });
        PROPRIETE(unType || radiateurs.ModèleDuType(autre) == nullptr, "le champ " + Aperçu(autre) + " pris pour un type");
    }
    // The models stop only at the end of the file or before a model without type.
    const std::size_t suivant = ChampsEnTêteRadiateurs + radiateurs.Modèles.size() * ChampsParModèle;
    PROPRIETE(suivant >= champs.size() || champs[suivant].empty(), "des modèles perdus après le modèle " +
                                                                         std::to_string(radiateurs.Modèles.size()));

    const FichierCatalogueRobinets robinets = VueCatalogueRobinets(champs);
    vus = {robinets.Marque,       robinets.Modèle,       robinets.DateTarif,       robinets.TempératureMini,
           robinets.TempératureMaxi, robinets.PlageDifMini, robinets.PlageDifMaxi, robinets.PressionDifMaxi,
           robinets.PressionServiceMaxi, robinets.Corps};
    for (const ColonneRobinet& c : robinets.Colonnes) {
        vus.insert(vus.end(), {c.Diamètre, c.Prix});
        vus.insert(vus.end(), c.KvRéglage.begin(), c.KvRéglage.end());
        vus.insert(vus.end(), c.Libre.begin(), c.Libre.end());
        PROPRIETE(c.Kv(10) == c.KvRéglage[0] && c.Kv(1) == c.KvRéglage[9] && c.Kv(0).empty(), "Kv(réglage)");
        PROPRIETE(robinets.Colonne(c.Diamètre) != nullptr, "la colonne " + Aperçu(c.Diamètre) + " introuvable");
    }
    PROPRIETE(robinets.Colonnes.size() == Blocs(champs.size(), ChampsEnTêteRobinets, ChampsParColonneRobinets),
              "colonnes de robinets perdues");
    attendu(vus, "robinets");

    const FichierCatalogueRéglages réglages = VueCatalogueRéglages(champs);
    vus = {réglages.Marque, réglages.Modèle, réglages.DateTarif, réglages.Corps};
    for (const ColonneRéglage& c : réglages.Colonnes) {
        vus.insert(vus.end(), {c.Diamètre, c.Prix});
        vus.insert(vus.end(), c.KvRéglage.begin(), c.KvRéglage.end());
        vus.insert(vus.end(), c.Libre.begin(), c.Libre.end());
    }
    PROPRIETE(réglages.Colonnes.size() == Blocs(champs.size(), ChampsEnTêteRéglages, ChampsParColonneRéglages),
              "colonnes de raccords perdues");
    attendu(vus, "raccords");
}

// Through the files: the editor's scrambling of a plain file, that file read into the radiator
// sheet's grid under another spelling of its name, the editor's save.
void Fichiers(const std::string& nom, std::string_view enClair, const std::string& brouillé, const std::vector<std::string>& champs)
{
    // One folder for every input, left empty after each (the look-up by another spelling reads it).
    static const fs::path dossier = [] {
        const fs::path d = DossierDuProcessus() / "Calidrome";
        fs::create_directories(d);
        return d;
    }();
    std::error_code erreur;
    const fs::path fichier = dossier / nom;

    // The editor's scrambling of its plain file gives the scrambled bytes, and that file is the one
    // the grid loader reads next.
    ÉcritFichier(fichier, enClair);
    PROPRIETE(CodageFichierCatalogue(fichier).réussi, "CodageFichierCatalogue échoue");
    PROPRIETE(ContenuFichier(fichier) == brouillé, "CodageFichierCatalogue ne brouille pas comme la lecture");

    // The grid loader reads through LitFichierCatalogue: the grid, row by row, is what that read gave
    // (the file found under the other spelling, unscrambled, cut into fields). A grid of each input's
    // own: a grid kept from input to input would keep its rows' storage, and libFuzzer takes the
    // allocations that outlive an input for a leak (it runs the input again, then scans the heap).
    Grille grille;
    PROPRIETE(LectureFichierCatalogue(dossier / AutreGraphie(nom), grille).réussi,
              "le fichier " + Aperçu(nom) + " introuvable sous une autre graphie");
    PROPRIETE(grille.Rows() == static_cast<int>(champs.size()) + 1, "la grille n'a pas une ligne par champ");
    for (std::size_t k = 0; k < champs.size(); ++k)
        PROPRIETE(grille.TexteVue(static_cast<int>(k), 0) == champs[k], "le fichier brouillé ne relit pas le champ " +
                                                                             std::to_string(k) + " en clair");
    PROPRIETE(grille.TexteVue(static_cast<int>(champs.size()), 0).empty(), "la dernière ligne de la grille n'est pas vide");

    // The editor's save reads back as the fields it was given: OctetsCatalogueEnClair then
    // ChampsCatalogue give the fields back (scrambling twice with one key gives the bytes back).
    PROPRIETE(EnregistreFichierCatalogue(fichier, champs).réussi, "EnregistreFichierCatalogue échoue");
    std::vector<std::string> lus;
    PROPRIETE(LitFichierCatalogue(fichier, lus).réussi && lus == champs,
              "les champs réécrits par l'éditeur ne se relisent pas");
    fs::remove(fichier, erreur);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::vector<std::string_view> morceaux = Morceaux(OctetsEntrée(données, taille), 2);
    const std::string_view nomDonné = morceaux[0].substr(0, 100);
    const std::string nom = NomDeFichier(nomDonné);
    const std::string_view enClair = morceaux[1];

    Clé(std::string(nomDonné));
    if (nom != nomDonné) Clé(nom);
    const std::shared_ptr<const std::string> clé = CléCatalogueCommune(nom);
    const std::string brouillé = Brouillé(std::string(enClair), *clé);
    PROPRIETE(AucunOctetEnClair(enClair, brouillé), "l'octet " + std::to_string(PremierEnClair(enClair, brouillé)) +
                                                          " reste en clair");
    PROPRIETE(Brouillé(brouillé, *clé) == enClair, "brouiller deux fois ne rend pas les octets");

    const std::vector<std::string> champs = ChampsCatalogue(enClair);
    Champs(enClair, champs);
    Vues(champs);
    Fichiers(nom, enClair, brouillé, champs);
    return 0;
}
