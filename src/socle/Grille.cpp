#include "socle/Grille.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>

namespace {

// The desktop colours a new grid starts with (system colour numbers).
constexpr Couleur SystèmeTexteFenêtre = 0x80000008u;
constexpr Couleur SystèmeFaceBouton = 0x8000000Fu;
constexpr Couleur SystèmeTexteBouton = 0x80000012u;
constexpr Couleur SystèmeSurbrillance = 0x8000000Du;
constexpr Couleur SystèmeTexteSurbrillance = 0x8000000Eu;
constexpr Couleur SystèmeEspaceTravail = 0x8000000Cu;

// Sizes of a new grid at its 8.25-point font; they follow the font size.
constexpr double TaillePoliceRéférence = 8.25;
constexpr int HauteurLigneRéférence = 240;
constexpr int LargeurColonneRéférence = 960;

// The most room a row's texts are given ahead of their writing (bytes).
constexpr std::size_t LargeurLigneRéservéeMaxi = 1024;

// Which fields of a cell's look were set.
constexpr std::uint8_t AvecFond = 1;
constexpr std::uint8_t AvecTexte = 2;
constexpr std::uint8_t AvecGras = 4;
constexpr std::uint8_t AvecItalique = 8;
constexpr std::uint8_t AvecTaille = 16;
constexpr std::uint8_t AvecAlignement = 32;

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// A whole text that is a number: blanks around, a sign, digits with one decimal point or comma,
// an exponent. The grid decides with it how a key sorts and how a general cell aligns; it is
// independent of any regional setting. `garde` receives the characters a conversion needs ("."
// for the decimal sign, "e" before the exponent), so the reading and the mere test walk alike.
template <class Garde>
bool ParcourtNombreComplet(std::string_view t, Garde&& garde)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && EstBlanc(t[i])) ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') garde('-');
        ++i;
    }
    bool unChiffre = false;
    bool virgule = false;
    for (; i < n; ++i) {
        if (EstChiffre(t[i])) {
            garde(t[i]);
            unChiffre = true;
        } else if ((t[i] == '.' || t[i] == ',') && !virgule) {
            garde('.');
            virgule = true;
        } else {
            break;
        }
    }
    if (!unChiffre) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        garde('e');
        if (j < n && (t[j] == '+' || t[j] == '-')) garde(t[j++]);
        if (j >= n || !EstChiffre(t[j])) return false;
        while (j < n && EstChiffre(t[j])) garde(t[j++]);
        i = j;
    }
    while (i < n && EstBlanc(t[i])) ++i;
    return i == n;
}

bool LitNombreComplet(std::string_view t, double& valeur)
{
    std::string chiffres;
    if (!ParcourtNombreComplet(t, [&chiffres](char c) { chiffres += c; })) return false;
    const auto fin = chiffres.data() + chiffres.size();
    return std::from_chars(chiffres.data(), fin, valeur).ptr == fin;
}

// Whether LitNombreComplet reads the text as a number, without building its value: the text's
// form alone decides it (every form it accepts converts, a value out of range included). A
// general cell's alignment asks it of every cell drawn.
bool EstNombreComplet(std::string_view t)
{
    return ParcourtNombreComplet(t, [](char) {});
}

// The number a text starts with (blanks skipped, "." as decimal point), 0 when none: the key of
// the numeric sorts.
double NombreEnTête(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && EstBlanc(t[i])) ++i;
    std::size_t fin = i;
    if (fin < t.size() && (t[fin] == '+' || t[fin] == '-')) ++fin;
    bool point = false;
    while (fin < t.size() && (EstChiffre(t[fin]) || (t[fin] == '.' && !point))) {
        point = point || t[fin] == '.';
        ++fin;
    }
    double valeur = 0;
    if (LitNombreComplet(t.substr(i, fin - i), valeur)) return valeur;
    return 0;
}

// A text folded to small letters, for the sorts without regard to case: ASCII letters and the
// capitals of Latin-1 (U+00C0 to U+00DE but ×) in UTF-8.
std::string SansCasse(std::string_view t)
{
    std::string r(t);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 32);
            ++i;
        }
    }
    return r;
}

int Signe(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int ComparerTextes(std::string_view a, std::string_view b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Ascending order of two keys for a sort mode (descending modes reverse it).
int ComparerClés(std::string_view a, std::string_view b, int mode)
{
    switch (mode) {
    case TriGénériqueCroissant:
    case TriGénériqueDécroissant: {
        if (a.empty() || b.empty()) return Signe(!a.empty(), !b.empty());
        double x = 0;
        double y = 0;
        if (LitNombreComplet(a, x) && LitNombreComplet(b, y)) return Signe(x, y);
        return ComparerTextes(a, b);
    }
    case TriNumériqueCroissant:
    case TriNumériqueDécroissant:
        return Signe(NombreEnTête(a), NombreEnTête(b));
    case TriTexteSansCasseCroissant:
    case TriTexteSansCasseDécroissant:
        return ComparerTextes(SansCasse(a), SansCasse(b));
    default:
        return ComparerTextes(a, b);
    }
}

bool EstDécroissant(int mode)
{
    return mode == TriGénériqueDécroissant || mode == TriNumériqueDécroissant ||
           mode == TriTexteSansCasseDécroissant || mode == TriTexteDécroissant;
}

int Borné(int v, int bas, int haut) { return std::max(bas, std::min(v, haut)); }

// Texts kept end to end with the end of each cell: the text of cell c, and its replacement (the
// ends already reach c).
std::string_view TexteCellule(const std::string& textes, const std::vector<std::uint32_t>& fins, std::size_t c)
{
    if (c >= fins.size()) return {};
    const std::uint32_t début = c == 0 ? 0 : fins[c - 1];
    return std::string_view(textes).substr(début, fins[c] - début);
}

void RemplaceCellule(std::string& textes, std::vector<std::uint32_t>& fins, std::size_t c, std::string_view texte)
{
    const std::uint32_t début = c == 0 ? 0 : fins[c - 1];
    const std::uint32_t ancienneLongueur = fins[c] - début;
    textes.replace(début, ancienneLongueur, texte);
    const auto écart = static_cast<std::int64_t>(texte.size()) - static_cast<std::int64_t>(ancienneLongueur);
    for (std::size_t k = c; k < fins.size(); ++k) {
        fins[k] = static_cast<std::uint32_t>(static_cast<std::int64_t>(fins[k]) + écart);
    }
}

// Two words mixed through their full product (the hash of rows' content).
std::uint64_t Mêle(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 produit = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(produit) ^ static_cast<std::uint64_t>(produit >> 64);
}

constexpr std::uint64_t GrainHache0 = 0xa0761d6478bd642fULL;
constexpr std::uint64_t GrainHache1 = 0xe7037ed1a0b428dbULL;

// A hash of bytes, sixteen at a time, carried on from h.
std::uint64_t HacheOctets(const void* données, std::size_t taille, std::uint64_t h)
{
    const auto* p = static_cast<const unsigned char*>(données);
    const std::size_t total = taille;
    while (taille >= 16) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + 8, 8);
        h = Mêle(a ^ GrainHache0, b ^ h);
        p += 16;
        taille -= 16;
    }
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (taille > 0) std::memcpy(&a, p, std::min<std::size_t>(taille, 8));
    if (taille > 8) std::memcpy(&b, p + 8, taille - 8);
    h = Mêle(a ^ GrainHache0, b ^ h ^ GrainHache1);
    return Mêle(h ^ GrainHache1, total ^ GrainHache0);
}

}  // namespace

// ---------------------------------------------------------------- construction and structure

Grille::BlocLigne* Grille::NouveauBloc(std::uint32_t placeFins, std::uint32_t placeTextes)
{
    // The block's end rounded to 16 bytes, the rounding given to the texts: the allocator hands
    // out that much anyway.
    std::size_t taille = sizeof(BlocLigne) + std::size_t{placeFins} * sizeof(std::uint32_t) + placeTextes;
    taille = (taille + 15) & ~std::size_t{15};
    void* mémoire = ::operator new(taille);
    auto* bloc = new (mémoire) BlocLigne;
    bloc->placeFins = placeFins;
    bloc->placeTextes = static_cast<std::uint32_t>(taille - sizeof(BlocLigne) - std::size_t{placeFins} * sizeof(std::uint32_t));
    return bloc;
}

