/*
 * Turns the window's events into work on the two grids, their files and the window interface. The
 * lists are read at start-up and written back at page changes and at closing; in between, the
 * grids hold the current data. page_ is the page shown, while grilleCourante_ changes only on the
 * register and links pages and tells the editor and search handlers which grid to act on.
 * Démarrage has to come first, because a later page change or closing writes whatever the grids
 * hold.
 */
#include "launcher/Lanceur.h"

#include "launcher/EditionListes.h"
#include "launcher/GrillesListes.h"
#include "launcher/MenuProgrammes.h"
#include "launcher/NavigateurEtudes.h"
#include "socle/CaracteresRefuses.h"

// Both list files are built from dossier_, not from the moved-from parameter, so dossier_ must
// stay declared before them in the class.
ÉtatLanceur::ÉtatLanceur(const Ports& ports, std::filesystem::path dossier, Grille& registre, Grille& liens,
                         FenêtreLanceur& fenêtre)
    : ports_(ports),
      dossier_(std::move(dossier)),
      registre_(registre),
      liens_(liens),
      fenêtre_(fenêtre),
      fichierRegistre_(dossier_, NomRegistreEtudes, ChampsRegistre),
      fichierLiens_(dossier_, NomListeLiens, ChampsLiens)
{
}

void ÉtatLanceur::Démarrage()
{
    PrépareGrilleRegistre(registre_);
    const auto études = fichierRegistre_.Charge(ports_.dialogues);
    const auto liens = fichierLiens_.Charge(ports_.dialogues);
    ChargeRegistre(registre_, études);
    fenêtre_.PlaceNavigateur();
    PrépareGrilleLiens(liens_);
    ChargeLiens(liens_, liens);
    page_ = PageApplications;
    // Writes both lists, so it must follow both loadings: earlier, it would save grids not yet
    // filled.
    PageChangée(PageApplications);
    grilleCourante_ = 0;
}

void ÉtatLanceur::PageChangée(int page)
{
    page_ = page;
    int recherche = -1;
    switch (page) {
    case PageDossiers:
        fenêtre_.FiltreFichiers();
        recherche = RechercheDossiers;
        break;
    case PageRéférences:
        grilleCourante_ = 0;
        recherche = RechercheRéférences;
        break;
    case PageLiens:
        grilleCourante_ = 1;
        recherche = RechercheLiens;
        break;
    default: break;
    }
    if (recherche >= 0) {
        fenêtre_.ActiveRecherche(recherche);
        fenêtre_.MontrePicture1(false);
    }
    // The list whose page is opening is not written: going to page 3 saves only the register,
    // going to page 0 or 1 saves both.
    if (page != PageRéférences) Enregistre(fichierRegistre_, registre_);
    if (page != PageLiens) Enregistre(fichierLiens_, liens_);
    fenêtre_.MontrePicture1(page == PageApplications);
}

void ÉtatLanceur::Fermeture()
{
    Enregistre(fichierRegistre_, registre_);
    Enregistre(fichierLiens_, liens_);
}

void ÉtatLanceur::Enregistre(FichierListe& fichier, const Grille& grille)
{
    fichier.Enregistre(grille, ports_.dialogues);
}

// Arrow moves and search hits end here too, so landing on a filled Lien opens it just as a click
// does, without placing the editor.
void ÉtatLanceur::ClicGrille(int i)
{
    Grille& grille = GrilleListe(i);
    if (i == 1) {
        fenêtre_.ActiveCommand3(grille.Col() == ColonneNom);
        if (grille.Col() == ColonneLien) {
            const std::string lien = grille.Text();
            if (!EstBlanc(lien)) {
                OuvreLienListe(lien, ports_.programmes);
                return;
            }
        }
    }
    if (grille.Row() > 0) fenêtre_.PlaceÉditeur(i);
}

bool ÉtatLanceur::ÉditeurModifié(const std::string& texte)
{
    Grille& grille = GrilleListe(grilleCourante_);
    if (RefuséSurUneLigne(texte)) {
        // Written, it would come back as "?" (or cut at the line break): the cell keeps its text.
        fenêtre_.ÉcritÉditeur(grilleCourante_, grille.Text());
        ports_.dialogues.MsgBox(std::string(MessageCaractèresRefusés), BoutonsMessage::OK, IcôneMessage::Exclamation,
                                std::string(TitreCaractèresRefusés));
        return false;
    }
    if (grille.Text() != texte) grille.SetTextMatrix(grille.Row(), grille.Col(), texte);
    return true;
}

void ÉtatLanceur::ToucheÉditeur(Touche touche)
{
    if (DéplaceCellule(GrilleListe(grilleCourante_), touche)) ClicGrille(grilleCourante_);
}

void ÉtatLanceur::ToucheGrille(int i, Touche touche)
{
    AjouteLigneSiDernière(GrilleListe(i), touche);
}

void ÉtatLanceur::GrilleDéfilée()
{
    fenêtre_.CacheÉditeur(grilleCourante_);
}

// The "::" is needed because the method hides the free function of the same name. Emptying the
// editor reaches the cell through ÉditeurModifié, which writes to grid grilleCourante_, so the
// register must be the current grid.
void ÉtatLanceur::InsèreLigneRegistre()
{
    ::InsèreLigneRegistre(registre_);
    fenêtre_.ÉcritÉditeur(0, "");
    ÉditeurSurCelluleCourante();
}

void ÉtatLanceur::SupprimeLigneRegistre()
{
    // The row goes first: the editor's change handler then writes the returned text into the cell
    // current after the removal.
    const std::string texte = ::SupprimeLigneRegistre(registre_);
    fenêtre_.ÉcritÉditeur(0, texte);
    ÉditeurSurCelluleCourante();
}

void ÉtatLanceur::ÉditeurSurCelluleCourante()
{
    // The buttons make column 0 current, where the editor now writes: a shown editor goes over
    // that cell, so that what the user types lands where it is seen.
    if (fenêtre_.ÉditeurVisible(0)) fenêtre_.PlaceÉditeur(0);
}

void ÉtatLanceur::SupprimeLigneLiens()
{
    ::SupprimeLigneLiens(liens_);
    fenêtre_.CacheÉditeur(1);
}

void ÉtatLanceur::ToucheRecherche(Touche touche, std::string_view texte)
{
    if (RechercheGrille(GrilleListe(grilleCourante_), texte, touche)) ClicGrille(grilleCourante_);
}

void ÉtatLanceur::ClicImage(int index)
{
    LanceProgrammeDuMenu(index, ports_, [this] { fenêtre_.Réduit(); });
}

void ÉtatLanceur::OuvreÉtude(const std::filesystem::path& dossier, const std::string& nom)
{
    if (page_ != PageDossiers) return;
    // The result can be dropped, since ShellEx has already shown any failure.
    ShellEx((dossier / nom).string(), ports_.programmes, ports_.dialogues);
}
