/*
 * Compares the installed version's date with the one a server publishes and, if the user agrees,
 * downloads the installer, checks its signature and starts it. VérifierMiseAJour drives the whole
 * sequence and lets no exception out; an unknown product code or an empty server address ends it
 * before any request. The two dates arrive in different layouts and are both brought to year,
 * month, day before they are compared. The download goes into a temporary folder held by a guard
 * object, which deletes it unless the signature check succeeded.
 */
#include "mainwindow/Mod_MiseAJour.h"

#include "mainwindow/SignatureInstallateur.h"
#include "socle/ChampsFichier.h"
#include "socle/Cp1252.h"
#include "socle/Utf8.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// Two bytes in UTF-8, so the list has to be UTF-8 before it is split.
constexpr std::string_view SéparateurChamps = "\xC2\xA3";  // "£"

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// A whole number of `plusPetit` to `plusGrand` ASCII digits, nothing else.
std::optional<int> LitEntier(std::string_view s, std::size_t plusPetit, std::size_t plusGrand)
{
    if (s.size() < plusPetit || s.size() > plusGrand) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : s) {
        if (!EstChiffre(c)) {
            return std::nullopt;
        }
        // The callers here accept at most four digits, so the int cannot overflow.
        n = n * 10 + (c - '0');
    }
    return n;
}

