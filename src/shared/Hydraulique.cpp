// Pressure loss and sizing of one pipe section. The formulas keep the order of their operations
// as the engineers' reference calculation has it, so that every shown digit is the same.
#include "shared/Hydraulique.h"

#include "shared/ChampsCellule.h"
#include "shared/FichiersTables.h"
#include "shared/VariablesCommunes.h"
#include "socle/Nombres.h"
#include "socle/TablePlate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view Laminaire = "Laminaire  ";
constexpr std::string_view Turbulent = "Turbulent  ";
constexpr std::string_view Transitoire = "Transitoire";

// log10 as the reference calculation takes it.
double Log10(double z) { return std::log(z) / 2.3025851; }

// The viscosity (mm²/s) and density (kg/m³) of the fluid at TempératureDépart.
struct Fluide {
    double viscosité = 0;
    double masseVolumique = 0;
};

// The fluid of the table's line for a temperature; false when the table has no such line or the
// file did not fill it (a line that holds no fluid either).
bool LitFluide(const VariablesCommunes& variables, double température, Fluide& fluide)
{
    const int n = LigneTableFluide(température);
    if (n == 0) return false;
    const std::string_view ligne = variables.TableFluide[static_cast<std::size_t>(n)];
    // Every section sized reads the same line: the fluid is a function of the line's text alone,
    // so the last text read and its fluid are kept, and an equal text gives that fluid again.
    struct Dernière {
        std::string texte;
        Fluide lu;
        bool valide = false;
    };
    thread_local Dernière dernière;
    if (!dernière.valide || dernière.texte != ligne) {
        dernière.texte.assign(ligne);
        dernière.lu = {LitNombre(ligne.substr(0, 4)) / 1000, ligne.size() > 4 ? LitNombre(ligne.substr(4, 6)) / 100 : 0.0};
        dernière.valide = true;
    }
    const Fluide& lu = dernière.lu;
    if (!(lu.viscosité > 0 && lu.masseVolumique > 0)) return false;
    fluide = lu;
    return true;
}

Résultat FluideÀLaTempérature(VariablesCommunes& variables, Fluide& fluide)
{
    if (LitFluide(variables, variables.TempératureDépart, fluide)) return Résultat::Succès();
    variables.ErreurCalcul = true;
    return Résultat::Échec("La table du fluide ne donne pas de valeurs pour " +
                           FormatGénéral(variables.TempératureDépart) + " °C.");
}

Résultat ÉchecSection(VariablesCommunes& variables, std::string message)
{
    variables.ErreurCalcul = true;
    return Résultat::Échec(std::move(message));
}

// The series' name for the messages (the code was just loaded, so it names an entry).
std::string NomSérie(const SourcesTables& sources, std::string_view code)
{
    return "« " + NomSérieTubes(sources.SériesTubes, code).value_or(std::string(code)) + " »";
}

bool QueDesBlancs(std::string_view texte) { return texte.find_first_not_of(' ') == std::string_view::npos; }

std::string LigneEnDeuxChiffres(int i)
{
    std::string texte = std::to_string(i);
    if (i < 10) texte.insert(texte.begin(), '0');
    return texte;
}

double PressionDynamique(double masseVolumique, double vitesse)
{
    return masseVolumique * (vitesse * vitesse / 2 / 9.81) * 9.81 / 10;
}

// The friction loss per metre of PerteChargeLinéaire, the fluid given (read at TempératureDépart).
void PerteLinéaireDuFluide(const Fluide& fluide, double vitesse, double diamètre, double masseVolumique,
                           double& perteLinéaire, double rugosité)
{
    const double ν = fluide.viscosité;
    const double reynolds = vitesse * diamètre * 1000 / ν;
    if (RégimeÉcoulement(reynolds) == Laminaire) {
        perteLinéaire = 3262 * ν * vitesse / (diamètre * diamètre);
    } else {
        const double λ = CoefficientFrottement(reynolds, rugosité / diamètre);
        perteLinéaire = 9.81 * λ * 1000 * (masseVolumique * (vitesse * vitesse) / 2 / 9.81) / diamètre / 10;
    }
}

