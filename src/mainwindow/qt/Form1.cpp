#include "mainwindow/qt/Form1.h"

#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "socle/DossierSuite.h"

#include <QTimer>

#include <algorithm>

void Form1::DéfinitLigneCommande(std::string texte) { s_ligneCommande = std::move(texte); }

Form1::Form1(const Ports& ports) : m_ports(ports), m_dossierSuite(DossierSuite())
{
    setWindowTitle(QString::fromUtf8(TitreFenêtre));
    CréeMenus();
    CréeVue();
    CréeÉdition();
    // Wide enough for the whole cell data panel, whose controls are laid out at fixed places.
    resize(std::max(1024, Frame1->width() + 24), 760);
    Frame1->Rappels.EnregistrementModifié = [this] { m_variables.DessinModifié = true; };
    CâblePanneau();
    // The panel always shows the record that edits go to: the cell under the cursor.
    connect(this, &Form1::celluleCouranteChangee, this, [this] {
        const CelluleDessin c = m_vue.CelluleCurseur(m_variables);
        Frame1->EcritCellule(c.colonne, c.ligne);
    });
    Form_Load();
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // A new drawing counts as saved until the user changes it (again once the first layout has
    // placed its origin); an opened project is marked by its open.
    if (m_variables.CheminFichierProjet.empty()) MarqueEnregistré();
}
