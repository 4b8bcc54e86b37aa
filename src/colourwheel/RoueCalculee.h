#pragma once
// The colour wheel's pictures, computed in memory: the wheel bitmap (32 bits a pixel, bytes blue,
// green, red and one unused, rows stored from the bottom up), its disc mask and soft rim, the
// per-pixel wheel values, the shade bar's rows and the slider's pointer. The host shows what is
// computed here (`ImageChangée`), unscaled; nothing here reads the screen.
#include "colourwheel/ColorWheel.h"
#include "colourwheel/DessinRoue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The shade bar as drawn: `couleurs[i]` is the row at y = lignes − i (row 0 at the bottom), drawn
// from x = 1 up to but not including x = droite; the rest of the bar keeps its background.
struct BarreNuances {
    int lignes = 0;
    int droite = 0;
    std::vector<Couleur> couleurs;
};

// The slider's pointer: a triangle with its tip on the left edge at the position.
struct PointeurCurseur {
    std::array<std::pair<int, int>, 3> sommets{};
    static constexpr Couleur Contour = 0xFF0000u;  // blue
    static constexpr Couleur Remplissage = 0x6E6E6Eu;
};

enum class ImageRoue { Roue, Barre, Curseur };

class RoueCalculee : public DessinRoue {
public:
    // Installs itself as `roue`'s drawing.
    explicit RoueCalculee(ColorWheel& roue);
    ~RoueCalculee() override;
    RoueCalculee(const RoueCalculee&) = delete;
    RoueCalculee& operator=(const RoueCalculee&) = delete;

    // A picture changed: the host repaints it.
    std::function<void(ImageRoue)> ImageChangée;

    // --- DessinRoue ---
    void PrepareWheel() override;
    void ComputeWheel() override;
    void DrawWheel() override;
    void DrawShades() override;
    void DrawSlider() override;
    void InitSlider() override;
    void ApplySliderPosition() override;

    // Blends the rim band into the background, three passes over the rim list.
    void SmoothWheelRim();

    // --- Sampling the wheel ---
    // The pixel under (X, Y) of the wheel picture belongs to the disc.
    bool WheelHitTest(float X, float Y) const;
    // The colour of the base image at (X, Y); nothing outside the bitmap.
    std::optional<Couleur> WheelColorAt(float X, float Y) const;
    // Moves (X, Y) along its ray from the centre to the outermost point of the ray on the disc;
    // to the centre when no point of the ray is on it (no disc yet, radius 0).
    void ClampToWheelRim(float& X, float& Y) const;

    // --- What is shown ---
    int WheelBitmapWidth() const { return largeur_; }
    int WheelBitmapHeight() const { return hauteur_; }
    // The displayed wheel: 4 bytes a pixel, rows from the bottom up.
    const std::vector<std::uint8_t>& WheelDisplayImage() const { return affichage_; }
    const std::vector<std::uint8_t>& WheelBaseImage() const { return base_; }
    const BarreNuances& Barre() const { return barre_; }
    const PointeurCurseur& Pointeur() const { return pointeur_; }

    // --- For tests and measures ---
    const std::vector<std::uint8_t>& WheelMask() const { return masque_; }
    const std::vector<std::int32_t>& RimPixels() const { return bordure_; }
    const std::vector<std::uint8_t>& RimCoverage() const { return couverture_; }
    const std::vector<double>& PixelAxialValues() const { return axiales_; }
    const std::vector<double>& PixelRadialValues() const { return radiales_; }
    bool WheelImageValid() const { return imageValide_; }
    std::uint8_t MarkerValue() const { return marqueur_; }
    // The inner size of the three pictures, in whole pixels.
    int LargeurPixels(const Cadre& cadre) const;
    int HauteurPixels(const Cadre& cadre) const;

private:
    Couleur CouleurBaseOuAffichage(int paramètre, double fixe, double axiale, double radiale, bool affichage) const;
    // DrawWheel's pixels for the HSV wheel of hues and saturations at value `valeur`.
    void DessineTeintesSaturations(double valeur);
    void Montre(ImageRoue image) const;

    ColorWheel& roue_;
    int largeur_ = 0;
    int hauteur_ = 0;
    int octetsLigne_ = 0;
    int dernierOctet_ = -1;
    std::uint8_t marqueur_ = 255;
    std::vector<std::uint8_t> base_;
    std::vector<std::uint8_t> affichage_;
    std::vector<std::uint8_t> masque_;  // 1 on the disc
    std::vector<double> axiales_;
    std::vector<double> radiales_;
    // For the HSV wheel of hues and saturations, what each disc pixel's conversion takes from its
    // hue and saturation alone, kept from one value to the next (empty until the first such draw
    // after ComputeWheel).
    struct FacteursTeinte {
        double unMoinsS, unMoinsSF, unMoinsUnMoinsFS;
        std::int8_t secteur;  // 0 to 5; -1 black (hue out of range), 6 grey (no saturation)
    };
    std::vector<FacteursTeinte> facteursTeinte_;
    std::vector<std::int32_t> bordure_;
    std::vector<std::uint8_t> couverture_;
    bool imageValide_ = false;
    BarreNuances barre_;
    PointeurCurseur pointeur_;
};
