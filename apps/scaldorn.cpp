#include "plateforme/DemarrageQt.h"
#include "scaldorn/qt/Frm_Imprimante_0.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return ExécuteProgramme<Frm_Imprimante_0>(application, QStringLiteral("Scaldorn"));
}
