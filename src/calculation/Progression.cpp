#include "calculation/Progression.h"

#include "socle/Nombres.h"

void PasProgression(ContexteCalcul& c, CompteursProgression& p, const std::optional<std::string>& légende, bool case_,
                    AfficheurProgression afficheur, bool sansSaisie)
{
    ++p.compteur;
    ++p.effacement;
    if (p.effacement == 50) {
        c.fenêtres.ProgressionEfface(afficheur);
        p.position = 0;
        p.effacement = 0;
    }
    const double gauche = p.position;
    p.position += 150;
    if (sansSaisie) c.événements.DoEventsSansSaisie();
    else c.événements.DoEvents();
    if (légende) c.fenêtres.ProgressionLégende(afficheur, *légende + Format(p.compteur, "##0"));
    if (case_) c.fenêtres.ProgressionCase(afficheur, gauche + 10, 10, gauche + 110, 2010);
}

void RemiseProgression(ContexteCalcul& c, CompteursProgression& p, bool efface, AfficheurProgression afficheur)
{
    p = {};
    if (efface) c.fenêtres.ProgressionEfface(afficheur);
}
