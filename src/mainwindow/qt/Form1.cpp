#include "mainwindow/qt/Form1.h"

#include "mainwindow/qt/Frame1.h"
#include "socle/DossierSuite.h"

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    resize(1024, 720);
    m_frame1 = new Frame1(m_variables, m_ports.dialogues, DossierSuite(), this);
    m_frame1->move(0, height() - m_frame1->height());
    m_frame1->Rappels.EnregistrementModifié = [this] { m_variables.DessinModifié = true; };
    Form_Load();
}

void Form1::Form_Load()
{
    m_cheminLigneCommande = s_ligneCommande;
    setWindowTitle(windowTitle() + QString::fromUtf8(TexteVersion));
}
