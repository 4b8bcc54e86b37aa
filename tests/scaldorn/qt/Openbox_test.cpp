// Scaldorn's windows under a window manager (ctest runs these under xvfb-run with openbox and the
// xcb platform; elsewhere they are skipped): which window the screen shows in front, which one has
// the keyboard, and what the task bar is told of the options window.
#include "BancScaldorn.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

using SurOpenbox = BancScaldorn;

namespace {

// What xprop reads of a window's properties.
QString Propriétés(WId fenêtre, const QStringList& noms)
{
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xprop.isEmpty()) return {};
    QProcess p;
    p.start(xprop, QStringList{QStringLiteral("-id"), QString::number(fenêtre)} + noms);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window the X server shows at a point of the screen (through the window manager's frames).
QWindow* Devant(QPoint point) { return QGuiApplication::topLevelAt(point); }

// A point where the two windows overlap.
QPoint Recouvrement(const QWidget& a, const QWidget& b)
{
    return a.frameGeometry().intersected(b.frameGeometry()).center();
}

}  // namespace

TEST_F(SurOpenbox, LesOptionsPassentDevantPrennentLeClavierEtLeRestentAprèsUneZone)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    Frm_Imprimante_0& f = Démarre();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isActiveWindow(); }, 5000));

    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    const QPoint commun = Recouvrement(o, f);
    ASSERT_FALSE(commun.isNull());
    // In front, with the keyboard: what is typed goes into its first box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == o.windowHandle(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Devant(commun) == o.windowHandle(); }, 5000));
    EXPECT_TRUE(o.isAncestorOf(QApplication::focusWidget()));
    // A window of the task bar: a normal window, not skipped, not a transient of another.
    const QString propriétés =
        Propriétés(o.winId(), {"_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "WM_TRANSIENT_FOR"});
    EXPECT_TRUE(propriétés.contains("_NET_WM_WINDOW_TYPE_NORMAL")) << propriétés.toStdString();
    EXPECT_FALSE(propriétés.contains("SKIP_TASKBAR")) << propriétés.toStdString();
    EXPECT_TRUE(propriétés.contains("WM_TRANSIENT_FOR:  not found")) << propriétés.toStdString();

    // "Zone", then a selection: the capture window comes back, the options stay in front.
    Sélectionne(f, {100, 100}, {400, 300});
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isVisible(); }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(f.ImageGardée().largeur, 300);
    EXPECT_EQ(Devant(Recouvrement(o, f)), o.windowHandle());

    // The user brings the capture window in front…
    f.raise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Devant(Recouvrement(o, f)) == f.windowHandle(); }, 5000));
    QTest::qWait(300);
    // … then "Options" brings them back in front, with the keyboard.
    f.Command3_Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Devant(Recouvrement(o, f)) == o.windowHandle(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == o.windowHandle(); }, 5000));
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_TRUE(o.Ecran_Largeur->text().endsWith('5') || o.Ecran_Largeur->text() == "5");
    EXPECT_TRUE(faux.dialogues.messages.empty());
}