// The results of one size, computed apart so that a failure leaves the section as it was. The
// designation is a view of the series' line, valid while the series stays loaded.
struct RésultatsTaille {
    std::string_view désignation;
    double diamètre = 0, contenance = 0, vitesse = 0, perteLinéaire = 0, pressionDynamique = 0;
};

// Size i (from 1) of the series just loaded, `fluide` read at TempératureDépart since: the numbers
// of its line come read with the series (TableTubes[i] is its line i), and the fluid is the one
// PerteChargeLinéaire would read again, as nothing changed the table or the temperature since.
void CalculeTaille(const SérieTubes& série, int i, double débit, const Fluide& fluide, double& rugosité,
                   RésultatsTaille& taille, const double* perteConnue = nullptr)
{
    const auto k = static_cast<std::size_t>(i - 1);
    const TailleSérieTubes& nombres = série.Tailles[k];
    taille.diamètre = nombres.DiamètreIntérieur;
    taille.contenance = nombres.Contenance;
    taille.désignation = DésignationTaille(série, k);
    taille.vitesse = VitesseTube(débit, fluide.masseVolumique, taille.diamètre);
    if (rugosité == 0) rugosité = RugositéParDéfaut;
    if (perteConnue != nullptr)
        taille.perteLinéaire = *perteConnue;  // what this computation gave for the same inputs earlier
    else
        PerteLinéaireDuFluide(fluide, taille.vitesse, taille.diamètre, fluide.masseVolumique, taille.perteLinéaire, rugosité);
    taille.pressionDynamique = PressionDynamique(fluide.masseVolumique, taille.vitesse);
}

void Reporte(const RésultatsTaille& taille, SectionTube& section)
{
    section.Diamètre = taille.diamètre;
    section.Contenance = taille.contenance;
    section.Désignation = std::string(taille.désignation);
    section.Vitesse = taille.vitesse;
    section.PerteLinéaire = taille.perteLinéaire;
    section.PressionDynamique = taille.pressionDynamique;
}

// The settings the sizing reads, as LitRéglage reads them. Every section sized reads the same
// three texts: their numbers are kept with them and read again only when a text changes (a
// setting is a function of its text alone).
struct RéglagesTaille {
    double départ = 0, perteMaxi = 0, vitesseMaxi = 0;
};

RéglagesTaille RéglagesLus(const RéglagesCalcul& réglages)
{
    struct Derniers {
        std::string départ, perteMaxi, vitesseMaxi;
        RéglagesTaille lus;
        bool valides = false;
    };
    thread_local Derniers d;
    if (!d.valides || d.départ != réglages.TempératureDépart() || d.perteMaxi != réglages.PerteChargeMaxi() ||
        d.vitesseMaxi != réglages.VitesseMaxi()) {
        d.départ = réglages.TempératureDépart();
        d.perteMaxi = réglages.PerteChargeMaxi();
        d.vitesseMaxi = réglages.VitesseMaxi();
        d.lus = {LitRéglage(d.départ), LitRéglage(d.perteMaxi), LitRéglage(d.vitesseMaxi)};
        d.valides = true;
    }
    return d.lus;
}

// The automatic sizings of a calculation's run. A building's sections share a few flows, so a
// run sizes the same section again and again (about 1 900 distinct among 80 000): the size is a
// function of its inputs alone (the series' reading, the flow, the roughness given, the fluid, the
// velocity mode and limit, the loss limit), kept bit for bit with the line it chose and its loss
// per metre (the rest of the size is read or recomputed from them as the sizing computes it).
// The inputs but the flow are few together (a context, kept apart), so that a sizing kept is a
// flow, a context, a line and a loss in a flat table (TablePlate). Kept for one run of the series cache (CacheSériesTubes::Passe), as the series
// it read; outside a run every section is computed.
struct ContexteTaille {
    std::uint64_t lecture = 0, rugosité = 0, viscosité = 0, masseVolumique = 0, vitesseMaxi = 0, perteMaxi = 0;
    bool maximale = false;
    bool operator==(const ContexteTaille&) const = default;
};

