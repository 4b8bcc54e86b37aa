/*
 * Runs a brand, series and model picker fed by catalogue file names. ListeMarques cuts the names
 * into brands, SériesDe gathers the series of one brand, LitSérie loads the file of the chosen
 * pair into the shared buffer, and MontreModèle copies one model's fields to the boxes. A later
 * stage reads the index set by an earlier one, so brand, series and model must be chosen in that
 * order. Form_Load holds ChargementCatalogue at 1 while it fills everything from the sheet or the
 * remembered positions. A pick goes back to the same three sheet rows that the opening reads.
 */
#include "browser/CatalogueBrowserModel.h"

#include "browser/DocumentsAide.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/FichierCatalogue.h"
#include "socle/ComparaisonNoms.h"
#include "socle/DossierSuite.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

constexpr const char* TexteVoirTarif = "Voir tarif";
constexpr const char* AideOuverture = "Sélection d'un radiateur dans les catalogues.";
constexpr const char* AideSérie = "Sélection d'un modèle de radiateur.";

// The brand of a catalogue file's name: the text before its first "-"; nothing without one.
std::optional<std::string> MarqueDuNom(std::string_view nom)
{
    // Only the first "-" separates: "A-B-C.rad" is brand "A" and series "B-C".
    const std::size_t tiret = nom.find('-');
    if (tiret == std::string_view::npos) return std::nullopt;
    return std::string(nom.substr(0, tiret));
}

// The series of a catalogue file's name: after its first "-", without the extension.
std::string SérieDuNom(std::string_view nom)
{
    const std::size_t tiret = nom.find('-');
    // Without a "-", npos + 1 wraps to 0 and the whole name is kept. The extension is cut at the
    // last ".", so "A-B 2.1.rad" gives "B 2.1".
    std::string série(nom.substr(tiret + 1));
    const std::size_t point = série.rfind('.');
    if (point != std::string::npos) série.erase(point);
    return série;
}

// The position of the first item equal to `texte`, else -1.
int Position(const std::vector<std::string>& liste, std::string_view texte)
{
    // The comparison is exact, case included, unlike the MêmeNom matching used to group brands.
    const auto i = std::find(liste.begin(), liste.end(), texte);
    return i == liste.end() ? -1 : static_cast<int>(i - liste.begin());
}

// The position the sheet's cell names in a list, else the remembered one kept within the list.
int PositionChoisie(const std::vector<std::string>& liste, const std::string& cellule, int mémorisée)
{
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (liste.empty()) return -1;
    if (!CelluleVide(cellule)) {
        if (const int p = Position(liste, cellule); p >= 0) return p;
    }
    // A remembered 7 in a list of 3 gives 2, since the files may have changed since it was stored.
    return std::clamp(mémorisée, 0, static_cast<int>(liste.size()) - 1);
}

}  // namespace

std::string TextePrix(std::string_view liste)
{
    // "120-5" gives "120", and "A;120-5" also gives "120", the text between the ";" and the "-". A
    // second "-" anywhere means more than one pair, so no single price can be shown.
    const std::size_t tiret = liste.find('-');
    if (tiret == std::string_view::npos || liste.find('-', tiret + 1) != std::string_view::npos) return TexteVoirTarif;
    const std::size_t pointVirgule = liste.find(';');
    if (pointVirgule == std::string_view::npos) return std::string(liste.substr(0, tiret));
    if (pointVirgule > tiret) return TexteVoirTarif;
    return std::string(liste.substr(pointVirgule + 1, tiret - pointVirgule - 1));
}

PositionNavigateur PlaceNavigateur(const PlaceFeuille& feuille, double largeurNavigateur, bool collé)
{
    const double écart = collé ? 0 : 70;
    PositionNavigateur p;
    // With a gap of 70, a sheet at 5000 and a browser 3000 wide give 1930. A sheet at 2000 and
    // 6000 wide leaves no room on the left, so the browser goes to 8070.
    p.Left = feuille.Left - largeurNavigateur > 0 ? feuille.Left - largeurNavigateur - écart
                                                  : feuille.Left + feuille.Width + écart;
    p.Top = feuille.Top + écart;
    return p;
}

