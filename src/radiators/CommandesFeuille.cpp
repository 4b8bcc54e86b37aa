#include "radiators/CommandesFeuille.h"

#include "calculation/DPCV_PICV.h"
#include "calculation/Progression.h"
#include "radiators/CalculColonne.h"
#include "radiators/FeuilleRadiateurs.h"
#include "shared/TitreProgramme.h"
#include "socle/Nombres.h"

namespace {

// The sheet window leaves the top for as long as the calculation may show its messages, and
// takes it back however the command ends.
class FeuilleLibérée {
public:
    explicit FeuilleLibérée(FenêtresCalcul& fenêtres) : fenêtres_(fenêtres) { fenêtres_.FeuillePremierPlan(false); }
    ~FeuilleLibérée() { fenêtres_.FeuillePremierPlan(true); }
    FeuilleLibérée(const FeuilleLibérée&) = delete;
    FeuilleLibérée& operator=(const FeuilleLibérée&) = delete;

private:
    FenêtresCalcul& fenêtres_;
};

// A Modèle cell holding an element count: the count, "-", the model, as the sizing writes it.
bool TientUnNombre(std::string_view modèle)
{
    const std::string texte = SansAucunBlanc(modèle);
    const std::size_t tiret = texte.find('-');
    return tiret != std::string::npos && LitNombre(texte.substr(0, tiret)) != 0;
}

}  // namespace

void VérificationTableaux(ContexteRadiateurs& r)
{
    const Grille& f = r.Feuille();
    for (int ligne = 3; ligne < f.Rows(); ++ligne) {
        if (f.TexteVue(ligne, 1) != TitreLigne(DécalageRadiateur)) continue;
        for (int c = PremièreColonneRadiateur; c < f.Cols(); ++c) {
            // A blank Repère: the table has no more radiators.
            if (CelluleVide(f.TexteVue(ligne - (DécalageRadiateur - DécalageRepère), c))) break;
            for (int d = 0; d <= DécalageTo - DécalageRadiateur; ++d)
                if (CelluleVide(f.TexteVue(ligne + d, c))) r.v().ErreurFeuilleRadiateurs = true;
        }
    }
}

IssueÉquilibrage ÉquilibrageHydraulique(ContexteRadiateurs& r, const PasseCalcul& passe)
{
    ContexteCalcul& c = r.calcul;
    VariablesCommunes& v = r.v();
    if (c.état.CalculEnCours || c.état.PassageEnCours) return IssueÉquilibrage::Interrompue;

    v.ErreurFeuilleRadiateurs = false;
    VérificationTableaux(r);
    if (v.ErreurFeuilleRadiateurs) {
        v.ErreurFeuilleRadiateurs = false;
        const FeuilleLibérée libérée(r.fenêtres());
        r.dialogues().MsgBox(std::string(MessageSaisieErronée), BoutonsMessage::OK, IcôneMessage::Critique,
                             std::string(TitreHydravex));
        return IssueÉquilibrage::SaisiesRefusées;
    }

    // Run as Calculer runs: the main window refuses a second one, an open or a close while the
    // pass lets events through, and the flags are at rest again however it ends.
    const FinCalcul fin(v, c.état);
    const FinProgression finProgression(c);
    const FeuilleLibérée libérée(r.fenêtres());
    v.CalculRadiateursFait = true;
    // Calculer's own check first: a refused input would otherwise leave every heat loss at 0.
    v.SaisiesValides = true;
    if (!SaisiesVérifiées(c)) return IssueÉquilibrage::SaisieErronée;
    v.CalculPossible = true;
    passe.LectureRadiateurs(c);
    if (!v.CalculPossible) return IssueÉquilibrage::SansÉmetteur;
    passe.LectureRéseauxRadiateurs(c);
    if (!v.CalculPossible || c.état.PassageInterrompu) return IssueÉquilibrage::Interrompue;
    // Whichever end the pass took (the sheet rebuilt after a change leaves the results sheet's
    // button off), the balancing ends with every result of the toolbar open.
    for (int bouton = 23; bouton <= 29; ++bouton) c.fenêtre.ActiveBouton(bouton, true);
    return IssueÉquilibrage::Terminée;
}

bool AprèsCatalogueBouton(ContexteRadiateurs& r)
{
    VariablesCommunes& v = r.v();
    if (v.CalculRadiateursFait) {
        v.CalculRadiateursFait = false;
        return false;
    }
    // A cancelled browser: the column sized again from its own catalogue, when it has a count.
    Grille& f = r.Feuille();
    const int colonne = f.Col();
    const int modèle = LigneDuTableau(f.Row(), DécalageModèle);
    if (colonne >= PremièreColonneRadiateur && colonne <= DernièreColonneRadiateur && modèle < f.Rows() - 2 &&
        TientUnNombre(f.TexteVue(modèle, colonne)))
        CalculColonneRadiateur(r, colonne, modèle);
    return true;
}

void ÉtapeFinale(ContexteRadiateurs& r) { AnalyseDPCV_PICV(r.calcul.état.FeuilleRésultats); }
