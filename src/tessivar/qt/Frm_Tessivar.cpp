#include "tessivar/qt/Frm_Tessivar.h"

#include "plateforme/Twips.h"

Frm_Tessivar::Frm_Tessivar(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(TailleDepuisTwips(15540, 9135));
}
