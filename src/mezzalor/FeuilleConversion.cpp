// The module FeuilleConversion: the prefix sheet, its lists and editor, and the conversion.
#include "mezzalor/FeuilleConversion.h"

#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "tessivar/PictureTexte.h"

#include <cmath>

namespace {

struct Préfixe {
    int ligne;
    std::string_view nom, symbole, exposant, nombre;
};

constexpr Préfixe Préfixes[] = {
    {3, "yotta", "Y", "24", "quadrillon"},
    {4, "zetta", "Z", "21", "trilliard"},
    {5, "exa", "E", "18", "trillion"},
    {6, "péta", "P", "15", "billiard"},
    {7, "téra", "T", "12", "billion"},
    {8, "giga", "G", "9", "milliard"},
    {9, "méga", "M", "6", "million"},
    {10, "kilo", "k", "3", "mille"},
    {11, "hecto", "h", "2", "cent"},
    {12, "déca", "da", "1", "dix"},
    {14, "déci", "d", "-1", "dixième"},
    {15, "centi", "c", "-2", "centième"},
    {16, "milli", "m", "-3", "millième"},
    {17, "micro", "\xC2\xB5", "-6", "millionième"},  // the micro sign, not the Greek mu
    {18, "nano", "n", "-9", "milliardième"},
    {19, "pico", "p", "-12", "billioniène"},
    {20, "femto", "f", "-15", "billardième"},
    {21, "atto", "a", "-18", "trillonième"},
    {22, "zepto", "z", "-21", "trilliadième"},
    {23, "yocto", "y", "-24", "quadrillionième"},
};

// The names and symbols of the units with their prefix ("yottamètre de colonne d'eau",
// "dagal UK") take the room the values do not need: the widest value written ("1,23456789012345E-05")
// fits 2250 twips. The sheet keeps its width.
constexpr double TaillePoliceUnités = 10;

constexpr int LargeursColonnes[15] = {300, 800, 320, 370, 320, 1600, 2700, 850, 2250, 250, 2250, 2700, 850, 0, 0};

void Cellule(Grille& g, int ligne, int colonne)
{
    g.SetRow(ligne);
    g.SetCol(colonne);
}

void Style(Grille& g, int ligne, int colonne, int alignement, std::optional<bool> gras = std::nullopt)
{
    Cellule(g, ligne, colonne);
    g.SetCellAlignment(alignement);
    if (gras) g.SetCellFontBold(*gras);
}


std::string AvecPoint(std::string texte)
{
    for (char& c : texte)
        if (c == ',') c = '.';
    return texte;
}

// What the editor holds: no number (nothing, a lone sign or point), a number beyond what a
// double holds (too large, or so small it reads 0), or a number.
struct ValeurÉditeur {
    enum class Genre { Aucune, HorsLimites, Nombre } genre = Genre::Aucune;
    double valeur = 0;
};

ValeurÉditeur LitÉditeur(std::string texte)
{
    // A pasted typographic minus reads as the minus sign, "," as the point.
    constexpr std::string_view moins = "\xE2\x88\x92";
    std::string lu;
    lu.reserve(texte.size());
    for (std::size_t k = 0; k < texte.size(); ++k) {
        if (std::string_view(texte).substr(k, moins.size()) == moins) {
            lu += '-';
            k += moins.size() - 1;
        } else {
            lu += texte[k];
        }
    }
    texte = AvecPoint(std::move(lu));
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == ' ') ++i;
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) ++i;
    bool chiffre = false, nonNul = false;
    for (; i < texte.size() && ((texte[i] >= '0' && texte[i] <= '9') || texte[i] == '.'); ++i) {
        if (texte[i] == '.') continue;
        chiffre = true;
        nonNul = nonNul || texte[i] != '0';
    }
    if (!chiffre) return {};
    const double v = LitNombre(texte);
    if (!std::isfinite(v) || (v == 0 && nonNul)) return {ValeurÉditeur::Genre::HorsLimites, 0};
    return {ValeurÉditeur::Genre::Nombre, v};
}

// A computed value as a cell shows it: "Erreur" when it is not finite, or when a value that is
// not 0 came out as 0 (below what a double holds).
std::string TexteCalculé(double valeur, bool sourceNonNulle, std::string_view décimal)
{
    if (!std::isfinite(valeur) || (valeur == 0 && sourceNonNulle)) return std::string(TexteErreurConversion);
    return FormatGénéral(valeur, décimal);
}

}  // namespace

std::optional<std::string> ListeChoix::Choix() const
{
    if (index < 0 || index >= static_cast<int>(articles.size())) return std::nullopt;
    return articles[static_cast<std::size_t>(index)];
}

