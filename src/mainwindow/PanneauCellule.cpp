/*
 * Keeps the control states of one grid cell and its stored record in step. Filling goes from
 * record to panel: the fields are read as text, turned into what each control shows, and the pipe
 * series is selected before the size lists that depend on it. Edits go the other way: a handler
 * first takes the new state into the panel, then stops if a filling or an overview is under way,
 * and otherwise writes fields and returns what the window must do. The remembered cell links the
 * two directions, so a filling must come before any edit can reach a record.
 */
#include "mainwindow/PanneauCellule.h"

#include "editor/Pieces.h"
#include "mainwindow/ApercuPiece.h"
#include "mainwindow/EffacementResultats.h"
#include "shared/DonneesCellule.h"
#include "shared/FichiersTables.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Couleur CouleurCurseurParDéfaut = 10800316;  // A4CCBC, when the inactive colour is the system's

// The numeric value of a stored text: its leading number, 0 when it has none.
double Valeur(const std::string& texte) { return LitNombre(texte); }

// A stored list code ("03", "3") as an item number.
int Index(const std::string& texte) { return EntierPair(Valeur(texte)); }

// A list index as the record stores it: two digits at least.
std::string Code(int index) { return Format(index, "00"); }

// Compares whole texts, not values: "0" and "00" count as nothing, while "000", "0.0" or a single
// blank do not.
bool VideOuZéro(const std::string& v) { return v.empty() || v == "00" || v == "0"; }

// True for the empty text too, since the search then finds no character other than a blank.
bool QueDesBlancs(const std::string& v) { return v.find_first_not_of(' ') == std::string::npos; }

// Plain: the stored text, but the empty text, "00" and "0" show nothing.
std::string Brut(const std::string& v) { return VideOuZéro(v) ? std::string{} : v; }

// Temperature: two decimals, nothing for 0.
std::string Température(const std::string& v)
{
    // A text without a leading number reads as 0 as well, so it shows nothing, just like a stored
    // zero.
    const double t = Valeur(v);
    return t == 0 ? std::string{} : Format(t, "##0.00");
}

// Whole watts, nothing when they round to 0.
std::string Watts(double w) { return Format(w, "#####"); }

// These three tests compare with the fields of tubes 1 and 4 only, so they need the fields of the
// four tubes to be consecutive.
bool EstTempérature(int i) { return i >= TempératureSortieTube(1) && i <= TempératureSortieTube(4); }
bool EstDzéta(int i) { return i >= DzétaTube(1) && i <= DzétaTube(4); }
bool EstÉmission(int i) { return i >= EmissionTube(1) && i <= EmissionTube(4); }

// The heat lost by the return pipe of the tube whose supply heat is field i.
constexpr int ÉcartRetour = PerteChaleurRetourTube(1) - EmissionTube(1);  // 46

// The origin is a piece on the drawing, yet it is excluded here because it has no tube of its own
// to describe.
bool PiècePleine(Pièce p) { return p != Pièce::Aucune && p != Pièce::DeuxTubesVerticauxOrigine; }

// A straight pipe or an elbow: the size lists of the tubes it lacks keep their selection.
bool TubeOuCoude(Pièce p) { return p >= Pièce::TubesHorizontaux && p <= Pièce::CoudesVersBasGauche; }

// Sets the enabled state and the colour together, so that a control's colour tells whether it is
// in use; Colorise relies on that when it compares colours.
template <class Contrôle>
void Active(Contrôle& c, bool actif, const VariablesCommunes& vc)
{
    c.actif = actif;
    c.couleur = actif ? vc.CouleurActive : vc.CouleurInactive;
}

}  // namespace

bool ContientCaractèreRefusé(std::string_view texte)
{
    // "§" and "£" take more than one byte in UTF-8, so they are searched as strings, not as single
    // characters. Three dollar signs in a row are refused; one or two pass this test.
    if (texte.find("§") != std::string_view::npos || texte.find("£") != std::string_view::npos ||
        texte.find('"') != std::string_view::npos || texte.find("$$$") != std::string_view::npos) {
        return true;
    }
    // A character the project file cannot hold would come back from it as "?".
    return HorsCp1252(texte);
}

