#include "mainwindow/qt/Form1.h"

#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/PanneauWidget.h"

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    CréeVue();
    CréeÉdition();
    resize(1024, 720);
    Frame1->Rappels.EnregistrementModifié = [this] { m_variables.DessinModifié = true; };
    // The panel always shows the record that edits go to: the cell under the cursor.
    connect(this, &Form1::celluleCouranteChangee, this, [this] {
        const CelluleDessin c = m_vue.CelluleCurseur(m_variables);
        Frame1->EcritCellule(c.colonne, c.ligne);
    });
    Form_Load();
}

void Form1::Form_Load()
{
    m_cheminLigneCommande = s_ligneCommande;
    // Until a project is opened, the drawing is a new one: the next layout gives it its origin.
    m_vue.NouveauDessin = true;
    setWindowTitle(windowTitle() + QString::fromUtf8(TexteVersion));
}
