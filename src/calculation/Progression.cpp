#include "calculation/Progression.h"

#include "socle/Nombres.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace {

using Instant = AffichageProgression::Instant;

bool Écoulé(const std::optional<Instant>& dernier, Instant maintenant, std::chrono::milliseconds intervalle)
{
    return !dernier || maintenant - *dernier >= intervalle;
}

// The count as TexteCompteur shows it, after the text already there.
void AjouteCompteur(std::string& texte, int compteur)
{
    if (compteur < 0) {
        texte += Format(compteur, "##0");
        return;
    }
    char chiffres[std::numeric_limits<int>::digits10 + 1];
    const auto fin = std::to_chars(std::begin(chiffres), std::end(chiffres), compteur).ptr;
    texte.append(chiffres, fin);
}

// One display's changes since its last repaint, in the order of a step: the clearing, the
// caption, the boxes.
void AfficheAfficheur(ContexteCalcul& c, AfficheurProgression afficheur)
{
    AffichageProgression::Afficheur& x = c.état.Affichage.De(afficheur);
    if (x.effacé) {
        x.effacé = false;
        c.fenêtres.ProgressionEfface(afficheur);
    }
    if (x.légende) {
        x.légende = false;
        // The text made in the display's kept room, taken out for the call (a step the window
        // would let through meanwhile repaints into a room of its own), and given back after.
        std::string texte = std::move(x.texteLégende);
        texte.assign(x.préfixe);
        AjouteCompteur(texte, x.compteur);
        c.fenêtres.ProgressionLégende(afficheur, texte);
        if (x.texteLégende.capacity() < texte.capacity()) x.texteLégende.swap(texte);
    }
    if (!x.cases.empty()) {
        // The boxes handed over from a list of this call's own (a step the window would let
        // through meanwhile notes its box in the emptied one); their room goes back to the
        // display's list when nothing was noted meanwhile, for the boxes of the next repaint.
        std::vector<CaseProgression> cases;
        cases.swap(x.cases);
        x.droiteCases = -1;
        c.fenêtres.ProgressionCases(afficheur, cases);
        if (x.cases.empty() && x.cases.capacity() < cases.capacity()) {
            cases.clear();
            x.cases.swap(cases);
        }
    }
}

void Affiche(ContexteCalcul& c, Instant maintenant)
{
    AffichageProgression& a = c.état.Affichage;
    a.dernierAffichage = maintenant;
    AfficheAfficheur(c, AfficheurProgression::Feuille);
    AfficheAfficheur(c, AfficheurProgression::Principal);
    if (a.barreÉtat) {
        std::string texte = std::move(*a.barreÉtat);
        a.barreÉtat.reset();
        if (c.v().TexteBarreÉtat != a.barreÉtatAvant) return;
        c.fenêtre.ÉcritBarreÉtat(texte);
        a.barreÉtatMontrée = std::move(texte);
    }
}

void AfficheSiDû(ContexteCalcul& c, Instant maintenant)
{
    if (Écoulé(c.état.Affichage.dernierAffichage, maintenant, AffichageProgression::IntervalleAffichage))
        Affiche(c, maintenant);
}

}  // namespace

std::string TexteCompteur(int compteur)
{
    // A whole number of steps: its digits, as "##0" shows it (the caption is written at each
    // repaint, and the test clock repaints at every step).
    std::string texte;
    AjouteCompteur(texte, compteur);
    return texte;
}

void ÉtapesProgression::NoteCase(AffichageProgression::Afficheur& x, const CaseProgression& k)
{
    if (k.x1 > x.droiteCases || std::find(x.cases.begin(), x.cases.end(), k) == x.cases.end()) {
        x.cases.push_back(k);
        x.droiteCases = std::max(x.droiteCases, k.x1);
    }
}

void ÉtapesProgression::LectureHorloge(ContexteCalcul& c, bool sansSaisie)
{
    AffichageProgression& a = c.état.Affichage;
    a.pasSansLecture = 0;
    const Instant maintenant = c.événements.Maintenant();
    if (a.dernièreLecture && maintenant - *a.dernièreLecture < AffichageProgression::ÉcartLecturesCourt)
        a.foulée = std::min(a.foulée * 2, AffichageProgression::FouléeMaximale);
    else
        a.foulée = 1;
    a.dernièreLecture = maintenant;
    AfficheSiDû(c, maintenant);
    if (Écoulé(a.derniersÉvénements, maintenant, AffichageProgression::IntervalleÉvénements)) {
        a.derniersÉvénements = maintenant;
        if (sansSaisie) c.événements.DoEventsSansSaisie();
        else c.événements.DoEvents();
    }
}

void PasProgressionSansCase(ContexteCalcul& c, CompteursProgression& p, int n, AfficheurProgression afficheur, bool sansSaisie)
{
    if (n <= 0) return;
    ÉtapesProgression::AvanceCompteurs(p, c.état.Affichage.De(afficheur), n);
    ÉtapesProgression::AprèsPas(c, sansSaisie);
}

void RemiseProgression(ContexteCalcul& c, CompteursProgression& p, bool efface, AfficheurProgression afficheur)
{
    p = {};
    if (efface) EffaceProgression(c, afficheur);
}

void PrépareProgression(ContexteCalcul& c, AfficheurProgression afficheur, double largeur)
{
    AfficheAfficheur(c, afficheur);
    c.fenêtres.ProgressionPrépare(afficheur, largeur);
}

void EffaceProgression(ContexteCalcul& c, AfficheurProgression afficheur)
{
    AffichageProgression::Afficheur& x = c.état.Affichage.De(afficheur);
    x.effacé = true;
    ÉtapesProgression::VideCases(x);
}

void CacheProgression(ContexteCalcul& c, AfficheurProgression afficheur)
{
    AfficheAfficheur(c, afficheur);
    c.fenêtres.ProgressionCache(afficheur);
}

void ÉcritBarreÉtatProgression(ContexteCalcul& c, const std::string& texte)
{
    AffichageProgression& a = c.état.Affichage;
    a.barreÉtat = texte;
    a.barreÉtatAvant = c.v().TexteBarreÉtat;
    AfficheSiDû(c, c.événements.Maintenant());
}

void AfficheProgression(ContexteCalcul& c) { Affiche(c, c.événements.Maintenant()); }

void TermineProgression(ContexteCalcul& c)
{
    AfficheProgression(c);
    AffichageProgression& a = c.état.Affichage;
    if (a.barreÉtatMontrée && c.v().TexteBarreÉtat == *a.barreÉtatMontrée) c.fenêtre.ÉcritBarreÉtat("");
    a.barreÉtatMontrée.reset();
}
