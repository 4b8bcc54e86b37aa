#include "plateforme/BoucleEvenementsQt.h"

#include <QCoreApplication>

void BoucleÉvénementsQt::DoEvents() { QCoreApplication::processEvents(); }
