/*
 * Runs Frm_Imprimante_0 as a Qt program.
 */
#include "plateforme/DemarrageQt.h"
#include "scaldorn/qt/Frm_Imprimante_0.h"
#include "scaldorn/qt/SessionX11.h"

int main(int argc, char** argv)
{
    // Must precede QApplication, whose constructor loads the platform plugin.
    DemandeX11SousWayland();
    QApplication application(argc, argv);
    return ExécuteProgramme<Frm_Imprimante_0>(application, QStringLiteral("Scaldorn"));
}