void Grille::LibèreBloc(BlocLigne* bloc)
{
    if (bloc == nullptr) return;
    delete bloc->formats;
    bloc->~BlocLigne();
    ::operator delete(static_cast<void*>(bloc));
}

std::uint32_t Grille::PlaceFinsPour(std::size_t nombre) const
{
    // A row is mostly written cell after cell: its ends are made room for once, as far as the
    // grid's scrolling rows have reached (a sheet whose rows stop at its fortieth column does not
    // give each the sixty of its width), or the grid's whole width for a row wider than any yet.
    if (nombre <= colonnesLignes_) return static_cast<std::uint32_t>(colonnesLignes_);
    return static_cast<std::uint32_t>(std::max(nombre, colonnes_.size()));
}

std::uint32_t Grille::PlaceTextesPour(std::size_t taille, std::uint32_t place) const
{
    // A row that outgrows its room is given at once the width the grid's scrolling rows reached
    // (bounded), so that the next cells of a sheet's row, and the rows after it, are written
    // without regrowing; titles, often much longer, are not taken as the measure. Past that, the
    // room doubles.
    return static_cast<std::uint32_t>(
        std::max({taille, std::min(largeurLignes_, LargeurLigneRéservéeMaxi), std::size_t{place} * 2}));
}

Grille::BlocPossédé Grille::BlocVide(std::uint32_t placeFins, std::uint32_t placeTextes)
{
    if (réserve_.lignes.empty()) return BlocPossédé(NouveauBloc(placeFins, placeTextes));
    BlocPossédé bloc = std::move(réserve_.lignes.back());
    réserve_.lignes.pop_back();
    if (bloc->placeFins >= placeFins && bloc->placeTextes >= placeTextes) return bloc;
    // An empty block's room is shared out again between ends and texts when it is enough.
    const std::size_t place = std::size_t{bloc->placeFins} * sizeof(std::uint32_t) + bloc->placeTextes;
    const std::size_t demandée = std::size_t{placeFins} * sizeof(std::uint32_t) + placeTextes;
    if (place >= demandée) {
        // The ends keep room for the grid's columns when the texts leave it.
        const std::size_t libre = (place - placeTextes) / sizeof(std::uint32_t);
        bloc->placeFins = static_cast<std::uint32_t>(std::max<std::size_t>(placeFins, std::min(libre, colonnes_.size())));
        bloc->placeTextes = static_cast<std::uint32_t>(place - std::size_t{bloc->placeFins} * sizeof(std::uint32_t));
        return bloc;
    }
    BlocPossédé nouveau(NouveauBloc(std::max(placeFins, bloc->placeFins), std::max(placeTextes, bloc->placeTextes)));
    std::swap(nouveau->formats, bloc->formats);
    return nouveau;
}

void Grille::Agrandit(LigneStockée& stockée, std::uint32_t placeFins, std::uint32_t placeTextes)
{
    // A block's room for that many ends and bytes of text, from its present room: what it has
    // when that is enough, else the room a growing row is given.
    const auto fins = [&](std::uint32_t actuelle) { return placeFins <= actuelle ? actuelle : PlaceFinsPour(placeFins); };
    const auto textes = [&](std::uint32_t actuelle) {
        return placeTextes <= actuelle ? actuelle : PlaceTextesPour(placeTextes, actuelle);
    };
    // An empty block: the next of the reserve when it has the room needed, else one with the room
    // given (the reserve's next, too small, goes).
    const auto videPour = [this](std::uint32_t besoinFins, std::uint32_t besoinTextes, std::uint32_t donnéFins,
                                 std::uint32_t donnéTextes) {
        if (!réserve_.lignes.empty()) {
            const BlocLigne& suivant = *réserve_.lignes.back();
            const std::size_t place = std::size_t{suivant.placeFins} * sizeof(std::uint32_t) + suivant.placeTextes;
            if ((suivant.placeFins >= besoinFins && suivant.placeTextes >= besoinTextes) ||
                place >= std::size_t{besoinFins} * sizeof(std::uint32_t) + besoinTextes)
                return BlocVide(besoinFins, besoinTextes);
        }
        return BlocVide(donnéFins, donnéTextes);
    };
    BlocLigne* ancien = stockée.n;
    if (ancien == nullptr) {
        stockée = LigneStockée(videPour(placeFins, placeTextes, fins(0), textes(0)));
        return;
    }
    const bool partagée = stockée.Partagée();
    if (!partagée && placeFins <= ancien->placeFins && placeTextes <= ancien->placeTextes) return;
    // A row a copy of the grid holds too: this grid goes on with its own copy of that row (the
    // first write into it), the other keeps the row as it was; the copy has the room the row
    // uses, and what the write needs. A row that outgrows its block: a larger block takes it.
    BlocPossédé bloc = partagée ? videPour(std::max(placeFins, ancien->nombre), std::max(placeTextes, ancien->longueur),
                                           fins(ancien->nombre), textes(ancien->longueur))
                                : BlocPossédé(NouveauBloc(fins(ancien->placeFins), textes(ancien->placeTextes)));
    bloc->nombre = ancien->nombre;
    bloc->longueur = ancien->longueur;
    bloc->hauteur = ancien->hauteur;
    bloc->fusion = ancien->fusion;
    if (ancien->nombre != 0) std::memcpy(bloc->Fins(), ancien->Fins(), std::size_t{ancien->nombre} * sizeof(std::uint32_t));
    if (ancien->longueur != 0) std::memcpy(bloc->Textes(), ancien->Textes(), ancien->longueur);
    if (partagée) {
        if (!ancien->SansFormats()) {
            if (bloc->formats == nullptr) bloc->formats = new std::vector<FormatCellule>;
            *bloc->formats = *ancien->formats;
        } else if (bloc->formats != nullptr) {
            bloc->formats->clear();
        }
    } else {
        std::swap(bloc->formats, ancien->formats);
    }
    stockée = LigneStockée(std::move(bloc));
}

Grille::LigneStockée& Grille::LigneÀÉcrire(int ligne)
{
    LigneStockée& stockée = lignes_[static_cast<std::size_t>(ligne)];
    Agrandit(stockée, 0, 0);
    return stockée;
}

int Grille::FinLignesStockées() const
{
    const LigneStockée* l = lignes_.data();
    std::size_t fin = lignes_.size();
    // Sixteen entries at a time while all are empty, then one by one within the last group.
    constexpr std::size_t Groupe = 16;
    while (fin >= Groupe) {
        std::uintptr_t ou = 0;
        for (std::size_t k = 1; k <= Groupe; ++k) ou |= reinterpret_cast<std::uintptr_t>(l[fin - k].n);
        if (ou != 0) break;
        fin -= Groupe;
    }
    while (fin > 0 && l[fin - 1].n == nullptr) --fin;
    return static_cast<int>(fin);
}

void Grille::Range(LigneStockée& stockée) { RangeBloc(stockée.Retire()); }

void Grille::RangeBloc(BlocPossédé bloc)
{
    if (!bloc) return;
    bloc->nombre = 0;
    bloc->longueur = 0;
    bloc->hauteur = -1;
    bloc->fusion = false;
    if (bloc->formats != nullptr) bloc->formats->clear();
    réserve_.lignes.push_back(std::move(bloc));
}

Grille::Grille()
    : lignes_(2), colonnes_(2), fond_(CouleurSystèmeFenêtre), texte_(SystèmeTexteFenêtre),
      fondFixe_(SystèmeFaceBouton), texteFixe_(SystèmeTexteBouton), fondSél_(SystèmeSurbrillance),
      texteSél_(SystèmeTexteSurbrillance), fondVide_(SystèmeEspaceTravail)
{
}

void Grille::SetRows(int n)
{
    n = std::max(n, 0);
    if (n == Rows()) return;
    // From the last row up, as Clear does: the rows written next take back the blocks in order.
    // The rows past the last stored one hold no block (a results sheet has hundreds of
    // thousands).
    if (n < Rows())
        for (auto l = static_cast<std::size_t>(FinLignesStockées()); l-- > static_cast<std::size_t>(n);) Range(lignes_[l]);
    lignes_.resize(static_cast<std::size_t>(n));
    lignesFixes_ = std::min(lignesFixes_, n);
    RamenerPosition();
    Changé(true);
}

void Grille::LibèreLignesEnGardantLaPlace()
{
    réserve_.lignes.clear();
    for (LigneStockée& l : lignes_) l.Retire();  // the block, when held alone, goes with the result
    SetRows(0);
}

