#include "mainwindow/ImportEtudes.h"

#include "socle/ChampsFichier.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>

namespace {

constexpr int NombreTables = 5;
constexpr int TableDesLocaux = 4;
constexpr std::uint64_t ChampsFormatCellule = 10;

// The columns of the last table that the import takes.
constexpr std::uint64_t ColonneMarque = 0;
constexpr std::uint64_t ColonneNom = 2;
constexpr std::uint64_t ColonneTempérature = 17;
constexpr std::uint64_t ColonneDéperditions = 18;

std::string Message(const std::string& nom) { return std::string(MessageFichierIllisible) + nom; }

// Reads the fields of a study, counting them: every field takes at least one byte of the file, so
// the fields still to come can never outnumber the bytes not yet read.
class LecteurÉtude {
public:
    LecteurÉtude(std::string_view octets, const std::string& nom)
        : lecteur_(octets, nom), nom_(nom), taille_(octets.size())
    {
    }

    std::optional<std::string> Champ()
    {
        auto c = lecteur_.Champ();
        if (c) ++lus_;
        return c;
    }
    bool Saute(std::uint64_t n)
    {
        for (std::uint64_t i = 0; i < n; ++i)
            if (!lecteur_.Champ()) return false;
        lus_ += n;
        return true;
    }
    // A count: digits only, at most the file's size.
    bool Compte(std::uint64_t& valeur)
    {
        const auto c = Champ();
        if (!c || c->empty()) return false;
        valeur = 0;
        for (char ch : *c) {
            if (ch < '0' || ch > '9') return false;
            valeur = valeur * 10 + static_cast<std::uint64_t>(ch - '0');
            if (valeur > taille_) return false;
        }
        return true;
    }
    // Whether the file can still hold `n` fields.
    bool PeutTenir(std::uint64_t n) const { return lus_ <= taille_ && n <= taille_ - lus_; }
    std::uint64_t Taille() const { return taille_; }

    Résultat Refus(const std::string& où) const { return lecteur_.Échec(Message(nom_), où); }

private:
    LecteurChamps lecteur_;
    std::string nom_;
    std::uint64_t taille_;
    std::uint64_t lus_ = 0;
};

// A row text with every "$$$" read back as a double quote.
std::string AvecGuillemets(std::string_view texte)
{
    std::string résultat;
    résultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        if (texte.substr(i, 3) == "$$$") {
            résultat += '"';
            i += 3;
        } else {
            résultat += texte[i++];
        }
    }
    return résultat;
}

// The rooms of the last table, built as its cells come, in their running count: only the row
// being read is kept, and only when its marker can make a room, so a table of many rows costs
// no more than the rooms it holds. A room row ("TableauLigne1") gives its name and temperature;
// the first results row ("TableauLigneRésultats") after it, before any other room row, gives its
// heat loss. A room without such a row keeps an empty heat loss; a results row without a room
// before it gives nothing.
class LocauxDeLaTable {
public:
    explicit LocauxDeLaTable(std::uint64_t colonnes) : colonnes_(colonnes) {}

    void Cellule(std::uint64_t index, std::string_view valeur)
    {
        const std::uint64_t colonne = index % colonnes_;
        if (colonne == ColonneMarque) {
            TermineRangée();
            rangée_.marque = valeur == MarqueLigneLocal       ? Marque::Local
                             : valeur == MarqueLigneRésultats ? Marque::Résultats
                                                              : Marque::Aucune;
            return;
        }
        Local& l = rangée_.local;
        if (rangée_.marque == Marque::Local && colonne == ColonneNom) l.nom = valeur;
        if (rangée_.marque == Marque::Local && colonne == ColonneTempérature) l.température = valeur;
        if (rangée_.marque == Marque::Résultats && colonne == ColonneDéperditions) l.déperditions = valeur;
    }

    std::vector<Local> Fin()
    {
        TermineRangée();
        if (enAttente_) locaux_.push_back(std::move(*enAttente_));
        enAttente_.reset();
        return std::move(locaux_);
    }

private:
    enum class Marque { Aucune, Local, Résultats };
    struct Rangée {
        Marque marque = Marque::Aucune;
        Local local;
    };

    void TermineRangée()
    {
        if (rangée_.marque == Marque::Local) {
            // The room before it had no results row of its own.
            if (enAttente_) locaux_.push_back(std::move(*enAttente_));
            enAttente_ = Local{std::move(rangée_.local.nom), std::move(rangée_.local.température), {}};
        } else if (rangée_.marque == Marque::Résultats && enAttente_) {
            enAttente_->déperditions = std::move(rangée_.local.déperditions);
            locaux_.push_back(std::move(*enAttente_));
            enAttente_.reset();
        }
        rangée_ = {};
    }

    std::uint64_t colonnes_;
    Rangée rangée_;
    std::optional<Local> enAttente_;  // the last room row, until its results row
    std::vector<Local> locaux_;
};

// Cuts a row text of the last table into cells (each ends with a TAB; what follows the last TAB
// is dropped), continuing the running count of cells. False when the table has no room left.
bool DécoupeLigne(std::string_view ligne, std::uint64_t cellulesMax, std::uint64_t& cellule, LocauxDeLaTable& locaux)
{
    const std::string texte = AvecGuillemets(ligne);
    const std::string_view t = texte;
    std::size_t début = 0;
    for (std::size_t tab = t.find('\t'); tab != std::string_view::npos; tab = t.find('\t', début)) {
        if (cellule >= cellulesMax) return false;
        locaux.Cellule(cellule, t.substr(début, tab - début));
        ++cellule;
        début = tab + 1;
    }
    return true;
}