void FeuilleConversion::ConstructionFeuille()
{
    Grille& g = FlexGrid1_0;
    g.SetRows(24);
    g.SetCols(15);
    g.SetFixedRows(0);
    g.SetFixedCols(0);
    g.SetFontName("Calibri");
    g.SetFontSize(11.25);
    g.SetBackColor(CouleurSystèmeInfoFond);
    g.SetMergeCells(FusionLibre);
    for (int ligne : {0, 1, 2, LigneUnité}) g.SetMergeRow(ligne, true);
    // The headings run over two and three lines in their taller rows.
    g.SetWordWrap(true);
    // The sheet's first cell is in view, and every row takes the height the grid gives a line of
    // Calibri 11.25, so that the 24 rows fill the sheet without a scroll bar.
    g.SetTopRow(0);
    g.SetLeftCol(0);
    for (int ligne = 0; ligne < g.Rows(); ++ligne) g.SetRowHeight(ligne, HauteurLigneCalibri11);

    for (int colonne = 0; colonne < 15; ++colonne) {
        if (colonne < 6) g.SetTextMatrix(0, colonne, "Catégorie :");
        Cellule(g, 0, colonne);
        g.SetCellFontBold(true);
    }
    for (int colonne = 6; colonne <= 12; ++colonne) {
        if (colonne == 9) continue;
        g.SetTextMatrix(0, colonne, colonne <= 8 ? "Unité à convertir" : "Unité de conversion");
        Style(g, 0, colonne, AlignementCentreCentre, true);
    }
    g.SetRowHeight(0, 340);

    g.SetRowHeight(1, 600);
    for (int colonne = 0; colonne <= 5; ++colonne)
        g.SetTextMatrix(1, colonne, "Préfixes,symboles, valeurs du système international d'unités");
    for (int colonne : {6, 7, 11, 12}) g.SetTextMatrix(1, colonne, "Unités");
    g.SetTextMatrix(1, 9, "=");
    for (int colonne : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12}) Style(g, 1, colonne, AlignementCentreCentre, true);

    g.SetTextMatrix(2, 1, "Préfixe");
    g.SetTextMatrix(2, 3, "Valeur");
    g.SetTextMatrix(2, 4, "Valeur");
    g.SetTextMatrix(2, 5, "Nombre\r\nen\r\nFrançais");
    g.SetTextMatrix(2, 6, "Nom\r\nusuel");
    g.SetTextMatrix(2, 11, "Nom\r\nusuel");
    g.SetTextMatrix(2, 8, "Valeurs correspondantes");
    g.SetTextMatrix(2, 10, "Valeurs correspondantes");
    g.SetTextMatrix(2, 9, "=");
    for (int colonne : {1, 3, 4, 5, 6, 8, 9, 10, 11}) Style(g, 2, colonne, AlignementCentreCentre, false);

    for (const Préfixe& p : Préfixes) {
        g.SetTextMatrix(p.ligne, 1, p.nom);
        g.SetTextMatrix(p.ligne, 2, p.symbole);
        g.SetTextMatrix(p.ligne, 3, "10");
        g.SetTextMatrix(p.ligne, 4, p.exposant);
        g.SetTextMatrix(p.ligne, 5, p.nombre);
        Cellule(g, p.ligne, 4);
        g.SetCellFontSize(8);
    }
    for (int ligne = PremièreLignePréfixe; ligne <= DernièreLignePréfixe; ++ligne) {
        Style(g, ligne, 2, AlignementCentreCentre);
        Style(g, ligne, 3, AlignementDroiteBas);
        Style(g, ligne, 4, AlignementGaucheHaut);
    }
    Style(g, LigneUnité, 8, AlignementDroiteCentre);
    Style(g, LigneUnité, 10, AlignementDroiteCentre);

    for (int colonne = 0; colonne < 15; ++colonne) g.SetColWidth(colonne, LargeursColonnes[colonne]);
    g.SetRowHeight(2, static_cast<int>(ArrondiPair(g.RowHeight(2) * 3.1)));

    for (int ligne = PremièreLignePréfixe; ligne <= DernièreLignePréfixe; ++ligne) {
        g.SetTextMatrix(ligne, 9, "=");
        Style(g, ligne, 9, AlignementCentreCentre);
        // The prefixed names and symbols in 10 points: "yottamètre de colonne d'eau" and
        // "daBTU/h" then hold on one line of their columns.
        for (const int colonne : {6, 7, 11, 12}) {
            Cellule(g, ligne, colonne);
            g.SetCellFontSize(TaillePoliceUnités);
        }
    }
    g.SetRow(0);
    g.SetCol(0);
}

void FeuilleConversion::ComboFormatage()
{
    Combo1 = {};
    if (dossierDonnées) Combo1.articles = ListeQuantités(*dossierDonnées);
    if (!Combo1.articles.empty()) Combo1_Click(0);
}