void Grille::SetCols(int n)
{
    n = std::max(n, 0);
    if (n == Cols()) return;
    const auto nouveau = static_cast<std::size_t>(n);
    for (std::size_t r = 0; r < lignes_.size(); ++r) {
        const BlocLigne* lue = lignes_[r].n;
        // Only the rows that hold something in the columns cut off are written (and so taken
        // from a copy that shares them).
        if (lue == nullptr || (lue->nombre <= nouveau && (lue->SansFormats() || lue->formats->back().colonne < nouveau)))
            continue;
        BlocLigne& l = *LigneÀÉcrire(static_cast<int>(r)).n;
        if (nouveau < l.nombre) {
            l.nombre = static_cast<std::uint32_t>(nouveau);
            l.longueur = l.nombre == 0 ? 0 : l.Fins()[l.nombre - 1];
            if (l.longueur == 0) l.nombre = 0;
        }
        if (l.formats != nullptr)
            std::erase_if(*l.formats, [nouveau](const FormatCellule& f) { return f.colonne >= nouveau; });
    }
    colonnes_.resize(nouveau);
    colonnesLignes_ = std::min(colonnesLignes_, nouveau);
    colonnesFixes_ = std::min(colonnesFixes_, n);
    RamenerPosition();
    Changé(true);
}

void Grille::SetFixedRows(int n)
{
    n = Borné(n, 0, Rows());
    if (n == lignesFixes_) return;
    lignesFixes_ = n;
    RamenerPosition();
    Changé(true);
}

void Grille::SetFixedCols(int n)
{
    n = Borné(n, 0, Cols());
    if (n == colonnesFixes_) return;
    colonnesFixes_ = n;
    RamenerPosition();
    Changé(true);
}

// Keeps the current cell, the selection and the first rows shown inside the grid.
void Grille::RamenerPosition()
{
    const int dernièreLigne = std::max(Rows() - 1, 0);
    const int dernièreColonne = std::max(Cols() - 1, 0);
    ligne_ = Borné(ligne_, 0, dernièreLigne);
    ligneSél_ = Borné(ligneSél_, 0, dernièreLigne);
    colonne_ = Borné(colonne_, 0, dernièreColonne);
    colonneSél_ = Borné(colonneSél_, 0, dernièreColonne);
    ligneHaut_ = Borné(ligneHaut_, lignesFixes_, std::max(dernièreLigne, lignesFixes_));
    colonneGauche_ = Borné(colonneGauche_, colonnesFixes_, std::max(dernièreColonne, colonnesFixes_));
}

// ---------------------------------------------------------------- texts

void TextesLigne::Écrit(int colonne, std::string_view texte)
{
    if (colonne < 0) return;
    const auto c = static_cast<std::size_t>(colonne);
    if (c >= fins_.size()) {
        if (texte.empty()) return;
        fins_.resize(c + 1, static_cast<std::uint32_t>(textes_.size()));
    }
    RemplaceCellule(textes_, fins_, c, texte);
    if (textes_.empty()) fins_.clear();
}

void TextesLigne::Réserve(int colonnes, std::size_t octets)
{
    if (colonnes > 0) fins_.reserve(static_cast<std::size_t>(colonnes));
    textes_.reserve(octets);
}

void TextesLigne::Remplit(std::span<const int> colonnes, std::span<const std::string_view> textes, int colonnesRéservées,
                          std::size_t octetsEnPlus)
{
    textes_.clear();
    fins_.clear();
    const std::size_t n = std::min(colonnes.size(), textes.size());
    std::size_t octets = octetsEnPlus, octetsÉcrits = 0, colonnesÉcrites = 0;
    bool croissantes = true;
    for (std::size_t i = 0; i < n; ++i) {
        octets += textes[i].size();
        croissantes = croissantes && (i == 0 || colonnes[i] > colonnes[i - 1]);
        if (colonnes[i] >= 0 && !textes[i].empty()) {
            octetsÉcrits += textes[i].size();
            colonnesÉcrites = static_cast<std::size_t>(colonnes[i]) + 1;
        }
    }
    Réserve(colonnesRéservées, octets);
    if (!croissantes) {
        for (std::size_t i = 0; i < n; ++i) Écrit(colonnes[i], textes[i]);
        return;
    }
    // Each text after the one before: a column skipped (or given an empty text) ends where the
    // texts before it end, as Écrit leaves it; nothing after the last text written.
    textes_.resize(octetsÉcrits);
    fins_.resize(colonnesÉcrites);
    char* octetsLigne = textes_.data();
    std::uint32_t fin = 0;
    std::size_t colonne = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view texte = textes[i];
        if (colonnes[i] < 0 || texte.empty()) continue;
        for (const auto c = static_cast<std::size_t>(colonnes[i]); colonne < c; ++colonne) fins_[colonne] = fin;
        std::memcpy(octetsLigne + fin, texte.data(), texte.size());
        fin += static_cast<std::uint32_t>(texte.size());
        fins_[colonne++] = fin;
    }
}

std::string_view TextesLigne::Texte(int colonne) const
{
    return colonne < 0 ? std::string_view() : TexteCellule(textes_, fins_, static_cast<std::size_t>(colonne));
}

void Grille::PoseTextes(int ligne, const TextesLigne& t)
{
    VueTextesLigne vue;
    vue.textes_ = t.textes_.data();
    vue.fins_ = t.fins_.data();
    vue.nombre_ = t.textes_.empty() ? 0 : t.fins_.size();
    PoseVue(ligne, vue);
}

void Grille::PoseVue(int ligne, const VueTextesLigne& t)
{
    if (ligne < 0 || ligne >= Rows() || t.nombre_ == 0) return;
    const std::size_t nombre = t.nombre_;
    const std::size_t longueur = t.fins_[nombre - 1];
    if (longueur == 0) return;
    const BlocLigne* lue = LigneLue(ligne);
    if ((lue != nullptr && lue->nombre != 0) || nombre > colonnes_.size()) {
        for (int c = 0; c < t.Colonnes() && c < Cols(); ++c)
            if (const std::string_view texte = t.Texte(c); !texte.empty()) SetTextMatrix(ligne, c, texte);
        return;
    }
    LigneStockée& stockée = lignes_[static_cast<std::size_t>(ligne)];
    Agrandit(stockée, static_cast<std::uint32_t>(nombre), static_cast<std::uint32_t>(longueur));
    BlocLigne& l = *stockée.n;
    std::memcpy(l.Fins(), t.fins_, nombre * sizeof(std::uint32_t));
    std::memcpy(l.Textes(), t.textes_, longueur);
    l.nombre = static_cast<std::uint32_t>(nombre);
    l.longueur = static_cast<std::uint32_t>(longueur);
    if (ligne >= lignesFixes_) RetientLargeur(longueur, nombre);
    int première = 0;
    while (t.fins_[static_cast<std::size_t>(première)] == 0) ++première;
    CellulesChangées(ligne, première, ligne, t.Colonnes() - 1);
}

Grille::LigneGardée Grille::GardeLigne(int ligne) const
{
    LigneGardée gardée;
    if (ligne < 0 || ligne >= Rows()) return gardée;
    gardée.ligne_ = lignes_[static_cast<std::size_t>(ligne)];
    if (gardée.Vide()) return gardée;
    const BlocLigne& bloc = *gardée.ligne_.n;
    const std::uint32_t* fins = bloc.Fins();
    while (fins[static_cast<std::size_t>(gardée.première_)] == 0) ++gardée.première_;
    gardée.textesSeuls_ = bloc.hauteur < 0 && !bloc.fusion && bloc.SansFormats();
    return gardée;
}

void Grille::PoseLigne(int ligne, const LigneGardée& gardée)
{
    if (ligne < 0 || ligne >= Rows() || gardée.Vide()) return;
    const BlocLigne& source = *gardée.ligne_.n;
    LigneStockée& stockée = lignes_[static_cast<std::size_t>(ligne)];
    // Only a block that holds texts alone is shared: a kept row's height, merging or looks are not
    // what is laid.
    if (stockée.n != nullptr || source.nombre > colonnes_.size() || !gardée.textesSeuls_) {
        PoseVue(ligne, gardée.Textes());
        return;
    }
    stockée = gardée.ligne_;
    if (ligne >= lignesFixes_) RetientLargeur(source.longueur, source.nombre);
    CellulesChangées(ligne, gardée.première_, ligne, static_cast<int>(source.nombre) - 1);
}

