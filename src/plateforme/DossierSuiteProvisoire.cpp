/*
 * Finds the suite's folder from the environment or the executable's place, and an entry of a
 * folder by a loosely written name; nothing is remembered between calls.
 */
#include "plateforme/DossierSuiteProvisoire.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DossierSuiteProvisoire(const QString& sousDossierDuProgramme)
{
    const QString variable = qEnvironmentVariable("CALORVANE_SUITE");
    if (!variable.isEmpty()) {
        return QDir(variable).absolutePath();
    }
    QDir dossier(QCoreApplication::applicationDirPath());
    // Run from ".../Suite/convertisseur" with "Convertisseur" given, this yields ".../Suite"; a
    // program lying elsewhere keeps its own folder.
    if (!sousDossierDuProgramme.isEmpty() &&
        dossier.dirName().compare(sousDossierDuProgramme, Qt::CaseInsensitive) == 0) {
        dossier.cdUp();
    }
    return dossier.absolutePath();
}

QString TrouveSansCasse(const QString& dossier, const QString& nom)
{
    const QDir d(dossier);
    if (nom.isEmpty() || !d.exists()) {
        return {};
    }
    if (QFileInfo::exists(d.filePath(nom))) {
        return d.filePath(nom);
    }
    // An accented letter may be stored as one character or as a letter plus its accent: unless
    // both sides are composed, they would differ.
    const QString cherché = nom.normalized(QString::NormalizationForm_C);
    const QStringList entrées = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& e : entrées) {
        if (e.normalized(QString::NormalizationForm_C).compare(cherché, Qt::CaseInsensitive) == 0) {
            return d.filePath(e);
        }
    }
    return {};
}
