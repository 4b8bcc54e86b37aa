#include "radiators/Selection.h"

#include "radiators/AideFeuille.h"
#include "radiators/CalculRadiateurs.h"
#include "radiators/FeuilleRadiateurs.h"
#include "radiators/TarifsRecapitulation.h"
#include "shared/LectureFichierCatalogue.h"
#include "shared/ListeTarif.h"
#include "shared/ReglagesCalcul.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Columns of a line: the series' figures on line 1, the model's as read, the derived cells.
constexpr int ColonneLongueurÉlément = 0, ColonneLongueurFixe = 1, ColonneDeltaRéférence = 2;
constexpr int ColonneÉmission = 7, ColonneExposant = 8, ColonneCapacité = 9, ColonneMini = 11, ColonnePas = 12;
constexpr int ColonneSurfaceÉlément = 15, ColonnePoidsÉlément = 16;
constexpr int ColonneSurface = 20, ColonnePoids = 21, ColonneVolume = 22, ColonneDate = 24;

// The model fields of a catalogue (counted from the model's Type) and their columns; -1: unused.
constexpr int ColonneDuChampModèle[18] = {ColonneModèleSélection, ColonneHauteurSélection, 6, ColonneÉmission,
                                          ColonneExposant, ColonneCapacité, 10, ColonneMini, ColonnePas, -1, -1,
                                          ColonneSurfaceÉlément, ColonnePoidsÉlément, -1, -1, -1, -1, -1};

// Sorts every line under the header on one column: numbers by value, texts, empty keys first.
void Trie(Grille& g, int colonne)
{
    const bool redessin = g.Redraw();
    g.SetRedraw(false);
    if (g.Rows() > 2) {
        g.SetRow(1);
        g.SetRowSel(g.Rows() - 1);
        g.SetCol(colonne);
        g.SetColSel(colonne);
        g.Sort(TriGénériqueCroissant);
    }
    // The current cell back on line 1 alone, so that no range stays selected.
    g.SetRow(std::min(1, g.Rows() - 1));
    g.SetRowSel(g.Row());
    g.SetColSel(g.Col());
    g.SetRedraw(redessin);
}

class Listage {
public:
    Listage(ContexteRadiateurs& r, ÉtatSélection& s) : r_(r), s_(s), g_(s.Liste) {}

