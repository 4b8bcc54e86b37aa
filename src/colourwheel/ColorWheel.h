#pragma once
// The colour wheel control as one Qt-free object: the one colour it holds in its three forms
// (the colour number, red/green/blue, and hue/lightness-or-value/saturation of the current colour
// system), its persisted properties, its six events, the lists and check box it carries, and the
// layout of its constituent controls in twips. The drawing is asked of a `DessinRoue`; the host
// (the Qt widget, or a test) gives the screen's measures, the colour translation and the timers.
//
// Parameter codes, for the selection parameter and the wheel's two axes: 0 hue, 1 lightness (HSL)
// or value (HSV), 2 saturation, 3 red, 4 green, 5 blue. Colour systems: 0 HSV, 1 HSL.
#include "colourwheel/ControlesRoue.h"
#include "colourwheel/DessinRoue.h"
#include "colourwheel/ModelesCouleur.h"
#include "socle/Couleur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The outcome of a property set: an error number with the control's name as its source.
struct ResultatRoue {
    int erreur = 0;      // 0: done
    std::string source;  // "ColorWheel" on failure

    static ResultatRoue Succès() { return {}; }
    static ResultatRoue Échec(int numéro) { return {numéro, "ColorWheel"}; }
    explicit operator bool() const { return erreur == 0; }
};
constexpr int ErreurValeurPropriétéInvalide = 380;
constexpr int ErreurIndiceHorsLimites = 9;

// The host's store of persisted properties: a number per key (booleans −1 for true, 0 for false).
using MagasinProprietes = std::map<std::string, std::int64_t, std::less<>>;

// How the platform realises the sizes and places the layout gives.
enum class RealisationTaille {
    // What a screen does: whole pixels, the control's own size rounded up (so that a least size
    // that is not a whole number of pixels is not asked for again and again), the constituent
    // controls' places and sizes to the nearest pixel.
    PixelsEntiersParExces,
    Exacte,  // the twips as given
};

// What the host gives the control.
struct HoteRoue {
    double TwipsParPixelX = 15;
    double TwipsParPixelY = 15;
    // The height of a drop-down list in the control's font, twips (the layout reads it only).
    int HauteurListe = 300;
    // The size, in twips, of a label fitted to the caption in the control's font.
    std::function<std::pair<int, int>(const std::string&)> TailleLibellé;
    RealisationTaille Réalisation = RealisationTaille::PixelsEntiersParExces;
    // The host runs the control (not a form designer).
    bool UserMode = true;
    // The control sits on a form whose Load makes it ready; otherwise it is ready at once.
    bool SurFormulaire = false;
    // Colour numbers to plain RGB; when not given, system colours cannot be translated.
    TraductionCouleur Traduction;
    // The control changed its own size (a size request): the host shows the new size.
    std::function<void()> TailleDemandée;
    // Start the one-shot 1 ms timers; their ticks call tmrDraw_Timer and tmrFixSize_Timer.
    std::function<void()> DémarreTmrDraw;
    std::function<void()> DémarreTmrFixSize;
    // A persisted property changed (its key).
    std::function<void(std::string_view)> PropertyChanged;
};

// The control's events, none with arguments but the last.
struct EvenementsRoue {
    std::function<void()> ColorChange;
    std::function<void()> ParameterValueChange;
    std::function<void()> SelectionParameterChange;
    std::function<void()> DrawFixedChange;
    std::function<void()> ColorSystemChange;
    // 0 the slider moved, 1 the parameter around the wheel, 2 the one along its radius.
    std::function<void(std::int32_t&)> MouseWheelNavigation;
};

// The control's fields, in the names its parts share.
struct ChampsRoue {
    // --- The colour ---
    Couleur ShadeBaseColor = 0;  // the plain colour whose other two parameters define the shade bar
    Couleur Color = 0;           // as last stored; −1 (all bits) only between two steps
    int SelectionParameter = 0;
    int ColorSystem = 0;
    double H = 0, L = 0, s = 0;  // L is the lightness (HSL) or the value (HSV)
    int r = 0, G = 0, B = 0;
    int HMax = 0, LMax = 0, SMax = 0;
    double HRef = 0, LRef = 0, SRef = 0;
    int SliderMin = 0, SliderMax = 0, SliderPosition = 0;

    // --- Where a change comes from, and what may happen ---
    bool InColorChange = false;
    bool FromProperty = false;
    bool SettingH = false, SettingL = false, SettingS = false;
    bool ApplyingSlider = false;
    bool WheelPicking = false;
    bool RimClamped = false;
    bool ForceColorUpdate = false;
    bool EventsEnabled = false;
    bool NotifyChanges = false;
    bool ChangingSelectionParameter = false;
    bool Ready = false;
    bool PropertiesLoaded = false;
    bool Redraw = true;
    bool RedrawPending = false;

