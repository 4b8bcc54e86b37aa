/*
 * Runs Frm_Convertisseur on a QApplication that outlives the whole start-up call.
 */
#include "mezzalor/qt/Frm_Convertisseur.h"
#include "plateforme/DemarrageQt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return ExécuteProgramme<Frm_Convertisseur>(application, QStringLiteral("Mezzalor"));
}
