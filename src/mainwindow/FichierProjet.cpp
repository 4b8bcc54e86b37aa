#include "mainwindow/FichierProjet.h"

#include "mainwindow/Guillemets.h"
#include "socle/ChampsFichier.h"
#include "socle/ComparaisonNoms.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The texts of the end line, which closes the cell lines.
constexpr std::string_view FinCellules1 = "DrapeauFin-1";
constexpr std::string_view FinCellules2 = "DrapeauFin-2";

constexpr int Min16 = std::numeric_limits<std::int16_t>::min();
constexpr int Max16 = std::numeric_limits<std::int16_t>::max();

// The last column (or row) of the saved range: the scroll maximum, held within the grid so that a
// view larger than the drawing never reaches past its last cell.
int DernierIndice(int maximum) { return std::clamp(maximum, 0, DernierIndiceGrille); }

// The scroll lines are 16-bit integers in the file; the reader refuses anything wider.
int Entier16(int valeur) { return std::clamp(valeur, Min16, Max16); }

// A file that exists and may not be written: no write permission at all, or none for this user.
bool EstEnLectureSeule(const std::filesystem::path& chemin)
{
    struct stat état {};
    if (::stat(chemin.c_str(), &état) != 0 || !S_ISREG(état.st_mode)) return false;
    return (état.st_mode & 0222) == 0 || ::access(chemin.c_str(), W_OK) != 0;
}

int RadiateursDeLaPlage(const GrilleDessin& dessin, int dernièreColonne, int dernièreLigne)
{
    int nombre = 0;
    const PlageColonnes colonnes = dessin.ColonnesDessinées(1, dernièreColonne);
    for (int colonne = colonnes.début; colonne < colonnes.fin; ++colonne)
        for (int ligne = 1; ligne <= dernièreLigne; ++ligne)
            if (EstRadiateur(dessin(colonne, ligne))) ++nombre;
    return nombre;
}

// A text field; a double quote inside it is written "$$$".
void ÉcritTexte(ÉcrivainChamps& écrivain, std::string_view texte)
{
    if (texte.find('"') == std::string_view::npos)
        écrivain.Texte(texte);
    else
        écrivain.Texte(GuillemetsEnDollars(texte));
}

// --- Reading ---

// A number as the file writes it, whole: an optional sign, digits with at most one ".", an
// optional exponent ("E" or "D", an optional sign, digits). "12abc", "" and "." are not numbers.
bool EstNombreÉcrit(std::string_view texte)
{
    std::size_t i = 0;
    const auto chiffres = [&] {
        const std::size_t début = i;
        while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') ++i;
        return i - début;
    };
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    std::size_t mantisse = chiffres();
    if (i < texte.size() && texte[i] == '.') {
        ++i;
        mantisse += chiffres();
    }
    if (mantisse == 0) return false;
    if (i < texte.size() && (texte[i] == 'E' || texte[i] == 'e' || texte[i] == 'D' || texte[i] == 'd')) {
        ++i;
        if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
        if (chiffres() == 0) return false;
    }
    return i == texte.size();
}

// Whether a text read from the file (its "$$$" already read as quotes) comes back from the next
// save as it is. The save writes each quote "$$$", so a quote right after a "$" would come back
// behind it ("$" + "$$$" reads as a quote and a "$"). The program never writes one: only a quote
// that a hand edit left outside the quotes of a field can follow a "$". Such a text is refused when
// the file is read rather than changed silently by the next save.
bool RevientTelQuel(std::string_view lu) { return lu.find("$\"") == std::string_view::npos; }
constexpr std::string_view GuillemetNonGardé = " contient « $\" », que le fichier ne peut pas garder tel quel";

// The reason of a refused record, in the middle of a sentence.
std::string RaisonEnregistrement(std::string message)
{
    constexpr std::string_view Préfixe = "Enregistrement de cellule illisible : ";
    if (message.starts_with(Préfixe)) message.erase(0, Préfixe.size());
    if (message.ends_with('.')) message.pop_back();
    return message;
}

