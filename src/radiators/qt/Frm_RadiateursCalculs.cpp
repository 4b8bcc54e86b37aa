// The radiator sheet window: its controls and their layout in twips, the resize rule, the copies of
// the calculation's grids, the progress strip, the hiding instead of closing, and the adapter
// through which the calculation reaches the window.
#include "radiators/qt/Frm_RadiateursCalculs.h"

#include "calculation/qt/CalculsHydravex.h"
#include "calculation/qt/FenetresCalculQt.h"
#include "editor/qt/ImagesBarreOutils.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/BandeProgression.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/DansLEcran.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/IconeAide.h"
#include "plateforme/PremierPlan.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "radiators/AideFeuille.h"
#include "radiators/ConstructionFeuille.h"
#include "radiators/FeuilleRadiateurs.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The design: the bar's height, the tab row, the window's height when first shown; twips.
constexpr int HauteurBarre = 600;
constexpr int HauteurOnglets = 360;
constexpr int HauteurInitiale = 10500;
constexpr int CôtéBouton = 368;
constexpr int HautBouton = 120;
// The strip and its caption, in the bar right of the buttons.
constexpr int GaucheBande = 3120;
constexpr int HautLégende = 40;
constexpr int HautBande = 300;
constexpr int HauteurBande = 255;
// The grids' font: Liberation Sans is wider than the suite's face; at 7.5 points "Equilibrage "
// fits its 900-twip column.
constexpr const char* PoliceFeuille = "MS Sans Serif";
constexpr double TaillePoliceFeuille = 7.5;

struct BoutonFeuille {
    int index;
    int gauche;
    const char* infoBulle;
};
// Left to right; there is no button 3.
constexpr std::array<BoutonFeuille, 6> Boutons = {{
    {0, 60, "Imprimer"},
    {1, 480, "Catalogues radiateurs (Ctrl + r)"},
    {4, 880, "Equilibrage hydraulique"},
    {5, 1300, "Courbe de régulation "},
    {2, 1680, "Courbes de circulateur. "},
    {6, 2580, "Vidéo d'aide"},
}};

// The main toolbar's pictures where one says the same thing: the printer, the radiator, the pipe
// calculation, the heating curve and the pump; the help windows' icon for the video help.
QIcon IcôneBouton(int index)
{
    switch (index) {
    case 0: return QIcon(ImageBoutonBarre(3));
    case 1: return QIcon(ImageBoutonBarre(22));
    case 4: return QIcon(ImageBoutonBarre(10));
    case 5: return QIcon(ImageBoutonBarre(27));
    case 2: return QIcon(ImageBoutonBarre(29));
    default: return IcôneAide();
    }
}

QRect Rectangle(int gauche, int haut, int largeur, int hauteur)
{
    return RectangleDepuisTwips(gauche, haut, std::max(0, largeur), std::max(0, hauteur));
}

VariablesCommunes& Variables() { return CalculsHydravex::instance().Principale().Variables(); }

QWidget* ParentFeuille()
{
    // The sheet goes with the main window it shows (a new main window, in tests, makes a new one).
    CalculsHydravex& calculs = CalculsHydravex::instance();
    return calculs.Attachée() ? &calculs.Principale() : nullptr;
}