Grille::Réécriture Grille::PrépareRéécriture(LigneGardée avant, LigneGardée après) const
{
    Réécriture r;
    r.avant_ = std::move(avant);
    r.après_ = std::move(après);
    r.colonnes_ = colonnes_.size();
    const BlocLigne* ancien = r.avant_.ligne_.n;
    const BlocLigne* source = r.après_.ligne_.n;
    if (ancien == nullptr || source == ancien) return r;
    const auto sansPlus = [](const BlocLigne* b) { return b->hauteur < 0 && !b->fusion && b->SansFormats(); };
    r.partageable_ = source != nullptr && source->longueur != 0 && source->nombre <= colonnes_.size() &&
                     source->nombre >= ancien->nombre && sansPlus(source) && sansPlus(ancien);
    if (!r.partageable_) return r;
    // What the writes one by one would go through, as in ÉcritTextes: the cells that change, the
    // row's length after each (the grid's width takes the longest).
    const VueTextesLigne vieux = Vue(ancien), neufs = Vue(source);
    std::size_t longueur = ancien->longueur;
    r.longueurMaxi_ = longueur;
    std::size_t nombre = ancien->nombre;
    r.nombreMaxi_ = nombre;
    // The cells equal in both in front of the first that differs change nothing: passed at once.
    for (int c = CellulesÉgalesEnTête(*ancien, *source); c < neufs.Colonnes(); ++c) {
        const std::string_view texte = neufs.Texte(c), ancienTexte = vieux.Texte(c);
        if (texte == ancienTexte) continue;
        if (r.première_ < 0) r.première_ = c;
        r.dernière_ = c;
        longueur = longueur - ancienTexte.size() + texte.size();
        r.longueurMaxi_ = std::max(r.longueurMaxi_, longueur);
        nombre = std::max(nombre, static_cast<std::size_t>(c) + 1);
        r.nombreMaxi_ = std::max(r.nombreMaxi_, nombre);
        if (longueur == 0) nombre = 0;
    }
    return r;
}

bool Grille::RemplaceLigne(int ligne, const LigneGardée& avant, const LigneGardée& après)
{
    if (ligne < 0 || ligne >= Rows() || avant.ligne_.n == nullptr || lignes_[static_cast<std::size_t>(ligne)].n != avant.ligne_.n)
        return false;
    return RemplaceLigne(ligne, PrépareRéécriture(avant, après));
}

bool Grille::RemplaceLigne(int ligne, const Réécriture& r)
{
    const BlocLigne* ancien = r.avant_.ligne_.n;
    if (ligne < 0 || ligne >= Rows() || ancien == nullptr || lignes_[static_cast<std::size_t>(ligne)].n != ancien) return false;
    if (r.après_.ligne_.n == ancien) return true;
    if (r.colonnes_ != colonnes_.size()) return RemplaceLigne(ligne, PrépareRéécriture(r.avant_, r.après_));
    if (!r.partageable_) {
        // Cell by cell, each text read from the kept blocks (never this row's own, which moves).
        const VueTextesLigne vieux = Vue(ancien);
        const VueTextesLigne neufs = r.après_.ligne_.n == nullptr ? VueTextesLigne{} : Vue(r.après_.ligne_.n);
        const int colonnes = std::max(vieux.Colonnes(), neufs.Colonnes());
        for (int c = 0; c < colonnes; ++c) SetTextMatrix(ligne, c, neufs.Texte(c));
        return true;
    }
    lignes_[static_cast<std::size_t>(ligne)] = r.après_.ligne_;
    if (r.première_ < 0) return true;
    if (ligne >= lignesFixes_) RetientLargeur(r.longueurMaxi_, r.nombreMaxi_);
    CellulesChangées(ligne, r.première_, ligne, r.dernière_);
    return true;
}

int Grille::CellulesÉgalesEnTête(const BlocLigne& a, const BlocLigne& b)
{
    // The bytes both rows' texts begin with, eight at a time; then the cells that end at the same
    // place in both, within those bytes: each starts where the cell before it ends, in both too,
    // so its text is the same bytes in both.
    const char* x = a.Textes();
    const char* y = b.Textes();
    const std::size_t octets = std::min(a.longueur, b.longueur);
    std::size_t communs = 0;
    for (; communs + 8 <= octets; communs += 8) {
        std::uint64_t u = 0;
        std::uint64_t v = 0;
        std::memcpy(&u, x + communs, 8);
        std::memcpy(&v, y + communs, 8);
        if (u != v) break;
    }
    while (communs < octets && x[communs] == y[communs]) ++communs;
    const std::uint32_t* finsA = a.Fins();
    const std::uint32_t* finsB = b.Fins();
    const std::uint32_t cellules = std::min(a.nombre, b.nombre);
    std::uint32_t c = 0;
    while (c < cellules && finsA[c] == finsB[c] && finsA[c] <= communs) ++c;
    return static_cast<int>(c);
}

bool Grille::MêmeContenu(const BlocLigne& a, const BlocLigne& b)
{
    if (a.nombre != b.nombre || a.longueur != b.longueur || a.hauteur != b.hauteur || a.fusion != b.fusion ||
        a.SansFormats() != b.SansFormats())
        return false;
    if (!a.SansFormats() && *a.formats != *b.formats) return false;
    return std::memcmp(a.Fins(), b.Fins(), std::size_t{a.nombre} * sizeof(std::uint32_t)) == 0 &&
           std::memcmp(a.Textes(), b.Textes(), a.longueur) == 0;
}

std::uint64_t Grille::HacheContenu(const BlocLigne& l)
{
    // The texts and their count of cells: rows alike in these and apart in their ends, looks,
    // height or merging are rare enough on a sheet to be told apart by the comparison alone, and
    // the ends would cost as much again to hash as the texts.
    const std::uint64_t h = Mêle((std::uint64_t{l.nombre} << 32 | l.longueur) ^ GrainHache0, GrainHache1);
    return HacheOctets(l.Textes(), l.longueur, h);
}

