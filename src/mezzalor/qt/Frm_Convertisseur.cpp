// The window, its fixed layout, the tabs and the line under them.
#include "mezzalor/qt/Frm_Convertisseur.h"

#include "mezzalor/FichierUnites.h"
#include "mezzalor/TextesOnglets.h"
#include "mezzalor/qt/OngletsTwips.h"
#include "mezzalor/qt/PicturesQt.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/SeparateursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// The window's fixed size and the places of the controls under the tabs, in twips.
constexpr int LargeurFenêtre = 15930;
constexpr int HauteurFenêtre = 10170;
// The tabs end at 10170 − 1000 = 9170 twips, so this line starts 80 twips below them.
constexpr int HautText3 = 9250;
constexpr int HauteurText3 = 375;
constexpr int LargeurRecherche = 3855;
// The height of the tab rows, under which the pages place their controls.
constexpr int HauteurOnglets = 360;

// Takes title arrays of different lengths into one type. Only the views are copied; the characters
// stay in the constants.
std::vector<std::string_view> Titres(auto const& titres) { return {titres.begin(), titres.end()}; }

}  // namespace

// The order matters: the separators and data folder are in the state before `Form_Load` runs, and
// the widgets exist before the pictures and `Actualise` write to them.
Frm_Convertisseur::Frm_Convertisseur(const Ports& ports)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ports(ports)
{
    setWindowTitle(QString::fromUtf8(Titre));
    // The desktop's number form, read and never changed.
    m_état.séparateurs = SéparateursDuBureau();
    // The converter part holds its own copy of the separators, so a later change would have to be
    // made in both places.
    m_état.Conversion.séparateurs = m_état.séparateurs;
    m_état.Conversion.dossierDonnées = DossierDonnées();

    CréeFenêtre();
    m_état.Form_Load();
    m_état.Form_Resize();
    Picture3->setPixmap(ImageDepuisTracés(m_état.Picture3, Picture3->size(), 0x8000000Fu));
    Picture4->setPixmap(ImageDepuisTracés(m_état.Picture4, Picture4->size(), 0x8000000Fu));
    ActualiseFigures();
    Actualise();

    // Without a primary screen the window keeps the position the platform gives it. The available
    // area leaves out the desktop's bars.
    if (const QScreen* écran = QGuiApplication::primaryScreen())
        move(écran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Builds the widgets and wires their events to the handlers; their contents come later, from the
// state. Widgets made with a parent are deleted by it.
void Frm_Convertisseur::CréeFenêtre()
{
    QFont police(SurfaceQt::FamilleInstallée("MS Sans Serif"));
    police.setPointSizeF(8);
    setFont(police);
    setFixedSize(TailleDepuisTwips(LargeurFenêtre, HauteurFenêtre));

    SSTab1 = new OngletsTwips(Titres(TitresOnglets), HauteurOnglets, this);
    SSTab1->setGeometry(RectangleDepuisTwips(0, 0, LargeurFenêtre - 90, HauteurFenêtre - 1000));
    SSTab1->Click = [this](int onglet) { SSTab1_Click(onglet); };

    Text3 = new QPlainTextEdit(this);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Two lines of the window's font in its height.
    Text3->document()->setDocumentMargin(0);
    connect(Text3, &QPlainTextEdit::textChanged, this, [this] {
        // Only typing in the search box goes back to the state. A hint shown in the same widget
        // must not be stored as a search text.
        if (!m_état.Text3Indication) m_état.Text3 = Text3->toPlainText().toStdString();
    });
    Command1 = new QPushButton(QStringLiteral("Suivant"), this);
    Command1->setGeometry(RectangleDepuisTwips(3900, HautText3, 1000, HauteurText3));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The page numbers follow the order of `TitresOnglets`; moving a title means moving its page
    // here and the tab tests in `SSTab1_Click`.
    CréeFeuille(SSTab1->Page(0));
    Text4 = CréeVueMémento(SSTab1->Page(1));
    RichTextBox2 = CréeVueMémento(SSTab1->Page(2));
    RichTextBox1 = CréeVueMémento(SSTab1->Page(3));

    FlexGrid1[1] = new GrilleWidget(SSTab1->Page(4));
    FlexGrid1[1]->setGeometry(RectangleDepuisTwips(120, 500, LargeurFenêtre - 90 - 250, HauteurFenêtre - 1000 - 630));

    CréeTrigonométrie(SSTab1->Page(OngletTrigonométrie));
}

void Frm_Convertisseur::showEvent(QShowEvent* évènement)
{
    QWidget::showEvent(évènement);
    // Qt sends a show event each time the window is shown again, but the first placing is needed
    // once.
    if (m_montrée) return;
    m_montrée = true;
    // The sheet has its size now: the editor takes its place on the unit row.
    PositionText1();
}

void Frm_Convertisseur::SSTab1_Click(int onglet)
{
    // The state handles the click first and says whether the drawing should take the focus. The
    // widgets then follow it, and the focus is given last, once `Actualise` has brought the chosen
    // tab forward.
    const bool focusDessin = m_état.SSTab1_Click(onglet);
    if (onglet >= 1 && onglet <= 3) ChargePage(onglet);
    Actualise();
    if (onglet == 0) PositionText1();
    if (focusDessin) Picture1->setFocus(Qt::OtherFocusReason);
}

// Copies the state to the widgets, so handlers change the state first and call this afterwards.
void Frm_Convertisseur::Actualise()
{
    SSTab1->ChoisitOnglet(m_état.SSTab1);
    ActualiseText3();
    Command1->setVisible(m_état.Command1Visible);
    ActualiseFeuille();
    // The grid is handed over again only when its version has moved, so a refresh with no change
    // leaves the widget's grid alone.
    if (m_état.FlexGrid1_1.Version() != m_versionsGrilles[1]) {
        m_versionsGrilles[1] = m_état.FlexGrid1_1.Version();
        FlexGrid1[1]->RemplaceGrille(m_état.FlexGrid1_1);
    }
    ActualiseTrigonométrie();
}

// One widget serves as hint line and search box, so each branch must set place, frame, base colour
// and lock; a property set in one alone would linger after a change of tab.
void Frm_Convertisseur::ActualiseText3()
{
    QPalette palette = Text3->palette();
    if (m_état.Text3Indication) {
        // A hint line: borderless, in the window's colour, locked.
        Text3->setGeometry(RectangleDepuisTwips(0, HautText3, LargeurFenêtre - 100, HauteurText3));
        Text3->setFrameShape(QFrame::NoFrame);
        palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
        Text3->setReadOnly(true);
    } else {
        // The search box.
        Text3->setGeometry(RectangleDepuisTwips(0, HautText3, LargeurRecherche, HauteurText3));
        Text3->setFrameShape(QFrame::StyledPanel);
        palette.setColor(QPalette::Base, CouleurQt(CouleurSystèmeFenêtre));
        Text3->setReadOnly(false);
    }
    Text3->setPalette(palette);
    QString texte = QString::fromStdString(m_état.Text3);
    // The editor returns its line ends as a bare "\n". A "\r\n" left in the text would make the
    // comparison below differ at each refresh.
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Setting the text moves the caret to the start and clears the undo history, so equal text is
    // left alone while the user types.
    if (Text3->toPlainText() != texte) {
        // Without the block, `textChanged` would write this text back into the state.
        const QSignalBlocker silence(Text3);
        Text3->setPlainText(texte);
    }
}

bool Frm_Convertisseur::eventFilter(QObject* objet, QEvent* évènement)
{
    // The handler's answer decides whether the key stops here (true) or still reaches the editor
    // (false).
    if (objet == Text1 && évènement->type() == QEvent::KeyPress)
        return Text1_KeyDown(static_cast<QKeyEvent*>(évènement));
    if (objet == Text1 && évènement->type() == QEvent::KeyRelease) {
        Text1_KeyUp();
        return false;
    }
    // The box is found by comparing pointers, and its index tells `Text2_Click` which one was
    // clicked. The event is not consumed, so the box still does its own work on the release.
    if (évènement->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < NombreBoîtesTriangles; ++i) {
            if (objet != Text2[static_cast<std::size_t>(i)]) continue;
            Text2_Click(i);
            break;
        }
    }
    return QWidget::eventFilter(objet, évènement);
}