// A flow in a context (its place in the contexts + 1; 0 for none), the key of a kept sizing.
struct CléTaille {
    std::uint64_t débit = 0;
    std::uint32_t contexte = 0;
    bool operator==(const CléTaille&) const = default;
};
struct RèglesTaille {
    static constexpr CléTaille vide{};
    static bool Vide(const CléTaille& c) { return c.contexte == 0; }
    static bool Gardable(const CléTaille& c) { return c.contexte != 0; }
    static std::uint64_t Hache(const CléTaille& c)
    {
        return MélangeBits(c.débit ^ (static_cast<std::uint64_t>(c.contexte) * 0x9E3779B97F4A7C15ULL));
    }
};

class DimensionnementsGardés {
public:
    // The line and the loss per metre kept for a sizing.
    struct Gardé {
        std::uint32_t ligne = 0;
        double perteLinéaire = 0;
    };
    // Forgets everything when the run is another than the one kept.
    void Passe(std::uint64_t passe)
    {
        if (passe == passe_) return;
        passe_ = passe;
        contextes_.clear();
        dernier_ = 0;
        gardés_ = {};
    }
    std::uint32_t Contexte(const ContexteTaille& c)
    {
        if (dernier_ < contextes_.size() && contextes_[dernier_] == c) return static_cast<std::uint32_t>(dernier_ + 1);
        for (std::size_t k = 0; k < contextes_.size(); ++k)
            if (contextes_[k] == c) {
                dernier_ = k;
                return static_cast<std::uint32_t>(k + 1);
            }
        contextes_.push_back(c);
        dernier_ = contextes_.size() - 1;
        return static_cast<std::uint32_t>(contextes_.size());
    }
    const Gardé* Cherche(std::uint32_t contexte, std::uint64_t débit) const { return gardés_.Trouve({débit, contexte}); }
    void Garde(std::uint32_t contexte, std::uint64_t débit, Gardé g) { gardés_.Garde({débit, contexte}, g); }

private:
    std::uint64_t passe_ = 0;
    std::vector<ContexteTaille> contextes_;
    std::size_t dernier_ = 0;
    TablePlate<CléTaille, Gardé, RèglesTaille> gardés_;
};

// The common path of the imposed and named sizes: the line `trouve` picks, computed and reported.
template <class Critère>
Résultat TailleChoisie(VariablesCommunes& variables, const SourcesTables& sources, const RéglagesCalcul& réglages,
                       SectionTube& section, Critère trouve, const std::string& manquante)
{
    variables.TempératureDépart = RéglagesLus(réglages).départ;
    if (section.Débit == " ") return Résultat::Succès();
    Fluide fluide;
    if (Résultat r = FluideÀLaTempérature(variables, fluide); !r) return r;
    const SérieTubes* série = nullptr;
    if (Résultat r = SérieTubesDuCode(variables, sources, section.Code, série); !r) return r;
    int i = 1;
    while (i <= variables.NombreTubes && !trouve(*série, i)) ++i;
    if (i > variables.NombreTubes)
        return ÉchecSection(variables, manquante + " n'existe pas dans la série " + NomSérie(sources, section.Code) + ".");
    RésultatsTaille taille;
    taille.perteLinéaire = section.PerteLinéaire;
    CalculeTaille(*série, i, LitNombre(section.Débit), fluide, section.Rugosité, taille);
    Reporte(taille, section);
    return Résultat::Succès();
}

}  // namespace

