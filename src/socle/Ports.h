#pragma once
// The ports: what the desktop gives the programs (dialogs, starting programs and opening documents,
// clipboard, printer, screen capture, HTTP, settings, pending events), as small interfaces.
// Qt implements them in plateforme/; tests use the scripted fakes of PortsFactices.h. Windows
// receive the whole set as one `Ports` value, so a test swaps every port at once.
#include "socle/Resultat.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Dialogs

enum class BoutonsMessage { OK, OKAnnuler, AbandonRéessayerIgnorer, OuiNonAnnuler, OuiNon, RéessayerAnnuler };
enum class IcôneMessage { Aucune, Critique, Question, Exclamation, Information };
enum class RéponseMessage { OK, Annuler, Abandonner, Réessayer, Ignorer, Oui, Non };

// The answers a box with these buttons can give, in the order of its buttons.
std::vector<RéponseMessage> RéponsesPossibles(BoutonsMessage boutons);
// The answer of a box closed without a choice (Escape or its close box): Annuler when it has that
// button, Non for a Yes/No box, OK for a box with OK alone, Abandonner for Abort/Retry/Ignore.
RéponseMessage RéponseSansChoix(BoutonsMessage boutons);

// A file dialog. `filtre` is written as the suite writes it: description and pattern(s) in
// pairs separated by "|", patterns separated by ";" ("Tubes (*.txt)|*.txt").
struct DemandeFichier {
    std::string titre;
    std::string dossier;      // initial folder, empty for the current one
    std::string filtre;
    int indexFiltre = 1;      // 1-based pair of `filtre` selected at first
    std::string nomFichier;   // initial file name
};

class Dialogues {
public:
    virtual ~Dialogues() = default;
    // A modal message box. An empty title shows the program's own title.
    RéponseMessage MsgBox(const std::string& texte, BoutonsMessage boutons = BoutonsMessage::OK,
                          IcôneMessage icône = IcôneMessage::Aucune, const std::string& titre = {})
    {
        return MontreMessage(texte, boutons, icône, titre);
    }
    // A one-line question; nullopt when cancelled.
    std::optional<std::string> InputBox(const std::string& invite, const std::string& titre = {},
                                        const std::string& défaut = {})
    {
        return DemandeSaisie(invite, titre, défaut);
    }
    // File dialogs: the chosen full path, or nullopt when cancelled. The Open dialog lets the user
    // type a file that does not exist; the Save dialog asks before overwriting a file.
    virtual std::optional<std::string> ShowOpen(const DemandeFichier& demande) = 0;
    virtual std::optional<std::string> ShowSave(const DemandeFichier& demande) = 0;

protected:
    virtual RéponseMessage MontreMessage(const std::string& texte, BoutonsMessage boutons,
                                         IcôneMessage icône, const std::string& titre) = 0;
    virtual std::optional<std::string> DemandeSaisie(const std::string& invite, const std::string& titre,
                                                     const std::string& défaut) = 0;
};

// ---------------------------------------------------------------------------------------------
// Starting programs, opening documents and links

// Outcome of opening a document or a link with its associated program. Échec: no program took it
// (none associated with its type, or the one associated failed to start).
enum class RésultatOuverture { Ouvert, FichierIntrouvable, FichierIllisible, AdresseRefusée, Échec };

// The return code the classic shell's document opening gave for the same outcome, which the
// suite's messages number their failures by: above 32 for success, 2 file not found, 5 access
// denied (an existing file that cannot be read, or a refused address), 31 no association.
int CodeRetourShell(RésultatOuverture résultat);

class Programmes {
public:
    virtual ~Programmes() = default;
    // Starts the program `nom` of the suite folder (or of its sub-folder `sousDossier`), found
    // without regard to case; when no file has that name and it ends with ".exe", the file without
    // that extension is taken. Both must be single names: a separator, "..", or a control character
    // is refused. The file must be a regular executable file. No shell is involved; the program
    // gets `arguments` (usually none), the suite folder as working folder, and is not waited for.
    Résultat LanceProgramme(const std::string& nom, const std::string& sousDossier = {},
                            const std::vector<std::string>& arguments = {})
    {
        return Lance(nom, sousDossier, arguments);
    }
    // Opens an existing file with the program associated with it; Échec (no association) when
    // the desktop has no program for its type or the opener fails.
    virtual RésultatOuverture OuvreDocument(const std::string& chemin) = 0;
    // Opens an "http://" or "https://" address in the browser; any other address is refused.
    virtual RésultatOuverture OuvreLien(const std::string& adresse) = 0;

protected:
    virtual Résultat Lance(const std::string& nom, const std::string& sousDossier,
                           const std::vector<std::string>& arguments) = 0;
};

