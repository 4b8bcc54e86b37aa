/*
 * Fills the radiator sheet from the drawing, giving each radiator cell that has a record the next
 * free column. The building first resets the sheet and the progress display, then walks the
 * drawing row by row. The chosen-radiator field is cut into brand, type and model, and a column
 * that has all three is recalculated from the cells just written to it; its flow and outlet
 * temperature then go back to the drawing. FeuilleRadiateursChargée, raised only at the end,
 * decides whether a building opens the radiator cells to editing or shows the balancing results.
 */
#include "radiators/ConstructionFeuille.h"

#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "radiators/CalculColonne.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <algorithm>

namespace {

// Two bytes in UTF-8, so the text after the sign starts Livre.size() bytes further on, not one.
constexpr std::string_view Livre = "\xC2\xA3";  // "£"

// The text before position `p` less the one character before it (the blank of " £ "); nothing
// when there is no character to drop.
std::optional<std::string> AvantSéparateur(std::string_view texte, std::size_t p)
{
    if (p == 0) return std::nullopt;
    // With "AB £ C" the sign is at 3, fin becomes 2 and "AB" is returned.
    std::size_t fin = p - 1;
    // One character, not one byte.
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
    return std::string(texte.substr(0, fin));
}

std::string_view SansBlancsDevant(std::string_view texte)
{
    const std::size_t début = texte.find_first_not_of(' ');
    return début == std::string_view::npos ? std::string_view() : texte.substr(début);
}

}  // namespace

// Cuts "brand £ type £ model". Without a sign the whole text is the model; with one sign the parts
// are brand and model, and the type stays empty. After a second sign the model is taken as it
// stands, so "A £ B £ 12 - 600" gives " 12 - 600" with its leading blank.
RadiateurChoisiDécoupé DécoupeRadiateurChoisi(std::string_view champ)
{
    RadiateurChoisiDécoupé d;
    std::size_t p = champ.find(Livre);
    if (p == std::string_view::npos) {
        d.modèle = std::string(SansBlancsDevant(champ));
        return d;
    }
    if (auto marque = AvantSéparateur(champ, p)) d.marque = *marque;
    const std::string_view reste = SansBlancsDevant(champ.substr(p + Livre.size()));
    p = reste.find(Livre);
    if (p == std::string_view::npos) {
        d.modèle = std::string(reste);
        return d;
    }
    if (auto type = AvantSéparateur(reste, p)) d.type = *type;
    d.modèle = std::string(reste.substr(p + Livre.size()));
    return d;
}