CatalogueBrowserModel::CatalogueBrowserModel(fs::path dossierSuite, TamponCatalogue& tampon, MémoireCatalogue& mémoire,
                                             Options options)
    : dossierSuite_(std::move(dossierSuite)), tampon_(tampon), mémoire_(mémoire), options_(std::move(options))
{
}

// The reference points into Combo2 and holds only until that list changes. An index out of range,
// -1 included, gives the static empty string, so callers test for empty rather than for the index.
const std::string& CatalogueBrowserModel::Marque() const
{
    static const std::string vide;
    return Combo2Index >= 0 && Combo2Index < static_cast<int>(Combo2.size()) ? Combo2[static_cast<std::size_t>(Combo2Index)]
                                                                            : vide;
}

const std::string& CatalogueBrowserModel::Série() const
{
    static const std::string vide;
    return Combo3Index >= 0 && Combo3Index < static_cast<int>(Combo3.size()) ? Combo3[static_cast<std::size_t>(Combo3Index)]
                                                                            : vide;
}

std::string CatalogueBrowserModel::CelluleFeuille(int ligne, int colonne) const
{
    if (options_.feuille == nullptr) return {};
    const Grille& g = options_.feuille->Feuille();
    // Callers pass offsets from a radiator row, which can fall outside the grid; such a cell reads
    // as empty.
    if (ligne < 0 || ligne >= g.Rows() || colonne < 0 || colonne >= g.Cols()) return {};
    return g.TextMatrix(ligne, colonne);
}

void CatalogueBrowserModel::ListeMarques()
{
    // Emptied first, so a missing catalogue folder leaves no files and therefore no brands.
    File1.clear();
    if (const auto dossier = TrouveDansDossier(dossierSuite_, DossierCatalogue(TypeCatalogue::Radiateurs)))
        File1 = ListeFichiers(*dossier, ExtensionCatalogue(TypeCatalogue::Radiateurs));
    Combo2.clear();
    Combo2Index = -1;
    for (const std::string& nom : File1) {
        std::optional<std::string> marque = MarqueDuNom(nom);
        if (!marque && options_.MarqueSansTiret) marque = fs::path(nom).stem().string();
        if (!marque) continue;
        // Names that differ only in case share one entry, spelled as in the first file met.
        const bool connue = std::any_of(Combo2.begin(), Combo2.end(), [&](const std::string& m) { return MêmeNom(m, *marque); });
        if (!connue) Combo2.push_back(*marque);
    }
}

std::vector<std::string> CatalogueBrowserModel::SériesDe(std::string_view marque) const
{
    std::vector<std::string> séries;
    for (const std::string& nom : File1) {
        const std::optional<std::string> m = MarqueDuNom(nom);
        // A name without "-" has no brand here, so a brand listed through MarqueSansTiret gets no
        // series from that file.
        if (m && MêmeNom(*m, marque)) séries.push_back(SérieDuNom(nom));
    }
    // The remembered series index is a position in this sorted order, so changing the sort changes
    // which series it reopens.
    std::stable_sort(séries.begin(), séries.end(), [](const std::string& a, const std::string& b) { return AvantDansListe(a, b); });
    return séries;
}

std::optional<fs::path> CatalogueBrowserModel::CheminPhoto(std::string_view marque, std::string_view série) const
{
    if (marque.empty() || série.empty()) return std::nullopt;
    const std::optional<std::string> nom = NomFichierSérie(marque, série, ".jpg");
    if (!nom) return std::nullopt;
    return TrouveChemin(dossierSuite_, std::string(DossierPhotos) + "/" + *nom);
}

