#include "mainwindow/qt/Form1.h"

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    resize(1024, 720);
    Form_Load();
}

void Form1::Form_Load()
{
    m_cheminLigneCommande = s_ligneCommande;
    setWindowTitle(windowTitle() + QString::fromUtf8(TexteVersion));
}