// Rebuilds the whole sheet. Repaint is held off during the loop and must be resumed on both ways
// out: the normal end and the early return of a failed sheet.
void ConstruitFeuilleRadiateurs(ContexteRadiateurs& r)
{
    VariablesCommunes& v = r.v();
    Grille& f = r.Feuille();
    FenêtresCalcul& fenêtres = r.fenêtres();
    const GrilleDonnéesCellule& données = v.DonnéesCellule;

    // Preparing the sheet. The sheet's failure is told afresh by each building.
    v.ErreurCalcul = false;
    v.ErreurFeuilleRadiateurs = false;
    f.SetFocusRect(false);
    r.fenêtre.GrilleCourante = 0;
    f.SetCols(ColonnesFeuille);
    r.fenêtre.Text1.Visible = false;
    r.fenêtre.Text1.Texte.clear();
    r.fenêtre.OublieModifiables();
    const int nombreRadiateurs = v.NombreRadiateurs();
    FeuilleConstruction(f, nombreRadiateurs, v.CouleurInactive, v.CouleurActive);
    f.SetRow(1);
    f.SetCol(2);
    // The help line is told a building is at work: it keeps its text until the end.
    fenêtres.AideEnBasDePage(1);
    fenêtres.ActiveBoutonFeuille(4, true);
    fenêtres.ActiveBoutonFeuille(5, false);
    fenêtres.ActiveBoutonFeuille(2, false);
    // The figure grows by 150 a radiator and stops at 50 of them: 50 * 150 + 60 = 7560.
    PrépareProgression(r.calcul, AfficheurProgression::Principal,
                       nombreRadiateurs < 51 ? nombreRadiateurs * 150 + 60 : 7560);
    CacheProgression(r.calcul, AfficheurProgression::Feuille);
    // Whichever way the building ends, its last step is shown.
    const ProgressionMontréeEnFin montrée(r.calcul);
    f.SetRedraw(false);
    CompteursProgression progression;

    // One column a radiator cell that has a record.
    int L = LigneBaseTableau(0);
    // One before the first column, because the loop advances C before it writes.
    int C = PremièreColonneRadiateur - 1;
    const int dernièreLigne = std::min(r.calcul.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(r.calcul.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            const Pièce pièce = v.Dessin(x, y);
            if (!EstRadiateur(pièce) || !données.PossèdeEnregistrement(x, y)) continue;
            const std::string légende = "Chargement du fichier radiateurs : ";
            PasProgression(r.calcul, progression, légende, true, AfficheurProgression::Principal);
            ÉcritBarreÉtatProgression(r.calcul, légende + Format(progression.compteur, "##0"));

            // The table is full: its last row becomes a merged blank separator and L moves on by
            // LignesParTableau in all. With columns 3 to 7, the sixth radiator opens the second
            // table.
            if (C == DernièreColonneRadiateur) {
                L += LignesParTableau - 1;
                f.SetMergeRow(L, true);
                for (int c = 0; c < f.Cols(); ++c) f.SetTextMatrix(L, c, " ");
                C = PremièreColonneRadiateur;
                L += 1;
            } else {
                ++C;
            }
            const auto écrit = [&](int décalage, std::string_view texte) { f.SetTextMatrix(L + décalage, C, texte); };
            const auto cellule = [&](int décalage) { return f.TextMatrix(L + décalage, C); };

            écrit(DécalageLocal, LitChamp(données, x, y, NomLocal));
            écrit(DécalageRepère, TexteRepère(x, y));
            écrit(DécalagePertes, Format(LitNombre(LitChamp(données, x, y, DéperditionsLocal)), "###,###"));
            écrit(DécalageTa, LitChamp(données, x, y, TempératureLocal));
            // The heating curve's room temperature: the warmest room of the sheet.
            if (LitNombre(v.TempératureAmbianteCourbe) < LitNombre(cellule(DécalageTa)))
                v.TempératureAmbianteCourbe = cellule(DécalageTa);

            const int tube = TubeRadiateur(pièce);
            // The supply temperature, like the losses and the room temperature above, must be in
            // the column before CalculColonneRadiateur works on it.
            écrit(DécalageTo, Format(LitNombre(LitChamp(données, x, y, TempératureSortieTube(tube))), "####0"));
            // Both diameter rows start from the drawing's pipe; a recalculation that succeeds
            // writes them again.
            écrit(DécalageDiamètreRobinet, LitChamp(données, x, y, DésignationTube(tube)));
            écrit(DécalageDiamètreRéglage, LitChamp(données, x, y, DésignationTube(tube)));

            const std::string choisi = LitChamp(données, x, y, RadiateurChoisi);
            if (!CelluleVide(choisi)) {
                const RadiateurChoisiDécoupé d = DécoupeRadiateurChoisi(choisi);
                écrit(DécalageRadiateur, d.marque);
                écrit(DécalageType, d.type);
                écrit(DécalageModèle, d.modèle);
                // A radiator lacking one of its three parts cannot be recalculated, so its flow
                // and outlet temperature are emptied instead.
                if (!CelluleVide(d.marque) && !CelluleVide(d.type) && !CelluleVide(d.modèle)) {
                    // Only this outcome ends the building; after the others the loop goes on with
                    // the column as the recalculation left it. The return skips the finishing
                    // steps, so FeuilleRadiateursChargée keeps its earlier value, while montrée
                    // still acts as it goes out of scope.
                    if (CalculColonneRadiateur(r, C, L + DécalageModèle) == IssueColonne::FeuilleÉchouée) {
                        fenêtres.MontreFeuilleRadiateurs(false);
                        f.SetRedraw(true);
                        return;
                    }
                    // CalculColonneRadiateur resumes the repaint on every way out, so it is
                    // suspended again for the rest of the loop.
                    f.SetRedraw(false);
                } else {
                    écrit(DécalageDébit, "");
                    écrit(DécalageT, "");
                }
                // An empty result is stored as one blank. Both fields are copied from the column
                // here because CalculColonneRadiateur writes them only while RecalculColonne is
                // set.
                const auto champ = [](const std::string& texte) { return texte.empty() ? std::string(" ") : texte; };
                EcritChamp(v.DonnéesCellule, x, y, DébitRéelRadiateur, champ(cellule(DécalageDébit)));
                EcritChamp(v.DonnéesCellule, x, y, TempératureRetourRadiateur, champ(cellule(DécalageT)));
            }

            // When no catalogue line is found for the field, the two cells are not written; the
            // same holds for the fitting below.
            if (const auto ligne = ÉlémentChoisi(r.calcul.robinets, LitChamp(données, x, y, RobinetChoisi))) {
                const MarqueModèle robinet = DécoupeLigneCatalogue(*ligne);
                écrit(DécalageRobinet, robinet.marque);
                écrit(DécalageTypeRobinet, robinet.modèle);
            }
            if (const auto ligne = ÉlémentChoisi(r.calcul.raccords, LitChamp(données, x, y, RaccordChoisi))) {
                const MarqueModèle raccord = DécoupeLigneCatalogue(*ligne);
                écrit(DécalageRéglage, raccord.marque);
                écrit(DécalageTypeRéglage, raccord.modèle);
            }

            for (const int d : {DécalageRadiateur, DécalageType, DécalageModèle}) {
                // The back colour applies to the current cell, so the row and column are moved
                // there first.
                f.SetRow(L + d);
                f.SetCol(C);
                f.SetCellBackColor(!v.FeuilleRadiateursChargée ? v.CouleurActive : v.CouleurInactive);
                r.fenêtre.MarqueModifiable(L + d, C, !v.FeuilleRadiateursChargée);
            }
            if (!v.FeuilleRadiateursChargée) {
                écrit(DécalageEquilibrage, "");
                écrit(DécalageKV, "");
            } else {
                écrit(DécalageEquilibrage, LitChamp(données, x, y, PressionÉquilibrage));
                écrit(DécalageKV, LitChamp(données, x, y, KVÉquilibrage));
                // One column without its balancing figures is enough to disable button 4, enabled
                // before the loop; no later column enables it again.
                if (CelluleVide(cellule(DécalageEquilibrage)) || CelluleVide(cellule(DécalageKV)))
                    fenêtres.ActiveBoutonFeuille(4, false);
            }

            // A column with a gap keeps the sheet failed, whatever the columns after it.
            for (int d = DécalageRadiateur; d <= DécalageTypeRobinet; ++d)
                if (CelluleVide(cellule(d))) v.ErreurFeuilleRadiateurs = true;
        }
    }

    // Finishing: the edit box ready over the first radiator's Radiateur cell, hidden.
    f.SetRedraw(true);
    CacheProgression(r.calcul, AfficheurProgression::Principal);
    r.fenêtre.ColonneEdition = 3;
    r.fenêtre.LigneEdition = 6;
    // The loop and the recalculations move the current cell, so it is put back on the first
    // radiator.
    f.SetRow(6);
    f.SetCol(3);
    f.SetTopRow(1);
    BoîteÉditionFeuille& boîte = r.fenêtre.Text1;
    boîte.Ligne = 6;
    boîte.Colonne = 3;
    boîte.Texte = std::string(SansBlancsDevant(f.TextMatrix(6, 3)));
    // The selection covers what precedes " - ": 2 for "12 - 600", and nothing when there is no
    // separator.
    const std::size_t tiret = boîte.Texte.find(" - ");
    boîte.DébutSélection = 0;
    boîte.LongueurSélection = tiret == std::string::npos ? 0 : tiret;
    boîte.Visible = false;
    // Raised after the loop, which tests the earlier value for colours, editing and balancing
    // rows.
    v.FeuilleRadiateursChargée = true;
    fenêtres.AideEnBasDePage(0);
    fenêtres.FeuillePremierPlan(true);
}