void FeuilleConversion::LitUnitésQuantité()
{
    const std::optional<std::string> quantité = Combo1.Choix();
    unités_ = dossierDonnées && quantité ? UnitésDeQuantité(*dossierDonnées, *quantité) : std::vector<Unité>{};
}

const std::vector<Unité>& FeuilleConversion::Unités() { return unités_; }

void FeuilleConversion::Combo1_Click(int index)
{
    Combo1.index = index;
    Combo2 = {};
    Combo3 = {};
    LitUnitésQuantité();
    for (const Unité& u : unités_) {
        Combo2.articles.push_back(u.nom);
        Combo3.articles.push_back(u.nom);
    }
    if (Combo2.articles.empty()) return;
    Combo2_Click(0);
    Combo3_Click(0);
}

void FeuilleConversion::Combo2_Click(int index)
{
    Combo2.index = index;
    TableauEcriture();
    Calcul();
}

void FeuilleConversion::Combo3_Click(int index)
{
    Combo3.index = index;
    TableauEcriture();
    Calcul();
}

void FeuilleConversion::TableauEcriture()
{
    Grille& g = FlexGrid1_0;
    std::string symboleDe, symboleVers;
    const std::optional<std::string> de = Combo2.Choix();
    const std::optional<std::string> vers = Combo3.Choix();
    if (de) {
        if (const Unité* u = ChercheUnité(Unités(), *de)) {
            for (int colonne = 0; colonne <= 5; ++colonne)
                g.SetTextMatrix(LigneUnité, colonne, EstConventionnelle(*u) ? "Unité conventionnelle" : " ");
            symboleDe = u->symbole;
        }
    }
    if (vers)
        if (const Unité* u = ChercheUnité(Unités(), *vers)) symboleVers = u->symbole;
    g.SetTextMatrix(LigneUnité, 6, de.value_or(""));
    g.SetTextMatrix(LigneUnité, 7, symboleDe);
    g.SetTextMatrix(LigneUnité, 11, vers.value_or(""));
    g.SetTextMatrix(LigneUnité, 12, symboleVers);
    for (int ligne = PremièreLignePréfixe; ligne <= DernièreLignePréfixe; ++ligne) {
        if (ligne == LigneUnité) continue;
        const std::string préfixe = g.TextMatrix(ligne, 1);
        const std::string symbole = g.TextMatrix(ligne, 2);
        g.SetTextMatrix(ligne, 6, préfixe + g.TextMatrix(LigneUnité, 6));
        g.SetTextMatrix(ligne, 7, symbole + g.TextMatrix(LigneUnité, 7));
        g.SetTextMatrix(ligne, 11, préfixe + g.TextMatrix(LigneUnité, 11));
        g.SetTextMatrix(ligne, 12, symbole + g.TextMatrix(LigneUnité, 12));
    }
}

