#pragma once
// The update check of Hydravex's start-up (and of every New): the release date of the installed
// product is compared with the date the maker publishes in its product list; when the published
// date is later, the user is asked, and on a yes the installer is downloaded, its detached
// signature checked against the publisher's public key, and only then opened.
//
// Everything it needs comes from the suite's settings file ("Calorvane.ini"), which the check
// only reads:
//   ServeurMiseAJour     = https://maj.exemple.fr:8443
//       the maker's server: scheme, host and port (https; http only on the local machine).
//       Without it the check does nothing at all.
//   ClePubliqueMiseAJour = MCowBQYDK2VwAyEA…
//       the publisher's public key: the text of its PEM file ("-----BEGIN PUBLIC KEY-----" …) on
//       one line, the armour lines optional. Ed25519, or RSA with SHA-256.
//   id71                 = 25-03-07
//       the release date of the installed Hydravex, under the product's value name (yy-mm-dd),
//       written by its installer.
// The server publishes "/Tarif/Tarif.txt" and, beside each installer, its detached signature
// under the installer's path followed by ".sig" (the raw signature bytes, as
// `openssl pkeyutl -sign -rawin` writes them for Ed25519, or `openssl dgst -sha256 -sign` for RSA).
//
// Fail closed: the installer goes into a private folder made for this run (mode 0700, random
// name), a file without the publisher's valid signature is deleted and never opened, and a list
// that cannot be fetched means no offer. Nothing in the check can stop the start-up.
#include "socle/Ports.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr const char* RéglageServeurMiseAJour = "ServeurMiseAJour";
inline constexpr const char* RéglageClePubliqueMiseAJour = "ClePubliqueMiseAJour";

// One product the check knows.
struct ProduitMiseAJour {
    std::string_view code;                // as the product list names it
    std::string_view nomValeur;           // settings key of its installed release date
    std::string_view cheminInstallateur;  // path of its installer on the server
};

// Ventrabel (first and second edition), Pomerast (first and second edition), Hydravex, Brumalia.
inline constexpr std::array<ProduitMiseAJour, 6> ProduitsMiseAJour{{
    {"VNPA", "id51", "/Telechargement/Logiciels/Setup_VNPA.exe"},
    {"VNPB", "id51", "/Telechargement/Logiciels/Setup_VNPB.exe"},
    {"PMPA", "id61", "/Telechargement/Logiciels/Setup_PMPA.exe"},
    {"PMPB", "id61", "/Telechargement/Logiciels/Setup_PMPB.exe"},
    {"HY", "id71", "/Telechargement/Logiciels/Setup_HY.exe"},
    {"BR", "id81", "/Telechargement/Logiciels/Setup_BR.exe"},
}};

inline constexpr std::string_view CheminListeProduits = "/Tarif/Tarif.txt";
inline constexpr std::string_view ExtensionSignature = ".sig";
inline constexpr std::string_view AgentMiseAJour = "ZR4-UpdateChecker/1.0";

// Time limits, so that the start-up never hangs on the network: the whole list request, the
// whole signature request, and the longest silence of the installer's download.
inline constexpr int DélaiListeMs = 5000;
inline constexpr int DélaiSignatureMs = 10000;
inline constexpr int DélaiSilenceTéléchargementMs = 30000;

inline constexpr std::string_view DateInstalléeAbsente = "00-00-00";
inline constexpr std::string_view DateIllisible = "19000101";

// The texts the user sees.
inline constexpr std::string_view TitreMiseAJourDisponible = "Mise à jour disponible";
inline constexpr std::string_view TexteMiseAJourDisponible = "Une mise à jour du logiciel est disponible.";
inline constexpr std::string_view TexteVersionLocale = "Version locale : ";
inline constexpr std::string_view TexteVersionServeur = "Version serveur : ";
inline constexpr std::string_view TexteSouhaitezVous = "Souhaitez-vous la télécharger et l'installer ?";
inline constexpr std::string_view TexteTéléchargementTerminé = "Téléchargement terminé. L'Installation va démarrer.";
inline constexpr std::string_view TexteErreurTéléchargement = "Erreur lors du téléchargement.";
inline constexpr std::string_view TexteInstallateurIntrouvable = "Fichier d'installation introuvable: ";
inline constexpr std::string_view TexteErreurLancement = "Erreur lancement installateur: ";
inline constexpr std::string_view TexteInstallationLancée =
    "Installation lancée avec succès !\nVeuillez suivre les instructions de l'installateur.";

// The download window as the check drives it: opened before the download, told of its progress,
// closed after it.
class AffichageTéléchargement {
public:
    virtual ~AffichageTéléchargement() = default;
    virtual void Ouvre() = 0;
    // Bytes received so far and expected in all (-1 when unknown); false once the user cancelled.
    virtual bool Progression(std::int64_t reçus, std::int64_t total) = 0;
    virtual void Ferme() = 0;
};

// The product of `code`, looked up without regard to case; null for a code the check does not know.
const ProduitMiseAJour* TrouveProduitMiseAJour(std::string_view code);

// The whole check for the product `code` ("HY" for Hydravex). Reports its own outcomes in message
// boxes; never throws.
void VérifierMiseAJour(const std::string& code, const Ports& ports, AffichageTéléchargement& affichage);

// The installed release date as written under `nomValeur`, or "00-00-00" when there is none.
std::string LireDateInstallée(Réglages& réglages, std::string_view nomValeur);

// "20" & yy & mm & dd from the two-character groups at positions 1–2, 4–5 and 7–8 of an installed
// date ("25-03-07" gives "20250307"); "19000101" for a text shorter than 8 characters or a group
// that is not a whole number of one or two digits.
std::string DateEnAAAAMMJJ(std::string_view texte);

// The published date of `code` in the product list of `serveur` (blanks trimmed), the date field
// of the first line whose code is exactly `code`; an empty text when no line has it, and also when
// the list cannot be fetched (no answer, a status other than 200): no offer then.
std::string LireDateServeur(ClientHttp& http, const std::string& serveur, const std::string& code);

// A date written day, month, four-digit year ("01/04/2025", "1-4-2025", "1.4.2025") as
// "yyyymmdd"; "19000101" for an empty text or one that is no date of the calendar.
std::string FormatAAAAMMJJ(std::string_view texte);

enum class IssueTéléchargement { Vérifié, Échec, Annulé };

// Downloads `adresse` into `chemin` and checks it against its detached signature (`adresse` +
// ".sig") and the public key `cléPublique` (see above). Vérifié exactly when the file is at
// `chemin` and its signature is valid; on any other outcome no file is left at `chemin`. A key
// that cannot be read fails before any request.
IssueTéléchargement TéléchargerInstallateur(ClientHttp& http, const std::string& adresse,
                                            const std::filesystem::path& chemin, std::string_view cléPublique,
                                            const ProgressionTéléchargement& progression);

// Opens the installer with its associated program and tells the user how it went; the program
// does not wait for it.
void LancerInstallateur(const Ports& ports, const std::filesystem::path& chemin);
