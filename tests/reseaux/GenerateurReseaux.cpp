#include "reseaux/GenerateurReseaux.h"

#include "calculation/LecturesCellule.h"
#include "editor/Pieces.h"
#include "editor/Raccordement.h"
#include "mainwindow/ListesDemarrage.h"
#include "mainwindow/PanneauCellule.h"
#include "reseaux/SchemaTexte.h"
#include "shared/ChampsCellule.h"
#include "shared/FichierCatalogue.h"
#include "shared/Hydraulique.h"
#include "shared/VariablesCommunes.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

namespace fs = std::filesystem;

#ifndef CALORVANE_SUITE_DIR
#error "CALORVANE_SUITE_DIR names the built suite folder"
#endif

fs::path DossierSuiteConstruite() { return CALORVANE_SUITE_DIR; }

namespace {

constexpr int ColonneOrigine = 97;
constexpr int LigneOrigine = 93;
constexpr int LigneCollecteur = LigneOrigine - 1;
constexpr int PasColonnes = 6;     // between two risers: their branches never touch
constexpr int PasÉtages = 3;       // between two floors of a riser
constexpr int ÉtagesMontantsMaxi = 29;   // up to row 1
constexpr int ÉtagesDescendantsMaxi = 300;
constexpr double Chute = 15;

// The density the capacity check assumes: water hotter than any supply the sizing may reach.
constexpr double MasseVolumiquePrudente = 950;

class Hasard {
public:
    explicit Hasard(std::uint32_t graine) : moteur_(graine) {}
    int Entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(moteur_); }
    double Réel(double a, double b) { return std::uniform_real_distribution<double>(a, b)(moteur_); }
    bool Sur(double probabilité) { return Réel(0, 1) < probabilité; }
    template <class T> const T& Parmi(const std::vector<T>& v) { return v[static_cast<std::size_t>(Entier(0, static_cast<int>(v.size()) - 1))]; }

private:
    std::mt19937 moteur_;
};

// One floor's branch: the side it leaves the riser by (CôtéGauche or CôtéDroit) and its shape:
// 'A' the radiator next to the riser, 'B' through a pipe, 'C' through an elbow turning up, 'D'
// through an elbow turning down.
struct Branche {
    int côté = CôtéGauche;
    char forme = 'A';
};
struct Colonne {
    int colonne = 0;
    int sens = -1;  // -1 up (rows decrease), +1 down
    std::vector<std::vector<Branche>> étages;
    int Radiateurs() const
    {
        int n = 1;
        for (const auto& é : étages) n += static_cast<int>(é.size());
        return n;
    }
};

struct Pose {
    VariablesCommunes& v;
    std::vector<CelluleDessin> radiateurs;
    std::vector<CelluleDessin> basesColonnes;  // the first pipe of each riser with floors
    bool Place(int colonne, int ligne, Pièce pièce)
    {
        if (!DansLaGrille(colonne, ligne) || colonne < 1 || ligne < 1 || v.Dessin(colonne, ligne) != Pièce::Aucune)
            return false;
        v.Dessin.PoseDessin(colonne, ligne, pièce);
        if (EstRadiateur(pièce)) radiateurs.push_back({colonne, ligne});
        return true;
    }
};

Pièce Côtés(std::initializer_list<int> côtés) { return *PièceDesCôtés(EnsembleNuméros(côtés)); }

// The radiator that reaches `côté`.
Pièce RadiateurVers(int côté)
{
    switch (côté) {
    case CôtéDroit: return Pièce::RadiateurGauche;
    case CôtéGauche: return Pièce::RadiateurDroit;
    case CôtéBas: return Pièce::RadiateurHaut;
    default: return Pièce::RadiateurBas;
    }
}

bool PoseBranche(Pose& p, int c, int r, const Branche& b)
{
    const int dx = b.côté == CôtéGauche ? -1 : 1;
    const int retour = CôtéOpposé(b.côté);
    switch (b.forme) {
    case 'A': return p.Place(c + dx, r, RadiateurVers(retour));
    case 'B': return p.Place(c + dx, r, Pièce::TubesHorizontaux) && p.Place(c + 2 * dx, r, RadiateurVers(retour));
    case 'C': return p.Place(c + dx, r, Côtés({retour, CôtéHaut})) && p.Place(c + dx, r - 1, RadiateurVers(CôtéBas));
    default: return p.Place(c + dx, r, Côtés({retour, CôtéBas})) && p.Place(c + dx, r + 1, RadiateurVers(CôtéHaut));
    }
}

