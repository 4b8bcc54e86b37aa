#include "browser/qt/AidesHydravex.h"

#include "browser/qt/Frm_AideVideo.h"
#include "browser/qt/Frm_LecteurPDF.h"
#include "mainwindow/qt/Form1.h"

void InstalleAidesHydravex()
{
    // The main window exists once the menu is used: only then is it named as the owner.
    Form1::DéfinitLecteurPDF([](const std::filesystem::path& dossier, const std::string& fichier) {
        Frm_LecteurPDF::DéfinitPropriétaire(&Form1::instance());
        Frm_LecteurPDF::instance().ChargeFichier(dossier, fichier);
    });
}

void AfficheAideVidéoHydravex(int feuille)
{
    Frm_AideVideo::DéfinitPropriétaire(&Form1::instance());
    Frm_AideVideo::Affiche(feuille);
}
