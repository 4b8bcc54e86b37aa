#include "scaldorn/qt/Frm_Imprimante_0.h"

#include "plateforme/Twips.h"

// A fixed tool window: small caption bar with a close box only, no taskbar button.
Frm_Imprimante_0::Frm_Imprimante_0(const Ports& ports)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(TailleDepuisTwips(9330, 6375));
}