std::optional<CatalogueBrowserModel::Document> CatalogueBrowserModel::CahierTechnique() const
{
    if (Marque().empty() || Série().empty()) return std::nullopt;
    const std::optional<std::string> nom = NomFichierSérie(Marque(), Série(), ".pdf");
    if (!nom) return std::nullopt;
    // The folder is joined without looking on the disk, unlike the photograph's path, so the
    // document returned may not exist.
    return Document{dossierSuite_ / options_.DossierCahiers, *nom};
}

void CatalogueBrowserModel::DemandePhoto(bool gardeSiIllisible)
{
    PhotoDemandée = CheminPhoto(Marque(), Série());
    GardePhotoSiIllisible = gardeSiIllisible;
    // Rises even when the path is the same as before, which keeps two identical requests distinct.
    ++DemandesPhoto;
}

void CatalogueBrowserModel::Form_Load()
{
    Command7Visible = Command8Visible = true;
    // Held until the last line. The brand, series and scroll bar handlers return at once, but
    // Combo1_Click still shows its model and only leaves out AprèsChoixModèle.
    ChargementCatalogue = 1;
    Text2 = {};

    // The radiator of the sheet's current cell: its block's "Radiateur " row R, column C.
    std::optional<int> R;
    int C = 0;
    if (FeuilleCatalogue* feuille = options_.feuille) {
        Grille& g = feuille->Feuille();
        C = g.Col();
        R = feuille->LigneRadiateur(g.Row(), C);
        if (R) g.SetRow(*R);
    }
    // Offsets count from the "Radiateur " row: 0 is the brand, 1 the series, 2 the model. Outside
    // a radiator every cell reads as empty, which sends PositionChoisie to the remembered
    // positions.
    const auto cellule = [&](int décalage) { return R ? CelluleFeuille(*R + décalage, C) : std::string(); };
    // The size filter needs the room's heat loss and temperature (blanks count as filled).
    Frame3Visible = R && !cellule(-2).empty() && !cellule(-1).empty();

    Combo1.clear();
    Combo1Index = -1;
    Combo3.clear();
    Combo3Index = -1;
    ListeMarques();

    // The brand index must be settled before SériesDe(Marque()) below, which reads it. A position
    // of -1 is not remembered, so an empty list does not erase the last valid place.
    Combo2Index = PositionChoisie(Combo2, cellule(0), mémoire_.IndexMarqueCatalogue);
    if (Combo2Index >= 0) mémoire_.IndexMarqueCatalogue = Combo2Index;
    Combo3 = SériesDe(Marque());
    Combo3Index = PositionChoisie(Combo3, cellule(1), mémoire_.IndexSérieCatalogue);
    if (Combo3Index >= 0) mémoire_.IndexSérieCatalogue = Combo3Index;

    tampon_.Vide();
    fichierLu_.reset();
    Text1[0] = Marque();
    Text1[1] = Série();
    DemandePhoto(true);
    LitSérie();

    if (!Combo1.empty()) {
        // The first model is shown before the search, so a sheet model missing from this catalogue
        // leaves the first one selected.
        ChoisitCombo1(0);
        // The model the sheet names: the text after its count and " - " once sized, else the name.
        const std::string modèle = cellule(2);
        if (!CelluleVide(modèle)) {
            int p = -1;
            // "3 - 22-600" gives "22-600". An unsized "22-600" gives "00" here, which normally
            // matches nothing, and the search for the whole text then finds it. The size test
            // keeps substr from starting past the end.
            if (const std::size_t tiret = modèle.find('-'); tiret != std::string::npos && tiret + 2 <= modèle.size())
                p = Position(Combo1, modèle.substr(tiret + 2));
            if (p < 0) p = Position(Combo1, modèle);
            if (p >= 0) ChoisitCombo1(p);
        }
    }

    RègleVScroll1(1, static_cast<int>(Combo2.size()), Combo2Index + 1);
    // With no model the range is 1 to 0 and the value 0, which Règle accepts.
    RègleVScroll2(1, static_cast<int>(Combo1.size()), Combo1Index + 1);
    Label1_17 = "Surface de chauffe (m²) :";
    if (options_.feuille) options_.feuille->ÉcritAide(AideOuverture);
    Picture1Visible = false;
    ChargementCatalogue = 0;
}