// `texte` with its ASCII capitals made small (names, keys and URL schemes compared without case).
std::string EnMinusculesAscii(std::string texte);

// Whether `nom` may name a file of a folder: not empty, not "." or "..", no separator, no control
// character.
bool EstNomSimple(const std::string& nom);
// Whether `adresse` begins with "http://" or "https://" (any case) and has a host after it.
bool EstAdresseWeb(const std::string& adresse);

// ---------------------------------------------------------------------------------------------
// Images (clipboard, screen capture, printer)

// A picture as 32-bit pixels 0xAARRGGBB, rows from the top, `largeur` pixels a row.
struct ImagePixels {
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint32_t> pixels;

    bool estVide() const { return largeur <= 0 || hauteur <= 0; }
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * largeur + x]; }
    bool operator==(const ImagePixels&) const = default;
};

class PressePapiers {
public:
    virtual ~PressePapiers() = default;
    virtual void Efface() = 0;
    // The clipboard's text, nullopt when it holds no text (a picture only, or nothing).
    virtual std::optional<std::string> Texte() = 0;
    virtual void MetTexte(const std::string& texte) = 0;
    virtual std::optional<ImagePixels> Image() = 0;
    // Replaces the clipboard's content with the picture.
    virtual void MetImage(const ImagePixels& image) = 0;
};

struct InfosÉcran {
    int largeurPixels = 0;
    int hauteurPixels = 0;
    double pixelsParPouceX = 96;
    double pixelsParPouceY = 96;
};

class CaptureÉcran {
public:
    virtual ~CaptureÉcran() = default;
    virtual InfosÉcran Écran() = 0;  // the primary screen
    // The whole primary screen; nullopt when the capture failed.
    virtual std::optional<ImagePixels> Capture() = 0;
};

// ---------------------------------------------------------------------------------------------
// Printer

enum class OrientationPapier { Portrait, Paysage };

class Surface;  // socle/Surface.h

// The printable area of the page of the current printer, in twips (1/1440 inch), with the
// printer's resolution, and the whole sheet of paper in the present orientation (a page laid out
// from the paper's edges, as the suite's prints place their footers, reads these).
struct PageImprimable {
    double largeurTwips = 0;
    double hauteurTwips = 0;
    int pointsParPouceX = 0;
    int pointsParPouceY = 0;
    double largeurPapierTwips = 0;
    double hauteurPapierTwips = 0;
};

class Imprimante {
public:
    virtual ~Imprimante() = default;
    virtual std::vector<std::string> Imprimantes() = 0;      // installed printers, system order
    virtual std::string ImprimanteCourante() = 0;            // "" when there is none
    virtual bool ChoisitImprimante(const std::string& nom) = 0;  // false: no such printer
    // Paper sizes are the suite's paper numbers (9 A4, 8 A3, 11 A5, ...); 0 when unknown.
    virtual int PapierCourant() = 0;
    virtual bool ChoisitPapier(int numéroPapier) = 0;        // false: refused, paper unchanged
    // The ISO size A0 to A6 (`numéroA` 0 to 6), which the paper numbers lack for A0 and A1;
    // false: refused or not an A size, paper unchanged.
    virtual bool ChoisitFormatIsoA(int numéroA) = 0;
    // The paper numbers of A0 to A6, 0 where there is none.
    static constexpr int NumérosPapierIsoA[7] = {0, 0, 66, 8, 9, 11, 70};
    virtual void ChoisitOrientation(OrientationPapier orientation) = 0;
    // The printer-setup dialog; false when cancelled.
    virtual bool DialogueImpression() = 0;
    virtual PageImprimable Page() = 0;
    // One document: begin, draw, new pages, end (which sends it) or abandon.
    virtual Résultat DébutDocument(const std::string& titre) = 0;
    virtual Résultat DessineImage(const ImagePixels& image, double xTwips, double yTwips,
                                  double largeurTwips, double hauteurTwips) = 0;
    virtual Résultat NouvellePage() = 0;
    virtual Résultat FinDocument() = 0;
    virtual void AbandonneDocument() = 0;
    // The page being printed as a drawing surface, valid from DébutDocument to FinDocument or
    // AbandonneDocument (NouvellePage keeps it): twips from the top-left corner of the printable
    // area at the printer's resolution, black on white, "Arial" 8 points at the start of the
    // document; scale, position and font carry over from page to page. Outside a document it
    // draws nothing.
    virtual Surface& SurfacePage() = 0;
};

