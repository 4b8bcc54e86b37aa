/*
 * Composes the help text for the sheet's current cell and puts it in the window's help line. The
 * row is recognised by its title in column 1, then the figures are read from rows at fixed
 * distances around it, so TexteAideFeuille checks the bounds before calling the helpers.
 * Catalogue, price and water table are consulted as needed, and a figure that cannot be had is
 * left out or shown as zero.
 */
#include "radiators/AideFeuille.h"

#include "radiators/CalculRadiateurs.h"
#include "radiators/FeuilleRadiateurs.h"
#include "radiators/TarifsRecapitulation.h"
#include "shared/FichiersTables.h"
#include "shared/ListeTarif.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <cmath>
#include <optional>

namespace {

// Indexed by the availability code, 0 to 4, so the order matters; each text ends where the
// pressure loss is appended.
constexpr std::string_view TextesStock[] = {
    " Stock non renseigné ; Perte de charge, (radiateur seul) : ",
    " En stock, raccordement droite ; Perte de charge, (radiateur seul) : ",
    " En stock, raccordement gauche ; Perte de charge, (radiateur seul) : ",
    " En stock, raccordement droite et gauche ; Perte de charge, (radiateur seul) : ",
    " A commander, raccordement droite ou gauche ; Perte de charge, (radiateur seul) : ",
};

std::string SansBlancsAutour(std::string_view texte) { return std::string(SansBlancs(texte)); }

// The radiator of column c described from its catalogue; row r is its Modèle row, whose text holds
// the count, "-" and the model.
std::string Description(ContexteRadiateurs& r, int ligne, int c)
{
    // Reads from two rows above to three below, which the caller has checked exist.
    const Grille& f = r.Feuille();
    const std::string marque = SansBlancsAutour(f.TexteVue(ligne - 2, c));
    const std::string série = SansBlancsAutour(f.TexteVue(ligne - 1, c));
    const std::string_view modèleTexte = f.TexteVue(ligne, c);
    // Only the first dash separates: "10 - A-22" gives 10 elements of type "A-22".
    const std::size_t tiret = modèleTexte.find('-');
    const double nombre = LitNombre(SansBlancs(modèleTexte.substr(0, tiret)));
    const std::string type = SansBlancsAutour(modèleTexte.substr(tiret + 1));
    const double débit = LitNombre(f.TexteVue(ligne + 3, c));

    // A catalogue or a model that cannot be found describes a radiator of zeros.
    const FichierCatalogueRadiateurs vue =
        VueCatalogueRadiateurs(ChampsDuCatalogue(r, TypeCatalogue::Radiateurs, marque, série));
    const ModèleRadiateur* trouvé = vue.ModèleDuType(type);
    const ModèleRadiateur modèle = trouvé != nullptr ? *trouvé : ModèleRadiateur{};

    // A fixed part plus the elements: 0.1 + 0.06 × 10 gives 0.7 m. Both lengths belong to the
    // catalogue, so an unknown model can still show a length.
    std::string texte = " Longueur = " + Format(LitNombre(vue.LongueurFixe) + LitNombre(vue.LongueurÉlément) * nombre, "###,##0.000") +
                        " m ; Hauteur = " + Format(LitNombre(modèle.Hauteur), "###,##0.000") + " m ; Epaisseur = " +
                        Format(LitNombre(modèle.Epaisseur), "###,##0.000") + " m ;";
    if (trouvé != nullptr) {
        // Asked only for a model that was found, as the price search may show a message.
        const PrixRadiateur prix = PrixDuRadiateur(r, modèle, nombre);
        // Without a price for the elements, the fixed part alone is not shown.
        if (prix.éléments > 0)
            texte += " Prix catalogue (" + vue.DateTarif + ") = " + Format(prix.fixe + prix.éléments, "###,##0.00") + " € HT";
    }
    texte += "\r\n";
    const std::string capacité = Format(LitNombre(modèle.Capacité) * nombre, "##,##0.00");
    // Singular or plural follows the rounded figure: 1.996 shows as 2.00 and takes "litres".
    texte += " Capacité = " + capacité + (LitNombre(capacité) > 1.99 ? " litres ;" : " litre ;");
    texte += " Poids à vide = " + Format(LitNombre(modèle.Poids) * nombre, "##,##0.00") + " kg ;\r\n";

    const double kv = LitNombre(modèle.PerteDeCharge);
    // A zero coefficient would divide by zero, hence the words instead. With a flow of 100 and a
    // coefficient of 2, (10 / 2)² gives 25 DaPa.
    const std::string perte = kv == 0 ? std::string("Non disponible.") : Format(std::pow(0.1 * débit / kv, 2), "##0") + " DaPa.";
    // The bound keeps the conversion to int in range; a fractional count such as 2.5 takes code 0,
    // stock not stated.
    const bool entier = nombre == std::floor(nombre) && std::abs(nombre) < 1e9;
    const std::optional<int> code = entier ? CodeDisponibilité(modèle.Disponibilité, static_cast<int>(nombre)) : 0;
    // No code, or one outside the table, drops the whole sentence, pressure loss included.
    if (code && *code >= 0 && *code <= 4) texte += std::string(TextesStock[*code]) + perte;
    return texte;
}

// The density of water (kg/l) at a whole temperature from the water table; nothing outside it.
std::optional<double> MasseVolumiqueEau(ContexteRadiateurs& r, double température)
{
    const std::optional<std::filesystem::path> chemin = TrouveChemin(r.calcul.sources.DossierSuite, "Fluides/Eau.txt");
    std::string octets;
    std::vector<std::string> lignes;
    if (!chemin || !LitFichier(*chemin, octets) || !LitFluide(octets, chemin->string(), lignes)) return std::nullopt;
    // Written as a negation so that a NaN is refused too; the line number is the temperature in
    // whole degrees.
    if (!(température >= 0) || température >= static_cast<double>(lignes.size())) return std::nullopt;
    const std::string& ligne = lignes[static_cast<std::size_t>(température)];
    // At least one character must stand at position 4, where the density field starts.
    if (ligne.size() < 5) return std::nullopt;
    // A field reading 99820 gives 0.9982; zero or less is refused because the caller divides by
    // it.
    const double masse = LitNombre(ligne.substr(4, 6)) / 100000;
    if (masse <= 0) return std::nullopt;
    return masse;
}

std::string TexteDébit(ContexteRadiateurs& r, int ligne, int c)
{
    const Grille& f = r.Feuille();
    std::string texte = "Débit massique du fluide caloporteur dans le radiateur.";
    const std::string_view cellule = f.TexteVue(ligne, c);
    // In column 1 the cell is the row's own title, and an empty cell has no flow: the first
    // sentence stands alone.
    if (cellule == TitreLigne(DécalageDébit) || cellule.empty()) return texte;
    // The two temperatures stand just above the flow: 70 and 60 give 65.
    const double moyenne = (LitNombre(f.TexteVue(ligne - 2, c)) + LitNombre(f.TexteVue(ligne - 1, c))) / 2;
    const std::string tm = Format(moyenne, "##0");
    texte += " Température moyenne : " + tm + "°C.";
    // Looks up the rounded mean, so the density matches the temperature shown; a flow of 98 at
    // 0.98 kg/l gives 100 l/h. Without a density only the mean is shown.
    if (const std::optional<double> masse = MasseVolumiqueEau(r, LitNombre(tm)))
        texte += " Débit volumique : " + Format(LitNombre(cellule) / *masse, "###,##0.0") + " l/h.";
    return texte;
}

}  // namespace