// One pass over the fields of the file, stopping at the first fault.
class Lecture {
public:
    Lecture(std::string_view octets, const std::string& nom) : lecteur_(octets, nom), nom_(nom) {}

    const Résultat& Erreur() const { return erreur_; }
    int Ligne() const { return ligne_; }
    std::size_t NombreLignes() const { return lecteur_.NombreFinsDeLigne() + 1; }

    // Records the fault (the first one only) and returns false.
    bool Illisible(const std::string& raison, std::string champ, int ligne)
    {
        erreur_ = Résultat::Échec("Le fichier " + nom_ + " n'est pas un projet Hydravex lisible : " + raison +
                                      " (ligne " + std::to_string(ligne) + ").",
                                  nom_, ligne, std::move(champ));
        return false;
    }

    // The next field, read in place (valid as long as the reading); at the end of the file, the
    // fault `raisonFin`.
    bool Champ(std::string_view& valeur, std::string_view raisonFin, const char* champ)
    {
        ligne_ = lecteur_.NuméroLigne();
        const std::optional<std::string_view> lu = lecteur_.ChampVue();
        if (!lu) return Illisible(std::string(raisonFin), champ, lecteur_.NuméroLigne());
        valeur = *lu;
        return true;
    }

    bool Nombre(double& valeur, std::string_view raisonFin, const char* champ)
    {
        std::string_view texte;
        if (!Champ(texte, raisonFin, champ)) return false;
        const std::string_view nombre = SansBlancs(texte);
        if (!EstNombreÉcrit(nombre))
            return Illisible("« " + ExtraitLisible(texte) + " » n'est pas un nombre", champ, ligne_);
        valeur = LitNombre(nombre);
        return true;
    }

    // A whole number: the number read, rounded to the nearest integer, halves to even.
    bool Entier(int& valeur, std::string_view raisonFin, const char* champ)
    {
        double nombre = 0;
        if (!Nombre(nombre, raisonFin, champ)) return false;
        valeur = EntierPair(nombre);
        return true;
    }

    // A single-precision real, as the size of the drawing is saved: a value beyond its range would
    // be saved as "0", the size lost.
    bool RéelSimple(double& valeur, std::string_view raisonFin, const char* champ)
    {
        if (!Nombre(valeur, raisonFin, champ)) return false;
        if (std::fabs(valeur) > std::numeric_limits<float>::max())
            return Illisible("la valeur " + FormatGénéral(valeur) +
                                 " dépasse les limites d'un réel simple précision, -3.402823E+38 à 3.402823E+38",
                             champ, ligne_);
        return true;
    }

    // A 16-bit whole number, as the scroll lines hold.
    bool Entier16(int& valeur, std::string_view raisonFin, const char* champ)
    {
        double nombre = 0;
        if (!Nombre(nombre, raisonFin, champ)) return false;
        const double arrondi = ArrondiPair(nombre);
        if (arrondi < Min16 || arrondi > Max16)
            return Illisible("la valeur " + FormatGénéral(nombre) + " dépasse les limites -32768 à 32767", champ,
                             ligne_);
        valeur = static_cast<int>(arrondi);
        return true;
    }

private:
    LecteurChamps lecteur_;
    const std::string& nom_;
    int ligne_ = 1;
    Résultat erreur_;
};

constexpr std::string_view Incomplet = "il s'arrête avant sa dernière ligne";
constexpr std::string_view SansFinCellules = "la ligne de fin des cellules manque";

