#include "plateforme/PremierPlan.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

void PremierPlan(QWidget& fenêtre, bool dessus)
{
    if (fenêtre.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == dessus) return;
    const Qt::WindowFlags drapeaux = dessus ? fenêtre.windowFlags() | Qt::WindowStaysOnTopHint
                                            : fenêtre.windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (fenêtre.isVisible() && fenêtre.windowHandle() != nullptr) {
        // A window on screen changes its layer in place: the desktop keeps it where the user put
        // it, at its size, and the keyboard stays where it is.
        fenêtre.overrideWindowFlags(drapeaux);
        fenêtre.windowHandle()->setFlags(drapeaux);
        return;
    }
    fenêtre.setWindowFlags(drapeaux);
}

// A window that comes in front of one kept on top: a dialog or message box of the program (a
// dialog drawn as a tool window too, as the colour dialog), or any modal window. Plain tool
// windows, menus and tips are not.
bool VientDevant(const QWidget& w)
{
    if (!w.isWindow()) return false;
    switch (w.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
    case Qt::ForeignWindow:
    case Qt::CoverWindow: return false;
    default: break;
    }
    return w.isModal() || w.windowType() == Qt::Dialog || qobject_cast<const QDialog*>(&w) != nullptr;
}

}  // namespace

void MetAuPremierPlan(QWidget& fenêtre) { PremierPlan(fenêtre, true); }
void RetireDuPremierPlan(QWidget& fenêtre) { PremierPlan(fenêtre, false); }

PremierPlanCédé::PremierPlanCédé(QWidget& fenêtre) : QObject(&fenêtre), m_fenêtre(fenêtre)
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

PremierPlanCédé::~PremierPlanCédé()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

void PremierPlanCédé::Demande(bool dessus)
{
    m_voulu = dessus;
    Applique();
}

void PremierPlanCédé::Applique()
{
    m_devant.erase(std::remove_if(m_devant.begin(), m_devant.end(),
                                  [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); }),
                   m_devant.end());
    PremierPlan(m_fenêtre, m_voulu && m_devant.empty());
}

bool PremierPlanCédé::eventFilter(QObject* objet, QEvent* évènement)
{
    const QEvent::Type genre = évènement->type();
    if ((genre != QEvent::Show && genre != QEvent::Hide) || !objet->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objet);
    if (w == &m_fenêtre || !VientDevant(*w)) return false;
    const bool connue = std::find(m_devant.begin(), m_devant.end(), w) != m_devant.end();
    if (genre == QEvent::Show) {
        if (!connue) m_devant.emplace_back(w);
        // Shown before the dialog is mapped: the dialog comes out above it, and takes the keyboard.
        PremierPlan(m_fenêtre, false);
        QPointer<QWidget> devant(w);
        QTimer::singleShot(0, w, [devant] {
            if (!devant || !devant->isVisible()) return;
            devant->raise();
            devant->activateWindow();
        });
    } else if (connue) {
        // Hidden: it may still be shown when this runs (the event comes first), so look afterwards.
        QTimer::singleShot(0, this, [this] { Applique(); });
    }
    return false;
}