// Works from the piece alone, without the record or the current panel, so DessinPicture2 can apply
// the answer again at any time with the same result.
ChampsActifs ChampsActifsPièce(Pièce pièce)
{
    ChampsActifs a;
    const DescriptionPièce* d = DescriptionDe(pièce);
    // Tested before anything is switched on: a piece without a description, an empty cell and the
    // origin all return the initial state, in which every entry is false.
    if (d == nullptr || !PiècePleine(pièce)) {
        return a;
    }
    a.Text1[NomLocal] = true;
    a.Text1[TempératureLocal] = true;
    if (EstRadiateur(pièce)) {
        a.Text1[DéperditionsLocal] = true;
        a.Combo2 = {true, true};
    }
    a.Text1[ConductivitéIsolant] = true;
    a.Text1[EpaisseurIsolant] = true;
    a.Combo1[ComboSérie] = a.Combo1[ComboEmplacement] = a.Combo1[ComboAspect] = true;
    // Each tube number leads to three controls: for tube 3, the texts LongueurTube(3) and
    // DzétaTube(3) and the list Combo1(5). The reset flags count from 0, so tube 3 has index 2
    // there.
    for (int k = 1; k <= 4; ++k) {
        if (d->PossèdeTube(k)) {
            a.Text1[static_cast<std::size_t>(LongueurTube(k))] = true;
            a.Text1[static_cast<std::size_t>(DzétaTube(k))] = true;
            a.Combo1[static_cast<std::size_t>(ComboTaille(k))] = true;
        } else if (!TubeOuCoude(pièce)) {
            a.TailleRemiseÀZéro[static_cast<std::size_t>(k - 1)] = true;
        }
    }
    return a;
}

std::string ÉtatListe::TexteSélectionné() const
{
    // The upper bound matters as well as -1: the items are public and can be replaced by a shorter
    // list while the selection still holds an old index.
    return sélection >= 0 && sélection < static_cast<int>(éléments.size()) ? éléments[static_cast<std::size_t>(sélection)]
                                                                          : std::string{};
}

bool ÉtatListe::Sélectionne(int index)
{
    // Refusing an index outside the list lets callers pass a stored code unchecked; they must not
    // assume that the selection moved.
    if (index < 0 || index >= static_cast<int>(éléments.size())) {
        return false;
    }
    sélection = index;
    return true;
}

Résultat DésignationsSérie(const std::filesystem::path& dossierSuite, const std::string& nomSérie,
                           std::vector<std::string>& désignations)
{
    // Emptied first, so that a failure at any later step leaves no designations of an earlier
    // series with the caller.
    désignations.clear();
    const std::string nomFichier = nomSérie + ".txt";
    // Folder and file are looked up one after the other, and a missing folder ends in the same
    // message as a missing file. The message gives the expected path, as no found path exists
    // then.
    const auto dossierTubes = TrouveDansDossier(dossierSuite, "Tubes");
    const auto fichier = dossierTubes ? TrouveDansDossier(*dossierTubes, nomFichier) : std::nullopt;
    if (!fichier) {
        return Résultat::Échec("Fichier introuvable : " + (dossierSuite / "Tubes" / nomFichier).string(), nomFichier);
    }
    std::string octets;
    if (Résultat r = LitFichier(*fichier, octets); !r) {
        return r;
    }
    // The sizes the calculation reads of the file, no more and no fewer.
    SérieTubes série;
    if (Résultat r = LitSérieTubes(octets, fichier->string(), série); !r) {
        return r;
    }
    for (const std::string& ligne : série.Lignes) {
        désignations.emplace_back(ChampTube(ligne, ChampDésignationTube));
    }
    return Résultat::Succès();
}

