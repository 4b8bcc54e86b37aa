#pragma once
// `DonnéesCellule`: the data record of each cell, only for the cells that have one. The grid keeps
// its 1001 × 1001 addressing (DansLaGrille) but holds records only where they exist, so an empty
// drawing costs a few megabytes. The whole program reads and writes single fields through
// `LitChamp`, `EcritChamp` and `EffaceChamp`; the project file and the editor's copy, paste and
// insertion move whole records.
#include "shared/CelluleDessin.h"
#include "shared/EnregistrementCellule.h"
#include "socle/Resultat.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GrilleDonnéesCellule {
public:
    GrilleDonnéesCellule();

    bool PossèdeEnregistrement(int colonne, int ligne) const { return Emplacement(colonne, ligne) != 0; }

    // The record of a cell, or null when it has none (or lies outside the grid). The pointer is
    // valid until the next change of the grid's set of records.
    const EnregistrementCellule* Enregistrement(int colonne, int ligne) const;
    EnregistrementCellule* Enregistrement(int colonne, int ligne);

    // The record of a cell, given the blank record first when it has none; null outside the grid.
    EnregistrementCellule* AssureEnregistrement(int colonne, int ligne);

    // The record's text, or the empty text when the cell has none.
    std::string Texte(int colonne, int ligne) const;

    // Gives a cell this record (replacing any other). Returns true when the cell changed; a cell
    // outside the grid is left alone (false).
    bool PoseEnregistrement(int colonne, int ligne, EnregistrementCellule enregistrement);

    // Gives a cell the record of a text, as the project file stores it; the empty text removes
    // the record. A text that is not a record, or a cell outside the grid, is refused with the
    // reason and changes nothing.
    Résultat PoseTexte(int colonne, int ligne, std::string_view texte);

    // Removes a cell's record. Returns true when the cell had one.
    bool EffaceEnregistrement(int colonne, int ligne);

    // Removes every record.
    void EffaceTout();

    // Room for this many records in all, so that a large drawing is read without moving them.
    void Réserve(std::size_t enregistrements);

    std::size_t NombreEnregistrements() const { return enregistrements_.size(); }

    // The cells that have a record, row by row from the top, left to right within a row: what a
    // pass over the whole grid would meet, without visiting the million cells.
    std::vector<CelluleDessin> CellulesEnregistrées() const;

    // The cells whose record may hold computed results: every record given, changed or handed out
    // to be changed (`AssureEnregistrement`, the writable `Enregistrement`, `EcritChamp`,
    // `EffaceChamp`, `PoseEnregistrement`, `PoseTexte`) is marked, and stays so until
    // `MarqueSansRésultats` names its cell. Row by row from the top, left to right within a row.
    // The clearing of the results visits only these cells: the others hold nothing to clear.
    std::vector<CelluleDessin> CellulesÀEffacer();

    // The clearing of the results has just blanked this cell's results: its record is no longer
    // marked. Any later change marks it again.
    void MarqueSansRésultats(int colonne, int ligne);

    // Memory held by the grid, in bytes (records included).
    std::size_t OctetsOccupés() const;

    // Same records in the same cells.
    friend bool operator==(const GrilleDonnéesCellule& a, const GrilleDonnéesCellule& b);

private:
    // 0 when the cell has no record, else the record's position in enregistrements_ plus one.
    std::uint32_t Emplacement(int colonne, int ligne) const { return emplacements_.Lit(colonne, ligne); }
    // The same, to change; only for cells in the grid.
    std::uint32_t& EmplacementÀÉcrire(int colonne, int ligne) { return emplacements_.Écrit(colonne, ligne); }
    std::uint32_t& EmplacementÀÉcrire(std::uint32_t indexCellule)
    {
        return EmplacementÀÉcrire(static_cast<int>(indexCellule / TailleGrille), static_cast<int>(indexCellule % TailleGrille));
    }
    // Gives a cell without a record this one (marked).
    EnregistrementCellule* Ajoute(int colonne, int ligne, EnregistrementCellule enregistrement);
    // Marks the record at this position (the record's position in enregistrements_).
    void Marque(std::size_t position);

    ColonnesGrille<std::uint32_t> emplacements_;
    std::vector<EnregistrementCellule> enregistrements_;  // the records, in no particular order
    std::vector<std::uint32_t> cellules_;               // IndexCellule of each record's cell
    std::vector<std::uint8_t> marques_;                 // 1 for each record that may hold results
    std::vector<std::uint32_t> marquées_;               // IndexCellule of the cells marked since the
                                                        // last look (removed or unmarked ones left in)
};

// The value of a field of a cell: " " when blank, the empty text when the cell has no record,
// lies outside the grid or the field number is outside 0 to 100.
std::string LitChamp(const GrilleDonnéesCellule& données, int colonne, int ligne, int champ);

// The same value read in place, without a copy: valid until the next change of the grid's records
// (the calculation reads millions of fields it only looks at).
std::string_view VueChamp(const GrilleDonnéesCellule& données, int colonne, int ligne, int champ);

// The fields of one cell read in place as VueChamp reads them, its record looked up once (a
// calculation step reads several fields of each cell it passes); valid as VueChamp's values.
class ChampsEnPlace {
public:
    ChampsEnPlace(const GrilleDonnéesCellule& données, int colonne, int ligne)
        : enregistrement_(données.Enregistrement(colonne, ligne))
    {
    }
    std::string_view operator()(int champ) const
    {
        return enregistrement_ == nullptr ? std::string_view{} : enregistrement_->Valeur(champ);
    }

private:
    const EnregistrementCellule* enregistrement_;
};

// Replaces the value of a field of a cell; a cell without a record first receives the blank
// record. Every "§" of `valeur` is left out (it would split the record). A cell outside the grid
// or a field number outside 0 to 100 changes nothing. Returns true when the cell's record changed.
bool EcritChamp(GrilleDonnéesCellule& données, int colonne, int ligne, int champ, std::string_view valeur);

// The fields `premier`, `premier` + 1, … of a cell given `valeurs` in one go
// (`EnregistrementCellule::ChangeValeurs`): the record EcritChamp of each in turn would leave,
// with the same answer.
bool EcritChamps(GrilleDonnéesCellule& données, int colonne, int ligne, int premier,
                 std::span<const std::string_view> valeurs);

// Blanks a field of a cell (one space). A cell without a record keeps none; a cell outside the
// grid or a field number outside 0 to 100 changes nothing. Returns true when the record changed.
bool EffaceChamp(GrilleDonnéesCellule& données, int colonne, int ligne, int champ);
