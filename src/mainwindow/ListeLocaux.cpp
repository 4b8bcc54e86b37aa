#include "mainwindow/ListeLocaux.h"

#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

const std::string& TexteColonne(const LigneLocal& l, int colonne)
{
    static const std::string vide;
    switch (colonne) {
    case ColonneLocal: return l.local.nom;
    case ColonneTempérature: return l.local.température;
    case ColonneDéperditions: return l.local.déperditions;
    case ColonneLien: return l.lien;
    default: return vide;
    }
}

// The sort key of a text: its value when it reads as a number (EstNombreTri), read once rather
// than at each comparison.
struct CléTri {
    std::string_view texte;
    bool nombre = false;
    double valeur = 0;
};

CléTri CléDeTri(std::string_view texte)
{
    const bool nombre = EstNombreTri(texte);
    return {texte, nombre, nombre ? TexteEnNombre(texte) : 0.0};
}

// AvantDansListeLocaux on keys.
bool Avant(const CléTri& a, const CléTri& b)
{
    if (a.nombre && b.nombre) return a.valeur < b.valeur;
    return a.texte < b.texte;
}

// The order of the rows sorted by their keys: ordre[k] is the row that goes to place k. A stable
// merge sort that only ever asks `Avant`: the list's order is not a strict weak order when
// numbers and texts are mixed ("9" < "10" by value, "10" < "10a" < "9" as texts), which the
// standard sorts do not allow; a merge sort still ends and keeps equal rows in order. It sorts
// row numbers, not the rows, so that no second copy of the list is made.
std::vector<std::uint32_t> OrdreTrié(const std::vector<CléTri>& clés)
{
    std::vector<std::uint32_t> ordre(clés.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> tampon(ordre.size());
    for (std::size_t largeur = 1; largeur < ordre.size(); largeur *= 2) {
        for (std::size_t début = 0; début < ordre.size(); début += 2 * largeur) {
            const std::size_t milieu = std::min(début + largeur, ordre.size());
            const std::size_t fin = std::min(début + 2 * largeur, ordre.size());
            std::size_t i = début, j = milieu, k = début;
            while (i < milieu && j < fin)
                tampon[k++] = Avant(clés[ordre[j]], clés[ordre[i]]) ? ordre[j++] : ordre[i++];
            while (i < milieu) tampon[k++] = ordre[i++];
            while (j < fin) tampon[k++] = ordre[j++];
        }
        ordre.swap(tampon);
    }
    return ordre;
}

// Puts the rows in the order `ordre` in place, following each cycle of the permutation.
void Permute(std::vector<LigneLocal>& lignes, std::vector<std::uint32_t>& ordre)
{
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        if (ordre[i] == i) continue;
        LigneLocal premier = std::move(lignes[i]);
        std::size_t k = i;
        while (ordre[k] != i) {
            const std::size_t de = ordre[k];
            lignes[k] = std::move(lignes[de]);
            ordre[k] = static_cast<std::uint32_t>(k);
            k = de;
        }
        lignes[k] = std::move(premier);
        ordre[k] = static_cast<std::uint32_t>(k);
    }
}

// Sorts rows by a column (AvantDansListeLocaux), rows of equal texts in their order.
void TrieLignes(std::vector<LigneLocal>& lignes, int colonne)
{
    std::vector<std::uint32_t> ordre;
    {
        std::vector<CléTri> clés;
        clés.reserve(lignes.size());
        for (const LigneLocal& l : lignes) clés.push_back(CléDeTri(TexteColonne(l, colonne)));
        ordre = OrdreTrié(clés);
    }
    Permute(lignes, ordre);
}

// The rows of a list read or imported: the rooms visible and without link, then the empty last
// row. Built apart, so that the list keeps its rows until they are all there.
std::vector<LigneLocal> LignesLues(std::vector<Local> locaux, bool triées)
{
    std::vector<LigneLocal> lignes;
    lignes.reserve(locaux.size() + 1);
    for (Local& l : locaux) lignes.push_back(LigneLocal{std::move(l), {}, false});
    std::vector<Local>().swap(locaux);
    if (triées) TrieLignes(lignes, ColonneDéperditions);
    lignes.emplace_back();
    return lignes;
}

}  // namespace

std::string LienCellule(int colonne, int ligne)
{
    return "X=" + Format(colonne, "0000") + ";Y=" + Format(ligne, "0000");
}

std::string SansEspacesInsécables(std::string_view texte)
{
    std::string résultat;
    résultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        if (texte.substr(i).starts_with(EspaceInsécable)) {
            i += EspaceInsécable.size();
        } else {
            résultat += texte[i++];
        }
    }
    return résultat;
}

bool EstNombreTri(std::string_view t)
{
    // Only blanks and tabs around it are dropped, fewer than TexteEnNombre drops: a line break or a
    // no-break space at either end keeps it a text.
    return NombreTapé(SansBlancs(t)).has_value();
}

bool AvantDansListeLocaux(std::string_view a, std::string_view b)
{
    if (EstNombreTri(a) && EstNombreTri(b)) return TexteEnNombre(a) < TexteEnNombre(b);
    return a < b;
}

ListeLocaux::ListeLocaux() : lignes_(1) {}

std::string ListeLocaux::TextMatrix(int ligne, int colonne) const
{
    if (ligne == 0) {
        return colonne >= 0 && colonne < static_cast<int>(EntêtesListeLocaux.size())
                   ? std::string(EntêtesListeLocaux[static_cast<std::size_t>(colonne)])
                   : std::string();
    }
    return TexteColonne(Ligne(ligne), colonne);
}