CellulesModifiées EffacementRésultatsSaisie(VariablesCommunes& vc)
{
    CellulesModifiées modifiées;
    GrilleDonnéesCellule& d = vc.DonnéesCellule;
    // The column range excludes its end, whereas the rows run up to and including
    // DernierIndiceGrille.
    const PlageColonnes colonnes = vc.Dessin.ColonnesDessinées();
    for (int c = colonnes.début; c < colonnes.fin; ++c) {
        for (int l = 0; l <= DernierIndiceGrille; ++l) {
            if (vc.Dessin(c, l) == Pièce::Aucune || !d.PossèdeEnregistrement(c, l)) {
                continue;
            }
            // Only cells whose record really changed are listed, so an empty list tells
            // Text1_Change that the clearing modified nothing.
            if (EffaceRésultatsCellule(d, c, l, false)) {
                modifiées.push_back({c, l});
            }
        }
    }
    return modifiées;
}

// ---------------------------------------------------------------------------------------------

PanneauCellule::PanneauCellule(VariablesCommunes& vc, std::filesystem::path dossierSuite)
    : vc_(vc), dossierSuite_(std::move(dossierSuite))
{
    // The fixed items go in before the first drawing. No cell is known at this point, so
    // DessinPicture2 leaves every control disabled.
    état.Combo1[ComboEmplacement].éléments.assign(ÉlémentsEmplacement.begin(), ÉlémentsEmplacement.end());
    état.Combo1[ComboAspect].éléments.assign(ÉlémentsAspect.begin(), ÉlémentsAspect.end());
    DessinPicture2();
}

std::string PanneauCellule::Champ(CelluleDessin c, int champ) const
{
    return LitChamp(vc_.DonnéesCellule, c.colonne, c.ligne, champ);
}

// The result is what the handlers gather into `enregistrementModifié`. They use |=, which still
// performs every write after one has returned true.
bool PanneauCellule::ÉcritChamp(CelluleDessin c, int champ, std::string_view valeur)
{
    return EcritChamp(vc_.DonnéesCellule, c.colonne, c.ligne, champ, valeur);
}

bool PanneauCellule::AUnEnregistrement(CelluleDessin c) const
{
    return vc_.DonnéesCellule.PossèdeEnregistrement(c.colonne, c.ligne);
}

// --- Lists ---

void PanneauCellule::DéfinitSéries(std::vector<std::string> noms)
{
    // The new names make an old index meaningless, so the selection goes back to none; the enabled
    // state and colour belong to the piece and are carried over.
    état.Combo1[ComboSérie] = {std::move(noms), -1, état.Combo1[ComboSérie].actif, état.Combo1[ComboSérie].couleur};
}

void PanneauCellule::DéfinitRobinets(std::vector<std::string> noms)
{
    état.Combo2[0].éléments = std::move(noms);
    état.Combo2[0].sélection = -1;
}

void PanneauCellule::DéfinitRaccords(std::vector<std::string> noms)
{
    état.Combo2[1].éléments = std::move(noms);
    état.Combo2[1].sélection = -1;
}

// With the placeholder at item 0, the first designation is item 1. A stored "01" therefore means
// the first size of the series and "00" means no size. The selection is left at none, so the
// caller has to choose an item afterwards.
void PanneauCellule::DéfinitTailles(const std::vector<std::string>& désignations, const std::string& élément0)
{
    for (int k = 1; k <= 4; ++k) {
        ÉtatListe& liste = état.Combo1[static_cast<std::size_t>(ComboTaille(k))];
        liste.éléments.assign(1, élément0);
        liste.éléments.insert(liste.éléments.end(), désignations.begin(), désignations.end());
        liste.sélection = -1;
    }
}

Résultat PanneauCellule::ChargeTailles(const std::string& élément0)
{
    std::vector<std::string> désignations;
    const ÉtatListe& séries = état.Combo1[ComboSérie];
    Résultat r = séries.sélection >= 0 ? DésignationsSérie(dossierSuite_, séries.TexteSélectionné(), désignations)
                                        : Résultat::Échec("Aucune série de tubes n'est choisie.");
    // Also runs after a failure, when the designations are empty: sizes of the previously loaded
    // series must not stay selectable.
    DéfinitTailles(désignations, élément0);
    return r;
}

// --- Filling ---