void CatalogueBrowserModel::LitSérie()
{
    Combo1.clear();
    Combo1Index = -1;
    // Nothing of the series shown before stays beside this one.
    for (int n = 2; n <= 18; ++n) Text1[static_cast<std::size_t>(n)].clear();
    tampon_.Vide();
    fichierLu_.reset();
    fs::path chemin;
    if (Marque().empty() || Série().empty()) return;
    if (!CheminFichierCatalogue(dossierSuite_, TypeCatalogue::Radiateurs, Marque(), Série(), chemin)) return;
    if (!tampon_.Lit(chemin)) return;
    // Recorded only after a successful read, so Combo3_Click never takes a failed series for one
    // already loaded.
    fichierLu_ = chemin;
    const std::size_t champs = tampon_.NombreChamps();
    for (std::size_t k = 0; k < champs; ++k) {
        const std::string t = tampon_.Champ(k);
        const int n = static_cast<int>(k);
        // Fields 0 and 1 are left out because those boxes carry the brand and series names, set by
        // the callers.
        if (n >= 2 && n <= 18) Text1[k] = (n == 15 || n == 16) ? TextePrix(t) : t;
        // Models start at fields 6, 24, 42 and so on. With 40 fields, the model at 24 would need
        // 42, so it is listed only when ModèlesEntiers is off.
        const bool entier = k + ChampsParModèleCatalogue <= champs || !options_.ModèlesEntiers;
        if (n >= 6 && (n - 6) % ChampsParModèleCatalogue == 0 && entier) Combo1.push_back(t);
    }
}

void CatalogueBrowserModel::MontreModèle(int position)
{
    // Position 2 gives a base of 36, so Text1[6] comes from field 42. A negative position counts
    // as 0, as the conversion to an unsigned type would otherwise give a huge offset.
    const std::size_t base = static_cast<std::size_t>(ChampsParModèleCatalogue) * static_cast<std::size_t>(std::max(position, 0));
    for (std::size_t n = 6; n <= 18; ++n) {
        // A model cut short shows its missing fields empty.
        if (n + base >= tampon_.NombreChamps()) {
            Text1[n].clear();
            continue;
        }
        const std::string t = tampon_.Champ(n + base);
        Text1[n] = (n == 15 || n == 16) ? TextePrix(t) : t;
    }
}

void CatalogueBrowserModel::ChoisitCombo2(int index)
{
    Combo2Index = index;
    Combo2_Click();
}

void CatalogueBrowserModel::ChoisitCombo3(int index)
{
    Combo3Index = index;
    Combo3_Click();
}

void CatalogueBrowserModel::ChoisitCombo1(int index)
{
    Combo1Index = index;
    Combo1_Click();
}

namespace {

// Sets a scroll bar's properties in order, its value kept within its range; a new value runs
// `change`.
template <class Changement>
void Règle(DéfilementCatalogue& barre, std::optional<int> min, std::optional<int> max, std::optional<int> valeur,
           Changement change)
{
    // Compared with the final value only, so the handler runs at most once per call, even when the
    // first clamp and the new value both move the bar.
    const int avant = barre.Value;
    const auto borne = [&barre] {
        // The bounds are put in order first because std::clamp requires it: Min 1 and Max 0 keep
        // the value between 0 and 1.
        barre.Value = std::clamp(barre.Value, std::min(barre.Min, barre.Max), std::max(barre.Min, barre.Max));
    };
    if (min) barre.Min = *min;
    if (max) barre.Max = *max;
    borne();
    if (valeur) barre.Value = *valeur;
    borne();
    if (barre.Value != avant) change();
}

}  // namespace

void CatalogueBrowserModel::RègleVScroll1(std::optional<int> min, std::optional<int> max, std::optional<int> valeur)
{
    Règle(VScroll1, min, max, valeur, [this] { VScroll1_Change(); });
}

