/*
 * Runs the capture cycle: hide the window, let the screen repaint, grab it, cut out the selected
 * area, then show, keep and copy the result. `État` carries the selection from the overlay to the
 * crop, and the crop's area and orientation on to the print. Two flags decide when a crop may
 * start: `m_armée` says that the next activation crops, `m_occupée` that a handler is already at
 * work. The steps that hide the window or wait for events run under an `Occupation`, so that the
 * focus changes they cause are not taken for the user's.
 */
#include "scaldorn/qt/Frm_Imprimante_0.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/ImagesQt.h"
#include "plateforme/PremierPlan.h"
#include "plateforme/SeparateursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "scaldorn/CommandesImprimante.h"
#include "scaldorn/GeometrieSelection.h"
#include "scaldorn/Recadrage.h"
#include "scaldorn/qt/Frm_Imprimante_1.h"
#include "scaldorn/qt/Frm_Imprimante_2.h"
#include "scaldorn/qt/IconesScaldorn.h"
#include "socle/DossierSuite.h"
#include "socle/FichierCouleur.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The window's design measures, twips: inner and outer sizes and the height of the controls'
// frame, in which the preview is fitted.
constexpr MesuresFenêtreCapture Mesures{9210, 5955, 9330, 6375, 1700};

// How long the screen is given to repaint under the hidden window before it is grabbed.
constexpr int AttenteRafraîchissementMs = 200;
// A deactivation so soon after the window's own hiding or message is still its own doing.
constexpr int DélaiDésactivationPropreMs = 300;

QString Texte(const std::string& t) { return QString::fromStdString(t); }

// Rounds to the nearest pixel, negative offsets included: `Command3_Click` passes -10 twips.
int Pixels(float twips) { return static_cast<int>(std::lround(twips / TwipsParPixel)); }

}  // namespace

// Marks the window busy for the length of a scope, early returns included. Guards may nest: each
// puts back the value it found, so the window stays busy until the outermost one ends.
class Frm_Imprimante_0::Occupation {
public:
    explicit Occupation(Frm_Imprimante_0& f) : f_(f), avant_(f.m_occupée) { f_.m_occupée = true; }
    ~Occupation()
    {
        f_.m_occupée = avant_;
        // Starts the short delay during which `event` still disregards a deactivation, since the
        // window system may deliver it after the handler has returned.
        f_.m_finOccupation.start();
        // A close asked for meanwhile ends the program now.
        if (!avant_ && f_.m_fermetureDemandée) QTimer::singleShot(0, &f_, [&f = f_] { f.close(); });
    }
    // A copy would restore the flag a second time, at the wrong moment.
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    Frm_Imprimante_0& f_;
    bool avant_;
};

Frm_Imprimante_0::Frm_Imprimante_0(const Ports& ports)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ports(ports), m_séparateurs(SéparateursDuBureau())
{
    setWindowTitle(QString::fromUtf8(Titre));
    setWindowIcon(IcôneCapture());
    QFont police(SurfaceQt::FamilleInstallée("Arial"));
    police.setPointSizeF(8.25);
    setFont(police);
    setFixedSize(TailleDepuisTwips(9330, 6375));

    Image1 = new QLabel(this);
    Image1->setGeometry(RectangleDepuisTwips(120, 120, 9135, 4335));
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(RectangleDepuisTwips(120, 4560, 9135, 1700));
    Combo1 = new QComboBox(Frame1);
    Combo1->setGeometry(RectangleDepuisTwips(120, 240, 2800, 315));
    Combo1->setToolTip(QStringLiteral("Sélection de l'imprimante."));
    Combo2 = new QComboBox(Frame1);
    Combo2->setGeometry(RectangleDepuisTwips(3050, 240, 2655, 315));
    Combo2->setToolTip(QStringLiteral("Sélection du format de papier d'impression."));
    const struct {
        QPushButton** bouton;
        int gauche;
        const char* texte;
        const char* bulle;
    } boutons[] = {
        {&Command1, 5800, "Zone", "Pour capturer une zone de l'écran."},
        {&Command2, 6900, "Imprimer", "Pour imprimer la zone capturée."},
        {&Command3, 8000, "Options", "Options diverses."},
    };
    for (const auto& b : boutons) {
        *b.bouton = new QPushButton(QString::fromUtf8(b.texte), Frame1);
        (*b.bouton)->setGeometry(RectangleDepuisTwips(b.gauche, 240, 1000, 315));
        (*b.bouton)->setToolTip(QString::fromUtf8(b.bulle));
    }
    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), Frame1);
    Text1->setGeometry(RectangleDepuisTwips(120, 720, 8895, 855));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // `activated` is sent when the user picks an item, not on `setCurrentIndex`: the lists can be
    // filled and preset without running the handlers, and `Form_Load` calls them itself where it
    // needs them.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Last, because it fills the controls created above and shows the window.
    Form_Load();
}

