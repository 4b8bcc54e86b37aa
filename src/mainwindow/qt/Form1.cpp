#include "mainwindow/qt/Form1.h"

#include "mainwindow/qt/PanneauWidget.h"
#include "socle/DossierSuite.h"

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    resize(1024, 720);
    Frame1 = new PanneauWidget(m_variables, m_ports.dialogues, DossierSuite(), this);
    Frame1->move(0, height() - Frame1->height());
    Frame1->Rappels.EnregistrementModifié = [this] { m_variables.DessinModifié = true; };
    Form_Load();
}

void Form1::Form_Load()
{
    m_cheminLigneCommande = s_ligneCommande;
    setWindowTitle(windowTitle() + QString::fromUtf8(TexteVersion));
}
