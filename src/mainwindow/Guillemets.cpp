/*
 * Both conversions share one left-to-right replacement, which copies the stretches between matches
 * into a new string.
 */
#include "mainwindow/Guillemets.h"

namespace {

constexpr std::string_view Dollars = "$$$";

std::string Remplace(std::string_view texte, std::string_view cherché, std::string_view remplaçant)
{
    std::string résultat;
    std::size_t début = 0;
    for (std::size_t trouvé = texte.find(cherché); trouvé != std::string_view::npos;
         trouvé = texte.find(cherché, début)) {
        if (résultat.empty()) résultat.reserve(texte.size() + 2 * remplaçant.size());
        résultat.append(texte.substr(début, trouvé - début)).append(remplaçant);
        // Resuming after the whole match keeps matches from overlapping: "$$$$" read back gives a
        // quote followed by one "$".
        début = trouvé + cherché.size();
    }
    résultat.append(texte.substr(début));
    return résultat;
}

}  // namespace

std::string GuillemetsEnDollars(std::string_view texte) { return Remplace(texte, "\"", Dollars); }

std::string DollarsEnGuillemets(std::string champ)
{
    // Returning the by-value parameter moves it, sparing ordinary fields the rebuild.
    if (champ.find(Dollars) == std::string::npos) return champ;
    return Remplace(champ, Dollars, "\"");
}
