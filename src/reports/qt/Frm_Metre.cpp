/*
 * Shows the pipe take-off in a single tool window. `Affiche` creates the window on first use and
 * raises it afterwards; the constructor computes the take-off into a local grid and hands it to
 * the widget. While the window stays open the grid is not computed again, so later changes to the
 * drawing do not appear in it.
 */
#include "reports/qt/Frm_Metre.h"

#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/DansLEcran.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"
#include "reports/Metre.h"
#include "shared/TablesTubes.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {
// Becomes null by itself when the closed window is deleted, which makes the next `Affiche` build a
// new one.
QPointer<Frm_Metre> s_instance;
constexpr int HauteurDessinée = 6255;
}  // namespace

Frm_Metre* Frm_Metre::Existante() { return s_instance.data(); }

Frm_Metre& Frm_Metre::Affiche(Form1& fenêtre)
{
    if (!s_instance) {
        s_instance = new Frm_Metre(fenêtre);
        s_instance->show();
    } else {
        s_instance->show();
        s_instance->raise();
        s_instance->activateWindow();
    }
    return *s_instance;
}

Frm_Metre::Frm_Metre(Form1& fenêtre) : QWidget(&fenêtre, Qt::Tool)
{
    setObjectName(QStringLiteral("Frm_Métré"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Created before any sizing, because `resizeEvent` uses it without a null test.
    FlexGrid1 = new GrilleWidget(this);
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));

    // The take-off of the drawing as it stands, once; the series list is the panel's.
    VariablesCommunes& v = fenêtre.Variables();
    PanneauCellule& panneau = fenêtre.Frame1->Logique();
    const SourcesTables sources{panneau.DossierSuite(), panneau.état.Combo1[ComboSérie].éléments};
    Grille g;
    Métré(v, sources, fenêtre.HScroll1->maximum(), fenêtre.VScroll1->maximum(), g);
    FlexGrid1->RemplaceGrille(g);
    FlexGrid1->Actualiser();

    // Never larger than the screen's available area: the take-off scrolls in its grid.
    const QSize maxi = TailleClienteMaxi(*this);
    resize(std::min(PixelsDepuisTwips(LargeurFenêtreMétré), maxi.width()), std::min(PixelsDepuisTwips(HauteurDessinée), maxi.height()));
    if (const QScreen* écran = fenêtre.screen() ? fenêtre.screen() : QGuiApplication::primaryScreen()) {
        const QRect zone = écran->availableGeometry();
        // The resize comes first, since centring reads the final size. An 800 × 400 window on a
        // 1920 × 1040 area at the origin has the centre (959, 519) and goes to (559, 319).
        move(zone.center() - QPoint(width() / 2, height() / 2));
    }
}

void Frm_Metre::resizeEvent(QResizeEvent* événement)
{
    QWidget::resizeEvent(événement);
    // The grid follows the window, never to a negative size.
    FlexGrid1->setGeometry(0, 0, std::max(0, width() - PixelsDepuisTwips(MargeLargeurMétré)),
                           std::max(0, height() - PixelsDepuisTwips(MargeHauteurMétré)));
}
