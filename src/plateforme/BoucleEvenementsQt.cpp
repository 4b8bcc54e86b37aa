/*
 * Runs Qt's pending events; the second method leaves user input queued for later.
 */
#include "plateforme/BoucleEvenementsQt.h"

#include <QCoreApplication>
#include <QEventLoop>

void BoucleÉvénementsQt::DoEvents() { QCoreApplication::processEvents(); }

void BoucleÉvénementsQt::DoEventsSansSaisie() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
