#include "calculation/EquilibrageRadiateur.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/Effacement.h"
#include "calculation/LecturesCellule.h"
#include "shared/ChampsCellule.h"
#include "shared/FichierCatalogue.h"
#include "shared/Hydraulique.h"
#include "shared/ListeTarif.h"
#include "shared/VuesCatalogue.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::string_view Livre = "\xC2\xA3";         // "£"
constexpr std::string_view BlancLivre = " \xC2\xA3";   // " £"

bool SuiteUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The position `n` characters (not bytes) after position `p`, held within the text.
std::size_t AprèsCaractères(std::string_view texte, std::size_t p, int n)
{
    for (; n > 0 && p < texte.size(); --n) {
        ++p;
        while (p < texte.size() && SuiteUtf8(texte[p])) ++p;
    }
    return std::min(p, texte.size());
}

// The position of the character before position `p` (> 0).
std::size_t CaractèrePrécédent(std::string_view texte, std::size_t p)
{
    std::size_t q = p - 1;
    while (q > 0 && SuiteUtf8(texte[q])) --q;
    return q;
}

// The fields of the catalogue of a brand and a model; none when the names are refused or the
// file cannot be read (the values of a missing catalogue follow from an empty list).
std::vector<std::string> ChampsCatalogueChoisi(const ContexteCalcul& c, TypeCatalogue type, std::string_view marque,
                                               std::string_view modèle)
{
    std::vector<std::string> champs;
    std::filesystem::path chemin;
    if (!CheminFichierCatalogue(c.sources.DossierSuite, type, marque, modèle, chemin)) return champs;
    if (!LitFichierCatalogue(chemin, champs)) champs.clear();
    return champs;
}

// The view of the catalogue of a brand and a model, laid out once a run: the name is found in
// the folder (a listing when its case differs), the file read and its fields laid out on its
// first use only.
template <typename Vue, typename Disposition>
const Vue& VueCatalogue(std::map<std::string, Vue, std::less<>>& vues, const ContexteCalcul& c, TypeCatalogue type,
                        std::string_view marque, std::string_view modèle, Disposition disposition)
{
    // The brand's length first: no pair of names can give the key of another.
    std::string clé = std::to_string(marque.size());
    clé.append(1, ':').append(marque).append(modèle);
    if (const auto trouvé = vues.find(clé); trouvé != vues.end()) return trouvé->second;
    return vues.emplace(std::move(clé), disposition(ChampsCatalogueChoisi(c, type, marque, modèle))).first->second;
}

// The valve or fitting a choice field names in its list; none when the list names none.
std::optional<MarqueModèle> OrganeChoisi(const std::vector<std::string>& liste, std::string_view choix)
{
    const std::optional<std::string> ligne = ÉlémentChoisi(liste, choix);
    if (!ligne) return std::nullopt;
    return DécoupeLigneCatalogue(*ligne);
}

// The largest number among texts; 0 when none is positive.
template <typename Textes>
double PlusGrand(double maxi, const Textes& textes, std::size_t nombre)
{
    for (std::size_t i = 0; i < nombre && i < textes.size(); ++i) maxi = std::max(maxi, LitNombre(textes[i]));
    return maxi;
}

// The valve fully open: the largest Kv of its column for the diameter, the settings and the
// free fields up to the 33rd of the column (the column's fields 3 to 33).
double KvRobinetOuvert(const FichierCatalogueRobinets& vue, const std::string& diamètre)
{
    const ColonneRobinet* colonne = vue.Colonne(diamètre);
    if (colonne == nullptr) return 0;
    return PlusGrand(PlusGrand(0, colonne->KvRéglage, RéglagesRobinet), colonne->Libre, 33 - 2 - RéglagesRobinet);
}

// The outlet fitting fully open: the largest Kv of its settings.
double KvRaccordOuvert(const FichierCatalogueRéglages& vue, const std::string& diamètre)
{
    const ColonneRéglage* colonne = vue.Colonne(diamètre);
    return colonne == nullptr ? 0 : PlusGrand(0, colonne->KvRéglage, RéglagesRaccord);
}

// The branch designation the cell holds: the last of its four designations that is not blank,
// as stored.
std::string DésignationBranche(const GrilleDonnéesCellule& d, int x, int y)
{
    std::string désignation;
    for (int k = 1; k <= 4; ++k) {
        std::string texte = LitChamp(d, x, y, DésignationTube(k));
        if (texte.find_first_not_of(' ') != std::string::npos) désignation = std::move(texte);
    }
    return désignation;
}

}  // namespace

