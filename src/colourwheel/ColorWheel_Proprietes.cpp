// The wheel control as its host sees it: the persisted properties and their life cycle, the
// setters of the selection parameter, colour system and display options, the parameter list and
// the captions.
#include "colourwheel/ColorWheel.h"

#include "socle/Nombres.h"

#include <cstdio>

namespace {

// The persisted properties' defaults.
constexpr Couleur ColorDéfaut = 0x808080u;
constexpr int SelectionParametersAvailableDéfaut = 1;
constexpr bool DrawFixedControlVisibleDéfaut = false;
constexpr bool ColorSystemControlVisibleDéfaut = false;
constexpr bool DrawFixedDéfaut = true;
// Code 1 is in the list that the default availability of 1 offers (codes 1 and 2), so the two
// defaults agree.
constexpr int SelectionParameterDéfaut = 1;
constexpr int ColorSystemDéfaut = 0;
constexpr Couleur BackColorDéfaut = 0x8000000Fu;  // button face

constexpr Couleur CouleurSystèmeTexteFenêtre = 0x80000008u;

// Gives the default when there is no store or no such key. Only the low 32 bits are kept, so a
// system colour stored as 2147483663 or as −2147483633 reads back as the same 0x8000000F.
std::int32_t Nombre(const MagasinProprietes* magasin, std::string_view clé, std::int64_t défaut)
{
    if (magasin != nullptr)
        if (const auto i = magasin->find(clé); i != magasin->end())
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(i->second));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(défaut));
}

