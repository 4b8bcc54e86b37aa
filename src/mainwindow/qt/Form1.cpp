#include "mainwindow/qt/Form1.h"

#include "socle/DossierSuite.h"

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports), m_dossierSuite(DossierSuite())
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    CréeMenus();
    resize(1024, 720);
    Form_Load();
    // A new drawing counts as saved until the user changes it; an opened project is marked by its open.
    if (m_variables.CheminFichierProjet.empty()) MarqueEnregistré();
}
