/*
 * Runs DemandeX11SousWayland over a table of environments and checks what it leaves in
 * QT_QPA_PLATFORM: "xcb" when both displays are set and no platform is named, the starting state
 * otherwise. A guard object sets up each row and restores the variables at its end, so no row
 * depends on the one before.
 */
#include "scaldorn/qt/SessionX11.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets the three variables for one case, and puts them back afterwards.
class Environnement {
public:
    Environnement(const char* wayland, const char* x11, const char* plateforme)
    {
        // The old values are copied into strings before the first Pose, since a pointer from
        // getenv may no longer hold once setenv changes the variable. A variable that was unset
        // stays nullopt, and the destructor then unsets it instead of leaving it empty.
        for (int i = 0; i < 3; ++i) {
            if (const char* v = std::getenv(Noms[i])) anciennes_[i] = v;
        }
        Pose("WAYLAND_DISPLAY", wayland);
        Pose("DISPLAY", x11);
        Pose("QT_QPA_PLATFORM", plateforme);
    }
    ~Environnement()
    {
        for (int i = 0; i < 3; ++i) Pose(Noms[i], anciennes_[i] ? anciennes_[i]->c_str() : nullptr);
    }
    static std::string Plateforme()
    {
        const char* v = std::getenv("QT_QPA_PLATFORM");
        return v ? v : "(aucune)";
    }

private:
    static void Pose(const char* nom, const char* valeur)
    {
        if (valeur) ::setenv(nom, valeur, 1);
        else ::unsetenv(nom);
    }
    static constexpr const char* Noms[3] = {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"};
    std::optional<std::string> anciennes_[3];
};

}  // namespace

TEST(SessionX11, X11DemandéSousWaylandQuandXWaylandEstLà)
{
    struct Cas {
        const char* wayland;
        const char* x11;
        const char* plateforme;
        std::string attendue;
    };
    const Cas cas[] = {
        {"wayland-0", ":0", nullptr, "xcb"},
        {"wayland-0", ":0", "", "xcb"},
        {"wayland-0", nullptr, nullptr, "(aucune)"},   // no X11: the grab will say it failed
        {nullptr, ":0", nullptr, "(aucune)"},          // a plain X11 session
        {"wayland-0", ":0", "offscreen", "offscreen"}, // a platform asked for is kept
    };
    for (const Cas& c : cas) {
        Environnement environnement(c.wayland, c.x11, c.plateforme);
        DemandeX11SousWayland();
        EXPECT_EQ(Environnement::Plateforme(), c.attendue) << (c.wayland ? c.wayland : "-") << " " << (c.x11 ? c.x11 : "-");
    }
}
