/*
 * Shows a PDF in one shared tool window that follows whichever window owns it. ChargeFichier
 * adopts the recorded owner, lays the window out, shows it, then loads the document and lays it
 * out again. The static owner pointer links the callers: it is set before ChargeFichier, and
 * QuittePropriétaire has to run before an owner is destroyed. Disposition does the sizing for
 * loading and resizing alike, with a flag against re-entry.
 */
#include "browser/qt/Frm_LecteurPDF.h"

#include "browser/DispositionFenetresAide.h"
#include "browser/DocumentsAide.h"
#include "plateforme/IconeAide.h"
#include "plateforme/PremierPlan.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>

#include <cmath>

namespace {

// Given again at each setParent, which replaces the window's flags. Only the stays-on-top hint is
// carried over from the flags in force.
constexpr Qt::WindowFlags DrapeauxLecteur =
    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsParPixel)); }

}  // namespace

void Frm_LecteurPDF::DéfinitPropriétaire(QWidget* propriétaire) { s_propriétaire = propriétaire; }

void Frm_LecteurPDF::QuittePropriétaire(QWidget* quittant, QWidget* suivant)
{
    if (s_propriétaire == quittant) s_propriétaire = suivant;
    // Only a viewer whose parent is the leaving window moves. Left there, it would be deleted with
    // that parent, as Qt does with children.
    if (!existe() || instance().parentWidget() != quittant) return;
    Frm_LecteurPDF& lecteur = instance();
    // Read before setParent, which hides the window and can lose its place.
    const bool visible = lecteur.isVisible();
    const QPoint place = lecteur.pos();
    lecteur.setParent(suivant, DrapeauxLecteur | (lecteur.windowFlags() & Qt::WindowStaysOnTopHint));
    lecteur.move(place);
    if (visible) lecteur.show();
}

Frm_LecteurPDF::Frm_LecteurPDF(const Ports&) : QWidget(nullptr, DrapeauxLecteur)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QString::fromUtf8(TitreLecteurPDFVide));
    setWindowIcon(IcôneAide());
    resize(TailleDepuisTwips(5355, 5520));

    m_document = new QPdfDocument(this);
    PDFReader1 = new QPdfView(this);
    PDFReader1->setDocument(m_document);
    PDFReader1->setPageMode(QPdfView::PageMode::MultiPage);
    // The page is fitted to the view's width: a scroll bar that came and went with the fit would
    // change that width at each turn, and a page that just fills the height (one A4 page in this
    // A4-shaped view) would make the view lay itself out without end. The bar stays.
    PDFReader1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PDFReader1->setGeometry(120 / TwipsParPixel, 240 / TwipsParPixel, 4935 / TwipsParPixel, 5175 / TwipsParPixel);
}

void Frm_LecteurPDF::ChargeFichier(const std::filesystem::path& dossier, const std::string& fichier)
{
    // With no owner recorded the present parent is kept. The place needs no saving here, since
    // Disposition sets it just after.
    if (s_propriétaire && parentWidget() != s_propriétaire) {
        const bool visible = isVisible();
        setParent(s_propriétaire, DrapeauxLecteur | (windowFlags() & Qt::WindowStaysOnTopHint));
        if (visible) show();
    }
    Disposition();
    MetAuPremierPlan(*this);
    if (!isVisible()) show();
    setWindowTitle(QString::fromStdString(TitreDocument(fichier)));
    if (const auto document = DocumentÀAfficher(DossierSuite(), dossier, fichier)) {
        m_document->load(QString::fromStdString(document->string()));
    } else {
        // Without this the former document would stay under the new caption.
        m_document->close();
    }
    // The frame may be measurable only once the window has been shown, so the first layout can
    // have counted it as zero.
    Disposition();
}

void Frm_LecteurPDF::Disposition()
{
    // setFixedSize below can raise resizeEvent, which calls back here; the flag ends that loop at
    // its first turn.
    if (m_dispositionEnCours) return;
    m_dispositionEnCours = true;
    const QScreen* écran = screen();
    const double hauteurÉcran = (écran != nullptr ? écran->geometry().height() : 800) * double(TwipsParPixel);
    const PlacesLecteurPDF d = DispositionLecteurPDF(hauteurÉcran);
    PDFReader1->setGeometry(Pixels(d.Contrôle.Left), Pixels(d.Contrôle.Top), Pixels(d.Contrôle.Width),
                            Pixels(d.Contrôle.Height));
    // The window's outer size holds the frame the desktop draws around the client area.
    const QSize cadre = frameGeometry().size() - geometry().size();
    // An outer width of 400 pixels with 8 of frame leaves a client width of 392.
    const QSize client(Pixels(d.Fenêtre.Width) - cadre.width(), Pixels(d.Fenêtre.Height) - cadre.height());
    setFixedSize(client);
    move(Pixels(d.Fenêtre.Left), Pixels(d.Fenêtre.Top));
    PDFReader1->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_dispositionEnCours = false;
}

void Frm_LecteurPDF::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    Disposition();
}