Frm_Imprimante_0::~Frm_Imprimante_0()
{
    // The program's other windows end with it.
    Frm_Imprimante_1::détruitInstance();
    Frm_Imprimante_2::détruitInstance();
}

void Frm_Imprimante_0::Form_Load()
{
    // While this is -1, `Combo1_Click` returns at once and a deactivation does not arm the crop;
    // it goes back to 0 once the window is shown.
    État.DrapeauPassage = -1;
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, CouleurQt(LitFichierCouleur(DossierSuite())));
    Text1->setPalette(palette);
    Text1->setPlainText(Texte(TexteAideImprimante()));
    const QSizeF écran = TailleÉcran();
    // Gives the crop a selection before any drag: the first `Form_Activate` reads these points.
    État.SélectionÉcranEntier(static_cast<float>(écran.width()), static_cast<float>(écran.height()));
    Image1->setScaledContents(true);

    // The printers, the current one selected (its choice does nothing during the start-up).
    Combo1->clear();
    const std::vector<std::string> imprimantes = m_ports.imprimante.Imprimantes();
    const std::string courante = m_ports.imprimante.ImprimanteCourante();
    for (const std::string& nom : imprimantes) Combo1->addItem(Texte(nom));
    if (!imprimantes.empty()) {
        const auto trouvée = std::find(imprimantes.begin(), imprimantes.end(), courante);
        // A current printer that is missing from the list selects the first item instead.
        Combo1->setCurrentIndex(trouvée == imprimantes.end() ? 0 : static_cast<int>(trouvée - imprimantes.begin()));
        Combo1_Click();
    }

    LectureFormatsPapier();
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(PapierDeLImprimante(État.FormatsPapier, m_ports.imprimante.PapierCourant()));
        Combo2_Click();
    }

    // Grabbed before `show`, so the window is not in its own first preview.
    const std::optional<ImagePixels> capture = m_ports.captureÉcran.Capture();
    if (capture && !capture->estVide()) {
        m_image = *capture;
        MontreImage();
    } else {
        m_ports.dialogues.MsgBox(MessageÉchecCaptureÉcran, BoutonsMessage::OK, IcôneMessage::Exclamation);
    }
    // With no primary screen `TailleÉcran` gives an invalid size, -1 by -1, so the height is
    // tested and the preview made square. Otherwise the division is done on real numbers: 1920 by
    // 1080 gives about 1.78.
    AjusteAperçu(écran.height() > 0 ? static_cast<float>(écran.width() / écran.height()) : 1.0f);

    if (QScreen* primaire = QGuiApplication::primaryScreen())
        move(primaire->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    setAttribute(Qt::WA_ShowWithoutActivating);
    MetAuPremierPlan(*this);
    show();
    activateWindow();
    setFocus();
    État.DrapeauPassage = 0;
    // The first crop, should the window manager not make the window active.
    QTimer::singleShot(0, this, [this] {
        // When the window was activated first, the crop has already run and cleared `m_armée`, so
        // the start does not crop twice.
        if (m_armée && isVisible()) Form_Activate();
    });
}

QSizeF Frm_Imprimante_0::TailleÉcran() const
{
    const QScreen* primaire = QGuiApplication::primaryScreen();
    return primaire != nullptr ? QSizeF(primaire->geometry().size()) : QSizeF();
}

void Frm_Imprimante_0::LectureFormatsPapier()
{
    Combo2->clear();
    // The `::` calls the free function that reads the formats; without it the name would mean this
    // method.
    const LectureFormats lecture = ::LectureFormatsPapier(DossierSuite());
    État.FormatsPapier = lecture.formats;
    for (const FormatPapier& f : État.FormatsPapier) Combo2->addItem(Texte(f.NomPapier));
    // Adding to an empty list selects its first item, so the choice is cleared here. Until a paper
    // is picked, the crop passes no paper and `Combo2_Click` does nothing.
    Combo2->setCurrentIndex(-1);
    if (!lecture.résultat) {
        // The message takes the focus away; unguarded, that would arm a crop.
        Occupation occupation(*this);
        m_ports.dialogues.MsgBox(lecture.résultat.message, BoutonsMessage::OK, IcôneMessage::Critique);
    }
}