bool Booléen(const MagasinProprietes* magasin, std::string_view clé, bool défaut)
{
    // Any stored number other than 0 counts as true, not just the −1 that is written.
    return Nombre(magasin, clé, défaut ? -1 : 0) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

void ColorWheel::InitProperties() { (void)ChargeProprietes(nullptr); }

ResultatRoue ColorWheel::ReadProperties(const MagasinProprietes& magasin) { return ChargeProprietes(&magasin); }

// Fills the fields first, then hands over to ApplyProperties, which derives everything else from
// them. A null store means defaults throughout, and the default colour system is valid, so that
// path cannot fail.
ResultatRoue ColorWheel::ChargeProprietes(const MagasinProprietes* magasin)
{
    c_.Color = static_cast<Couleur>(Nombre(magasin, "Color", ColorDéfaut));
    c_.SelectionParametersAvailable = Nombre(magasin, "SelectionParametersAvailable", SelectionParametersAvailableDéfaut);
    c_.DrawFixedControlVisible = Booléen(magasin, "DrawFixedControlVisible", DrawFixedControlVisibleDéfaut);
    c_.ColorSystemControlVisible = Booléen(magasin, "ColorSystemControlVisible", ColorSystemControlVisibleDéfaut);
    c_.DrawFixed = Booléen(magasin, "DrawFixed", DrawFixedDéfaut);
    c_.SelectionParameter = Nombre(magasin, "SelectionParameter", SelectionParameterDéfaut);

    FillParameterList();
    // A stored parameter missing from the list leaves the first entry selected. With availability
    // 0 the list is not filled and no entry is forced.
    if (!SelectItemByData(cboSelectionParameter, c_.SelectionParameter) && c_.SelectionParametersAvailable != 0)
        cboSelectionParameter.Sélectionne(0);

    // The colour-system list has the indexes 0 and 1 only.
    const int système = Nombre(magasin, "ColorSystem", ColorSystemDéfaut);
    // The fields read so far keep their new values, but on a first load PropertiesLoaded and
    // EventsEnabled stay off, so layout passes still draw nothing.
    if (système != 0 && système != 1) return ResultatRoue::Échec(ErreurValeurPropriétéInvalide);
    c_.ColorSystem = système;
    // The field is set before the selection, so a SetColorSystem call with the same number finds
    // nothing to change.
    cboColorSystem.Sélectionne(système);

    c_.BackColor = static_cast<Couleur>(Nombre(magasin, "BackColor", BackColorDéfaut));
    ApplyBackColor();

    c_.UserMode = hôte_.UserMode;
    // The form counts only at run time: in a designer the control is ready at once, even on a
    // form.
    c_.SurFormulaire = c_.UserMode && hôte_.SurFormulaire;
    if (!c_.SurFormulaire) c_.Ready = true;
    // Set before ApplyProperties, since layout passes draw only once this is true.
    c_.PropertiesLoaded = true;
    ApplyProperties();
    // Switched on last, so that on a first load the events tested against this flag are not raised
    // for the initial values.
    c_.EventsEnabled = true;
    return ResultatRoue::Succès();
}

void ColorWheel::WriteProperties(MagasinProprietes& magasin) const
{
    const auto écrit = [&magasin](const char* clé, std::int64_t valeur, std::int64_t défaut) {
        // A default value removes its key rather than skipping it, so an older value already in
        // the store cannot come back at the next load. DrawFixed defaults to true, for instance,
        // so only false is kept, as 0.
        if (valeur == défaut)
            magasin.erase(std::string(clé));
        else
            magasin[clé] = valeur;
    };
    const auto booléen = [](bool b) -> std::int64_t { return b ? -1 : 0; };
    // Value and default go through the same conversion, so the comparison also holds for colours
    // with the top bit set.
    écrit("Color", EntierDepuisCouleur(c_.Color), EntierDepuisCouleur(ColorDéfaut));
    écrit("SelectionParametersAvailable", c_.SelectionParametersAvailable, SelectionParametersAvailableDéfaut);
    écrit("DrawFixedControlVisible", booléen(c_.DrawFixedControlVisible), booléen(DrawFixedControlVisibleDéfaut));
    écrit("ColorSystemControlVisible", booléen(c_.ColorSystemControlVisible), booléen(ColorSystemControlVisibleDéfaut));
    écrit("DrawFixed", booléen(c_.DrawFixed), booléen(DrawFixedDéfaut));
    écrit("SelectionParameter", c_.SelectionParameter, SelectionParameterDéfaut);
    écrit("ColorSystem", c_.ColorSystem, ColorSystemDéfaut);
    écrit("BackColor", EntierDepuisCouleur(c_.BackColor), EntierDepuisCouleur(BackColorDéfaut));
}

// ---------------------------------------------------------------------------------------------
// Setters

ResultatRoue ColorWheel::SetSelectionParametersAvailable(int valeur)
{
    // Equality is tested before the range, so setting again a value that came from the store
    // succeeds even if it lies outside 0 to 3.
    if (valeur == c_.SelectionParametersAvailable) return ResultatRoue::Succès();
    if (valeur < 0 || valeur > 3) return ResultatRoue::Échec(ErreurValeurPropriétéInvalide);
    const int ancienne = c_.SelectionParametersAvailable;
    c_.SelectionParametersAvailable = valeur;
    Signale("SelectionParametersAvailable");
    FillParameterList();
    // The list is shown or hidden: the proportions follow.
    if ((ancienne == 0) != (valeur == 0)) UserControl_Resize();
    // Needed when no layout pass ran, for example from 1 to 3, where the list stays visible and
    // the proportions do not change.
    ArrangeParameterSelector();
    return ResultatRoue::Succès();
}

void ColorWheel::SetDrawFixedControlVisible(bool valeur)
{
    if (valeur == c_.DrawFixedControlVisible) return;
    c_.DrawFixedControlVisible = valeur;
    chkDrawFixed.cadre.Visible = valeur;
    Signale("DrawFixedControlVisible");
    // A visible option raises the least height to 3700 twips, so the whole size is worked out
    // again.
    UserControl_Resize();
}

void ColorWheel::SetColorSystemControlVisible(bool valeur)
{
    if (valeur == c_.ColorSystemControlVisible) return;
    c_.ColorSystemControlVisible = valeur;
    UserControl_Resize();
    picColorSystem.Visible = valeur;
    cboColorSystem.cadre.Visible = valeur;
    Signale("ColorSystemControlVisible");
}

void ColorWheel::SetDrawFixed(bool valeur)
{
    if (valeur == c_.DrawFixed) return;
    c_.DrawFixed = valeur;
    Signale("DrawFixed");
    // DrawFixed already holds the new value, so a SetDrawFixed call made in response to the check
    // box changing returns at its first test.
    chkDrawFixed.DéfinitValeur(valeur ? 1 : 0);
    DrawWheel();
    DrawShades();
    if (c_.EventsEnabled) Lève(Événements.DrawFixedChange);
}

// The code is not range-checked. If the visible list lacks it, the list is widened: with codes 1
// and 2 on offer, choosing 4 raises the availability to 3 (codes 0 to 5), while choosing 0 raises
// it to 2 (codes 0 to 2). A hidden list stays hidden.
void ColorWheel::SetSelectionParameter(int valeur)
{
    if (valeur == c_.SelectionParameter) return;
    c_.SelectionParameter = valeur;
    Signale("SelectionParameter");
    if (c_.SelectionParametersAvailable != 0 && !ItemDataExists(cboSelectionParameter, valeur)) {
        // The refilled list may reselect its former item: that choice must not take the place
        // of the one being made.
        const bool refus = refusClicListe_;
        refusClicListe_ = true;
        (void)SetSelectionParametersAvailable(valeur == 0 ? 2 : 3);
        // The former state is restored rather than simply cleared, so a caller that already held
        // the clicks back keeps them held.
        refusClicListe_ = refus;
        // Written again in case refilling the list changed it.
        c_.SelectionParameter = valeur;
    }
    ApplySelectionParameter();
    if (c_.EventsEnabled) Lève(Événements.SelectionParameterChange);
}

// Keeps the colour and converts its values to the other system. The new system must be stored
// before ColorToValues, which works in the current one, and the scales must be set before the
// slider is placed from them.
ResultatRoue ColorWheel::SetColorSystem(int valeur)
{
    if (valeur == c_.ColorSystem) return ResultatRoue::Succès();
    if (valeur != 0 && valeur != 1) return ResultatRoue::Échec(ErreurValeurPropriétéInvalide);
    // Not constant, because ColorToValues may adjust it; the adjusted colour is what ChangeColor
    // stores.
    Couleur àRétablir = c_.Color;
    c_.Color = 0xFFFFFFFFu;
    c_.ColorSystem = valeur;
    ColorToValues(àRétablir, c_.H, c_.L, c_.s);
    SetScales();
    ComputeWheel();
    // Also holds back drawing, so the steps up to its reset draw nothing and the wheel and bar are
    // drawn once afterwards.
    c_.ForceColorUpdate = true;
    // Only the entry for code 1 changes its name between systems. Renaming it in place keeps the
    // list's order and selection; an empty list is simply passed over.
    for (int i = 0; i < cboSelectionParameter.ListCount(); ++i)
        if (cboSelectionParameter.ItemData(i) == 1) {
            cboSelectionParameter.DéfinitTexte(i, valeur == 0 ? c_.ValueCaption : c_.LumCaption);
            break;
        }
    ApplySelectionParameter();
    ChangeColor(àRétablir);
    cboColorSystem.Sélectionne(valeur);
    c_.ForceColorUpdate = false;
    DrawWheel();
    DrawShades();
    Signale("ColorSystem");
    if (c_.EventsEnabled) Lève(Événements.ColorSystemChange);
    return ResultatRoue::Succès();
}

// Replays the whole of ApplyProperties, because the wheel picture, the slider and the label's text
// colour all depend on the background.
void ColorWheel::SetBackColor(Couleur couleur)
{
    if (couleur == c_.BackColor) return;
    c_.BackColor = couleur;
    ApplyBackColor();
    c_.WheelDiameter = 0;  // the wheel bitmap is rebuilt on the new background
    ApplyProperties();
}

void ColorWheel::SetRedraw(bool valeur)
{
    if (valeur == c_.Redraw) return;
    c_.Redraw = valeur;
    if (valeur && c_.RedrawPending) {
        // Cleared before drawing, and after Redraw is on, so the two calls draw now instead of
        // being owed again.
        c_.RedrawPending = false;
        DrawWheel();
        DrawShades();
    }
}

// Code 1 has two texts, index 1 for HSL and index 6 for HSV, so slot 1 of ParameterCaptions is not
// used here.
ResultatRoue ColorWheel::SetCaption(int index, std::string texte)
{
    switch (index) {
        case 0: case 2: case 3: case 4: case 5: c_.ParameterCaptions[static_cast<std::size_t>(index)] = std::move(texte); break;
        case 1: c_.LumCaption = std::move(texte); break;
        case 6: c_.ValueCaption = std::move(texte); break;
        case 7: chkDrawFixed.Caption = std::move(texte); break;
        case 8: chkDrawFixed.ToolTipText = std::move(texte); break;
        case 9: cboSelectionParameter.ToolTipText = std::move(texte); break;
        case 10: lblMode.Caption = std::move(texte); break;
        default: return ResultatRoue::Échec(ErreurIndiceHorsLimites);
    }
    // Indexes 0 to 6 are list texts, so the list is rebuilt with its selection kept. Negative
    // indexes have already left through the default case.
    if (index <= 6) FillParameterList();
    return ResultatRoue::Succès();
}

ResultatRoue ColorWheel::GetCaption(int index, std::string& texte) const
{
    switch (index) {
        case 0: case 2: case 3: case 4: case 5: texte = c_.ParameterCaptions[static_cast<std::size_t>(index)]; break;
        case 1: texte = c_.LumCaption; break;
        case 6: texte = c_.ValueCaption; break;
        case 7: texte = chkDrawFixed.Caption; break;
        case 8: texte = chkDrawFixed.ToolTipText; break;
        case 9: texte = cboSelectionParameter.ToolTipText; break;
        case 10: texte = lblMode.Caption; break;
        // On failure the caller's text is left as it was.
        default: return ResultatRoue::Échec(ErreurIndiceHorsLimites);
    }
    return ResultatRoue::Succès();
}

std::string ColorWheel::ColorHex() const
{
    char chiffres[16];
    // Six is a minimum width: 0xFF gives &H0000FF&, while a system colour such as 0x8000000F keeps
    // its eight digits. The buffer holds either with room to spare.
    std::snprintf(chiffres, sizeof chiffres, "%06X", static_cast<unsigned>(c_.Color));
    return std::string("&H") + chiffres + "&";
}

// ---------------------------------------------------------------------------------------------
// The parameter list

void ColorWheel::FillParameterList()
{
    // Availability 0 leaves the old entries in place, as the list is hidden.
    if (c_.SelectionParametersAvailable == 0) return;
    const int index = cboSelectionParameter.ListIndex();
    // The selection is remembered by code, since indexes shift with the range: code 2 is at index
    // 1 when the list starts at 1 and at index 2 when it starts at 0.
    const int mémorisée = index >= 0 ? cboSelectionParameter.ItemData(index) : -1;
    cboSelectionParameter.Clear();
    int premier = 0, dernier = 0;
    switch (c_.SelectionParametersAvailable) {
        case 1: premier = 1, dernier = 2; break;
        case 2: premier = 0, dernier = 2; break;
        case 3: premier = 0, dernier = 5; break;
        default: break;  // code 0 alone
    }
    for (int code = premier; code <= dernier; ++code) {
        const std::string& texte = code == 1 ? (c_.ColorSystem != 0 ? c_.LumCaption : c_.ValueCaption)
                                             : c_.ParameterCaptions[static_cast<std::size_t>(code)];
        cboSelectionParameter.AddItem(texte, code);
    }
    // Nothing was selected before, so nothing is selected now and the caller decides, as the
    // loading code does.
    if (mémorisée == -1) return;
    // A code no longer offered falls back to the first entry: going from 3 to 1 with code 4
    // selected ends on code 1.
    if (!SelectItemByData(cboSelectionParameter, mémorisée)) cboSelectionParameter.Sélectionne(0);
}

// Selects the first entry carrying the code and returns what the selection reports. Without a
// match it returns false and leaves the selection alone.
bool ColorWheel::SelectItemByData(ListeDeroulante& liste, int donnée)
{
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.ItemData(i) == donnée) return liste.Sélectionne(i);
    return false;
}

