#pragma once
// Scripted fakes of the ports, for the tests of every folder. Each dialog kind answers from its own
// queue of scripted answers, in order; every message shown, program started, document or link
// opened, HTTP request and print action is recorded. A dialog that finds no scripted answer (or
// an answer its buttons cannot give) is a fault of the test: it is added to `erreurs` and the
// dialog is answered as if cancelled. A message box with the OK button alone needs no script.
#include "socle/Ports.h"
#include "socle/Reglages.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct MessageAffiché {
    std::string texte;
    BoutonsMessage boutons = BoutonsMessage::OK;
    IcôneMessage icône = IcôneMessage::Aucune;
    std::string titre;
    RéponseMessage réponse = RéponseMessage::OK;  // what the fake answered
};

struct SaisieDemandée {
    std::string invite;
    std::string titre;
    std::string défaut;
};

struct FichierDemandé {
    bool enregistrement = false;  // Save dialog, else Open
    DemandeFichier demande;
};

class FauxDialogues : public Dialogues {
public:
    std::deque<RéponseMessage> réponsesMessages;              // boxes with more than OK
    std::deque<std::optional<std::string>> réponsesSaisies;    // nullopt: cancelled
    std::deque<std::optional<std::string>> réponsesOuverture;  // ShowOpen
    std::deque<std::optional<std::string>> réponsesEnregistrement;  // ShowSave

    std::vector<MessageAffiché> messages;
    std::vector<SaisieDemandée> saisies;
    std::vector<FichierDemandé> fichiers;
    std::vector<std::string> erreurs;

    std::optional<std::string> ShowOpen(const DemandeFichier& demande) override;
    std::optional<std::string> ShowSave(const DemandeFichier& demande) override;

protected:
    RéponseMessage MontreMessage(const std::string& texte, BoutonsMessage boutons, IcôneMessage icône,
                                 const std::string& titre) override;
    std::optional<std::string> DemandeSaisie(const std::string& invite, const std::string& titre,
                                             const std::string& défaut) override;

private:
    std::optional<std::string> RéponseFichier(std::deque<std::optional<std::string>>& file,
                                              bool enregistrement, const DemandeFichier& demande);
};

struct ProgrammeLancé {
    std::string nom;
    std::string sousDossier;
    std::vector<std::string> arguments;
    bool démarré = false;
};

class FauxProgrammes : public Programmes {
public:
    std::vector<std::string> absents;  // names (any case) that fail to start
    // Results of the next openings, in order; Ouvert once the queue is empty.
    std::deque<RésultatOuverture> résultatsOuverture;

    std::vector<ProgrammeLancé> lancements;  // every start asked for
    std::vector<std::string> documentsOuverts;
    std::vector<std::string> liensOuverts;

    RésultatOuverture OuvreDocument(const std::string& chemin) override;
    RésultatOuverture OuvreLien(const std::string& adresse) override;

protected:
    Résultat Lance(const std::string& nom, const std::string& sousDossier,
                   const std::vector<std::string>& arguments) override;

private:
    RésultatOuverture ProchainRésultat();
};

class FauxPressePapiers : public PressePapiers {
public:
    std::optional<std::string> texte;
    std::optional<ImagePixels> image;
    int nombreÉcritures = 0;  // MetTexte, MetImage and Efface

    void Efface() override;
    std::optional<std::string> Texte() override { return texte; }
    void MetTexte(const std::string& t) override;
    std::optional<ImagePixels> Image() override { return image; }
    void MetImage(const ImagePixels& i) override;
};

class FauxCaptureÉcran : public CaptureÉcran {
public:
    InfosÉcran écran{1280, 1024, 96, 96};
    std::optional<ImagePixels> contenu;  // what the screen shows; unset: a plain grey screen
    bool échoue = false;                 // the next captures fail
    int nombreCaptures = 0;

    InfosÉcran Écran() override { return écran; }
    std::optional<ImagePixels> Capture() override;
};

struct ActionImpression {
    enum class Genre { Début, Image, NouvellePage, Fin, Abandon, Texte };
    Genre genre = Genre::Début;
    std::string titre;  // Début
    ImagePixels image;  // Image
    // Image: the target box in twips. Texte: the text's top-left corner in the page surface's
    // scale units (twips unless the caller changed the scale).
    double x = 0, y = 0, largeur = 0, hauteur = 0;
    std::string texte;  // Texte
    double taille = 0;  // Texte: font size in points
    int papier = 0;
    OrientationPapier orientation = OrientationPapier::Portrait;
};

class SurfacePageFactice;