bool PoseColonne(Pose& p, const Colonne& col)
{
    const int c = col.colonne;
    const int étages = static_cast<int>(col.étages.size());
    for (int o = 1; o <= PasÉtages * étages; ++o) {
        const int r = LigneCollecteur + col.sens * o;
        if (o % PasÉtages != 0) {
            if (!p.Place(c, r, Pièce::TubesVerticaux)) return false;
            if (o == 1) p.basesColonnes.push_back({c, r});
            continue;
        }
        const auto& branches = col.étages[static_cast<std::size_t>(o / PasÉtages - 1)];
        std::vector<int> côtés = {CôtéHaut, CôtéBas};
        for (const Branche& b : branches) côtés.push_back(b.côté);
        std::uint8_t bits = 0;
        for (int k : côtés) bits = static_cast<std::uint8_t>(bits | (1u << (k - 1)));
        if (!p.Place(c, r, *PièceDesCôtés(bits))) return false;
        for (const Branche& b : branches)
            if (!PoseBranche(p, c, r, b)) return false;
    }
    const int fin = LigneCollecteur + col.sens * (PasÉtages * étages + 1);
    return p.Place(c, fin, RadiateurVers(col.sens < 0 ? CôtéBas : CôtéHaut));
}

// The risers for n radiators, from the origin's column outward, right then left; none when they
// do not fit in the grid.
std::vector<Colonne> PlanColonnes(int n, Hasard& h)
{
    static constexpr char formes[] = {'A', 'B', 'C', 'D'};
    std::vector<Colonne> colonnes;
    const int parColonneMaxi = std::max(14, static_cast<int>(std::ceil(3.0 * n / 166.0)));
    int reste = n;
    for (int i = 0; reste > 0 && i / 2 <= 151; ++i) {
        const int j = i % 2 == 0 ? i / 2 : -(i + 1) / 2;
        const int c = ColonneOrigine + PasColonnes * j;
        if (c < 7 || c > 997) continue;
        // Up, down or both (the origin lies below the header in its own column).
        std::vector<int> sens;
        const int tirage = c == ColonneOrigine ? 0 : h.Entier(0, 9);
        if (tirage < 7) sens.push_back(-1);
        if (tirage >= 4) sens.push_back(1);
        if (h.Sur(0.5)) std::reverse(sens.begin(), sens.end());
        for (const int s : sens) {
            if (reste == 0) break;
            const int étagesMaxi = s < 0 ? ÉtagesMontantsMaxi : ÉtagesDescendantsMaxi;
            int àPlacer = std::min(reste, h.Entier(2, parColonneMaxi)) - 1;  // the end radiator aside
            Colonne col{c, s, {}};
            while (àPlacer > 0 && static_cast<int>(col.étages.size()) < étagesMaxi) {
                auto forme = [&] { return formes[h.Entier(0, 3)]; };
                if (àPlacer >= 2 && h.Sur(0.3)) {
                    col.étages.push_back({{CôtéGauche, forme()}, {CôtéDroit, forme()}});
                    àPlacer -= 2;
                } else {
                    col.étages.push_back({{h.Sur(0.5) ? CôtéGauche : CôtéDroit, forme()}});
                    --àPlacer;
                }
            }
            reste -= col.Radiateurs();
            colonnes.push_back(std::move(col));
        }
    }
    if (reste > 0) colonnes.clear();
    return colonnes;
}

// The largest inner diameter of each series, mm.
std::vector<double> DiamètresMaxi(const fs::path& suite, const std::vector<std::string>& séries)
{
    std::vector<double> diamètres;
    for (const std::string& nom : séries) {
        std::string octets;
        SérieTubes série;
        double maxi = 0;
        if (LitFichier(suite / "Tubes" / (nom + ".txt"), octets) && LitSérieTubes(octets, nom, série))
            for (const std::string& ligne : série.Lignes) maxi = std::max(maxi, LitNombre(ChampTube(ligne, ChampDiamètreIntérieurTube)));
        diamètres.push_back(maxi);
    }
    return diamètres;
}

// The series finds a size for the flow: its largest size is slower than the limit, with room to
// spare for hotter water.
bool SérieConvient(double diamètreMaxi, double débit, const RéglagesCalcul& r)
{
    if (diamètreMaxi <= 0) return false;
    const double vitesse = 0.3537 * débit / (MasseVolumiquePrudente / 1000) / (diamètreMaxi * diamètreMaxi);
    const double limite = r.VitesseMaximale || débit == 0 ? LitRéglage(r.VitesseMaxi()) : VitesseMaxiOptimisée(débit);
    return vitesse * 1.1 < limite;
}

