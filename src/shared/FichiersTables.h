#pragma once
// The two table files of the pipe formulas, as text (Windows-1252, CR LF; LF alone reads the same).
//
// FichierSérieTubes, "Tubes\<series>.txt", written by the pipe-series editor: one quoted field a
// line. Lines 1 to 4 are the roughness minimum, mean and maximum (mm) and the conductivity of the
// pipe material (W/m.K); then one line a size, at most 100, in increasing size (the automatic
// sizing relies on that order), each of eight fields followed by one TAB: designation, nominal
// diameter in inches, outer diameter (mm), wall thickness (mm), inner diameter (mm), water content
// (l/m), weight (kg/m), outer surface (m²/m).
//
// FichierFluide, "Fluides\<fluid>.txt": two header fields, then one field a line for 0, 1, 2 ...
// °C, at most 110 lines; characters 1 to 4 of a line are the kinematic viscosity in mm²/s times
// 1000, characters 5 to 10 the density in kg/m³ times 100, zero-padded.
//
// The sizing reads the series of every pipe section it computes: a parsed series file is kept
// (CacheSériesTubes) and parsed again only when the file on disk is no longer the one it read.
#include "shared/IdentiteFichier.h"
#include "socle/Resultat.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

constexpr int NombreMaxiTubes = 100;         // size lines of a series
constexpr int NombreMaxiLignesFluide = 110;  // 0 to 109 °C

// Field numbers of a size line (1 to 8).
constexpr int ChampDésignationTube = 1;
constexpr int ChampPouceTube = 2;
constexpr int ChampDiamètreExtérieurTube = 3;
constexpr int ChampEpaisseurTube = 4;
constexpr int ChampDiamètreIntérieurTube = 5;
constexpr int ChampContenanceTube = 6;
constexpr int ChampPoidsTube = 7;
constexpr int ChampSurfaceTube = 8;

// Field k (from 1) of a size line: the text between the (k - 1)-th and the k-th TAB (field 1 from
// the start of the line); to the end of the line when no k-th TAB follows; empty when the line has
// fewer than k - 1 TABs.
std::string_view ChampTube(std::string_view ligne, int k);

// A number of a series file (a header value, a dimension of a size line): the plain reading, a ","
// read as "." as the calculation settings are read. The pipe-series editor once saved numbers as
// typed, so a file may hold "0,0015" or "13,6", which must not read 0 and 13.
double NombreSérieTubes(std::string_view champ);

// The numbers of a size line the calculation reads at every section: its fields 4, 5 and 6 as
// NombreSérieTubes reads them (ChampTube of the line), and where its designation (field 1) ends,
// read once with the line.
struct TailleSérieTubes {
    double Epaisseur = 0;          // wall thickness, mm
    double DiamètreIntérieur = 0;  // mm
    double Contenance = 0;         // l/m
    std::size_t FinDésignation = 0;  // the length of field 1
};

// A series file as read.
struct SérieTubes {
    std::array<double, 4> EnTête{};  // roughness minimum, mean, maximum (mm), conductivity
    std::vector<std::string> Lignes;  // the size lines as they stand (TABs kept)
    std::vector<TailleSérieTubes> Tailles;  // one a line of Lignes, in the same order
    // The reading of a file that gave it (CacheSériesTubes::Lit: a number no other reading in
    // the process has, the same number, the same lines); 0 for a series read otherwise.
    std::uint64_t Lecture = 0;
};

// The numbers of a size line (TailleSérieTubes).
TailleSérieTubes TailleDeLaLigne(std::string_view ligne);

// The designation of size k (from 0) of a series: ChampTube(série.Lignes[k], ChampDésignationTube),
// found where its line was read.
inline std::string_view DésignationTaille(const SérieTubes& série, std::size_t k)
{
    return std::string_view(série.Lignes[k]).substr(0, série.Tailles[k].FinDésignation);
}

