// Tessivar's window: its start state, the calculation choices, the quantity buttons that give
// the potentiometer to one box, the potentiometer itself, the size list and the closing.
#include "tessivar/EtatTessivar.h"

#include "socle/Ports.h"

#include <cmath>

// Everything starts visible except the curve and the size list. `TracéGraphique` shows the first,
// and `ListeTailles` shows the second once it has sizes to choose from.
ÉtatTessivar::ÉtatTessivar()
{
    Visible.fill(true);
    Montre(ContrôleTessivar::Picture3, false);
    Montre(ContrôleTessivar::Combo5, false);
}

// Changes only the controls named in the table; the others keep their state, so tables can be
// applied one after another.
void ÉtatTessivar::AppliqueDisposition(const std::vector<Visibilité>& table)
{
    for (const Visibilité& v : table) Montre(v.contrôle, v.visible);
}

void ÉtatTessivar::MessageCritique(std::string_view texte) const
{
    PortsInstallés().dialogues.MsgBox(std::string(texte), BoutonsMessage::OK, IcôneMessage::Critique,
                                      std::string(TitreMessagesTessivar));
}

// The empty grouping matters because "," stops `LitNombre`: 1234.5 under "##,###,##0.0" is written
// 1234.5, where "1,234.5" would read back as 1.
std::string TexteBoîte(double valeur, std::string_view masque) { return Format(valeur, masque, ".", ""); }

std::string ÉtatTessivar::TexteRégional(double valeur, std::string_view masque) const
{
    return Format(valeur, masque, séparateurs.décimal, séparateurs.milliers);
}

// 20 gives " 20", 0 gives " 0" and -11 gives "-11".
std::string TexteEntierSigné(int valeur)
{
    std::string texte = std::to_string(valeur);
    if (valeur >= 0) texte.insert(texte.begin(), ' ');
    return texte;
}

// Zero gives minus infinity and a negative number NaN, so callers must keep `x` above 0.
double Log10(double x) { return std::log(x) / std::log(10.0); }

// ---- Calculation choice ----

void ÉtatTessivar::Option2_Click(int index, Surface* courbe)
{
    Option2 = index;
    switch (index) {
    case 0:
        IndiceCalcul = 0;
        CalculNbEléments();
        break;
    case 1:
        IndiceCalcul = 1;
        // `Option4_Click` hands the potentiometer to the supply temperature without calculating,
        // since `CalculEnCours` is set during the move; hence the explicit `CalculTa` afterwards.
        Option4 = {true, false};
        Option4_Click(0);
        CalculTa();
        break;
    case 2:
        // `IndiceCalcul` is left alone here, so closing the curve can return to the calculation
        // that preceded it.
        if (courbe != nullptr) TracéGraphique(*courbe);
        break;
    default:
        break;
    }
}

void ÉtatTessivar::SélectionneOption2(int index) { Option2_Click(index); }

// ---- Quantity buttons ----

void ÉtatTessivar::DéplacePotentiomètre(int valeur)
{
    if (valeur == HScroll1Value) return;
    // The control raises its change event, which returns at once under CalculEnCours.
    HScroll1_Change(valeur);
}

namespace {

// The quantity each button gives the potentiometer: its box, the frame's caption and the range.
struct Grandeur {
    GroupeBoutons groupe;
    int index;
    // A pointer to member lets one constant table serve every window; `DonnePotentiomètre` binds
    // it to its own object.
    std::string ÉtatTessivar::*boîte;
    std::string_view titre;
    int min, max;
};

// `HScroll1_Scroll` compares the frame's caption with two of these titles, so their text, trailing
// blank included, must stay identical in both places.
const Grandeur Grandeurs[] = {
    {GroupeBoutons::Option3, 0, &ÉtatTessivar::TextDéper, "Pertes de chaleur : ", 50, 5000},
    {GroupeBoutons::Option3, 1, &ÉtatTessivar::TextTaCalcul, "Température ambiante : ", 4, 35},
    {GroupeBoutons::Option4, 0, &ÉtatTessivar::TextTo, "Température d'entrée (To) : ", 15, 90},
    {GroupeBoutons::Option4, 1, &ÉtatTessivar::TextChute, "Chute de température : ", 1, 40},
    {GroupeBoutons::Option1, 0, &ÉtatTessivar::TextTex, "Température extérieure : ", -20, 10},
    {GroupeBoutons::Option5, 0, &ÉtatTessivar::TextTa, "Température ambiante (Ta) : ", 1, 30},
    {GroupeBoutons::Option5, 2, &ÉtatTessivar::TextDébit, "Débit (kg/h) : ", 5, 1000},
};

}  // namespace

