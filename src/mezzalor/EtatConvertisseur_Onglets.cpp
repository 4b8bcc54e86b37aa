// The window's start-up, the line under the tabs and what each tab shows when it is chosen.
#include "mezzalor/AlphabetGrec.h"
#include "mezzalor/EtatConvertisseur.h"
#include "mezzalor/PageMemento.h"
#include "mezzalor/TextesOnglets.h"

namespace {

// Puts the window in its opening state and decides, at each change of tab, what Text3 holds and
// whether Command1 is shown. Form_Load prepares the conversion sheet, then the figures, and ends
// on the converter tab. SSTab1_Click records the tab first, since Command1_Click and the key
// handlers test SSTab1 before acting.
constexpr int OngletConvertisseur = 0;
constexpr int OngletSystèmeInternational = 1;
constexpr int OngletSigles = 2;
constexpr int OngletVocabulaire = 3;
constexpr int OngletAlphabetGrec = 4;

}  // namespace

void ÉtatConvertisseur::Form_Load()
{
    FeuilleConversion& f = Conversion;
    f.ConstructionFeuille();
    f.ComboFormatage();
    f.TableauEcriture();
    f.FlexGrid1_0.SetRow(LigneUnité);
    f.Calcul();
    InitialisationFigures();
    SSTab1 = OngletConvertisseur;
    Command1Visible = false;
}

void ÉtatConvertisseur::Form_Resize() { LigneIndication(std::string(IndicationConvertisseur)); }

bool ÉtatConvertisseur::SSTab1_Click(int onglet)
{
    SSTab1 = onglet;
    switch (onglet) {
    case OngletConvertisseur:
        Command1Visible = false;
        LigneIndication(std::string(IndicationConvertisseur));
        return false;
    case OngletSystèmeInternational:
        Command1Visible = false;
        LigneIndication({});
        return false;
    case OngletSigles:
    case OngletVocabulaire:
        // The search box, reset at each visit.
        Text3Indication = false;
        Text3 = TexteRechercheDépart;
        Command1Visible = true;
        return false;
    case OngletAlphabetGrec:
        Command1Visible = false;
        LigneIndication(std::string(IndicationAlphabetGrec));
        ConstruitAlphabetGrec(FlexGrid1_1);
        return false;
    case OngletTrigonométrie:
        // The drawing is redone for the current Option1, and this is the one tab for which the
        // method returns true.
        DessinePicture1();
        return true;
    default:
        return false;
    }
}

std::optional<std::size_t> ÉtatConvertisseur::Command1_Click(std::string_view textePlat, std::size_t débutSélection,
                                                              std::size_t longueurSélection,
                                                              std::size_t curseur) const
{
    // On the other tabs Text3 may hold an indication sentence, which must not be taken for a word
    // to search.
    if (SSTab1 != OngletSigles && SSTab1 != OngletVocabulaire) return std::nullopt;
    return RechercheSuivante(textePlat, Text3, débutSélection, longueurSélection, curseur);
}
