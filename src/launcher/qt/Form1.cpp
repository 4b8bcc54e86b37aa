#include "launcher/qt/Form1.h"

#include "plateforme/Twips.h"

Lanceur_Form1::Lanceur_Form1(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(TailleDepuisTwips(9800, 9630));
}
