#include "plateforme/ProgrammesQt.h"

#include "plateforme/CheminsQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace {

// How long the desktop may take to say which program opens a type.
constexpr int AttenteAssociationMs = 5000;

// Whether the desktop names a program for the file's type, as xdg-mime reads its associations:
// the opener (xdg-open) starts whatever it finds, and reports nothing when it then has no program.
// Nothing when the desktop cannot be asked (no xdg-mime, or it fails or does not answer): the
// opener alone decides then, as it always did.
std::optional<bool> ProgrammeAssocié(const QFileInfo& fichier)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        return std::nullopt;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fichier);
    if (!type.isValid()) {
        return std::nullopt;
    }
    QProcess requête;
    requête.setProgram(xdgMime);
    requête.setArguments({QStringLiteral("query"), QStringLiteral("default"), type.name()});
    requête.setStandardInputFile(QProcess::nullDevice());
    requête.setStandardErrorFile(QProcess::nullDevice());
    requête.start();
    if (!requête.waitForFinished(AttenteAssociationMs)) {
        requête.kill();
        requête.waitForFinished(AttenteAssociationMs);
        return std::nullopt;
    }
    if (requête.exitStatus() != QProcess::NormalExit || requête.exitCode() != 0) {
        return std::nullopt;
    }
    return !requête.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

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
    // A desktop without a program for the type: the same as the opener failing (no association),
    // so that the caller keeps the document or says so rather than thinking it shown.
    if (ProgrammeAssocié(info) == false) {
        return RésultatOuverture::Échec;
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