std::size_t Grille::PartageLignesÉgales()
{
    // The distinct rows met so far, by the hash of their texts: an open table kept at most half
    // full, grown with them (a sheet of two hundred thousand rows holds about ten thousand distinct
    // ones: the table stays in the cache), each entry a row whose block the equal rows after it take.
    struct Entrée {
        std::uint32_t hache = 0;
        std::int32_t ligne = -1;
    };
    std::vector<Entrée> table(1024);
    std::size_t distinctes = 0;
    const auto agrandit = [&table] {
        std::vector<Entrée> grande(table.size() * 2);
        const std::size_t masque = grande.size() - 1;
        for (const Entrée& e : table) {
            if (e.ligne < 0) continue;
            std::size_t i = e.hache & masque;
            while (grande[i].ligne >= 0) i = (i + 1) & masque;
            grande[i] = e;
        }
        table.swap(grande);
    };
    // The blocks already met that other holders keep too (the rows laid from one kept row, a
    // copy's rows), each with the row whose block its rows end in: the content of a block does not
    // change while it is held by several, so the rows after the first that hold it are neither
    // hashed nor compared again. A block held by its row alone is met once and not noted. No block
    // is given out during the share, so the address of a block freed meanwhile is held by no row.
    struct Rencontre {
        const BlocLigne* bloc = nullptr;
        std::int32_t modèle = -1;
    };
    std::vector<Rencontre> rencontrés(1024);
    std::size_t nombreRencontrés = 0;
    std::size_t retrouvés = 0;
    constexpr std::size_t NotésSansRetour = 4096;
    const auto place = [](const BlocLigne* bloc, std::size_t masque) {
        return static_cast<std::size_t>(Mêle(reinterpret_cast<std::uintptr_t>(bloc), GrainHache0)) & masque;
    };
    const auto note = [&](const BlocLigne* bloc, std::int32_t modèle) {
        if (++nombreRencontrés * 2 > rencontrés.size()) {
            std::vector<Rencontre> grande(rencontrés.size() * 2);
            const std::size_t masque = grande.size() - 1;
            for (const Rencontre& e : rencontrés) {
                if (e.bloc == nullptr) continue;
                std::size_t i = place(e.bloc, masque);
                while (grande[i].bloc != nullptr) i = (i + 1) & masque;
                grande[i] = e;
            }
            rencontrés.swap(grande);
        }
        const std::size_t masque = rencontrés.size() - 1;
        std::size_t i = place(bloc, masque);
        while (rencontrés[i].bloc != nullptr) i = (i + 1) & masque;
        rencontrés[i] = {bloc, modèle};
    };
    const auto rencontré = [&](const BlocLigne* bloc) {
        const std::size_t masque = rencontrés.size() - 1;
        for (std::size_t i = place(bloc, masque);; i = (i + 1) & masque) {
            if (rencontrés[i].bloc == bloc) return rencontrés[i].modèle;
            if (rencontrés[i].bloc == nullptr) return std::int32_t{-1};
        }
    };
    std::size_t partagées = 0;
    // The row takes the block of the row of equal content before it (the same block already: nothing).
    const auto prend = [&](std::size_t r, std::int32_t ligneModèle) {
        LigneStockée& modèle = lignes_[static_cast<std::size_t>(ligneModèle)];
        if (modèle.n == lignes_[r].n) return;
        // The block given up is freed when no other row, copy or kept row holds it, not kept to
        // lend: the rows of the next pass do not all need a block of their own, and a
        // finished sheet would otherwise pin the memory of every row it shares.
        lignes_[r].Retire();
        lignes_[r] = modèle;
        ++partagées;
    };
    constexpr std::size_t Avance = 8;
    for (std::size_t r = 0; r < lignes_.size(); ++r) {
        if (r + Avance < lignes_.size()) {
            if (const BlocLigne* n = lignes_[r + Avance].n) {
                __builtin_prefetch(n);
                __builtin_prefetch(reinterpret_cast<const char*>(n) + 64);
            }
        }
        BlocLigne* bloc = lignes_[r].n;
        if (bloc == nullptr) continue;
        // Looked up whenever others hold it, noted only while noting pays: a copy of the whole
        // sheet holds every block too, and noting each would cost more than hashing it.
        const bool plusieurs = bloc->détenteurs.load(std::memory_order_acquire) > 1;
        if (plusieurs && nombreRencontrés != 0) {
            if (const std::int32_t m = rencontré(bloc); m >= 0) {
                ++retrouvés;
                prend(r, m);
                continue;
            }
        }
        const auto h = static_cast<std::uint32_t>(HacheContenu(*bloc));
        const std::size_t masque = table.size() - 1;
        std::int32_t modèle = static_cast<std::int32_t>(r);
        for (std::size_t i = h & masque;; i = (i + 1) & masque) {
            Entrée& e = table[i];
            if (e.ligne < 0) {
                e = {h, modèle};
                if (++distinctes * 2 > table.size()) agrandit();
                break;
            }
            if (e.hache != h) continue;
            const BlocLigne* autre = lignes_[static_cast<std::size_t>(e.ligne)].n;
            if (autre != bloc && !MêmeContenu(*autre, *bloc)) continue;
            modèle = e.ligne;
            prend(r, modèle);
            break;
        }
        if (plusieurs && nombreRencontrés < NotésSansRetour + 4 * retrouvés) note(bloc, modèle);
    }
    return partagées;
}

std::string Grille::TextMatrix(int ligne, int colonne) const
{
    return std::string(TexteVue(ligne, colonne));
}

void Grille::ÉcrireTexte(LigneStockée& stockée, int colonne, std::string_view texte, bool fixe)
{
    const auto c = static_cast<std::uint32_t>(colonne);
    const BlocLigne* lue = stockée.n;
    const std::uint32_t nombre = lue != nullptr ? lue->nombre : 0;
    if (c >= nombre && texte.empty()) return;
    // A text read from this very row (a cell copied to another): it is kept aside, since the
    // row's texts move under it.
    std::string àPart;
    if (lue != nullptr) {
        const auto début = reinterpret_cast<std::uintptr_t>(lue);
        const auto fin = reinterpret_cast<std::uintptr_t>(lue->Textes() + lue->placeTextes);
        const auto où = reinterpret_cast<std::uintptr_t>(texte.data());
        if (où >= début && où < fin) {
            àPart.assign(texte);
            texte = àPart;
        }
    }
    std::uint32_t ancienne = 0;
    if (c < nombre) ancienne = lue->Fins()[c] - (c == 0 ? 0 : lue->Fins()[c - 1]);
    const std::size_t longueur = lue != nullptr ? lue->longueur : 0;
    const std::size_t taille = longueur - ancienne + texte.size();
    // The usual write: a row this grid holds alone, with the room for it.
    if (lue == nullptr || std::max(nombre, c + 1) > lue->placeFins || taille > lue->placeTextes ||
        lue->détenteurs.load(std::memory_order_acquire) != 1)
        Agrandit(stockée, std::max(nombre, c + 1), static_cast<std::uint32_t>(taille));
    BlocLigne& l = *stockée.n;
    std::uint32_t* fins = l.Fins();
    char* textes = l.Textes();
    if (c >= l.nombre) {
        std::fill(fins + l.nombre, fins + c + 1, l.longueur);
        l.nombre = c + 1;
    }
    const std::uint32_t départ = c == 0 ? 0 : fins[c - 1];
    const std::uint32_t suite = fins[c];
    if (texte.size() != ancienne) {
        std::memmove(textes + départ + texte.size(), textes + suite, l.longueur - suite);
        const auto écart = static_cast<std::uint32_t>(texte.size() - ancienne);  // modulo 2^32
        for (std::uint32_t k = c; k < l.nombre; ++k) fins[k] += écart;
        l.longueur = static_cast<std::uint32_t>(taille);
    }
    if (!texte.empty()) std::memcpy(textes + départ, texte.data(), texte.size());
    if (!fixe) RetientLargeur(l.longueur, l.nombre);
    if (l.longueur == 0) l.nombre = 0;
}

void Grille::SetTextMatrix(int ligne, int colonne, std::string_view texte)
{
    if (!Dedans(ligne, colonne) || TexteVue(ligne, colonne) == texte) return;
    ÉcrireTexte(lignes_[static_cast<std::size_t>(ligne)], colonne, texte, ligne < lignesFixes_);
    CellulesChangées(ligne, colonne, ligne, colonne);
}

std::string Grille::TextArray(int index) const
{
    if (index < 0 || Cols() == 0) return {};
    return TextMatrix(index / Cols(), index % Cols());
}

void Grille::SetTextArray(int index, std::string_view texte)
{
    if (index < 0 || Cols() == 0) return;
    SetTextMatrix(index / Cols(), index % Cols(), texte);
}

std::string Grille::Text() const { return TextMatrix(ligne_, colonne_); }

void Grille::SetText(std::string_view texte)
{
    if (remplissage_ != RemplissageRépété) {
        SetTextMatrix(ligne_, colonne_, texte);
        return;
    }
    const PlageCellules p = Sélection();
    for (int r = p.ligne1; r <= p.ligne2; ++r) {
        for (int c = p.colonne1; c <= p.colonne2; ++c) SetTextMatrix(r, c, texte);
    }
}

void Grille::Clear()
{
    // From the last row up: the reserve gives back its last row first, so a sheet written again
    // from the top finds each row's block where that row left it, with the room it had. The rows
    // past the last stored one hold nothing to clear.
    for (auto r = static_cast<std::size_t>(FinLignesStockées()); r-- > 0;) {
        LigneStockée& stockée = lignes_[r];
        if (stockée.n == nullptr) continue;
        const BlocLigne& lue = *stockée.n;
        if (lue.hauteur < 0 && !lue.fusion) {
            Range(stockée);
            continue;
        }
        if (lue.nombre == 0 && lue.SansFormats()) continue;
        // A row with a height or merging keeps them; one shared with a copy is not copied only to
        // be emptied.
        if (stockée.Partagée()) {
            BlocPossédé gardée = BlocVide(0, 0);
            gardée->hauteur = lue.hauteur;
            gardée->fusion = lue.fusion;
            stockée = LigneStockée(std::move(gardée));
            continue;
        }
        BlocLigne& l = *stockée.n;
        l.nombre = 0;
        l.longueur = 0;
        if (l.formats != nullptr) l.formats->clear();
    }
    Changé(true);
}

