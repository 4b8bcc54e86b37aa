#include "tessivar/qt/Frm_Tessivar.h"

namespace {
constexpr int TwipsParPixel = 15;
}

Frm_Tessivar::Frm_Tessivar(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(15540 / TwipsParPixel, 9135 / TwipsParPixel);
}
