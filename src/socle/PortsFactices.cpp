/*
 * Stands in for the desktop during tests: each fake records what the program asked and answers
 * from queues the test filled beforehand. An answer is taken from the front of its queue; when a
 * dialog or HTTP queue is empty, the fake notes an error and gives a cancelling or failing answer,
 * so the program under test goes on without waiting. The printer also follows the state of a
 * document, from beginning to end or abandon, and turns each step into an action in one ordered
 * list. PortsFactices::ports hands the fakes out as one set, and Erreurs gathers the faults noted
 * by the dialogs, the printer and the HTTP client.
 */
#include "socle/PortsFactices.h"

#include "socle/SurfaceEnregistree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Used in the error texts, so that a wrongly scripted answer can be recognised by name.
const char* NomRéponse(RéponseMessage r)
{
    switch (r) {
    case RéponseMessage::OK: return "OK";
    case RéponseMessage::Annuler: return "Annuler";
    case RéponseMessage::Abandonner: return "Abandonner";
    case RéponseMessage::Réessayer: return "Réessayer";
    case RéponseMessage::Ignorer: return "Ignorer";
    case RéponseMessage::Oui: return "Oui";
    case RéponseMessage::Non: return "Non";
    }
    return "?";
}

// Replaces the file whole with `octets`; false when it could not be written.
bool ÉcritFichierEntier(const std::string& chemin, const std::vector<std::uint8_t>& octets)
{
    // The bytes go to a neighbouring file first and take the final name only once complete, so a
    // failed write leaves the old content of `chemin` in place. Being in the same folder, the
    // rename does not have to cross file systems.
    const std::string provisoire = chemin + ".telechargement";
    {
        // The inner block closes the stream before the rename; some systems refuse to rename a
        // file that is still open.
        std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
        // Flushing brings out errors still hidden in the buffer. A failed opening is caught here
        // too, since the stream then stays in its failed state.
        if (!f.flush()) {
            return false;
        }
    }
    std::error_code e;
    std::filesystem::rename(provisoire, chemin, e);
    if (e) {
        // The removal reuses `e` only to avoid an exception; its outcome does not change the
        // answer.
        std::filesystem::remove(provisoire, e);
        return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

RéponseMessage FauxDialogues::MontreMessage(const std::string& texte, BoutonsMessage boutons, IcôneMessage icône,
                                     const std::string& titre)
{
    // A box with OK alone keeps this answer and takes nothing from the queue, so a test scripts
    // answers only for boxes that offer a choice.
    MessageAffiché m{texte, boutons, icône, titre, RéponseMessage::OK};
    if (boutons != BoutonsMessage::OK) {
        const auto possibles = RéponsesPossibles(boutons);
        if (réponsesMessages.empty()) {
            erreurs.push_back("Message sans réponse prévue : " + texte);
            // The box is treated as closed without a choice, which keeps the program on its
            // cautious path while the fault waits in `erreurs`.
            m.réponse = RéponseSansChoix(boutons);
        } else {
            m.réponse = réponsesMessages.front();
            réponsesMessages.pop_front();
            // A scripted answer must match a button of the box. With Annuler queued for an OuiNon
            // box, the answer is used up, an error is noted and the program receives Non.
            if (std::find(possibles.begin(), possibles.end(), m.réponse) == possibles.end()) {
                erreurs.push_back(std::string("Réponse ") + NomRéponse(m.réponse) +
                                  " impossible pour le message : " + texte);
                m.réponse = RéponseSansChoix(boutons);
            }
        }
    }
    messages.push_back(m);
    return m.réponse;
}

std::optional<std::string> FauxDialogues::DemandeSaisie(const std::string& invite, const std::string& titre,
                                                   const std::string& défaut)
{
    // Recorded before the queue is looked at, so a question without a scripted answer can still be
    // checked.
    saisies.push_back({invite, titre, défaut});
    if (réponsesSaisies.empty()) {
        erreurs.push_back("Saisie sans réponse prévue : " + invite);
        return std::nullopt;
    }
    // The answer may itself be nullopt, which plays a cancelled question without noting an error.
    // It is copied out because pop_front destroys the element.
    auto r = réponsesSaisies.front();
    réponsesSaisies.pop_front();
    return r;
}

// Shared by ShowOpen and ShowSave. The queue comes by reference so that the answer is removed from
// the caller's own queue; `enregistrement` marks the record and chooses the wording of the error.
std::optional<std::string> FauxDialogues::RéponseFichier(std::deque<std::optional<std::string>>& file,
                                                         bool enregistrement, const DemandeFichier& demande)
{
    fichiers.push_back({enregistrement, demande});
    if (file.empty()) {
        erreurs.push_back(std::string(enregistrement ? "Enregistrement" : "Ouverture") +
                          " de fichier sans réponse prévue : " + demande.titre);
        return std::nullopt;
    }
    auto r = file.front();
    file.pop_front();
    return r;
}

std::optional<std::string> FauxDialogues::ShowOpen(const DemandeFichier& demande)
{
    return RéponseFichier(réponsesOuverture, false, demande);
}

std::optional<std::string> FauxDialogues::ShowSave(const DemandeFichier& demande)
{
    return RéponseFichier(réponsesEnregistrement, true, demande);
}

// ---------------------------------------------------------------------------------------------

Résultat FauxProgrammes::Lance(const std::string& nom, const std::string& sousDossier,
                                        const std::vector<std::string>& arguments)
{
    ProgrammeLancé l{nom, sousDossier, arguments, false};
    Résultat r;
    // Names are compared without regard to ASCII case, as LanceProgramme promises: "TUBES.EXE" in
    // `absents` also makes "tubes.exe" missing.
    const bool absent = std::any_of(absents.begin(), absents.end(),
                                    [&](const std::string& a) { return EnMinusculesAscii(a) == EnMinusculesAscii(nom); });
    // The form of the names is checked before absence, so a name with a separator is reported as
    // refused even when it is also listed as absent. An empty sub-folder means the suite folder
    // and is accepted.
    if (!EstNomSimple(nom) || (!sousDossier.empty() && !EstNomSimple(sousDossier))) {
        r = Résultat::Échec("Nom de programme refusé : " + nom);
    } else if (absent) {
        r = Résultat::Échec("Programme introuvable : " + nom);
    } else {
        l.démarré = true;
    }
    // Refused and missing programs are recorded as well; `démarré` tells them from those that
    // started.
    lancements.push_back(l);
    return r;
}

// An empty queue means success here and notes no error, unlike the dialogs: a test scripts only
// the openings it wants to go wrong.
RésultatOuverture FauxProgrammes::ProchainRésultat()
{
    if (résultatsOuverture.empty()) {
        return RésultatOuverture::Ouvert;
    }
    const RésultatOuverture r = résultatsOuverture.front();
    résultatsOuverture.pop_front();
    return r;
}

RésultatOuverture FauxProgrammes::OuvreDocument(const std::string& chemin)
{
    documentsOuverts.push_back(chemin);
    return ProchainRésultat();
}

RésultatOuverture FauxProgrammes::OuvreLien(const std::string& adresse)
{
    liensOuverts.push_back(adresse);
    // A refused link is recorded but takes no scripted result, which stays in the queue for the
    // next accepted opening.
    if (!EstAdresseWeb(adresse)) {
        return RésultatOuverture::AdresseRefusée;
    }
    return ProchainRésultat();
}

// ---------------------------------------------------------------------------------------------

void FauxPressePapiers::Efface()
{
    // Clearing counts as a write too, so clearing and then setting a text adds two to
    // `nombreÉcritures`.
    texte.reset();
    image.reset();
    ++nombreÉcritures;
}

void FauxPressePapiers::MetTexte(const std::string& t)
{
    // The clipboard holds one kind of content at a time: a new text drives out the picture, as
    // MetImage drives out the text.
    image.reset();
    texte = t;
    ++nombreÉcritures;
}

void FauxPressePapiers::MetImage(const ImagePixels& i)
{
    texte.reset();
    image = i;
    ++nombreÉcritures;
}

// ---------------------------------------------------------------------------------------------

std::optional<ImagePixels> FauxCaptureÉcran::Capture()
{
    // Failed attempts are counted too. A scripted failure goes before a scripted picture, and
    // without either the screen is a plain grey one of the size given by `écran`.
    ++nombreCaptures;
    if (échoue) {
        return std::nullopt;
    }
    if (contenu) {
        return contenu;
    }
    ImagePixels gris;
    gris.largeur = écran.largeurPixels;
    gris.hauteur = écran.hauteurPixels;
    // The cast comes before the multiplication so that the product is computed in size_t and not
    // in int. The top byte FF is the alpha of 0xAARRGGBB, so the grey is opaque.
    gris.pixels.assign(static_cast<std::size_t>(gris.largeur) * gris.hauteur, 0xFFC0C0C0u);
    return gris;
}

// ---------------------------------------------------------------------------------------------

// The page of the fake printer: a recording surface whose texts also become Texte actions of the
// printer, in order with its images and pages.
class SurfacePageFactice final : public SurfaceEnregistrée {
public:
    // Keeps a reference to the printer, which must therefore outlive the surface; the printer
    // holds its own surface in `m_surface`.
    SurfacePageFactice(FauxImprimante& imprimante, int largeur, int hauteur, double résolutionX, double résolutionY)
        : SurfaceEnregistrée(largeur, hauteur, résolutionX, résolutionY), imprimante_(imprimante)
    {
    }

protected:
    void Dessine(const Tracé& tracé) override
    {
        // The base class receives each drawing first, whatever its kind; only texts go on to the
        // list of actions.
        SurfaceEnregistrée::Dessine(tracé);
        if (tracé.genre != GenreTracé::Texte) return;
        // The surface can still be held after the end of a document, so the state of the printer
        // is asked at each text. A text drawn then becomes an error and not an action.
        if (!imprimante_.m_documentOuvert) {
            imprimante_.erreurs.push_back("Texte hors d'un document : " + tracé.texte);
            return;
        }
        ActionImpression a = imprimante_.Action(ActionImpression::Genre::Texte);
        a.texte = tracé.texte;
        // The position is the first point of the drawing, or 0, 0 when it has none.
        a.x = tracé.points.empty() ? 0 : tracé.points.front().x;
        a.y = tracé.points.empty() ? 0 : tracé.points.front().y;
        a.taille = tracé.police.taille;
        imprimante_.actions.push_back(a);
    }

private:
    FauxImprimante& imprimante_;
};

// Defaulted after SurfacePageFactice, where the surface types are complete: destroying what a
// std::unique_ptr owns needs the complete type.
FauxImprimante::FauxImprimante() = default;
FauxImprimante::~FauxImprimante() = default;

// Counts the attempt and tells whether it is the one scripted to fail. With `genreEnÉchec` at
// NouvellePage and `occurrenceEnÉchec` at 2, the first new page passes, the second fails and the
// third passes. Call it exactly once per operation, as each call moves the count; DébutDocument
// does not start the counts again.
bool FauxImprimante::Échoue(ActionImpression::Genre genre)
{
    const int n = ++m_occurrences[static_cast<int>(genre)];
    return genreEnÉchec == genre && n == occurrenceEnÉchec;
}

// Creates the surface on first use. DébutDocument replaces it, so a reference obtained before the
// beginning of a document must not be used afterwards.
Surface& FauxImprimante::SurfacePage()
{
    if (!m_surface) {
        // Outside a document: a surface of the page whose texts are reported as faults.
        const PageImprimable p = Page();
        m_surface = std::make_unique<SurfacePageFactice>(*this, 1, 1, p.pointsParPouceX, p.pointsParPouceY);
    }
    return *m_surface;
}

bool FauxImprimante::ChoisitImprimante(const std::string& nom)
{
    if (std::find(imprimantes.begin(), imprimantes.end(), nom) == imprimantes.end()) {
        return false;
    }
    courante = nom;
    return true;
}

bool FauxImprimante::ChoisitPapier(int numéroPapier)
{
    if (std::find(papiersAcceptés.begin(), papiersAcceptés.end(), numéroPapier) == papiersAcceptés.end()) {
        return false;
    }
    papier = numéroPapier;
    // An ordinary paper number cancels an earlier ISO choice, so that `formatIsoA` does not
    // describe a paper no longer selected.
    formatIsoA.reset();
    return true;
}

bool FauxImprimante::ChoisitFormatIsoA(int numéroA)
{
    if (std::find(formatsIsoAcceptés.begin(), formatsIsoAcceptés.end(), numéroA) == formatsIsoAcceptés.end()) {
        return false;
    }
    // The range check protects the table of seven entries, as a test may accept other numbers. 4
    // gives paper 9, while 0 gives 0 because A0 has no paper number; `formatIsoA` still tells
    // which size was chosen.
    papier = numéroA >= 0 && numéroA <= 6 ? NumérosPapierIsoA[numéroA] : 0;
    formatIsoA = numéroA;
    return true;
}

bool FauxImprimante::DialogueImpression()
{
    // An unexpected dialog counts as cancelled.
    if (réponsesDialogue.empty()) {
        erreurs.push_back("Dialogue d'impression sans réponse prévue");
        return false;
    }
    const bool r = réponsesDialogue.front();
    réponsesDialogue.pop_front();
    return r;
}

PageImprimable FauxImprimante::Page()
{
    // The swap is made on a copy, so `page` keeps its portrait measures and going back to portrait
    // restores them: 11000 by 16000 twips reads as 16000 by 11000 in landscape.
    PageImprimable p = page;
    if (orientation == OrientationPapier::Paysage) {
        std::swap(p.largeurTwips, p.hauteurTwips);
    }
    return p;
}

// Starts an action with the paper and orientation of this moment, so later changes of the printer
// do not alter what is already recorded. The caller fills in the rest.
ActionImpression FauxImprimante::Action(ActionImpression::Genre genre) const
{
    ActionImpression a;
    a.genre = genre;
    a.papier = papier;
    a.orientation = orientation;
    return a;
}

// Notes the fault for the test and also returns a failure to the program, which may handle it as
// it would any other.
Résultat FauxImprimante::HorsDocument(const char* action)
{
    erreurs.push_back(std::string(action) + " hors d'un document");
    return Résultat::Échec("Aucun document n'est commencé.");
}

Résultat FauxImprimante::DébutDocument(const std::string& titre)
{
    // Having no printer is a situation the program must handle, not a fault of the test: nothing
    // goes into `erreurs` and the attempt is not counted.
    if (courante.empty()) {
        return Résultat::Échec("Aucune imprimante n'est installée.");
    }
    // A second beginning is noted but goes on, and replaces the surface of the first document.
    if (m_documentOuvert) {
        erreurs.push_back("Document commencé deux fois : " + titre);
    }
    if (Échoue(ActionImpression::Genre::Début)) {
        return Résultat::Échec("L'impression n'a pas pu commencer sur " + courante + ".");
    }
    m_documentOuvert = true;
    const PageImprimable p = Page();
    // 1440 twips make an inch: 11520 twips at 600 points per inch give 4800 pixels. Fractions are
    // cut off, and the minimum of 1 keeps the surface from being empty.
    const auto pixels = [](double twips, int ppp) { return std::max(1, static_cast<int>(twips * ppp / 1440.0)); };
    m_surface = std::make_unique<SurfacePageFactice>(*this, pixels(p.largeurTwips, p.pointsParPouceX),
                                                     pixels(p.hauteurTwips, p.pointsParPouceY), p.pointsParPouceX,
                                                     p.pointsParPouceY);
    // Each document gets a new surface, so its colours are set again here and nothing carries over
    // from the document before.
    m_surface->ForeColor(CouleurNoire);
    m_surface->BackColor(CouleurBlanche);
    ActionImpression a = Action(ActionImpression::Genre::Début);
    a.titre = titre;
    actions.push_back(a);
    return Résultat::Succès();
}

Résultat FauxImprimante::DessineImage(const ImagePixels& image, double xTwips, double yTwips,
                                      double largeurTwips, double hauteurTwips)
{
    // The state is checked before Échoue, so a picture sent outside a document does not use up an
    // occurrence of the scripted failure.
    if (!m_documentOuvert) {
        return HorsDocument("Image");
    }
    if (Échoue(ActionImpression::Genre::Image)) {
        return Résultat::Échec("L'imprimante " + courante + " ne répond plus.");
    }
    ActionImpression a = Action(ActionImpression::Genre::Image);
    a.image = image;
    a.x = xTwips;
    a.y = yTwips;
    a.largeur = largeurTwips;
    a.hauteur = hauteurTwips;
    actions.push_back(a);
    return Résultat::Succès();
}

Résultat FauxImprimante::NouvellePage()
{
    if (!m_documentOuvert) {
        return HorsDocument("Nouvelle page");
    }
    if (Échoue(ActionImpression::Genre::NouvellePage)) {
        return Résultat::Échec("La page suivante n'a pas pu commencer.");
    }
    // The surface is left alone, so position, font and scale carry over to the new page.
    actions.push_back(Action(ActionImpression::Genre::NouvellePage));
    return Résultat::Succès();
}

Résultat FauxImprimante::FinDocument()
{
    if (!m_documentOuvert) {
        return HorsDocument("Fin de document");
    }
    // A failed end returns before the document is marked closed, so AbandonneDocument can still
    // close it and record the abandon.
    if (Échoue(ActionImpression::Genre::Fin)) {
        return Résultat::Échec("Le document n'a pas pu être envoyé à " + courante + ".");
    }
    m_documentOuvert = false;
    actions.push_back(Action(ActionImpression::Genre::Fin));
    return Résultat::Succès();
}

void FauxImprimante::AbandonneDocument()
{
    // Does nothing when no document is open, so a caller may abandon after any failure, even that
    // of DébutDocument.
    if (m_documentOuvert) {
        m_documentOuvert = false;
        actions.push_back(Action(ActionImpression::Genre::Abandon));
    }
}

// ---------------------------------------------------------------------------------------------

RéponseHttp FauxClientHttp::ProchaineRéponse(const RequêteHttp& requête)
{
    // Shared by Get and Télécharge. The request is recorded even when its address is refused, and
    // a refusal takes nothing from the queue of answers.
    requêtes.push_back(requête);
    if (!AdresseHttpPermise(requête.adresse)) {
        return RéponseAdresseRefusée(requête.adresse);
    }
    if (réponses.empty()) {
        erreurs.push_back("Requête sans réponse prévue : " + requête.adresse);
        RéponseHttp r;
        // With an error text and status 0, réussi() is false and the caller sees a failed request.
        r.erreur = "Aucune réponse prévue.";
        return r;
    }
    RéponseHttp r = réponses.front();
    réponses.pop_front();
    return r;
}

RéponseHttp FauxClientHttp::Get(const RequêteHttp& requête) { return ProchaineRéponse(requête); }

RéponseHttp FauxClientHttp::Télécharge(const RequêteHttp& requête, const std::string& chemin,
                                       const ProgressionTéléchargement& progression)
{
    // Recorded in addition to the request itself, which ProchaineRéponse adds to `requêtes`.
    téléchargements.push_back({requête, chemin});
    RéponseHttp r = ProchaineRéponse(requête);
    std::vector<std::uint8_t> corps;
    // The body leaves the answer whatever the outcome, since `corps` is filled for a GET only; the
    // bytes serve to write the file.
    corps.swap(r.corps);
    if (!r.réussi()) {
        return r;
    }
    const auto taille = static_cast<std::int64_t>(corps.size());
    // Progress is reported once, with everything received. Returning false cancels before any
    // writing, so `chemin` stays as it was. An empty function is skipped, since calling it would
    // throw.
    if (progression && !progression(taille, taille)) {
        r.annulé = true;
        return r;
    }
    if (!ÉcritFichierEntier(chemin, corps)) {
        // The status stays 200, but the error text is enough to make réussi() false.
        r.erreur = "Impossible d'écrire le fichier " + chemin;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------

void FauxBoucleÉvénements::DoEvents()
{
    // Counted before `pendant` runs, so that function can read which call it is in. It lets a test
    // act in the middle of long work, as a user's click would; if it leads back to DoEvents, it
    // runs again inside itself.
    ++appels;
    if (pendant) {
        pendant();
    }
}

// ---------------------------------------------------------------------------------------------

Ports PortsFactices::ports()
{
    // The set holds references to the members of this object, which must stay alive as long as the
    // set or a copy of it is in use. The order is that of the fields of Ports.
    return Ports{dialogues, programmes, pressePapiers, imprimante, captureÉcran, http, réglages, événements};
}

// Returns a copy grouped by source, dialogs first, then printer, then HTTP, so the order between
// groups is not that of time. An empty list means that none of the three noted a fault.
std::vector<std::string> PortsFactices::Erreurs() const
{
    std::vector<std::string> toutes = dialogues.erreurs;
    toutes.insert(toutes.end(), imprimante.erreurs.begin(), imprimante.erreurs.end());
    toutes.insert(toutes.end(), http.erreurs.begin(), http.erreurs.end());
    return toutes;
}
