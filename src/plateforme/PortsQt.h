#pragma once
// Every port on Qt, owned together: what a program's main() installs.
#include "plateforme/BoucleEvenementsQt.h"
#include "plateforme/CaptureEcranQt.h"
#include "plateforme/ClientHttpQt.h"
#include "plateforme/DialoguesQt.h"
#include "plateforme/ImprimanteQt.h"
#include "plateforme/PressePapiersQt.h"
#include "plateforme/ProgrammesQt.h"
#include "socle/Reglages.h"

#include <QString>

class PortsQt {
public:
    // `titreProgramme`: the title of message boxes that name none. The settings are read from the
    // suite folder's settings file; a missing or unreadable file gives no settings.
    PortsQt(const QString& titreProgramme, const QString& dossierSuite);

    Ports ports();

    DialoguesQt dialogues;
    ProgrammesQt programmes;
    PressePapiersQt pressePapiers;
    ImprimanteQt imprimante;
    CaptureÉcranQt captureÉcran;
    ClientHttpQt http;
    RéglagesEnMémoire réglages;
    BoucleÉvénementsQt événements;
};

// Reads the settings file of `dossierSuite` (its name found without regard to case).
RéglagesEnMémoire LitRéglagesSuite(const QString& dossierSuite);
