// The wheel control's layout, in twips: the wheel square on the left takes the whole height, the
// shade bar, its slider and the parameter list form a column on the right, and the control keeps
// its width at its height plus that column. Also the application of the stored properties.
#include "colourwheel/ColorWheel.h"

#include "socle/Nombres.h"

#include <cmath>
#include <optional>

namespace {

constexpr int SeuilGrandeColonne = 2400;
constexpr int HauteurMiniAvecOption = 3700;
constexpr int ÉcartListe = 45;
constexpr int ÉcartBarreCurseur = 25;
constexpr int CoinCase = 90;

}  // namespace

// Snaps one coordinate or length to the nearest pixel and gives it back in twips: 100 twips at 15
// per pixel is 6.67, so 7 pixels, so 105. In exact mode it is only rounded to a whole twip.
int ColorWheel::RéaliseEnfant(double twips, double twipsParPixel) const
{
    if (hôte_.Réalisation == RealisationTaille::Exacte) return EntierPair(twips);
    return EntierPair(EntierPair(twips / twipsParPixel) * twipsParPixel);
}

void ColorWheel::Place(Cadre& cadre, double gauche, double haut, double largeur, double hauteur) const
{
    cadre.Left = RéaliseEnfant(gauche, hôte_.TwipsParPixelX);
    cadre.Top = RéaliseEnfant(haut, hôte_.TwipsParPixelY);
    cadre.Width = RéaliseEnfant(largeur, hôte_.TwipsParPixelX);
    cadre.Height = RéaliseEnfant(hauteur, hôte_.TwipsParPixelY);
}

// Moves the frame and leaves its size alone, for the lists and the check box, whose sizes are set
// elsewhere.
void ColorWheel::Place(Cadre& cadre, double gauche, double haut) const
{
    cadre.Left = RéaliseEnfant(gauche, hôte_.TwipsParPixelX);
    cadre.Top = RéaliseEnfant(haut, hôte_.TwipsParPixelY);
}

void ColorWheel::Redimensionne(int largeur, int hauteur)
{
    // An unchanged size stops here, so a host that answers a size request by handing back the size
    // just stored starts no further layout.
    if (largeur == largeur_ && hauteur == hauteur_) return;
    largeur_ = largeur;
    hauteur_ = hauteur;
    UserControl_Resize();
}

// Rounds the request up to whole pixels, stores it, tells the host, then lays out again from
// within the running pass. The recursion ends when a pass asks for nothing or for the size already
// held.
void ColorWheel::DemandeTaille(int largeur, int hauteur)
{
    // A screen realises whole pixels; rounding up keeps a minimum that is not a whole number of
    // pixels from being asked for again and again.
    const auto réalise = [this](int twips, double twipsParPixel) {
        if (hôte_.Réalisation == RealisationTaille::Exacte) return twips;
        // At 15 twips per pixel, 3700 is 246.67 pixels and becomes 247, or 3705 twips. The tiny
        // subtraction keeps an exact multiple from gaining a pixel through floating-point noise.
        return EntierPair(std::ceil(twips / twipsParPixel - 1e-9) * twipsParPixel);
    };
    const int l = réalise(largeur, hôte_.TwipsParPixelX);
    const int h = réalise(hauteur, hôte_.TwipsParPixelY);
    if (l == largeur_ && h == hauteur_) return;
    largeur_ = l;
    hauteur_ = h;
    if (hôte_.TailleDemandée) hôte_.TailleDemandée();
    UserControl_Resize();
}

