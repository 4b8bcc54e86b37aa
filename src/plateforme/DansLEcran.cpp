#include "plateforme/DansLEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame the desktop draws around the window: its own once shown, else its parent window's.
QMargins Cadre(const QWidget& fenêtre)
{
    const auto marges = [](const QWidget& w) {
        const QRect dehors = w.frameGeometry();
        const QRect dedans = w.geometry();
        return QMargins(dedans.left() - dehors.left(), dedans.top() - dehors.top(), dehors.right() - dedans.right(),
                        dehors.bottom() - dedans.bottom());
    };
    const QMargins propre = marges(fenêtre);
    if (!propre.isNull() || fenêtre.parentWidget() == nullptr) return propre;
    return marges(*fenêtre.parentWidget()->window());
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
    if (x != dehors.x() || y != dehors.y()) fenêtre.move(x, y);
}
