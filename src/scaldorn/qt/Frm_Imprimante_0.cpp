#include "scaldorn/qt/Frm_Imprimante_0.h"

namespace {
constexpr int TwipsParPixel = 15;
}

// A fixed tool window: small caption bar with a close box only, no taskbar button.
Frm_Imprimante_0::Frm_Imprimante_0(const Ports& ports)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(9330 / TwipsParPixel, 6375 / TwipsParPixel);
}
