// The window's actions: each goes to the state's handler, then the state is shown again with the
// widgets' signals blocked. The curve, the Sondrivel button, the technical sheet and the closing.
#include "tessivar/qt/Frm_Tessivar.h"

#include "browser/qt/PanneauCatalogue.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The state's strings must be UTF-8, which is how fromStdString reads them.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Writes only when the text differs, so a refresh leaves the cursor and selection of an unchanged
// box alone. After a write the cursor goes back to 0, so a text longer than its box shows its
// beginning.
void ÉcritBoîte(QLineEdit* b, const std::string& texte)
{
    if (b->text() != Q(texte)) {
        b->setText(Q(texte));
        b->setCursorPosition(0);
    }
}

// The blocker holds back the button's own signals while the state is being shown, so a refresh
// cannot pass for a user action.
void Coche(QRadioButton* b, bool coché)
{
    const QSignalBlocker bloque(b);
    b->setChecked(coché);
}

}  // namespace

// Needs the widgets to exist already. The radio buttons are wired on `clicked`, which setChecked
// does not emit, so Actualise cannot trigger the handlers again. Each lambda captures its index by
// value, because the loop variable is gone when the click arrives.
void Frm_Tessivar::Connecte()
{
    for (int i = 0; i < 3; ++i)
        connect(Option2[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    connect(Option1_0, &QRadioButton::clicked, this, [this] { Action([this] { m_état.Option1_Click(0); }); });
    for (int i = 0; i < 2; ++i) {
        connect(Option3[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Action([this, i] { m_état.Option3_Click(i); }); });
        connect(Option4[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Action([this, i] { m_état.Option4_Click(i); }); });
    }
    for (int i = 0; i < 3; ++i)
        connect(Option5[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Action([this, i] { m_état.Option5_Click(i); }); });
    // Tracking is off: the value changes at the end of a drag, or at an arrow or page click.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Action([this, v] { m_état.HScroll1_Change(v); }); });
    // With tracking off, valueChanged stays silent during a drag; sliderMoved is what lets the
    // state follow the thumb until it is released.
    connect(HScroll1, &QScrollBar::sliderMoved, this, [this](int v) { Action([this, v] { m_état.HScroll1_Scroll(v); }); });
    connect(Command1_0, &QToolButton::clicked, this, [this] { Command1_Click(); });

    // The panel's choices are copied into the state first, because Actualise reads the state and
    // would otherwise show the values from before the action.
    Panneau1->AprèsAction = [this] {
        m_panneau->CopieVersÉtat();
        Actualise();
    };
    Panneau1->SurCommand8 = [this] { Command8_Click(); };
}

// The handler runs to its end before the refresh, so the widgets show the state it leaves behind.
void Frm_Tessivar::Action(const std::function<void()>& gestionnaire)
{
    gestionnaire();
    Actualise();
}

// Index 2 is left out of the early return, so choosing the curve again draws it anew from the
// current state. The early return still refreshes, which sets the buttons back in line with the
// state.
void Frm_Tessivar::Option2_Click(int index)
{
    // An option already selected raises no click.
    if (m_état.Option2 == index && index != 2) {
        Actualise();
        return;
    }
    if (index == 2) {
        TraceCourbe();
    } else {
        m_état.Option2_Click(index);
    }
    Actualise();
}

void Frm_Tessivar::TraceCourbe()
{
    // The chart is drawn once into the picture's image, which then survives every repaint.
    QPixmap image(Picture3->size());
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed to the label.
        QPainter peintre(&image);
        // 1440 twips make an inch, so dividing by the twips per pixel gives pixels per inch: 15
        // twips per pixel would give 96.
        SurfaceQt surface(peintre, image.width(), image.height(), 1440.0 / TwipsParPixel,
                          1440.0 / TwipsParPixel);
        surface.Lissage(true);
        m_état.Option2_Click(2, &surface);
    }
    // The state decides while handling the click whether the curve shows. If it does not, the new
    // image is dropped and the label keeps its former one.
    if (m_état.EstVisible(ContrôleTessivar::Picture3)) Picture3->setPixmap(image);
    // eventFilter changes the tooltip only when the state returns a text, so the one left by the
    // former curve has to be cleared here.
    Picture3->setToolTip(QString());
}

void Frm_Tessivar::Command1_Click()
{
    if (!m_ports.programmes.LanceProgramme("Sondrivel.exe"))
        m_ports.dialogues.MsgBox("L'application \"Sondrivel\" n'est pas installée.", BoutonsMessage::OK,
                                 IcôneMessage::Critique, "Calorvane");
}

void Frm_Tessivar::Command8_Click()
{
    // The desktop's viewer; a missing sheet or a failed opening is not reported.
    if (const auto cahier = m_panneau->CahierTechnique()) (void)m_ports.programmes.OuvreDocument(cahier->string());
}

// A true answer from the state refuses the closing. The window then stays open and is refreshed,
// since the handler may have changed what it shows.
void Frm_Tessivar::closeEvent(QCloseEvent* évènement)
{
    if (m_état.Form_QueryUnload()) {
        évènement->ignore();
        Actualise();
        return;
    }
    QWidget::closeEvent(évènement);
}

// The mouse position is turned from pixels into twips for the state: at 15 twips per pixel, x =
// 100 becomes 1500. The event is only observed, then passed on to the base class.
bool Frm_Tessivar::eventFilter(QObject* objet, QEvent* évènement)
{
    if (objet == Picture3 && évènement->type() == QEvent::MouseMove) {
        const QPointF p = static_cast<QMouseEvent*>(évènement)->position();
        if (const auto bulle = m_état.Picture3_MouseMove(p.x() * TwipsParPixel, p.y() * TwipsParPixel))
            Picture3->setToolTip(Q(*bulle));
    }
    return QWidget::eventFilter(objet, évènement);
}

// Maps the state's control names to widgets; Frame1 and Frame2 belong to the catalogue panel. A
// value with no case gives null, which Actualise skips, so a control added to the enumeration
// needs its case here to follow the state's visibility.
QWidget* Frm_Tessivar::Contrôle(ContrôleTessivar c) const
{
    switch (c) {
    case ContrôleTessivar::Picture3: return Picture3;
    case ContrôleTessivar::Frame1: return Panneau1->Frame1;
    case ContrôleTessivar::Frame2: return Panneau1->Frame2;
    case ContrôleTessivar::Text2: return Text2;
    case ContrôleTessivar::Picture2: return Picture2;
    case ContrôleTessivar::Command1_0: return Command1_0;
    case ContrôleTessivar::Combo5: return Combo5;
    case ContrôleTessivar::TextRadiateur: return TextRadiateur;
    case ContrôleTessivar::Label2_0: return Label2[0];
    case ContrôleTessivar::TextTex: return TextTex;
    case ContrôleTessivar::Label2_5: return Label2[5];
    case ContrôleTessivar::Label2_6: return Label2[6];
    case ContrôleTessivar::TextChute: return TextChute;
    case ContrôleTessivar::Option1_0: return Option1_0;
    case ContrôleTessivar::Option3_0: return Option3[0];
    case ContrôleTessivar::Option3_1: return Option3[1];
    case ContrôleTessivar::Option4_1: return Option4[1];
    case ContrôleTessivar::Option5_0: return Option5[0];
    case ContrôleTessivar::Option5_1: return Option5[1];
    case ContrôleTessivar::Option5_2: return Option5[2];
    }
    return nullptr;
}

// Copies one way, from the state to the widgets. Contents come first, then visibility and
// enabling, and the stacking of the curve last, because it depends on the visibility just set.
void Frm_Tessivar::Actualise()
{
    const ÉtatTessivar& é = m_état;
    ÉcritBoîte(TextDeper, é.TextDéper);
    ÉcritBoîte(TextTaCalcul, é.TextTaCalcul);
    ÉcritBoîte(TextTo, é.TextTo);
    ÉcritBoîte(TextChute, é.TextChute);
    ÉcritBoîte(TextT, é.TextT);
    ÉcritBoîte(TextTex, é.TextTex);
    ÉcritBoîte(TextTa, é.TextTa);
    ÉcritBoîte(TextEmission, é.TextEmission);
    ÉcritBoîte(TextDebit, é.TextDébit);
    ÉcritBoîte(TextRadiateur, é.TextRadiateur);
    Label2[7]->setText(Q(é.Label2_7));
    Label2[7]->adjustSize();
    MSHFlexGrid1->setText(Q(é.CelluleDeltaT));
    Frame5->setTitle(Q(é.Frame5));
    // The message area shows lines as written, CR LF included.
    QString message = Q(é.Text2);
    // toPlainText returns bare LF line ends. Without this replacement a message with CR LF would
    // differ at every refresh and be set again, losing the reader's scroll position.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (Text2->toPlainText() != message) Text2->setPlainText(message);

    for (int i = 0; i < 3; ++i) Coche(Option2[static_cast<std::size_t>(i)], é.Option2 == i);
    Coche(Option1_0, é.Option1_0);
    for (std::size_t i = 0; i < 2; ++i) {
        Coche(Option3[i], é.Option3[i]);
        Coche(Option4[i], é.Option4[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) Coche(Option5[i], é.Option5[i]);
    {
        const QSignalBlocker bloque(HScroll1);
        // The state's minimum may be greater than its maximum, while Qt expects them in order: 50
        // and 10 become the range 10 to 50.
        HScroll1->setRange(std::min(é.HScroll1Min, é.HScroll1Max), std::max(é.HScroll1Min, é.HScroll1Max));
        // Never while the thumb is held: the drag shows its own position.
        if (!HScroll1->isSliderDown() && HScroll1->value() != é.HScroll1Value) HScroll1->setValue(é.HScroll1Value);
    }
    {
        const QSignalBlocker bloque(Combo5);
        QStringList tailles;
        for (const std::string& t : é.Combo5) tailles << Q(t);
        // The list is rebuilt only when it differs. Counts are compared first, so `tailles[i]`
        // stays within bounds in the loop below.
        bool pareilles = Combo5->count() == tailles.size();
        for (int i = 0; pareilles && i < Combo5->count(); ++i) pareilles = Combo5->itemText(i) == tailles[i];
        if (!pareilles) {
            Combo5->clear();
            Combo5->addItems(tailles);
        }
        Combo5->setCurrentIndex(é.Combo5Index);
    }

    // Applied before the loop and the enabling below, so that the state has the last word on
    // Frame1 and Frame2.
    Panneau1->Applique();
    // The cast relies on the enumeration's values running from 0 to NombreContrôlesTessivar - 1
    // without a gap.
    for (int c = 0; c < NombreContrôlesTessivar; ++c) {
        const auto contrôle = static_cast<ContrôleTessivar>(c);
        if (QWidget* w = Contrôle(contrôle)) w->setVisible(é.EstVisible(contrôle));
    }
    Panneau1->Frame1->setEnabled(é.PanneauActif);
    Panneau1->Frame2->setEnabled(é.PanneauActif);
    // The curve covers the window: the rest goes below it.
    if (Picture3->isVisible()) Picture3->raise();
}