// Pads to two digits and keeps only the last two: 3 gives "03".
std::string DeuxChiffres(int n)
{
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The characters of a text, each as its UTF-8 bytes (an ill-formed byte counts as one character).
std::vector<std::string_view> Caractères(std::string_view texte)
{
    std::vector<std::string_view> caractères;
    std::size_t position = 0;
    while (position < texte.size()) {
        const std::size_t début = position;
        char32_t pointDeCode = 0;
        // The loop relies on LitPointDeCode moving `position` past what it reads. The views point
        // into `texte`, which must outlive them.
        LitPointDeCode(texte, position, pointDeCode);
        caractères.push_back(texte.substr(début, position - début));
    }
    return caractères;
}

bool EstBissextile(int année) { return (année % 4 == 0 && année % 100 != 0) || année % 400 == 0; }

// `mois` must be 1 to 12, since it indexes the table; FormatAAAAMMJJ tests it before calling.
int JoursDuMois(int mois, int année)
{
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && EstBissextile(année) ? 29 : jours[mois - 1];
}

// The list's bytes as text: UTF-8 unless the answer names a single-byte Western character set.
std::string TexteDeLaRéponse(const RéponseHttp& réponse)
{
    std::string_view octets(reinterpret_cast<const char*>(réponse.corps.data()), réponse.corps.size());
    const std::string type = EnMinusculesAscii(réponse.typeContenu);
    const auto charset = type.find("charset=");
    if (charset != std::string::npos) {
        // Skips the eight characters of "charset=". A quoted name or a parameter after it does no
        // harm: charset="latin1"; x=y still yields latin1.
        std::string_view nom = std::string_view(type).substr(charset + 8);
        nom = SansBlancs(nom.substr(0, nom.find(';')));
        if (nom.size() >= 2 && nom.front() == '"' && nom.back() == '"') {
            nom = nom.substr(1, nom.size() - 2);
        }
        if (nom == "windows-1252" || nom == "cp1252" || nom == "iso-8859-1" || nom == "latin1" ||
            nom == "iso-8859-15") {
            return Utf8DepuisCp1252(octets);
        }
    }
    // A byte order mark left in place would become part of the first line's code, which would then
    // match nothing.
    if (octets.substr(0, 3) == "\xEF\xBB\xBF") {
        octets.remove_prefix(3);
    }
    return std::string(octets);
}

// The date field of the first complete line (ended by CR LF) of the list whose code is `code`.
std::string DateDansLaListe(std::string_view liste, std::string_view code)
{
    // Each pass cuts a line off the front before looking at it, so the `continue` statements below
    // cannot meet the same line twice. Text after the last CR LF is not examined.
    for (auto fin = liste.find("\r\n"); fin != std::string_view::npos; fin = liste.find("\r\n")) {
        const std::string_view ligne = liste.substr(0, fin);
        liste.remove_prefix(fin + 2);
        if (SansBlancs(ligne).empty()) {
            continue;
        }
        std::vector<std::string_view> champs;
        std::string_view reste = ligne;
        // Stops at three fields or at the end of the line, whichever comes first.
        // "A£B£15/03/2024£C" gives A, B and 15/03/2024; "A£B" gives two fields and is passed over.
        for (auto sép = reste.find(SéparateurChamps); champs.size() < 3; sép = reste.find(SéparateurChamps)) {
            champs.push_back(reste.substr(0, sép));
            if (sép == std::string_view::npos) {
                break;
            }
            reste.remove_prefix(sép + SéparateurChamps.size());
        }
        if (champs.size() < 3) {
            continue;
        }
        if (SansBlancs(champs[0]) == code) {
            return std::string(SansBlancs(champs[2]));
        }
    }
    return {};
}

// A folder of this run only, in the temporary folder: a random name that no other user can
// foresee, readable and writable by this user alone (mkdtemp makes it 0700).
std::optional<std::filesystem::path> CréeDossierPrivé()
{
    std::error_code erreur;
    const std::filesystem::path base = std::filesystem::temp_directory_path(erreur);
    if (erreur) {
        return std::nullopt;
    }
    std::string modèle = (base / "calorvane-maj-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so `modèle` holds the real folder name
    // afterwards.
    if (::mkdtemp(modèle.data()) == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(modèle);
}

void Supprime(const std::filesystem::path& chemin)
{
    std::error_code ignorée;
    std::filesystem::remove_all(chemin, ignorée);
}

// The private folder goes with everything in it unless the installer in it is to be started.
class DossierDeTéléchargement {
public:
    explicit DossierDeTéléchargement(std::filesystem::path chemin) : m_chemin(std::move(chemin)) {}
    ~DossierDeTéléchargement()
    {
        if (!m_gardé) {
            Supprime(m_chemin);
        }
    }
    // Not copyable: the first copy destroyed would delete the folder while the other still refers
    // to it.
    DossierDeTéléchargement(const DossierDeTéléchargement&) = delete;
    DossierDeTéléchargement& operator=(const DossierDeTéléchargement&) = delete;
    const std::filesystem::path& Chemin() const { return m_chemin; }
    void Garde() { m_gardé = true; }

private:
    std::filesystem::path m_chemin;
    bool m_gardé = false;
};

// The download window stays open exactly while the download runs, whatever happens in it.
class FenêtreOuverte {
public:
    explicit FenêtreOuverte(AffichageTéléchargement& affichage) : m_affichage(affichage) { m_affichage.Ouvre(); }
    ~FenêtreOuverte() { Ferme(); }
    FenêtreOuverte(const FenêtreOuverte&) = delete;
    FenêtreOuverte& operator=(const FenêtreOuverte&) = delete;
    void Ferme()
    {
        // The flag makes a second call harmless, so an explicit Ferme followed by the destructor
        // closes the window once.
        if (m_ouverte) {
            m_ouverte = false;
            m_affichage.Ferme();
        }
    }

private:
    AffichageTéléchargement& m_affichage;
    bool m_ouverte = true;
};

void VérifieMiseAJour(const std::string& code, const Ports& ports, AffichageTéléchargement& affichage)
{
    const ProduitMiseAJour* produit = TrouveProduitMiseAJour(code);
    if (produit == nullptr) {
        return;
    }
    std::string serveur = ports.réglages.LitOuDéfaut(RéglageServeurMiseAJour, {});
    // Trailing slashes go so that an address typed with or without them gives the same requests.
    while (!serveur.empty() && serveur.back() == '/') {
        serveur.pop_back();
    }
    if (serveur.empty()) {
        return;
    }

    // The layouts differ: an installed "24/03/15" is year first and becomes 20240315, a published
    // "02/04/2024" is day first and becomes 20240402. Here the published date is later, so the
    // question is asked. The message shows both texts as they were read, not the converted ones.
    const std::string dateInstallée = LireDateInstallée(ports.réglages, produit->nomValeur);
    const std::string datePubliée = LireDateServeur(ports.http, serveur, code);
    // Both are eight digits, so comparing the texts compares the numbers.
    if (DateEnAAAAMMJJ(dateInstallée) >= FormatAAAAMMJJ(datePubliée)) {
        return;
    }

    const std::string question = std::string(TexteMiseAJourDisponible) + "\n" + std::string(TexteVersionLocale) +
                                 dateInstallée + "\n" + std::string(TexteVersionServeur) + datePubliée + "\n\n" +
                                 std::string(TexteSouhaitezVous);
    if (ports.dialogues.MsgBox(question, BoutonsMessage::OuiNon, IcôneMessage::Question,
                               std::string(TitreMiseAJourDisponible)) != RéponseMessage::Oui) {
        return;
    }

    const std::optional<std::filesystem::path> dossierCréé = CréeDossierPrivé();
    if (!dossierCréé) {
        ports.dialogues.MsgBox(std::string(TexteErreurTéléchargement), BoutonsMessage::OK, IcôneMessage::Critique);
        return;
    }
    // Declared outside the block below so that the folder outlives the download window and lasts
    // through the launch. Every way out from here on deletes it, an exception included, unless
    // Garde was called.
    DossierDeTéléchargement dossier(*dossierCréé);
    const std::filesystem::path cible = dossier.Chemin() / ("Setup_" + code + ".exe");

    IssueTéléchargement issue = IssueTéléchargement::Échec;
    {
        // The inner block closes the window before a message box reports the outcome.
        FenêtreOuverte fenêtre(affichage);
        ports.événements.DoEvents();
        issue = TéléchargerInstallateur(
            ports.http, serveur + std::string(produit->cheminInstallateur), cible,
            ports.réglages.LitOuDéfaut(RéglageClePubliqueMiseAJour, {}),
            [&affichage](std::int64_t reçus, std::int64_t total) { return affichage.Progression(reçus, total); });
    }

    switch (issue) {
    case IssueTéléchargement::Vérifié:
        dossier.Garde();  // the installer runs from it after this program has moved on
        ports.dialogues.MsgBox(std::string(TexteTéléchargementTerminé), BoutonsMessage::OK, IcôneMessage::Information);
        LancerInstallateur(ports, cible);
        break;
    case IssueTéléchargement::Échec:
        ports.dialogues.MsgBox(std::string(TexteErreurTéléchargement), BoutonsMessage::OK, IcôneMessage::Critique);
        break;
    // The user cancelled, so no message is shown; the folder is still removed on return.
    case IssueTéléchargement::Annulé:
        break;
    }
}

}  // namespace

// Finds the product whatever the case of the code. The result points into the product table, so
// the caller must not free it; it is null for an unknown code.
const ProduitMiseAJour* TrouveProduitMiseAJour(std::string_view code)
{
    const std::string cherché = EnMinusculesAscii(std::string(code));
    for (const ProduitMiseAJour& produit : ProduitsMiseAJour) {
        if (EnMinusculesAscii(std::string(produit.code)) == cherché) {
            return &produit;
        }
    }
    return nullptr;
}

void VérifierMiseAJour(const std::string& code, const Ports& ports, AffichageTéléchargement& affichage)
{
    // An exception thrown on the way still unwinds the guards in VérifieMiseAJour, so the window
    // is closed and the folder removed before it is swallowed here.
    try {
        VérifieMiseAJour(code, ports, affichage);
    } catch (...) {
        // Whatever went wrong (memory, the file system), the start-up goes on without the check.
    }
}

std::string LireDateInstallée(Réglages& réglages, std::string_view nomValeur)
{
    return réglages.LitOuDéfaut(std::string(nomValeur), std::string(DateInstalléeAbsente));
}

// Reads two-character groups at characters 0, 3 and 6 and puts "20" in front. Characters 2 and 5
// may be any separator, and what follows the eighth is ignored. A blank may stand for a leading
// zero: "24/ 3/15" gives 20240315. The groups are only checked to be numbers, not to form a real
// date.
std::string DateEnAAAAMMJJ(std::string_view texte)
{
    // Positions are counted in characters, because a separator outside ASCII takes several bytes
    // and would shift the later groups.
    const std::vector<std::string_view> c = Caractères(texte);
    if (c.size() < 8) {
        return std::string(DateIllisible);
    }
    std::string résultat = "20";
    for (const std::size_t position : {0u, 3u, 6u}) {
        const std::string groupe = std::string(c[position]) + std::string(c[position + 1]);
        const std::optional<int> n = LitEntier(SansBlancs(groupe), 1, 2);
        if (!n) {
            return std::string(DateIllisible);
        }
        résultat += DeuxChiffres(*n);
    }
    return résultat;
}

// An empty text stands for both a failed request and a code not in the list; FormatAAAAMMJJ turns
// it into DateIllisible.
std::string LireDateServeur(ClientHttp& http, const std::string& serveur, const std::string& code)
{
    const RéponseHttp réponse = http.Get({serveur + std::string(CheminListeProduits), {}, DélaiListeMs});
    if (!réponse.réussi()) {
        return {};
    }
    return DateDansLaListe(TexteDeLaRéponse(réponse), code);
}

// Takes day, month and a four-digit year, with one or two digits for the first two: "5.3.2024"
// gives 20240305.
std::string FormatAAAAMMJJ(std::string_view texte)
{
    texte = SansBlancs(texte);
    const auto premier = texte.find_first_of("/-.");
    if (premier == std::string_view::npos) {
        return std::string(DateIllisible);
    }
    // The second separator must be the same character as the first, so "15/03-2024" is refused.
    const auto second = texte.find(texte[premier], premier + 1);
    if (second == std::string_view::npos) {
        return std::string(DateIllisible);
    }
    const std::optional<int> jour = LitEntier(texte.substr(0, premier), 1, 2);
    const std::optional<int> mois = LitEntier(texte.substr(premier + 1, second - premier - 1), 1, 2);
    const std::optional<int> année = LitEntier(texte.substr(second + 1), 4, 4);
    // The order of the tests matters: the values are known to be present before they are read, and
    // the month is in range before JoursDuMois indexes with it. 29/02/2023 fails the last test,
    // 29/02/2024 passes. A year from 1000 up keeps the result at eight digits.
    if (!jour || !mois || !année || *année < 1000 || *mois < 1 || *mois > 12 || *jour < 1 ||
        *jour > JoursDuMois(*mois, *année)) {
        return std::string(DateIllisible);
    }
    return std::to_string(*année) + DeuxChiffres(*mois) + DeuxChiffres(*jour);
}

// Returns Vérifié only when the file at `chemin` matches its detached signature under
// `cléPublique`. A failed or cancelled download, or a failed signature check, removes the file
// first, so no unverified installer is left at that path.
IssueTéléchargement TéléchargerInstallateur(ClientHttp& http, const std::string& adresse,
                                            const std::filesystem::path& chemin, std::string_view cléPublique,
                                            const ProgressionTéléchargement& progression)
{
    // Without a usable key nothing downloaded could ever be started: no need to fetch it.
    if (!CléPubliqueLisible(cléPublique)) {
        return IssueTéléchargement::Échec;
    }
    const std::vector<std::pair<std::string, std::string>> entêtes{{"User-Agent", std::string(AgentMiseAJour)}};
    const RéponseHttp installateur = http.Télécharge({adresse, entêtes, DélaiSilenceTéléchargementMs},
                                                     chemin.string(), progression);
    if (!installateur.réussi()) {
        Supprime(chemin);
        // Cancelling also counts as an unsuccessful response, so `annulé` is what separates the
        // user's choice from a real failure.
        return installateur.annulé ? IssueTéléchargement::Annulé : IssueTéléchargement::Échec;
    }
    const RéponseHttp signature =
        http.Get({adresse + std::string(ExtensionSignature), entêtes, DélaiSignatureMs});
    // A signature that cannot be fetched is treated like one that does not match.
    if (!signature.réussi() || !VérifieSignatureDétachée(chemin, signature.corps, cléPublique)) {
        Supprime(chemin);
        return IssueTéléchargement::Échec;
    }
    std::error_code erreur;
    return std::filesystem::is_regular_file(chemin, erreur) ? IssueTéléchargement::Vérifié
                                                           : IssueTéléchargement::Échec;
}

void LancerInstallateur(const Ports& ports, const std::filesystem::path& chemin)
{
    // Checked again because a message box was open since the download ended, and the file may have
    // gone meanwhile.
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(chemin, erreur)) {
        ports.dialogues.MsgBox(std::string(TexteInstallateurIntrouvable) + chemin.string(), BoutonsMessage::OK,
                               IcôneMessage::Critique);
        return;
    }
    const RésultatOuverture résultat = ports.programmes.OuvreDocument(chemin.string());
    if (résultat != RésultatOuverture::Ouvert) {
        ports.dialogues.MsgBox(std::string(TexteErreurLancement) + std::to_string(CodeRetourShell(résultat)),
                               BoutonsMessage::OK, IcôneMessage::Critique);
        return;
    }
    ports.dialogues.MsgBox(std::string(TexteInstallationLancée), BoutonsMessage::OK, IcôneMessage::Information);
}