void PanneauCellule::PasseListes(CelluleDessin c, const std::string& élément0Tailles)
{
    // The series has to be selected first, because ChargeTailles reads its name from this list.
    état.Combo1[ComboSérie].Sélectionne(Index(Champ(c, CatégorieTube)));
    // A series that cannot be read leaves the size lists with their placeholder alone.
    ChargeTailles(élément0Tailles);
    // Comes after the loading, which clears the size selections. For example, field 37 holding
    // "03" selects item 3 of Combo1(4), the third designation for tube 2. A blank field selects
    // item 0; a code beyond the list selects nothing new, so a size list just reloaded stays
    // without a selection.
    for (int j = 0; j < NombreCombo1; ++j) {
        const std::string v = Champ(c, ChampCombo1(j));
        état.Combo1[static_cast<std::size_t>(j)].Sélectionne(QueDesBlancs(v) ? 0 : Index(v));
    }
}

void PanneauCellule::CasesDepuisEnregistrement(CelluleDessin c)
{
    for (int j = 0; j < NombreCheck1; ++j) {
        // Compared as a number, so "1" and "01" both tick the box; an empty field unticks it.
        état.Check1[static_cast<std::size_t>(j)].cochée = Valeur(Champ(c, DiamètreImposé(j + 1))) == 1;
    }
}

// Touches texts, pipe lists and ticks only. Enabled states, valve and fitting lists and preview
// keep their state, which suits a refresh of the cell already shown.
void PanneauCellule::EcritCellule(CelluleDessin c)
{
    cellule_ = c;
    // While this flag is up, Check1_Click, both list handlers and Text1_Change take over a
    // control's new state without writing to the record. It is lowered at the end, not restored to
    // its earlier value.
    vc_.ChargementEnCours = true;
    const bool enregistrement = AUnEnregistrement(c);
    for (int i = 0; i < NombreText1; ++i) {
        const std::string v = Champ(c, i);
        état.Text1[static_cast<std::size_t>(i)].texte =
            !enregistrement ? std::string{} : EstTempérature(i) ? Température(v) : Brut(v);
    }
    if (!enregistrement || vc_.Dessin(c.colonne, c.ligne) == Pièce::DeuxTubesVerticauxOrigine) {
        for (int k = 1; k <= 4; ++k) {
            état.Combo1[static_cast<std::size_t>(ComboTaille(k))].Sélectionne(0);
        }
    } else {
        PasseListes(c, "");
    }
    CasesDepuisEnregistrement(c);
    vc_.ChargementEnCours = false;
}

void PanneauCellule::EcrisLesEnregistrements(CelluleDessin c)
{
    cellule_ = c;
    const bool enregistrement = AUnEnregistrement(c);
    const Pièce pièce = vc_.Dessin(c.colonne, c.ligne);
    // The order of the cases matters. Temperatures and extra losses are handled before the zero
    // test; once its tube has a length, an extra loss shows as stored, even "0". The heat fields
    // come after it, so a stored supply heat of zero shows nothing, whatever the return heat.
    for (int i = 0; i < NombreText1; ++i) {
        const std::string v = Champ(c, i);
        std::string& texte = état.Text1[static_cast<std::size_t>(i)].texte;
        if (!enregistrement) {
            texte.clear();
        } else if (EstTempérature(i)) {
            texte = Température(v);
        } else if (EstDzéta(i)) {
            // The extra losses of a tube mean nothing until the tube has a length.
            texte = Valeur(Champ(c, i - (DzétaTube(1) - LongueurTube(1)))) == 0 ? std::string{} : v;
        } else if (VideOuZéro(v)) {
            texte.clear();
        } else if (EstÉmission(i)) {
            texte = Watts(Valeur(v) + Valeur(Champ(c, i + ÉcartRetour)));
        } else if (i == EmissionTotaleLocal) {
            // Adds the texts already shown, so the tube fields must come earlier in this loop than
            // the total. The total then agrees with the figures on screen: two tubes of 100.4 W
            // show "100" each and give "200", not "201". The stored total only decides whether one
            // is shown.
            double total = 0;
            for (int k = 1; k <= 4; ++k) {
                total += Valeur(état.Text1[static_cast<std::size_t>(EmissionTube(k))].texte);
            }
            texte = Watts(total);
        } else {
            texte = v;
        }
    }
    état.ÉquilibrageVisible = EstRadiateur(pièce);

    CasesDepuisEnregistrement(c);
    if (enregistrement) {
        vc_.ChargementEnCours = true;
        PasseListes(c, "");
        // The origin has no tube of its own: its field 37 holds the supply temperature of the
        // last calculation, not a size.
        if (pièce == Pièce::DeuxTubesVerticauxOrigine) {
            for (int k = 1; k <= 4; ++k) état.Combo1[static_cast<std::size_t>(ComboTaille(k))].Sélectionne(0);
        }
        if (EstRadiateur(pièce)) {
            for (int i = 0; i < NombreCombo2; ++i) {
                ÉtatListe& liste = état.Combo2[static_cast<std::size_t>(i)];
                liste.Sélectionne(Index(Champ(c, ChampCombo2(i))));
                Active(liste, true, vc_);
            }
            état.Command3Actif = true;
        } else {
            for (ÉtatListe& liste : état.Combo2) {
                Active(liste, false, vc_);
            }
            état.Command3Actif = false;
            état.Command4Actif = false;
        }
    }
    // Taken from the shared cursor position, not from the cell passed in.
    vc_.AncienneColonneCurseur = vc_.ColonneCurseur;
    vc_.AncienneLigneCurseur = vc_.LigneCurseur;
    DessinPicture2();
    // Has to follow DessinPicture2, which sets the enabled state of the series list; the pipe
    // overview is thus offered for each piece that has a pipe series.
    état.Command4Actif = état.Combo1[ComboSérie].actif;
    vc_.ChargementEnCours = false;
}

