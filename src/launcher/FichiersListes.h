#pragma once
// The launcher's two lists on disk: the register of studies "Etudes-Références.txt" (five lines a
// study: Référence, Client, Affaire, Mission, Date) and the links "Liens_Internet.txt" (four lines
// a link: Désignation, Objet, Nom, Lien), in the suite folder. Windows-1252, CR LF, one field a
// line between double quotes, no header, no count, no escape.
//
// A line is one field: one leading and one trailing double quote are taken off and any quote
// inside stays, so a cell holding a double quote comes back as it was saved (reading the line as
// a quoted field would end it at the inner quote and shift every later row).
#include "socle/Grille.h"
#include "socle/Ports.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view NomRegistreEtudes = "Etudes-Références.txt";
inline constexpr std::string_view NomListeLiens = "Liens_Internet.txt";
inline constexpr int ChampsRegistre = 5;
inline constexpr int ChampsLiens = 4;

// One row of a list: its fields in file order.
using LigneListe = std::vector<std::string>;

// The rows of a list file read in one piece: the file's text in UTF-8 and, for each field, where
// it lies in it; `champs` fields a row, a short last row padded with empty fields. What a loading
// reads, without a vector for each row and a string for each field.
class ListeLue {
public:
    int Champs() const { return nombreChamps_; }
    std::size_t Rangées() const { return nombreChamps_ > 0 ? étendues_.size() / static_cast<std::size_t>(nombreChamps_) : 0; }
    bool Vide() const { return étendues_.empty(); }
    // Field `champ` (from 0, below Champs()) of row `rangée` (below Rangées()); valid as long as
    // the list.
    std::string_view Champ(std::size_t rangée, std::size_t champ) const
    {
        const Étendue& é = étendues_[rangée * static_cast<std::size_t>(nombreChamps_) + champ];
        return std::string_view(texte_.data() + é.début, é.fin - é.début);  // within texte_ by construction
    }

private:
    friend ListeLue LitListe(std::string_view octets, int champs);
    struct Étendue {
        std::size_t début = 0;
        std::size_t fin = 0;
    };
    int nombreChamps_ = 0;
    std::string texte_;
    std::vector<Étendue> étendues_;
};

// The rows of a list file's bytes (`champs` ≥ 1), `champs` lines a row; a short last row is padded
// with empty fields and kept. LitLignesListe gives the same rows as vectors of strings.
ListeLue LitListe(std::string_view octets, int champs);
std::vector<LigneListe> LitLignesListe(std::string_view octets, int champs);

// Whether a cell is blank: empty once every blank " " is taken out.
bool EstBlanc(std::string_view texte);
// Whether every cell of a grid's row is blank.
bool LigneBlanche(const Grille& grille, int ligne);

// The file's bytes for the rows 1 to the last of a grid, in grid order, a row of blank cells left
// out; each cell a line between double quotes (a line break inside a cell written as a blank).
std::string OctetsListe(const Grille& grille);

// One list file of one session of the launcher. A file that exists but cannot be read is never
// written in that session (the start-up save would otherwise replace it with an empty list); a
// failed save is reported once a session, and the grid keeps what the user typed.
class FichierListe {
public:
    FichierListe(std::filesystem::path dossier, std::string_view nom, int champs);

    // The file's rows: none when the file is missing; none, with the message "Fichier illisible ou
    // incomplet : " + its name (title "Calorvane"), when it exists but cannot be read.
    ListeLue Charge(Dialogues& dialogues);
    // Replaces the file with the grid's filled rows (atomic save). A failure gives "Erreur lors de
    // l'enregistrement de " + the name + "." the first time only. Nothing is written while the
    // file is marked unreadable.
    void Enregistre(const Grille& grille, Dialogues& dialogues);

    bool Illisible() const { return illisible_; }
    const std::string& Nom() const { return nom_; }
    std::filesystem::path Chemin() const;

private:
    std::filesystem::path dossier_;
    std::string nom_;
    int champs_;
    bool illisible_ = false;
    bool erreurSignalée_ = false;
};
