#pragma once
// Build-time tool: paints the media the suite ships (series photographs, technical sheets, the
// general help, the help video) from sources kept in the repository. Everything is drawn here
// with Qt Gui on the offscreen platform; the video's frames are encoded by gst-launch-1.0.
// The output is the same bytes at every run: what a writer would stamp with the time or a random
// number (PDF dates and identifiers, WebM segment identifier and date) is fixed.
#include "shared/VuesCatalogue.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

// One radiator series of the catalogue sources: its file name and its fields as named views.
struct SérieLivrée {
    std::string nomFichier;  // "Ardental-Panneau Horizon.rad"
    FichierCatalogueRadiateurs catalogue;
    std::string NomBase() const;  // the file name without its extension: brand-series
};

// The series of the plain catalogue sources (folder "Calidrome"), in listing order. False with
// `erreur` when a source cannot be read or holds no model.
bool SériesLivrées(const std::filesystem::path& sourcesCalidrome, std::vector<SérieLivrée>& séries,
                   std::string& erreur);

// The kind of radiator a series draws as.
enum class GenreRadiateur { Panneau, Tubulaire, Fonte, Éléments };
GenreRadiateur GenreDeSérie(const FichierCatalogueRadiateurs& c);

// The number of elements a series is shown with: ten, within the model's limits and step.
int ÉlémentsIllustrés(const ModèleRadiateur& m);

// The photograph of a series, as JPEG bytes.
QByteArray PhotoSérie(const SérieLivrée& série);
// The technical sheet of a series, as PDF bytes.
QByteArray CahierTechnique(const SérieLivrée& série);
// The general help, from its text source, as PDF bytes. False with `erreur` when the source
// cannot be read.
bool AideGénérale(const std::filesystem::path& source, QByteArray& pdf, std::string& erreur);
// The help video, encoded into `chemin` by gst-launch-1.0. False with gst-launch's message.
bool VidéoAide(const std::filesystem::path& chemin, std::string& erreur);

// The PDF writer's setup every document shares (no date, no random identifier).
class QPdfWriter;
void PrépareÉcrivainPdf(QPdfWriter& écrivain, const QString& titre);
// The PDF's creation date replaced by a fixed one of the same length (offsets unchanged).
QByteArray PdfSansDate(QByteArray pdf);
// The WebM's segment and track identifiers and its date made fixed.
QByteArray WebmSansHasard(QByteArray webm);

// The font the media write with (metric-compatible with Arial), and a number in French.
QString PoliceMédias();
QString NombreFrançais(const std::string& texte, int décimales = -1);
