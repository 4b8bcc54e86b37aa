#include "launcher/FichiersListes.h"

#include "socle/ChampsFichier.h"
#include "socle/Cp1252.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>

namespace {

// A cell as one line, added to the file's bytes in Windows-1252: a line break inside it (pasted
// text) becomes one blank, so that it cannot split the row over two fields. Each part between
// line breaks is converted as it is appended: a blank or a double quote around it ends any byte
// sequence and takes no accent, so the bytes are those of the whole line converted at once.
void AjouteSurUneLigne(std::string& octets, std::string_view texte)
{
    // The next CR and the next LF, each found by a search of one character and kept until passed
    // (a search for either of two characters tests every byte against both).
    std::size_t début = 0;
    std::size_t cr = texte.find('\r');
    std::size_t lf = texte.find('\n');
    while (true) {
        if (cr < début) cr = texte.find('\r', début);
        if (lf < début) lf = texte.find('\n', début);
        const std::size_t fin = std::min(cr, lf);
        if (fin == std::string_view::npos) {
            AjouteCp1252DepuisUtf8(octets, texte.substr(début));
            return;
        }
        AjouteCp1252DepuisUtf8(octets, texte.substr(début, fin - début));
        octets += ' ';
        début = fin + (texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n' ? 2 : 1);
    }
}

}  // namespace

ListeLue LitListe(std::string_view octets, int champs)
{
    ListeLue liste;
    liste.nombreChamps_ = std::max(champs, 1);
    liste.texte_ = Utf8DepuisCp1252(octets);
    const std::string_view texte = liste.texte_;
    constexpr std::size_t npos = std::string_view::npos;
    const auto parRangée = static_cast<std::size_t>(liste.nombreChamps_);
    // The field a line holds: the line less one trailing and one leading double quote.
    const auto ajoute = [&liste, texte](std::size_t début, std::size_t fin) {
        ListeLue::Étendue champ{début, fin};
        if (champ.fin > champ.début && texte[champ.fin - 1] == '"') --champ.fin;
        if (champ.fin > champ.début && texte[champ.début] == '"') ++champ.début;
        liste.étendues_.push_back(champ);
    };
    // A line ends at CR LF, LF or CR, as LecteurChamps::Ligne reads it; a last line without its line
    // end is a line. The files the launcher writes, and most edited by hand, end their lines with CR
    // LF or LF: while no CR stands alone, a line ends at the next LF, one search a line (the next CR
    // is searched again only once passed, which a file of LF alone never does). Room for those
    // lines at once: one a LF, plus a last one.
    std::size_t lignes = 1;
    for (std::size_t p = texte.find('\n'); p != npos; p = texte.find('\n', p + 1)) ++lignes;
    liste.étendues_.reserve((lignes + parRangée - 1) / parRangée * parRangée);
    std::size_t position = 0;
    std::size_t cr = texte.find('\r');
    while (position < texte.size()) {
        if (cr < position) cr = texte.find('\r', position);
        const std::size_t lf = texte.find('\n', position);
        // A CR in this line that does not end it with the LF (or the last line holding a CR):
        // from this line on, each line end is the first of the next CR and the next LF.
        if (cr < lf && cr + 1 != lf) break;
        ajoute(position, cr < lf ? cr : std::min(lf, texte.size()));  // a CR before the LF is the CR right before it
        position = lf == npos ? texte.size() : lf + 1;
    }
    std::size_t lf = texte.find('\n', position);
    if (position < texte.size()) {
        // From here a CR alone ends a line too: room for one line a CR and one a LF not after a
        // CR, plus a last one (one search for each end, as above).
        std::size_t restantes = 1;
        for (std::size_t p = cr; p != npos; p = texte.find('\r', p + 1)) ++restantes;
        for (std::size_t p = lf; p != npos; p = texte.find('\n', p + 1))
            if (p == position || texte[p - 1] != '\r') ++restantes;
        const std::size_t champsLus = liste.étendues_.size() + restantes;
        liste.étendues_.reserve((champsLus + parRangée - 1) / parRangée * parRangée);
    }
    while (position < texte.size()) {
        if (cr < position) cr = texte.find('\r', position);
        if (lf < position) lf = texte.find('\n', position);
        const std::size_t fin = std::min({cr, lf, texte.size()});
        ajoute(position, fin);
        position = fin;
        if (position < texte.size() && texte[position] == '\r') ++position;
        if (position < texte.size() && texte[position] == '\n') ++position;
    }
    // A short last row padded.
    liste.étendues_.resize((liste.étendues_.size() + parRangée - 1) / parRangée * parRangée);
    return liste;
}

std::vector<LigneListe> LitLignesListe(std::string_view octets, int champs)
{
    const ListeLue liste = LitListe(octets, champs);
    std::vector<LigneListe> lignes(liste.Rangées());
    for (std::size_t r = 0; r < lignes.size(); ++r) {
        lignes[r].reserve(static_cast<std::size_t>(liste.Champs()));
        for (std::size_t c = 0; c < static_cast<std::size_t>(liste.Champs()); ++c) lignes[r].emplace_back(liste.Champ(r, c));
    }
    return lignes;
}

bool EstBlanc(std::string_view texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' '; });
}

bool LigneBlanche(const Grille& grille, int ligne)
{
    if (!grille.LigneÉcrite(ligne)) return true;  // a row never stored holds no text
    for (int c = 0; c < grille.Cols(); ++c) {
        if (!EstBlanc(grille.TexteVue(ligne, c))) return false;
    }
    return true;
}

std::string OctetsListe(const Grille& grille)
{
    // Each line is written straight into the file's bytes (no line built apart, then copied).
    std::string octets;
    for (int l = 1; l < grille.Rows(); ++l) {
        if (LigneBlanche(grille, l)) continue;
        for (int c = 0; c < grille.Cols(); ++c) {
            octets += '"';
            AjouteSurUneLigne(octets, grille.TexteVue(l, c));
            octets += "\"\r\n";
        }
    }
    return octets;
}

FichierListe::FichierListe(std::filesystem::path dossier, std::string_view nom, int champs)
    : dossier_(std::move(dossier)), nom_(nom), champs_(champs)
{
}

std::filesystem::path FichierListe::Chemin() const
{
    return RésoutChemin(dossier_, nom_).value_or(dossier_ / nom_);
}

ListeLue FichierListe::Charge(Dialogues& dialogues)
{
    const auto chemin = TrouveDansDossier(dossier_, nom_);
    if (!chemin) return {};
    std::string octets;
    if (!LitFichier(*chemin, octets)) {
        illisible_ = true;
        dialogues.MsgBox("Fichier illisible ou incomplet : " + chemin->filename().string(), BoutonsMessage::OK,
                         IcôneMessage::Critique, "Calorvane");
        return {};
    }
    return LitListe(octets, champs_);
}

void FichierListe::Enregistre(const Grille& grille, Dialogues& dialogues)
{
    if (illisible_) return;
    if (EnregistreAtomiquement(Chemin(), OctetsListe(grille))) return;
    if (erreurSignalée_) return;
    erreurSignalée_ = true;
    dialogues.MsgBox("Erreur lors de l'enregistrement de " + nom_ + ".", BoutonsMessage::OK, IcôneMessage::Critique,
                     "Calorvane");
}
