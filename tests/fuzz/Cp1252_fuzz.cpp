// The Windows-1252 codec at the file boundary. The input is taken twice: as the bytes of a file
// (every byte must survive the trip to UTF-8 and back) and as a text typed or read elsewhere (what
// the writer makes of it must be stable and never longer than the text).
#include "Fuzz.h"

#include "socle/Cp1252.h"
#include "socle/LettresAccentuees.h"
#include "socle/Utf8.h"

namespace {

void OctetsDeFichier(std::string_view octets)
{
    const std::string texte = Utf8DepuisCp1252(octets);
    PROPRIETE(EstUtf8Valide(texte), "UTF-8 mal formé depuis " + Aperçu(octets));
    std::size_t remplacements = 0;
    const std::string retour = Cp1252DepuisUtf8(texte, &remplacements);
    PROPRIETE(retour == octets, "les octets " + Aperçu(octets) + " reviennent " + Aperçu(retour));
    PROPRIETE(remplacements == 0, "des caractères remplacés au retour de " + Aperçu(octets));
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const auto octet = static_cast<unsigned char>(octets[i]);
        const auto caractère = CaractèreCp1252(octet);
        PROPRIETE(OctetCp1252(caractère) == octet, "l'octet " + std::to_string(octet) + " ne revient pas");
    }
}

void TexteQuelconque(std::string_view texte)
{
    std::size_t remplacements = 0;
    const std::string octets = Cp1252DepuisUtf8(texte, &remplacements);
    PROPRIETE(octets.size() <= texte.size(), "écrit plus d'octets que le texte n'en a : " + Aperçu(texte));
    PROPRIETE(remplacements <= octets.size(), "plus de remplacements que d'octets écrits");
    // What was written reads back as a text that writes the same bytes again.
    const std::string relu = Utf8DepuisCp1252(octets);
    PROPRIETE(Cp1252DepuisUtf8(relu) == octets, "l'écriture de " + Aperçu(texte) + " n'est pas stable");
    // A well-formed text that the code page holds whole comes back as it was, unless a letter and
    // its combining accent were put together.
    if (EstUtf8Valide(texte) && remplacements == 0 && relu != texte) {
        bool accentCombinant = false;
        std::size_t i = 0;
        char32_t c = 0;
        while (i < texte.size())
            if (LitPointDeCode(texte, i, c) && EstAccentCombinant(c)) accentCombinant = true;
        PROPRIETE(accentCombinant, "le texte " + Aperçu(texte) + " revient " + Aperçu(relu));
    }
    // Each code point decoded and encoded again gives back the text's own bytes.
    if (EstUtf8Valide(texte)) {
        std::string réécrit;
        std::size_t i = 0;
        char32_t c = 0;
        while (i < texte.size()) {
            LitPointDeCode(texte, i, c);
            AjouteUtf8(réécrit, c);
        }
        PROPRIETE(réécrit == texte, "le décodage UTF-8 de " + Aperçu(texte) + " ne se réécrit pas à l'identique");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view entrée = OctetsEntrée(données, taille);
    OctetsDeFichier(entrée);
    TexteQuelconque(entrée);
    return 0;
}
