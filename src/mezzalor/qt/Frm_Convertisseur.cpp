#include "mezzalor/qt/Frm_Convertisseur.h"

#include "plateforme/Twips.h"

Frm_Convertisseur::Frm_Convertisseur(const Ports& ports)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(TailleDepuisTwips(15930, 10170));
}
