#pragma once
// The three layouts carried by a catalogue file (see FichierCatalogue.h), as named fields over the
// fields that LitFichierCatalogue returns. Every value is the field's text as read ("," already
// turned into "."); the readers take numbers from it with LitNombre, as the sizing does.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

// --- Radiators (".rad"): 6 header fields, then 18 fields a model ---

inline constexpr std::size_t ChampsEnTêteRadiateurs = 6;
inline constexpr std::size_t ChampsParModèle = 18;

struct ModèleRadiateur {
    std::string Type;            // the model's name
    std::string Hauteur;         // m
    std::string Epaisseur;       // m
    std::string ÉmissionRéf;     // W per element at the reference temperature difference
    std::string Exposant;        // emission exponent
    std::string Capacité;        // l per element
    std::string NbMaxiÉléments;
    std::string NbMiniÉléments;
    std::string PasFabrication;  // the element count is a multiple of it
    std::string PrixÉléments;    // € HT, a ListeTarif
    std::string PrixPartieFixe;  // € HT, a ListeTarif
    std::string Surface;         // m² per element
    std::string Poids;           // kg per element
    std::string PerteDeCharge;   // the radiator's Kv, m³/h
    std::string Disponibilité;   // a ListeDisponibilité
    std::array<std::string, 3> Libre;
};

struct FichierCatalogueRadiateurs {
    std::string Marque;
    std::string Modèle;           // the series: the file's name after the brand
    std::string LongueurÉlément;  // m
    std::string LongueurFixe;     // m
    std::string DeltaTRéférence;  // K
    std::string DateTarif;
    // The models in file order. They end before the first model whose type is empty (the editor
    // writes none after it); a last model cut short has its missing fields empty.
    std::vector<ModèleRadiateur> Modèles;

    // The model of that type (exact text, compared with the Type field of each model only); the
    // last one when the file repeats a type; nothing when none.
    const ModèleRadiateur* ModèleDuType(const std::string& type) const;
};

FichierCatalogueRadiateurs VueCatalogueRadiateurs(const std::vector<std::string>& champs);

// --- Radiator valves (".rob"): 10 header fields, then 40 fields a column (a valve size) ---

inline constexpr std::size_t ChampsEnTêteRobinets = 10;
inline constexpr std::size_t ChampsParColonneRobinets = 40;
inline constexpr std::size_t RéglagesRobinet = 10;

struct ColonneRobinet {
    std::string Diamètre;  // the pipe designation the valve fits ("15x21")
    std::string Prix;      // € HT
    // Kv (m³/h) at the settings 10 down to 1, in file order: KvRéglage[0] is setting 10.
    std::array<std::string, RéglagesRobinet> KvRéglage;
    std::array<std::string, ChampsParColonneRobinets - 2 - RéglagesRobinet> Libre;

    // The Kv at setting `réglage` (1 to 10); empty for another setting.
    std::string Kv(int réglage) const;
};

struct FichierCatalogueRobinets {
    std::string Marque;
    std::string Modèle;
    std::string DateTarif;
    std::string TempératureMini;      // °C
    std::string TempératureMaxi;      // °C
    std::string PlageDifMini;         // mbar
    std::string PlageDifMaxi;         // mbar
    std::string PressionDifMaxi;      // bar
    std::string PressionServiceMaxi;  // bar
    std::string Corps;
    // Every column the file holds, in order, the empty ones of the editor's grid included; a
    // last column cut short has its missing fields empty.
    std::vector<ColonneRobinet> Colonnes;

    // The first column of that diameter (exact text), nothing when none.
    const ColonneRobinet* Colonne(const std::string& diamètre) const;
};

FichierCatalogueRobinets VueCatalogueRobinets(const std::vector<std::string>& champs);

// --- Outlet fittings (".reg"): 4 header fields, then 46 fields a column (a fitting size) ---

inline constexpr std::size_t ChampsEnTêteRéglages = 4;
inline constexpr std::size_t ChampsParColonneRéglages = 46;
inline constexpr std::size_t RéglagesRaccord = 8;

// The settings of an outlet fitting, in turns, in file order.
inline constexpr std::array<const char*, RéglagesRaccord> ToursRéglage = {"0.25", "0.50", "0.75", "1.00",
                                                                          "1.50", "2.00", "3.00", "4.00"};

struct ColonneRéglage {
    std::string Diamètre;
    std::string Prix;  // € HT
    // Kv (m³/h) at 0.25, 0.50, 0.75, 1.00, 1.50, 2.00, 3.00 and 4.00 turns.
    std::array<std::string, RéglagesRaccord> KvRéglage;
    std::array<std::string, ChampsParColonneRéglages - 2 - RéglagesRaccord> Libre;
};

struct FichierCatalogueRéglages {
    std::string Marque;
    std::string Modèle;
    std::string DateTarif;
    std::string Corps;
    std::vector<ColonneRéglage> Colonnes;  // as for the valves

    const ColonneRéglage* Colonne(const std::string& diamètre) const;
};

FichierCatalogueRéglages VueCatalogueRéglages(const std::vector<std::string>& champs);
