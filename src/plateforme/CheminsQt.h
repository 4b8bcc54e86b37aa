#pragma once
// The suite folder and the case-insensitive lookup of socle/DossierSuite, in Qt's strings.
#include "socle/DossierSuite.h"

#include <QString>

inline QString DossierSuiteQt()
{
    return QString::fromStdString(DossierSuite().string());
}

// The full path of the entry of `dossier` named `nom` without regard to case or Unicode
// normalisation (an exact match first); empty when there is none.
inline QString TrouveSansCasse(const QString& dossier, const QString& nom)
{
    const auto trouvé = TrouveDansDossier(dossier.toStdString(), nom.toStdString());
    return trouvé ? QString::fromStdString(trouvé->string()) : QString();
}