// What the calculation asks of the sheet window (FenetresCalculQt passes it the sheet's part).
// Hiding, the top layer and the visibility never make the window; the rest is the calculation
// reaching the sheet, which makes it at its first use.
class FenêtresFeuilleRadiateurs final : public FenêtresCalcul {
public:
    bool FeuilleRadiateursVisible() override
    {
        return Frm_RadiateursCalculs::existe() && Frm_RadiateursCalculs::instance().isVisible();
    }
    void MontreFeuilleRadiateurs(bool visible) override
    {
        if (visible) Frm_RadiateursCalculs::instance().Montre();
        else if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().hide();
    }
    void ConstruitFeuilleRadiateurs() override { Frm_RadiateursCalculs::instance().Form_Load(); }
    void ActiveBoutonFeuille(int index, bool actif) override
    {
        if (index < 0 || index >= 7) return;
        if (QPushButton* bouton = Frm_RadiateursCalculs::instance().Command1[static_cast<std::size_t>(index)])
            bouton->setEnabled(actif);
    }
    void AideEnBasDePage(int mode) override
    {
        Frm_RadiateursCalculs& f = Frm_RadiateursCalculs::instance();
        Frm_RadiateursCalculs::Contexte c(f);
        ::AideEnBasDePage(c.r, mode);
        // Each column's sizing ends here: a hidden window (Calculer builds the sheet so) copies
        // the sheet once, when it is shown or its building ends, not once a column.
        if (f.isVisible()) f.Actualise();
    }
    void FeuillePremierPlan(bool dessus) override
    {
        if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().PremierPlan(dessus);
    }
    void ProgressionPrépare(AfficheurProgression, double largeur) override
    {
        Frm_RadiateursCalculs::instance().ProgressionPrépare(largeur);
    }
    void ProgressionEfface(AfficheurProgression) override { Frm_RadiateursCalculs::instance().ProgressionEfface(); }
    void ProgressionCases(AfficheurProgression, const std::vector<CaseProgression>& cases) override
    {
        Frm_RadiateursCalculs::instance().ProgressionCases(cases);
    }
    void ProgressionLégende(AfficheurProgression, const std::string& texte) override
    {
        Frm_RadiateursCalculs::instance().ProgressionLégende(texte);
    }
    void ProgressionCache(AfficheurProgression) override
    {
        if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().ProgressionCache();
    }

    // FenetresCalculQt answers these itself; they never come here.
    void CacheRéglages() override {}
    void AfficheRéglages() override {}
    void EnregistreProjet() override {}
};

}  // namespace

Frm_RadiateursCalculs::Contexte::Contexte(Frm_RadiateursCalculs& fenêtre)
    : calcul(CalculsHydravex::instance().Contexte()), r{calcul, fenêtre.m_état}
{
}

