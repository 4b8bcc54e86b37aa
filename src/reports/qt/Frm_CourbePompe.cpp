#include "reports/qt/Frm_CourbePompe.h"

#include "mainwindow/qt/Form1.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "reports/ModelesPompe.h"
#include "reports/qt/FenetresRapports.h"
#include "socle/Ports.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

QPointer<Frm_CourbePompe> s_instance;

// The window's first size, in twips: the designed picture (13 005 × 6 705) with the help box below.
constexpr int LargeurDessinée = 13005 + 330 + 50;
constexpr int HauteurDessinée = 6705 + 2000 + 300;
// The width the drawing needs: the grid from 800 to 13 800 twips and its last labels.
constexpr double LargeurTracéCourbe = 14300;
constexpr int LargeurPicture2 = 3135;
constexpr int HauteurPicture2 = 975;

// A picture that shows a kept image: covering and uncovering it repaints without drawing again.
class ImageGardée final : public QWidget {
public:
    ImageGardée(QWidget* parent, const QPixmap& image) : QWidget(parent), m_image(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_image);
    }

private:
    const QPixmap& m_image;
};

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

void Fond(QWidget* w, Couleur couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CouleurQt(couleur));
    p.setColor(QPalette::Base, CouleurQt(couleur));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

ÉtatCourbePompe& Frm_CourbePompe::État()
{
    static ÉtatCourbePompe état;
    return état;
}

Frm_CourbePompe* Frm_CourbePompe::Existante() { return s_instance.data(); }

Frm_CourbePompe& Frm_CourbePompe::Instance(Form1& fenêtre)
{
    if (!s_instance) s_instance = new Frm_CourbePompe(fenêtre);
    return *s_instance;
}

Frm_CourbePompe::Frm_CourbePompe(Form1& fenêtre) : QDialog(&fenêtre), m_f(fenêtre)
{
    setObjectName(QStringLiteral("Frm_CourbePompe"));
    setWindowTitle(QString::fromUtf8(Titre));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    const Couleur inactive = fenêtre.Variables().CouleurInactive;

    auto* menu = new QMenuBar(this);
    Menu_Imprimer = menu->addAction(QStringLiteral("Imprimer"));
    Menu_Imprimer->setObjectName(QStringLiteral("Menu_Imprimer"));
    // Scaldorn captures the screen as it starts: nothing waits for it, a failure is not reported.
    connect(Menu_Imprimer, &QAction::triggered, this, [] { (void)PortsInstallés().programmes.LanceProgramme("Scaldorn"); });
    const int hautMenu = menu->sizeHint().height();

    Picture1 = new ImageGardée(this, m_image);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Fond(Picture2, inactive);
    Picture2->setCursor(Qt::ArrowCursor);  // the default pointer over it
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->viewport()->setCursor(Qt::ArrowCursor);
    Fond(Text1, inactive);

    Lbl_Ratio = new QLabel(QStringLiteral("Ratio (%) :"), this);
    Txt_Ratio = new QLineEdit(Q(RatioParDéfaut), this);
    Lbl_Mode = new QLabel(QStringLiteral("Variation vitesse :"), this);
    Cbo_Mode = new QComboBox(this);
    Lbl_Ratio->setObjectName(QStringLiteral("Lbl_Ratio"));
    Txt_Ratio->setObjectName(QStringLiteral("Txt_Ratio"));
    Lbl_Mode->setObjectName(QStringLiteral("Lbl_Mode"));
    Cbo_Mode->setObjectName(QStringLiteral("Cbo_Mode"));
    for (int m = 0; m < NombreModesRégulation; ++m) Cbo_Mode->addItem(Q(TexteModeRégulation(m)));
    Txt_Ratio->setGeometry(RectangleDepuisTwips(1485, 45, 735, 330).translated(0, hautMenu));
    // The list at its designed place, wide enough for its longest mode.
    Cbo_Mode->setGeometry(RectangleDepuisTwips(1485, 450, std::max(1575, Cbo_Mode->sizeHint().width() * TwipsParPixel), 330)
                              .translated(0, hautMenu));
    // Each caption ends just left of its control, whole: the controls move right when the
    // desktop's font needs it.
    const int légende = std::max(Lbl_Ratio->sizeHint().width(), Lbl_Mode->sizeHint().width()) + 6;
    for (QWidget* c : {static_cast<QWidget*>(Txt_Ratio), static_cast<QWidget*>(Cbo_Mode)})
        c->move(std::max(c->x(), légende + 8), c->y());
    for (auto [l, c] : {std::pair<QLabel*, QWidget*>{Lbl_Ratio, Txt_Ratio}, {Lbl_Mode, Cbo_Mode}}) {
        Fond(l, inactive);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int largeur = l->sizeHint().width() + 6;
        l->setGeometry(c->x() - largeur - 2, c->y(), largeur, c->height());
    }
    Txt_Ratio->setToolTip(QString::fromStdString(InfoBulleRatio(Txt_Ratio->text().toStdString())));

    connect(Cbo_Mode, &QComboBox::currentIndexChanged, this, [this](int mode) {
        Cbo_Mode->setToolTip(Q(InfoBulleModeRégulation(mode)));
        DemandeTracé();
    });
    connect(Txt_Ratio, &QLineEdit::textChanged, this, [this] { Txt_Ratio_Change(); });
    Cbo_Mode->setCurrentIndex(3);

    // The designed size, the chart under the two rows of controls, 600 twips taller so that the
    // vertical title of the pressures fits beside the grid.
    resize(PixelsDepuisTwips(LargeurDessinée),
           PixelsDepuisTwips(HauteurDessinée + 600) + Cbo_Mode->geometry().bottom() + 1 + PixelsDepuisTwips(60));
    // The radiator sheet, when it is open, leaves the topmost layer.
    if (FeuilleRadiateurs().QuittePremierPlan) FeuilleRadiateurs().QuittePremierPlan();
    TracéGraphique();
}

