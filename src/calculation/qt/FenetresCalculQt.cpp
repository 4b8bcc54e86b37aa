/*
 * Carries out what the calculation asks of the screen. Requests about the radiator sheet are
 * forwarded to the window registered for it, if there is one. Progress requests go either to that
 * sheet or to the main window's panel, according to the display named in the call; for the panel,
 * sizes arrive in twips and are converted to pixels here. The main window must be attached before
 * anything that touches the panel, its colours or Save is called.
 */
#include "calculation/qt/FenetresCalculQt.h"

#include "calculation/qt/CalculsHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/BandeProgression.h"
#include "plateforme/CouleursQt.h"

#include <QLabel>

#include <cmath>

namespace {

// The panel's picture and label, at the panel's own twips.
struct ProgressionPanneau {
    PanneauWidget& panneau;
    // A twip is 1/1440 inch, so at 96 dots per inch one pixel is 15 twips.
    double pixelsParTwip() const { return panneau.logicalDpiX() / 1440.0; }
    int pixels(double twips) const { return static_cast<int>(std::lround(twips * pixelsParTwip())); }
};

}  // namespace

void FenetresCalculQt::CacheRéglages()
{
    // Tested first, so that hiding never has to deal with a settings window that does not exist.
    if (Frm_Calculs::existe()) Frm_Calculs::instance().hide();
}

void FenetresCalculQt::AfficheRéglages()
{
    if (Frm_Calculs::existe()) Frm_Calculs::instance().AfficheRéglages();
}

void FenetresCalculQt::EnregistreProjet() { m_calculs.Principale().MnuEnregistrer_Click(); }

// A missing sheet answers false, so a caller sees it as hidden.
bool FenetresCalculQt::FeuilleRadiateursVisible() { return m_feuille != nullptr && m_feuille->FeuilleRadiateursVisible(); }

void FenetresCalculQt::MontreFeuilleRadiateurs(bool visible)
{
    if (m_feuille != nullptr) m_feuille->MontreFeuilleRadiateurs(visible);
}

void FenetresCalculQt::ConstruitFeuilleRadiateurs()
{
    if (m_feuille != nullptr) {
        // With a sheet registered, the error flag is left to the sheet's own building; it is set
        // below only when there is none.
        m_feuille->ConstruitFeuilleRadiateurs();
        return;
    }
    // Without the sheet's window nothing sizes the radiators: the sheet counts as failed, and
    // Calculer ends as for radiators still to choose, before the balancing.
    m_calculs.Principale().Variables().ErreurFeuilleRadiateurs = true;
}

void FenetresCalculQt::ActiveBoutonFeuille(int index, bool actif)
{
    if (m_feuille != nullptr) m_feuille->ActiveBoutonFeuille(index, actif);
}

void FenetresCalculQt::AideEnBasDePage(int mode)
{
    if (m_feuille != nullptr) m_feuille->AideEnBasDePage(mode);
}

void FenetresCalculQt::FeuillePremierPlan(bool dessus)
{
    if (m_feuille != nullptr) m_feuille->FeuillePremierPlan(dessus);
}

void FenetresCalculQt::ProgressionPrépare(AfficheurProgression afficheur, double largeur)
{
    // The return stands outside the null test on purpose: a request meant for the sheet is dropped
    // when there is no sheet, and never falls through to the panel.
    if (afficheur == AfficheurProgression::Feuille) {
        if (m_feuille != nullptr) m_feuille->ProgressionPrépare(afficheur, largeur);
        return;
    }
    // The strip is 255 twips high, which gives 17 pixels at 96 dots per inch.
    const ProgressionPanneau p{*m_calculs.Principale().Frame1};
    PrépareBandeProgression(*p.panneau.PictureAide, QSize(p.pixels(largeur), p.pixels(255)),
                            CouleurQt(m_calculs.Principale().Variables().CouleurInactive));
    p.panneau.Label2->show();
}

void FenetresCalculQt::ProgressionEfface(AfficheurProgression afficheur)
{
    if (afficheur == AfficheurProgression::Feuille) {
        if (m_feuille != nullptr) m_feuille->ProgressionEfface(afficheur);
        return;
    }
    // Only the picture is cleared: the caption keeps its text and both stay as visible as they
    // were.
    EffaceBandeProgression(*m_calculs.Principale().Frame1->PictureAide,
                           CouleurQt(m_calculs.Principale().Variables().CouleurInactive));
}

void FenetresCalculQt::ProgressionCases(AfficheurProgression afficheur, const std::vector<CaseProgression>& cases)
{
    if (afficheur == AfficheurProgression::Feuille) {
        if (m_feuille != nullptr) m_feuille->ProgressionCases(afficheur, cases);
        return;
    }
    const ProgressionPanneau p{*m_calculs.Principale().Frame1};
    std::vector<QRect> rectangles;
    rectangles.reserve(cases.size());
    // A QRect built from two points includes both corners. At 96 dots per inch, x1 = 0 and x2 =
    // 150 give pixels 0 to 10, a width of 11. Each corner is rounded from its own position, so
    // rounding errors do not add up from one box to the next.
    for (const CaseProgression& k : cases)
        rectangles.emplace_back(QPoint(p.pixels(k.x1), p.pixels(k.y1)), QPoint(p.pixels(k.x2), p.pixels(k.y2)));
    CasesBandeProgression(*p.panneau.PictureAide, rectangles);
}

void FenetresCalculQt::ProgressionLégende(AfficheurProgression afficheur, const std::string& texte)
{
    if (afficheur == AfficheurProgression::Feuille) {
        if (m_feuille != nullptr) m_feuille->ProgressionLégende(afficheur, texte);
        return;
    }
    QLabel* légende = m_calculs.Principale().Frame1->Label2;
    légende->setText(QString::fromStdString(texte));
    légende->adjustSize();
    // repaint() draws at once, whereas update() would wait for the event loop, which a running
    // calculation may not reach for some time.
    légende->repaint();
}

void FenetresCalculQt::ProgressionCache(AfficheurProgression afficheur)
{
    if (afficheur == AfficheurProgression::Feuille) {
        if (m_feuille != nullptr) m_feuille->ProgressionCache(afficheur);
        return;
    }
    PanneauWidget& panneau = *m_calculs.Principale().Frame1;
    panneau.PictureAide->hide();
    panneau.Label2->hide();
}