bool Grille::AddItem(std::string_view texte, int index)
{
    if (index == -1) index = Rows();
    if (index < 0 || index > Rows()) return false;
    LigneStockée nouvelle;
    std::size_t début = 0;
    for (int c = 0; c < Cols(); ++c) {
        const std::size_t tab = texte.find('\t', début);
        ÉcrireTexte(nouvelle, c, texte.substr(début, tab == std::string_view::npos ? tab : tab - début),
                    index < lignesFixes_);
        if (tab == std::string_view::npos) break;
        début = tab + 1;
    }
    // A row given only empty texts is not stored (ÉcrireTexte gave it no block).
    lignes_.insert(lignes_.begin() + index, std::move(nouvelle));
    RamenerPosition();
    Changé(true);
    return true;
}

bool Grille::RemoveItem(int index)
{
    if (index < lignesFixes_ || index >= Rows()) return false;
    lignes_.erase(lignes_.begin() + index);
    RamenerPosition();
    Changé(true);
    return true;
}

bool Grille::RemoveItems(const std::vector<int>& indices)
{
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < lignesFixes_ || indices[i] >= Rows() || (i > 0 && indices[i] <= indices[i - 1])) return false;
    }
    if (indices.empty()) return true;
    std::size_t suivante = 0;
    std::size_t gardées = static_cast<std::size_t>(indices.front());
    for (std::size_t l = gardées; l < lignes_.size(); ++l) {
        if (suivante < indices.size() && l == static_cast<std::size_t>(indices[suivante])) {
            ++suivante;
            continue;
        }
        lignes_[gardées++] = std::move(lignes_[l]);
    }
    lignes_.resize(gardées);
    RamenerPosition();
    Changé(true);
    return true;
}

// ---------------------------------------------------------------- a run of a row's cells

void Grille::ÉcritTextes(int ligne, std::span<const int> colonnes, std::span<const std::string_view> textes)
{
    const std::size_t n = std::min(colonnes.size(), textes.size());
    if (ligne < 0 || ligne >= Rows() || n == 0) return;
    // Cell by cell, each text as it stands at the call: one read from this row would move under
    // the writes before it.
    const auto unÀUn = [&] {
        const std::vector<std::string> copies(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = 0; i < n; ++i) SetTextMatrix(ligne, colonnes[i], copies[i]);
    };
    // What the writes one by one would go through, from the row as it stands (each column is
    // written once, so each compares its text with the row's): the cells that change, the row's
    // length after each (the grid's width takes the longest), how far the row's cells go after
    // the last (a row left without text has none).
    LigneStockée& stockée = lignes_[static_cast<std::size_t>(ligne)];
    const BlocLigne* lue = stockée.n;
    const std::uint32_t ancienNombre = lue != nullptr ? lue->nombre : 0;
    const std::size_t ancienneLongueur = lue != nullptr ? lue->longueur : 0;
    const auto débutBloc = reinterpret_cast<std::uintptr_t>(lue);
    const auto finBloc = lue != nullptr ? reinterpret_cast<std::uintptr_t>(lue->Textes() + lue->placeTextes) : 0;
    std::size_t changées = 0;
    int premièreChangée = 0;
    int dernièreChangée = 0;
    std::size_t longueur = ancienneLongueur;
    std::size_t longueurMaxi = ancienneLongueur;
    std::uint32_t nombre = ancienNombre;
    std::uint32_t nombreMaxi = ancienNombre;
    for (std::size_t i = 0; i < n; ++i) {
        const int colonne = colonnes[i];
        if (i > 0 && colonne <= colonnes[i - 1]) return unÀUn();
        if (colonne < 0 || colonne >= Cols()) continue;
        const std::string_view texte = textes[i];
        // A text read from this very row, even one left as it is: its bytes move under the rebuild.
        const auto où = reinterpret_cast<std::uintptr_t>(texte.data());
        if (lue != nullptr && où >= débutBloc && où < finBloc) return unÀUn();
        const std::string_view ancien = TexteVue(ligne, colonne);
        if (ancien == texte) continue;
        if (changées++ == 0) premièreChangée = colonne;
        dernièreChangée = colonne;
        longueur = longueur - ancien.size() + texte.size();
        longueurMaxi = std::max(longueurMaxi, longueur);
        nombre = std::max(nombre, static_cast<std::uint32_t>(colonne) + 1);
        nombreMaxi = std::max(nombreMaxi, nombre);
        if (longueur == 0) nombre = 0;
    }
    if (changées == 0) return;
    Agrandit(stockée, nombreMaxi, static_cast<std::uint32_t>(longueurMaxi));
    if (ligne >= lignesFixes_) RetientLargeur(longueurMaxi, nombreMaxi);
    BlocLigne& l = *stockée.n;
    std::uint32_t* fins = l.Fins();
    char* octets = l.Textes();
    // From the first cell changed on, the row is laid again: the old texts and ends kept aside,
    // each cell then takes its new text or its old one.
    const auto p = static_cast<std::uint32_t>(premièreChangée);
    const std::uint32_t début = p == 0 ? 0 : (p - 1 < ancienNombre ? fins[p - 1] : static_cast<std::uint32_t>(ancienneLongueur));
    thread_local std::string anciensTextes;
    thread_local std::vector<std::uint32_t> anciennesFins;
    anciensTextes.assign(octets + début, ancienneLongueur - début);
    anciennesFins.assign(fins + std::min(p, ancienNombre), fins + ancienNombre);
    std::size_t i = 0;
    while (colonnes[i] < premièreChangée) ++i;
    // The cells between the row's old end and the first changed, empty.
    if (nombre > p) std::fill(fins + std::min(ancienNombre, p), fins + p, début);
    // The old cells between two written ones are laid as one run: their bytes in one copy, their
    // ends moved by one same step (the cells past the row's old end are empty).
    std::uint32_t position = début;
    for (std::uint32_t k = p; k < nombre;) {
        const std::uint32_t écrite =
            i < n && colonnes[i] < Cols() ? std::min(static_cast<std::uint32_t>(colonnes[i]), nombre) : nombre;
        if (const std::uint32_t finSuite = std::min(écrite, ancienNombre); k < finSuite) {
            const std::uint32_t départ = k == p ? début : anciennesFins[k - 1 - p];
            const std::uint32_t arrivée = anciennesFins[finSuite - 1 - p];
            if (arrivée != départ) std::memcpy(octets + position, anciensTextes.data() + (départ - début), arrivée - départ);
            const std::uint32_t pas = position - départ;  // modulo 2^32, as the ends
            for (std::uint32_t j = k; j < finSuite; ++j) fins[j] = anciennesFins[j - p] + pas;
            position += arrivée - départ;
            k = finSuite;
        }
        for (; k < écrite; ++k) fins[k] = position;
        if (k == nombre) break;
        const std::string_view texte = textes[i++];
        if (!texte.empty()) std::memcpy(octets + position, texte.data(), texte.size());
        position += static_cast<std::uint32_t>(texte.size());
        fins[k++] = position;
    }
    l.nombre = nombre;
    l.longueur = nombre == 0 ? 0 : position;
    CellulesChangées(ligne, premièreChangée, ligne, dernièreChangée);
    version_ += changées - 1;  // one per cell changed, as one by one
}

// ---------------------------------------------------------------- current cell and selection

void Grille::SetRow(int ligne)
{
    if (ligne < 0 || ligne >= Rows() || (ligne == ligne_ && ligne == ligneSél_)) return;
    ligne_ = ligneSél_ = ligne;
    PositionChangée();
}

void Grille::SetCol(int colonne)
{
    if (colonne < 0 || colonne >= Cols() || (colonne == colonne_ && colonne == colonneSél_)) return;
    colonne_ = colonneSél_ = colonne;
    PositionChangée();
}

void Grille::SetRowSel(int ligne)
{
    if (ligne < 0 || ligne >= Rows() || ligne == ligneSél_) return;
    ligneSél_ = ligne;
    PositionChangée();
}

void Grille::SetColSel(int colonne)
{
    if (colonne < 0 || colonne >= Cols() || colonne == colonneSél_) return;
    colonneSél_ = colonne;
    PositionChangée();
}

PlageCellules Grille::Sélection() const
{
    if (Rows() == 0 || Cols() == 0) return {};
    return {std::min(ligne_, ligneSél_), std::min(colonne_, colonneSél_), std::max(ligne_, ligneSél_),
            std::max(colonne_, colonneSél_)};
}

void Grille::SetTopRow(int ligne)
{
    if (ligne < lignesFixes_ || ligne >= Rows() || ligne == ligneHaut_) return;
    ligneHaut_ = ligne;
    PositionChangée();
}