std::string NomDuFichier(const std::filesystem::path& chemin) { return chemin.filename().string(); }

// A text field runs from a double quote to the next one, and no field holds a double quote of
// its own: an odd count means the file ends inside a text.
bool TexteInachevé(std::string_view octets) { return std::count(octets.begin(), octets.end(), '"') % 2 != 0; }

}  // namespace

bool EstÉtudeDéperditions(std::string_view nomFichier) { return nomFichier.ends_with(".sdv"); }

Résultat LitTableauxPertes(std::string_view octets, const std::string& nom, std::vector<Local>& locaux)
{
    locaux.clear();
    LecteurÉtude l(octets, nom);
    if (TexteInachevé(octets)) return l.Refus("texte inachevé");
    std::optional<LocauxDeLaTable> table;
    for (int t = 0; t < NombreTables; ++t) {
        const std::string où = "table " + std::to_string(t);
        std::uint64_t rangées = 0, colonnes = 0;
        if (!l.Compte(rangées) || !l.Compte(colonnes)) return l.Refus(où);
        // Items 2 to 9 of the table: 2 + R + C + R + 1 + 4 + 2 + R × C × 10 fields.
        if (colonnes != 0 && rangées > l.Taille() / (colonnes * ChampsFormatCellule)) return l.Refus(où);
        const std::uint64_t cellules = rangées * colonnes;
        if (!l.PeutTenir(2 + 2 * rangées + colonnes + 7 + cellules * ChampsFormatCellule)) return l.Refus(où);
        if (!l.Saute(2)) return l.Refus(où);

        const bool tableDesLocaux = t == TableDesLocaux;
        if (tableDesLocaux) table.emplace(colonnes);
        std::uint64_t cellule = 0;
        for (std::uint64_t r = 0; r < rangées; ++r) {
            auto texte = l.Champ();
            if (!texte) return l.Refus(où);
            if (tableDesLocaux && !DécoupeLigne(*texte, cellules, cellule, *table))
                return l.Refus(où + ", ligne " + std::to_string(r));
        }
        if (!l.Saute(colonnes + rangées + 7 + cellules * ChampsFormatCellule)) return l.Refus(où);
    }
    locaux = table->Fin();
    return Résultat::Succès();
}

Résultat LitPertesChaleur(std::string_view octets, const std::string& nom, std::vector<Local>& locaux)
{
    locaux.clear();
    // Blank lines after the last record are no record; one line end is kept so that an empty last
    // field ("...,") still reads as a field. Only a file without a line end there is copied.
    std::size_t fin = octets.size();
    while (fin > 0 && (octets[fin - 1] == '\r' || octets[fin - 1] == '\n' || octets[fin - 1] == ' ' ||
                       octets[fin - 1] == '\t'))
        --fin;
    std::size_t finLigne = fin;
    if (finLigne < octets.size() && octets[finLigne] == '\r') ++finLigne;
    if (finLigne < octets.size() && octets[finLigne] == '\n') ++finLigne;
    std::string copie;
    std::string_view texte = octets.substr(0, finLigne);
    if (finLigne == fin && fin > 0) {
        copie.reserve(fin + 2);
        copie.append(octets.substr(0, fin)).append("\r\n");
        texte = copie;
    }

    LecteurChamps lecteur(texte, nom);
    if (TexteInachevé(texte)) return lecteur.Échec(Message(nom), "texte inachevé");
    std::vector<Local> lus;
    std::size_t enregistrements = 0;
    while (!lecteur.FinDeFichier()) {
        auto nomLocal = lecteur.Champ();
        auto température = lecteur.Champ();
        auto déperditions = lecteur.Champ();
        ++enregistrements;
        if (!nomLocal || !température || !déperditions)
            return lecteur.Échec(Message(nom), "local " + std::to_string(enregistrements));
        // A record with nothing in it gives no room (and no row of the list to keep).
        if (SansBlancs(*nomLocal).empty() && SansBlancs(*température).empty() && SansBlancs(*déperditions).empty())
            continue;
        lus.push_back(Local{std::move(*nomLocal), std::move(*température), std::move(*déperditions)});
    }
    locaux = std::move(lus);
    return Résultat::Succès();
}

namespace {

template <typename Lecture, typename Remplace>
Résultat OuvreFichierLocaux(const std::filesystem::path& chemin, Lecture lecture, Remplace remplace)
{
    const std::string nom = NomDuFichier(chemin);
    // A file too large for the memory left is refused like a bad one: the list stays as it was
    // (the list's replacement changes nothing until it has all it needs) and the program goes on.
    try {
        std::string octets;
        if (!LitFichier(chemin, octets)) return Résultat::Échec(Message(nom), chemin.string());
        std::vector<Local> locaux;
        Résultat r = lecture(octets, nom, locaux);
        if (!r) return r;
        std::string().swap(octets);
        remplace(std::move(locaux));
        return r;
    } catch (const std::bad_alloc&) {
        return Résultat::Échec(std::string(MessageMémoireInsuffisante) + nom, chemin.string());
    }
}

}  // namespace

Résultat OuvrirFichierSdv(ListeLocaux& liste, const std::filesystem::path& chemin)
{
    return OuvreFichierLocaux(chemin, LitTableauxPertes,
                              [&](std::vector<Local> locaux) { liste.RemplaceParÉtude(std::move(locaux)); });
}

Résultat OuvrirFichierPc1(ListeLocaux& liste, const std::filesystem::path& chemin)
{
    return OuvreFichierLocaux(chemin, LitPertesChaleur,
                              [&](std::vector<Local> locaux) { liste.RemplaceParListe(std::move(locaux)); });
}
