// The drawing view of the main window: layout, redraws, cursor, zoom, scrolling and drag.
#include "editor/AffichageDessin.h"
#include "editor/DessinPieces.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "socle/DossierSuite.h"

#include <QEvent>
#include <QScrollBar>

#include <cmath>
#include <utility>

namespace {

// The layout works on the window's outer size, in twips; the client area that holds the controls
// lies inside it: the borders take this much of the width, and the caption, the menu bar, the
// borders and the status bar this much of the height, so that the panel's bottom edge (the outer
// height less 1090) is the client area's.
constexpr double BordsFenêtreTwips = 120;
constexpr double HorsZoneFenêtreTwips = 1090;
// Design values of the window, in twips: the drawing's left edge and how far a click in a scroll
// bar's trough moves the view.
constexpr double GauchePicture1Twips = 60;
constexpr int PasPageDéfilement = 10;

}  // namespace

void Form1::CréeVue()
{
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    centre->installEventFilter(this);

    Picture1 = new DessinWidget(centre);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Frame1 = new PanneauWidget(m_variables, m_ports.dialogues, DossierSuite(), centre);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Picture2 = Frame1->Picture2;
    HScroll1 = new QScrollBar(Qt::Horizontal, centre);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, centre);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));

    for (auto [barre, copie] : {std::pair{HScroll1, &m_vue.HScroll1}, std::pair{VScroll1, &m_vue.VScroll1}}) {
        barre->setRange(copie->Min, copie->Max);
        barre->setValue(copie->Value);
        barre->setSingleStep(1);
        barre->setPageStep(PasPageDéfilement);
    }
    // The view's copy of the bars follows them before anything else runs.
    connect(HScroll1, &QScrollBar::rangeChanged, this, [this](int min, int max) {
        m_vue.HScroll1.Min = min;
        m_vue.HScroll1.Max = max;
    });
    connect(VScroll1, &QScrollBar::rangeChanged, this, [this](int min, int max) {
        m_vue.VScroll1.Min = min;
        m_vue.VScroll1.Max = max;
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int valeur) {
        m_vue.HScroll1.Value = valeur;
        HScroll1_Change();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int valeur) {
        m_vue.VScroll1.Value = valeur;
        VScroll1_Change();
    });

    Picture1->MouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    Picture1->MouseMove = [this](int b, int s, double x, double y) { Picture1_MouseMove(b, s, x, y); };
    // A click places or erases: the user's clicks do nothing while the calculation walks the drawing.
    Picture1->MouseUp = [this](int b, int s, double x, double y) {
        if (!CalculEnCours()) Picture1_MouseUp(b, s, x, y);
    };
}

bool Form1::eventFilter(QObject* objet, QEvent* évènement)
{
    if (objet == centralWidget() && évènement->type() == QEvent::Resize) {
        Form_Resize();
    }
    return QMainWindow::eventFilter(objet, évènement);
}

MiseEnPage Form1::MiseEnPageActuelle() const
{
    const double W = centralWidget()->width() * 1440.0 / logicalDpiX() + BordsFenêtreTwips;
    const double H = centralWidget()->height() * 1440.0 / logicalDpiY() + HorsZoneFenêtreTwips;
    return CalculeMiseEnPage(W, H, m_variables.LargeurCellule, m_variables.HauteurCellule);
}

MesuresFenêtre Form1::Mesures() const
{
    const double twipsX = 1440.0 / logicalDpiX();
    const double twipsY = 1440.0 / logicalDpiY();
    return {MiseEnPageActuelle().SurfaceFenêtre,
            static_cast<float>(x() * twipsX) * static_cast<float>(y() * twipsY)};
}

void Form1::Form_Resize()
{
    VariablesCommunes& v = m_variables;
    v.DessinModifié = true;

    const double twipsX = 1440.0 / logicalDpiX();
    const double twipsY = 1440.0 / logicalDpiY();
    const auto pixelsX = [twipsX](double twips) { return static_cast<int>(std::lround(twips / twipsX)); };
    const auto pixelsY = [twipsY](double twips) { return static_cast<int>(std::lround(twips / twipsY)); };
    const MiseEnPage m = MiseEnPageActuelle();

    // A size that comes out negative (a very small window) leaves that control where it was.
    const auto place = [&](QWidget* contrôle, const RectangleTwips& r) {
        if (r.Width >= 0 && r.Height >= 0) {
            contrôle->setGeometry(pixelsX(r.Left), pixelsY(r.Top), pixelsX(r.Width), pixelsY(r.Height));
        }
    };
    place(Frame1, m.Frame1);
    place(HScroll1, m.HScroll1);
    place(VScroll1, m.VScroll1);
    // The enlarged piece keeps its place in the panel; the layout gives it its size.
    if (m.CôtéPicture2 >= 0) {
        Picture2->resize(pixelsX(m.CôtéPicture2), pixelsY(m.CôtéPicture2));
    }
    // The drawing shows from its top-left corner to the two scroll bars.
    const RectangleTwips zone{GauchePicture1Twips, m.Picture1Top, m.VScroll1.Left - GauchePicture1Twips,
                              m.HScroll1.Top - m.Picture1Top};
    if (zone.Width >= 0 && zone.Height >= 0) {
        Picture1->Dimensionne(
            QRect(pixelsX(zone.Left), pixelsY(zone.Top), pixelsX(zone.Width), pixelsY(zone.Height)));
    }
    m_vue.LargeurZone = Picture1->CentimètresX(Picture1->width());
    m_vue.HauteurZone = Picture1->CentimètresY(Picture1->height());

    const MesuresFenêtre mesures = Mesures();
    m_vue.SurfaceFenêtre = mesures.SurfaceBarres;
    m_vue.SurfaceFenêtreInitiale = mesures.SurfacePosition;

    BordsGrille bords;
    Picture1->Peint([&](Surface& s) { bords = TraceGrille(s, v); });
    m_vue.ColonnesVisibles = m.ColonnesVisibles;
    m_vue.LignesVisibles = m.LignesVisibles;

    // Once no loading is under way, every layout starts the view again; only a new drawing gets
    // its origin.
    if (!v.ChargementEnCours) {
        InitialiseVue(bords.NX, bords.NY);
    }
    // The range keeps the view inside the grid and every drawn cell inside the range.
    const MaximaDéfilement maxima = m_vue.MaximaBornés(v.Dessin, v.LargeurCellule, v.HauteurCellule);
    VScroll1->setMaximum(maxima.V);
    HScroll1->setMaximum(maxima.H);

    // The cells at once, rather than the bare grid until the next redraw; the drawing stays
    // marked modified.
    Picture1->Peint([&](Surface& s) { PeintCellulesVisibles(s, v, m_vue, true, false); });
    v.DessinModifié = true;
}

