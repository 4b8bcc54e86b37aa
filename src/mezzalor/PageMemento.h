#pragma once
// Mezzalor's memento pages ("SI.rtf", "Sigles-1.rtf", "Vocabulaire de la construction.rtf" in the
// data folder) and the search through them.
//
// The pages are rich text in the subset the shipped pages use: groups, \par, \line, \tab, \b,
// \i, \ul/\ulnone, \fs, \cf with the colour table, \plain, \'hh in Windows-1252, \uN with its
// fallback character(s) (\ucN), the escaped "\\", "\{", "\}", "\~"; the font table, the other
// header tables and every {\*…} destination are skipped, as is every unknown control word. The
// reader gives a document model, paragraphs of styled runs, whose plain text is exactly what the
// view shows: paragraphs joined by "\n", a \line as U+2028, a \tab as "\t". Positions count
// characters (code points), as the view counts them for this text.
//
// Nesting is bounded (deeper groups are read as text of the deepest kept group); a truncated file
// gives what was read; a file that is not rich text gives the one line
// "Page introuvable ou illisible : " + its name.
#include "socle/Couleur.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PassageMémento {
    std::string texte;  // UTF-8
    bool gras = false;
    bool italique = false;
    bool souligné = false;
    double taille = 12;                // points
    std::optional<Couleur> couleur;    // nothing: the view's own text colour
    bool operator==(const PassageMémento&) const = default;
};

struct ParagrapheMémento {
    std::vector<PassageMémento> passages;
    bool operator==(const ParagrapheMémento&) const = default;
};

struct DocumentMémento {
    std::vector<ParagrapheMémento> paragraphes;  // at least one
    std::string TextePlat() const;
    bool operator==(const DocumentMémento&) const = default;
};

// The deepest nesting of groups the reader keeps.
constexpr int ProfondeurMaximaleRtf = 256;

// The document of a page's bytes; nothing when they are not rich text (they do not begin with
// "{\rtf", once blanks and line ends before it are passed).
std::optional<DocumentMémento> LitPageMémento(std::string_view octets);

// The page `nom` of the data folder, found without regard to case; a missing or unreadable page,
// or one that is not rich text, gives the one line "Page introuvable ou illisible : " + nom.
DocumentMémento ChargePageMémento(const std::optional<std::filesystem::path>& dossierDonnées, std::string_view nom);

// The rich text of a document in the subset above (used to write the shipped pages and to check
// that a page reads back as written).
std::string ÉcritPageMémento(const DocumentMémento& document);

// Find-next in a page's plain text: from the selection's start + 1 when a selection of one
// character or more exists, else from the caret; without regard to case for every letter of
// Windows-1252 (é and É, œ and Œ …), inside words too; no wrap. The position of the hit, or
// nothing when there is none or the search text is empty (the view then keeps its selection).
std::optional<std::size_t> RechercheSuivante(std::string_view textePlat, std::string_view recherche,
                                             std::size_t débutSélection, std::size_t longueurSélection,
                                             std::size_t curseur);

// Length of a text in characters (code points), as positions count.
std::size_t LongueurCaractères(std::string_view texte);
