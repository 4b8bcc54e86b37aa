// The wheel control on screen, offscreen: its pictures unscaled, the pointer, the keys and the
// mouse wheel.
#include "colourwheel/qt/RoueCouleur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A notch over `image` as the desktop delivers it: ignored by the picture, it reaches the control.
void Molette(RoueCouleur& r, QWidget* image, QPoint position, int delta, Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    const QPoint p = image->mapTo(&r, position);
    QWheelEvent é(p, r.mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, touches, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&r, &é);
}

}  // namespace

TEST(RoueCouleur, LesImagesÀLeurTailleEtLaListeCachéeAuChargement)
{
    RoueCouleur r(5400, 4680);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    EXPECT_EQ(r.size(), QSize(360, 312));
    EXPECT_EQ(r.picWheel->geometry(), QRect(0, 0, 312, 312));
    EXPECT_EQ(r.picShades->geometry().left(), 322);
    EXPECT_EQ(r.Dessin().WheelBitmapWidth(), 312);
    EXPECT_FALSE(r.chkDrawFixed->isVisible());
    EXPECT_FALSE(r.cboColorSystem->isVisible());
    EXPECT_TRUE(r.cboSelectionParameter->isVisible());
    EXPECT_EQ(r.cboSelectionParameter->count(), 2);
    EXPECT_EQ(r.cboSelectionParameter->currentText(), "Value");
    r.ChargementFormulaire();
    EXPECT_TRUE(r.Roue().Champs().Ready);
    EXPECT_FALSE(r.cboSelectionParameter->isVisible());
    // The wheel as painted: the disc in colour, the corner in the background.
    const QImage image = r.picWheel->grab().toImage();
    EXPECT_EQ(image.size(), QSize(312, 312));
    const QColor rouge = image.pixelColor(300, 156);
    EXPECT_GT(rouge.red(), 200);
    EXPECT_LT(rouge.green(), 100);
    EXPECT_EQ(image.pixelColor(1, 1), r.palette().color(QPalette::Button));
}

TEST(RoueCouleur, LeSurvolLaBarreEtLesTouches)
{
    RoueCouleur r(5400, 4680);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.ChargementFormulaire();
    int couleurs = 0;
    r.Roue().Événements.ColorChange = [&] { ++couleurs; };
    QTest::mouseMove(r.picWheel, QPoint(300, 156));
    EXPECT_GE(couleurs, 1);
    EXPECT_EQ(r.Roue().H(), 0);
    EXPECT_EQ(r.Roue().s(), 94);

    // A press at the top of the bar: the value at its maximum.
    QTest::mousePress(r.picShades, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
    QTest::mouseRelease(r.picShades, Qt::LeftButton, Qt::NoModifier, QPoint(5, 1));
    EXPECT_EQ(r.Roue().V(), 100);
    r.setFocus();
    QTest::keyClick(&r, Qt::Key_Down);
    QTest::keyClick(&r, Qt::Key_Down);
    EXPECT_EQ(r.Roue().V(), 98);
    QTest::keyClick(&r, Qt::Key_Up);
    EXPECT_EQ(r.Roue().V(), 99);
}

TEST(RoueCouleur, LaMoletteParCransEntiers)
{
    RoueCouleur r(5400, 4680);
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    r.ChargementFormulaire();
    std::vector<std::int32_t> navigations;
    r.Roue().Événements.MouseWheelNavigation = [&](std::int32_t& genre) { navigations.push_back(genre); };
    r.Roue().SetColor(RGB(128, 0, 0));  // value 50: the slider half-way
    // A touchpad's small deltas: nothing until they add up to a notch.
    for (int i = 0; i < 3; ++i) Molette(r, r.picWheel, QPoint(156, 156), 30);
    EXPECT_EQ(r.Roue().H(), 0);
    EXPECT_TRUE(navigations.empty());
    Molette(r, r.picWheel, QPoint(156, 156), 30);
    EXPECT_EQ(r.Roue().H(), 12);
    // One notch toward the user, then two at once.
    Molette(r, r.picWheel, QPoint(156, 156), -120);
    EXPECT_EQ(r.Roue().H(), 0);
    Molette(r, r.picWheel, QPoint(156, 156), 240, Qt::ShiftModifier);
    EXPECT_EQ(r.Roue().H(), 2);
    // Over the bar the slider moves.
    const int position = r.Roue().GetSliderPosition();
    Molette(r, r.picShades, QPoint(5, 100), 120);
    EXPECT_EQ(r.Roue().GetSliderPosition(), position - 3);
    EXPECT_EQ(navigations, (std::vector<std::int32_t>{1, 1, 1, 1, 0}));
}
