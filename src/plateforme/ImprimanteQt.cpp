/*
 * Drives one QPrinter and one QPainter for a whole print job. Périphérique() creates the printer
 * at first use, and the methods that choose paper, orientation or printer act on that object. A
 * job then runs from DébutDocument, through drawing and NouvellePage, to FinDocument or
 * AbandonneDocument. Whether m_peintre is active is the test for an open document, and m_surface
 * lives only as long as that document. Lengths come in as twips, 1440 to the inch, and are turned
 * into device pixels from the printer's resolution.
 */
#include "plateforme/ImprimanteQt.h"

#include "plateforme/ImagesQt.h"
#include "plateforme/SurfaceQt.h"
#include "socle/SurfaceEnregistree.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <iterator>

namespace {

const char* const NomImprimantePdf = "PDF";

}  // namespace

ImprimanteQt::ImprimanteQt(QString fichierPdf) : m_fichierPdf(std::move(fichierPdf)) {}

QPrinter& ImprimanteQt::Périphérique()
{
    if (m_imprimante) {
        return *m_imprimante;
    }
    // With a file named, the system is not asked for its default printer at all.
    const QPrinterInfo parDéfaut = EnPdf() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (!parDéfaut.isNull()) {
        m_imprimante = std::make_unique<QPrinter>(parDéfaut, QPrinter::HighResolution);
    } else {
        // No printer: a PDF printer without a file, which prints nothing, unless a file is named.
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_imprimante->setOutputFormat(QPrinter::PdfFormat);
        m_imprimante->setOutputFileName(m_fichierPdf);
    }
    return *m_imprimante;
}

// A document still open at destruction is aborted, not finished.
ImprimanteQt::~ImprimanteQt() { AbandonneDocument(); }

std::vector<std::string> ImprimanteQt::Imprimantes()
{
    if (EnPdf()) {
        return {NomImprimantePdf};
    }
    std::vector<std::string> noms;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) {
        noms.push_back(n.toStdString());
    }
    return noms;
}

std::string ImprimanteQt::ImprimanteCourante()
{
    // In PDF mode the answer comes without setting up the printer.
    if (EnPdf()) {
        return NomImprimantePdf;
    }
    QPrinter& imprimante = Périphérique();
    if (imprimante.outputFormat() == QPrinter::NativeFormat) return imprimante.printerName().toStdString();
    // A file chosen in the printer dialog stands for the printer; without one nothing would print.
    return imprimante.outputFileName().toStdString();
}

bool ImprimanteQt::ChoisitImprimante(const std::string& nom)
{
    if (EnPdf()) {
        return nom == NomImprimantePdf;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(nom));
    // An active painter is drawing on the current QPrinter, so replacing that object during a
    // document would destroy the painter's device.
    if (info.isNull() || m_peintre.isActive()) {
        return false;
    }
    // This is a new QPrinter: paper and orientation set on the previous one are lost, so the
    // printer has to be chosen before them.
    m_imprimante = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return true;
}

int ImprimanteQt::PapierCourant() { return Périphérique().pageLayout().pageSize().windowsId(); }

bool ImprimanteQt::ChoisitPapier(int numéroPapier)
{
    // The number is a Windows paper number, for example 9 for A4. One that Qt doesn't know comes
    // back as Custom and is refused.
    const QPageSize::PageSizeId id = QPageSize::id(numéroPapier);
    if (numéroPapier <= 0 || id == QPageSize::Custom) {
        return false;
    }
    return ChoisitTaille(id);
}

bool ImprimanteQt::ChoisitFormatIsoA(int numéroA)
{
    static constexpr QPageSize::PageSizeId formats[] = {QPageSize::A0, QPageSize::A1, QPageSize::A2, QPageSize::A3,
                                                        QPageSize::A4, QPageSize::A5, QPageSize::A6};
    // The index in the table is the A number itself: 4 gives A4, while 7 is past the end and is
    // refused.
    if (numéroA < 0 || numéroA >= static_cast<int>(std::size(formats))) {
        return false;
    }
    return ChoisitTaille(formats[numéroA]);
}

bool ImprimanteQt::ChoisitTaille(QPageSize::PageSizeId id)
{
    const QPageSize papier(id);
    if (!EnPdf()) {
        // A printer that lists its sizes takes only those; one that lists none is left to judge.
        const QList<QPageSize> possibles = QPrinterInfo(Périphérique()).supportedPageSizes();
        const bool connu = std::any_of(possibles.begin(), possibles.end(),
                                       [&](const QPageSize& p) { return p.id() == id; });
        if (!possibles.isEmpty() && !connu) {
            return false;
        }
    }
    return Périphérique().setPageSize(papier);
}

