#include "radiators/ImpressionFeuille.h"

#include "radiators/FeuilleRadiateurs.h"
#include "shared/CompteurPages.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"
#include "socle/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// Rows of the print copy a page, its row 0 included: at most 59 grid rows a page.
constexpr int LignesCopieParPage = 60;
// Columns copied a page from the summary (the sheet copies all of its own).
constexpr int ColonnesRécapitulationParPage = 8;
// What a blank cell of the grid becomes in the copy: on a row of blanks only (made mergeable),
// the cells draw as one band.
constexpr std::string_view CelluleBlanche = "                           ";  // 27 blanks

constexpr double GaucheTitre = 1800;
constexpr double HautTitre = 500;
constexpr double TailleTitre = 12;
constexpr double HautImage = 1100;          // 800 + 300
constexpr double MargeImage = 200;          // the image stands (page width - W - 200) / 2 from the left
constexpr double GauchePied = 1800;
constexpr double PiedAuDessusDuBas = 800;   // the footer stands this far above the paper's bottom
constexpr double TaillePied = 8;

// The counter file's number: the number at the start of its text (0 when there is none), as the
// suite reads numbers back. A missing file reads 0 and is created holding 0.
Résultat LitCompteur(const std::filesystem::path& chemin, std::int64_t& n, const OpérationsEnregistrement& opérations)
{
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur)) {
        n = 0;
        return EnregistreAtomiquement(chemin, TexteCompteurPages(0), opérations);
    }
    std::string octets;
    if (const Résultat lu = LitFichier(chemin, octets); !lu) return lu;
    n = NuméroCompteurPages(octets);
    return Résultat::Succès();
}

Résultat ÉcritCompteur(const std::filesystem::path& chemin, std::int32_t n, const OpérationsEnregistrement& opérations)
{
    return EnregistreAtomiquement(chemin, TexteCompteurPages(n), opérations);
}

