#include "mezzalor/qt/Frm_Convertisseur.h"

namespace {
constexpr int TwipsParPixel = 15;
}

Frm_Convertisseur::Frm_Convertisseur(const Ports& ports)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(15930 / TwipsParPixel, 10170 / TwipsParPixel);
}