std::string Décimale(double x) { return Format(x, "0.0"); }

// A run's fittings as drawn: mostly none, now and then an elbow, a pair of bends or a valve.
std::string TirageDzéta(Hasard& h)
{
    const int tirage = h.Entier(0, 99);
    return tirage < 5    ? "1;0;0;0"
           : tirage < 8  ? "0;2;0;0"
           : tirage < 12 ? "0;0;" + Décimale(h.Réel(1.6, 6.3)) + ";0"
                         : "0;0;0;0";
}

// A radiator of the shipped catalogues for a heat loss: brand, series, model and element count.
struct Catalogue {
    std::string marque, série;
    FichierCatalogueRadiateurs vue;
};

std::vector<Catalogue> CataloguesRadiateurs(const fs::path& suite)
{
    std::vector<Catalogue> catalogues;
    for (const std::string& nom : NomsCatalogues(suite, TypeCatalogue::Radiateurs)) {
        const std::size_t tiret = nom.find('-');
        if (tiret == std::string::npos) continue;
        Catalogue c{nom.substr(0, tiret), nom.substr(tiret + 1), {}};
        fs::path chemin;
        std::vector<std::string> champs;
        if (!CheminFichierCatalogue(suite, TypeCatalogue::Radiateurs, c.marque, c.série, chemin) ||
            !LitFichierCatalogue(chemin, champs))
            continue;
        c.vue = VueCatalogueRadiateurs(champs);
        catalogues.push_back(std::move(c));
    }
    return catalogues;
}

// Field 52 for a radiator of `besoin` W in a room at `ambiante` °C fed at `départ` °C: a count
// that delivers it with the water cooling by about the drop, or (sous-dimensionné) one that
// cannot deliver it even with the water leaving at the supply temperature. Empty when no model
// of the catalogues fits.
std::string ModèleChoisi(const std::vector<Catalogue>& catalogues, double besoin, double ambiante, double départ,
                            double refroidissement, bool sousDimensionné, Hasard& h)
{
    std::vector<std::string> candidats;
    for (const Catalogue& c : catalogues) {
        const double δnom = LitNombre(c.vue.DeltaTRéférence);
        for (const ModèleRadiateur& m : c.vue.Modèles) {
            const double pnom = LitNombre(m.ÉmissionRéf), exposant = LitNombre(m.Exposant);
            const int nMaxi = static_cast<int>(LitNombre(m.NbMaxiÉléments)), nMini = static_cast<int>(LitNombre(m.NbMiniÉléments));
            if (pnom <= 0 || exposant <= 0 || δnom <= 0 || m.Type.find(' ') != std::string::npos) continue;
            int n = 0;
            if (sousDimensionné) {
                // Even a mean water temperature at the supply temperature falls short.
                const double parÉlément = pnom * std::pow((départ - ambiante) / δnom, exposant);
                n = static_cast<int>(std::floor(besoin / parÉlément * 0.8));
            } else {
                // The water at the radiator a few degrees below the supply, cooling by the drop.
                const double écart = départ - refroidissement - Chute / 2 - ambiante;
                n = static_cast<int>(std::ceil(besoin / (pnom * std::pow(écart / δnom, exposant))));
            }
            if (n < std::max(1, nMini) || n > nMaxi) continue;
            candidats.push_back(c.marque + " £ " + c.série + " £ " + std::to_string(n) + " - " + m.Type);
        }
    }
    return candidats.empty() ? std::string() : h.Parmi(candidats);
}

// --- The realistic building

constexpr double RefroidissementRéaliste = 2;   // °C, the water at the radiators below the supply
constexpr double MargeDébitRéaliste = 1.25;     // the flows the radiators settle on, beyond their design flows
constexpr double VitesseImposéeMaxi = 1.2;      // m/s, in an imposed size
constexpr double PuissanceRéalisteMaxi = 2.4e6; // W, the plant's

int DéperditionsMaxiRéalistes(int radiateurs)
{
    return std::clamp(static_cast<int>(2 * PuissanceRéalisteMaxi / radiateurs - 300), 400, 1200);
}

