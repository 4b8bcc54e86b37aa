#include "plateforme/ProgrammesQt.h"

#include "plateforme/CheminsQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

ProgrammesQt::ProgrammesQt(QString dossierSuite) : m_dossierSuite(std::move(dossierSuite)) {}

Résultat ProgrammesQt::Lance(const std::string& nom, const std::string& sousDossier,
                             const std::vector<std::string>& arguments)
{
    if (!EstNomSimple(nom) || (!sousDossier.empty() && !EstNomSimple(sousDossier))) {
        return Résultat::Échec("Nom de programme refusé : " + nom);
    }
    QString dossier = m_dossierSuite;
    if (!sousDossier.empty()) {
        dossier = TrouveSansCasse(m_dossierSuite, QString::fromStdString(sousDossier));
    }
    const QString nomQt = QString::fromStdString(nom);
    QString chemin = dossier.isEmpty() ? QString() : TrouveSansCasse(dossier, nomQt);
    if (chemin.isEmpty() && !dossier.isEmpty() && nomQt.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) {
        chemin = TrouveSansCasse(dossier, nomQt.chopped(4));
    }
    if (chemin.isEmpty()) {
        return Résultat::Échec("Programme introuvable : " + nom);
    }
    const QFileInfo info(chemin);
    if (!info.isFile() || !info.isExecutable()) {
        return Résultat::Échec("Ce fichier n'est pas un programme : " + chemin.toStdString());
    }
    QStringList args;
    for (const std::string& a : arguments) {
        args << QString::fromStdString(a);
    }
    if (!QProcess::startDetached(info.absoluteFilePath(), args, m_dossierSuite)) {
        return Résultat::Échec("Le programme n'a pas pu démarrer : " + chemin.toStdString());
    }
    return Résultat::Succès();
}

RésultatOuverture ProgrammesQt::OuvreDocument(const std::string& chemin)
{
    const QFileInfo info(QString::fromStdString(chemin));
    if (chemin.empty() || !info.exists()) {
        return RésultatOuverture::FichierIntrouvable;
    }
    if (!info.isReadable()) {
        return RésultatOuverture::FichierIllisible;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? RésultatOuverture::Ouvert
                                                                                   : RésultatOuverture::Échec;
}

RésultatOuverture ProgrammesQt::OuvreLien(const std::string& adresse)
{
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    const QString schéma = url.scheme().toLower();
    if (!EstAdresseWeb(adresse) || !url.isValid() || (schéma != "http" && schéma != "https") || url.host().isEmpty()) {
        return RésultatOuverture::AdresseRefusée;
    }
    return QDesktopServices::openUrl(url) ? RésultatOuverture::Ouvert : RésultatOuverture::Échec;
}