void CatalogueBrowserModel::RègleVScroll2(std::optional<int> min, std::optional<int> max, std::optional<int> valeur)
{
    Règle(VScroll2, min, max, valeur, [this] { VScroll2_Change(); });
}

void CatalogueBrowserModel::Combo2_Click()
{
    if (ChargementCatalogue == 1) return;
    Combo3 = SériesDe(Marque());
    Combo3Index = -1;
    if (!Combo3.empty()) {
        ChoisitCombo3(0);
    } else {
        // A brand without series still has to empty the buffer, the model list and the boxes left
        // by the former brand.
        LitSérie();
    }
    if (options_.feuille) options_.feuille->CacheProgression();
    DemandePhoto(false);
    Picture1Visible = false;
    Command7Visible = Command8Visible = true;
    Text1[0] = Marque();
    // Written again here because Combo3_Click does not run for an empty series list and can return
    // before setting it.
    Text1[1] = Série();
    // Once a new series with models has been read, the bar already stands at 1 and nothing
    // happens. When Combo3_Click returned early with the bar at 4, the move to 1 runs
    // VScroll2_Change, which shows the first model.
    RègleVScroll2(std::nullopt, static_cast<int>(Combo1.size()), 1);
    if (Combo2Index >= 0) mémoire_.IndexMarqueCatalogue = Combo2Index;
}

void CatalogueBrowserModel::Combo3_Click()
{
    if (ChargementCatalogue == 1) return;
    // Hydravex reads a series once: a click on the series the buffer already holds changes
    // nothing (the buffer is the sheet's, which the sizing reads).
    if (options_.feuille != nullptr && fichierLu_) {
        // An early return here also leaves the photograph, the scroll bar and the model shown as
        // they are. Without a sheet the file is read again at each click.
        fs::path chemin;
        if (CheminFichierCatalogue(dossierSuite_, TypeCatalogue::Radiateurs, Marque(), Série(), chemin) && chemin == *fichierLu_)
            return;
    }
    // The type box names the series chosen before its first model is shown: what that choice
    // runs (Tessivar's count, its curve's legend) reads it there.
    Text1[1] = Série();
    LitSérie();
    if (!Combo1.empty()) ChoisitCombo1(0);
    if (options_.feuille) options_.feuille->ÉcritAide(AideSérie);
    DemandePhoto(false);
    Picture1Visible = false;
    Command7Visible = Command8Visible = true;
    const int avant = ChargementCatalogue;
    ChargementCatalogue = 1;
    RègleVScroll2(1, static_cast<int>(Combo1.size()), Combo1Index + 1);
    ChargementCatalogue = avant;
    if (Combo3Index >= 0) mémoire_.IndexSérieCatalogue = Combo3Index;
}

void CatalogueBrowserModel::Combo1_Click()
{
    // The scroll bar follows without showing the model a second time: it is shown here.
    const int avant = ChargementCatalogue;
    ChargementCatalogue = 1;
    RègleVScroll2(std::nullopt, static_cast<int>(Combo1.size()), Combo1Index + 1);
    // Restored rather than set to 0, because Form_Load calls this with the guard at 1 and the test
    // below must still see it.
    ChargementCatalogue = avant;
    if (Combo1Index < 0) return;
    MontreModèle(Combo1Index);
    if (ChargementCatalogue == 0 && options_.AprèsChoixModèle) options_.AprèsChoixModèle();
}

void CatalogueBrowserModel::VScroll2_Change()
{
    // A value of 0 means an empty model list.
    if (ChargementCatalogue == 1 || VScroll2.Value < 1) return;
    const int k = VScroll2.Value;
    MontreModèle(k - 1);
    // Set before AprèsChoixModèle runs, so the callback finds the index of the model just shown. A
    // bar at 1 over an empty list gives -1.
    Combo1Index = k - 1 < static_cast<int>(Combo1.size()) ? k - 1 : -1;
    if (options_.AprèsChoixModèle) options_.AprèsChoixModèle();
}