// A cast-iron radiator of the catalogue for a room: a model whose element count delivers the heat
// loss with the water reaching it a little below the supply and cooling by the drop.
std::string RadiateurFonte(const Catalogue& fonte, double besoin, double ambiante, double départ, Hasard& h)
{
    const double δnom = LitNombre(fonte.vue.DeltaTRéférence);
    const double écart = départ - RefroidissementRéaliste - Chute / 2 - ambiante;
    std::vector<std::string> candidats;
    for (const ModèleRadiateur& m : fonte.vue.Modèles) {
        const double pnom = LitNombre(m.ÉmissionRéf), exposant = LitNombre(m.Exposant);
        const int nMaxi = static_cast<int>(LitNombre(m.NbMaxiÉléments)), nMini = static_cast<int>(LitNombre(m.NbMiniÉléments));
        if (pnom <= 0 || exposant <= 0 || δnom <= 0 || écart <= 0) continue;
        const int n = std::max(std::max(1, nMini), static_cast<int>(std::ceil(besoin / (pnom * std::pow(écart / δnom, exposant)))));
        if (n > nMaxi) continue;
        candidats.push_back(fonte.marque + " £ " + fonte.série + " £ " + std::to_string(n) + " - " + m.Type);
    }
    return candidats.empty() ? std::string() : h.Parmi(candidats);
}

// Where a pipe of the realistic building lies: each has its lengths, insulation and series.
enum class Rôle { Collecteur, Colonne, Branche };

// The record of a pipe cell of the realistic building.
void RemplitTubeRéaliste(GrilleDonnéesCellule& d, CelluleDessin c, Pièce pièce, Rôle rôle, Hasard& h)
{
    d.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule());
    const char* noms[] = {"Sous-sol", "Gaine", "Palier"};
    const int ambiante[][2] = {{10, 15}, {16, 20}, {18, 20}};
    const double longueurs[][2] = {{0.5, 2}, {0.5, 1.5}, {0.5, 3}};
    const auto r = static_cast<std::size_t>(rôle);
    EcritChamp(d, c.colonne, c.ligne, NomLocal, noms[r]);
    EcritChamp(d, c.colonne, c.ligne, TempératureLocal, std::to_string(h.Entier(ambiante[r][0], ambiante[r][1])));
    const DescriptionPièce* description = DescriptionDe(pièce);
    for (int k = 1; k <= 4; ++k) {
        if (!description->PossèdeTube(k)) continue;
        EcritChamp(d, c.colonne, c.ligne, LongueurTube(k), Décimale(h.Réel(longueurs[r][0], longueurs[r][1])));
        EcritChamp(d, c.colonne, c.ligne, DzétaTube(k), TirageDzéta(h));
    }
    if (rôle != Rôle::Branche) {
        EcritChamp(d, c.colonne, c.ligne, ConductivitéIsolant, "0.04");
        EcritChamp(d, c.colonne, c.ligne, EpaisseurIsolant, rôle == Rôle::Collecteur ? "0.03" : "0.02");
    }
    EcritChamp(d, c.colonne, c.ligne, EmplacementTube, rôle == Rôle::Branche && h.Sur(0.3) ? "03" : "00");
    EcritChamp(d, c.colonne, c.ligne, AspectTube, "01");
}

// The size lines of a series: designation and inner diameter (mm).
struct TailleTube {
    std::string désignation;
    double diamètre = 0;
};
std::vector<TailleTube> TaillesSérie(const fs::path& suite, const std::string& nom)
{
    std::string octets;
    SérieTubes série;
    std::vector<TailleTube> tailles;
    if (LitFichier(suite / "Tubes" / (nom + ".txt"), octets) && LitSérieTubes(octets, nom, série))
        for (const std::string& ligne : série.Lignes)
            tailles.push_back({std::string(ChampTube(ligne, ChampDésignationTube)), LitNombre(ChampTube(ligne, ChampDiamètreIntérieurTube))});
    return tailles;
}

// The line (1 to the size count) of the smallest size that carries the flow under
// VitesseImposéeMaxi; the largest when none does.
std::size_t TailleImposée(const std::vector<TailleTube>& tailles, double débit)
{
    for (std::size_t i = 0; i < tailles.size(); ++i) {
        const double d = tailles[i].diamètre;
        if (d > 0 && 0.3537 * débit / (MasseVolumiquePrudente / 1000) / (d * d) <= VitesseImposéeMaxi) return i + 1;
    }
    return tailles.size();
}

