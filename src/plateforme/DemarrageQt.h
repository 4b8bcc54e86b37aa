#pragma once
// What every program's main() does around its start window.
#include "plateforme/CheminsQt.h"
#include "plateforme/PortsQt.h"
#include "socle/FormatNombres.h"

#include <QApplication>
#include <QString>

class QWidget;

// Qt's own texts (file dialogs, standard buttons, the context menu of text boxes) in French,
// whatever the user's locale, since every text of the suite is French. Without Qt's translations
// installed (Debian's qt6-translations-l10n) they stay as Qt has them.
void InstalleTraductionsQt(QApplication& application);

// What every program does once its QApplication exists, before any window: Qt's French texts, and
// the process's numeric locale back to "C", which creating the QApplication switched to the
// user's (under a French locale, C library code such as the spreadsheet writer would write "1,5").
void PrépareApplication(QApplication& application);
// Closing `fenêtre` ends the program, whatever other windows are open.
void TermineÀLaFermeture(QWidget& fenêtre);

// Runs a program: its ports on Qt (message boxes without a title of their own show
// `titreProgramme`), its start window `Fenêtre` shown, until that window closes.
// The suite folder comes from CALORVANE_SUITE or the executable's place (Mezzalor's sub-folder
// "Convertisseur" leads back to its parent).
template <class Fenêtre>
int ExécuteProgramme(QApplication& application, const QString& titreProgramme)
{
    PrépareApplication(application);
    PortsQt ports(titreProgramme, DossierSuiteQt());
    InstallationPorts installation(ports.ports());
    Fenêtre& fenêtre = Fenêtre::instance();
    TermineÀLaFermeture(fenêtre);
    fenêtre.show();
    const int code = QApplication::exec();
    Fenêtre::détruitInstance();
    RestaureSéparateurs();
    return code;
}
