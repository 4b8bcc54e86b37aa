// Mezzalor's memento pages (rich text in "Data", which a user may replace with a page of any
// editor). The input is a page's bytes. Checked: a page is read exactly when it begins with
// "{\rtf" (after blanks and line ends); the page found under another case reads the same, and a
// page that is not rich text gives the one line naming it; a document read, written back, reads the same, and writing it again
// gives the same bytes; a piece of the page's own text is found no later than where it stands.
#include "Fuzz.h"

#include "mezzalor/PageMemento.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// The byte offset of the character (code point) `n` of a UTF-8 text.
std::size_t Octet(std::string_view texte, std::size_t n)
{
    std::size_t i = 0;
    for (; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0u) == 0x80u) continue;
        if (n-- == 0) return i;
    }
    return texte.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const std::optional<DocumentMémento> document = LitPageMémento(contenu);
    // Blanks and line ends before "{\rtf" are allowed: an editor may leave a line end first.
    const std::size_t début = std::min(contenu.find_first_not_of(" \t\r\n"), contenu.size());
    PROPRIETE(document.has_value() == contenu.substr(début).starts_with("{\\rtf"), "lu ou refusé à tort");

    const fs::path dossier = DossierDuProcessus() / "pages";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ÉcritFichier(dossier / "si.RTF", contenu);
    const DocumentMémento chargé = ChargePageMémento(dossier, "SI.rtf");
    if (document)
        PROPRIETE(chargé == *document, "la page lue du dossier diffère de ses octets");
    else
        PROPRIETE(chargé.TextePlat() == "Page introuvable ou illisible : SI.rtf", "page refusée " + Aperçu(chargé.TextePlat()));
    if (!document) return 0;
    PROPRIETE(!document->paragraphes.empty(), "un document sans paragraphe");

    const std::string écrit = ÉcritPageMémento(*document);
    const std::optional<DocumentMémento> relu = LitPageMémento(écrit);
    PROPRIETE(relu && *relu == *document, "le document écrit ne se relit pas : " + Aperçu(écrit));
    PROPRIETE(ÉcritPageMémento(*relu) == écrit, "une seconde écriture change les octets");

    // A piece of the text, from a character chosen by the input's length, searched from the start.
    const std::string texte = document->TextePlat();
    const std::size_t longueur = LongueurCaractères(texte);
    if (longueur > 0 && texte.size() < 100000) {
        const std::size_t position = taille % longueur;
        const std::size_t début = Octet(texte, position);
        const std::string pièce = texte.substr(début, Octet(texte, position + 3) - début);
        const std::optional<std::size_t> trouvée = RechercheSuivante(texte, pièce, 0, 0, 0);
        PROPRIETE(trouvée && *trouvée <= position, "la pièce " + Aperçu(pièce) + " de la position " +
                                                       std::to_string(position) + " n'est pas trouvée avant");
    }
    return 0;
}