bool LitCellules(Lecture& lecture, ProjetLu& projet)
{
    for (;;) {
        int colonne = 0;
        int ligne = 0;
        if (!lecture.Entier(colonne, SansFinCellules, "colonne")) return false;
        const int ligneFichier = lecture.Ligne();
        if (!lecture.Entier(ligne, SansFinCellules, "ligne")) return false;
        if (!DansLaGrille(colonne, ligne))
            return lecture.Illisible("la cellule " + RéférenceCellule(colonne, ligne) +
                                         " est hors du dessin, dont les colonnes et les lignes vont de 1 à 1000",
                                     "colonne", ligneFichier);
        std::string_view nom;
        std::string_view texte;
        if (!lecture.Champ(nom, SansFinCellules, "pièce")) return false;
        if (!lecture.Champ(texte, SansFinCellules, "enregistrement")) return false;
        // The first line whose column or row is 0 ends the cells; its two texts are not used.
        if (colonne == 0 || ligne == 0) return true;

        const std::optional<Pièce> pièce = PièceDeNom(nom);
        if (!pièce)
            return lecture.Illisible("la pièce « " + ExtraitLisible(nom) + " » de la cellule " +
                                         RéférenceCellule(colonne, ligne) + " est inconnue",
                                     "pièce", ligneFichier);
        projet.Dessin.PoseDessin(colonne, ligne, *pièce);
        // The record goes into the grid straight from the file's text, unless a quote is to be
        // put back in it.
        if (texte.find('"') != std::string_view::npos && !RevientTelQuel(DollarsEnGuillemets(std::string(texte))))
            return lecture.Illisible("l'enregistrement de la cellule " + RéférenceCellule(colonne, ligne) +
                                         std::string(GuillemetNonGardé),
                                     "enregistrement", ligneFichier);
        const Résultat posé =
            texte.find("$$$") == std::string_view::npos
                ? projet.DonnéesCellule.PoseTexte(colonne, ligne, texte)
                : projet.DonnéesCellule.PoseTexte(colonne, ligne, DollarsEnGuillemets(std::string(texte)));
        if (!posé)
            return lecture.Illisible("l'enregistrement de la cellule " + RéférenceCellule(colonne, ligne) +
                                         " est illisible (" + RaisonEnregistrement(posé.message) + ")",
                                     "enregistrement", ligneFichier);
    }
}

bool LitTout(Lecture& lecture, ProjetLu& projet)
{
    VueProjet& vue = projet.Vue;
    if (!lecture.Entier(projet.NombreRadiateurs, Incomplet, "NombreRadiateurs")) return false;
    if (!lecture.Entier16(vue.MaximumVertical, Incomplet, "VScroll1.Max")) return false;
    if (!lecture.Entier16(vue.MaximumHorizontal, Incomplet, "HScroll1.Max")) return false;
    if (!lecture.RéelSimple(vue.Largeur, Incomplet, "Picture1.Width")) return false;
    if (!lecture.RéelSimple(vue.Hauteur, Incomplet, "Picture1.Height")) return false;
    if (!LitCellules(lecture, projet)) return false;
    for (std::string& réglage : projet.Réglages.Textes) {
        std::string_view texte;
        if (!lecture.Champ(texte, Incomplet, "réglage")) return false;
        réglage = DollarsEnGuillemets(std::string(texte));
        if (!RevientTelQuel(réglage))
            return lecture.Illisible("le réglage « " + ExtraitLisible(réglage) + " »" + std::string(GuillemetNonGardé),
                                     "réglage", lecture.Ligne());
    }
    if (!lecture.Entier16(vue.ValeurHorizontale, Incomplet, "HScroll1.Value")) return false;
    return lecture.Entier16(vue.ValeurVerticale, Incomplet, "VScroll1.Value");
}

}  // namespace

