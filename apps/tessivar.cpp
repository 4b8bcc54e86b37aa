/*
 * Runs Frm_Tessivar once QApplication exists, which Qt requires before any widget.
 */
#include "plateforme/DemarrageQt.h"
#include "tessivar/qt/Frm_Tessivar.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return ExécuteProgramme<Frm_Tessivar>(application, QStringLiteral("Tessivar"));
}
