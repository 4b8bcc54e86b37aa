// Build-time tool: writes the media the suite ships into the suite folder.
//
//   MediasSuite <catalogue sources folder> <help text source> <suite folder>
//
// For every radiator series of the sources: "Photos/<brand>-<series>.jpg", and its technical
// sheet in "Cahiers Techniques" (Hydravex) and "CahiersTechniques" (Tessivar); then
// "Aide/HV - Aide générale.pdf" and the help video of "Vidéos de présentation/Feuille 0".
// Any failure ends the tool with its message and a non-zero status, which fails the build.
#include "MediasSuite.h"

#include "shared/FichierCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Nombres.h"
#include "socle/Ports.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

std::string SérieLivrée::NomBase() const { return fs::path(nomFichier).stem().string(); }

bool SériesLivrées(const fs::path& sourcesCalidrome, std::vector<SérieLivrée>& séries, std::string& erreur)
{
    séries.clear();
    for (const std::string& nom : ListeFichiers(sourcesCalidrome, "rad")) {
        std::string octets;
        if (Résultat r = LitFichier(sourcesCalidrome / fs::path(nom), octets); !r) {
            erreur = r.message;
            return false;
        }
        SérieLivrée s{nom, VueCatalogueRadiateurs(ChampsCatalogue(octets))};
        if (s.catalogue.Modèles.empty()) {
            erreur = "Aucun modèle dans " + nom + ".";
            return false;
        }
        séries.push_back(std::move(s));
    }
    if (séries.empty()) {
        erreur = "Aucun catalogue de radiateurs dans " + sourcesCalidrome.string() + ".";
        return false;
    }
    return true;
}

GenreRadiateur GenreDeSérie(const FichierCatalogueRadiateurs& c)
{
    const std::string nom = EnMinusculesAscii(c.Modèle);
    if (nom.find("panneau") != std::string::npos) return GenreRadiateur::Panneau;
    if (nom.find("tubulaire") != std::string::npos || nom.find("tube") != std::string::npos)
        return GenreRadiateur::Tubulaire;
    if (nom.find("fonte") != std::string::npos) return GenreRadiateur::Fonte;
    // A series of unknown name: a steel panel when its "element" is a length of panel, else a
    // radiator of elements.
    return LitNombre(c.LongueurÉlément) >= 0.09 ? GenreRadiateur::Panneau : GenreRadiateur::Éléments;
}

int ÉlémentsIllustrés(const ModèleRadiateur& m)
{
    const int mini = std::max(1, static_cast<int>(LitNombre(m.NbMiniÉléments)));
    const int maxi = std::max(mini, static_cast<int>(LitNombre(m.NbMaxiÉléments)));
    const int pas = std::max(1, static_cast<int>(LitNombre(m.PasFabrication)));
    int n = std::clamp(10, mini, maxi);
    n = mini + (n - mini) / pas * pas;
    return n;
}

QString PoliceMédias()
{
    const QStringList familles = QFontDatabase::families();
    for (const char* f : {"Liberation Sans", "DejaVu Sans"}) {
        if (familles.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
    }
    return QStringLiteral("Sans Serif");
}

QString NombreFrançais(const std::string& texte, int décimales)
{
    if (texte.empty()) return QString();
    QString s = décimales < 0 ? QString::fromStdString(texte) : QString::number(LitNombre(texte), 'f', décimales);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

void PrépareÉcrivainPdf(QPdfWriter& écrivain, const QString& titre)
{
    écrivain.setTitle(titre);
    écrivain.setCreator(QStringLiteral("Calorvane"));
    écrivain.setResolution(1200);
    // A document's own metadata stops the writer from stamping a random identifier and the date.
    const QByteArray xmp =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" +
        titre.toHtmlEscaped().toUtf8() +
        "</rdf:li></rdf:Alt></dc:title><dc:creator><rdf:Seq><rdf:li>Calorvane</rdf:li></rdf:Seq></dc:creator>"
        "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    écrivain.setDocumentXmpMetadata(xmp);
}

QByteArray PdfSansDate(QByteArray pdf)
{
    // "/CreationDate (D:YYYYMMDDHHmmSS…)": every digit of the stamp becomes the fixed date's.
    static const QByteArray clé = "/CreationDate (D:";
    const QByteArray fixe = "20250101000000";
    for (qsizetype i = pdf.indexOf(clé); i >= 0; i = pdf.indexOf(clé, i + 1)) {
        qsizetype j = i + clé.size();
        for (qsizetype k = 0; k < fixe.size() && j < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[j])); ++k, ++j)
            pdf[j] = fixe[k];
        // The time zone that follows keeps its length: its digits become 0, its sign "+".
        for (; j < pdf.size() && pdf[j] != ')'; ++j) {
            if (std::isdigit(static_cast<unsigned char>(pdf[j]))) pdf[j] = '0';
            else if (pdf[j] == '-') pdf[j] = '+';
        }
    }
    return pdf;
}

