// The page counter of the radiator sheet's prints ("NuméroPagination", written by the program,
// editable by hand). The input is the file's content. Checked: the number read is one a page could
// carry; a file of plain digits reads as those digits; a page number written as the program
// writes it reads back the same, and writing it again gives the same bytes.
#include "Fuzz.h"

#include "shared/CompteurPages.h"

#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const std::int64_t n = NuméroCompteurPages(contenu);
    PROPRIETE(std::llabs(n) < 9'000'000'000'000'000LL, "nombre lu " + std::to_string(n));

    // Up to nine plain digits, with the line end the program writes: read digit by digit here.
    std::string_view chiffres = contenu;
    if (chiffres.size() >= 2 && chiffres.substr(chiffres.size() - 2) == "\r\n") chiffres.remove_suffix(2);
    if (!chiffres.empty() && chiffres.size() <= 9 &&
        chiffres.find_first_not_of("0123456789") == std::string_view::npos) {
        std::int64_t attendu = 0;
        for (const char c : chiffres) attendu = attendu * 10 + (c - '0');
        PROPRIETE(n == attendu, Aperçu(contenu) + " lu " + std::to_string(n));
    }

    if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()) {
        const std::string écrit = TexteCompteurPages(static_cast<std::int32_t>(n));
        PROPRIETE(NuméroCompteurPages(écrit) == n, "la page " + std::to_string(n) + " ne se relit pas");
        PROPRIETE(TexteCompteurPages(static_cast<std::int32_t>(NuméroCompteurPages(écrit))) == écrit,
                  "une seconde écriture change les octets");
    }
    return 0;
}