// The first page number as typed: the number at its start (0 when there is none), halves to even.
std::optional<std::int32_t> PremièrePage(const std::string& texte)
{
    const double valeur = ArrondiPair(LitNombre(texte));
    if (!(valeur >= std::numeric_limits<std::int32_t>::min() && valeur <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(valeur);
}

// The grid's view as the engineer left it: drawing off for the print, top row, current cell and
// drawing given back on every way out.
class GrilleFigée {
public:
    explicit GrilleFigée(Grille& g)
        : g_(g), haut_(g.TopRow()), ligne_(g.Row()), colonne_(g.Col()), dessin_(g.Redraw())
    {
        g_.SetRedraw(false);
    }
    ~GrilleFigée()
    {
        g_.SetRow(ligne_);
        g_.SetCol(colonne_);
        g_.SetTopRow(haut_);
        g_.SetRedraw(dessin_);
    }
    GrilleFigée(const GrilleFigée&) = delete;
    GrilleFigée& operator=(const GrilleFigée&) = delete;

    int Ligne() const { return ligne_; }
    int Colonne() const { return colonne_; }

private:
    Grille& g_;
    int haut_;
    int ligne_;
    int colonne_;
    bool dessin_;
};

// The print copy of one page, empty: column k + 1 holds column k of the grid, column 0 and row 0
// carry nothing. Plain black on white with flat lines, in the grid's font, no current-cell frame
// or selection colour: it is printed, never shown.
// Two neighbouring cells of a copy row that hold the same value (blanks aside).
bool ValeursVoisinesÉgales(const Grille& copie, int ligne, int colonnes)
{
    for (int c = 1; c < colonnes; ++c) {
        const std::string_view t = copie.TexteVue(ligne, c);
        if (t != CelluleBlanche && t == copie.TexteVue(ligne, c + 1)) return true;
    }
    return false;
}

Grille CopieVide(const Grille& g)
{
    Grille c;
    c.SetBackColor(CouleurBlanche);
    c.SetForeColor(CouleurNoire);
    c.SetBackColorFixed(CouleurBlanche);
    c.SetForeColorFixed(CouleurNoire);
    c.SetBackColorSel(CouleurBlanche);
    c.SetForeColorSel(CouleurNoire);
    c.SetBackColorBkg(CouleurBlanche);
    c.SetGridLines(LignesGrillePlates);
    c.SetFocusRect(false);
    c.SetFontName(g.FontName());
    c.SetFontSize(g.FontSize());
    c.SetCols(g.Cols() + 1);
    c.SetColWidth(0, 0);
    for (int k = 1; k < g.Cols(); ++k) c.SetColWidth(k, g.ColWidth(k - 1));
    c.SetRows(2);
    c.SetRowHeight(0, 30);
    c.SetMergeCells(g.MergeCells());
    return c;
}

// The leftmost `largeur` pixels of an image, whole height.
ImagePixels Gauche(const ImagePixels& image, int largeur)
{
    if (largeur >= image.largeur) return image;
    ImagePixels partie;
    partie.largeur = std::max(0, largeur);
    partie.hauteur = image.hauteur;
    partie.pixels.reserve(static_cast<std::size_t>(partie.largeur) * static_cast<std::size_t>(partie.hauteur));
    for (int y = 0; y < image.hauteur; ++y) {
        const auto début = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.largeur;
        partie.pixels.insert(partie.pixels.end(), début, début + partie.largeur);
    }
    return partie;
}

Résultat ÉchecPage(std::int32_t page)
{
    return Résultat::Échec("Le numéro de page ne peut pas dépasser " + std::to_string(page) + ".");
}

}  // namespace

std::filesystem::path CheminCompteurPages(const std::filesystem::path& dossierSuite)
{
    return TrouveDansDossier(dossierSuite, NomCompteurPages).value_or(dossierSuite / std::string(NomCompteurPages));
}

std::string NomProjetPiedDePage(std::string_view cheminProjet)
{
    const std::size_t séparateur = cheminProjet.find_last_of("/\\");
    std::string_view nom = séparateur == std::string_view::npos ? cheminProjet : cheminProjet.substr(séparateur + 1);
    // The extension goes with its dot; a name that is only an extension (".hvx") stays whole.
    const std::size_t point = nom.find_last_of('.');
    if (point != std::string_view::npos && point > 0) nom = nom.substr(0, point);
    return std::string(nom);
}

std::string TextePiedDePage(std::string_view nomProjet, bool numéroter, std::int32_t page)
{
    std::string texte(nomProjet);
    if (numéroter) {
        texte += " - Page";
        if (page >= 0) texte += ' ';
        texte += std::to_string(page);
    }
    return texte;
}

Résultat PrintFlexGrid(ContexteRadiateurs& r, int onglet, MoyensImpression& moyens)
{
    Imprimante& imprimante = moyens.imprimante;
    if (!imprimante.DialogueImpression()) {
        r.fenêtre.GrilleCourante = onglet;
        return Résultat::Succès();
    }
    Grille& g = onglet == 0 ? r.Feuille() : r.Récapitulation();
    // Whatever happens now, the tab printed is the grid in use afterwards.
    struct OngletCourant {
        ÉtatFenêtreRadiateurs& f;
        int onglet;
        ~OngletCourant() { f.GrilleCourante = onglet; }
    } ongletCourant{r.fenêtre, onglet};

    // The first page number.
    ChoixPagination choix;
    std::int32_t page = 1;
    if (onglet == 0) {
        std::int64_t dernière = 0;
        if (const Résultat lu = LitCompteur(moyens.compteur, dernière, moyens.opérations); !lu) return lu;
        r.fenêtres().FeuillePremierPlan(false);
        choix = moyens.pagination.Demande(std::to_string(dernière + 1));
        r.fenêtres().FeuillePremierPlan(true);
        const std::optional<std::int32_t> première = PremièrePage(choix.premièrePage);
        if (!première) {
            return Résultat::Échec("Le numéro de la première page \"" + ExtraitLisible(choix.premièrePage) +
                                   "\" est trop grand.");
        }
        page = *première;
    } else {
        choix = moyens.pagination.ValeursInitiales();
        if (const Résultat écrit = ÉcritCompteur(moyens.compteur, 1, moyens.opérations); !écrit) return écrit;
    }

    imprimante.ChoisitOrientation(OrientationPapier::Portrait);
    const int colonnesParPage = onglet == 0 ? g.Cols() : std::min(ColonnesRécapitulationParPage, g.Cols());
    const std::string_view titre = onglet == 0 ? TitreImpressionFeuille : TitreImpressionRécapitulation;
    const std::string nomProjet = NomProjetPiedDePage(r.v().CheminFichierProjet);

    // The printed width: the grid's columns without its last one.
    double largeurImage = 0;
    for (int c = 0; c + 1 < g.Cols(); ++c) largeurImage += g.ColWidth(c);

    GrilleFigée figée(g);
    r.fenêtre.LigneEdition = figée.Ligne();
    r.fenêtre.ColonneEdition = figée.Colonne();

    if (const Résultat début = imprimante.DébutDocument(std::string(titre)); !début) return début;
    const auto abandon = [&](Résultat échec) {
        imprimante.AbandonneDocument();
        return échec;
    };
    const PageImprimable format = imprimante.Page();
    // The paper's size when the printer gives it, else its printable area.
    const double largeurPage = format.largeurPapierTwips > 0 ? format.largeurPapierTwips : format.largeurTwips;
    const double hauteurPage = format.hauteurPapierTwips > 0 ? format.hauteurPapierTwips : format.hauteurTwips;

    Surface& surface = imprimante.SurfacePage();
    surface.ScaleMode(ModeÉchelle::Twips);
    surface.CurrentX(GaucheTitre);
    surface.CurrentY(HautTitre);
    surface.FontSize(TailleTitre);
    surface.Print(std::string(titre));

    const int lignes = g.Rows();
    int R = 0;
    bool pageImprimée = false;
    for (;;) {
        // One grid row is passed over at the start of every page: row 0, then 60, 120, ...
        ++R;
        if (R >= lignes - 3) break;
        if (pageImprimée) {
            if (const Résultat suivante = imprimante.NouvellePage(); !suivante) return abandon(suivante);
        }
        Grille copie = CopieVide(g);
        int ligneCopie = 1;
        while (R < lignes - 2 && ligneCopie < LignesCopieParPage) {
            copie.SetRows(copie.Rows() + 1);
            bool blancs = false;
            for (int c = 0; c < colonnesParPage; ++c) {
                const std::string_view s = g.TexteVue(R, c);
                if (!CelluleVide(s)) {
                    copie.SetTextMatrix(ligneCopie, c + 1, s);
                    copie.SetRow(ligneCopie);
                    copie.SetCol(c + 1);
                    copie.SetCellAlignment(AlignementGaucheHaut);
                } else {
                    blancs = true;
                    copie.SetTextMatrix(ligneCopie, c + 1, CelluleBlanche);
                }
            }
            // The blanks of a row draw as one band, unless the row holds two equal neighbouring
            // values (two radiators at 20 °C, two of one brand): merged, all but one of them would
            // vanish from the paper, so such a row keeps every cell its own.
            if (blancs && !ValeursVoisinesÉgales(copie, ligneCopie, colonnesParPage)) copie.SetMergeRow(ligneCopie, true);
            ++R;
            ++ligneCopie;
        }
        copie.SetRows(copie.Rows() - 1);
        copie.SetRow(1);
        copie.SetCol(1);

        if (moyens.dessin) {
            // Straight on the page: the values stay texts on paper and in a PDF.
            const double x = (largeurPage - largeurImage - MargeImage) / 2;
            if (const Résultat peinte = moyens.dessin(copie, x, HautImage, largeurImage); !peinte)
                return abandon(peinte);
        }
        const ImagePixels image = !moyens.dessin && moyens.image ? moyens.image(copie) : ImagePixels{};
        const ImagePixels imprimée =
            Gauche(image, static_cast<int>(std::lround(largeurImage / TwipsParPixelImageGrille)));
        if (!imprimée.estVide()) {
            const double x = (largeurPage - largeurImage - MargeImage) / 2;
            if (const Résultat peinte =
                    imprimante.DessineImage(imprimée, x, HautImage, imprimée.largeur * TwipsParPixelImageGrille,
                                            imprimée.hauteur * TwipsParPixelImageGrille);
                !peinte)
                return abandon(peinte);
        }
        pageImprimée = true;

        surface.CurrentX(GauchePied);
        surface.CurrentY(hauteurPage - PiedAuDessusDuBas);
        surface.FontSize(TaillePied);
        surface.Print(TextePiedDePage(nomProjet, choix.numéroter, page));
        if (choix.numéroter && R < lignes - 10) {
            if (page == std::numeric_limits<std::int32_t>::max()) return abandon(ÉchecPage(page));
            ++page;
            if (const Résultat écrit = ÉcritCompteur(moyens.compteur, page, moyens.opérations); !écrit)
                return abandon(écrit);
        }
    }
    if (const Résultat fin = imprimante.FinDocument(); !fin) return abandon(fin);
    return Résultat::Succès();
}
