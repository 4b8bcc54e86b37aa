#include "mainwindow/ImportEtudes.h"

#include "socle/ChampsFichier.h"

#include <algorithm>
#include <cstdint>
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

struct LigneÉtude {
    std::string marque, nom, température, déperditions;
};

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

// Cuts a row text of the last table into cells, continuing the running count of cells.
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

bool DécoupeLigne(std::string_view ligne, std::uint64_t colonnes, std::uint64_t cellulesMax, std::uint64_t& cellule,
                  std::vector<LigneÉtude>& lignes)
{
    const std::string texte = AvecGuillemets(ligne);
    std::size_t début = 0;
    for (std::size_t tab = texte.find('\t'); tab != std::string::npos; tab = texte.find('\t', début)) {
        if (cellule >= cellulesMax) return false;
        LigneÉtude& ligne = lignes[cellule / colonnes];
        std::string valeur = texte.substr(début, tab - début);
        switch (cellule % colonnes) {
        case ColonneMarque: ligne.marque = std::move(valeur); break;
        case ColonneNom: ligne.nom = std::move(valeur); break;
        case ColonneTempérature: ligne.température = std::move(valeur); break;
        case ColonneDéperditions: ligne.déperditions = std::move(valeur); break;
        default: break;
        }
        ++cellule;
        début = tab + 1;
    }
    return true;
}

// The rooms of the last table, in its order.
std::vector<Local> LocauxDeLaTable(const std::vector<LigneÉtude>& lignes)
{
    // For each row, the first results row at or after it.
    std::vector<std::size_t> résultatsSuivants(lignes.size() + 1, lignes.size());
    for (std::size_t r = lignes.size(); r-- > 0;)
        résultatsSuivants[r] = lignes[r].marque == MarqueLigneRésultats ? r : résultatsSuivants[r + 1];

    std::vector<Local> locaux;
    for (std::size_t r = 0; r < lignes.size();) {
        if (lignes[r].marque != MarqueLigneLocal) {
            ++r;
            continue;
        }
        Local local{lignes[r].nom, lignes[r].température, {}};
        const std::size_t k = résultatsSuivants[r];
        if (k < lignes.size()) {
            local.déperditions = lignes[k].déperditions;
            r = k + 1;
        } else {
            ++r;
        }
        locaux.push_back(std::move(local));
    }
    return locaux;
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
    std::vector<LigneÉtude> lignes;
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
        if (tableDesLocaux) lignes.assign(rangées, LigneÉtude{});
        std::uint64_t cellule = 0;
        for (std::uint64_t r = 0; r < rangées; ++r) {
            auto texte = l.Champ();
            if (!texte) return l.Refus(où);
            if (tableDesLocaux && !DécoupeLigne(*texte, colonnes, cellules, cellule, lignes))
                return l.Refus(où + ", ligne " + std::to_string(r));
        }
        if (!l.Saute(colonnes + rangées + 7 + cellules * ChampsFormatCellule)) return l.Refus(où);
    }
    locaux = LocauxDeLaTable(lignes);
    return Résultat::Succès();
}

Résultat LitPertesChaleur(std::string_view octets, const std::string& nom, std::vector<Local>& locaux)
{
    locaux.clear();
    // Blank lines after the last record are no record; the last line end is kept so that an
    // empty last field ("...,") still reads as a field.
    std::size_t fin = octets.size();
    while (fin > 0 && (octets[fin - 1] == '\r' || octets[fin - 1] == '\n' || octets[fin - 1] == ' ' ||
                       octets[fin - 1] == '\t'))
        --fin;
    std::string texte(octets.substr(0, fin));
    if (!texte.empty()) texte += "\r\n";

    LecteurChamps lecteur(texte, nom);
    if (TexteInachevé(texte)) return lecteur.Échec(Message(nom), "texte inachevé");
    std::vector<Local> lus;
    while (!lecteur.FinDeFichier()) {
        auto nomLocal = lecteur.Champ();
        auto température = lecteur.Champ();
        auto déperditions = lecteur.Champ();
        if (!nomLocal || !température || !déperditions)
            return lecteur.Échec(Message(nom), "local " + std::to_string(lus.size() + 1));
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
    std::string octets;
    if (!LitFichier(chemin, octets)) return Résultat::Échec(Message(nom), chemin.string());
    std::vector<Local> locaux;
    Résultat r = lecture(octets, nom, locaux);
    if (!r) return r;
    remplace(std::move(locaux));
    return r;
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