std::string TexteAideFeuille(ContexteRadiateurs& r)
{
    const Grille& f = r.Feuille();
    const int ligne = f.Row();
    const int c = f.Col();
    const std::string_view titre = f.TexteVue(ligne, 1);
    std::string texte;
    if (titre == TitreLigne(DécalageRadiateur)) {
        texte = std::string(AideLigneRadiateur);
    } else if (titre == TitreLigne(DécalageModèle)) {
        // The dash and the row bounds are what Description relies on; failing any of them, the
        // cell is treated as having no model.
        const bool avecModèle = ligne >= 2 && f.TexteVue(ligne, c).find('-') != std::string_view::npos &&
                                ligne + 3 < f.Rows();
        texte = avecModèle ? Description(r, ligne, c) : std::string(AideModèleVide);
    } else if (titre == TitreLigne(DécalageDébit) && ligne >= 2) {
        texte = TexteDébit(r, ligne, c);
    } else {
        // Other rows: the closing sentences alone.
        return std::string(AideFermeture);
    }
    return texte + "\r\n" + std::string(AideFermeture);
}

void AideEnBasDePage(ContexteRadiateurs& r, int grille)
{
    if (grille != 0) return;
    Grille& f = r.Feuille();
    // The earlier state is restored rather than forced on, so a caller that had suspended drawing
    // keeps it suspended.
    const bool redessin = f.Redraw();
    f.SetRedraw(false);
    if (r.fenêtre.CalculImpossibleÀRappeler) {
        // The refresh that closes the failed sizing's command leaves its reason in view, alone
        // (below the cell's help it would sit out of sight); the next action's refresh replaces it.
        r.fenêtre.CalculImpossibleÀRappeler = false;
        r.fenêtre.TextAide = std::string(TexteCalculImpossible);
    } else {
        r.fenêtre.TextAide = TexteAideFeuille(r);
    }
    f.SetRedraw(redessin);
}