void ImprimanteQt::ChoisitOrientation(OrientationPapier orientation)
{
    Périphérique().setPageOrientation(orientation == OrientationPapier::Paysage ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
}

bool ImprimanteQt::DialogueImpression()
{
    // The dialog writes the user's choices into the same QPrinter, so the next document uses them
    // without copying anything.
    QPrintDialog dialogue(&Périphérique(), QApplication::activeWindow());
    dialogue.setWindowTitle(QStringLiteral("Impression"));
    return dialogue.exec() == QDialog::Accepted;
}

PageImprimable ImprimanteQt::Page()
{
    const QRectF zone = Périphérique().pageRect(QPrinter::Inch);
    const QRectF papier = Périphérique().paperRect(QPrinter::Inch);
    return {zone.width() * 1440.0,         zone.height() * 1440.0,         Périphérique().resolution(),
            Périphérique().resolution(),   papier.width() * 1440.0,        papier.height() * 1440.0};
}

// At 600 dots per inch, 2880 twips (two inches) become 2880 * 600 / 1440 = 1200 pixels.
double ImprimanteQt::PointsDepuisTwips(double twips) { return twips * Périphérique().resolution() / 1440.0; }

Résultat ImprimanteQt::DébutDocument(const std::string& titre)
{
    // The name is empty when output goes to a file and no file is named. This is refused before
    // the painter starts.
    if (ImprimanteCourante().empty()) {
        return Résultat::Échec("Aucune imprimante n'est installée.");
    }
    // Tested before the title is set, so a refused call leaves the open document's name alone.
    if (m_peintre.isActive()) {
        return Résultat::Échec("Une impression est déjà en cours.");
    }
    Périphérique().setDocName(QString::fromStdString(titre));
    if (!m_peintre.begin(&Périphérique())) {
        return Résultat::Échec("L'impression n'a pas pu commencer sur " + ImprimanteCourante() + ".");
    }
    // Created only once begin() has succeeded. Each document starts with a new surface, in twips,
    // with black on white.
    m_surface = std::make_unique<SurfaceQt>(m_peintre);
    m_surface->ScaleMode(ModeÉchelle::Twips);
    m_surface->ForeColor(CouleurNoire);
    m_surface->BackColor(CouleurBlanche);
    return Résultat::Succès();
}

Résultat ImprimanteQt::DessineImage(const ImagePixels& image, double xTwips, double yTwips, double largeurTwips,
                                    double hauteurTwips)
{
    if (!m_peintre.isActive()) {
        return Résultat::Échec("Aucun document n'est commencé.");
    }
    const QImage q = QImageDepuis(image);
    if (q.isNull()) {
        return Résultat::Échec("L'image à imprimer est vide.");
    }
    // The image is stretched to this rectangle; its proportions are kept only if the caller's
    // width and height keep them.
    const QRectF cible(PointsDepuisTwips(xTwips), PointsDepuisTwips(yTwips), PointsDepuisTwips(largeurTwips),
                       PointsDepuisTwips(hauteurTwips));
    m_peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    m_peintre.drawImage(cible, q);
    return Résultat::Succès();
}

QPainter* ImprimanteQt::PeintreDocument() { return m_peintre.isActive() ? &m_peintre : nullptr; }

double ImprimanteQt::PixelsParTwip() { return PointsDepuisTwips(1); }

Résultat ImprimanteQt::NouvellePage()
{
    if (!m_peintre.isActive()) {
        return Résultat::Échec("Aucun document n'est commencé.");
    }
    // The painter stays active across pages, and m_surface stays the same object, so a reference
    // from SurfacePage() holds until the document ends.
    if (!Périphérique().newPage()) {
        return Résultat::Échec("La page suivante n'a pas pu commencer.");
    }
    if (m_surface) m_surface->Peintre(m_peintre);
    return Résultat::Succès();
}

Résultat ImprimanteQt::FinDocument()
{
    if (!m_peintre.isActive()) {
        return Résultat::Échec("Aucun document n'est commencé.");
    }
    // The surface was built over m_peintre, so it goes before the painter ends. It is gone even
    // when end() fails.
    m_surface.reset();
    if (!m_peintre.end()) {
        return Résultat::Échec("Le document n'a pas pu être envoyé à " + ImprimanteCourante() + ".");
    }
    return Résultat::Succès();
}

void ImprimanteQt::AbandonneDocument()
{
    m_surface.reset();
    if (m_peintre.isActive()) {
        // The abort comes before end(), which would otherwise complete the job. With no document
        // open nothing happens here, so the destructor can call this at any time.
        Périphérique().abort();
        m_peintre.end();
    }
}

Surface& ImprimanteQt::SurfacePage()
{
    if (m_surface) return *m_surface;
    // Outside a document callers still get a surface they can draw on. It is made once, and
    // emptied at each call so that recorded drawing doesn't pile up.
    if (!m_horsDocument) m_horsDocument = std::make_unique<SurfaceEnregistrée>();
    m_horsDocument->Oublie();
    return *m_horsDocument;
}