std::string OctetsFichierProjet(VariablesCommunes& variables, const VueProjet& vue, const RéglagesCalcul& réglages)
{
    const int dernièreColonne = DernierIndice(vue.MaximumHorizontal);
    const int dernièreLigne = DernierIndice(vue.MaximumVertical);
    ÉcrivainChamps écrivain;
    // The file in one buffer: each record, a few bytes shorter in Windows-1252, with its cell.
    std::size_t taille = 256;
    for (const std::string& réglage : réglages.Textes) taille += réglage.size() + 4;
    const std::size_t enregistrements = variables.DonnéesCellule.NombreEnregistrements();
    taille += enregistrements * (EnregistrementVierge.size() + 64);
    écrivain.Réserve(taille);
    écrivain.Entier(RadiateursDeLaPlage(variables.Dessin, dernièreColonne, dernièreLigne)).FinLigne();
    écrivain.Entier(Entier16(vue.MaximumVertical)).FinLigne();
    écrivain.Entier(Entier16(vue.MaximumHorizontal)).FinLigne();
    écrivain.Réel(static_cast<float>(vue.Largeur), 7).FinLigne();
    écrivain.Réel(static_cast<float>(vue.Hauteur), 7).FinLigne();

    const PlageColonnes colonnes = variables.Dessin.ColonnesDessinées(1, dernièreColonne);
    for (int colonne = colonnes.début; colonne < colonnes.fin; ++colonne) {
        for (int ligne = 1; ligne <= dernièreLigne; ++ligne) {
            const Pièce pièce = variables.Dessin(colonne, ligne);
            if (pièce == Pièce::Aucune) continue;
            // A drawn cell without a record gets the blank one, in the grid too.
            const EnregistrementCellule* enregistrement = variables.DonnéesCellule.AssureEnregistrement(colonne, ligne);
            écrivain.Entier(colonne).Entier(ligne).Texte(NomPièce(pièce));
            ÉcritTexte(écrivain, enregistrement->Texte());
            écrivain.FinLigne();
        }
    }
    écrivain.Entier(0).Entier(0).Texte(FinCellules1).Texte(FinCellules2).FinLigne();
    for (const std::string& réglage : réglages.Textes) {
        ÉcritTexte(écrivain, réglage);
        écrivain.FinLigne();
    }
    écrivain.Entier(Entier16(vue.ValeurHorizontale)).FinLigne();
    écrivain.Entier(Entier16(vue.ValeurVerticale)).FinLigne();
    return std::move(écrivain).Octets();
}

Résultat EnregistreFichierProjet(const std::filesystem::path& chemin, VariablesCommunes& variables,
                                 const VueProjet& vue, const RéglagesCalcul& réglages,
                                 const OpérationsEnregistrement& opérations)
{
    const std::string nom = chemin.string();
    const Résultat échec = Résultat::Échec("Erreur lors de l'enregistrement de " + nom + ".", nom);
    // The atomic rename would replace a file the user made read-only: such a file is kept.
    if (EstEnLectureSeule(chemin)) return échec;
    const std::string octets = OctetsFichierProjet(variables, vue, réglages);
    if (EnregistreAtomiquement(chemin, octets, opérations)) return Résultat::Succès();
    return échec;
}

namespace {

// Reads a file's bytes; `libère`, when given, holds them and is emptied as soon as they are decoded
// (the records then take their place in memory).
Résultat LitOctets(std::string_view octets, const std::string& nomFichier, ProjetLu& projet, std::string* libère)
{
    ProjetLu lu;
    Lecture lecture(octets, nomFichier);
    // Room for as many records as the file may hold (one a line, each of at least its 101 tags),
    // so that a large drawing is read without moving them.
    constexpr std::size_t OctetsParEnregistrementAuMoins = 400;
    lu.DonnéesCellule.Réserve(std::min(lecture.NombreLignes(), octets.size() / OctetsParEnregistrementAuMoins + 1));
    if (libère != nullptr) std::string().swap(*libère);
    if (!LitTout(lecture, lu)) return lecture.Erreur();
    projet = std::move(lu);
    return Résultat::Succès();
}

}  // namespace

Résultat LitOctetsProjet(std::string_view octets, const std::string& nomFichier, ProjetLu& projet)
{
    return LitOctets(octets, nomFichier, projet, nullptr);
}

Résultat LitFichierProjet(const std::filesystem::path& chemin, ProjetLu& projet)
{
    const std::string nom = chemin.string();
    std::string octets;
    const Résultat lu = LitFichier(chemin, octets);
    if (!lu) {
        const bool introuvable = lu.message.starts_with("Fichier introuvable");
        return Résultat::Échec("Le fichier " + nom + (introuvable ? " est introuvable." : " ne peut pas être lu."), nom);
    }
    return LitOctets(octets, nom, projet, &octets);
}

