#pragma once
// The radiator, radiator-valve and outlet-fitting catalogues (`FichierCatalogue`): in plain form a
// Windows-1252 text of one field a line, each field between double quotes and followed by CR LF;
// on disk every byte is scrambled (XOR) with a key built from the file's own name, so the files
// are not plain text. The key does not depend on the case or the Unicode normalisation of the
// name: the editor writes "x.rad" and the sizing opens "X.Rad", and both must read the same bytes.
//
// Every reader of the suite (sizing, balancing, summary, selection, browser, editor, Tessivar)
// goes through LitFichierCatalogue, so the key, the unscrambling and the field rule exist once.
#include "socle/EnregistrementAtomique.h"
#include "socle/Resultat.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The three kinds of catalogue, their folder in the suite folder and their extension.
enum class TypeCatalogue { Radiateurs, Robinets, Réglages };

// "Calidrome", "RobinetsRadiateurs", "RéglagesRadiateurs".
std::string_view DossierCatalogue(TypeCatalogue type);
// "rad", "rob", "reg", as the editor writes them (readers may spell them in any case).
std::string_view ExtensionCatalogue(TypeCatalogue type);

// The longest key.
inline constexpr std::size_t TailleMaximaleCléCatalogue = 10000;

// The key of a catalogue file: the bytes (never 0) that scramble it, built from the file's name
// without its folder (what follows the last "/" or "\" of `nomOuChemin`). Between 509 and 9 999
// bytes, the same for every spelling of the name that CléNom takes as one.
std::string CléCatalogue(std::string_view nomOuChemin);
// The same key, shared and never changed, without a copy of its bytes: each call gives the key of
// its own name, whatever keys earlier calls gave are still held (two keys of one expression are
// two keys, never one buffer that the second call wrote over).
std::shared_ptr<const std::string> CléCatalogueCommune(std::string_view nomOuChemin);

// Scrambles, or unscrambles (the same operation), bytes in place: byte k (from 0) is XORed with
// key byte k modulo the key's length, so a key shorter than the file starts again from its first
// byte. An empty key leaves the bytes as they are.
void BrouilleOctets(std::string& octets, std::string_view clé);

// The fields of a plain catalogue (bytes already unscrambled), in UTF-8: a double quote opens a
// field, the next one closes it, every other byte outside a field (line ends) is skipped; every
// "," of a field becomes "." (numbers are stored as typed, with either separator). A field still
// open at the end is dropped.
std::vector<std::string> ChampsCatalogue(std::string_view octetsEnClair);

// The plain bytes of a catalogue, as the editor writes them: each field between double quotes in
// Windows-1252, followed by CR LF. A field cannot hold a double quote: one would be written as
// an apostrophe (see ÉcrivainChamps::Texte) rather than cut the file's fields.
std::string OctetsCatalogueEnClair(const std::vector<std::string>& champs);

// Reads a scrambled catalogue file into its fields. The file is looked up without regard to the
// case of its name ("X.Rad" finds "x.rad"); the key is built from the name. Fails with the
// message of LitFichier ("Fichier introuvable : " + path, "Lecture impossible : " + path); the
// fields are then empty. Never creates a file.
Résultat LitFichierCatalogue(const std::filesystem::path& chemin, std::vector<std::string>& champs);

// Replaces a catalogue file that was just written in plain form by its scrambled form, named as it
// is. The scrambling happens in memory and the file is replaced in one atomic step: there is no
// scratch file, and on any failure the plain file stays as it was and the result says why.
Résultat CodageFichierCatalogue(const std::filesystem::path& chemin,
                                const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

// Writes the fields as a scrambled catalogue file in one atomic step (the editor's save, without a
// plain file ever on disk).
Résultat EnregistreFichierCatalogue(const std::filesystem::path& chemin, const std::vector<std::string>& champs);

// The name of the catalogue file of a brand and a model: brand, "-", model, "." and the kind's
// extension. The brand and the model come from typed text and from project files, so each must
// be a name that stays in its folder (see VérifieNomConfiné: no "/", "\", control character,
// nor "." or ".." alone); the refusal names the faulty one.
Résultat NomFichierCatalogue(TypeCatalogue type, std::string_view marque, std::string_view modèle,
                             std::string& nom);

// The path of that file in the suite folder: the kind's folder and the file, each found without
// regard to case when they exist, else as spelled (so a save creates the file under its own
// name). Fails as NomFichierCatalogue does.
Résultat CheminFichierCatalogue(const std::filesystem::path& dossierSuite, TypeCatalogue type,
                                std::string_view marque, std::string_view modèle,
                                std::filesystem::path& chemin);

// A line of the valve or outlet-fitting lists ("Marque-Modèle", the file's name without its
// extension) cut at its first "-"; a line without "-" gives an empty brand and the whole line as
// the model.
struct MarqueModèle {
    std::string marque;
    std::string modèle;
};
MarqueModèle DécoupeLigneCatalogue(std::string_view ligne);
