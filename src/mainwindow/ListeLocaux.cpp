#include "mainwindow/ListeLocaux.h"

#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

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

// A stable merge sort that only ever asks `avant`: the list's order is not a strict weak order
// when numbers and texts are mixed ("9" < "10" by value, "10" < "10a" < "9" as texts), which
// the standard sorts do not allow; a merge sort still ends and keeps equal rows in order.
template <typename Avant>
void TriFusion(std::vector<LigneLocal>& lignes, std::size_t début, std::size_t fin, const Avant& avant,
               std::vector<LigneLocal>& tampon)
{
    if (fin - début < 2) return;
    const std::size_t milieu = début + (fin - début) / 2;
    TriFusion(lignes, début, milieu, avant, tampon);
    TriFusion(lignes, milieu, fin, avant, tampon);
    tampon.clear();
    std::size_t i = début, j = milieu;
    while (i < milieu && j < fin) {
        if (avant(lignes[j], lignes[i]))
            tampon.push_back(std::move(lignes[j++]));
        else
            tampon.push_back(std::move(lignes[i++]));
    }
    while (i < milieu) tampon.push_back(std::move(lignes[i++]));
    while (j < fin) tampon.push_back(std::move(lignes[j++]));
    std::move(tampon.begin(), tampon.end(), lignes.begin() + static_cast<std::ptrdiff_t>(début));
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
    lignes_.clear();
    lignes_.reserve(locaux.size() + 1);
    for (Local& l : locaux) lignes_.push_back(LigneLocal{std::move(l), {}, false});
    lignes_.emplace_back();
    colonneCourante_ = ColonneDéperditions;
}

void ListeLocaux::RemplaceParListe(std::vector<Local> locaux)
{
    lignes_.clear();
    lignes_.reserve(locaux.size() + 1);
    for (Local& l : locaux) lignes_.push_back(LigneLocal{std::move(l), {}, false});
    Trie(ColonneDéperditions);
    lignes_.emplace_back();
    colonneCourante_ = ColonneDéperditions;
}

void ListeLocaux::Trie(int colonne)
{
    std::vector<LigneLocal> tampon;
    tampon.reserve(lignes_.size());
    TriFusion(
        lignes_, 0, lignes_.size(),
        [colonne](const LigneLocal& a, const LigneLocal& b) {
            return AvantDansListeLocaux(TexteColonne(a, colonne), TexteColonne(b, colonne));
        },
        tampon);
}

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