class FauxImprimante : public Imprimante {
public:
    std::vector<std::string> imprimantes{"Imprimante factice"};
    std::string courante = "Imprimante factice";
    std::vector<int> papiersAcceptés{8, 9, 11};
    std::vector<int> formatsIsoAcceptés{3, 4, 5};  // A3, A4, A5
    int papier = 9;
    // The ISO A size last chosen by ChoisitFormatIsoA (its paper number, or 0 for A0 and A1, goes
    // to `papier`); cleared by ChoisitPapier.
    std::optional<int> formatIsoA;
    OrientationPapier orientation = OrientationPapier::Portrait;
    // A4 portrait less 5 mm margins.
    PageImprimable page{11338, 16271, 600, 600, 11906, 16838};
    std::deque<bool> réponsesDialogue;  // printer-setup dialog: true validated, false cancelled
    // A printer that fails mid-job: the n-th action of this kind (Début, Image, NouvellePage or
    // Fin; counted from 1 over the fake's life) fails and is not recorded.
    std::optional<ActionImpression::Genre> genreEnÉchec;
    int occurrenceEnÉchec = 1;

    std::vector<ActionImpression> actions;
    std::vector<std::string> erreurs;

    std::vector<std::string> Imprimantes() override { return imprimantes; }
    std::string ImprimanteCourante() override { return courante; }
    bool ChoisitImprimante(const std::string& nom) override;
    int PapierCourant() override { return papier; }
    bool ChoisitPapier(int numéroPapier) override;
    bool ChoisitFormatIsoA(int numéroA) override;
    void ChoisitOrientation(OrientationPapier o) override { orientation = o; }
    bool DialogueImpression() override;
    PageImprimable Page() override;
    Résultat DébutDocument(const std::string& titre) override;
    Résultat DessineImage(const ImagePixels& image, double xTwips, double yTwips, double largeurTwips,
                          double hauteurTwips) override;
    Résultat NouvellePage() override;
    Résultat FinDocument() override;
    void AbandonneDocument() override;
    // Records each text printed as a Texte action (other shapes are kept by the surface only).
    Surface& SurfacePage() override;

    FauxImprimante();
    ~FauxImprimante() override;
    FauxImprimante(const FauxImprimante&) = delete;
    FauxImprimante& operator=(const FauxImprimante&) = delete;

private:
    friend class SurfacePageFactice;
    ActionImpression Action(ActionImpression::Genre genre) const;
    Résultat HorsDocument(const char* action);
    bool Échoue(ActionImpression::Genre genre);
    bool m_documentOuvert = false;
    int m_occurrences[6] = {};
    std::unique_ptr<SurfacePageFactice> m_surface;
};

struct TéléchargementDemandé {
    RequêteHttp requête;
    std::string chemin;
};

class FauxClientHttp : public ClientHttp {
public:
    // Answers of the next requests (GET and downloads share the queue), in order. A download
    // answered 200 writes the answer's body to its file.
    std::deque<RéponseHttp> réponses;

    std::vector<RequêteHttp> requêtes;  // every request sent, downloads included
    std::vector<TéléchargementDemandé> téléchargements;
    std::vector<std::string> erreurs;

    RéponseHttp Get(const RequêteHttp& requête) override;
    RéponseHttp Télécharge(const RequêteHttp& requête, const std::string& chemin,
                           const ProgressionTéléchargement& progression) override;

private:
    RéponseHttp ProchaineRéponse(const RequêteHttp& requête);
};

class FauxBoucleÉvénements : public BoucleÉvénements {
public:
    int appels = 0;
    int appelsSansSaisie = 0;
    std::function<void()> pendant;  // runs at each call, as a user action would
    // The clock moves on by `pas` at each reading: by default a second, so that whatever waits for
    // time to pass is always due and a test sees every step; 0 holds it still.
    std::chrono::steady_clock::time_point instant{};
    std::chrono::steady_clock::duration pas = std::chrono::seconds(1);
    // The real clock instead, as the program reads it: a benchmark then repaints and lets events
    // through as often as the program does, not at every step.
    bool horlogeRéelle = false;

    void DoEvents() override;
    void DoEventsSansSaisie() override { ++appelsSansSaisie; }
    std::chrono::steady_clock::time_point Maintenant() override
    {
        return horlogeRéelle ? std::chrono::steady_clock::now() : instant += pas;
    }
};

// Every fake, as one set of ports.
class PortsFactices {
public:
    FauxDialogues dialogues;
    FauxProgrammes programmes;
    FauxPressePapiers pressePapiers;
    FauxImprimante imprimante;
    FauxCaptureÉcran captureÉcran;
    FauxClientHttp http;
    RéglagesEnMémoire réglages;
    FauxBoucleÉvénements événements;

    Ports ports();
    // The faults of the test recorded by every fake.
    std::vector<std::string> Erreurs() const;
};
