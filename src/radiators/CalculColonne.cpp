#include "radiators/CalculColonne.h"

#include "calculation/Effacement.h"
#include "radiators/CalculRadiateurs.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "shared/LectureFichierCatalogue.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <cmath>

namespace {

// The sheet draws again however the recalculation ends.
class RedessinSuspendu {
public:
    explicit RedessinSuspendu(Grille& g) : g_(g) { g_.SetRedraw(false); }
    ~RedessinSuspendu() { g_.SetRedraw(true); }
    RedessinSuspendu(const RedessinSuspendu&) = delete;
    RedessinSuspendu& operator=(const RedessinSuspendu&) = delete;

private:
    Grille& g_;
};

// The model of the catalogue buffer whose type equals `type` once blanks are removed from both
// (a later one replaces an earlier one).
struct ModèleColonne {
    std::string type;  // as the catalogue spells it
    double pnom = 0, exposant = 0, nMaxi = 0, nMini = 0;
};

bool ChercheModèle(const Grille& catalogue, const std::string& type, ModèleColonne& modèle)
{
    bool trouvé = false;
    for (int k = static_cast<int>(ChampsEnTêteRadiateurs); k < catalogue.Rows(); k += static_cast<int>(ChampsParModèle)) {
        const std::string_view champ = catalogue.TexteVue(k, 0);
        if (SansAucunBlanc(champ) != type) continue;
        modèle.type = std::string(champ);
        modèle.pnom = LitNombre(catalogue.TexteVue(k + 3, 0));
        modèle.exposant = LitNombre(catalogue.TexteVue(k + 4, 0));
        modèle.nMaxi = LitNombre(catalogue.TexteVue(k + 6, 0));
        modèle.nMini = LitNombre(catalogue.TexteVue(k + 7, 0));
        trouvé = true;
    }
    return trouvé;
}

}  // namespace

std::string MessageRadiateurTropPetit(std::string_view local, double départ)
{
    return std::string(local) + ", Radiateur trop petit.\r\nLa température de départ est augmentée de 5°C , soit : " +
           FormatInvariant(départ + 5) + "°C.\r\nLe calcul est relancé avec cette nouvelle température de départ.";
}

