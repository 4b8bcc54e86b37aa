/*
 * Draws the heating curve into an image kept by the window, which the picture widget paints and
 * the tooltip reads back pixel by pixel. A resize, validated parameters or an opening asks for a
 * drawing through m_tracé; TracéGraphique marks it done and rebuilds the image. The window is
 * created once and reused, since closing it only hides it.
 */
#include "browser/qt/Frm_CourbeRegulation.h"

#include "browser/TraceCourbe.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/Frm_ParametresCourbeRegulation.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"
#include "socle/Ports.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace {

// Becomes null by itself if the main window, its parent, destroys the dialog; Instance then
// creates another.
QPointer<Frm_CourbeRegulation> s_instance;

// The picture: the kept image, the up-arrow pointer, the read-out as the pointer moves (the same
// position again changes nothing).
class PictureCourbe final : public QWidget {
public:
    // Keeps a reference to the window's image, not a copy: after TracéGraphique replaces the
    // image, update() is enough to show the new one.
    PictureCourbe(Frm_CourbeRegulation& fenêtre, const QImage& image)
        : QWidget(&fenêtre), m_fenêtre(fenêtre), m_image(image)
    {
        // Without tracking, Qt reports moves only while a button is held down.
        setMouseTracking(true);
        setCursor(Qt::UpArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }
    void mouseMoveEvent(QMouseEvent* événement) override
    {
        const QPoint point = événement->position().toPoint();
        if (point == m_dernier) return;
        m_dernier = point;
        const QString texte = m_fenêtre.Lecture(point);
        setToolTip(texte);
        if (texte.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(événement->globalPosition().toPoint(), texte, this);
    }

private:
    Frm_CourbeRegulation& m_fenêtre;
    const QImage& m_image;
    QPoint m_dernier{-1, -1};
};

// The client area of the window in twips, the menu bar not counted.
constexpr int LargeurFenêtre = 15270;
constexpr int HauteurFenêtre = 10020;

}  // namespace

Frm_CourbeRegulation* Frm_CourbeRegulation::Existante() { return s_instance.data(); }

// `fenêtre` counts only when the dialog is created; later calls return the existing one.
Frm_CourbeRegulation& Frm_CourbeRegulation::Instance(Form1& fenêtre)
{
    if (!s_instance) s_instance = new Frm_CourbeRegulation(fenêtre);
    return *s_instance;
}

Frm_CourbeRegulation::Frm_CourbeRegulation(Form1& fenêtre) : QDialog(&fenêtre), m_f(fenêtre)
{
    setObjectName(QStringLiteral("Frm_CourbeRegulation"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* menu = new QMenuBar(this);
    Mnu_Parametres = menu->addAction(QStringLiteral("&Paramètres"));
    Mnu_Parametres->setObjectName(QStringLiteral("Mnu_Parametres"));
    Mnu_Imprimer = menu->addAction(QStringLiteral("Imprimer"));
    Mnu_Imprimer->setObjectName(QStringLiteral("Mnu_Imprimer"));
    connect(Mnu_Parametres, &QAction::triggered, this, [this] { Frm_ParametresCourbeRegulation::Instance(m_f).exec(); });
    // Scaldorn captures the screen as it starts: nothing waits for it, a failure is not reported.
    connect(Mnu_Imprimer, &QAction::triggered, this, [] { (void)PortsInstallés().programmes.LanceProgramme("Scaldorn"); });
    const int hautMenu = menu->sizeHint().height();
    // The menu bar's height is added to the client height, and TracéGraphique finds it again by
    // subtraction: 668 pixels plus a menu of 22 make 690, and 690 - 668 = 22.
    setFixedSize(PixelsArrondisDepuisTwips(LargeurFenêtre), PixelsArrondisDepuisTwips(HauteurFenêtre) + hautMenu);
    Picture1 = new PictureCourbe(*this, m_image);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Covers both ways to the parameters, the menu here and the opening in MontreCourbeRégulation:
    // validating them asks for a new drawing.
    Frm_ParametresCourbeRegulation::Instance(fenêtre).QuandValidé([this] { DemandeTracé(); });
}

void Frm_CourbeRegulation::resizeEvent(QResizeEvent* événement)
{
    QDialog::resizeEvent(événement);
    DemandeTracé();
}

void Frm_CourbeRegulation::DemandeTracé() { m_tracé.Demande(); }

void Frm_CourbeRegulation::TracéGraphique()
{
    m_tracé.Fait();
    const VariablesCommunes& v = m_f.Variables();
    const int hautMenu = height() - PixelsArrondisDepuisTwips(HauteurFenêtre);
    // The picture from the window's outer size, as the design places it.
    const QRect cadre = frameGeometry();
    const TaillePictureCourbe taille = TaillePicture(cadre.width() * TwipsParPixel, cadre.height() * TwipsParPixel);
    // A frame 1034 pixels wide is 15510 twips; less 330 that leaves 15180, or 1012 pixels. The
    // minimum of 1 keeps the image from being null, which QPainter cannot draw on.
    Picture1->setGeometry(PixelsDepuisTwips(50), hautMenu, std::max(1, PixelsDepuisTwips(static_cast<int>(taille.largeur))),
                          std::max(1, PixelsDepuisTwips(static_cast<int>(taille.hauteur))));
    m_image = QImage(Picture1->size(), QImage::Format_RGB32);
    m_image.setDotsPerMeterX(3780);  // 96 per inch: 15 twips a pixel
    m_image.setDotsPerMeterY(3780);
    // A new QImage has undefined contents until it is filled.
    m_image.fill(CouleurQt(v.CouleurInactive));
    IssueCourbe issue;
    {
        // The block ends the painter before the image is shown or a message box opens.
        QPainter peintre(&m_image);
        SurfaceQt s(peintre);
        s.BackColor(v.CouleurInactive);
        const Grille vide;
        // Without a callback or a sheet window, the empty grid takes the sheet's place, so the
        // axes are still drawn.
        const Grille* feuille = FeuilleCourbe().Feuille ? FeuilleCourbe().Feuille() : nullptr;
        ExposantsCatalogues exposants(DossierSuite());
        issue = TracéCourbeRégulation(s, Frm_ParametresCourbeRegulation::Paramètres(), feuille ? *feuille : vide,
                                      exposants, v.CouleurInactive);
    }
    ++m_tracés;
    Picture1->update();
    if (issue == IssueCourbe::Erreur) {
        PortsInstallés().dialogues.MsgBox(std::string(MessageErreurCourbe), BoutonsMessage::OK, IcôneMessage::Critique,
                                         std::string(TitreErreurCourbe));
        // Hiding a dialog also ends its exec(), so a modal opening returns to its caller here.
        hide();
    }
}

// The colour comes from the kept image rather than the screen, because LectureCourbe compares it
// exactly with the curve colours. A point outside the image reads as empty before pixel() is
// called. Positions and sizes go over in twips: pixel (100, 50) becomes (1500, 750).
QString Frm_CourbeRegulation::Lecture(QPoint point) const
{
    if (!m_image.valid(point)) return {};
    const Couleur pixel = CouleurDepuisQt(QColor(m_image.pixel(point)));
    return QString::fromStdString(LectureCourbe(point.x() * TwipsParPixel, point.y() * TwipsParPixel, pixel,
                                                m_image.width() * TwipsParPixel, m_image.height() * TwipsParPixel,
                                                Frm_ParametresCourbeRegulation::Paramètres()));
}