void PanneauCellule::DessinPicture2()
{
    // Before the first filling there is no cell, which is treated like an empty one.
    const Pièce pièce = cellule_ ? vc_.Dessin(cellule_->colonne, cellule_->ligne) : Pièce::Aucune;
    const ChampsActifs a = ChampsActifsPièce(pièce);
    for (std::size_t i = 0; i < état.Text1.size(); ++i) {
        Active(état.Text1[i], a.Text1[i], vc_);
    }
    for (std::size_t i = 0; i < état.Combo1.size(); ++i) {
        Active(état.Combo1[i], a.Combo1[i], vc_);
    }
    for (std::size_t i = 0; i < état.Combo2.size(); ++i) {
        Active(état.Combo2[i], a.Combo2[i], vc_);
    }
    // Changes the selection in the panel only; the size field in the record stays as it is.
    for (int k = 1; k <= 4; ++k) {
        if (a.TailleRemiseÀZéro[static_cast<std::size_t>(k - 1)]) {
            état.Combo1[static_cast<std::size_t>(ComboTaille(k))].Sélectionne(0);
        }
    }
    // An imposed-size box follows its tube's size list; one of a tube the piece lacks is unticked.
    for (int j = 0; j < NombreCheck1; ++j) {
        // Reads the enabled state just given to the size lists, so this loop must come after
        // theirs. The tick is dropped from the panel, not from the record.
        ÉtatCase& c = état.Check1[static_cast<std::size_t>(j)];
        Active(c, état.Combo1[static_cast<std::size_t>(ComboTaille(j + 1))].actif, vc_);
        c.cochée = c.cochée && c.actif;
    }
    état.Aperçu = ApercuDessinePièce(pièce) ? pièce : Pièce::Aucune;
    état.FondAperçu = vc_.CouleurInactive;
}

void PanneauCellule::Colorise()
{
    vc_.CouleurActive = CouleurSystèmeFenêtre;
    for (ÉtatTexte& t : état.Text1) {
        if (t.couleur != vc_.CouleurActive) {
            t.couleur = vc_.CouleurInactive;
        }
    }
    for (ÉtatListe& l : état.Combo1) {
        if (l.couleur != vc_.CouleurActive) {
            l.couleur = vc_.CouleurInactive;
        }
    }
    état.FondAperçu = vc_.CouleurInactive;
    // Reapplies both colours by piece and so also reaches the valve and fitting lists and the tick
    // boxes, which the loops above leave out.
    DessinPicture2();
    vc_.CouleurCurseur = vc_.CouleurInactive == CouleurSystèmeInfoFond ? CouleurCurseurParDéfaut : vc_.CouleurInactive;
}