    // --- The other persisted properties ---
    int SelectionParametersAvailable = 0;
    bool DrawFixedControlVisible = false;
    bool ColorSystemControlVisible = false;
    bool DrawFixed = false;
    Couleur BackColor = 0;

    // --- The wheel's axes and the list texts ---
    int RadialParameter = 2;
    int AxialParameter = 0;
    std::array<std::string, 6> ParameterCaptions{"Hue", "", "Sat.", "Red", "Green", "Blue"};
    std::string LumCaption = "Lum.";
    std::string ValueCaption = "Value";

    // --- The host ---
    bool UserMode = false;
    bool SurFormulaire = false;  // a host form is kept: its Load makes the control ready

    // --- The wheel bitmap's geometry, in pixels of the wheel picture (set by its preparation) ---
    int WheelCenterX = 0, WheelCenterY = 0, WheelDiameter = 0, WheelRadius = 0;
    // --- The slider's pointer, pixels (set by its initialisation) ---
    int SliderPointerSize = 0, SliderPointerWidth = 0;
    // --- Pointer tracking over the wheel ---
    bool WheelTracking = false;

    // --- Layout ---
    int FixWidth = 0, FixHeight = 0;  // the last size the layout asked for, twips
    int ResizeDepth = 0;              // layout passes under way

    // --- The two one-shot timers ---
    bool tmrDrawEnabled = false;
    bool tmrFixSizeEnabled = false;
};

class ColorWheel {
public:
    // Creation: redraw on, the captions, the axes 2 and 0, not ready; every other field zero.
    explicit ColorWheel(HoteRoue hôte = {});
    ColorWheel(const ColorWheel&) = delete;
    ColorWheel& operator=(const ColorWheel&) = delete;

    HoteRoue& Hôte() { return hôte_; }
    // The drawing; none (the default) draws nothing.
    void DéfinitDessin(DessinRoue* dessin) { dessin_ = dessin; }
    EvenementsRoue Événements;

    // ---------------------------------------------------------------------------------------
    // Life cycle
    // A control placed without stored properties: every property from its default.
    void InitProperties();
    // A control loaded with stored properties (a missing key gives the default). A stored colour
    // system other than 0 and 1 stops the reading with error 380.
    ResultatRoue ReadProperties(const MagasinProprietes& magasin);
    // The eight keys; a value equal to its default is not kept.
    void WriteProperties(MagasinProprietes& magasin) const;

    // ---------------------------------------------------------------------------------------
    // The colour's properties. A value setter with an argument out of range fails with 380 and
    // changes nothing; an equal value does nothing.
    Couleur Color() const { return c_.Color; }
    void SetColor(Couleur couleur);
    std::int16_t H() const;
    std::int16_t L() const;
    std::int16_t V() const { return L(); }
    std::int16_t s() const;
    std::int16_t r() const { return static_cast<std::int16_t>(c_.r); }
    std::int16_t G() const { return static_cast<std::int16_t>(c_.G); }
    std::int16_t B() const { return static_cast<std::int16_t>(c_.B); }
    ResultatRoue SetH(int valeur);
    ResultatRoue SetL(int valeur);
    ResultatRoue SetV(int valeur) { return SetL(valeur); }
    ResultatRoue Sets(int valeur);
    ResultatRoue Setr(int valeur);
    ResultatRoue SetG(int valeur);
    ResultatRoue SetB(int valeur);
    int HMax() const { return c_.HMax; }
    int LMax() const { return c_.LMax; }
    int SMax() const { return c_.SMax; }
    // "&H" + the colour in upper-case hexadecimal (at least six digits) + "&".
    std::string ColorHex() const;

    // ---------------------------------------------------------------------------------------
    // The other properties.
    int SelectionParametersAvailable() const { return c_.SelectionParametersAvailable; }
    ResultatRoue SetSelectionParametersAvailable(int valeur);
    bool DrawFixedControlVisible() const { return c_.DrawFixedControlVisible; }
    void SetDrawFixedControlVisible(bool valeur);
    bool ColorSystemControlVisible() const { return c_.ColorSystemControlVisible; }
    void SetColorSystemControlVisible(bool valeur);
    bool DrawFixed() const { return c_.DrawFixed; }
    void SetDrawFixed(bool valeur);
    int SelectionParameter() const { return c_.SelectionParameter; }
    void SetSelectionParameter(int valeur);
    int ColorSystem() const { return c_.ColorSystem; }
    // 0 or 1; anything else is refused with 380 before anything changes.
    ResultatRoue SetColorSystem(int valeur);
    Couleur BackColor() const { return c_.BackColor; }
    void SetBackColor(Couleur couleur);
    bool Redraw() const { return c_.Redraw; }
    void SetRedraw(bool valeur);
    // Index 0 to 10 (the list texts 0 to 6, the check box's caption and tooltip, the list's
    // tooltip, the label); any other fails with 9.
    ResultatRoue SetCaption(int index, std::string texte);
    ResultatRoue GetCaption(int index, std::string& texte) const;
    int RadialParameter() const { return c_.RadialParameter; }
    int AxialParameter() const { return c_.AxialParameter; }

