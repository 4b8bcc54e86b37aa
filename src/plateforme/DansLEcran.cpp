#include "plateforme/DansLEcran.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame the desktop draws around the window: its own once shown, else its parent window's,
// else that of another window of the program on screen (the desktop draws them alike).
QMargins Cadre(const QWidget& fenêtre)
{
    const auto marges = [](const QWidget& w) {
        const QRect dehors = w.frameGeometry();
        const QRect dedans = w.geometry();
        return QMargins(dedans.left() - dehors.left(), dedans.top() - dehors.top(), dehors.right() - dedans.right(),
                        dehors.bottom() - dedans.bottom());
    };
    const QMargins propre = marges(fenêtre);
    if (!propre.isNull()) return propre;
    if (fenêtre.parentWidget() != nullptr) {
        const QMargins parent = marges(*fenêtre.parentWidget()->window());
        if (!parent.isNull()) return parent;
    }
    for (const QWidget* autre : QApplication::topLevelWidgets()) {
        if (autre == &fenêtre || !autre->isVisible()) continue;
        const QMargins m = marges(*autre);
        if (!m.isNull()) return m;
    }
    return propre;
}

}  // namespace

QRect ZoneDisponible(const QWidget& fenêtre)
{
    const QScreen* écran = fenêtre.screen();
    if (écran == nullptr && fenêtre.parentWidget() != nullptr) écran = fenêtre.parentWidget()->screen();
    if (écran == nullptr) écran = QGuiApplication::primaryScreen();
    return écran != nullptr ? écran->availableGeometry() : QRect();
}

QSize TailleClienteMaxi(const QWidget& fenêtre)
{
    const QRect zone = ZoneDisponible(fenêtre);
    const QMargins cadre = Cadre(fenêtre);
    return {std::max(1, zone.width() - cadre.left() - cadre.right()), std::max(1, zone.height() - cadre.top() - cadre.bottom())};
}

void PlaceDansLÉcran(QWidget& fenêtre)
{
    const QRect zone = ZoneDisponible(fenêtre);
    if (zone.isEmpty()) return;
    const QMargins cadre = Cadre(fenêtre);
    const QRect dehors = fenêtre.geometry().marginsAdded(cadre);
    int x = dehors.x(), y = dehors.y();
    x = std::max(zone.left(), std::min(x, zone.right() + 1 - dehors.width()));
    y = std::max(zone.top(), std::min(y, zone.bottom() + 1 - dehors.height()));
    // The client area placed (a move would mean the frame's corner once the desktop has drawn it,
    // the client's before).
    if (x != dehors.x() || y != dehors.y())
        fenêtre.setGeometry(QRect(QPoint(x + cadre.left(), y + cadre.top()), fenêtre.size()));
}
