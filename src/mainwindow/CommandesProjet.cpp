/*
 * Runs the dialogs around saving, opening and dropping a project, and hands the file work to the
 * project reader and writer. Saving asks for a path only when the shared variables hold none; the
 * question about unsaved changes calls the save through a function it is given and looks at its
 * outcome. Failures of reading or writing end in the same critical message box, and the caller
 * gets a plain result to act on.
 */
#include "mainwindow/CommandesProjet.h"

#include <new>

namespace {

void MontreErreur(Dialogues& dialogues, const std::string& message)
{
    dialogues.MsgBox(message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreMessagesProjet));
}

}  // namespace

DemandeFichier DemandeEnregistrementProjet(const std::filesystem::path& dossierSuite)
{
    DemandeFichier demande;
    demande.titre = TitreMessagesProjet;
    demande.dossier = DossierProjets(dossierSuite).string();
    demande.filtre = FiltreEnregistrementProjet;
    return demande;
}

IssueEnregistrement EnregistreProjet(Dialogues& dialogues, VariablesCommunes& variables, const VueProjet& vue,
                                     const RéglagesCalcul& réglages, const std::filesystem::path& dossierSuite,
                                     const OpérationsEnregistrement& opérations)
{
    if (variables.CheminFichierProjet.empty()) {
        const std::optional<std::string> choisi = dialogues.ShowSave(DemandeEnregistrementProjet(dossierSuite));
        if (!choisi || choisi->empty()) return IssueEnregistrement::Annulé;
        // The path is stored before the write and stays after a failed one, so the next save goes
        // to the same file without asking.
        variables.CheminFichierProjet = NomProjetEnregistré(*choisi);
    }
    const Résultat r = EnregistreFichierProjet(variables.CheminFichierProjet, variables, vue, réglages, opérations);
    if (r) return IssueEnregistrement::Enregistré;
    MontreErreur(dialogues, r.message);
    return IssueEnregistrement::Échoué;
}

bool AbandonProjetAccepté(Dialogues& dialogues, bool modifié, const std::function<IssueEnregistrement()>& enregistre)
{
    if (!modifié) return true;
    switch (dialogues.MsgBox(std::string(QuestionEnregistrerModifications), BoutonsMessage::OuiNonAnnuler,
                             IcôneMessage::Question, std::string(TitreMessagesProjet))) {
    // A save that was cancelled in its dialog or that failed counts as a refusal, so the current
    // project is not dropped with its changes unsaved.
    case RéponseMessage::Oui: return enregistre() == IssueEnregistrement::Enregistré;
    case RéponseMessage::Non: return true;
    default: return false;
    }
}

ChoixOuverture DemandeOuvertureProjet(Dialogues& dialogues, const std::filesystem::path& dossierSuite,
                                      const std::string& cheminProjet)
{
    DemandeFichier demande;
    demande.filtre = FiltreOuvertureProjet;
    const std::filesystem::path dossierProjet = std::filesystem::path(cheminProjet).parent_path();
    // With an error code, a folder that cannot be examined gives false instead of throwing, and
    // the dialog falls back to the projects folder.
    std::error_code erreur;
    demande.dossier = (!dossierProjet.empty() && std::filesystem::is_directory(dossierProjet, erreur))
                          ? dossierProjet.string()
                          : DossierProjets(dossierSuite).string();
    const std::optional<std::string> choisi = dialogues.ShowOpen(demande);
    if (!choisi || choisi->empty()) return {};
    return {EstÉtudeSdv(*choisi) ? ChoixOuverture::Genre::ÉtudeSdv : ChoixOuverture::Genre::Projet, *choisi};
}

bool LitProjetOuSignale(Dialogues& dialogues, const std::filesystem::path& chemin, ProjetLu& projet)
{
    Résultat r = Résultat::Succès();
    // A file too large for the memory left is refused like a bad one, and the program goes on
    // with the drawing it has.
    try {
        // The reader fills a project of its own and moves it into `projet` at the end, so running
        // out of memory midway leaves `projet` as it was.
        r = LitFichierProjet(chemin, projet);
    } catch (const std::bad_alloc&) {
        r = Résultat::Échec(MessageProjetTropVolumineux(chemin.string()), chemin.string());
    }
    if (!r) MontreErreur(dialogues, r.message);
    return static_cast<bool>(r);
}

std::string MessageProjetTropVolumineux(const std::string& chemin)
{
    return "Le fichier " + chemin + " est trop volumineux pour la mémoire disponible.";
}
