/*
 * Filters the study browser's file list by wildcard patterns, finds its start folder and opens a
 * chosen document, turning a failed opening into a message. A filter option gives a pattern list
 * through MotifOption; FichiersFiltrés tests each file name against it with CorrespondMotif, which
 * splits the list and leaves the wildcards to CorrespondClé. Opening goes through ShellEx, where
 * MessageShellEx decides from the return code whether there is anything to report.
 */
#include "launcher/NavigateurEtudes.h"

#include "socle/DossierSuite.h"
#include "socle/LettresAccentuees.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::string_view, NombreOptionsFiltre> LégendesOptions = {
    "Ventrabel ", "Pomerast", "Hydravex", "Radiateurs", "Planchers chauffants", "Tous"};

// "*" and "?" over two texts in small letters; "?" takes one whole UTF-8 character.
bool CorrespondClé(std::string_view nom, std::string_view motif)
{
    std::size_t n = 0;
    std::size_t m = 0;
    // Place of the last "*" met in the pattern, npos before the first; reprise is where the name
    // resumes after the part that star has taken.
    std::size_t étoile = std::string_view::npos;
    std::size_t reprise = 0;
    auto longueurCaractère = [&](std::size_t i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" (C3 A9) counts as 2 bytes
        // and is never split.
        std::size_t j = i + 1;
        while (j < nom.size() && (static_cast<unsigned char>(nom[j]) & 0xC0) == 0x80) ++j;
        return j - i;
    };
    while (n < nom.size()) {
        if (m < motif.size() && motif[m] == '*') {
            étoile = m++;
            reprise = n;
        } else if (m < motif.size() && motif[m] == '?') {
            n += longueurCaractère(n);
            ++m;
        } else if (m < motif.size() && motif[m] == nom[n]) {
            ++n;
            ++m;
        } else if (étoile != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the rest is tried again.
            // With "a.b.sdv" and "*.sdv", the first "." matches but "b" fails against "s"; the
            // star then grows to "a.b" and ".sdv" fits.
            m = étoile + 1;
            reprise += longueurCaractère(reprise);
            n = reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*') ++m;
    // Pattern left over means no match: "a.sd" ends while the "v" of "*.sdv" is still waiting.
    return m == motif.size();
}

struct ErreurShell {
    int code;
    std::int64_t numéro;  // the number shown; 0: the code less 2147220456
    std::string_view texte;
};

constexpr std::int64_t DécalageErreurShell = 2147220456;

constexpr std::array<ErreurShell, 13> ErreursShell = {{
    {0, 7, "Dépassement de mémoire"},
    {2, 53, "Fichier non trouvé"},
    {3, 76, "Chemin inconnu"},
    {5, 75, "Erreur/ accès au répertoire ou au fichier"},
    {8, 7, "Mémoire épuisée"},
    {11, 0, "L'exécutable n'est pas valide ou est corrompu"},
    {26, 75, "Violation de partage !."},
    {27, 0, "Ce type de fichier est sans association valable"},
    {28, 286, "Le fichier n'a pu être ouvert (délai max dépassé).  Recommencez plus tard SVP."},
    {29, 285, "Le fichier n'a pu être ouvert car la transaction DDE a failli.  Recommencez plus tard SVP."},
    {30, 285, "Le fichier n'a pu être ouvert car en cours d'utilisation. Recommencez plus tard SVP."},
    {31, 0, "Aucune association définie pour ce type de fichier"},
    {32, 48, "Impossible de trouver la DLL spécifiée."},
}};

}  // namespace

std::string_view LégendeOptionFiltre(int option)
{
    if (option < 0 || option >= NombreOptionsFiltre) return {};
    return LégendesOptions[static_cast<std::size_t>(option)];
}

std::optional<std::string> MotifOption(int option)
{
    switch (option) {
    case 0: return "*.sdv";
    case 1: return "*.pmr";
    case 2: return "*.hvx";
    case 5: return "*.sdv;*.pmr;*.hvx";
    // Options 3 and 4 have no pattern. That differs from an empty one, which CorrespondMotif would
    // match with no file.
    default: return std::nullopt;
    }
}

bool CorrespondMotif(std::string_view nom, std::string_view motifs)
{
    const std::string cléNom = MinusculesLatines(nom);
    std::size_t début = 0;
    // début passes the size after the last piece and ends the loop: for "*.sdv;*.pmr" (11
    // characters) it goes 0, 6, 12.
    while (début <= motifs.size()) {
        std::size_t fin = motifs.find(';', début);
        if (fin == std::string_view::npos) fin = motifs.size();
        const std::string_view motif = motifs.substr(début, fin - début);
        if (!motif.empty() && CorrespondClé(cléNom, MinusculesLatines(motif))) return true;
        début = fin + 1;
    }
    return false;
}

std::vector<std::string> FichiersFiltrés(const std::filesystem::path& dossier, std::string_view motifs)
{
    std::vector<std::string> fichiers = ListeFichiers(dossier);
    std::erase_if(fichiers, [&](const std::string& nom) { return !CorrespondMotif(nom, motifs); });
    return fichiers;
}

std::filesystem::path DossierDépartNavigateur(const std::filesystem::path& dossierLanceur)
{
    // With the error code, a failed check counts as "not a folder" instead of throwing, and the
    // launcher's folder is used.
    std::error_code erreur;
    if (const auto dossiers = TrouveDansDossier(dossierLanceur, "Dossiers");
        dossiers && std::filesystem::is_directory(*dossiers, erreur)) {
        return *dossiers;
    }
    return dossierLanceur;
}

std::optional<std::string> MessageShellEx(int code, const std::string& chemin)
{
    // Codes above 32 are the shell's success values, so there is no message.
    if (code > 32 || code < 0) return std::nullopt;
    // Stays in force for a code missing from the table or listed with number 0: code 31 shows 31 -
    // 2147220456 = -2147220425, whereas code 2 shows 53.
    std::int64_t numéro = code - DécalageErreurShell;
    std::string_view texte = "Une erreur a surgi au moment d'essayer d'ouvrir ou d'éditer le fichier choisi.";
    for (const ErreurShell& e : ErreursShell) {
        if (e.code == code) {
            if (e.numéro != 0) numéro = e.numéro;
            texte = e.texte;
            break;
        }
    }
    return "Error n°" + std::to_string(numéro) + "\r" + std::string(texte) + " sur ouverture  : \r" + chemin;
}

bool ShellEx(const std::string& chemin, Programmes& programmes, Dialogues& dialogues)
{
    const auto message = MessageShellEx(CodeRetourShell(programmes.OuvreDocument(chemin)), chemin);
    if (!message) return true;
    dialogues.MsgBox(*message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreMessageShellEx));
    return false;
}
