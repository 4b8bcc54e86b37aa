#pragma once
// The progress of the network pass on the radiator sheet window: a strip of red boxes 150 twips
// apart, cleared every 50 steps, and a caption that counts the steps. Each step lets pending
// window events through: these steps are where the pass lets the user's actions in.
//
// A pass takes up to a few hundred thousand steps. What they change is kept in the calculation's
// state (ÉtatCalcul::Affichage) and the windows are repainted from it at a bounded rate, read on
// the event loop's clock (BoucleÉvénements::Maintenant): at most about 30 times a second, and
// always once more at the end of the run, so that the last state is what stays on screen. Events
// are let through about 100 times a second. The status bar's progress texts go the same way.
// While steps are quick the clock itself is read only every few steps (AffichageProgression::
// foulée), so that a step that changes nothing on screen costs a few counters.
#include "calculation/ContexteCalcul.h"

#include <optional>
#include <string>
#include <string_view>

struct CompteursProgression {
    int compteur = 0;    // steps since the counters were last reset
    int effacement = 0;  // steps since the strip was last cleared
    double position = 0; // left edge of the next box, twips
};

// The strip's width for n radiators: 150 × n + 60 twips.
inline double LargeurBandeau(int radiateurs) { return 150.0 * radiateurs + 60; }

// One step: the counters move on; at the 50th step since the last clearing the strip is cleared
// and its boxes start again at the left; pending events are let through; the caption shows
// `légende` followed by the count ("##0") when there is one; a red box from (P + 10, 10) to
// (P + 110, 2010) is drawn when `case_` is set, P being the box's position. `sansSaisie`: the
// windows repaint but no action of the user gets through (DoEventsSansSaisie).
// Inline: a pass takes hundreds of thousands of steps, most of which only move counters and note
// a box; only a step whose turn it is to read the clock leaves for the rest (ÉtapesProgression).
inline void PasProgression(ContexteCalcul& c, CompteursProgression& compteurs, std::optional<std::string_view> légende,
                           bool case_, AfficheurProgression afficheur = AfficheurProgression::Feuille,
                           bool sansSaisie = false);

// `n` steps without caption nor box at once (rows with nothing to do): the counters and the strip
// end as after `n` such steps, the repaint and the events are let through as after one.
void PasProgressionSansCase(ContexteCalcul& c, CompteursProgression& compteurs, int n,
                            AfficheurProgression afficheur = AfficheurProgression::Feuille, bool sansSaisie = false);

// The caption's count as it shows it, Format(compteur, "##0").
std::string TexteCompteur(int compteur);

// The counters back to 0, the strip cleared when asked.
void RemiseProgression(ContexteCalcul& c, CompteursProgression& compteurs, bool efface,
                       AfficheurProgression afficheur = AfficheurProgression::Feuille);

// The display made ready (FenêtresCalcul::ProgressionPrépare), cleared and hidden, in their order
// among the steps whose repaint is still to come.
void PrépareProgression(ContexteCalcul& c, AfficheurProgression afficheur, double largeur);
void EffaceProgression(ContexteCalcul& c, AfficheurProgression afficheur);
void CacheProgression(ContexteCalcul& c, AfficheurProgression afficheur);

// A progress text of the status bar (what the run is doing, how far it is).
void ÉcritBarreÉtatProgression(ContexteCalcul& c, const std::string& texte);

// Repaints now what the steps changed since the last repaint (before a save, at a run's end).
void AfficheProgression(ContexteCalcul& c);

// The end of a run, whatever its outcome: the last state shown, then the status bar emptied when
// it still shows a progress text of the run (a cell the run selected to report it keeps its text).
void TermineProgression(ContexteCalcul& c);

// At each exit of a piece of work that shows its progress (a pass, a sheet's building): what it
// left still to show is shown, so that nothing of it waits for a later repaint.
class ProgressionMontréeEnFin {
public:
    explicit ProgressionMontréeEnFin(ContexteCalcul& c) : c_(c) {}
    ~ProgressionMontréeEnFin() { AfficheProgression(c_); }
    ProgressionMontréeEnFin(const ProgressionMontréeEnFin&) = delete;
    ProgressionMontréeEnFin& operator=(const ProgressionMontréeEnFin&) = delete;

private:
    ContexteCalcul& c_;
};

// TermineProgression at each exit of a run.
class FinProgression {
public:
    explicit FinProgression(ContexteCalcul& c) : c_(c) {}
    ~FinProgression() { TermineProgression(c_); }
    FinProgression(const FinProgression&) = delete;
    FinProgression& operator=(const FinProgression&) = delete;

private:
    ContexteCalcul& c_;
};

// The parts of a step that are not inline.
namespace ÉtapesProgression {
// The strip's waiting boxes dropped (a clearing).
inline void VideCases(AffichageProgression::Afficheur& x)
{
    x.cases.clear();
    x.droiteCases = -1;
}
// The strip's counters moved on by `n` steps that draw no box: the strip cleared at each 50th.
inline void AvanceCompteurs(CompteursProgression& p, AffichageProgression::Afficheur& x, int n)
{
    p.compteur += n;
    const int total = p.effacement + n;
    if (total >= 50) {
        x.effacé = true;
        VideCases(x);
        p.effacement = total % 50;
        // The clearing step puts the next box at 150, each step after it 150 further.
        p.position = 150.0 * (p.effacement + 1);
    } else {
        p.effacement = total;
        p.position += 150.0 * n;
    }
}
// A box not already waiting (the strip not cleared since): a box already waiting changes nothing
// on screen.
void NoteCase(AffichageProgression::Afficheur& x, const CaseProgression& k);
// The clock read: the repaint, then the pending events, each when due.
void LectureHorloge(ContexteCalcul& c, bool sansSaisie);
// What is due after a step. The clock is read only every `foulée` steps while steps are quick.
inline void AprèsPas(ContexteCalcul& c, bool sansSaisie)
{
    AffichageProgression& a = c.état.Affichage;
    if (++a.pasSansLecture < a.foulée) return;
    LectureHorloge(c, sansSaisie);
}
}  // namespace ÉtapesProgression

inline void PasProgression(ContexteCalcul& c, CompteursProgression& p, std::optional<std::string_view> légende,
                           bool case_, AfficheurProgression afficheur, bool sansSaisie)
{
    AffichageProgression::Afficheur& x = c.état.Affichage.De(afficheur);
    const double gauche = p.effacement == 49 ? 0 : p.position;
    ÉtapesProgression::AvanceCompteurs(p, x, 1);
    if (légende) {
        if (x.préfixe != *légende) x.préfixe = *légende;
        x.compteur = p.compteur;
        x.légende = true;
    }
    if (case_) {
        const CaseProgression k{gauche + 10, 10, gauche + 110, 2010};
        if (k.x1 > x.droiteCases) {
            x.cases.push_back(k);
            x.droiteCases = k.x1;
        } else {
            ÉtapesProgression::NoteCase(x, k);
        }
    }
    ÉtapesProgression::AprèsPas(c, sansSaisie);
}