// Corrects the size first, then places the controls, then draws. The corrections are gathered as
// pending values and asked for together; the nested pass that follows checks the result again, so
// a single pass need not settle everything.
void ColorWheel::UserControl_Resize()
{
    const double px = hôte_.TwipsParPixelX;
    const double py = hôte_.TwipsParPixelY;
    std::optional<int> hauteurEnAttente, largeurEnAttente;
    // H and W read the pending value when there is one, so each rule below sees the corrections
    // made before it; hauteur_ and largeur_ stay at the size really held.
    const auto H = [&] { return hauteurEnAttente.value_or(hauteur_); };
    const auto W = [&] { return largeurEnAttente.value_or(largeur_); };

    ++c_.ResizeDepth;
    // Width of the right-hand column. With a slider 120 twips wide it is 700 from a height of 2400
    // upwards and 500 below.
    const int largeurCôté = EntierPair(picSlider.Width + (H() >= SeuilGrandeColonne ? 580 : 380));
    // Too wide: the height grows.
    if (H() + px < W() - largeurCôté) hauteurEnAttente = W() - largeurCôté;
    // An even number of pixels in height.
    if (EntierPair(hauteurEnAttente.value_or(hauteur_) / py) % 2 != 0)
        hauteurEnAttente = EntierPair(2 * EntierPair(H() / py / 2) * py);
    // A height up to one pixel short of the minimum is accepted. This rule comes after the
    // even-pixel one, so its 3700, realised as 3705 (247 pixels), is made even by the nested pass:
    // 248 pixels, 3720 twips.
    if ((c_.SelectionParametersAvailable != 0 || c_.DrawFixedControlVisible || c_.ColorSystemControlVisible) &&
        hauteurEnAttente.value_or(hauteur_) + py < HauteurMiniAvecOption)
        hauteurEnAttente = HauteurMiniAvecOption;
    if (H() < largeurCôté + 300) hauteurEnAttente = largeurCôté + 300;
    // Too narrow: the width grows.
    if (W() + px < H() + largeurCôté) largeurEnAttente = H() + largeurCôté;
    // Measured against the height really held, not the pending one. With a 700 column, 6000 by
    // 3000 first asks for 3700 by 5310, and the nested pass then widens to 6010, realised as 6015.
    // The 5 twips of excess are under the 1.3 pixel tolerance (19.5), so the requests stop there.
    if (std::fabs(W() - (hauteur_ + largeurCôté)) > 1.3 * px) largeurEnAttente = hauteur_ + largeurCôté;

    if (hauteurEnAttente || largeurEnAttente) {
        // When only one dimension was corrected, the other follows from it, keeping width equal to
        // height plus column.
        if (!hauteurEnAttente) hauteurEnAttente = *largeurEnAttente - largeurCôté;
        if (!largeurEnAttente) largeurEnAttente = *hauteurEnAttente + largeurCôté;
        // Stored before the request, because nested passes overwrite them: once all have returned
        // they hold the last size asked for, before pixel rounding.
        c_.FixWidth = *largeurEnAttente;
        c_.FixHeight = *hauteurEnAttente;
        DemandeTaille(*largeurEnAttente, *hauteurEnAttente);
        c_.tmrFixSizeEnabled = true;
        if (hôte_.DémarreTmrFixSize) hôte_.DémarreTmrFixSize();
    }

    // The order matters from here: the bar is placed from the wheel's width, the colour-system
    // list from the check box and the parameter list, and its label from the measured label
    // height.
    Place(picWheel, 0, 0, hauteur_, hauteur_);
    ArrangeParameterSelector();
    Place(cboColorSystem.cadre, chkDrawFixed.cadre.Left, cboSelectionParameter.cadre.Top);
    const auto [largeurLibellé, hauteurLibellé] =
        hôte_.TailleLibellé ? hôte_.TailleLibellé(lblMode.Caption) : std::pair<int, int>{0, 0};
    Place(lblMode.cadre, 0, 0, largeurLibellé, hauteurLibellé);
    Place(picColorSystem, chkDrawFixed.cadre.Left, cboSelectionParameter.cadre.Top - lblMode.cadre.Height - ÉcartListe,
          lblMode.cadre.Width, lblMode.cadre.Height);
    chkDrawFixed.cadre.Visible = c_.DrawFixedControlVisible;
    picColorSystem.Visible = c_.ColorSystemControlVisible;
    cboColorSystem.cadre.Visible = c_.ColorSystemControlVisible;

    --c_.ResizeDepth;
    // Only the outermost pass draws, once the size is settled; nested passes only place controls.
    // Before the properties are loaded nothing is drawn at all.
    if (c_.ResizeDepth == 0 && c_.PropertiesLoaded) {
        if (dessin_) dessin_->PrepareWheel();
        DrawWheel();
        DrawShades();
        // Fits the slider to its pointer plus two pixels. The column width was read at the start
        // of the pass, so a change here counts from the next one.
        picSlider.Width = RéaliseEnfant((c_.SliderPointerWidth + 2) * px, px);
        if (dessin_) dessin_->DrawSlider();
    }
}

