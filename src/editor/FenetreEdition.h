#pragma once
// What the editing of the drawing (the mouse release, the toolbar, the keys and the timer) asks of
// the main window. The editing rules are written once, without widgets, against this interface:
// the main window answers it with its controls, a test with a recording fake.
#include "editor/VueDessin.h"
#include "shared/VariablesCommunes.h"
#include "socle/Resultat.h"
#include "socle/Surface.h"

#include <functional>
#include <string>

// The two overviews that take over the selection of a cell while they are open.
enum class Récapitulation { Tuyaux, Robinets };

class FenêtreÉdition {
public:
    virtual ~FenêtreÉdition() = default;

    // The program's shared state and the view's own.
    virtual VariablesCommunes& Variables() = 0;
    virtual VueDessin& Vue() = 0;

    // ---- The drawing ----
    // Paints on the drawing through a surface in centimetres.
    virtual void Peint(const std::function<void(Surface&)>& dessine) = 0;
    // The general redraw of every visible cell; clears DessinModifié.
    virtual void AffichageVertical() = 0;
    // Moves the painted cursor to (ColonneCurseur, LigneCurseur); the panel shows the origin's
    // record when the cursor lands on it.
    virtual void DéplaceCurseur() = 0;
    // Sets a scroll bar's value: when it changes, the bar's change handler runs inside the call.
    virtual void RègleHScroll1(int valeur) = 0;
    virtual void RègleVScroll1(int valeur) = 0;
    // Sets both scroll bars' maxima.
    virtual void RègleMaxima(MaximaDéfilement maxima) = 0;
    // The drawing's mouse pointer back to the default one.
    virtual void PointeurParDéfaut() = 0;

    // ---- The status bar: one text, replaced whole ----
    virtual void ÉcritBarreÉtat(const std::string& texte) = 0;

    // ---- The cell data panel ----
    // Fills the panel from the cursor cell's record.
    virtual void EcritCellule() = 0;
    // Fills the panel, enables its fields for the cursor cell's piece, draws the enlarged piece
    // and records the cursor position as the painted one.
    virtual void EcrisLesEnregistrements() = 0;
    // Draws the enlarged piece and gives each field the colour of its use for that piece.
    virtual void DessinPicture2() = 0;
    // Empties the panel's fields after an erase, without its change handlers writing into the
    // cursor cell's record.
    virtual void VidePanneau() = 0;
    // The keyboard focus to the room-name field.
    virtual void FocusNomLocal() = 0;
    // The valve list (0) or the outlet-fitting list (1): enabled in the active colour, or
    // disabled in the inactive colour.
    virtual void ActiveCombo2(int index, bool actif) = 0;
    // The panel's buttons "Liste de locaux" (Command2) and the valve overview (Command3).
    virtual void ActiveCommand2(bool actif) = 0;
    virtual void ActiveCommand3(bool actif) = 0;

    // ---- Menus, toolbar, other windows ----
    virtual void ActiveMnuCalcul() = 0;
    virtual void ActiveBouton(int index, bool actif) = 0;
    // Runs what toolbar button `index` does when it is not a piece tool (0 to 10, 23 to 29).
    virtual void CommandeBarre(int index) = 0;
    virtual bool RécapitulationOuverte(Récapitulation r) = 0;
    // The overview selects the line of the cursor cell.
    virtual void SélectionLigne1(Récapitulation r) = 0;

    // ---- The project ----
    // The Save command on the project's file, reporting rather than showing a failure.
    virtual Résultat Enregistre() = 0;
    // Whether the drawing, a record or a setting differs from what the project's file holds as
    // last saved or opened (an open's own clearing of results not counted).
    virtual bool ProjetModifié() = 0;
    // A modal window is open, or a command that must not be interrupted is running: the timer
    // leaves its work for a later tick.
    virtual bool Occupée() = 0;
};