    void Lance()
    {
        VariablesCommunes& v = r_.v();
        v.AppelDepuisSélection = 0;
        s_.Listée = false;
        if (CelluleVide(s_.Marque) || CelluleVide(s_.Série)) return;
        if (!Entrées()) return;

        // The list: 25 columns, the header bold and centred, the series' figures hidden.
        g_.SetRedraw(false);
        g_.Clear();
        g_.SetCols(ColonnesSélection);
        g_.SetRows(3);
        g_.SetFixedRows(1);
        g_.SetRow(0);
        for (int c = 0; c < ColonnesSélection; ++c) {
            g_.SetCol(c);
            g_.SetCellFontBold(true);
            g_.SetCellAlignment(AlignementCentreCentre);
        }
        g_.SetBackColor(v.CouleurInactive);
        g_.SetRow(1);
        for (int c = ColonneLongueurÉlément; c <= ColonneDeltaRéférence; ++c) g_.SetColWidth(c, 0);
        s_.Légende = "Sélection : " + s_.Marque + " - " + s_.Série;

        Modèles();

        // The first order: by price when the series sells by sizes or by the element, else by name.
        Trie(g_, cléPrix_ ? ColonnePrixSélection : ColonneModèleSélection);
        const std::pair<int, const char*> titres[] = {{3, "Modèle"},  {4, "Longueur"}, {5, "Hauteur"}, {6, "Epaisseur"},
                                                      {8, "Exp. m"},  {18, "Nb élé."}, {20, "Surface"}, {21, "Poids"},
                                                      {22, "Volume"}, {23, "Prix"},    {24, "Date"}};
        for (const auto& [c, titre] : titres) g_.SetTextMatrix(0, c, titre);
        for (const int c : {7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) g_.SetColWidth(c, 0);
        // The shown columns share the list's width, the date a little wider for its full text.
        for (const int c : {3, 4, 5, 6, 8, 18, 20, 21, 22, 23}) g_.SetColWidth(c, 950);
        g_.SetColWidth(ColonneDate, 1150);

        // The size filter.
        const double longueur = MaximumSélection(s_.LongueurMaxi), hauteur = MaximumSélection(s_.HauteurMaxi);
        for (int l = 1; l < g_.Rows(); ++l) {
            const bool montrée = LitNombre(g_.TexteVue(l, ColonneLongueurSélection)) <= longueur &&
                                 LitNombre(g_.TexteVue(l, ColonneHauteurSélection)) <= hauteur;
            g_.SetRowHeight(l, montrée ? g_.RowHeight(0) : 0);
            if (montrée) ++v.AppelDepuisSélection;
        }
        g_.SetRedraw(true);
        s_.Aide = std::string(AideSélectionTaille);
        s_.VueComplète = false;
        s_.Listée = true;
    }

private:
    ContexteRadiateurs& r_;
    ÉtatSélection& s_;
    Grille& g_;
    double besoin_ = 0;
    double δlm_ = 0;
    bool cléPrix_ = false;

    // The need, the temperatures and the mean temperature difference of the radiator of the
    // sheet's current column; false (the sheet on the row to mend) when the listing cannot go on.
    bool Entrées()
    {
        Grille& f = r_.Feuille();
        const int c = f.Col();
        const int L = LigneDuTableau(f.Row(), 0);
        if (c < PremièreColonneRadiateur || c > DernièreColonneRadiateur || f.Row() < 0 || L + DécalageDébit >= f.Rows())
            return false;
        f.SetRow(L + DécalageModèle);
        const auto cellule = [&](int d) { return f.TexteVue(L + d, c); };
        const auto arrêt = [&](int d) {
            f.SetRow(L + d);
            return false;
        };
        const double pertes = LitNombre(cellule(DécalagePertes));
        besoin_ = pertes - LitNombre(cellule(DécalageApports));
        if (pertes <= 0 || besoin_ <= 0) return arrêt(DécalageApports);
        if (cellule(DécalageTa).empty()) return arrêt(DécalagePertes);
        const double ta = LitNombre(cellule(DécalageTa));
        if (cellule(DécalageTo).empty()) return arrêt(DécalageTo);
        const double to = LitNombre(cellule(DécalageTo));
        const double t = to - LitRéglage(r_.v().Réglages.Chute());
        if (t == to) return arrêt(DécalageTo);
        δlm_ = (to - t) / std::log((to - ta) / (t - ta));
        if (!std::isfinite(δlm_) || δlm_ <= 0) return arrêt(DécalageTo);
        return true;
    }

    // One line a model, in file order, then the blank line.
    void Modèles()
    {
        const std::vector<std::string> champs = ChampsDuCatalogue(r_, TypeCatalogue::Radiateurs, s_.Marque, s_.Série);
        const auto champ = [&](std::size_t i) { return i < champs.size() ? champs[i] : std::string(); };
        const std::pair<std::size_t, int> enTête[] = {{2, ColonneLongueurÉlément}, {3, ColonneLongueurFixe},
                                                      {4, ColonneDeltaRéférence}, {5, ColonneDate}};
        for (const auto& [i, c] : enTête)
            if (i < champs.size()) g_.SetTextMatrix(1, c, champ(i));
        const std::size_t premier = ChampsEnTêteRadiateurs;
        const std::size_t modèles = champs.size() > premier ? (champs.size() - premier + ChampsParModèle - 1) / ChampsParModèle : 0;
        for (std::size_t k = 0; k < modèles; ++k) {
            const int ligne = 1 + static_cast<int>(k);
            if (ligne + 1 >= g_.Rows()) g_.SetRows(ligne + 2);
            const std::size_t début = premier + k * ChampsParModèle;
            for (std::size_t j = 0; j < ChampsParModèle && début + j < champs.size(); ++j)
                if (ColonneDuChampModèle[j] >= 0) g_.SetTextMatrix(ligne, ColonneDuChampModèle[j], champs[début + j]);
            const std::size_t prixÉléments = début + 9, prixFixe = début + 10;
            if (prixÉléments < champs.size()) Prix(ligne, champs[prixÉléments], prixFixe < champs.size() ? champs[prixFixe] : std::string(), prixFixe < champs.size());
            Dérivées(ligne);
        }
    }

    // The count of the line (the nearest whole step, at least the minimum; empty when the
    // figures cannot give one), then its price from the two lists.
    void Prix(int l, const std::string& listeÉléments, const std::string& listeFixe, bool fixeLu)
    {
        if (listeÉléments.find('-') != std::string::npos) cléPrix_ = true;
        const double émission = LitNombre(g_.TexteVue(l, ColonneÉmission)) *
                                std::pow(δlm_ / LitNombre(g_.TexteVue(1, ColonneDeltaRéférence)), LitNombre(g_.TexteVue(l, ColonneExposant)));
        const double pas = LitNombre(g_.TexteVue(l, ColonnePas));
        const bool calculable = émission > 0 && pas == std::floor(pas) && pas > 0 && pas < 32768;
        int nombre = calculable ? NombreÉlémentsArrondi(besoin_ / émission / pas, static_cast<int>(pas)).value_or(-1) : -1;
        g_.SetTextMatrix(l, ColonneDate, g_.TextMatrix(1, ColonneDate));
        if (nombre < 0) {
            g_.SetTextMatrix(l, ColonneNombreSélection, "");
            return;
        }
        const double mini = LitNombre(g_.TexteVue(l, ColonneMini));
        if (mini > nombre && mini < 32768) nombre = static_cast<int>(mini);
        g_.SetTextMatrix(l, ColonneNombreSélection, nombre == 0 ? std::string() : std::to_string(nombre));

        // Each list on its own, whole pairs: one pair is a price an element (element list) or the
        // fixed part; several, the price of that very count.
        const std::vector<PaireListe> paires = PairesListe(listeÉléments);
        std::optional<double> prix;
        if (paires.size() == 1) {
            if (!paires.front().valeur.empty()) prix = nombre * LitNombre(paires.front().valeur);
        } else {
            prix = ValeurTarif(listeÉléments, nombre);
        }
        if (prix) g_.SetTextMatrix(l, ColonnePrixSélection, Format(*prix, "####0.00"));
        if (!fixeLu) return;
        if (const std::optional<double> fixe = ValeurTarif(listeFixe, nombre))
            g_.SetTextMatrix(l, ColonnePrixSélection, Format(LitNombre(g_.TexteVue(l, ColonnePrixSélection)) + *fixe, "####0.00"));
    }

    void Dérivées(int l)
    {
        const double n = LitNombre(g_.TexteVue(l, ColonneNombreSélection));
        const auto fois = [&](int c) { return n * LitNombre(g_.TexteVue(l, c)); };
        g_.SetTextMatrix(l, ColonneLongueurSélection,
                         Format(n * LitNombre(g_.TexteVue(1, ColonneLongueurÉlément)) + LitNombre(g_.TexteVue(1, ColonneLongueurFixe)), "##0.000"));
        g_.SetTextMatrix(l, ColonneVolume, Format(fois(ColonneCapacité), "##0.00"));
        g_.SetTextMatrix(l, ColonneSurface, Format(fois(ColonneSurfaceÉlément), "##0.00"));
        g_.SetTextMatrix(l, ColonnePoids, Format(fois(ColonnePoidsÉlément), "##0.00"));
    }
};

}  // namespace