// The pipes of the realistic building: each cell's record (RemplitTubeRéaliste) and series, the
// sizes imposed where the automatic sizing could not take the flow.
Résultat TubesRéalistes(VariablesCommunes& v, const std::vector<Colonne>& plan, const std::vector<DébitCellule>& débits,
                        const fs::path& suite, const std::vector<std::string>& séries, const std::vector<double>& diamètres,
                        Hasard& h)
{
    static constexpr int dc[] = {0, 0, 1, 0, -1};
    static constexpr int dl[] = {0, -1, 0, 1, 0};
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const auto indice = [&](std::string_view nom) {
        return static_cast<std::size_t>(std::find(séries.begin(), séries.end(), nom) - séries.begin());
    };
    const std::size_t acier = indice("Acier noir");
    if (acier == séries.size()) return Résultat::Échec("série « Acier noir » introuvable");
    std::vector<std::size_t> souples;
    for (const char* nom : {"Cuivre", "Multicouche", "PER"})
        if (indice(nom) < séries.size()) souples.push_back(indice(nom));
    const std::vector<TailleTube> tailles = TaillesSérie(suite, "Acier noir");
    if (tailles.empty()) return Résultat::Échec("série « Acier noir » illisible");

    std::set<int> colonnesMontantes;
    for (const Colonne& col : plan) colonnesMontantes.insert(col.colonne);
    std::map<std::pair<int, int>, double> débitDe;
    for (const DébitCellule& x : débits) débitDe[{x.cellule.colonne, x.cellule.ligne}] = x.débit;
    RéglagesCalcul maximale;
    maximale.VitesseMaximale = true;
    // The series sizes the flow, with room for the flows the radiators settle on, in both modes.
    const auto automatique = [&](std::size_t série, double débit) {
        return SérieConvient(diamètres[série], débit * MargeDébitRéaliste, RéglagesCalcul{}) &&
               SérieConvient(diamètres[série], débit * MargeDébitRéaliste, maximale);
    };

    for (const DébitCellule& x : débits) {
        const CelluleDessin c = x.cellule;
        const Pièce pièce = v.Dessin(c.colonne, c.ligne);
        const bool radiateur = EstRadiateur(pièce);
        const Rôle rôle = c.ligne == LigneCollecteur                  ? Rôle::Collecteur
                          : colonnesMontantes.contains(c.colonne) ? Rôle::Colonne
                                                                  : Rôle::Branche;
        if (!radiateur) RemplitTubeRéaliste(d, c, pièce, rôle, h);
        if (radiateur || rôle == Rôle::Branche) {
            std::vector<std::size_t> possibles;
            for (const std::size_t i : souples)
                if (automatique(i, x.débit)) possibles.push_back(i);
            if (possibles.empty()) return Résultat::Échec("aucune série pour " + RéférenceCellule(c.colonne, c.ligne));
            EcritChamp(d, c.colonne, c.ligne, CatégorieTube, Format(static_cast<double>(h.Parmi(possibles)), "00"));
            continue;
        }
        EcritChamp(d, c.colonne, c.ligne, CatégorieTube, Format(static_cast<double>(acier), "00"));
        // The tubes the pass sizes and their flows: each tube of a junction (the origin's side carries
        // the cell's flow, every other side its neighbour's), the first tube of any other pipe.
        std::vector<std::pair<int, double>> tubes;
        int côtés = 0;
        for (int k = 1; k <= 4; ++k) côtés += AtteintCôté(pièce, k) ? 1 : 0;
        if (côtés >= 3) {
            for (int k = 1; k <= 4; ++k) {
                if (!AtteintCôté(pièce, k)) continue;
                const auto voisin = débitDe.find({c.colonne + dc[k], c.ligne + dl[k]});
                tubes.push_back({k, k == x.entrée ? x.débit : voisin == débitDe.end() ? 0.0 : voisin->second});
            }
        } else {
            tubes.push_back({1, x.débit});
        }
        for (const auto& [k, débit] : tubes) {
            if (débit <= 0 || automatique(acier, débit)) continue;
            const std::size_t ligne = TailleImposée(tailles, débit * MargeDébitRéaliste);
            EcritChamp(d, c.colonne, c.ligne, DiamètreImposé(k), "01");
            EcritChamp(d, c.colonne, c.ligne, LigneTube(k), (ligne < 10 ? "0" : "") + std::to_string(ligne));
            EcritChamp(d, c.colonne, c.ligne, DésignationTube(k), tailles[ligne - 1].désignation);
        }
    }
    return Résultat::Succès();
}

}  // namespace

