// Page 0 of the launcher: the picture menu.
#include "launcher/AideLanceur.h"
#include "launcher/MenuProgrammes.h"
#include "launcher/qt/Form1.h"
#include "launcher/qt/ImagesMenu.h"
#include "launcher/qt/OngletsLanceur.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

// Positions and sizes below are given in twips; P turns them into whole pixels one value at a
// time.
constexpr int P(int twips) { return PixelsArrondisDepuisTwips(twips); }

// The trailing hexadecimal is the same colour with its bytes in blue, green, red order: C0, E0, FF
// there is red FF, green E0, blue C0 here.
const QColor FondMenu(0xFF, 0xE0, 0xC0);  // &H00C0E0FF
constexpr int LargeurImage = 2040;
constexpr int HauteurImage = 1770;
constexpr int EspaceImages = 210;  // between two pictures of a row

QGroupBox* Cadre(QWidget* parent, const QString& légende, int gauche, int haut, int largeur, int hauteur)
{
    auto* cadre = new QGroupBox(légende, parent);
    cadre->setGeometry(P(gauche), P(haut), P(largeur), P(hauteur));
    QPalette palette = cadre->palette();
    palette.setColor(QPalette::Window, FondMenu);
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    cadre->setPalette(palette);
    // A child widget does not paint its Window colour by default, so without this the ground set
    // in the palette would stay unseen.
    cadre->setAutoFillBackground(true);
    QFont police(SurfaceQt::FamilleInstallée("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    cadre->setFont(police);
    return cadre;
}

}  // namespace

void Lanceur_Form1::CréeMenu()
{
    QWidget* page = SSTab1->page(PageApplications);
    // Created before the two frames, so it lies beneath them in the stacking order of the page.
    Picture1 = new QWidget(page);
    QPalette fond = Picture1->palette();
    fond.setColor(QPalette::Window, FondMenu);
    Picture1->setPalette(fond);
    Picture1->setAutoFillBackground(true);

    Frame4 = Cadre(page, QStringLiteral("Applications liées :"), 150, 600, 9100, 2930);
    Frame4->setMouseTracking(true);
    // Tracking makes Qt report moves with no button held, and the filter lets the window see them;
    // the Frame4 branch of ÉvénementMenu depends on both.
    Frame4->installEventFilter(this);
    Frame5 = Cadre(page, QStringLiteral("Applications indépendantes :"), 150, 3600, 9100, 4755);

    QFont policeLégende(SurfaceQt::FamilleInstallée("Calibri"));
    policeLégende.setPointSizeF(9.75);
    for (int i = 0; i < NombreImagesMenu; ++i) {
        const ProgrammeMenu& programme = ProgrammeDuMenu(i);
        // The frame becomes the parent of picture and caption, so programme.gauche and
        // programme.haut count from the corner of that frame, not of the page.
        QGroupBox* cadre = programme.cadre == CadreMenu::Liées ? Frame4 : Frame5;
        QLabel* image = new QLabel(cadre);
        image->setGeometry(P(programme.gauche), P(programme.haut), P(LargeurImage), P(HauteurImage));
        // The geometry must be set first: the tile is drawn at image->size(), so it fits without
        // being stretched.
        image->setPixmap(ImageProgrammeMenu(i, image->size()));
        image->setScaledContents(true);
        image->setToolTip(QString::fromUtf8(InfoBulleImage(i).data(), static_cast<qsizetype>(InfoBulleImage(i).size())));
        image->setCursor(Qt::PointingHandCursor);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        // The slot number is the program's index; ÉvénementMenu finds the picture again by it and
        // hands the same number to ClicImage.
        Image1[static_cast<std::size_t>(i)] = image;

        QLabel* légende = new QLabel(QString::fromUtf8(programme.légende.data(), static_cast<qsizetype>(programme.légende.size())), cadre);
        légende->setFont(policeLégende);
        légende->setWordWrap(true);
        légende->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette palette = légende->palette();
        palette.setColor(QPalette::Window, FondMenu);
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));  // &H000000FF
        légende->setPalette(palette);
        légende->setAutoFillBackground(true);
        // Centred under its picture, a little wider so that a caption of three lines keeps them,
        // as tall as its lines (three at most) so as to hide nothing of the row below.
        const int largeur = image->width() + P(EspaceImages) - 2;
        // QRect::bottom() is the last row inside the picture, so +2 leaves one free row: a picture
        // at y 20 and 118 high ends at 137, and its caption starts at 139.
        const int hautLégende = image->geometry().bottom() + 2;
        // heightForWidth depends on the font and word wrap set above, so it must come after them.
        const int lignes = std::min(légende->heightForWidth(largeur), 3 * légende->fontMetrics().lineSpacing() + 2);
        // Half the extra width goes to either side: if P(EspaceImages) is 14, the caption is 12
        // wider than the picture and starts 6 to its left. The height is also cut so as to stop
        // short of the frame's bottom edge.
        légende->setGeometry(image->x() - (largeur - image->width()) / 2, hautLégende, largeur,
                             std::min(lignes, cadre->height() - hautLégende - 2));
        Label1[static_cast<std::size_t>(i)] = légende;
    }
}

// Returns true when the event is used up here, false to let the widget handle it as usual.
bool Lanceur_Form1::ÉvénementMenu(QObject* objet, QEvent* événement)
{
    if (objet == Frame4 && événement->type() == QEvent::MouseMove) {
        ÉcritAide(TexteAideApplicationsLiées(), false);
        return false;
    }
    for (int i = 0; i < NombreImagesMenu; ++i) {
        if (objet != Image1[static_cast<std::size_t>(i)]) continue;
        if (événement->type() == QEvent::MouseMove) {
            ÉcritAide(DescriptionImage(i), true);
        } else if (événement->type() == QEvent::MouseButtonRelease) {
            const auto* souris = static_cast<QMouseEvent*>(événement);
            // Qt sends the release to the widget where the button went down, even if the pointer
            // has since left it. The rectangle test lets the user cancel a click by dragging off
            // the picture.
            if (souris->button() == Qt::LeftButton && Image1[static_cast<std::size_t>(i)]->rect().contains(souris->position().toPoint())) {
                état_->ClicImage(i);
                return true;
            }
        }
        return false;
    }
    return false;
}