double MaximumSélection(std::string_view texte)
{
    const double maximum = LitRéglage(texte);
    return maximum == 0 || !std::isfinite(maximum) ? 1000 : maximum;
}

void CalculTransformation(ContexteRadiateurs& r, ÉtatSélection& s) { Listage(r, s).Lance(); }

void BasculeVueSélection(ÉtatSélection& s)
{
    if (!s.Listée) return;
    Grille& g = s.Liste;
    g.SetRedraw(false);
    const auto prix = [&](int l) { return LitNombre(g.TexteVue(l, ColonnePrixSélection)); };
    if (!s.VueComplète) {
        for (int l = 1; l < g.Rows(); ++l)
            g.SetRowHeight(l, !CelluleVide(g.TexteVue(l, ColonnePrixSélection)) && prix(l) != 0 ? g.RowHeight(0) : 0);
        s.Aide = std::string(AideSélectionComplète);
    } else {
        const double longueur = MaximumSélection(s.LongueurMaxi), hauteur = MaximumSélection(s.HauteurMaxi);
        for (int l = 1; l < g.Rows(); ++l) {
            const bool montrée = LitNombre(g.TexteVue(l, ColonneLongueurSélection)) <= longueur &&
                                 LitNombre(g.TexteVue(l, ColonneHauteurSélection)) <= hauteur && prix(l) != 0;
            g.SetRowHeight(l, montrée ? g.RowHeight(0) : 0);
        }
        s.Aide = std::string(AideSélectionRetour);
    }
    s.VueComplète = !s.VueComplète;
    g.SetRedraw(true);
}

bool ClicSélection(ContexteRadiateurs& r, ÉtatSélection& s, int ligne, int colonne)
{
    if (!s.Listée || ligne < 0 || ligne >= s.Liste.Rows()) return false;
    if (ligne <= 1) {
        if (colonne >= 0 && colonne < s.Liste.Cols()) Trie(s.Liste, colonne);
        return false;
    }
    // The browser's brand and series go with the model, so that the sizing and field 52 name a
    // model of that very catalogue.
    Grille& f = r.Feuille();
    const int c = f.Col();
    const int L = LigneDuTableau(f.Row(), 0);
    f.SetTextMatrix(L + DécalageRadiateur, c, s.Marque);
    f.SetTextMatrix(L + DécalageType, c, s.Série);
    f.SetTextMatrix(L + DécalageModèle, c, s.Liste.TextMatrix(ligne, ColonneModèleSélection));
    f.SetRow(L + DécalageModèle);
    LectureFichierCatalogue(r.calcul.sources.DossierSuite, s.Marque, s.Série, r.Catalogue());
    CalculRadiateurs(r);
    AideEnBasDePage(r, 0);
    r.fenêtres().FeuillePremierPlan(true);
    return true;
}
