#pragma once
// What every program's main() does around its start window.
#include "plateforme/CheminsQt.h"
#include "plateforme/PortsQt.h"

#include <QApplication>
#include <QString>

class QWidget;

// Qt's own dialog texts in French when the translations are installed.
void InstalleTraductionsQt(QApplication& application);
// Closing `fenêtre` ends the program, whatever other windows are open.
void TermineÀLaFermeture(QWidget& fenêtre);

// Runs a program: its ports on Qt (message boxes without a title of their own show
// `titreProgramme`), its start window `Fenêtre` shown, until that window closes.
// The suite folder comes from CALORVANE_SUITE or the executable's place (Mezzalor's sub-folder
// "Convertisseur" leads back to its parent).
template <class Fenêtre>
int ExécuteProgramme(QApplication& application, const QString& titreProgramme)
{
    InstalleTraductionsQt(application);
    PortsQt ports(titreProgramme, DossierSuiteQt());
    InstallationPorts installation(ports.ports());
    Fenêtre& fenêtre = Fenêtre::instance();
    TermineÀLaFermeture(fenêtre);
    fenêtre.show();
    const int code = QApplication::exec();
    Fenêtre::détruitInstance();
    return code;
}
