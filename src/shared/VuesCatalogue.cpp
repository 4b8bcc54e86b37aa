/*
 * Turns the flat list of field texts of a catalogue file into named structures, for radiators,
 * valves and outlet fittings. Each view function reads the list through a wrapper that gives an
 * empty text past the end, copies the header fields by position, then cuts the rest into blocks of
 * constant size. Texts are copied as they are, with no check or conversion, so a short list yields
 * empty members and not a failure. The look-ups return pointers into the view's own vector, valid
 * only while that view lives and the vector is unchanged.
 */
#include "shared/VuesCatalogue.h"

#include <algorithm>

namespace {

// Field i of the file, empty past its end.
class Champs {
public:
    // Keeps a reference and copies nothing, so the vector must outlive this object.
    explicit Champs(const std::vector<std::string>& champs) : champs_(champs) {}
    const std::string& operator[](std::size_t i) const { return i < champs_.size() ? champs_[i] : vide_; }
    std::size_t size() const { return champs_.size(); }

private:
    const std::vector<std::string>& champs_;
    // The reading operator returns a reference, so the empty text must be an object that lives as
    // long as the reader.
    const std::string vide_;
};

// The number of blocks of `taille` fields after `enTête` header fields, a last partial block
// included.
std::size_t NombreBlocs(std::size_t champs, std::size_t enTête, std::size_t taille)
{
    // Adding taille - 1 rounds the division up: 91 valve fields give (91 - 10 + 39) / 40 = 3
    // blocks, the third holding one field. The test on the header keeps the unsigned subtraction
    // from wrapping round.
    return champs <= enTête ? 0 : (champs - enTête + taille - 1) / taille;
}

template <std::size_t N>
void CopieChamps(std::array<std::string, N>& cible, const Champs& c, std::size_t début)
{
    for (std::size_t i = 0; i < N; ++i) cible[i] = c[début + i];
}

// The diameter columns of a valve or fitting file, each `taille` fields after `enTête` header
// fields: its diameter, its price, the Kv of each setting, then its free fields.
template <typename Colonne>
void LitColonnes(std::vector<Colonne>& colonnes, const Champs& c, std::size_t enTête, std::size_t taille)
{
    const std::size_t nombre = NombreBlocs(c.size(), enTête, taille);
    colonnes.reserve(nombre);  // each column moved once, not at every growth
    for (std::size_t k = 0; k < nombre; ++k) {
        const std::size_t d = enTête + k * taille;
        Colonne colonne;
        colonne.Diamètre = c[d];
        colonne.Prix = c[d + 1];
        CopieChamps(colonne.KvRéglage, c, d + 2);
        // For a fitting this starts at d + 10 and takes 36 fields, up to d + 45, the last of the
        // block of 46.
        CopieChamps(colonne.Libre, c, d + 2 + colonne.KvRéglage.size());
        colonnes.push_back(std::move(colonne));
    }
}

template <typename Colonne>
const Colonne* ColonneDuDiamètre(const std::vector<Colonne>& colonnes, const std::string& diamètre)
{
    const auto it = std::find_if(colonnes.begin(), colonnes.end(),
                                 [&](const Colonne& c) { return c.Diamètre == diamètre; });
    return it == colonnes.end() ? nullptr : &*it;
}

}  // namespace

const ModèleRadiateur* FichierCatalogueRadiateurs::ModèleDuType(const std::string& type) const
{
    const ModèleRadiateur* trouvé = nullptr;
    // No early exit, so that a later duplicate replaces an earlier one.
    for (const ModèleRadiateur& m : Modèles)
        if (m.Type == type) trouvé = &m;
    return trouvé;
}

FichierCatalogueRadiateurs VueCatalogueRadiateurs(const std::vector<std::string>& champs)
{
    const Champs c(champs);
    FichierCatalogueRadiateurs vue;
    vue.Marque = c[0];
    vue.Modèle = c[1];
    vue.LongueurÉlément = c[2];
    vue.LongueurFixe = c[3];
    vue.DeltaTRéférence = c[4];
    vue.DateTarif = c[5];
    const std::size_t modèles = NombreBlocs(c.size(), ChampsEnTêteRadiateurs, ChampsParModèle);
    vue.Modèles.reserve(modèles);  // each model moved once, not at every growth
    for (std::size_t k = 0; k < modèles; ++k) {
        const std::size_t d = ChampsEnTêteRadiateurs + k * ChampsParModèle;
        // Blocks after an empty type are ignored even when filled, so the count reserved above is
        // an upper bound.
        if (c[d].empty()) break;
        ModèleRadiateur m;
        m.Type = c[d];
        m.Hauteur = c[d + 1];
        m.Epaisseur = c[d + 2];
        m.ÉmissionRéf = c[d + 3];
        m.Exposant = c[d + 4];
        m.Capacité = c[d + 5];
        m.NbMaxiÉléments = c[d + 6];
        m.NbMiniÉléments = c[d + 7];
        m.PasFabrication = c[d + 8];
        m.PrixÉléments = c[d + 9];
        m.PrixPartieFixe = c[d + 10];
        m.Surface = c[d + 11];
        m.Poids = c[d + 12];
        m.PerteDeCharge = c[d + 13];
        m.Disponibilité = c[d + 14];
        // Fields 15 to 17 complete the block of 18.
        CopieChamps(m.Libre, c, d + 15);
        vue.Modèles.push_back(std::move(m));
    }
    return vue;
}

std::string ColonneRobinet::Kv(int réglage) const
{
    if (réglage < 1 || réglage > static_cast<int>(RéglagesRobinet)) return {};
    // Setting 10 reads index 0 and setting 1 reads index 9; the range test above keeps the
    // subtraction within the array.
    return KvRéglage[RéglagesRobinet - static_cast<std::size_t>(réglage)];
}

const ColonneRobinet* FichierCatalogueRobinets::Colonne(const std::string& diamètre) const
{
    return ColonneDuDiamètre(Colonnes, diamètre);
}

FichierCatalogueRobinets VueCatalogueRobinets(const std::vector<std::string>& champs)
{
    const Champs c(champs);
    FichierCatalogueRobinets vue;
    vue.Marque = c[0];
    vue.Modèle = c[1];
    vue.DateTarif = c[2];
    vue.TempératureMini = c[3];
    vue.TempératureMaxi = c[4];
    vue.PlageDifMini = c[5];
    vue.PlageDifMaxi = c[6];
    vue.PressionDifMaxi = c[7];
    vue.PressionServiceMaxi = c[8];
    vue.Corps = c[9];
    LitColonnes(vue.Colonnes, c, ChampsEnTêteRobinets, ChampsParColonneRobinets);
    return vue;
}

const ColonneRéglage* FichierCatalogueRéglages::Colonne(const std::string& diamètre) const
{
    return ColonneDuDiamètre(Colonnes, diamètre);
}

FichierCatalogueRéglages VueCatalogueRéglages(const std::vector<std::string>& champs)
{
    const Champs c(champs);
    FichierCatalogueRéglages vue;
    vue.Marque = c[0];
    vue.Modèle = c[1];
    vue.DateTarif = c[2];
    vue.Corps = c[3];
    LitColonnes(vue.Colonnes, c, ChampsEnTêteRéglages, ChampsParColonneRéglages);
    return vue;
}
