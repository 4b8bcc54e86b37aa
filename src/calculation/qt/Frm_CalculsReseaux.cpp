#include "calculation/qt/Frm_CalculsReseaux.h"

#include "calculation/EnvoiExcel.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/IsolationTuyaux.h"
#include "calculation/qt/CalculsHydravex.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"
#include "socle/FichierCouleur.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// What the window leaves around the grid, in twips of its outer size.
constexpr int MargeDroite = 250;
constexpr int MargeBas = 600;

}  // namespace

Frm_CalculsReseaux::Frm_CalculsReseaux(const Ports& ports) : m_ports(ports)
{
    setObjectName(QStringLiteral("Frm_CalculsReseaux"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(TailleDepuisTwips(15000, 9000));

    FlexGrid1 = new GrilleWidget(this);
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    Command1 = new QPushButton(QStringLiteral("Export Excel"), FlexGrid1);
    Command1->setObjectName(QStringLiteral("Command1"));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(FlexGrid1, &GrilleWidget::MouseMove, this, [this](int, int, int x, int y) { FlexGrid1_MouseMove(x, y); });
    connect(FlexGrid1, &GrilleWidget::Scroll, this, [this] { FlexGrid1_Scroll(); });
    Form_Load();
}

void Frm_CalculsReseaux::Form_Load()
{
    VariablesCommunes& v = CalculsHydravex::instance().Principale().Variables();
    v.CouleurInactive = LitFichierCouleur(CalculsHydravex::instance().Principale().DossierDeLaSuite());
    v.CouleurActive = CouleurSystèmeFenêtre;
    Grille& g = FlexGrid1->grille();
    g.Clear();
    g.SetBackColor(v.CouleurInactive);
    g.SetBackColorFixed(v.CouleurInactive);
    if (g.Rows() > 1) g.SetRowHeight(1, static_cast<int>(std::lround(g.RowHeight(1) * 2.5)));
    for (int c = 0; c < g.Cols(); ++c) g.SetColWidth(c, 700);
    Actualise();
}

void Frm_CalculsReseaux::Actualise()
{
    const Grille& modèle = CalculsHydravex::instance().État().FeuilleRésultats;
    // A sheet the calculation has not built yet leaves the grid as its loading prepared it.
    if (modèle.Cols() < ColonnesFeuilleRésultats) return;
    if (m_copiée && modèle.Version() == m_versionCopiée) return;
    FlexGrid1->RemplaceGrille(modèle);
    // The sheet's widths are those of its layout; on screen a column is widened where a title or
    // a value (a location, a room name, a long number) would be cut, so every text shows whole.
    // The insulation tooltip finds its columns where they stand.
    FlexGrid1->ÉlargitColonnesÀLeursTextes(0, ColonnesFeuilleRésultats - 1);
    FlexGrid1->AgranditLignesÀLeursTextes(0, LignesTitresFeuilleRésultats - 1);
    // The calculation may leave its sheet's repaint off: the copy shows what it holds.
    FlexGrid1->grille().SetRedraw(true);
    FlexGrid1->Actualiser();
    m_versionCopiée = modèle.Version();
    m_copiée = true;
    PlaceBouton();
}

void Frm_CalculsReseaux::PlaceBouton()
{
    const QRect cellule = FlexGrid1->RectangleCellule(0, 1);
    if (!cellule.isEmpty()) Command1->setGeometry(cellule);
    FlexGrid1_Scroll();
}

void Frm_CalculsReseaux::FlexGrid1_Scroll()
{
    const Grille& g = FlexGrid1->grille();
    Command1->setVisible(g.LeftCol() <= g.FixedCols());
}

void Frm_CalculsReseaux::FlexGrid1_MouseMove(int x, int y)
{
    const Grille& g = FlexGrid1->grille();
    // The band follows the "Isolation" columns wherever a sideways scroll has put them.
    if (!DansBandeIsolation(g, x)) return;
    const int ligne = LigneSousPointeur(g, y, [this](int i) { return FlexGrid1->RowPos(i); });
    FlexGrid1->setToolTip(QString::fromStdString(InfoBulleIsolation(g, ligne)));
}

void Frm_CalculsReseaux::Command1_Click()
{
    if (CalculsHydravex::instance().CalculEnCours()) return;
    Grille& g = FlexGrid1->grille();
    g.SetRedraw(false);
    EnvoiTableauExcel(g, g.Rows(), g.Cols(), m_ports.dialogues, m_ports.programmes, std::filesystem::temp_directory_path(),
                      CalculsHydravex::instance().Attachée() ? CalculsHydravex::instance().Principale().Variables().CheminFichierProjet
                                                             : std::string());
    g.SetRedraw(true);
    if (g.Rows() > 3) g.SetRow(3);
    if (g.Cols() > 1) g.SetCol(1);
    FlexGrid1->setFocus();
}

void Frm_CalculsReseaux::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    const QSize extérieur = frameGeometry().size();
    const int largeur = std::max(0, extérieur.width() - PixelsArrondisDepuisTwips(MargeDroite));
    const int hauteur = std::max(0, extérieur.height() - PixelsArrondisDepuisTwips(MargeBas));
    FlexGrid1->setGeometry(0, 0, largeur, hauteur);
}

void Frm_CalculsReseaux::showEvent(QShowEvent* évènement)
{
    QWidget::showEvent(évènement);
    Actualise();
    PlaceBouton();
}

void Frm_CalculsReseaux::closeEvent(QCloseEvent* évènement)
{
    évènement->ignore();
    hide();
}