void Grille::SetLeftCol(int colonne)
{
    if (colonne < colonnesFixes_ || colonne >= Cols() || colonne == colonneGauche_) return;
    colonneGauche_ = colonne;
    PositionChangée();
}

// ---------------------------------------------------------------- sizes

int Grille::LargeurColonneDéfaut() const
{
    return static_cast<int>(std::lround(LargeurColonneRéférence * taillePolice_ / TaillePoliceRéférence));
}

int Grille::HauteurLigneDéfaut() const
{
    return static_cast<int>(std::lround(HauteurLigneRéférence * taillePolice_ / TaillePoliceRéférence));
}

int Grille::ColWidth(int colonne) const
{
    if (colonne < 0 || colonne >= Cols()) return 0;
    const int l = colonnes_[static_cast<std::size_t>(colonne)].largeur;
    return l < 0 ? LargeurColonneDéfaut() : l;
}

void Grille::SetColWidth(int colonne, int twips)
{
    if (colonne < 0 || colonne >= Cols()) return;
    auto& l = colonnes_[static_cast<std::size_t>(colonne)].largeur;
    const int nouvelle = std::max(twips, -1);
    if (l == nouvelle) return;
    l = nouvelle;
    Changé(true);
}

int Grille::RowHeight(int ligne) const
{
    if (ligne < 0 || ligne >= Rows()) return 0;
    const BlocLigne* l = LigneLue(ligne);
    const int h = l != nullptr ? l->hauteur : -1;
    return h < 0 ? HauteurLigneDéfaut() : h;
}

void Grille::SetRowHeight(int ligne, int twips)
{
    if (ligne < 0 || ligne >= Rows()) return;
    const int nouvelle = std::max(twips, -1);
    const BlocLigne* l = LigneLue(ligne);
    if ((l != nullptr ? l->hauteur : -1) == nouvelle) return;
    LigneÀÉcrire(ligne).n->hauteur = nouvelle;
    Changé(true);
}

// ---------------------------------------------------------------- looks of cells

// Where the look of a column's cell is, or would go, in a row's list.
template <typename Formats> auto Grille::ChercheFormat(Formats& formats, int colonne)
{
    const auto c = static_cast<std::uint32_t>(colonne);
    return std::lower_bound(formats.begin(), formats.end(), c,
                            [](const FormatCellule& f, std::uint32_t k) { return f.colonne < k; });
}

const Grille::FormatCellule* Grille::Format(int ligne, int colonne) const
{
    if (!Dedans(ligne, colonne)) return nullptr;
    const BlocLigne* l = LigneLue(ligne);
    if (l == nullptr || l->formats == nullptr) return nullptr;
    const auto& formats = *l->formats;
    const auto it = ChercheFormat(formats, colonne);
    return it != formats.end() && it->colonne == static_cast<std::uint32_t>(colonne) ? &*it : nullptr;
}

Grille::FormatCellule& Grille::FormatÀÉcrire(int ligne, int colonne)
{
    BlocLigne& l = *LigneÀÉcrire(ligne).n;
    if (l.formats == nullptr) l.formats = new std::vector<FormatCellule>;
    auto& formats = *l.formats;
    const auto it = ChercheFormat(formats, colonne);
    if (it != formats.end() && it->colonne == static_cast<std::uint32_t>(colonne)) return *it;
    FormatCellule f;
    f.colonne = static_cast<std::uint32_t>(colonne);
    return *formats.insert(it, f);
}

// Applies écrire to the look of the current cell, or of every selected cell.
template <typename Écrire> void Grille::ÉcrireFormat(Écrire écrire)
{
    if (!Dedans(ligne_, colonne_)) return;
    const PlageCellules p = remplissage_ == RemplissageRépété
                                ? Sélection()
                                : PlageCellules{ligne_, colonne_, ligne_, colonne_};
    for (int r = p.ligne1; r <= p.ligne2; ++r) {
        for (int c = p.colonne1; c <= p.colonne2; ++c) écrire(FormatÀÉcrire(r, c));
    }
    CellulesChangées(p.ligne1, p.colonne1, p.ligne2, p.colonne2);
}

void Grille::SetFillStyle(int style)
{
    remplissage_ = style == RemplissageRépété ? RemplissageRépété : RemplissageSimple;
}

Couleur Grille::CellBackColor() const
{
    const FormatCellule* f = Format(ligne_, colonne_);
    return f != nullptr && (f->présents & AvecFond) ? f->fond : 0;
}

void Grille::SetCellBackColor(Couleur couleur)
{
    ÉcrireFormat([couleur](FormatCellule& f) {
        f.fond = couleur;
        f.présents |= AvecFond;
    });
}

Couleur Grille::CellForeColor() const
{
    const FormatCellule* f = Format(ligne_, colonne_);
    return f != nullptr && (f->présents & AvecTexte) ? f->texte : 0;
}

void Grille::SetCellForeColor(Couleur couleur)
{
    ÉcrireFormat([couleur](FormatCellule& f) {
        f.texte = couleur;
        f.présents |= AvecTexte;
    });
}

bool Grille::CellFontBold() const { return Style(ligne_, colonne_).gras; }

void Grille::SetCellFontBold(bool gras)
{
    ÉcrireFormat([gras](FormatCellule& f) {
        f.gras = gras;
        f.présents |= AvecGras;
    });
}

bool Grille::CellFontItalic() const { return Style(ligne_, colonne_).italique; }

void Grille::SetCellFontItalic(bool italique)
{
    ÉcrireFormat([italique](FormatCellule& f) {
        f.italique = italique;
        f.présents |= AvecItalique;
    });
}

double Grille::CellFontSize() const { return Style(ligne_, colonne_).taille; }

void Grille::SetCellFontSize(double points)
{
    if (!(points > 0)) return;
    ÉcrireFormat([points](FormatCellule& f) {
        f.taille = static_cast<float>(points);
        f.présents |= AvecTaille;
    });
}

int Grille::CellAlignment() const
{
    const FormatCellule* f = Format(ligne_, colonne_);
    return f != nullptr && (f->présents & AvecAlignement) ? f->alignement : ColAlignment(colonne_);
}

void Grille::SetCellAlignment(int alignement)
{
    if (alignement < AlignementGaucheHaut || alignement > AlignementGénéral) return;
    ÉcrireFormat([alignement](FormatCellule& f) {
        f.alignement = static_cast<std::uint8_t>(alignement);
        f.présents |= AvecAlignement;
    });
}

int Grille::ColAlignment(int colonne) const
{
    if (colonne < 0 || colonne >= Cols()) return AlignementGénéral;
    return colonnes_[static_cast<std::size_t>(colonne)].alignement;
}

void Grille::SetColAlignment(int colonne, int alignement)
{
    if (colonne < 0 || colonne >= Cols() || alignement < AlignementGaucheHaut || alignement > AlignementGénéral) return;
    colonnes_[static_cast<std::size_t>(colonne)].alignement = static_cast<std::uint8_t>(alignement);
    Changé(true);
}

PoliceCellule Grille::Police(int ligne, int colonne) const
{
    PoliceCellule p;
    p.taille = taillePolice_;
    if (const FormatCellule* f = Format(ligne, colonne)) {
        if (f->présents & AvecGras) p.gras = f->gras;
        if (f->présents & AvecItalique) p.italique = f->italique;
        if (f->présents & AvecTaille) p.taille = f->taille;
    }
    return p;
}

StyleCellule Grille::Style(int ligne, int colonne) const
{
    StyleCellule s;
    const bool fixe = EstFixe(ligne, colonne);
    s.fond = fixe ? fondFixe_ : fond_;
    s.texte = fixe ? texteFixe_ : texte_;
    s.taille = taillePolice_;
    s.alignement = ColAlignment(colonne);
    if (const FormatCellule* f = Format(ligne, colonne)) {
        if (f->présents & AvecFond) s.fond = f->fond;
        if (f->présents & AvecTexte) s.texte = f->texte;
        if (f->présents & AvecGras) s.gras = f->gras;
        if (f->présents & AvecItalique) s.italique = f->italique;
        if (f->présents & AvecTaille) s.taille = f->taille;
        if (f->présents & AvecAlignement) s.alignement = f->alignement;
    }
    if (s.alignement == AlignementGénéral)
        s.alignement = EstNombreComplet(TexteVue(ligne, colonne)) ? AlignementDroiteCentre : AlignementGaucheCentre;
    return s;
}

