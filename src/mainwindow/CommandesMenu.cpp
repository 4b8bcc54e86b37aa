/*
 * Cuts the mask into two-character pairs and leaves a state empty unless its pair is "00" or "01";
 * five characters reach two buttons.
 */
#include "mainwindow/CommandesMenu.h"

ÉtatsBoutons DécodeMasque(std::string_view masque)
{
    ÉtatsBoutons états{};
    for (std::size_t k = 0; k < états.size() && 2 * k + 2 <= masque.size(); ++k) {
        const std::string_view paire = masque.substr(2 * k, 2);
        if (paire == "00")
            états[k] = false;
        else if (paire == "01")
            états[k] = true;
    }
    return états;
}