IssueColonne CalculColonneRadiateur(ContexteRadiateurs& r, int colonne, int ligne)
{
    if (r.fenêtre.RécapitulationEnCours) return IssueColonne::Interrompue;
    VariablesCommunes& v = r.v();
    const PasseSériesTubes séries(v.SériesLues);
    Grille& f = r.Feuille();
    // Nothing changed the sheet since the last recalculation emptied its balancing rows: they are
    // empty still (this recalculation writes other rows only).
    const bool équilibrageVide = r.fenêtre.FeuilleÉquilibrageVidé == &f && r.fenêtre.VersionÉquilibrageVidé == f.Version();
    const RedessinSuspendu redessin(f);
    f.SetRow(ligne);
    f.SetCol(colonne);
    const int L = LigneDuTableau(ligne, 0);
    if (colonne < PremièreColonneRadiateur || colonne > DernièreColonneRadiateur || ligne < 0 ||
        L + DécalageKV >= f.Rows())
        return IssueColonne::Interrompue;
    f.SetRow(L + DécalageModèle);
    const auto cellule = [&](int décalage) { return f.TextMatrix(L + décalage, colonne); };
    const auto arrêt = [&](int décalage) {
        f.SetRow(L + décalage);
        return IssueColonne::Interrompue;
    };

    // The checks, each sending the engineer to the row to mend.
    const double pertes = LitNombre(cellule(DécalagePertes));
    const double besoin = pertes - LitNombre(cellule(DécalageApports));
    if (pertes <= 0 || besoin <= 0) return arrêt(DécalageApports);
    if (CelluleVide(cellule(DécalageTa))) return arrêt(DécalagePertes);
    const double ta = LitNombre(cellule(DécalageTa));
    const std::string marque = cellule(DécalageRadiateur);
    if (CelluleVide(marque)) return arrêt(DécalageRadiateur);
    const std::string modèleTexte = SansAucunBlanc(cellule(DécalageModèle));
    if (modèleTexte.empty()) return arrêt(DécalageRadiateur);
    const std::size_t tiret = modèleTexte.find('-');
    if (tiret == std::string::npos) return IssueColonne::Interrompue;
    double nombre = LitNombre(modèleTexte.substr(0, tiret));
    if (nombre == 0) return arrêt(DécalageRadiateur);
    const std::string typeCherché = modèleTexte.substr(tiret + 1);
    if (CelluleVide(cellule(DécalageTo))) return arrêt(DécalageTo);
    const double to = LitNombre(cellule(DécalageTo));
    double t = to - LitRéglage(v.Réglages.Chute());
    if (t < ta) t = ta + 0.1;
    if (to == t) return arrêt(DécalageTo);

    // The model in its catalogue; a catalogue that cannot be read or lacks the model leaves the
    // column as it is: its empty rows show it, and the sheet's check refuses it.
    const std::string série(SansBlancs(cellule(DécalageType)));
    if (!LectureFichierCatalogue(r.calcul.sources.DossierSuite, marque, série, r.Catalogue(), r.fenêtre.CatalogueLu))
        return IssueColonne::Interrompue;
    const double δnom = LitNombre(r.Catalogue().TexteVue(4, 0));
    ModèleColonne modèle;
    if (!ChercheModèle(r.Catalogue(), typeCherché, modèle)) return IssueColonne::Interrompue;

    const auto fin = [&](IssueColonne issue) {
        f.SetRedraw(true);
        r.fenêtres().AideEnBasDePage(0);
        r.fenêtre.Text1.Visible = false;
        return issue;
    };

    // Figures that give no emission law: the engineer is told before anything is written.
    if (!(δnom > 0) || !(modèle.pnom > 0) || !(modèle.exposant > 0)) {
        r.fenêtres().FeuillePremierPlan(false);
        r.dialogues().MsgBox(std::string(MessageProblèmeCalcul), BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
        return fin(IssueColonne::ProblèmeCalcul);
    }

    // The count held within the model's range.
    if (nombre < modèle.nMini) nombre = modèle.nMini;
    if (nombre > modèle.nMaxi) nombre = modèle.nMaxi;
    f.SetTextMatrix(L + DécalageModèle, colonne, FormatGénéral(nombre) + " - " + modèle.type);

    const std::optional<CelluleDessin> radiateur = CelluleDuRepère(cellule(DécalageRepère));
    if (radiateur)
        EcritChamp(v.DonnéesCellule, radiateur->colonne, radiateur->ligne, RadiateurChoisi,
                   marque + " £ " + cellule(DécalageType) + " £ " + cellule(DécalageModèle));

    // The outlet temperature at which `nombre` elements give the need, the mean water
    // temperature being the mean of supply and outlet.
    const double parÉlément = besoin / nombre;
    const double écart = δnom / std::pow(modèle.pnom / parÉlément, 1 / modèle.exposant);
    double tSortie = 2 * (ta + écart) - to;
    if (!std::isfinite(tSortie) || nombre <= 0) return IssueColonne::Interrompue;

    if (tSortie >= to) {
        // Too small even with the water leaving as hot as it came.
        if (to == 0) return fin(IssueColonne::Interrompue);
        r.fenêtre.TextAide.clear();
        r.fenêtres().FeuillePremierPlan(false);
        if (v.DépartAugmenté) {
            EffacementDébit(r.calcul);
            v.ErreurFeuilleRadiateurs = true;
            return IssueColonne::FeuilleÉchouée;
        }
        const double départ = LitRéglage(v.Réglages.TempératureDépart());
        v.DépartAugmenté = true;
        if (départ + 5 > 100) {
            // Announcing a raise that will be refused would mislead: the stop alone.
            r.dialogues().MsgBox(std::string(MessageDépartTropÉlevé), BoutonsMessage::OK, IcôneMessage::Aucune, "");
            v.ErreurCalcul = true;
            r.fenêtres().ActiveBoutonFeuille(4, false);
            r.calcul.fenêtre.ActiveBouton(10, false);
            return IssueColonne::DépartMaximal;
        }
        r.dialogues().MsgBox(MessageRadiateurTropPetit(cellule(DécalageLocal), départ), BoutonsMessage::OK,
                             IcôneMessage::Aucune, "Calorvane");
        v.ErreurCalcul = false;
        for (const int d : {DécalageModèle, DécalageT, DécalageDébit}) f.SetTextMatrix(L + d, colonne, "");
        return fin(IssueColonne::TropPetit);
    }

    if (tSortie < ta) tSortie = ta + 0.1;
    if (to - tSortie <= 0) return IssueColonne::Interrompue;
    const double débit = 0.8598 * besoin / (to - tSortie);
    f.SetTextMatrix(L + DécalageDébit, colonne, Format(débit, "###,##0"));
    f.SetTextMatrix(L + DécalageT, colonne, Format(tSortie, "###0"));

    // The radiator's pipe, sized for the flow as the sheet shows it. A size that cannot be found
    // leaves both rows empty; it is no error of the network's calculation.
    SectionTube tube;
    tube.Débit = FormatGénéral(LitNombre(cellule(DécalageDébit)));
    tube.Code = "01";
    tube.Rugosité = RugositéParDéfaut;
    const bool erreurCalcul = v.ErreurCalcul;
    if (!DimensionnementTube(v, r.calcul.sources, v.Réglages, tube)) tube.Désignation.clear();
    v.ErreurCalcul = erreurCalcul;
    f.SetTextMatrix(L + DécalageDiamètreRobinet, colonne, tube.Désignation);
    f.SetTextMatrix(L + DécalageDiamètreRéglage, colonne, tube.Désignation);

    if (v.RecalculColonne) {
        if (radiateur) {
            EcritChamp(v.DonnéesCellule, radiateur->colonne, radiateur->ligne, DébitRéelRadiateur, cellule(DécalageDébit));
            EcritChamp(v.DonnéesCellule, radiateur->colonne, radiateur->ligne, TempératureRetourRadiateur, cellule(DécalageT));
        }
        if (!équilibrageVide) EffaceLignesEquilibrage(f);
        EffacementDébitDessinÀJour(r.calcul);
        const IssueColonne issue = fin(IssueColonne::Calculée);
        r.fenêtre.FeuilleÉquilibrageVidé = &f;
        r.fenêtre.VersionÉquilibrageVidé = f.Version();
        return issue;
    }
    return fin(IssueColonne::Calculée);
}
