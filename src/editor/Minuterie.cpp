#include "editor/Minuterie.h"

#include "editor/BarreEtat.h"

namespace {

// Compares and keeps a measure as the window's single-precision values give it.
bool Change(double& vue, double mesure)
{
    if (static_cast<float>(mesure) == static_cast<float>(vue)) {
        return false;
    }
    vue = mesure;
    return true;
}

// Clears the flag on every way out of the save.
class Garde {
public:
    explicit Garde(bool& drapeau) : m_drapeau(drapeau) { m_drapeau = true; }
    ~Garde() { m_drapeau = false; }
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;

private:
    bool& m_drapeau;
};

}  // namespace

void Minuterie::Timer1_Timer(FenêtreÉdition& f, MesuresFenêtre mesures)
{
    VariablesCommunes& v = f.Variables();
    VueDessin& vue = f.Vue();
    if (Change(vue.SurfaceFenêtre, mesures.SurfaceBarres)) {
        v.DessinModifié = true;
    }
    if (Change(vue.SurfaceFenêtreInitiale, mesures.SurfacePosition)) {
        v.DessinModifié = true;
    }
    if (!v.DessinModifié || m_enregistrementEnCours || f.Occupée()) {
        return;
    }
    f.AffichageVertical();
    // Cleared before the save: a change made while the save lets events through waits for the
    // next tick instead of being forgotten.
    v.DessinModifié = false;
    if (!v.CheminFichierProjet.empty() && f.ProjetModifié()) {
        const Garde garde(m_enregistrementEnCours);
        f.ÉcritBarreÉtat(std::string(TexteEnregistrementEnCours));
        const Résultat r = f.Enregistre();
        f.ÉcritBarreÉtat(r ? TexteBarreÉtat(v, vue.CelluleCurseur(v), FormeBarreÉtat::Générale) : r.message);
    }
}