void FeuilleConversion::Calcul()
{
    const std::optional<std::string> vers = Combo3.Choix();
    if (!vers) return;
    Grille& g = FlexGrid1_0;
    const auto facteur = [this](const std::optional<std::string>& nom) -> std::optional<double> {
        if (!nom) return std::nullopt;
        const Unité* u = ChercheUnité(Unités(), *nom);
        return u ? std::optional<double>(u->facteur) : std::nullopt;
    };
    const std::optional<double> facteurDe = facteur(Combo2.Choix());
    const std::optional<double> facteurVers = facteur(vers);
    const int ligne = g.Row();
    // Every value cell of the sheet but the one under the editor gets `texte`.
    const auto remplit = [&](const std::string& texte) {
        for (int r = PremièreLignePréfixe; r <= DernièreLignePréfixe; ++r) {
            if (r != ligne) g.SetTextMatrix(r, 8, texte);
            g.SetTextMatrix(r, 10, texte);
        }
    };

    // A value below or at 0 means something on a scale with an offset (degrees Celsius) only;
    // elsewhere, as with no number at all, nothing is computed and no earlier conversion stays.
    const ValeurÉditeur lu = LitÉditeur(Text1);
    const bool échelleDécalée = facteurDe.value_or(0) == 0;
    if (lu.genre == ValeurÉditeur::Genre::Aucune ||
        (lu.genre == ValeurÉditeur::Genre::Nombre && !(lu.valeur > 0) && !échelleDécalée))
        return remplit(std::string());
    const std::string erreur(TexteErreurConversion);
    if (lu.genre == ValeurÉditeur::Genre::HorsLimites) return remplit(erreur);

    const double x = lu.valeur;
    const double u = ligne == LigneUnité ? x : x * std::pow(10.0, LitNombre(g.TextMatrix(ligne, 4)));
    if (!std::isfinite(u) || (u == 0 && x != 0)) return remplit(erreur);
    g.SetTextMatrix(LigneUnité, 8, FormatInvariant(u));

    // Each prefix row reads the unit row back: the from-unit in its invariant form, the to-unit
    // in the user's form.
    const double valeurUnité = LitNombre(g.TextMatrix(LigneUnité, 8));
    for (int r = PremièreLignePréfixe; r <= DernièreLignePréfixe; ++r) {
        if (r == LigneUnité) continue;
        const double e = TexteEnNombre(g.TextMatrix(r, 4));
        g.SetTextMatrix(r, 8, TexteCalculé(std::pow(10.0, -e) * valeurUnité, valeurUnité != 0, séparateurs.décimal));
    }

    // Between two units of factors above 0 the value is a ratio: 0 from a value that is not 0 is
    // one below what a double holds. On a scale with an offset 0 is a temperature.
    const bool rapport = facteurDe.value_or(0) > 0 && facteurVers.value_or(0) > 0;
    if (const std::optional<double> converti = ConvertitValeur(valeurUnité, facteurDe, facteurVers))
        g.SetTextMatrix(LigneUnité, 10, TexteCalculé(*converti, rapport && valeurUnité != 0, séparateurs.décimal));

    // A unit row that holds no number (never written) leaves the prefix rows empty. One beyond
    // what a double holds: a ratio is converted row by row from the from-unit's prefix rows
    // (a yotta of a huge value may still be a number); anything else is an error too.
    const std::string ligneUnitéConvertie = g.TextMatrix(LigneUnité, 10);
    const std::optional<double> valeurConvertie = NombreTapé(SansBlancs(ligneUnitéConvertie));
    for (int r = PremièreLignePréfixe; r <= DernièreLignePréfixe; ++r) {
        if (r == LigneUnité) continue;
        const double e = TexteEnNombre(g.TextMatrix(r, 4));
        std::string texte;
        if (ligneUnitéConvertie == erreur) {
            const double préfixée = std::pow(10.0, -e) * valeurUnité;
            const std::optional<double> c = rapport ? ConvertitValeur(préfixée, facteurDe, facteurVers) : std::nullopt;
            texte = c ? TexteCalculé(*c, préfixée != 0, séparateurs.décimal) : erreur;
        } else if (valeurConvertie) {
            texte = TexteCalculé(std::pow(10.0, -e) * *valeurConvertie, *valeurConvertie != 0, séparateurs.décimal);
        }
        g.SetTextMatrix(r, 10, texte);
    }
}

std::optional<char32_t> FeuilleConversion::Text1_KeyPress(char32_t caractère)
{
    if (caractère == 8) return caractère;
    if (caractère == U',') caractère = U'.';
    if (caractère == U'\u2212') caractère = U'-';  // the typographic minus of some keyboards
    if (caractère == U'-' || caractère == U'.' || (caractère >= U'0' && caractère <= U'9')) return caractère;
    return std::nullopt;
}

bool FeuilleConversion::Text1_KeyDown(int code)
{
    Grille& g = FlexGrid1_0;
    const int ligne = g.Row();
    int nouvelle = ligne;
    if ((code == ToucheEditeurBas || code == ToucheEntrée) && ligne < DernièreLignePréfixe) nouvelle = ligne + 1;
    if (code == ToucheEditeurHaut && ligne > PremièreLignePréfixe) nouvelle = ligne - 1;
    if (nouvelle == ligne) return false;
    g.SetTextMatrix(ligne, 8, Text1);
    g.SetRow(nouvelle);
    Text1 = g.TextMatrix(nouvelle, 8);
    return true;
}

void FeuilleConversion::Text1_KeyUp() { Calcul(); }

void FeuilleConversion::FlexGrid1_EnterCell() { Text1 = FlexGrid1_0.TextMatrix(FlexGrid1_0.Row(), 8); }

const std::vector<ÉtiquetteVerticale>& ÉtiquettesVerticales()
{
    static const std::vector<ÉtiquetteVerticale> étiquettes = {
        {1255, 1510, 250, 850, 5, 800, "Symbole"},
        {6830, 1510, 250, 850, 5, 800, "Symbole"},
        {15130, 1510, 250, 850, 5, 800, "Symbole"},
        {140, 2600, 280, 2800, 15, 1980, "M u l t i p l e"},
        {140, 6000, 280, 2800, 15, 2400, "S o u s - M u l t i p l e"},
    };
    return étiquettes;
}

void DessineÉtiquetteVerticale(Surface& picture, int index)
{
    const ÉtiquetteVerticale& é = ÉtiquettesVerticales().at(static_cast<std::size_t>(index));
    StylePolice style;
    style.Taille = 10;
    style.Angle = 90;
    style.NomPolice = "Arial";
    picture.CurrentX(é.x);
    picture.CurrentY(é.y);
    ÉcrireTextePicture(picture, std::string(é.texte), style);
}