QByteArray WebmSansHasard(QByteArray webm)
{
    // Near the start, in the segment's Info and Tracks elements: SegmentUID (ID 73 A4, 16 bytes),
    // DateUTC (ID 44 61, 8 bytes) and the track's TrackUID (ID 73 C5, 8 bytes), each with its
    // one-byte size.
    const auto fixe = [&webm](const QByteArray& entête, qsizetype longueur, char octet) {
        const qsizetype i = webm.indexOf(entête);
        if (i < 0 || i > 4096 || i + entête.size() + longueur > webm.size()) return;
        for (qsizetype k = 0; k < longueur; ++k) webm[i + entête.size() + k] = static_cast<char>(octet + k);
    };
    fixe(QByteArray("\x73\xA4\x90", 3), 16, 0x21);
    fixe(QByteArray("\x44\x61\x88", 3), 8, 0);
    fixe(QByteArray("\x73\xC5\x88", 3), 8, 0x31);
    return webm;
}

namespace {

void Erreur(const std::string& message) { std::fprintf(stderr, "MediasSuite : %s\n", message.c_str()); }

bool Écrit(const fs::path& chemin, const QByteArray& octets)
{
    std::error_code e;
    fs::create_directories(chemin.parent_path(), e);
    if (Résultat r = EnregistreAtomiquement(chemin, std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
        !r) {
        Erreur(r.message);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        Erreur("usage : MediasSuite <sources des catalogues> <source de l'aide> <dossier de la suite>");
        return 2;
    }
    // Drawn without any display; Qt's hashes seeded alike at every run, so that the PDF writer
    // lists its fonts in the same order.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const fs::path sources = argv[1];
    const fs::path aide = argv[2];
    const fs::path suite = argv[3];

    std::vector<SérieLivrée> séries;
    std::string erreur;
    if (!SériesLivrées(sources / "Calidrome", séries, erreur)) {
        Erreur(erreur);
        return 1;
    }
    for (const SérieLivrée& s : séries) {
        if (!Écrit(suite / "Photos" / fs::path(s.NomBase() + ".jpg"), PhotoSérie(s))) return 1;
        const QByteArray cahier = CahierTechnique(s);
        for (const char* dossier : {"Cahiers Techniques", "CahiersTechniques"}) {
            if (!Écrit(suite / dossier / fs::path(s.NomBase() + ".pdf"), cahier)) return 1;
        }
    }
    QByteArray guide;
    if (!AideGénérale(aide, guide, erreur)) {
        Erreur(erreur);
        return 1;
    }
    if (!Écrit(suite / "Aide" / "HV - Aide générale.pdf", guide)) return 1;

    const fs::path vidéo = suite / "Vidéos de présentation" / "Feuille 0" / "La feuille des radiateurs.webm";
    std::error_code e;
    fs::create_directories(vidéo.parent_path(), e);
    if (!VidéoAide(vidéo, erreur)) {
        Erreur(erreur);
        return 1;
    }
    std::printf("MediasSuite : %zu séries illustrées, aide et vidéo écrites dans %s\n", séries.size(),
                suite.string().c_str());
    return 0;
}