std::optional<RadiateurChoisiLu> LitRadiateurChoisi(std::string_view s)
{
    const std::size_t p1 = s.find(BlancLivre);
    if (p1 == std::string_view::npos) return std::nullopt;
    RadiateurChoisiLu r;
    r.marque = std::string(s.substr(0, p1));
    const std::string_view reste = s.substr(AprèsCaractères(s, p1, 3));
    const std::size_t livre = reste.find(Livre);
    const std::size_t p2 = reste.find(BlancLivre);
    if (livre == std::string_view::npos || livre == 0 || p2 == std::string_view::npos) return std::nullopt;
    r.série = std::string(reste.substr(0, CaractèrePrécédent(reste, livre)));
    const std::string_view reste2 = reste.substr(AprèsCaractères(reste, p2, 3));
    const std::size_t tiret = reste2.find('-');
    r.type = std::string(reste2.substr(tiret == std::string_view::npos ? AprèsCaractères(reste2, 0, 1)
                                                                        : AprèsCaractères(reste2, tiret, 2)));
    return r;
}

bool PrixAuTarif(std::string_view listeTarif)
{
    const std::vector<PaireListe> paires = PairesListe(listeTarif);
    return std::any_of(paires.begin(), paires.end(), [](const PaireListe& p) { return !p.valeur.empty(); });
}

double PerteParKv(double débit, double kv)
{
    if (!(kv > 0)) return 0;
    const double x = 0.1 * débit / kv;
    return x * x;
}

bool ÉquilibrageRadiateur(ContexteCalcul& c, int x, int y, int ligneFeuille, PertesRadiateur& pertes,
                          CataloguesÉquilibrage* lus)
{
    CataloguesÉquilibrage pourCeRadiateur;
    CataloguesÉquilibrage& catalogues = lus != nullptr ? *lus : pourCeRadiateur;
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const double débit = LitNombre(LitChamp(d, x, y, DébitRéelRadiateur));
    std::string diamètre = DésignationBranche(d, x, y);

    const std::optional<RadiateurChoisiLu> choisi = LitRadiateurChoisi(LitChamp(d, x, y, RadiateurChoisi));
    if (!choisi) {
        c.dialogues.MsgBox(std::string(MessageÉmetteurIndéterminé), BoutonsMessage::OK, IcôneMessage::Critique);
        v.ChargementEnCours = false;
        EffacementDébit(c);
        v.CalculPossible = false;
        return false;
    }

    // The radiator: its model by its type, the last one of that type in the file.
    const FichierCatalogueRadiateurs& catalogue = VueCatalogue(catalogues.Radiateurs, c, TypeCatalogue::Radiateurs,
                                                               choisi->marque, choisi->série, VueCatalogueRadiateurs);
    const ModèleRadiateur* modèle = catalogue.ModèleDuType(choisi->type);
    const ModèleRadiateur vide;
    const ModèleRadiateur& m = modèle != nullptr ? *modèle : vide;
    // One message for the radiator, whether one of its two prices or both are missing.
    if (!PrixAuTarif(m.PrixÉléments) || !PrixAuTarif(m.PrixPartieFixe))
        c.dialogues.MsgBox(std::string(MessageRadiateurHorsTarif), BoutonsMessage::OK, IcôneMessage::Critique,
                           std::string(TitreRadiateurHorsTarif));
    double kvRadiateur = LitNombre(m.PerteDeCharge);
    // A Kv that is not positive is no Kv: the radiator is taken with the usual one.
    if (!(kvRadiateur > 0)) kvRadiateur = KvRadiateurParDéfaut;
    const double perteRadiateur = PerteParKv(débit, kvRadiateur);

    // The branch, always sized in the series "01", whatever the series of the cell.
    SectionTube branche;
    branche.Débit = FormatGénéral(débit);
    branche.Code = "01";
    branche.Désignation = diamètre;
    if (const Résultat r = DimensionnementTube(v, c.sources, v.Réglages, branche); !r) {
        ArrêtSurCellule(c, x, y, r);
        return false;
    }
    diamètre = branche.Désignation;
    EcritChamp(d, x, y, DiamètreRobinetterie, diamètre);

    Grille& f = c.état.FeuilleRésultats;
    double kvRobinet = 0;
    if (const auto robinet = OrganeChoisi(c.robinets, LitChamp(d, x, y, RobinetChoisi)))
        kvRobinet = KvRobinetOuvert(VueCatalogue(catalogues.Robinets, c, TypeCatalogue::Robinets, robinet->marque,
                                                 robinet->modèle, VueCatalogueRobinets),
                                    diamètre);
    const double perteRobinet = PerteParKv(débit, kvRobinet);
    f.SetTextMatrix(ligneFeuille, 35, Format(perteRobinet, "0.0"));

    double kvRaccord = 0;
    if (const auto raccord = OrganeChoisi(c.raccords, LitChamp(d, x, y, RaccordChoisi)))
        kvRaccord = KvRaccordOuvert(VueCatalogue(catalogues.Réglages, c, TypeCatalogue::Réglages, raccord->marque,
                                                 raccord->modèle, VueCatalogueRéglages),
                                    diamètre);
    pertes.RadiateurEtRaccord = perteRadiateur + PerteParKv(débit, kvRaccord);
    f.SetTextMatrix(ligneFeuille, 36, Format(pertes.RadiateurEtRaccord, "0.0"));

    pertes.Terminale = perteRobinet + pertes.RadiateurEtRaccord;
    c.état.LigneRadiateurFeuille = ligneFeuille;
    return true;
}
