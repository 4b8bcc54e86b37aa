/*
 * Holds the picture menu as one constant table and starts the program behind a picture. The
 * picture's number is the only key: it selects the table entry, the tooltip and the description,
 * so these three have to stay in step. A click passes through LanceProgrammeDuMenu, which takes
 * the file, sub-folder and moment of minimising from the table and leaves the start itself and the
 * error message to the ports.
 */
#include "launcher/MenuProgrammes.h"

#include "launcher/AideLanceur.h"

#include <string>

namespace {

// The position in the table is the picture's number, so entries can't be reordered without also
// changing the switch in DescriptionImage and the test on 5 in InfoBulleImage. Coordinates count
// within a frame: pictures 0 and 6 both stand at 2400, 240, but in different frames. Should
// NombreImagesMenu grow without a new entry, the added one would be zeroed, giving an empty name
// and Réduction::Aucune, which a click ignores.
constexpr std::array<ProgrammeMenu, NombreImagesMenu> TableProgrammes = {{
    {CadreMenu::Liées, 2400, 240, "Sondrivel de chaleur Apports solaires Méthode tableur", "Ventrabel.exe", "",
     Réduction::Après},
    {CadreMenu::Liées, 6900, 240,
     "Calcul des réseaux bitubes Calcul des radiateurs  Equilibrage hydraulique", "Hydravex.exe", "",
     Réduction::Avant},
    {CadreMenu::Indépendantes, 2400, 2640, "Brumalia", "Brumalia.exe", "", Réduction::Avant},
    {CadreMenu::Indépendantes, 150, 2640, "Memento du thermicien", "Mezzalor.exe", "Convertisseur",
     Réduction::Avant},
    {CadreMenu::Liées, 4650, 240, "Sondrivel de chaleur Planchers chauffants Méthode graphique", "Pomerast.exe", "",
     Réduction::Avant},
    {CadreMenu::Liées, 150, 240, "Calcul des radiateurs Débits d'eau    Equilibrage hydraulique", "Calidrome.exe",
     "", Réduction::Avant},
    {CadreMenu::Indépendantes, 2400, 240, "Changement de marque de radiateurs", "Mutavel.exe", "", Réduction::Avant},
    {CadreMenu::Indépendantes, 6900, 240, "Mise à jour des fichiers d'industriels constructeurs", "Fabrinova.exe", "",
     Réduction::Avant},
    {CadreMenu::Indépendantes, 4680, 240, "Numerandi lié avec excel", "Numerandi.exe", "", Réduction::Avant},
    {CadreMenu::Indépendantes, 150, 240, "Chaufferie", "", "", Réduction::Aucune},
    {CadreMenu::Indépendantes, 4650, 2640, "Tessivar", "Tessivar.exe", "", Réduction::Avant},
    {CadreMenu::Indépendantes, 6900, 2640, "Archavel thermicien", "Archavel.exe", "", Réduction::Avant},
}};

}  // namespace

// The reference points into the constant table and stays valid for the whole run. An index outside
// 0 to 11 throws std::out_of_range; a negative one becomes a huge unsigned value in the cast and
// is caught by at() as well.
const ProgrammeMenu& ProgrammeDuMenu(int index)
{
    return TableProgrammes.at(static_cast<std::size_t>(index));
}

// Picture 5 differs only by the missing full stop. The index is not checked: one outside the menu
// gets the common text.
std::string_view InfoBulleImage(int index)
{
    return index == 5 ? "Clique gauche pour lancer l'application" : "Clique gauche pour lancer l'application.";
}

// Commas separate the displayed lines, while adjacent literals without a comma merge into one.
// Picture 1 thus passes four lines, the third ending in "résultats de" and the fourth starting
// with "calculs". An unknown index gives an empty string, where ProgrammeDuMenu would throw.
std::string DescriptionImage(int index)
{
    switch (index) {
    case 0:
        return JointLignes({"Calcul des pertes de chaleur des bâtiments, Méthode tableur.",
                       "Calcul complet, par saisie tableur, intégrant le calcul des apports solaires, des besoins de "
                       "chaleur et de la consommation saisonnière pour différents types d'installations de chauffage, "
                       "de production d'eau chaude sanitaire et d'énergies.",
                       TexteApplicationsLiées});
    case 1:
        return JointLignes({"Hydravex.",
                       "Saisie graphique et détermination automatique des diamètres, des pressions et des débits "
                       "nécessaires aux circulateurs, équilibrage hydraulique des émetteurs de chaleur.",
                       "Calculs annexes : pertes de chaleur ; métrés ; capacité en eau. Les applications liées "
                       "communiquent entre elles leurs résultats de",
                       "calculs, (les résultas de chacune sont exploitables directement dans les autres)."});
    case 2: return JointLignes({"Brumalia.", "Lecture des caractéristiques de l'air humide sur le diagramme."});
    case 3:
        return JointLignes({"Mémento du thermicien.",
                       "Conversion des unités, résolution des triangles et diverses informations d'usage dans la "
                       "profession."});
    case 4:
        return JointLignes({"Calcul des pertes de chaleur des bâtiments, Méthode graphique.",
                       "Calcul automatique des pertes de chaleur, pièce par pièce, à partir de la saisie graphique "
                       "d'un bâtiment.",
                       TexteApplicationsLiées,
                       "L'application intégrera prochainement le calcul automatique des installations de chauffage à "
                       "eau chaude, (planchers et radiateurs)."});
    case 5:
        return JointLignes({"Calcul des radiateurs à eau chaude, nombre d'éléments, débits, capacité en eau, etc.",
                       TexteApplicationsLiées});
    case 6:
        return "Modification de radiateurs d'une marque en une autre, recherche du meilleur prix dans des "
               "dimensions adaptées.";
    case 7: return "Gestion des données catalogues des industriels, ajout, mise à jour, suppression.";
    case 8:
        return JointLignes({"Chiffrage des éléments calculés, par importation dans le fichier.",
                       "Contrôle des paramètres de chiffrage, main d'oeuvre, marge, tva, etc.",
                       "(Non applicable dans cette version)."});
    case 9:
        return "Conception de chaufferies à eau chaude, détermination des appareillages annexes, (non applicable "
               "dans cette version).";
    case 10:
        return "Calculs divers sur les radiateurs, vérification de l'adéquation d'un radiateur pour un local donné.";
    case 11: return "Archavel technique associée aux applications.";
    default: return {};
    }
}

void LanceProgrammeDuMenu(int index, const Ports& ports, const std::function<void()>& réduire)
{
    // Has to precede ProgrammeDuMenu, which throws for such an index.
    if (index < 0 || index >= NombreImagesMenu) return;
    const ProgrammeMenu& p = ProgrammeDuMenu(index);
    // Either condition is enough to do nothing, so an entry given a file name but left at Aucune
    // still starts nothing. Picture 9 meets both.
    if (p.réduction == Réduction::Aucune || p.nom.empty()) return;
    // Runs before the outcome is known, so on this path the launcher is already minimised when the
    // failure message appears.
    if (p.réduction == Réduction::Avant) réduire();
    const Résultat lancé = ports.programmes.LanceProgramme(std::string(p.nom), std::string(p.sousDossier));
    if (!lancé) {
        // A missing setting reads as an empty string, and the message then simply ends after the
        // colon.
        ports.dialogues.MsgBox("Application non disponible, contacter Quarnel : " +
                                   ports.réglages.LitOuDéfaut(std::string(RéglageTéléphoneSupport), ""),
                               BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane");
        return;
    }
    // Reached only after a successful start, because the failure branch returns above.
    if (p.réduction == Réduction::Après) réduire();
}