// --- Edits ---

SuiteÉdition PanneauCellule::Check1_Click(int i, bool cochée)
{
    SuiteÉdition suite;
    if (i < 0 || i >= NombreCheck1) {
        return suite;
    }
    // Stored before the guard, so that the panel matches the control even when nothing may be
    // written.
    état.Check1[static_cast<std::size_t>(i)].cochée = cochée;
    if (vc_.ChargementEnCours || !cellule_) {
        return suite;
    }
    const int k = i + 1;
    const ÉtatListe& taille = état.Combo1[static_cast<std::size_t>(ComboTaille(k))];
    // Unticking stores a single blank as the designation. Ticking with no size selected stores an
    // empty text, and the line field is then left alone.
    const std::string désignation = cochée ? taille.TexteSélectionné() : " ";
    suite.enregistrementModifié |= ÉcritChamp(*cellule_, DiamètreImposé(k), cochée ? "01" : "00");
    suite.enregistrementModifié |= ÉcritChamp(*cellule_, DésignationTube(k), désignation);
    // A size chosen before the box was ticked was an automatic one, which the clearing of the
    // results that followed its choice set back to "00": the line must follow the designation, or
    // the imposed size would be lost at the next open.
    if (cochée && taille.sélection >= 0) {
        suite.enregistrementModifié |= ÉcritChamp(*cellule_, LigneTube(k), Code(taille.sélection));
    }
    vc_.ErreurCalcul = true;
    return suite;
}

// The four size lists start at index 3, so list 5 belongs to tube 3 and writes field 38. An index
// the list lacks leaves the previous selection, and that one is what gets stored.
SuiteÉdition PanneauCellule::Combo1_Click(int i, int index)
{
    SuiteÉdition suite;
    if (i < 0 || i >= NombreCombo1) {
        return suite;
    }
    ÉtatListe& liste = état.Combo1[static_cast<std::size_t>(i)];
    liste.Sélectionne(index);
    if (vc_.ChargementEnCours || ChargementCatalogue || RécapTuyauxOuvert || RécapRobinetsOuvert) {
        return suite;
    }
    if (cellule_ && AUnEnregistrement(*cellule_)) {
        suite.enregistrementModifié |= ÉcritChamp(*cellule_, ChampCombo1(i), Code(liste.sélection));
        if (i >= ComboTaille(1)) {
            const int k = i - ComboTaille(1) + 1;
            // Item 0 is the placeholder, whose text must not end up in the record as a size; a
            // blank is stored in its place.
            suite.enregistrementModifié |=
                ÉcritChamp(*cellule_, DésignationTube(k), liste.sélection == 0 ? " " : liste.TexteSélectionné());
        }
    }
    vc_.ChargementEnCours = true;
    if (i == ComboSérie) {
        // The refused material's code has already been written above, so the record is written a
        // second time with the fallback item. This must precede the loading of the sizes, which
        // uses the selected series.
        if (liste.TexteSélectionné() == MatièreRefusée) {
            liste.Sélectionne(1);
            if (cellule_) {
                suite.enregistrementModifié |= ÉcritChamp(*cellule_, CatégorieTube, Code(liste.sélection));
            }
        }
        // The sizes of the new material; the record keeps its sizes until the user chooses one.
        if (Résultat r = ChargeTailles("?"); !r) {
            // A failed reading does not stop the edit: the message is passed on, and the requests
            // for clearing and recalculation still follow.
            suite.message = r.message;
        }
        // The loading leaves no size selected; this shows the "?" in all four lists until the user
        // chooses.
        for (int k = 1; k <= 4; ++k) {
            état.Combo1[static_cast<std::size_t>(ComboTaille(k))].Sélectionne(0);
        }
    }
    vc_.ChargementEnCours = false;
    suite.masqueFeuilleRadiateurs = true;
    suite.effacementDébit = true;
    vc_.CalculPossible = false;
    vc_.ErreurCalcul = true;
    return suite;
}

