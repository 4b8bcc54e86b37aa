#pragma once
// The project commands of the main window as far as they go without its controls: the Save and
// Open dialogs and their choices, the question before unsaved changes are dropped, the messages of
// a failed save or a bad file. The window gives the view and the settings as plain values and
// applies what comes back.
#include "mainwindow/FichierProjet.h"
#include "socle/Ports.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The title of the window after New, before the version text is appended.
inline constexpr std::string_view TitreNouveauFichier = " Nouveau fichier.";
// The question before a project with unsaved changes is closed or replaced.
inline constexpr std::string_view QuestionEnregistrerModifications = "Enregistrer les modifications ?";
inline constexpr std::string_view FiltreEnregistrementProjet = "hvx|*.hvx";
inline constexpr std::string_view FiltreOuvertureProjet = "Hydravex (*.hvx)| *.hvx";

enum class IssueEnregistrement { Enregistré, Annulé, Échoué };

// The Save dialog of a project without a path: title "Calorvane.", the projects folder, no name,
// the filter "hvx|*.hvx".
DemandeFichier DemandeEnregistrementProjet(const std::filesystem::path& dossierSuite);

// Save (`MnuEnregistrer_Click`). A project without a path first asks for a name in the Save
// dialog: a cancel writes nothing and leaves the path empty; otherwise CheminFichierProjet
// becomes the chosen name with ".hvx" appended unless it ends exactly so. The project is then
// written at CheminFichierProjet in one atomic step; a failure keeps the old file whole and shows
// "Erreur lors de l'enregistrement de " + path + "." (critical icon, title "Calorvane.").
IssueEnregistrement EnregistreProjet(Dialogues& dialogues, VariablesCommunes& variables, const VueProjet& vue,
                                     const RéglagesCalcul& réglages, const std::filesystem::path& dossierSuite,
                                     const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système());

// Before closing the window, New or Open drop the current project: with unsaved changes the user
// is asked "Enregistrer les modifications ?" (Oui / Non / Annuler, question icon, title
// "Calorvane."). Oui runs `enregistre` and goes on only when the project was saved; Non goes on;
// Annuler (or closing the box) stops. Without unsaved changes it goes on without a question.
bool AbandonProjetAccepté(Dialogues& dialogues, bool modifié, const std::function<IssueEnregistrement()>& enregistre);

// What the Open dialog gave.
struct ChoixOuverture {
    enum class Genre { Annulé, ÉtudeSdv, Projet };
    Genre genre = Genre::Annulé;
    std::string chemin;
};

// The Open dialog (filter "Hydravex (*.hvx)| *.hvx"), started in the folder of the project open
// (`cheminProjet`, empty for a new one), else in the suite's projects folder as Save's dialog.
// A cancel or an empty name is Annulé; a name whose last four characters are exactly ".sdv" is a
// heat-loss study; any other is a project.
ChoixOuverture DemandeOuvertureProjet(Dialogues& dialogues, const std::filesystem::path& dossierSuite,
                                      const std::string& cheminProjet);

// Reads and checks the project at `chemin` into `projet` (changed only on success). A missing,
// unreadable or bad file shows its message (critical icon, title "Calorvane.") and gives false;
// so does a file too large for the memory left, with MessageProjetTropVolumineux.
bool LitProjetOuSignale(Dialogues& dialogues, const std::filesystem::path& chemin, ProjetLu& projet);
// "Le fichier " + chemin + " est trop volumineux pour la mémoire disponible."
std::string MessageProjetTropVolumineux(const std::string& chemin);
