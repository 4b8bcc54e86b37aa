#pragma once
// The launcher's two grids: the register of studies (page "Références études") and the links
// (page "Liens internet"), their headers, the loading of the list files into them and the orders
// they are shown in. Row 0 is the header; row 1, the entry row, is blank after loading; the filled
// rows follow and blank rows come last. A link whose Lien is exactly "ZZZZ" is kept but not shown.
#include "launcher/FichiersListes.h"
#include "socle/Grille.h"

#include <vector>

inline constexpr int LignesGrilleListe = 50;  // the header and 49 blank rows before loading
inline constexpr std::string_view LienMasqué = "ZZZZ";

// Columns of the register grid that the window sizes.
inline constexpr int ColonneAffaire = 2;
inline constexpr int ColonneDate = 4;

// Columns of the links grid.
inline constexpr int ColonneDésignation = 0;
inline constexpr int ColonneObjet = 1;
inline constexpr int ColonneNom = 2;
inline constexpr int ColonneLien = 3;

// An empty grid of 50 rows with its header: "Référence", "Client", "Affaire", "Mission", "Date".
void PrépareGrilleRegistre(Grille& grille);
// The same for "Désignation", "Objet", "Nom", "Lien", with equal neighbours of columns 0 to 2
// shown as one cell, never across a change in the column to their left.
void PrépareGrilleLiens(Grille& grille);

// The rows of a file into the grid from row 1, the grid growing as the rows need.
void RemplitGrille(Grille& grille, const std::vector<LigneListe>& lignes);

// The register's order: references that read whole as a number first, greatest first; then the
// other references in descending alphabetical order (case and accents ignored); blank references
// last. Equal references keep their order.
void OrdonneRegistre(Grille& grille);

// The links' order: by Désignation (character codes, capitals counting, blanks first); within a
// Désignation by Objet, and within a Désignation and Objet by Nom, each compared without its
// surrounding blanks, without regard to case or accents, an empty one last; equal keys keep their
// order. The Objet (Nom) cells of the groups of two rows or more sorted that way are written back
// without their surrounding blanks. A Lien stays with its Nom.
void TriLiensInternet(Grille& grille);

// Makes row 1 blank for a new entry when it is not, moving the rows below down by one (the grid
// grows when its last row is filled); row 1 becomes current.
void OuvreLigneSaisie(Grille& grille);

// Moves the blank rows from row 2 on to the end, the filled ones keeping their order.
void LignesBlanchesÀLaFin(Grille& grille);

// Hides the rows whose Lien is exactly "ZZZZ" (height 0), shows the others.
void MasqueLiensZZZZ(Grille& grille);

// The loading: the file's rows into the prepared grid, put in order, with the entry row open
// (and for the links the blank rows at the end and the "ZZZZ" rows hidden). The grid's drawing is
// suspended meanwhile.
// The rows come as the file was read (LitListe), or as vectors: the same loading.
void ChargeRegistre(Grille& grille, const ListeLue& liste);
void ChargeRegistre(Grille& grille, const std::vector<LigneListe>& lignes);
void ChargeLiens(Grille& grille, const ListeLue& liste);
void ChargeLiens(Grille& grille, const std::vector<LigneListe>& lignes);