SuiteÉdition PanneauCellule::Combo2_Click(int i, int index)
{
    SuiteÉdition suite;
    if (i < 0 || i >= NombreCombo2) {
        return suite;
    }
    ÉtatListe& liste = état.Combo2[static_cast<std::size_t>(i)];
    liste.Sélectionne(index);
    if (RécapTuyauxOuvert || RécapRobinetsOuvert || vc_.ChargementEnCours) {
        return suite;
    }
    if (cellule_ && AUnEnregistrement(*cellule_)) {
        suite.enregistrementModifié |= ÉcritChamp(*cellule_, ChampCombo2(i), Code(liste.sélection));
    }
    // Set after the guard, so a selection made while the panel is being filled does not replace
    // the tooltip.
    état.InfoBulleCombo2[static_cast<std::size_t>(i)] = liste.TexteSélectionné();
    suite.masqueFeuilleRadiateurs = true;
    suite.effacementDébit = true;
    vc_.CalculPossible = false;
    vc_.ErreurCalcul = true;
    vc_.RésultatsEffacés = true;
    return suite;
}

SuiteÉdition PanneauCellule::Text1_Change(int i, std::string texte)
{
    SuiteÉdition suite;
    if (i < 0 || i >= NombreText1) {
        return suite;
    }
    std::string& champ = état.Text1[static_cast<std::size_t>(i)].texte;
    // The text stays in the panel for now; it reaches the record in Text1_LostFocus.
    champ = std::move(texte);
    // A refusal returns before the clearing, so the results of the drawing survive a text that was
    // not accepted.
    if (ContientCaractèreRefusé(champ)) {
        champ.clear();
        suite.message = std::string(MessageCaractèresRefusés);
        return suite;
    }
    // A room name has no bearing on the results, so editing it clears none of them.
    if (i == NomLocal || RécapTuyauxOuvert || RécapRobinetsOuvert || vc_.ChargementEnCours) {
        return suite;
    }
    std::string& nom = état.Text1[NomLocal].texte;
    // Strips leading blanks from the room name when another field is edited: "  Salon" becomes
    // "Salon". For a name made only of blanks the search finds nothing, and the minimum limits the
    // erasure to the text's length, leaving it empty.
    nom.erase(0, std::min(nom.size(), nom.find_first_not_of(' ')));
    suite.enregistrementModifié = !EffacementRésultatsSaisie(vc_).empty();
    suite.masqueFeuilleRadiateurs = true;
    suite.affichageVertical = true;
    vc_.ErreurCalcul = true;
    return suite;
}

SuiteÉdition PanneauCellule::Text1_LostFocus(int i)
{
    SuiteÉdition suite;
    if (i < 0 || i >= NombreText1 || !cellule_) {
        return suite;
    }
    const CelluleDessin c = *cellule_;
    suite.enregistrementModifié |= ÉcritChamp(c, i, état.Text1[static_cast<std::size_t>(i)].texte);
    // Once the room has a heat loss, the valve and fitting shown are stored too, even if the user
    // never opened those lists. They are written without padding, "3" rather than "03"; Index
    // reads both alike.
    if (!QueDesBlancs(état.Text1[DéperditionsLocal].texte)) {
        // A list without a selection names no catalogue: its field keeps what it holds.
        for (int k = 0; k < NombreCombo2; ++k) {
            const int sélection = état.Combo2[static_cast<std::size_t>(k)].sélection;
            if (sélection >= 0) {
                suite.enregistrementModifié |= ÉcritChamp(c, ChampCombo2(k), std::to_string(sélection));
            }
        }
    }
    suite.affichageVertical = true;
    // Must follow the writes, as it refills the panel from the record and would otherwise
    // overwrite the typed text. What returns is the display form: a stored "0" shows as empty.
    EcritCellule(c);
    suite.écritCellule = true;
    vc_.CalculPossible = false;
    return suite;
}

// Only answers the question and changes nothing; opening the editor is left to the caller.
bool PanneauCellule::Text1_Click(int i) const
{
    return EstDzéta(i) && !RécapTuyauxOuvert && !RécapRobinetsOuvert;
}