// Reads the bytes of a series file; `nomFichier` names it in the messages. Header values are read
// by NombreSérieTubes. Blank lines at the end of the file (a text editor leaves them) are no sizes;
// lines after the `maxiTailles`-th size (the calculation's 100) are not read: the pipe-series
// editor reads them all, so that a longer file is not cut when it saves it again. A file without
// its four header lines fails with "Fichier incomplet : " + nomFichier, and `série` is left
// unchanged.
Résultat LitSérieTubes(std::string_view octets, const std::string& nomFichier, SérieTubes& série,
                       std::size_t maxiTailles = NombreMaxiTubes);

// Reads the bytes of a fluid file into its data lines (at most 110; the two header fields are
// skipped). A file without its two header fields fails with "Fichier incomplet : " + nomFichier,
// and `lignes` is left unchanged.
Résultat LitFluide(std::string_view octets, const std::string& nomFichier, std::vector<std::string>& lignes);

// The parsed series files, each checked against the file on disk at every use: another file at
// the path (the editor's atomic save gives a new one), another size or another time of change
// parse the file again, and so does a file changed shortly before it was read (file
// times are too coarse to tell two quick changes apart); a file that has gone is forgotten.
class CacheSériesTubes {
public:
    // `stabilité`: how long a file must have been left unchanged, when it is read, for its
    // identity alone to vouch for it later.
    explicit CacheSériesTubes(std::chrono::nanoseconds stabilité = std::chrono::seconds(2)) : stabilité_(stabilité) {}

    // The series of the file at `chemin`. On failure (missing or unreadable file:
    // "Fichier introuvable : " + path; incomplete file) `série` is null. `lecture`, when given,
    // receives a number that names this reading of the file: the same number, the same lines (no
    // other reading in the process, by any cache, has it; SérieTubes::Lecture holds it too).
    Résultat Lit(const std::filesystem::path& chemin, const SérieTubes*& série, std::uint64_t* lecture = nullptr);

    // A calculation holds the cache for its whole run (PasseSériesTubes): each file is checked
    // against the disk at its first use in the run, and its later uses take the series as then
    // found, so that a run never mixes two versions of a file and checks it once, not once a
    // section. The series a code names is remembered for the run as well (`Mémorisée`).
    bool EnPasse() const { return passes_ > 0; }
    // The number of the open run, no other run's in the process, by any cache; 0 outside a run.
    std::uint64_t Passe() const { return passes_ > 0 ? passe_ : 0; }
    struct SérieMémorisée {
        const SérieTubes* série = nullptr;
        std::uint64_t lecture = 0;
    };
    // The series last found for `code` under the sources `sources` in this run; null outside a run.
    SérieMémorisée Mémorisée(const void* sources, std::string_view code) const;
    void Mémorise(const void* sources, std::string_view code, SérieMémorisée s);

private:
    friend class PasseSériesTubes;
    using Identité = IdentitéFichier;
    struct Entrée {
        Identité identité;
        bool fiable = false;  // the file had settled when it was read
        SérieTubes série;
        std::uint64_t lecture = 0;
        std::uint64_t passe = 0;  // the run in which the file was last checked
    };
    std::chrono::nanoseconds stabilité_;
    std::unordered_map<std::string, Entrée> entrées_;
    int passes_ = 0;            // runs open (nested runs count as the outer one)
    std::uint64_t passe_ = 0;   // number of the open run
    const void* sourcesMémorisées_ = nullptr;
    // The codes of two digits, as the cells hold them, by their digits' value (the building
    // alternates codes along its paths); any other code by its text.
    std::array<SérieMémorisée, 100> parDeuxChiffres_{};
    std::unordered_map<std::string, SérieMémorisée> mémoire_;
    void Oublie();
};

// The cache held by a calculation for its run (see CacheSériesTubes::EnPasse); nested holds keep
// the outer run.
class PasseSériesTubes {
public:
    explicit PasseSériesTubes(CacheSériesTubes& cache);
    ~PasseSériesTubes();
    PasseSériesTubes(const PasseSériesTubes&) = delete;
    PasseSériesTubes& operator=(const PasseSériesTubes&) = delete;

private:
    CacheSériesTubes& cache_;
};