void Frm_Imprimante_0::AjusteAperçu(float rapport)
{
    // `rapport` is width over height. The place comes back in twips, the preview's size is kept in
    // the state in that unit, and only the label's geometry is turned into pixels.
    const PlaceAperçu place = AjustementAperçu(Mesures, rapport);
    État.ImageWidth = place.ImageWidth;
    État.ImageHeight = place.ImageHeight;
    Image1->setGeometry(Pixels(place.gauche), Pixels(place.haut), Pixels(static_cast<float>(place.ImageWidth)),
                        Pixels(static_cast<float>(place.ImageHeight)));
}

// The label does the scaling on display; `m_image` keeps its full size for the print and the
// clipboard.
void Frm_Imprimante_0::MontreImage() { Image1->setPixmap(QPixmap::fromImage(QImageDepuis(m_image))); }

void Frm_Imprimante_0::AttendRafraîchissement()
{
    QElapsedTimer attente;
    attente.start();
    // Events must be handled during the wait, or the hiding itself might not take effect before
    // the grab. Other handlers can therefore run inside this loop, which is why both callers hold
    // an `Occupation`: no crop starts and a close is put off.
    do {
        m_ports.événements.DoEvents();
        QThread::msleep(10);
    } while (attente.elapsed() < AttenteRafraîchissementMs);
}

void Frm_Imprimante_0::MontreFenêtre()
{
    MetAuPremierPlan(*this);
    show();
    raise();
    activateWindow();
    // The options stay above this window, which they sit on: a crop must not bury them. The window
    // manager raises this window when it makes it active, which may come later (once it is
    // mapped again): the options are raised once more then.
    if (OptionsMontrées()) {
        Frm_Imprimante_2::instance().raise();
        m_optionsÀRemonter = true;
    }
}

bool Frm_Imprimante_0::OptionsMontrées() const
{
    // `existe` comes first because `instance` would create the options window just to find it
    // hidden.
    return Frm_Imprimante_2::existe() && Frm_Imprimante_2::instance().isVisible();
}

void Frm_Imprimante_0::Combo1_Click()
{
    if (État.DrapeauPassage == -1) return;
    const std::string nom = Combo1->currentText().toStdString();
    // The name is looked up among the printers present now, not those present when the list was
    // filled: one that has gone since is passed over, and the papers stay as they are. They are
    // read again only when the printer accepts the choice.
    for (const std::string& imprimante : m_ports.imprimante.Imprimantes()) {
        if (imprimante != nom) continue;
        // The new printer keeps its own paper until the user picks one.
        if (m_ports.imprimante.ChoisitImprimante(nom)) LectureFormatsPapier();
        return;
    }
}

void Frm_Imprimante_0::Combo2_Click()
{
    const int k = Combo2->currentIndex();
    if (k < 0) return;
    // `k` indexes `FormatsPapier` directly, which holds because `LectureFormatsPapier` fills the
    // list from it in the same order.
    Text1->setPlainText(Texte(ChoixPapier(m_ports.imprimante, État.FormatsPapier, k, m_séparateurs)));
}

void Frm_Imprimante_0::Form_Activate()
{
    // The refresh wait below handles events, so an activation may arrive in the middle of a crop;
    // it must not start another.
    if (m_occupée) return;
    Occupation occupation(*this);
    // Disarmed before the window is hidden and shown again, so that its own return does not crop
    // once more.
    m_armée = false;

    const QSizeF écran = TailleÉcran();
    const float largeurÉcran = static_cast<float>(écran.width());
    const float hauteurÉcran = static_cast<float>(écran.height());
    // Kept in a named string because the view passed to `Recadrage` points into it.
    const std::string papier = Combo2->currentText().toStdString();
    const RésultatRecadrage r =
        Recadrage(État.debutX, État.debutY, État.finX, État.finY, largeurÉcran, hauteurÉcran,
                  Combo2->currentIndex() >= 0 ? std::optional<std::string_view>(papier) : std::nullopt, m_séparateurs);
    État.SourceX = r.zone.SourceX;
    État.SourceY = r.zone.SourceY;
    État.SourceWidth = r.zone.SourceWidth;
    État.SourceHeight = r.zone.SourceHeight;
    if (!r.valide) {
        m_ports.dialogues.MsgBox(r.avertissement, BoutonsMessage::OK, IcôneMessage::Exclamation);
        return;
    }
    État.Orientation = r.Orientation;
    // A paper the printer refuses leaves its own; the print tells the rest.
    if (r.formatA) m_ports.imprimante.ChoisitFormatIsoA(*r.formatA);
    // The preview takes the shape of the area: 800 by 400 gives a ratio of 2.
    AjusteAperçu(État.SourceWidth / État.SourceHeight);

    hide();
    AttendRafraîchissement();
    const std::optional<ImagePixels> capture = m_ports.captureÉcran.Capture();
    ImagePixels découpe = capture ? DécoupeZone(*capture, r.zone, largeurÉcran, hauteurÉcran) : ImagePixels{};
    // A failed grab and an area outside the picture both end here as an empty cut; the previous
    // picture and the clipboard are then left alone.
    if (découpe.estVide()) {
        m_ports.dialogues.MsgBox(MessageÉchecCapture, BoutonsMessage::OK, IcôneMessage::Exclamation);
    } else {
        m_image = std::move(découpe);
        MontreImage();
        m_ports.pressePapiers.MetImage(m_image);
    }
    MontreFenêtre();
    Text1->setPlainText(Texte(TexteAideImprimante()));
}