void AdopteProjet(VariablesCommunes& variables, ProjetLu&& projet, std::string chemin)
{
    variables.Dessin = std::move(projet.Dessin);
    variables.DonnéesCellule = std::move(projet.DonnéesCellule);
    variables.CheminFichierProjet = std::move(chemin);
}

int IndexFluideOuverture(const std::vector<std::string>& fluides)
{
    if (fluides.empty()) return -1;
    const auto trouvé = std::find_if(fluides.begin(), fluides.end(),
                                     [](const std::string& nom) { return MêmeNom(nom, FluideOuverture); });
    return trouvé == fluides.end() ? 0 : static_cast<int>(trouvé - fluides.begin());
}

std::string NomProjetEnregistré(std::string_view nomChoisi)
{
    std::string nom(nomChoisi);
    if (!nom.ends_with(ExtensionProjet)) nom += ExtensionProjet;
    return nom;
}

bool EstÉtudeSdv(std::string_view nomChoisi) { return nomChoisi.ends_with(ExtensionÉtudeSdv); }

std::filesystem::path DossierProjets(const std::filesystem::path& dossierSuite)
{
    return TrouveDansDossier(dossierSuite, NomDossierProjets).value_or(dossierSuite / NomDossierProjets);
}

std::string CheminLigneDeCommande(const std::vector<std::string>& arguments)
{
    std::string ligne;
    for (const std::string& argument : arguments) {
        if (&argument != &arguments.front()) ligne += ' ';
        ligne += argument;
    }
    if (ligne.size() >= 2 && ligne.front() == '"' && ligne.back() == '"') ligne = ligne.substr(1, ligne.size() - 2);
    return ligne;
}

namespace {

// What the user made, in a form quick to build and compare: each drawn cell of the saved range
// (its place, its piece and its record, the blank one when it has none yet), then the settings.
std::string ContenuComparé(const VariablesCommunes& variables, const VueProjet& vue, const RéglagesCalcul& réglages)
{
    std::string contenu;
    const auto ajouteNombre = [&contenu](std::size_t n) { contenu.append(reinterpret_cast<const char*>(&n), sizeof n); };
    const auto ajouteTexte = [&](std::string_view texte) {
        ajouteNombre(texte.size());
        contenu.append(texte);
    };
    const int dernièreColonne = DernierIndice(vue.MaximumHorizontal);
    const int dernièreLigne = DernierIndice(vue.MaximumVertical);
    const PlageColonnes colonnes = variables.Dessin.ColonnesDessinées(1, dernièreColonne);
    for (int colonne = colonnes.début; colonne < colonnes.fin; ++colonne) {
        for (int ligne = 1; ligne <= dernièreLigne; ++ligne) {
            const Pièce pièce = variables.Dessin(colonne, ligne);
            if (pièce == Pièce::Aucune) continue;
            const EnregistrementCellule* enregistrement = variables.DonnéesCellule.Enregistrement(colonne, ligne);
            ajouteNombre(IndexCellule(colonne, ligne));
            ajouteNombre(static_cast<std::size_t>(pièce));
            ajouteTexte(enregistrement ? std::string_view(enregistrement->Texte()) : EnregistrementVierge);
        }
    }
    for (const std::string& réglage : réglages.Textes) ajouteTexte(réglage);
    return contenu;
}

}  // namespace

void SuiviModifications::MarqueEnregistré(const VariablesCommunes& variables, const VueProjet& vue,
                                          const RéglagesCalcul& réglages)
{
    contenu_ = ContenuComparé(variables, vue, réglages);
}

bool SuiviModifications::Modifié(const VariablesCommunes& variables, const VueProjet& vue,
                                 const RéglagesCalcul& réglages) const
{
    return ContenuComparé(variables, vue, réglages) != contenu_;
}