bool FluideÀTempérature(const VariablesCommunes& variables, double température)
{
    Fluide fluide;
    return LitFluide(variables, température, fluide);
}

int LigneTableFluide(double température)
{
    int n = EntierPair(température + 1);
    if (n == 102) n = 101;
    return n >= 1 && n <= 105 ? n : 0;
}

std::string_view RégimeÉcoulement(double reynolds)
{
    if (reynolds < 2001) return Laminaire;
    if (reynolds > 3000) return Turbulent;
    return Transitoire;
}

double CoefficientFrottement(double reynolds, double rugositéRelative)
{
    const double x0 = -2 * Log10(12 / reynolds + rugositéRelative / 3.7);
    const double x1 = -2 * Log10(2.51 * x0 / reynolds + rugositéRelative / 3.7);
    const double x2 = -2 * Log10(2.51 * x1 / reynolds + rugositéRelative / 3.7);
    const double x = x0 - (x0 - x1) * (x0 - x1) / (x0 + x2 - 2 * x1);
    return std::pow(x, -2);
}

double VitesseTube(double débit, double masseVolumique, double diamètre)
{
    const double débitVolume = débit / (masseVolumique / 1000);  // l/h
    return ArrondiPair(0.3537 * débitVolume / (diamètre * diamètre), 2);
}

double VitesseMaxiOptimisée(double débit)
{
    const double diamètre = 1.128 * std::sqrt(std::pow(débit / 1000, 4) * débit / 22.9);
    return 353.7 * débit / (diamètre * diamètre);
}

Résultat PerteChargeLinéaire(VariablesCommunes& variables, double vitesse, double diamètre,
                             double masseVolumique, double& perteLinéaire, double& rugosité)
{
    if (rugosité == 0) rugosité = RugositéParDéfaut;
    Fluide fluide;
    if (Résultat r = FluideÀLaTempérature(variables, fluide); !r) return r;
    PerteLinéaireDuFluide(fluide, vitesse, diamètre, masseVolumique, perteLinéaire, rugosité);
    return Résultat::Succès();
}

Résultat DimensionnementTube(VariablesCommunes& variables, const SourcesTables& sources,
                             const RéglagesCalcul& réglages, SectionTube& section)
{
    const RéglagesTaille lus = RéglagesLus(réglages);
    variables.TempératureDépart = lus.départ;
    if (QueDesBlancs(section.Débit)) return Résultat::Succès();
    Fluide fluide;
    if (Résultat r = FluideÀLaTempérature(variables, fluide); !r) return r;

    const double débit = LitNombre(section.Débit);
    const double perteMaxi = lus.perteMaxi;

    const SérieTubes* série = nullptr;
    if (Résultat r = SérieTubesDuCode(variables, sources, section.Code, série); !r) return r;
    const int nombre = variables.NombreTubes;
    if (nombre == 0)
        return ÉchecSection(variables, "La série " + NomSérie(sources, section.Code) + " ne contient aucun diamètre.");

    const std::uint64_t passe = variables.SériesLues.Passe();
    const bool gardable = passe != 0 && série->Lecture != 0;
    thread_local DimensionnementsGardés gardés;
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    std::uint32_t contexte = 0;
    if (gardable) {
        gardés.Passe(passe);
        contexte = gardés.Contexte({série->Lecture, bits(section.Rugosité), bits(fluide.viscosité), bits(fluide.masseVolumique),
                                    bits(lus.vitesseMaxi), bits(perteMaxi), réglages.VitesseMaximale});
        if (const DimensionnementsGardés::Gardé* g = gardés.Cherche(contexte, bits(débit))) {
            RésultatsTaille taille;
            const int ligne = static_cast<int>(g->ligne);
            CalculeTaille(*série, ligne, débit, fluide, section.Rugosité, taille, &g->perteLinéaire);
            Reporte(taille, section);
            section.Ligne = LigneEnDeuxChiffres(ligne);
            return Résultat::Succès();
        }
    }
    const double vitesseMaxi = réglages.VitesseMaximale || débit == 0 ? lus.vitesseMaxi : VitesseMaxiOptimisée(débit);

    // From one size below the first that meets the velocity limit...
    int i = 1;
    while (i <= nombre &&
           !(VitesseTube(débit, fluide.masseVolumique, série->Tailles[static_cast<std::size_t>(i - 1)].DiamètreIntérieur) < vitesseMaxi))
        ++i;
    if (i > nombre)
        return ÉchecSection(variables, "Aucun diamètre de la série " + NomSérie(sources, section.Code) +
                                           " ne respecte la vitesse maximale.");
    if (i > 1) --i;

    // ... the first whose loss per metre is within the limit, else the largest.
    RésultatsTaille taille;
    taille.perteLinéaire = section.PerteLinéaire;
    for (;; ++i) {
        CalculeTaille(*série, i, débit, fluide, section.Rugosité, taille);
        if (taille.perteLinéaire <= perteMaxi || i == nombre) break;
    }
    Reporte(taille, section);
    section.Ligne = LigneEnDeuxChiffres(i);
    if (gardable) gardés.Garde(contexte, bits(débit), {static_cast<std::uint32_t>(i), taille.perteLinéaire});
    return Résultat::Succès();
}