void CatalogueBrowserModel::VScroll1_Change()
{
    if (ChargementCatalogue == 1 || !options_.VScroll1Actif) return;
    // The bar counts files from 1: value 3 shows File1[2].
    const int i = VScroll1.Value - 1;
    if (i < 0 || i >= static_cast<int>(File1.size())) return;
    const std::string& nom = File1[static_cast<std::size_t>(i)];
    // The file's brand and series shown in their lists; a name without "-" is a brand alone.
    const std::string marque = MarqueDuNom(nom).value_or(fs::path(nom).stem().string());
    const std::string série = MarqueDuNom(nom) ? SérieDuNom(nom) : std::string();
    const int avant = ChargementCatalogue;
    ChargementCatalogue = 1;
    Combo2Index = -1;
    for (std::size_t m = 0; m < Combo2.size(); ++m)
        if (MêmeNom(Combo2[m], marque)) Combo2Index = static_cast<int>(m);
    // A name without "-" may be absent from the brands when MarqueSansTiret is off; it is added so
    // that the file can be shown at all.
    if (Combo2Index < 0 && !marque.empty()) {
        Combo2.push_back(marque);
        Combo2Index = static_cast<int>(Combo2.size()) - 1;
    }
    Combo3 = SériesDe(Marque());
    // The text comes from SérieDuNom, as the list's entries do, so the exact search can match; an
    // empty series normally gives -1.
    Combo3Index = Position(Combo3, série);
    ChargementCatalogue = avant;
    Text1[0] = Marque();
    Text1[1] = Série();
    // Read directly rather than through Combo3_Click, so no photograph is requested. The guard is
    // already restored, so choosing the first model below runs AprèsChoixModèle.
    LitSérie();
    if (!Combo1.empty()) ChoisitCombo1(0);
}

void CatalogueBrowserModel::Command7_Click()
{
    DemandePhoto(true);
    Picture1Visible = true;
    Command7Visible = Command8Visible = false;
}

void CatalogueBrowserModel::Picture1_Click()
{
    Picture1Visible = false;
    Command7Visible = Command8Visible = true;
}

SuiteSélection CatalogueBrowserModel::CommandSélectionner_Click()
{
    // Leaves before the sheet is touched: with a size typed, this method writes no cell.
    if (!Text2[0].empty() || !Text2[1].empty()) return SuiteSélection::Sélection;
    if (FeuilleCatalogue* feuille = options_.feuille) {
        Grille& g = feuille->Feuille();
        const int C = g.Col();
        // A current cell outside every radiator takes no pick.
        if (const std::optional<int> R = feuille->LigneRadiateur(g.Row(), C)) {
            g.SetRow(*R);
            g.SetTextMatrix(*R, C, Marque());
            feuille->ÉcritBoîteÉdition(Marque());
            g.SetTextMatrix(*R + 1, C, Série());
            // Text1[6] is the first field of the model shown, the one that also names it in
            // Combo1. It follows the scroll bar as well as the list.
            g.SetTextMatrix(*R + 2, C, Text1[6]);
            // Comes after the three cells are written, so that the calculation finds the whole
            // pick in place.
            feuille->CalculRadiateurs();
        }
        feuille->AideEnBasDePage();
    }
    return SuiteSélection::Fermer;
}

void CatalogueBrowserModel::AprèsSélection(FeuilleCatalogue& feuille, int appelDepuisSélection)
{
    Grille& g = feuille.Feuille();
    if (appelDepuisSélection != 0) {
        // When the current cell belongs to no radiator, the row stays where it is.
        if (const std::optional<int> R = feuille.LigneRadiateur(g.Row(), g.Col())) g.SetRow(*R);
    } else {
        feuille.AideEnBasDePage();
    }
}

void CatalogueBrowserModel::Command6_Click()
{
    // Without a sheet nothing happens. The remembered positions were stored at each click, so
    // cancelling still reopens on the brand and series viewed last when the sheet's cells name
    // none.
    if (FeuilleCatalogue* feuille = options_.feuille) {
        feuille->AnnuleCalculRadiateurs();
        feuille->AideEnBasDePage();
    }
}