// Places the right-hand column from the current height, the wheel's width and the pointer size, so
// the wheel must already be placed and the slider initialised.
void ColorWheel::ArrangeParameterSelector()
{
    const double py = hôte_.TwipsParPixelY;
    const bool grande = hauteur_ >= SeuilGrandeColonne;
    const int largeurBarre = grande ? 280 : 200;
    cboSelectionParameter.cadre.Height = hôte_.HauteurListe;
    cboColorSystem.cadre.Height = hôte_.HauteurListe;
    int hauteurBarre;
    if (c_.SelectionParametersAvailable != 0) {
        // The bar gives up one pointer height, plus the list and its gap. With a 10-pixel pointer,
        // a 300 list and 15 twips per pixel, a height of 3720 leaves 3720 − 150 − 300 − 45 = 3225.
        hauteurBarre = EntierPair(hauteur_ - c_.SliderPointerSize * py - cboSelectionParameter.cadre.Height - ÉcartListe);
        Place(chkDrawFixed.cadre, CoinCase, CoinCase);
    } else {
        hauteurBarre = EntierPair(hauteur_ - c_.SliderPointerSize * py);
    }
    // Starting half a pointer down leaves room for the pointer to stick out beyond both ends of
    // the bar.
    Place(picShades, picWheel.Width + (grande ? 150 : 30), c_.SliderPointerSize / 2.0 * py, largeurBarre, hauteurBarre);
    Place(picSlider, picShades.Left + picShades.Width + ÉcartBarreCurseur, 0, picSlider.Width,
          picShades.Height + (c_.SliderPointerSize - 1) * py);
    // The list shares the bar's right edge and extends leftwards from it, resting on the control's
    // bottom.
    Place(cboSelectionParameter.cadre, picShades.Left + picShades.Width - cboSelectionParameter.cadre.Width,
          hauteur_ - cboSelectionParameter.cadre.Height);
    cboSelectionParameter.cadre.Visible = c_.SelectionParametersAvailable != 0;
}

// Rebuilds the whole state from the stored fields. The slider and wheel measures come first, then
// the scales, since the later steps read them.
void ColorWheel::ApplyProperties()
{
    Couleur rgb = Traduit(c_.Color).value_or(CouleurNoire);
    const bool redessin = c_.Redraw;
    // With redraw off, the draws requested by the steps below are owed rather than done; restoring
    // it at the end pays them in one go, or leaves them owed if redraw was already off.
    SetRedraw(false);
    if (dessin_) {
        dessin_->InitSlider();
        dessin_->PrepareWheel();
    }
    SetScales();
    ApplySelectionParameter();
    c_.r = RougeDe(rgb);
    c_.G = VertDe(rgb);
    c_.B = BleuDe(rgb);
    // The colour is passed by reference and may come back adjusted, so the next line stores the
    // adjusted one.
    ColorToValues(rgb, c_.H, c_.L, c_.s);
    ChangeColor(rgb);
    ArrangeParameterSelector();
    chkDrawFixed.cadre.Visible = c_.DrawFixedControlVisible;
    picColorSystem.Visible = c_.ColorSystemControlVisible;
    cboColorSystem.cadre.Visible = c_.ColorSystemControlVisible;
    chkDrawFixed.DéfinitValeur(c_.DrawFixed ? 1 : 0);
    // Once more with every update forced: every representation, the slider and the shade bar
    // computed from scratch.
    const Couleur couleur = c_.Color;
    // No plain RGB colour has all bits set, so the colour handed back below differs from the
    // stored one.
    c_.Color = 0xFFFFFFFFu;
    c_.ForceColorUpdate = true;
    ChangeColor(couleur);
    // Must be cleared before redraw is restored, since nothing is drawn during a forced update.
    c_.ForceColorUpdate = false;
    SetRedraw(redessin);
    c_.NotifyChanges = true;
}

// ---------------------------------------------------------------------------------------------
// The layout for the host: twips from the control's top-left corner.

float ColorWheel::ParameterSelectorLeft() const { return static_cast<float>(EntierPair(picShades.Left)); }
// In these getters the parameter selector is the shade bar, and the selection parameter control is
// the drop-down list.
float ColorWheel::ParameterSelectorWidth() const { return static_cast<float>(EntierPair(picShades.Width)); }
float ColorWheel::SelectionParameterControlLeft() const
{
    return static_cast<float>(EntierPair(cboSelectionParameter.cadre.Left));
}
float ColorWheel::SelectionParameterControlWidth() const
{
    return static_cast<float>(EntierPair(cboSelectionParameter.cadre.Width));
}
// The centre is kept in pixels of the wheel picture. That picture sits at the control's corner, so
// scaling is enough: pixel 123 at 15 twips gives 1845.
float ColorWheel::WheelCenterLeft() const
{
    return static_cast<float>(EntierPair(c_.WheelCenterX * hôte_.TwipsParPixelX));
}
float ColorWheel::WheelCenterTop() const
{
    return static_cast<float>(EntierPair(c_.WheelCenterY * hôte_.TwipsParPixelY));
}