Frm_RadiateursCalculs::Frm_RadiateursCalculs(const Ports& ports) : QWidget(ParentFeuille(), Qt::Window), m_ports(ports)
{
    setObjectName(QStringLiteral("Frm_RadiateursCalculs"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_premierPlan = new PremierPlanCédé(*this);
    CréeBarreBoutons();
    CréeOnglets();

    TextAide = new QPlainTextEdit(QStringLiteral("Aide"), this);
    TextAide->setObjectName(QStringLiteral("TextAide"));
    TextAide->setReadOnly(true);
    if (CalculsHydravex::instance().Attachée()) {
        QPalette palette = TextAide->palette();
        palette.setColor(QPalette::Base, CouleurQt(Variables().CouleurInactive));
        TextAide->setPalette(palette);
    }

    // Ctrl + r: the catalogues, as button 1.
    auto* catalogues = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(catalogues, &QShortcut::activated, this, [this] {
        if (Command1[1]->isEnabled()) Command1_Click(1);
    });

    CâbleÉdition();
    resize(width(), PixelsDepuisTwips(HauteurInitiale));
    Form_Resize();
}

Frm_RadiateursCalculs::~Frm_RadiateursCalculs() = default;

void Frm_RadiateursCalculs::CréeBarreBoutons()
{
    BarreBoutons = new QFrame(this);
    BarreBoutons->setObjectName(QStringLiteral("BarreBoutons"));
    BarreBoutons->setFrameShape(QFrame::NoFrame);
    for (const BoutonFeuille& b : Boutons) {
        auto* bouton = new QPushButton(BarreBoutons);
        bouton->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        bouton->setGeometry(Rectangle(b.gauche, HautBouton, CôtéBouton, CôtéBouton));
        bouton->setIcon(IcôneBouton(b.index));
        const int côté = PixelsDepuisTwips(CôtéBouton) - 6;
        bouton->setIconSize(QSize(côté, côté));
        bouton->setToolTip(QString::fromUtf8(b.infoBulle));
        // The keyboard stays with the sheet when a button is clicked.
        bouton->setFocusPolicy(Qt::NoFocus);
        const int index = b.index;
        connect(bouton, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        Command1[static_cast<std::size_t>(b.index)] = bouton;
    }
    Label1 = new QLabel(BarreBoutons);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Rectangle(GaucheBande, HautLégende, 8000, HauteurBande));
    Label1->hide();
    Picture1 = new QLabel(BarreBoutons);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(PixelsDepuisTwips(GaucheBande), PixelsDepuisTwips(HautBande));
    Picture1->hide();
}

void Frm_RadiateursCalculs::CréeOnglets()
{
    SSTab3 = new QFrame(this);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto* page = new QFrame(SSTab3);
    page->setObjectName(QStringLiteral("SSTab3Page"));
    page->setFrameShape(QFrame::StyledPanel);
    SSTab3Onglets = new QTabBar(SSTab3);
    SSTab3Onglets->setObjectName(QStringLiteral("SSTab3Onglets"));
    SSTab3Onglets->setExpanding(false);
    SSTab3Onglets->setDrawBase(false);
    SSTab3Onglets->addTab(QStringLiteral(" Calcul des radiateurs"));
    SSTab3Onglets->addTab(QStringLiteral("Récapitulation"));
    SSTab3Onglets->move(0, 0);
    SSTab3Onglets->resize(SSTab3Onglets->sizeHint());

    for (std::size_t i = 0; i < FlexGrid.size(); ++i) {
        FlexGrid[i] = new GrilleWidget(SSTab3);
        FlexGrid[i]->setObjectName(QStringLiteral("FlexGrid_%1").arg(i));
        FlexGrid[i]->grille().SetFontName(PoliceFeuille);
        FlexGrid[i]->grille().SetFontSize(TaillePoliceFeuille);
    }
    FlexGrid[1]->hide();
    // The sheet as designed, before its first building: its nine columns, no table.
    Grille& g = FlexGrid[0]->grille();
    g.SetCols(ColonnesFeuille);
    g.SetRows(1);
    g.SetColWidth(0, 10);
    g.SetColWidth(1, 900);
    g.SetColWidth(2, 600);
    for (int c = 3; c < ColonnesFeuille; ++c) g.SetColWidth(c, 1866);

    Text1 = new QLineEdit(SSTab3);
    Text1->setObjectName(QStringLiteral("Text1_0"));
    Text1->setFrame(false);
    QFont police(SurfaceQt::FamilleInstallée(PoliceFeuille));
    police.setPointSizeF(TaillePoliceFeuille);
    Text1->setFont(police);
    // Its own menu never shows: a right click opens the catalogue browser.
    Text1->setContextMenuPolicy(Qt::PreventContextMenu);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, CouleurQt(CouleurBoîteÉdition));
    Text1->setPalette(palette);
    Text1->hide();

    connect(SSTab3Onglets, &QTabBar::currentChanged, this, [this](int onglet) {
        FlexGrid[0]->setVisible(onglet == 0);
        FlexGrid[1]->setVisible(onglet == 1);
        if (onglet != 0) Text1->hide();
        SSTab3_Click(onglet);
    });
}

void Frm_RadiateursCalculs::Form_Load()
{
    {
        Contexte c(*this);
        ConstruitFeuilleRadiateurs(c.r);
    }
    ProgressionCache();
    Actualise();
}

void Frm_RadiateursCalculs::Form_Resize()
{
    if (m_miseEnPage) return;
    m_miseEnPage = true;
    const Grille& g = FlexGrid[0]->grille();
    int somme = 0;
    for (int c = 0; c < g.Cols(); ++c) somme += g.ColWidth(c);
    const int largeurGrille = somme - 1500;
    const int largeurOnglets = largeurGrille + 130;
    const int largeurFenêtre = largeurOnglets + 130;

    // The window's sizes are its outer ones, frame and title included.
    const QRect extérieur = frameGeometry();
    const int cadreLargeur = std::max(0, extérieur.width() - width());
    const int cadreHauteur = std::max(0, extérieur.height() - height());
    const int hauteurFenêtre = (height() + cadreHauteur) * TwipsParPixel;

    const int largeurCliente = std::max(1, PixelsDepuisTwips(largeurFenêtre) - cadreLargeur);
    // The width follows the columns, never the user.
    setMinimumWidth(largeurCliente);
    setMaximumWidth(largeurCliente);
    if (width() != largeurCliente) resize(largeurCliente, height());

    BarreBoutons->setGeometry(0, 0, largeurCliente, PixelsDepuisTwips(HauteurBarre));
    const int hautOnglets = HauteurBarre + 30;
    const int hauteurGrille = hauteurFenêtre - 2500;
    const int hauteurAide = 930;
    SSTab3->setGeometry(Rectangle(0, hautOnglets, largeurOnglets, hauteurFenêtre - 50 - hauteurAide));
    if (auto* page = SSTab3->findChild<QFrame*>(QStringLiteral("SSTab3Page")))
        page->setGeometry(0, SSTab3Onglets->height() - 1, SSTab3->width(), SSTab3->height() - SSTab3Onglets->height() + 1);
    SSTab3Onglets->raise();
    for (GrilleWidget* grille : FlexGrid) grille->setGeometry(Rectangle(60, 420, largeurGrille, hauteurGrille));
    TextAide->setGeometry(Rectangle(80, hauteurFenêtre - 1500, largeurGrille, hauteurAide));
    TextAide->show();
    TextAide->raise();
    PlaceBoîteÉdition();
    m_miseEnPage = false;
}

void Frm_RadiateursCalculs::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    Form_Resize();
}

