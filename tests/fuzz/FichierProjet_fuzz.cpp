// The project file (".hvx"), opened as the main window opens it: read and checked whole, adopted,
// its range widened as the window widens it so that no drawn cell falls out of it, then saved and
// opened again. The project that opens must save and reopen unchanged: the same pieces in the same
// cells, the same records (a drawn cell without one gets the blank record), the same settings and
// view; and a second save writes the same bytes as the first.
#include "Fuzz.h"

#include "editor/VueDessin.h"
#include "mainwindow/FichierProjet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* Nom = "Projet.hvx";
constexpr int CellulesVues = 30;

// The view after the window adopted the project: each range held by BorneMaximum.
VueProjet VueDeLaFenêtre(const VueProjet& lue, const GrilleDessin& dessin)
{
    VueProjet vue = lue;
    const DerniersIndicesDessinés d = DerniersIndicesDessinésDe(dessin);
    vue.MaximumHorizontal = BorneMaximum(std::clamp(lue.MaximumHorizontal, 1, DernierIndiceGrille), d.colonne, CellulesVues);
    vue.MaximumVertical = BorneMaximum(std::clamp(lue.MaximumVertical, 1, DernierIndiceGrille), d.ligne, CellulesVues);
    return vue;
}

bool ProcheEnSimplePrécision(double a, double b)
{
    return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * 1e-6 ||
           (std::fabs(a) < 1e-37 && std::fabs(b) < 1e-37) || (std::fabs(a) > 3e38 && std::fabs(b) > 3e38);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view octets = OctetsEntrée(données, taille);
    // The grids are large: the projects of every input are kept from one input to the next.
    static ProjetLu lu;
    static ProjetLu rouvert;
    static VariablesCommunes variables;
    const Résultat ouvert = LitOctetsProjet(octets, Nom, lu);
    if (!ouvert) {
        const std::string début = std::string("Le fichier ") + Nom + " n'est pas un projet Hydravex lisible : ";
        PROPRIETE(ouvert.message.starts_with(début) && ouvert.message.ends_with(")."), "message " + Aperçu(ouvert.message));
        return 0;
    }
    const RéglagesCalcul réglages = lu.Réglages;
    const VueProjet vueLue = lu.Vue;
    AdopteProjet(variables, std::move(lu), Nom);
    const VueProjet vue = VueDeLaFenêtre(vueLue, variables.Dessin);
    const std::string enregistré = OctetsFichierProjet(variables, vue, réglages);

    const Résultat rouverture = LitOctetsProjet(enregistré, Nom, rouvert);
    PROPRIETE(rouverture.réussi, "le projet enregistré ne se rouvre pas : " + rouverture.message);
    PROPRIETE(rouvert.Dessin == variables.Dessin, "les pièces rouvertes diffèrent");
    std::size_t cellules = 0;
    const PlageColonnes colonnes = variables.Dessin.ColonnesDessinées(1, DernierIndiceGrille);
    for (int colonne = colonnes.début; colonne < colonnes.fin; ++colonne) {
        for (int ligne = 1; ligne <= DernierIndiceGrille; ++ligne) {
            if (variables.Dessin(colonne, ligne) == Pièce::Aucune) continue;
            ++cellules;
            const std::string avant = variables.DonnéesCellule.Texte(colonne, ligne);
            const std::string après = rouvert.DonnéesCellule.Texte(colonne, ligne);
            PROPRIETE(après == avant, "l'enregistrement de " + RéférenceCellule(colonne, ligne) + " " + Aperçu(avant) +
                                          " rouvert " + Aperçu(après));
        }
    }
    PROPRIETE(rouvert.DonnéesCellule.NombreEnregistrements() == cellules, "des enregistrements sans pièce rouverts");
    PROPRIETE(rouvert.NombreRadiateurs == variables.NombreRadiateurs(), "le nombre de radiateurs rouvert");
    PROPRIETE(rouvert.Réglages == réglages, "les réglages rouverts " + Aperçu(rouvert.Réglages.Textes[0] + "|" + rouvert.Réglages.Textes[1] + "|" +
                                                                           rouvert.Réglages.Textes[2] + "|" + rouvert.Réglages.Textes[3]));
    PROPRIETE(rouvert.Vue.MaximumHorizontal == vue.MaximumHorizontal && rouvert.Vue.MaximumVertical == vue.MaximumVertical &&
                  rouvert.Vue.ValeurHorizontale == vue.ValeurHorizontale && rouvert.Vue.ValeurVerticale == vue.ValeurVerticale,
              "les barres de défilement rouvertes");
    PROPRIETE(ProcheEnSimplePrécision(rouvert.Vue.Largeur, vue.Largeur) && ProcheEnSimplePrécision(rouvert.Vue.Hauteur, vue.Hauteur),
              "la taille du dessin rouverte");

    const RéglagesCalcul réglagesRouverts = rouvert.Réglages;
    const VueProjet vueRouverte = rouvert.Vue;
    AdopteProjet(variables, std::move(rouvert), Nom);
    const std::string réenregistré = OctetsFichierProjet(variables, vueRouverte, réglagesRouverts);
    PROPRIETE(réenregistré == enregistré, "le deuxième enregistrement diffère du premier");
    return 0;
}