// Marks the button, then fits the potentiometer to its box: caption and range first, then the
// box's value brought into range, then the position. No calculation is started.
void ÉtatTessivar::DonnePotentiomètre(GroupeBoutons groupe, int index)
{
    // The button itself (buttons of one array exclude one another).
    const auto i = static_cast<std::size_t>(index);
    switch (groupe) {
    case GroupeBoutons::Option1: Option1_0 = true; break;
    case GroupeBoutons::Option3: Option3 = {}; Option3[i] = true; break;
    case GroupeBoutons::Option4: Option4 = {}; Option4[i] = true; break;
    case GroupeBoutons::Option5: Option5 = {}; Option5[i] = true; break;
    }
    // The heat loss is the design's: in "Calcul divers" it is no quantity to drive.
    if (groupe == GroupeBoutons::Option3 && index == 0 && Option2 == 1) return;

    CalculEnCours = true;
    // The emission has no range: the potentiometer keeps its caption and range.
    for (const Grandeur& g : Grandeurs) {
        if (g.groupe != groupe || g.index != index) continue;
        std::string& boîte = this->*g.boîte;
        Frame5 = std::string(g.titre);
        HScroll1Min = g.min;
        HScroll1Max = g.max;
        // An unreadable box counts as 0: an empty `TextTa` becomes " 1", the minimum. A supply
        // temperature of 95 becomes " 90", while a value already in range keeps its text, decimals
        // included.
        const double nombre = LitNombre(boîte);
        if (nombre < g.min)
            boîte = TexteEntierSigné(g.min);
        else if (nombre > g.max)
            boîte = TexteEntierSigné(g.max);
        DéplacePotentiomètre(EntierPair(LitNombre(boîte)));
    }
    // `HScroll1_Change` takes the first set button it meets, so the other arrays must be cleared
    // for the new one to be served.
    if (groupe != GroupeBoutons::Option1) Option1_0 = false;
    if (groupe != GroupeBoutons::Option3) Option3 = {};
    if (groupe != GroupeBoutons::Option4) Option4 = {};
    if (groupe != GroupeBoutons::Option5) Option5 = {};
    CalculEnCours = false;
}

void ÉtatTessivar::Option1_Click(int index)
{
    if (index == 0) DonnePotentiomètre(GroupeBoutons::Option1, 0);
}

void ÉtatTessivar::Option3_Click(int index)
{
    if (index >= 0 && index <= 1) DonnePotentiomètre(GroupeBoutons::Option3, index);
}

void ÉtatTessivar::Option4_Click(int index)
{
    if (index >= 0 && index <= 1) DonnePotentiomètre(GroupeBoutons::Option4, index);
}

void ÉtatTessivar::Option5_Click(int index)
{
    if (index >= 0 && index <= 2) DonnePotentiomètre(GroupeBoutons::Option5, index);
}

// ---- Potentiometer ----

void ÉtatTessivar::HScroll1_Change(int valeur)
{
    // The position is recorded even during a calculation; only the box and the recalculation are
    // skipped.
    HScroll1Value = valeur;
    if (CalculEnCours) return;
    const std::string texte = TexteEntierSigné(valeur);
    if (Option1_0) {
        TextTex = texte;
    } else if (Option3[1]) {
        TextTaCalcul = texte;
    } else if (Option3[0]) {
        TextDéper = texte;
    } else if (Option4[0]) {
        TextTo = texte;
    } else if (Option4[1]) {
        TextChute = texte;
    } else if (Option5[0]) {
        TextTa = texte;
        // Returns without the common recalculation below, because `CalculTa` would overwrite the
        // target room temperature just written. The flow branch returns for the same reason.
        CalculDébit();
        return;
    } else if (Option5[2]) {
        TextDébit = texte;
        CalculTo();
        return;
    }
    if (Option2 == 0)
        CalculNbEléments();
    else if (Option2 == 1)
        CalculTa();
}

void ÉtatTessivar::HScroll1_Scroll(int valeur)
{
    if (Frame5 == "Pertes de chaleur : ")
        TextEmission = std::to_string(valeur);
    else if (Frame5 == "Température ambiante : ")
        TextTa = std::to_string(valeur);
}

// ---- Size list ----

void ÉtatTessivar::Combo5_Click(int index)
{
    Combo5Index = index;
    // Positive while `ListeTailles` fills the list, whose own selection must not start a
    // calculation.
    if (AjoutsEnCours > 0) return;
    if (index < 0 || index >= static_cast<int>(Combo5.size())) return;
    // Zero makes `CalculTa` look the model up again and rebuild the list; `ListeTailles` then
    // finds the chosen line again through `RadiateurRetenu`.
    ListeTaillesFaite = 0;
    RadiateurRetenu = Combo5[static_cast<std::size_t>(index)];
    CalculTa();
}

// ---- Closing ----

bool ÉtatTessivar::Form_QueryUnload()
{
    // Without the curve showing, closing goes ahead; with it, the first request only leaves the
    // curve.
    if (!EstVisible(ContrôleTessivar::Picture3)) return false;
    Montre(ContrôleTessivar::Picture3, false);
    AppliqueDisposition({{ContrôleTessivar::Frame1, true},
                         {ContrôleTessivar::Frame2, true},
                         {ContrôleTessivar::Text2, true},
                         {ContrôleTessivar::Picture2, true}});
    // Selecting the choice also runs its calculation again, so the boxes are refreshed.
    SélectionneOption2(IndiceCalcul);
    return true;
}
