#pragma once
// The catalogue editor `Frm_BibliothèqueRobinetsRadiateurs` without its widgets: radiator, valve
// and outlet-fitting catalogues, one at a time, one model or size a column (see CatalogueGrille.h).
// Its grid is edited through ÉditionGrille; this object holds the window's load, the kind of the
// open catalogue, the three layouts, the "Nouveau", "Ouvrir" and "Enregistrer" commands, the
// clipboard commands and the closing.
#include "catalogues/EditionGrille.h"
#include "catalogues/GrilleTarif.h"
#include "shared/FichierCatalogue.h"
#include "socle/Ports.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

struct VariablesCommunes;

inline constexpr std::string_view TitreCatalogues = "Fichiers de radiateurs à eau chaude.";
inline constexpr std::string_view TitreCataloguesRobinets = "Fichiers de robinets de radiateurs à eau chaude.";
inline constexpr std::string_view TitreCataloguesRéglages = "Fichiers raccords de sorties des radiateurs à eau chaude.";

// `TypeBibliothèque` as the window names it: "Radiateur", "Robinet", "RéglageRadiateurs".
std::string_view NomTypeBibliothèque(TypeCatalogue type);
// The Open dialog's filter of a kind ("Radiateurs (*.rad)|*.rad" ...).
std::string_view FiltreCatalogue(TypeCatalogue type);

inline constexpr std::array<std::string_view, 24> ÉtiquettesRadiateurs = {
    "Marque : ", "Modèle : ", "Longueur/élément (m) : ", "Longueur fixe (m) : ", "Delta T référence (K) : ",
    "Date du tarif : ", "Type : ", "Hauteur (m) : ", "Epaisseur (m) : ", "Emission réf (W) : ", "Exposant m : ",
    "Capacité (l) : ", "Nb maxi d'éléments : ", "Nb mini d'éléments : ", "Pas de fabrication : ",
    "Prix / éléments (€ HT) : ", "Prix partie fixe (€ HT) : ", "Surface (m²) : ", "Poids (kg) : ",
    "Perte de charge (KV) : ", "Disponibilité : ", "Libre : ", "Libre : ", "Libre : "};
inline constexpr std::array<std::string_view, 22> ÉtiquettesRobinets = {
    "Marque : ", "Modèle : ", "Date du tarif : ", "θ mini de service (°C) : ", "θ maxi de service (°C) : ",
    "Plage Dif. mini (mbar) : ", "Plage Dif. maxi (mbar) : ", "Pres. Dif. maxi (bar) : ",
    "Pres. Ser. maxi (bar) : ", "Corps : ", "Diamètre : ", "Prix (€ HT) : ", "KV Réglage 10 : ",
    "KV Réglage 9 : ", "KV Réglage 8 : ", "KV Réglage 7 : ", "KV Réglage 6 : ", "KV Réglage 5 : ",
    "KV Réglage 4 : ", "KV Réglage 3 : ", "KV Réglage 2 : ", "KV Réglage 1 : "};
inline constexpr std::array<std::string_view, 14> ÉtiquettesRéglages = {
    "Marque : ", "Modèle : ", "Date du tarif : ", "Corps : ", "Diamètre : ", "Prix (€ HT) : ",
    "Réglage 0.25 : ", "Réglage 0.50 : ", "Réglage 0.75 : ", "Réglage 1.00 : ", "Réglage 1.50 : ",
    "Réglage 2.00 : ", "Réglage 3.00 : ", "Réglage 4.00 : "};

class BibliothèqueCatalogues {
public:
    BibliothèqueCatalogues(Grille& grille, FenetreGrille& fenêtre, const Ports& ports,
                           std::filesystem::path dossierSuite);

    ÉditionGrille Édition;

    // The kind of the catalogue in the grid, and the window's caption.
    TypeCatalogue TypeBibliothèque = TypeCatalogue::Robinets;
    std::string Caption{TitreCatalogues};
    // The window's height in twips (the radiator layout makes it 8125); the grid's is 7500.
    int HauteurFenêtre = 8400;
    static constexpr int HauteurGrille = 7500;
    // The scroll bars the layout asks for: both, or the horizontal one only.
    bool DeuxBarres = true;

    // The window's load: the colours (also into the program's shared state, when given), the kind
    // "Robinet" and its layout; the box is not placed.
    void Form_Load(VariablesCommunes* variables = nullptr);

    void ParamétrageRad();
    void ParamétrageRad1();
    void ParamétrageRob();
    void ParamétrageRég();

    void Mnu_NouveauRad_Click();
    void Mnu_NouveauRob_Click() { NouveauColonnes(TypeCatalogue::Robinets); }
    void Mnu_NouvRacSortie_Click() { NouveauColonnes(TypeCatalogue::Réglages); }
    void Mnu_OuvrirRad_Click() { Ouvre(TypeCatalogue::Radiateurs); }
    void Mnu_OuvrirRob_Click() { Ouvre(TypeCatalogue::Robinets); }
    void Mnu_OuvrirRacSortie_Click() { Ouvre(TypeCatalogue::Réglages); }
    // True when the file was written.
    bool Mnu_Enregistrer_Click();

    void Mnu_CopierColler_Click();
    void Mnu_Copier_Click();
    void Mnu_Coller_Click();

    // The closing: false when the window must stay open (a save asked for that failed).
    bool Form_QueryUnload();

    // What the tariff window of the current cell is built from.
    SourceTarif SourceTarifCourante() const;

private:
    void Ouvre(TypeCatalogue type);
    // The layout of a valve or fitting grid: emptied, 50 rows, 10 columns.
    void ParamétrageColonnes(TypeCatalogue type);
    // A new valve or fitting catalogue: its layout, then 100 columns.
    void NouveauColonnes(TypeCatalogue type);
    // The painting rule of the kind, the alignment and the labels.
    void Peint(TypeCatalogue type, int alignement);
    void DéfinitType(TypeCatalogue type);
    void Étiquettes(TypeCatalogue type);
    bool Abandon();

    Grille& grille_;
    Ports ports_;
    std::filesystem::path dossierSuite_;
};