Résultat PerteChargeTubeImposé(VariablesCommunes& variables, const SourcesTables& sources,
                               const RéglagesCalcul& réglages, SectionTube& section)
{
    const double voulue = LitNombre(section.Ligne);
    const std::size_t début = section.Ligne.find_first_not_of(' ');
    const std::string ligne = début == std::string::npos ? std::string() : section.Ligne.substr(début);
    return TailleChoisie(
        variables, sources, réglages, section, [&](const SérieTubes&, int i) { return i == voulue; },
        ligne.empty() ? "Le diamètre imposé" : "Le diamètre imposé (ligne " + ligne + ")");
}

Résultat PerteChargeTubeNommé(VariablesCommunes& variables, const SourcesTables& sources,
                              const RéglagesCalcul& réglages, SectionTube& section)
{
    const std::string voulue = section.Désignation;
    return TailleChoisie(
        variables, sources, réglages, section,
        [&](const SérieTubes& série, int i) { return DésignationTaille(série, i - 1) == voulue; },
        "Le diamètre « " + voulue + " »");
}

std::optional<double> RugositéTube(const GrilleDonnéesCellule& données, int colonne, int ligne)
{
    // Read in place: every section sized and every supply row asks it.
    const std::string_view aspect = VueChamp(données, colonne, ligne, AspectTube);
    const std::string_view code = VueChamp(données, colonne, ligne, CatégorieTube);
    const int classe = aspect == "00" ? 0 : aspect == "01" ? 1 : 2;
    static constexpr double galvanisé[] = {0.15, 0.175, 0.2};
    static constexpr double noir[] = {0.045, 0.0675, 0.09};
    static constexpr double lisse[] = {0.001, 0.0015, 0.002};
    if (code == "00") return galvanisé[classe];
    if (code == "01") return noir[classe];
    if (code == "02" || code == "03" || code == "04" || code == "05") return lisse[classe];
    return std::nullopt;
}

Résultat ChoixCalculTube(VariablesCommunes& variables, const SourcesTables& sources,
                         const RéglagesCalcul& réglages, SectionTube& section, int colonne, int ligne,
                         int champMode)
{
    const std::string_view mode = VueChamp(variables.DonnéesCellule, colonne, ligne, champMode);
    if (mode == "00") return DimensionnementTube(variables, sources, réglages, section);
    if (mode == "01") {
        section.Ligne = VueChamp(variables.DonnéesCellule, colonne, ligne, champMode - 4);
        return PerteChargeTubeImposé(variables, sources, réglages, section);
    }
    return Résultat::Succès();
}