void Frm_RadiateursCalculs::changeEvent(QEvent* évènement)
{
    QWidget::changeEvent(évènement);
    // No maximising: back to the normal state at once.
    if (évènement->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        Form_Resize();
    }
}

void Frm_RadiateursCalculs::showEvent(QShowEvent* évènement)
{
    QWidget::showEvent(évènement);
    Actualise();
    Form_Resize();
    // Wholly on screen, frame included (known once the desktop has drawn it). Never placed yet: over
    // the middle of the main window, rather than where the desktop would put it.
    if (!testAttribute(Qt::WA_Moved) && parentWidget() != nullptr) {
        const QRect principale = parentWidget()->window()->frameGeometry();
        move(principale.center() - QPoint(width() / 2, height() / 2));
    }
    PlaceDansLÉcran(*this);
    QTimer::singleShot(0, this, [this] { PlaceDansLÉcran(*this); });
}

void Frm_RadiateursCalculs::closeEvent(QCloseEvent* évènement)
{
    // The sheet stays loaded: closing only hides it.
    évènement->ignore();
    hide();
}

void Frm_RadiateursCalculs::Montre()
{
    Actualise();
    PremierPlan(true);
    show();
    raise();
}

void Frm_RadiateursCalculs::PremierPlan(bool dessus)
{
    m_premierPlan->Demande(dessus);
}

QRect Frm_RadiateursCalculs::PlaceTwips() const
{
    const QRect extérieur = frameGeometry();
    return {extérieur.x() * TwipsParPixel, extérieur.y() * TwipsParPixel, extérieur.width() * TwipsParPixel,
            extérieur.height() * TwipsParPixel};
}

void Frm_RadiateursCalculs::VersModèle()
{
    if (!CalculsHydravex::instance().Attachée()) return;
    Grille& modèle = CalculsHydravex::instance().État().FeuilleRadiateurs;
    const Grille& vue = FlexGrid[0]->grille();
    if (modèle.Rows() != vue.Rows() || modèle.Cols() != vue.Cols()) return;
    // Only the position moves: a copy that was up to date stays so.
    const bool àJour = m_copiées[0] && modèle.Version() == m_versions[0];
    modèle.SetTopRow(vue.TopRow());
    modèle.SetRow(vue.Row());
    modèle.SetCol(vue.Col());
    if (àJour) m_versions[0] = modèle.Version();
}