void Frm_Imprimante_0::Command1_Click()
{
    // Raised before hiding: the overlay ignores the mouse while this is 0, and `event` takes no
    // deactivation for the user's while it is not.
    État.DrapeauImprimante = -1;
    {
        // The guard covers just the hiding and the wait. From then on the non-zero
        // `DrapeauImprimante` holds back the crop until the selection ends.
        Occupation occupation(*this);
        hide();
        AttendRafraîchissement();
    }
    const std::optional<ImagePixels> écran = m_ports.captureÉcran.Capture();
    Frm_Imprimante_1::instance().Commence(écran);
}

void Frm_Imprimante_0::SélectionAbandonnée()
{
    Occupation occupation(*this);
    État.DrapeauImprimante = 0;
    // Without this, showing the window could crop an area the user gave up selecting.
    m_armée = false;
    MontreFenêtre();
}

void Frm_Imprimante_0::Command2_Click()
{
    Occupation occupation(*this);
    hide();
    // Prints the kept picture, not a new grab, with the area and orientation the last crop left in
    // `État`. The window comes back after any message has been closed.
    const std::optional<MessageImprimante> message =
        ImprimeCapture(m_ports.imprimante, État, m_image, m_ports.captureÉcran.Écran(), m_séparateurs);
    if (message) m_ports.dialogues.MsgBox(message->texte, BoutonsMessage::OK, message->icône, message->titre);
    MontreFenêtre();
}

void Frm_Imprimante_0::Command3_Click()
{
    Frm_Imprimante_2& options = Frm_Imprimante_2::instance();
    const QRect cadre = frameGeometry();
    // Its left edge 10 twips left of this window's, its top 1520 twips below this window's top.
    options.move(cadre.left() + Pixels(-10), cadre.top() + Pixels(720 + 800));
    MetAuPremierPlan(options);
    // Shown, or brought back from under this window, with the keyboard, so that the user can type
    // the sizes at once.
    options.show();
    options.raise();
    options.activateWindow();
}

bool Frm_Imprimante_0::event(QEvent* évènement)
{
    if (évènement->type() == QEvent::WindowDeactivate) {
        // The user leaves the window: coming back to it crops again.
        const bool propre = m_occupée || État.DrapeauImprimante != 0 || État.DrapeauPassage != 0 ||
                            (m_finOccupation.isValid() && m_finOccupation.elapsed() < DélaiDésactivationPropreMs);
        if (!propre) m_armée = true;
    } else if (évènement->type() == QEvent::WindowActivate && m_optionsÀRemonter) {
        m_optionsÀRemonter = false;
        // Put off to the event loop so that it follows the handling of the activation; the options
        // may have been hidden by then, hence the new test.
        QTimer::singleShot(0, this, [this] {
            if (OptionsMontrées()) Frm_Imprimante_2::instance().raise();
        });
    }
    if (évènement->type() == QEvent::WindowActivate && m_armée) {
        // Cropping hides this very window, so it waits until the activation has been handled. The
        // conditions are tested again because a print or a selection may have begun in between.
        QTimer::singleShot(0, this, [this] {
            if (m_armée && !m_occupée && État.DrapeauImprimante == 0 && isVisible()) Form_Activate();
        });
    }
    return QWidget::event(évènement);
}

void Frm_Imprimante_0::closeEvent(QCloseEvent* évènement)
{
    // Not in the middle of a crop or a print, which go on with this window: right after them.
    if (m_occupée) {
        // The outermost `Occupation` reads this as it ends and calls `close` again, which then
        // finds the window free.
        m_fermetureDemandée = true;
        évènement->ignore();
        return;
    }
    // The program ends: the options being edited are kept.
    if (Frm_Imprimante_2::existe()) Frm_Imprimante_2::instance().Enregistre();
    QWidget::closeEvent(évènement);
}
