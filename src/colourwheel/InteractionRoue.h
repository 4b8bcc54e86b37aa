#pragma once
// How the wheel control answers the user: the mouse on the wheel, the shade bar and the slider,
// the Up and Down keys, the host form's Load, the value accessors along and around the wheel, and
// the mouse wheel. Coordinates are pixels of the picture that received the event.
#include "colourwheel/ColorWheel.h"
#include "colourwheel/RoueCalculee.h"

#include <cstdint>
#include <functional>
#include <optional>

enum class ZoneRoue { Roue, Barre };

// What the host does for the control.
struct RappelsInteraction {
    // Keep the pointer inside the picture (its coordinates held within it) until `Libère`.
    std::function<void(ZoneRoue)> Confine;
    std::function<void()> Libère;
    // A left press on the disc: the host saves the colour and closes.
    std::function<void()> EnregistreEtFerme;
};

// Mouse buttons as the events give them.
constexpr int BoutonGauche = 1;
constexpr int BoutonDroit = 2;
// Key codes of the keys the control answers.
constexpr int ToucheHaut = 38;
constexpr int ToucheBas = 40;

// The geometry the mouse wheel reads: the wheel in pixels, the shade bar in twips.
struct GeometrieMolette {
    int centreX = 0, centreY = 0, rayon = 0;
    Cadre barre;
    double twipsParPixelX = 15, twipsParPixelY = 15;
};

// A value and its maximum, as the accessors give them.
struct ValeurEtMax {
    double valeur = 0;
    int maximum = 0;
};

// What one notch of the mouse wheel does.
struct PasMolette {
    enum class Genre { Rien, Curseur, Axial, Radial };
    Genre genre = Genre::Rien;
    int nouvelle = 0;  // the new slider position, or the new value
    // The kind the event carries: 0 the slider, 1 around the wheel, 2 along its radius.
    std::int32_t Évènement() const { return genre == Genre::Axial ? 1 : genre == Genre::Radial ? 2 : 0; }
};

// One notch at `x`, `y` (pixels of the control): `delta` above 1 is a turn away from the user, any
// other a turn toward him; Shift makes every step 1; Ctrl moves along the radius instead of round
// the wheel. Round the wheel the value wraps, along the radius it stops at 0 and the maximum, on
// the shade-bar column (from one bar width left of the bar, no right edge) the slider moves.
PasMolette PasMoletteRoue(double x, double y, int delta, bool shift, bool ctrl, const GeometrieMolette& géométrie,
                          ValeurEtMax axial, ValeurEtMax radial, int positionCurseur, int maxCurseur);

class InteractionRoue {
public:
    InteractionRoue(ColorWheel& roue, RoueCalculee& dessin);

    RappelsInteraction Rappels;

    // --- The wheel picture ---
    void picWheel_MouseDown(int Button, int Shift, float X, float Y);
    void picWheel_MouseMove(int Button, int Shift, float X, float Y);
    void picWheel_MouseUp(int Button, int Shift, float X, float Y);
    // The pick: the colour under (X, Y), or on the rim in its direction, keeping the selection
    // parameter's own value. (X, Y) comes back moved onto the rim when it was off the disc.
    void PickColor(float& X, float& Y);
    static Couleur SnapPureColor(Couleur couleur);

    // --- The shade bar and the slider ---
    void picShades_MouseDown(int Button, int Shift, float X, float Y);
    void picShades_MouseMove(int Button, int Shift, float X, float Y);
    void picShades_MouseUp(int Button, int Shift, float X, float Y);
    void picSlider_MouseDown(int Button, int Shift, float X, float Y);
    void picSlider_MouseMove(int Button, int Shift, float X, float Y);
    // Up and Down, only while the slider shows.
    void UserControl_KeyDown(int KeyCode, int Shift);

    // --- The host form's Load: tracking on, the control ready and drawn ---
    void mForm_Load();

    // --- Along and around the wheel ---
    void SetRadialValue(double valeur);
    double GetRadialValue() const;
    int GetRadialMax() const;
    void SetAxialValue(double valeur);
    double GetAxialValue() const;
    int GetAxialMax() const;

    // --- The mouse wheel: one notch at (x, y), pixels of the control ---
    void MouseWheel(double x, double y, int delta, bool shift, bool ctrl);

private:
    double Valeur(int code) const;
    int Maximum(int code) const;
    void DéfinitValeur(int code, double valeur);
    void Confine(ZoneRoue zone) const;
    void Libère() const;

    ColorWheel& roue_;
    RoueCalculee& dessin_;
};