std::vector<DébitCellule> DébitsArbre(const VariablesCommunes& v, CelluleDessin origine)
{
    static constexpr int dc[] = {0, 0, 1, 0, -1};
    static constexpr int dl[] = {0, -1, 0, 1, 0};
    struct Nœud {
        CelluleDessin cellule;
        int entrée = 0;  // the side it was entered by
        std::size_t parent = 0;
        double débit = 0;
    };
    std::vector<Nœud> nœuds;
    if (v.Dessin(origine.colonne, origine.ligne - 1) == Pièce::Aucune) return {};
    nœuds.push_back({{origine.colonne, origine.ligne - 1}, CôtéBas, SIZE_MAX, 0});
    // Breadth first: every parent before its children, so summing backward adds each subtree up.
    for (std::size_t i = 0; i < nœuds.size() && nœuds.size() < NombreCellulesGrille; ++i) {
        const Nœud n = nœuds[i];
        const Pièce pièce = v.Dessin(n.cellule.colonne, n.cellule.ligne);
        if (EstRadiateur(pièce)) {
            nœuds[i].débit = DébitNominalRadiateur(v.DonnéesCellule, n.cellule.colonne, n.cellule.ligne, v.Réglages);
            continue;
        }
        for (int côté = 1; côté <= 4; ++côté) {
            if (côté == n.entrée || !AtteintCôté(pièce, côté)) continue;
            const CelluleDessin suivante{n.cellule.colonne + dc[côté], n.cellule.ligne + dl[côté]};
            if (v.Dessin(suivante.colonne, suivante.ligne) == Pièce::Aucune) continue;
            nœuds.push_back({suivante, CôtéOpposé(côté), i, 0});
        }
    }
    for (std::size_t i = nœuds.size(); i-- > 1;) nœuds[nœuds[i].parent].débit += nœuds[i].débit;
    std::vector<DébitCellule> débits;
    débits.reserve(nœuds.size());
    for (const Nœud& n : nœuds) débits.push_back({n.cellule, n.débit, n.entrée});
    return débits;
}