void Frm_RadiateursCalculs::Actualise()
{
    if (!CalculsHydravex::instance().Attachée()) return;
    ÉtatCalcul& état = CalculsHydravex::instance().État();
    const std::array<const Grille*, 2> modèles = {&état.FeuilleRadiateurs, &état.Récapitulation};
    bool largeurs = false;
    for (std::size_t i = 0; i < modèles.size(); ++i) {
        const Grille& modèle = *modèles[i];
        // A sheet never built leaves the grid as designed.
        if (i == 0 && modèle.Cols() != ColonnesFeuille) continue;
        if (m_copiées[i] && modèle.Version() == m_versions[i]) continue;
        FlexGrid[i]->RemplaceGrille(modèle);
        // The calculation may leave its grid's repaint off: the copy shows what it holds, in the
        // window's own font, small enough for the row titles' narrow column.
        Grille& copie = FlexGrid[i]->grille();
        copie.SetFontName(PoliceFeuille);
        copie.SetFontSize(TaillePoliceFeuille);
        copie.SetRedraw(true);
        m_versions[i] = modèle.Version();
        m_copiées[i] = true;
        largeurs = largeurs || i == 0;
    }
    if (largeurs) Form_Resize();

    const BoîteÉditionFeuille& boîte = m_état.Text1;
    const QString texte = QString::fromStdString(boîte.Texte);
    {
        const QSignalBlocker bloque(Text1);
        if (Text1->text() != texte) Text1->setText(texte);
        const QString avant = QString::fromStdString(boîte.Texte.substr(0, std::min(boîte.DébutSélection, boîte.Texte.size())));
        const QString choisi = QString::fromStdString(boîte.Texte.substr(
            std::min(boîte.DébutSélection, boîte.Texte.size()), boîte.LongueurSélection));
        if (choisi.isEmpty()) Text1->setCursorPosition(static_cast<int>(avant.size()));
        else Text1->setSelection(static_cast<int>(avant.size()), static_cast<int>(choisi.size()));
    }
    PlaceBoîteÉdition();
    const QString aide = QString::fromStdString(m_état.TextAide);
    if (TextAide->toPlainText() != aide && !(m_état.TextAide.empty() && TextAide->toPlainText() == QStringLiteral("Aide")))
        TextAide->setPlainText(aide);
}

void Frm_RadiateursCalculs::PlaceBoîteÉdition()
{
    const BoîteÉditionFeuille& boîte = m_état.Text1;
    const bool montrée = boîte.Visible && SSTab3Onglets->currentIndex() == 0;
    if (!montrée) {
        Text1->hide();
        return;
    }
    const QRect cellule = FlexGrid[0]->RectangleCellule(boîte.Ligne, boîte.Colonne);
    if (cellule.isEmpty()) {
        Text1->hide();
        return;
    }
    Text1->setGeometry(cellule.translated(FlexGrid[0]->pos()));
    Text1->show();
    Text1->raise();
}

// ---- Progress ----

void Frm_RadiateursCalculs::ProgressionPrépare(double largeur)
{
    m_largeurBande = largeur;
    PrépareBandeProgression(*Picture1,
                            QSize(PixelsArrondisDepuisTwips(static_cast<int>(std::lround(largeur))),
                                  PixelsArrondisDepuisTwips(HauteurBande)),
                            CouleurQt(Variables().CouleurInactive));
    Label1->show();
}

void Frm_RadiateursCalculs::ProgressionEfface() { EffaceBandeProgression(*Picture1, CouleurQt(Variables().CouleurInactive)); }

void Frm_RadiateursCalculs::ProgressionCases(const std::vector<CaseProgression>& cases)
{
    const auto pixels = [](double twips) { return PixelsArrondisDepuisTwips(static_cast<int>(std::lround(twips))); };
    std::vector<QRect> rectangles;
    rectangles.reserve(cases.size());
    for (const CaseProgression& k : cases)
        rectangles.emplace_back(QPoint(pixels(k.x1), pixels(k.y1)), QPoint(pixels(k.x2), pixels(k.y2)));
    CasesBandeProgression(*Picture1, rectangles);
}

void Frm_RadiateursCalculs::ProgressionLégende(const std::string& texte)
{
    Label1->setText(QString::fromStdString(texte));
    Label1->repaint();
}

void Frm_RadiateursCalculs::ProgressionCache()
{
    Picture1->hide();
    Label1->hide();
}

// ---- Installation ----

void InstalleFeuilleRadiateursCalculs()
{
    static FenêtresFeuilleRadiateurs adaptateur;
    CalculsHydravex::instance().Fenêtres().DéfinitFeuilleRadiateurs(&adaptateur);
    Form1::DéfinitFeuilleRadiateurs({
        .Montre = [] { Frm_RadiateursCalculs::instance().Montre(); },
        .Masque =
            [] {
                if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().hide();
            },
    });
}
