/*
 * Defers the call by a zero timer; until Fait, further requests are dropped.
 */
#include "plateforme/AppelRegroupe.h"

#include <QTimer>

void AppelRegroupe::Demande()
{
    if (m_demandé) return;
    m_demandé = true;
    QTimer::singleShot(0, &m_contexte, [this] {
        if (m_demandé) m_appel();
    });
}
