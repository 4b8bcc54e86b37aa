/*
 * Builds the Qt ports, loading the suite's settings during construction, and hands them out as one
 * Ports value.
 */
#include "plateforme/PortsQt.h"

#include "plateforme/CheminsQt.h"

#include <QFile>

RéglagesEnMémoire LitRéglagesSuite(const QString& dossierSuite)
{
    const QString chemin = TrouveSansCasse(dossierSuite, QString::fromUtf8(NomFichierRéglages));
    QFile fichier(chemin);
    // The path is tested first, so an empty one is never opened; both failures give default
    // settings.
    if (chemin.isEmpty() || !fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    return RéglagesEnMémoire(fichier.readAll().toStdString());
}

PortsQt::PortsQt(const QString& titreProgramme, const QString& dossierSuite)
    : dialogues(titreProgramme), programmes(dossierSuite), réglages(LitRéglagesSuite(dossierSuite))
{
}

Ports PortsQt::ports()
{
    return Ports{dialogues, programmes, pressePapiers, imprimante, captureÉcran, http, réglages, événements};
}