const LigneLocal& ListeLocaux::Ligne(int ligne) const
{
    static const LigneLocal vide;
    if (ligne < 1 || ligne >= Rows()) return vide;
    return lignes_[static_cast<std::size_t>(ligne - 1)];
}

void ListeLocaux::ChoisitColonneCourante(int colonne)
{
    if (colonne >= 0 && colonne < NombreColonnesListe) colonneCourante_ = colonne;
}

void ListeLocaux::Efface() { lignes_.assign(1, LigneLocal{}); }

void ListeLocaux::RemplaceParÉtude(std::vector<Local> locaux)
{
    lignes_ = LignesLues(std::move(locaux), false);
    colonneCourante_ = ColonneDéperditions;
}

void ListeLocaux::RemplaceParListe(std::vector<Local> locaux)
{
    lignes_ = LignesLues(std::move(locaux), true);
    colonneCourante_ = ColonneDéperditions;
}

void ListeLocaux::Trie(int colonne) { TrieLignes(lignes_, colonne); }

int ListeLocaux::ChercheLocal(const Local& panneau, const std::string* lien) const
{
    for (int r = 1; r < Rows(); ++r) {
        const LigneLocal& l = Ligne(r);
        if (l.local.nom == panneau.nom && l.local.température == panneau.température &&
            SansEspacesInsécables(l.local.déperditions) == panneau.déperditions &&
            (lien == nullptr || l.lien == *lien)) {
            return r;
        }
    }
    return 0;
}

int ListeLocaux::MontreLocalDeCellule(const Local& panneau, const std::string& lien)
{
    const int r = ChercheLocal(panneau, &lien);
    if (r != 0) MontreLigne(r);
    return r;
}

bool ListeLocaux::MontreLigne(int ligne)
{
    if (!EstLigneDeLocal(ligne) || !lignes_[static_cast<std::size_t>(ligne - 1)].masquée) return false;
    lignes_[static_cast<std::size_t>(ligne - 1)].masquée = false;
    return true;
}

void ListeLocaux::DonneLigne(int ligne, const std::string& lien)
{
    if (!EstLigneDeLocal(ligne)) return;
    LigneLocal& l = lignes_[static_cast<std::size_t>(ligne - 1)];
    l.lien = lien;
    l.masquée = true;
}

bool ListeLocaux::AjoutePièce(const Local& panneau, const std::string& lien)
{
    const auto blanc = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
    };
    if (blanc(panneau.nom) || blanc(panneau.température) || blanc(panneau.déperditions)) return false;
    if (const int r = ChercheLocal(panneau, &lien); r != 0) {
        const bool changé = !lignes_[static_cast<std::size_t>(r - 1)].masquée;
        lignes_[static_cast<std::size_t>(r - 1)].masquée = true;
        return changé;
    }
    lignes_.back() = LigneLocal{panneau, lien, true};
    Trie(colonneCourante_);
    lignes_.emplace_back();
    return true;
}

void LargeursAprèsImport(const ListeLocaux& liste, const MesureTexte& mesure, TaillesListeLocaux& tailles)
{
    auto& c = tailles.largeurColonnes;
    c[ColonneTempérature] = 1200;
    c[ColonneDéperditions] = 1200;
    int plusLarge = 0;
    for (int r = 0; r < liste.Rows(); ++r)
        plusLarge = std::max(plusLarge, mesure(liste.TextMatrix(r, ColonneLocal), r == 0));
    c[ColonneLocal] = std::max(c[ColonneLocal], EntierPair(1.07 * plusLarge));
    c[ColonneLien] = 0;
    tailles.largeurGrille = c[0] + c[1] + c[2] + 60;
    tailles.largeurFenêtre = tailles.largeurGrille + 100;
}

void Dimensionnement(const ListeLocaux& liste, const MesureTexte& mesure, int hauteurLigne, int hauteurMax,
                     TaillesListeLocaux& tailles)
{
    int hauteurs = hauteurLigne;  // the header row
    for (int r = 1; r < liste.Rows(); ++r) hauteurs += liste.LigneMasquée(r) ? 0 : hauteurLigne;
    const bool défile = hauteurs + hauteurLigne > hauteurMax;
    tailles.hauteurGrille = std::min(hauteurs + hauteurLigne, hauteurMax);
    tailles.hauteurFenêtre = tailles.hauteurGrille + 1500;

    auto& c = tailles.largeurColonnes;
    for (int r = 0; r < liste.Rows(); ++r) {
        for (int k = ColonneLocal; k <= ColonneDéperditions; ++k) {
            const int largeur = mesure(liste.TextMatrix(r, k), r == 0);
            if (largeur > c[static_cast<std::size_t>(k)]) c[static_cast<std::size_t>(k)] = largeur + (r == 0 ? 300 : 100);
        }
    }
    c[ColonneLien] = 0;
    if (défile && !tailles.margeDéfilement) {
        tailles.margeDéfilement = true;
        tailles.largeurGrille += 300;
    }
    const int marge = tailles.margeDéfilement ? 300 : 0;
    const int autres = c[ColonneTempérature] + c[ColonneDéperditions] + 60;
    if (tailles.largeurGrille - marge - autres >= c[ColonneLocal]) {
        c[ColonneLocal] = tailles.largeurGrille - marge - autres;
    } else {
        tailles.largeurGrille = c[ColonneLocal] + autres + marge;
    }
    tailles.largeurFenêtre = tailles.largeurGrille + 100;
}
