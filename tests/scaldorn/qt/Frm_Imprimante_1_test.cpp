/*
 * Holds a selection drag over a uniformly grey fake capture and compares single pixels of the
 * drawn window with computed colours. The even background makes each expected value one blend of
 * 200, 200, 200 with black or red. The picture is grabbed while the button is still down; the
 * release then hides the window and leaves the selected picture in the capture window.
 */
#include "BancScaldorn.h"

#include <QImage>

using Overlay = BancScaldorn;

namespace {

// The opacity runs from 0 to 255 and the division truncates. At 80 over grey 200, red gives (255 *
// 80 + 200 * 175) / 255 = 217 in its red channel and 137 in the others; black gives 137 in all
// three.
QColor Mélange(QColor dessous, QColor dessus, int opacité)
{
    const auto m = [&](int a, int b) { return (b * opacité + a * (255 - opacité)) / 255; };
    return {m(dessous.red(), dessus.red()), m(dessous.green(), dessus.green()), m(dessous.blue(), dessus.blue())};
}

// Allows 2 levels of rounding difference per channel; alpha is not compared.
bool Proche(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

}  // namespace

TEST_F(Overlay, ÉcranAssombriEtContourRougeÀLaMêmeOpacité)
{
    // A plain screen: light grey.
    ImagePixels gris{largeurÉcran, hauteurÉcran,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(largeurÉcran) * hauteurÉcran, 0xFFC8C8C8u)};
    faux.captureÉcran.contenu = gris;
    Frm_Imprimante_0& f = Démarre();
    f.Command1_Click();
    Frm_Imprimante_1& zone = Frm_Imprimante_1::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zone));
    EXPECT_EQ(zone.geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(zone.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(zone.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(zone.testAttribute(Qt::WA_QuitOnClose));

    Souris(&zone, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    Souris(&zone, QEvent::MouseMove, {300, 200}, Qt::NoButton, Qt::LeftButton);
    const QImage vue = zone.grab().toImage();
    const QColor grisClair(200, 200, 200);
    EXPECT_TRUE(Proche(vue.pixelColor(50, 50), Mélange(grisClair, Qt::black, 80))) << vue.pixelColor(50, 50).name().toStdString();
    EXPECT_TRUE(Proche(vue.pixelColor(200, 150), Mélange(grisClair, Qt::black, 80)));
    // The outline is 6 pixels wide, centred on the rectangle's edges.
    for (const QPoint p : {QPoint(100, 150), QPoint(97, 150), QPoint(102, 150), QPoint(200, 100), QPoint(300, 199)})
        EXPECT_TRUE(Proche(vue.pixelColor(p), Mélange(grisClair, Qt::red, 80)))
            << p.x() << "," << p.y() << " " << vue.pixelColor(p).name().toStdString();
    // With the edge at x = 100 the outline covers 97 to 102, so 95 and 104 each leave one pixel
    // between them and it.
    EXPECT_TRUE(Proche(vue.pixelColor(95, 150), Mélange(grisClair, Qt::black, 80)));
    EXPECT_TRUE(Proche(vue.pixelColor(104, 150), Mélange(grisClair, Qt::black, 80)));
    Souris(&zone, QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(zone.isVisible());
    EXPECT_EQ(f.ImageGardée().largeur, 200);
}
