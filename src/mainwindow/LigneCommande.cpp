/*
 * Rebuilds one path from the arguments the shell split at its blanks.
 */
#include "mainwindow/LigneCommande.h"

std::string LigneCommandeEntière(int argc, const char* const* argv)
{
    std::string texte;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            texte += ' ';
        }
        texte += argv[i];
    }
    return texte;
}