void Form1::InitialiseVue(double premièreColonneAuDelà, double premièreLigneAuDelà)
{
    VariablesCommunes& v = m_variables;
    const DéfilementDépart départ = CalculeDéfilementDépart(
        premièreColonneAuDelà, premièreLigneAuDelà, DerniersIndicesDessinésDe(v.Dessin),
        m_vue.ColonnesVues(v.LargeurCellule), m_vue.LignesVues(v.HauteurCellule));
    VScroll1->setMaximum(départ.VMax);
    HScroll1->setMaximum(départ.HMax);
    VScroll1->setValue(départ.VValue);
    HScroll1->setValue(départ.HValue);
    v.ColonneCurseur = ColonneCurseurDépart;
    v.LigneCurseur = LigneCurseurDépart;
    m_vue.HScrollDépart = HScroll1->value();
    m_vue.VScrollDépart = VScroll1->value();
    // A click in the middle of the cursor's cell selects it and paints the cursor there.
    Picture1_MouseUp(1, 1, (v.ColonneCurseur - 0.5) * v.LargeurCellule, (v.LigneCurseur - 0.5) * v.HauteurCellule);
    if (!m_vue.NouveauDessin) {
        return;
    }
    const CelluleDessin origine = m_vue.CelluleCurseur(v);
    v.Dessin.PoseDessin(origine.colonne, origine.ligne, Pièce::DeuxTubesVerticauxOrigine);
    Picture1->Peint([&](Surface& s) {
        ChercheDessin(s, v, origine.colonne, origine.ligne, v.ColonneCurseur, v.LigneCurseur);
    });
    m_vue.NouveauDessin = false;
    // The new drawing with its origin is what closing, New and Open compare with.
    MarqueEnregistré();
}

void Form1::AffichageVertical()
{
    Picture1->Peint([&](Surface& s) { ::AffichageVertical(s, m_variables, m_vue); });
}

void Form1::AffichageHorizontal()
{
    Picture1->Peint([&](Surface& s) { ::AffichageHorizontal(s, m_variables, m_vue); });
}

void Form1::DéplaceCurseur()
{
    bool origine = false;
    Picture1->Peint([&](Surface& s) { origine = ::DéplaceCurseur(s, m_variables, m_vue); });
    if (origine) {
        emit celluleCouranteChangee();
    }
}

void Form1::Zoome(bool (*change)(VariablesCommunes&))
{
    VariablesCommunes& v = m_variables;
    if (!change(v)) {
        return;
    }
    v.ChargementEnCours = true;
    Form_Resize();
    v.ChargementEnCours = false;
}

void Form1::MnuZoomPlus_Click() { Zoome(AgranditCellules); }
void Form1::MnuZoomMoins_Click() { Zoome(RéduitCellules); }

void Form1::Défilement(int valeur, const std::function<void(Surface&)>& repeint)
{
    VariablesCommunes& v = m_variables;
    if (v.ChargementEnCours || valeur < 1) {
        return;
    }
    Picture1->Peint([&](Surface& s) {
        repeint(s);
        PeintCurseur(s, v, m_vue);
    });
    emit barreEtatDemandee();
    // The cursor now stands over another grid cell: the panel shows the record edits go to.
    if (v.ColonneCurseur >= 1 && v.LigneCurseur >= 1) {
        emit celluleCouranteChangee();
    }
}

void Form1::HScroll1_Change()
{
    Défilement(m_vue.HScroll1.Value, [this](Surface& s) { ::AffichageHorizontal(s, m_variables, m_vue); });
}

void Form1::VScroll1_Change()
{
    Défilement(m_vue.VScroll1.Value, [this](Surface& s) { ::AffichageVertical(s, m_variables, m_vue); });
}

void Form1::Picture1_MouseDown(int, int, double X, double Y)
{
    Picture1->setCursor(Qt::SizeAllCursor);
    m_vue.Picture1_MouseDown(X, Y, m_variables);
}

void Form1::Picture1_MouseMove(int Button, int, double X, double Y)
{
    const PasGlissement pas = m_vue.Picture1_MouseMove(Button, X, Y, m_variables);
    if (pas.HScroll1) {
        HScroll1->setValue(*pas.HScroll1);
    }
    if (pas.VScroll1) {
        VScroll1->setValue(*pas.VScroll1);
    }
    emit barreEtatDemandee();
}