// The same search without moving the selection, so that SetSelectionParameter can decide whether
// to widen the list first.
bool ColorWheel::ItemDataExists(const ListeDeroulante& liste, int donnée)
{
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.ItemData(i) == donnée) return true;
    return false;
}

// Derives the slider, the shade bar's base colour and the wheel's axes from the selected
// parameter. It uses the scales and the current values, so both must be up to date for the result
// to match the colour.
void ColorWheel::ApplySelectionParameter()
{
    c_.ChangingSelectionParameter = true;
    SelectItemByData(cboSelectionParameter, c_.SelectionParameter);
    ComputeWheel();
    const auto applique = [this](int maximum, double valeur, Couleur base, int radial, int axial) {
        // The maximum is set before the position that is measured against it. The slider runs
        // downwards from the maximum: a red of 200 out of 255 is position 55.
        c_.SliderMax = maximum;
        SetSliderPosition(EntierPair(maximum - valeur));
        c_.ShadeBaseColor = base;
        c_.RadialParameter = radial;
        c_.AxialParameter = axial;
    };
    switch (c_.SelectionParameter) {
        // The selected parameter is replaced by its reference value in the base colour, and the
        // other two become the axes. For hue, saturation runs along the radius and lightness or
        // value around the wheel.
        case 0: applique(c_.HMax, c_.H, ValuesToColor(c_.HRef, c_.L, c_.s), 2, 1); break;
        case 1: applique(c_.LMax, c_.L, ValuesToColor(c_.H, c_.LRef, c_.s), 2, 0); break;
        case 2: applique(c_.SMax, c_.s, ValuesToColor(c_.H, c_.L, c_.SRef), 1, 0); break;
        // For red, green and blue the base colour has the selected component at 0 and keeps the
        // other two.
        case 3: applique(255, c_.r, RGB(0, c_.G, c_.B), 5, 4); break;
        case 4: applique(255, c_.G, RGB(c_.r, 0, c_.B), 5, 3); break;
        // Takes code 5 and also any code outside 0 to 5, which therefore behaves like blue.
        default: applique(255, c_.B, RGB(c_.r, c_.G, 0), 4, 3); break;
    }
    c_.ChangingSelectionParameter = false;
    DrawWheel();
    DrawShades();
}

void ColorWheel::ApplyBackColor()
{
    picSliderBackColor = c_.BackColor;
    picColorSystemBackColor = c_.BackColor;
    // Chooses the label's text colour by contrast: a mid grey 0x808080 has luminance 128 and gets
    // the window colour, while white at 255 gets the window text colour.
    lblMode.ForeColor = ColorLuminance(c_.BackColor) <= 170 ? CouleurSystèmeFenêtre : CouleurSystèmeTexteFenêtre;
}

// Weighted brightness from 0 to 255, the weights adding up to 1: pure green gives 182, pure red
// 54. A colour that cannot be translated counts as black, so 0.
int ColorWheel::ColorLuminance(Couleur couleur) const
{
    const Couleur rgb = Traduit(couleur).value_or(CouleurNoire);
    return EntierPair(0.2125 * RougeDe(rgb) + 0.7154 * VertDe(rgb) + 0.0721 * BleuDe(rgb));
}
