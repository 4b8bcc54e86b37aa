#include "launcher/qt/Form1.h"

namespace {
constexpr int TwipsParPixel = 15;
}

Lanceur_Form1::Lanceur_Form1(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(9800 / TwipsParPixel, 9630 / TwipsParPixel);
}