// ---------------------------------------------------------------- looks of the grid

namespace {
template <typename T> bool Remplace(T& valeur, const T& nouvelle)
{
    if (valeur == nouvelle) return false;
    valeur = nouvelle;
    return true;
}
}  // namespace

void Grille::SetBackColor(Couleur c) { if (Remplace(fond_, c)) Changé(true); }
void Grille::SetForeColor(Couleur c) { if (Remplace(texte_, c)) Changé(true); }
void Grille::SetBackColorFixed(Couleur c) { if (Remplace(fondFixe_, c)) Changé(true); }
void Grille::SetForeColorFixed(Couleur c) { if (Remplace(texteFixe_, c)) Changé(true); }
void Grille::SetBackColorSel(Couleur c) { if (Remplace(fondSél_, c)) Changé(true); }
void Grille::SetForeColorSel(Couleur c) { if (Remplace(texteSél_, c)) Changé(true); }
void Grille::SetBackColorBkg(Couleur c) { if (Remplace(fondVide_, c)) Changé(true); }
void Grille::SetGridLines(int style) { if (Remplace(lignesGrille_, style)) Changé(true); }
void Grille::SetFocusRect(bool montré) { if (Remplace(cadreCourant_, montré)) Changé(true); }
void Grille::SetWordWrap(bool actif) { if (Remplace(retourLigne_, actif)) Changé(true); }
void Grille::SetFontName(std::string_view nom) { if (Remplace(police_, std::string(nom))) Changé(true); }

void Grille::SetFontSize(double points)
{
    if (points > 0 && Remplace(taillePolice_, points)) Changé(true);
}

// ---------------------------------------------------------------- merging

void Grille::SetMergeCells(int mode)
{
    if (mode < FusionJamais || mode > FusionRestreinteTout) return;
    if (Remplace(modeFusion_, mode)) Changé(true);
}

bool Grille::MergeRow(int ligne) const
{
    if (ligne < 0 || ligne >= Rows()) return false;
    const BlocLigne* l = LigneLue(ligne);
    return l != nullptr && l->fusion;
}

void Grille::SetMergeRow(int ligne, bool fusion)
{
    if (ligne < 0 || ligne >= Rows()) return;
    if (MergeRow(ligne) == fusion) return;
    LigneÀÉcrire(ligne).n->fusion = fusion;
    Changé(true);
}

bool Grille::MergeCol(int colonne) const
{
    return colonne >= 0 && colonne < Cols() && colonnes_[static_cast<std::size_t>(colonne)].fusion;
}

void Grille::SetMergeCol(int colonne, bool fusion)
{
    if (colonne < 0 || colonne >= Cols()) return;
    if (Remplace(colonnes_[static_cast<std::size_t>(colonne)].fusion, fusion)) Changé(true);
}

// Cell (ligne, colonne) shows as one with its right neighbour.
bool Grille::FusionneÀDroite(int ligne, int colonne) const
{
    if (modeFusion_ == FusionJamais || !MergeRow(ligne) || colonne + 1 >= Cols() || colonne + 1 == colonnesFixes_) {
        return false;
    }
    const std::string_view t = TexteVue(ligne, colonne);
    if (t.empty() || t != TexteVue(ligne, colonne + 1)) return false;
    if (modeFusion_ == FusionRestreinteColonnes || modeFusion_ == FusionRestreinteTout) {
        // Only where the cells above, up to the edge of the fixed rows, are equal too.
        for (int r = ligne < lignesFixes_ ? 0 : lignesFixes_; r < ligne; ++r) {
            if (TexteVue(r, colonne) != TexteVue(r, colonne + 1)) return false;
        }
    }
    return true;
}

bool Grille::DansFusionHorizontale(int ligne, int colonne) const
{
    return FusionneÀDroite(ligne, colonne) || (colonne > 0 && FusionneÀDroite(ligne, colonne - 1));
}

// Cell (ligne, colonne) shows as one with the cell below.
bool Grille::FusionneEnBas(int ligne, int colonne) const
{
    if (modeFusion_ == FusionJamais || !MergeCol(colonne) || ligne + 1 >= Rows() || ligne + 1 == lignesFixes_) {
        return false;
    }
    const std::string_view t = TexteVue(ligne, colonne);
    if (t.empty() || t != TexteVue(ligne + 1, colonne)) return false;
    if (DansFusionHorizontale(ligne, colonne) || DansFusionHorizontale(ligne + 1, colonne)) return false;
    if (modeFusion_ == FusionRestreinteLignes || modeFusion_ == FusionRestreinteTout) {
        // Only where the cells to the left, up to the edge of the fixed columns, are equal too.
        for (int c = colonne < colonnesFixes_ ? 0 : colonnesFixes_; c < colonne; ++c) {
            if (TexteVue(ligne, c) != TexteVue(ligne + 1, c)) return false;
        }
    }
    return true;
}

std::vector<PlageCellules> Grille::PlagesFusionnées(PlageCellules zone) const
{
    std::vector<PlageCellules> plages;
    zone.ligne1 = std::max(zone.ligne1, 0);
    zone.colonne1 = std::max(zone.colonne1, 0);
    zone.ligne2 = std::min(zone.ligne2, Rows() - 1);
    zone.colonne2 = std::min(zone.colonne2, Cols() - 1);
    if (modeFusion_ == FusionJamais || zone.Vide()) return plages;
    for (int r = zone.ligne1; r <= zone.ligne2; ++r) {
        if (!MergeRow(r)) continue;
        for (int c = zone.colonne1; c <= zone.colonne2; ++c) {
            const int début = c;
            while (c < zone.colonne2 && FusionneÀDroite(r, c)) ++c;
            if (c > début) plages.push_back({r, début, r, c});
        }
    }
    for (int c = zone.colonne1; c <= zone.colonne2; ++c) {
        if (!MergeCol(c)) continue;
        for (int r = zone.ligne1; r <= zone.ligne2; ++r) {
            const int début = r;
            while (r < zone.ligne2 && FusionneEnBas(r, c)) ++r;
            if (r > début) plages.push_back({début, c, r, c});
        }
    }
    return plages;
}

// ---------------------------------------------------------------- sort

void Grille::Sort(int mode)
{
    if (mode <= TriAucun || mode > TriTexteDécroissant || Rows() == 0 || Cols() == 0) return;
    int premier = std::min(ligne_, ligneSél_);
    int dernier = std::max(ligne_, ligneSél_);
    if (premier == dernier) {
        premier = lignesFixes_;
        dernier = Rows() - 1;
    }
    if (premier >= dernier) return;
    const int clé1 = std::min(colonne_, colonneSél_);
    const int clé2 = std::max(colonne_, colonneSél_);
    const int sens = EstDécroissant(mode) ? -1 : 1;

    std::vector<int> ordre(static_cast<std::size_t>(dernier - premier + 1));
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = premier + static_cast<int>(i);
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        for (int c = clé1; c <= clé2; ++c) {
            const int r = ComparerClés(TexteVue(a, c), TexteVue(b, c), mode);
            if (r != 0) return sens * r < 0;
        }
        return false;
    });
    std::vector<LigneStockée> triées;
    triées.reserve(ordre.size());
    for (const int r : ordre) triées.push_back(std::move(lignes_[static_cast<std::size_t>(r)]));
    std::move(triées.begin(), triées.end(), lignes_.begin() + premier);
    Changé(true);
}

// ---------------------------------------------------------------- drawing and observers

void Grille::SetRedraw(bool actif)
{
    if (actif == redessin_) return;
    redessin_ = actif;
    ++version_;
    enAttente_.dessin = true;
    if (rappel_) {
        averti_ = true;
        rappel_();
    }
}

void Grille::SurChangement(std::function<void()> rappel)
{
    rappel_ = std::move(rappel);
    enAttente_ = {};
    averti_ = false;
}

ChangementsGrille Grille::PrendreChangements()
{
    ChangementsGrille pris = enAttente_;
    enAttente_ = {};
    averti_ = false;
    return pris;
}

void Grille::AvertitObservateur()
{
    averti_ = true;
    rappel_();
}

void Grille::Changé(bool structure)
{
    enAttente_.structure = enAttente_.structure || structure;
    Avertir();
}

void Grille::PositionChangée()
{
    enAttente_.position = true;
    Avertir();
}
