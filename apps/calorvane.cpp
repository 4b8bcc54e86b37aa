/*
 * Runs Lanceur_Form1 as a Qt program and returns the start-up's exit code.
 */
#include "launcher/qt/Form1.h"
#include "plateforme/DemarrageQt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return ExécuteProgramme<Lanceur_Form1>(application, QStringLiteral("Calorvane Menu"));
}
