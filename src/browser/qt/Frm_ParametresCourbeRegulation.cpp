/*
 * Edits the heating curve's parameters in a dialog that is hidden, not destroyed, when validated.
 * The texts live in a static object outside the window: typing writes them there, and Montre
 * copies them back into the boxes. Each show or activation first refreshes that object from the
 * main window's variables. Validation checks the limits, hides the dialog, then runs the callback
 * given to QuandValidé.
 */
#include "browser/qt/Frm_ParametresCourbeRegulation.h"

#include "mainwindow/qt/Form1.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/Twips.h"
#include "socle/Ports.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// Goes back to null when the main window, its parent, deletes the dialog; Instance then builds
// another.
QPointer<Frm_ParametresCourbeRegulation> s_instance;

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Tops in twips, in the same index order as the captions and the stored texts.
constexpr int HautBoîtes[NombreParamètresRégulation] = {330, 600, 900, 1185, 1470, 1755, 2040, 2325};

}  // namespace

ParamètresRégulation& Frm_ParametresCourbeRegulation::Paramètres()
{
    static ParamètresRégulation paramètres;
    return paramètres;
}

Frm_ParametresCourbeRegulation* Frm_ParametresCourbeRegulation::Existante() { return s_instance.data(); }

// The window passed counts only at creation; later calls return the existing dialog, still bound
// to the first one.
Frm_ParametresCourbeRegulation& Frm_ParametresCourbeRegulation::Instance(Form1& fenêtre)
{
    if (!s_instance) s_instance = new Frm_ParametresCourbeRegulation(fenêtre);
    return *s_instance;
}

Frm_ParametresCourbeRegulation::Frm_ParametresCourbeRegulation(Form1& fenêtre) : QDialog(&fenêtre), m_f(fenêtre)
{
    setObjectName(QStringLiteral("Frm_ParametresCourbeRegulation"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The captions end at the boxes, right-aligned; where the font needs more than their design
    // width the window grows to the left of the boxes, so no caption loses its first letters.
    int largeurLégendes = PixelsDepuisTwips(3990);
    for (const BoîteParamètreRégulation& b : BoîtesParamètresRégulation)
        largeurLégendes = std::max(largeurLégendes, fontMetrics().horizontalAdvance(Q(b.légende)) + 4);
    // Never negative, since the maximum starts from the design width. If that width is 266 pixels
    // and the longest caption needs 280 with its margin, the shift is 14: window, frame, labels
    // and button widen by 14, and the boxes move right by 14.
    const int décalage = largeurLégendes - PixelsDepuisTwips(3990);
    setFixedSize(TailleDepuisTwips(4800, 3120) + QSize(décalage, 0));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(RectangleDepuisTwips(0, 0, 4815, 3135).adjusted(0, 0, décalage, 0));
    const VariablesCommunes& v = fenêtre.Variables();
    for (int i = 0; i < NombreParamètresRégulation; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const BoîteParamètreRégulation& b = BoîtesParamètresRégulation[k];
        Label1[k] = new QLabel(Q(b.légende), Frame1);
        Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[k]->setToolTip(Q(b.infobulle));
        Label1[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[k]->setGeometry(RectangleDepuisTwips(60, HautBoîtes[k], 3990, 285).adjusted(0, 0, décalage, 0));
        Text1[k] = new QLineEdit(Frame1);
        Text1[k]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[k]->setGeometry(RectangleDepuisTwips(4080, HautBoîtes[k], 495, 285).translated(décalage, 0));
        QPalette p = Text1[k]->palette();
        p.setColor(QPalette::Base, CouleurQt(b.saisie ? v.CouleurActive : v.CouleurInactive));
        Text1[k]->setPalette(p);
        // textEdited fires for typing but not for setText, so Montre does not write back what it
        // shows. The index is captured by value because the loop variable is gone when the signal
        // comes.
        connect(Text1[k], &QLineEdit::textEdited, this,
                [k](const QString& texte) { Paramètres().Textes[k] = texte.toStdString(); });
    }
    Command1 = new QPushButton(QStringLiteral("Valider"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(RectangleDepuisTwips(240, 2640, 4335, 375).adjusted(0, 0, décalage, 0));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Montre();
}

// The boxes show the parameters' texts.
void Frm_ParametresCourbeRegulation::Montre()
{
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        const QString texte = QString::fromStdString(Paramètres().Textes[k]);
        // setText moves the cursor to the end and clears the undo history, so an unchanged box is
        // left alone.
        if (Text1[k]->text() != texte) Text1[k]->setText(texte);
    }
}

bool Frm_ParametresCourbeRegulation::event(QEvent* événement)
{
    // The refresh comes before the base class handles the event, so the boxes already hold the
    // current values when the dialog appears.
    if (événement->type() == QEvent::WindowActivate || événement->type() == QEvent::Show) {
        ActiveParamètresRégulation(Paramètres(), m_f.Variables());
        Montre();
    }
    return QDialog::event(événement);
}

// A temperature no heating system has (Tom "1E9") is refused with its message, the dialog kept
// open on that box: the curve would draw nothing sound from it.
void Frm_ParametresCourbeRegulation::Command1_Click()
{
    if (const std::optional<ParamètreRefusé> refus = ParamètreHorsLimites(Paramètres())) {
        PortsInstallés().dialogues.MsgBox(refus->message, BoutonsMessage::OK, IcôneMessage::Exclamation,
                                         std::string(Titre));
        QLineEdit* boîte = Text1[static_cast<std::size_t>(refus->boîte)];
        // The refused text is selected whole, so the next key typed replaces it. The return below
        // leaves the dialog visible and the callback uncalled.
        boîte->setFocus();
        boîte->selectAll();
        return;
    }
    // hide() and not close(): close() would raise closeEvent, which calls this method again.
    hide();
    // Calling an empty std::function throws, hence the test for a callback not yet given.
    if (m_validé) m_validé();
}

// The close box validates too: the texts typed are kept for the next opening (a value refused
// keeps the dialog open).
void Frm_ParametresCourbeRegulation::closeEvent(QCloseEvent* événement)
{
    // Ignored so that Qt does not carry out the close itself; whether the dialog disappears is
    // left to the validation.
    événement->ignore();
    Command1_Click();
}