// ---------------------------------------------------------------------------------------------
// HTTP

struct RequêteHttp {
    std::string adresse;
    std::vector<std::pair<std::string, std::string>> entêtes;
    // A GET gives up after this time; a download gives up when nothing arrives for this time.
    int délaiMs = 30000;
};

struct RéponseHttp {
    int statut = 0;                    // HTTP status, 0 when no answer came
    std::vector<std::uint8_t> corps;   // the body (GET only)
    std::string typeContenu;           // Content-Type header, as sent
    std::string erreur;                // French text of a failure, empty when an answer came
    bool annulé = false;               // the download was cancelled by its progress callback

    bool réussi() const { return erreur.empty() && !annulé && statut == 200; }
};

// Called as bytes arrive, and at short intervals while none come: received so far, expected total
// (-1 when unknown); false cancels at once.
using ProgressionTéléchargement = std::function<bool(std::int64_t reçus, std::int64_t total)>;

class ClientHttp {
public:
    virtual ~ClientHttp() = default;
    // Only "https://" addresses are accepted, and "http://" on the local machine.
    virtual RéponseHttp Get(const RequêteHttp& requête) = 0;
    // Saves the body of a 200 answer to `chemin`, replacing the file whole; any other outcome
    // leaves the file as it was.
    virtual RéponseHttp Télécharge(const RequêteHttp& requête, const std::string& chemin,
                                   const ProgressionTéléchargement& progression) = 0;
};

// Whether a client may send a request to `adresse`: https, or http to the local machine.
bool AdresseHttpPermise(const std::string& adresse);
// The answer of a client to an address it does not send a request to.
RéponseHttp RéponseAdresseRefusée(const std::string& adresse);

// ---------------------------------------------------------------------------------------------
// Settings of the suite (a file of the suite folder; never the user's or the system's settings)

class Réglages {
public:
    virtual ~Réglages() = default;
    // The value of `clé` (compared without regard to case), nullopt when the file has none.
    virtual std::optional<std::string> Lit(const std::string& clé) = 0;
    std::string LitOuDéfaut(const std::string& clé, const std::string& défaut)
    {
        return Lit(clé).value_or(défaut);
    }
};

// ---------------------------------------------------------------------------------------------
// Letting pending window events through during long work

class BoucleÉvénements {
public:
    virtual ~BoucleÉvénements() = default;
    virtual void DoEvents() = 0;
    // Lets pending events through but the user's (keys, mouse): the windows repaint, nothing the
    // user does starts meanwhile.
    virtual void DoEventsSansSaisie() = 0;
    // The instant now, on a clock that never goes back: what long work reads to let events
    // through and to repaint its progress at a bounded rate rather than at every step.
    virtual std::chrono::steady_clock::time_point Maintenant() { return std::chrono::steady_clock::now(); }
};

// ---------------------------------------------------------------------------------------------

struct Ports {
    Dialogues& dialogues;
    Programmes& programmes;
    PressePapiers& pressePapiers;
    Imprimante& imprimante;
    CaptureÉcran& captureÉcran;
    ClientHttp& http;
    Réglages& réglages;
    BoucleÉvénements& événements;
};

// The set the program's windows use. main() installs the Qt set, a test its fakes; the caller
// keeps the ports alive while installed.
void InstallePorts(const Ports& ports);
void DésinstallePorts();
bool PortsSontInstallés();
// Ends the program with a message on the error output when none are installed: a window
// created before its ports is a fault of the program, not of the user.
const Ports& PortsInstallés();

// Installs a set for the life of this object.
class InstallationPorts {
public:
    explicit InstallationPorts(const Ports& ports) { InstallePorts(ports); }
    ~InstallationPorts() { DésinstallePorts(); }
    InstallationPorts(const InstallationPorts&) = delete;
    InstallationPorts& operator=(const InstallationPorts&) = delete;
};