Résultat GénèreRéseau(VariablesCommunes& v, const OptionsRéseau& options, const fs::path& suite, RéseauGénéré& réseau)
{
    if (options.Radiateurs < 1 || options.Radiateurs > RadiateursGénérésMaxi)
        return Résultat::Échec("Nombre de radiateurs hors des limites : " + std::to_string(options.Radiateurs));
    Hasard h(options.Graine);
    const std::vector<Colonne> plan = PlanColonnes(options.Radiateurs, h);
    if (plan.empty()) return Résultat::Échec("Le réseau ne tient pas dans la grille.");

    réseau = {};
    v.Dessin.EffaceTout();
    v.DonnéesCellule.EffaceTout();
    Pose p{v, {}, {}};
    p.Place(ColonneOrigine, LigneOrigine, Pièce::DeuxTubesVerticauxOrigine);

    // The header: from the leftmost riser to the rightmost, each cell joined to what meets it.
    int gauche = ColonneOrigine, droite = ColonneOrigine;
    for (const Colonne& c : plan) {
        gauche = std::min(gauche, c.colonne);
        droite = std::max(droite, c.colonne);
    }
    for (int c = gauche; c <= droite; ++c) {
        std::uint8_t bits = 0;
        auto ajoute = [&](int côté) { bits = static_cast<std::uint8_t>(bits | (1u << (côté - 1))); };
        if (c > gauche) ajoute(CôtéGauche);
        if (c < droite) ajoute(CôtéDroit);
        if (c == ColonneOrigine) ajoute(CôtéBas);
        for (const Colonne& col : plan)
            if (col.colonne == c) ajoute(col.sens < 0 ? CôtéHaut : CôtéBas);
        if (bits == 0) continue;
        const std::optional<Pièce> pièce = PièceDesCôtés(bits);
        if (!pièce || !p.Place(c, LigneCollecteur, *pièce)) return Résultat::Échec("collecteur");
    }
    for (const Colonne& col : plan)
        if (!PoseColonne(p, col)) return Résultat::Échec("colonne " + std::to_string(col.colonne));

    // Every piece fits its neighbours as the editor's connection rules ask.
    for (int c = 1; c <= DernierIndiceGrille; ++c) {
        for (int l = 1; l <= DernierIndiceGrille; ++l) {
            const Pièce pièce = v.Dessin(c, l);
            if (pièce == Pièce::Aucune) continue;
            réseau.DernièreColonne = std::max(réseau.DernièreColonne, c);
            réseau.DernièreLigne = std::max(réseau.DernièreLigne, l);
            if (pièce != Pièce::DeuxTubesVerticauxOrigine &&
                !TestRaccordement(NuméroPièce(pièce), AnalyseDessinsAutour(v.Dessin, c, l)))
                return Résultat::Échec("raccordement refusé en " + RéférenceCellule(c, l));
        }
    }

    // The records.
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const std::vector<std::string> séries = ListeSériesTubes(suite);
    const std::vector<double> diamètres = DiamètresMaxi(suite, séries);
    const std::vector<std::string> robinets = NomsCatalogues(suite, TypeCatalogue::Robinets);
    const std::vector<std::string> raccords = NomsCatalogues(suite, TypeCatalogue::Réglages);
    static const std::vector<std::string> pièces = {"Séjour", "Chambre", "Bureau", "Cuisine", "Salle de bains",
                                                    "Entrée", "Classe", "Atelier"};
    std::vector<CelluleDessin> basesÉquilibrées = p.basesColonnes;
    const int déperditionsMaxi =
        options.Réaliste ? DéperditionsMaxiRéalistes(options.Radiateurs) : std::max(300, options.DéperditionsMaxi);
    for (const CelluleDessin& c : p.radiateurs) {
        d.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule());
        EcritChamp(d, c.colonne, c.ligne, NomLocal, h.Parmi(pièces) + " " + std::to_string(h.Entier(1, 99)));
        EcritChamp(d, c.colonne, c.ligne, TempératureLocal, std::to_string(h.Entier(18, 22)));
        EcritChamp(d, c.colonne, c.ligne, DéperditionsLocal, std::to_string(h.Entier(300, déperditionsMaxi)));
        const int k = TubeRadiateur(v.Dessin(c.colonne, c.ligne));
        EcritChamp(d, c.colonne, c.ligne, LongueurTube(k), Décimale(h.Réel(0.5, 3)));
        const auto choix = [&](std::size_t taille) {
            const int i = h.Entier(0, static_cast<int>(std::max<std::size_t>(taille, 1)) - 1);
            return h.Sur(0.3) ? std::to_string(i) : Format(i, "00");
        };
        EcritChamp(d, c.colonne, c.ligne, RobinetChoisi, choix(robinets.size()));
        EcritChamp(d, c.colonne, c.ligne, RaccordChoisi, choix(raccords.size()));
    }

    // The options on the radiators.
    const bool choisis = options.RadiateursChoisis || options.Réaliste;
    const std::vector<Catalogue> catalogues = choisis ? CataloguesRadiateurs(suite) : std::vector<Catalogue>{};
    if (choisis && catalogues.empty()) return Résultat::Échec("catalogues de radiateurs introuvables");
    const auto fonte = std::find_if(catalogues.begin(), catalogues.end(),
                                    [](const Catalogue& c) { return c.marque == "Mirevaux" && c.série == "Fonte Classique"; });
    if (options.Réaliste && fonte == catalogues.end()) return Résultat::Échec("catalogue « Mirevaux-Fonte Classique » introuvable");
    int sousDimensionnés = options.SousDimensionnés;
    for (const CelluleDessin& c : p.radiateurs) {
        const double besoin = LitNombre(LitChamp(d, c.colonne, c.ligne, DéperditionsLocal));
        const double ambiante = LitNombre(LitChamp(d, c.colonne, c.ligne, TempératureLocal));
        const double départ = LitRéglage(RéglagesCalcul{}.TempératureDépart());
        if (options.Réaliste) {
            const std::string choisi = RadiateurFonte(*fonte, besoin, ambiante, départ, h);
            if (choisi.empty()) return Résultat::Échec("aucun radiateur en fonte pour " + RéférenceCellule(c.colonne, c.ligne));
            EcritChamp(d, c.colonne, c.ligne, RadiateurChoisi, choisi);
        } else if (options.RadiateursChoisis) {
            const bool petit = sousDimensionnés > 0;
            const std::string choisi = ModèleChoisi(catalogues, besoin, ambiante, départ, options.RefroidissementAmont, petit, h);
            if (choisi.empty()) return Résultat::Échec("aucun radiateur pour " + RéférenceCellule(c.colonne, c.ligne));
            if (petit) --sousDimensionnés;
            EcritChamp(d, c.colonne, c.ligne, RadiateurChoisi, choisi);
        }
        if (options.DébitsRéels) {
            const double nominal = besoin * 0.859 / Chute;
            EcritChamp(d, c.colonne, c.ligne, DébitRéelRadiateur, Format(std::max(1.0, nominal * h.Réel(0.8, 1.2)), "###,##0"));
            EcritChamp(d, c.colonne, c.ligne, TempératureRetourRadiateur, Format(départ - Chute + h.Réel(-3, 3), "###0"));
        }
    }
    // The settings: small networks under the window's defaults, large ones under "Maximale" with a
    // velocity that the largest steel size allows for the whole flow.
    RéglagesCalcul& r = réseau.Réglages;
    v.Réglages = r;
    for (const CelluleDessin& c : p.radiateurs) réseau.SommeDébits += DébitNominalRadiateur(d, c.colonne, c.ligne, r);
    const auto acier = std::find(séries.begin(), séries.end(), "Acier noir");
    if (acier == séries.end()) return Résultat::Échec("série « Acier noir » introuvable");
    const double diamètreAcier = diamètres[static_cast<std::size_t>(acier - séries.begin())];
    if (!options.Réaliste && !SérieConvient(diamètreAcier, réseau.SommeDébits, r)) {
        r.VitesseMaximale = true;
        const double vitesse = 0.3537 * réseau.SommeDébits / (MasseVolumiquePrudente / 1000) / (diamètreAcier * diamètreAcier);
        r.VitesseMaxi() = Décimale(std::max(0.7, std::ceil(vitesse * 1.25 * 10) / 10));
    }
    v.Réglages = r;

    // Pipes: each in a series (never the refused one) where its flow finds a size.
    const std::vector<DébitCellule> débits = DébitsArbre(v, {ColonneOrigine, LigneOrigine});
    if (options.Réaliste) {
        if (Résultat rés = TubesRéalistes(v, plan, débits, suite, séries, diamètres, h); !rés) return rés;
    } else {
        for (const DébitCellule& dc : débits) {
            const CelluleDessin c = dc.cellule;
            const Pièce pièce = v.Dessin(c.colonne, c.ligne);
            if (!d.PossèdeEnregistrement(c.colonne, c.ligne)) {
                d.PoseEnregistrement(c.colonne, c.ligne, EnregistrementCellule());
                EcritChamp(d, c.colonne, c.ligne, NomLocal, c.ligne == LigneCollecteur ? "Chaufferie" : "Gaine");
                EcritChamp(d, c.colonne, c.ligne, TempératureLocal, std::to_string(h.Entier(12, 22)));
                const DescriptionPièce* description = DescriptionDe(pièce);
                for (int k = 1; k <= 4; ++k) {
                    if (!description->PossèdeTube(k)) continue;
                    const double longueur = c.ligne == LigneCollecteur ? h.Réel(1, 15) : h.Réel(0.5, 4);
                    EcritChamp(d, c.colonne, c.ligne, LongueurTube(k), Décimale(longueur));
                    EcritChamp(d, c.colonne, c.ligne, DzétaTube(k), TirageDzéta(h));
                }
                if (h.Sur(0.4)) {
                    EcritChamp(d, c.colonne, c.ligne, ConductivitéIsolant, "0.04");
                    EcritChamp(d, c.colonne, c.ligne, EpaisseurIsolant, Format(h.Entier(1, 4) * 0.01, "0.00"));
                }
                const int lieu = h.Entier(0, 19);
                EcritChamp(d, c.colonne, c.ligne, EmplacementTube, lieu < 14 ? "00" : lieu < 16 ? "01" : lieu < 18 ? "02" : "03");
                EcritChamp(d, c.colonne, c.ligne, AspectTube, h.Sur(0.8) ? "01" : h.Sur(0.5) ? "00" : "02");
            }
            std::vector<std::size_t> possibles;
            for (std::size_t i = 0; i < séries.size(); ++i)
                if (séries[i] != MatièreRefusée && SérieConvient(diamètres[i], dc.débit, r)) possibles.push_back(i);
            if (possibles.empty()) return Résultat::Échec("aucune série pour " + RéférenceCellule(c.colonne, c.ligne));
            const std::size_t série = h.Parmi(possibles);
            EcritChamp(d, c.colonne, c.ligne, CatégorieTube, Format(static_cast<double>(série), "00"));
        }
    }
    for (const CelluleDessin& c : basesÉquilibrées) EcritChamp(d, c.colonne, c.ligne, DzétaTube(1), "0;0;0;1");

    réseau.Origine = {ColonneOrigine, LigneOrigine};
    réseau.Radiateurs = p.radiateurs;
    return Résultat::Succès();
}