void Frm_CourbePompe::Txt_Ratio_Change()
{
    const std::string texte = Txt_Ratio->text().toStdString();
    if (ValeurRatio(texte) > 100) {
        PortsInstallés().dialogues.MsgBox(std::string(MessageRatioTropGrand), BoutonsMessage::OK, IcôneMessage::Critique,
                                         "Calorvane.");
        Txt_Ratio->setText(Q(RatioParDéfaut));  // runs this handler again for "50"
        return;
    }
    Txt_Ratio->setToolTip(QString::fromStdString(InfoBulleRatio(texte)));
    DemandeTracé();
}

void Frm_CourbePompe::resizeEvent(QResizeEvent* événement)
{
    QDialog::resizeEvent(événement);
    DemandeTracé();
}

void Frm_CourbePompe::DemandeTracé() { m_tracé.Demande(); }

void Frm_CourbePompe::TracéGraphique()
{
    m_tracé.Fait();
    const VariablesCommunes& v = m_f.Variables();
    // The chart starts under the ratio box and the mode list: over it they hid the top of the
    // grid and its first labels.
    const int haut = Cbo_Mode->geometry().bottom() + 1 + PixelsDepuisTwips(60);
    const int largeurTw = width() * TwipsParPixel;
    const int hauteurTw = std::max(0, height() - haut) * TwipsParPixel;
    const DispositionCourbePompe d = DisposeCourbePompe(largeurTw, hauteurTw, LargeurPicture2, HauteurPicture2);
    const auto place = [&](QWidget* w, const RectangleTw& r, int hauteur) {
        w->setGeometry(RectangleDepuisTwips(static_cast<int>(r.gauche), static_cast<int>(r.haut),
                                            static_cast<int>(r.largeur), std::max(0, hauteur))
                           .translated(0, haut));
    };
    place(Picture1, d.Picture1, static_cast<int>(d.Picture1.hauteur));
    place(Text1, d.Text1, hauteurTw - static_cast<int>(d.Text1.haut) - 60);
    place(Picture2, d.Picture2, HauteurPicture2);
    // The designed empty box, never drawn in, would leave a rectangle of the grid unpainted.
    Picture2->hide();
    const QColor tracé = CouleurQt(CouleurTracé);
    for (QWidget* w : {static_cast<QWidget*>(Lbl_Ratio), static_cast<QWidget*>(Lbl_Mode),
                       static_cast<QWidget*>(Txt_Ratio), static_cast<QWidget*>(Cbo_Mode)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, tracé);
        p.setColor(QPalette::Text, tracé);
        p.setColor(QPalette::ButtonText, tracé);
        w->setPalette(p);
    }
    const QString aide = QString::fromStdString(TexteAideCourbePompe());
    if (Text1->toPlainText() != QString(aide).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) Text1->setPlainText(aide);

    const QSize taille = Picture1->size();
    m_image = QPixmap(std::max(1, taille.width()), std::max(1, taille.height()));
    m_image.fill(CouleurQt(v.CouleurInactive));
    {
        QPainter peintre(&m_image);
        // The flow scale is laid out for a fixed width (the grid from 800 to 13 800 twips, its
        // labels beyond): the whole drawing, texts included, is scaled to the picture's width, so
        // that the chart fills a maximised window and is never cut at its right.
        const double zoom =
            std::max(0.25, static_cast<double>(std::max(1, taille.width())) * TwipsParPixel / LargeurTracéCourbe);
        peintre.scale(zoom, zoom);
        SurfaceQt s(peintre, static_cast<int>(m_image.width() / zoom), static_cast<int>(m_image.height() / zoom), 96,
                    96);
        s.Lissage(true);
        const ParamètresCourbe p{Cbo_Mode->currentIndex(), ValeurRatio(Txt_Ratio->text().toStdString()) / 100,
                                 v.CouleurInactive, m_f.HScroll1->maximum(), m_f.VScroll1->maximum()};
        ::TracéGraphique(s, État(), v, p);
    }
    ++m_tracés;
    Picture1->update();
}
