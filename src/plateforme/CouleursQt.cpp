#include "plateforme/CouleursQt.h"

#include <QGuiApplication>
#include <array>

namespace {

struct RôleSystème {
    QPalette::ColorGroup groupe;
    QPalette::ColorRole rôle;
};

// Index of a system colour → the palette role that plays its part on this desktop.
constexpr std::array<RôleSystème, 31> RôlesSystème = {{
    {QPalette::Active, QPalette::Mid},              // 0x00 scroll bar
    {QPalette::Active, QPalette::Dark},             // 0x01 desktop
    {QPalette::Active, QPalette::Highlight},        // 0x02 active title bar
    {QPalette::Inactive, QPalette::Mid},            // 0x03 inactive title bar
    {QPalette::Active, QPalette::Window},           // 0x04 menu
    {QPalette::Active, QPalette::Base},             // 0x05 window background
    {QPalette::Active, QPalette::Shadow},           // 0x06 window frame
    {QPalette::Active, QPalette::WindowText},       // 0x07 menu text
    {QPalette::Active, QPalette::Text},             // 0x08 window text
    {QPalette::Active, QPalette::HighlightedText},  // 0x09 title bar text
    {QPalette::Active, QPalette::Mid},              // 0x0A active border
    {QPalette::Inactive, QPalette::Mid},            // 0x0B inactive border
    {QPalette::Active, QPalette::Dark},             // 0x0C application workspace
    {QPalette::Active, QPalette::Highlight},        // 0x0D selection
    {QPalette::Active, QPalette::HighlightedText},  // 0x0E selected text
    {QPalette::Active, QPalette::Button},           // 0x0F button face
    {QPalette::Active, QPalette::Dark},             // 0x10 button shadow
    {QPalette::Disabled, QPalette::Text},           // 0x11 grey text
    {QPalette::Active, QPalette::ButtonText},       // 0x12 button text
    {QPalette::Disabled, QPalette::WindowText},     // 0x13 inactive title bar text
    {QPalette::Active, QPalette::Light},            // 0x14 button highlight
    {QPalette::Active, QPalette::Shadow},           // 0x15 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 0x16 3-D light
    {QPalette::Active, QPalette::ToolTipText},      // 0x17 info text
    {QPalette::Active, QPalette::ToolTipBase},      // 0x18 info background
    {QPalette::Active, QPalette::Window},           // 0x19 (unused index)
    {QPalette::Active, QPalette::Link},             // 0x1A hot-tracked item
    {QPalette::Active, QPalette::Highlight},        // 0x1B active title gradient
    {QPalette::Inactive, QPalette::Mid},            // 0x1C inactive title gradient
    {QPalette::Active, QPalette::Highlight},        // 0x1D menu selection
    {QPalette::Active, QPalette::Window},           // 0x1E menu bar
}};

}  // namespace

QColor CouleurQt(Couleur couleur) { return CouleurQt(couleur, QGuiApplication::palette()); }

QColor CouleurQt(Couleur couleur, const QPalette& palette)
{
    if (EstCouleurSystème(couleur)) {
        const auto index = static_cast<std::size_t>(IndexCouleurSystème(couleur));
        // An index the desktop does not know shows as the window background.
        const RôleSystème r = index < RôlesSystème.size() ? RôlesSystème[index] : RôleSystème{QPalette::Active, QPalette::Base};
        return palette.color(r.groupe, r.rôle);
    }
    return QColor(RougeDe(couleur), VertDe(couleur), BleuDe(couleur));
}

Couleur CouleurDepuisQt(const QColor& couleur)
{
    const QColor rgb = couleur.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}