    // The layout for the host, in twips from the control's top-left corner, rounded.
    float ParameterSelectorLeft() const;
    float ParameterSelectorWidth() const;
    float SelectionParameterControlLeft() const;
    float SelectionParameterControlWidth() const;
    float WheelCenterLeft() const;
    float WheelCenterTop() const;

    // ---------------------------------------------------------------------------------------
    // The colour state's operations.
    // Stores a new colour and brings every representation, the slider, the shade bar and the
    // wheel in line, then raises ColorChange and ParameterValueChange.
    void ChangeColor(Couleur nouvelle);
    Couleur ColorFromValues() const;
    // The values of `couleur` in the current colour system; a pick moved onto the rim forces
    // the radial value to its maximum and may change `couleur`.
    void ColorToValues(Couleur& couleur, double& h, double& l, double& s) const;
    Couleur ValuesToColor(double h, double l, double s) const;
    void SetScales();
    int GetSliderPosition() const { return c_.SliderPosition; }
    void SetSliderPosition(int position);
    // The colour translated to RGB, nothing when it cannot be.
    std::optional<Couleur> Traduit(Couleur couleur) const;

    // The list and its selections.
    void FillParameterList();
    static bool SelectItemByData(ListeDeroulante& liste, int donnée);
    static bool ItemDataExists(const ListeDeroulante& liste, int donnée);
    void ApplySelectionParameter();
    void ApplyBackColor();
    int ColorLuminance(Couleur couleur) const;

    // ---------------------------------------------------------------------------------------
    // Layout, in twips.
    int Width() const { return largeur_; }
    int Height() const { return hauteur_; }
    // The host gives the control a size (already whole pixels): the layout runs.
    void Redimensionne(int largeur, int hauteur);
    void UserControl_Resize();
    void ArrangeParameterSelector();
    void ApplyProperties();

    // ---------------------------------------------------------------------------------------
    // Drawing, with the control's gating: the wheel and the bar are drawn only once the control
    // is ready, while Redraw is on (otherwise the redraw is owed) and outside a forced update.
    void ComputeWheel();
    void DrawWheel();
    void DrawShades();
    // The deferred wheel redraw: started by the slider, cancelled by any DrawWheel.
    void DémarreTmrDraw();
    void tmrDraw_Timer();
    void tmrFixSize_Timer();

    // The constituent controls.
    Cadre picWheel;
    Cadre picShades;
    Cadre picSlider;
    Cadre picColorSystem;
    Libelle lblMode;
    ListeDeroulante cboSelectionParameter;
    ListeDeroulante cboColorSystem;
    CaseACocher chkDrawFixed;
    Couleur picSliderBackColor = 0;
    Couleur picColorSystemBackColor = 0;

    // The fields, for the drawing and for tests.
    ChampsRoue& Champs() { return c_; }
    const ChampsRoue& Champs() const { return c_; }
    DessinRoue* Dessin() const { return dessin_; }

private:
    // The common steps of reading or initialising the properties, from the colour system on.
    ResultatRoue ChargeProprietes(const MagasinProprietes* magasin);
    ResultatRoue SetValeur(double& champ, bool& drapeau, int maximum, int valeur, int paramètreCurseur);
    ResultatRoue SetComposante(int& champ, int valeur);
    void Signale(std::string_view clé) const;
    void Lève(const std::function<void()>& évènement) const;
    // A size asked for by the layout: realised by the host's rule, then the nested pass.
    void DemandeTaille(int largeur, int hauteur);
    int RéaliseEnfant(double twips, double twipsParPixel) const;
    void Place(Cadre& cadre, double gauche, double haut, double largeur, double hauteur) const;
    void Place(Cadre& cadre, double gauche, double haut) const;

    HoteRoue hôte_;
    DessinRoue* dessin_ = nullptr;
    ChampsRoue c_;
    int largeur_ = 0;
    int hauteur_ = 0;
    bool refusClicListe_ = false;  // the list's Click handling is held back while a setter refills it
};
