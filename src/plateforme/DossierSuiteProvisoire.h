#pragma once
// The suite folder and case-insensitive names, for the Qt side until the shared Qt-free lookup
// takes over: CALORVANE_SUITE when set, else the executable's folder (its parent for a program
// that lives in a sub-folder of the suite, such as Mezzalor in "Convertisseur").
#include <QString>

QString DossierSuiteProvisoire(const QString& sousDossierDuProgramme = {});

// The full path of the entry of `dossier` named `nom` without regard to case or Unicode
// normalisation (an exact match first); empty when there is none.
QString TrouveSansCasse(const QString& dossier, const QString& nom);
