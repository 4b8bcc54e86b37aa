// Scaldorn on a real X11 display (ctest runs these under xvfb-run with the xcb platform; offscreen
// they are skipped): the screen is grabbed and the clipboard is the desktop's own.
#include "BancScaldorn.h"

#include "plateforme/CaptureEcranQt.h"
#include "plateforme/ImagesQt.h"
#include "plateforme/PressePapiersQt.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using SurX11 = BancScaldorn;

namespace {

// A window painted with a known pattern: squares of 10 pixels, red and blue.
class Motif : public QWidget {
public:
    Motif() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int y = 0; y < height(); y += 10)
            for (int x = 0; x < width(); x += 10)
                p.fillRect(x, y, 10, 10, ((x + y) / 10) % 2 ? QColor(200, 0, 0) : QColor(0, 0, 200));
    }
};

QColor Couleur(std::uint32_t argb) { return QColor::fromRgba(argb); }

}  // namespace

TEST_F(SurX11, UnMotifÀLÉcranEstCapturéMontréEtMisDansLePressePapiers)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    Motif motif;
    motif.setGeometry(40, 600, 200, 100);
    motif.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&motif));
    QTest::qWait(100);

    CaptureÉcranQt capture;
    PressePapiersQt pressePapiers;
    Ports ports = faux.ports();
    Ports réels{ports.dialogues, ports.programmes, pressePapiers, ports.imprimante, capture,
                ports.http,      ports.réglages,   ports.événements};
    installation_réelle_.emplace(réels);
    Frm_Imprimante_0& f = Frm_Imprimante_0::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The first crop: the whole screen, the capture window hidden meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QGuiApplication::clipboard()->image().isNull(); }, 5000));
    QTest::qWait(300);
    const ImagePixels& gardée = f.ImageGardée();
    ASSERT_EQ(gardée.largeur, largeurÉcran);
    EXPECT_EQ(Couleur(gardée.pixel(45, 605)), QColor(0, 0, 200));
    EXPECT_EQ(Couleur(gardée.pixel(55, 605)), QColor(200, 0, 0));
    // The capture window is not in its own capture: where its "Imprimer" button stands, the
    // capture shows the desktop beneath.
    const QPoint bouton = f.Command2->mapToGlobal(f.Command2->rect().center());
    EXPECT_NE(Couleur(gardée.pixel(bouton.x(), bouton.y())),
              f.Command2->grab().toImage().pixelColor(f.Command2->rect().center() + QPoint(10, 0)));

    // A selection of the pattern alone.
    Sélectionne(f, {40, 600}, {240, 700});
    ASSERT_EQ(f.ImageGardée().largeur, 200);
    ASSERT_EQ(f.ImageGardée().hauteur, 100);
    for (const QPoint p : {QPoint(0, 0), QPoint(15, 5), QPoint(199, 99), QPoint(105, 55)})
        EXPECT_EQ(Couleur(f.ImageGardée().pixel(p.x(), p.y())), ((p.x() / 10 + p.y() / 10) % 2 ? QColor(200, 0, 0)
                                                                                                 : QColor(0, 0, 200)));
    const QImage pressePapier = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ImagePixelsDepuis(pressePapier), f.ImageGardée());
    // The preview shows it, stretched to the proportion of the area.
    const QImage aperçu = f.Image1->grab().toImage();
    EXPECT_NEAR(static_cast<double>(f.Image1->width()) / f.Image1->height(), 2.0, 0.02);
    EXPECT_EQ(aperçu.pixelColor(2, 2), QColor(0, 0, 200));
    const QDir dossier(QCoreApplication::applicationDirPath() + QStringLiteral("/captures"));
    QDir().mkpath(dossier.path());
    f.grab().save(dossier.filePath(QStringLiteral("ScaldornApercu.png")));

    // The overlay during a drag, as the screen shows it.
    f.Command1_Click();
    Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zone));
    Souris(&zone, QEvent::MouseButtonPress, {30, 590}, Qt::LeftButton, Qt::LeftButton);
    Souris(&zone, QEvent::MouseMove, {260, 720}, Qt::NoButton, Qt::LeftButton);
    QTest::qWait(200);
    const std::optional<ImagePixels> pendant = capture.Capture();
    ASSERT_TRUE(pendant.has_value());
    QImageDepuis(*pendant).save(dossier.filePath(QStringLiteral("ScaldornZone.png")));
    // Inside the outline, the pattern darkened; on it, red over the pattern.
    const QColor dedans = Couleur(pendant->pixel(45, 605));
    EXPECT_NEAR(dedans.blue(), 200 * 175 / 255, 3);
    const QColor trait = Couleur(pendant->pixel(30, 650));
    EXPECT_GT(trait.red(), 60);
    Souris(&zone, QEvent::MouseButtonRelease, {260, 720}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.ImageGardée().largeur, 230);
    EXPECT_TRUE(faux.dialogues.messages.empty());
}
