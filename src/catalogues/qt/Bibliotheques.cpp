/*
 * Gives the main window two callbacks; each, when called, opens one catalogue editor on the
 * address of the main window's shared variables.
 */
#include "catalogues/qt/Bibliotheques.h"

#include "catalogues/qt/Frm_BibliothequeRobinetsRadiateurs.h"
#include "catalogues/qt/Frm_BibliothequeTubes.h"
#include "mainwindow/qt/Form1.h"

void InstalleBibliothèques()
{
    Form1::DéfinitBibliothèques({
        [] { Frm_BibliothequeTubes::instance().Affiche(&Form1::instance().Variables()); },
        [] { Frm_BibliothequeRobinetsRadiateurs::instance().Affiche(&Form1::instance().Variables()); },
    });
}
