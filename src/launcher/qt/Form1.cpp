#include "launcher/qt/Form1.h"

#include "launcher/AideLanceur.h"
#include "launcher/qt/OngletsLanceur.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"
#include "socle/FichierCouleur.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int P(int twips) { return PixelsArrondisDepuisTwips(twips); }

// The window's size as the design gives it: its outer size, caption and borders included.
constexpr int LargeurFenêtre = 9800;
constexpr int HauteurFenêtre = 9630;
// What the caption and the borders take of that size on the desktop the design was made on; the
// toolkit's window size is the inside, so the layout adds them back.
constexpr int BorduresTwips = 120;
constexpr int LégendeEtBorduresTwips = 405;
constexpr int HauteurCadreRecherche = 615;

// The height of `texte` (lines separated by "\n") wrapped as the help line wraps it at `largeur`
// pixels.
qreal HauteurTexte(const QString& texte, const QFont& police, qreal largeur)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal hauteur = 0;
    for (const QString& paragraphe : texte.split(QLatin1Char('\n'))) {
        QTextLayout mise(paragraphe, police);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
            ligne.setLineWidth(largeur);
            ligne.setLeadingIncluded(true);  // as the help line spaces its lines
            hauteur += ligne.height();
        }
        mise.endLayout();
    }
    return hauteur;
}

}  // namespace

Touche ToucheDepuisQt(int touche)
{
    switch (touche) {
    case Qt::Key_Left: return Touche::Gauche;
    case Qt::Key_Up: return Touche::Haut;
    case Qt::Key_Right: return Touche::Droite;
    case Qt::Key_Down: return Touche::Bas;
    default: return Touche::Autre;
    }
}

// What the launcher's state asks of the window.
class Lanceur_Form1::Liaison : public FenêtreLanceur {
public:
    explicit Liaison(Lanceur_Form1& f) : f_(f) {}

    void PlaceNavigateur() override { f_.PlaceNavigateur(); }
    void FiltreFichiers() override { f_.FiltreFichiers(); }
    void ActiveRecherche(int index) override
    {
        QLineEdit* boîte = f_.Text2.at(static_cast<std::size_t>(index));
        boîte->selectAll();
        boîte->setFocus();
    }
    void MontrePicture1(bool visible) override { f_.Picture1->setVisible(visible); }
    void PlaceÉditeur(int i) override { f_.PlaceÉditeur(i); }
    bool ÉditeurVisible(int i) const override { return !f_.Text3.at(static_cast<std::size_t>(i))->isHidden(); }
    void CacheÉditeur(int i) override { f_.Text3.at(static_cast<std::size_t>(i))->hide(); }
    void ÉcritÉditeur(int i, const std::string& texte) override
    {
        f_.Text3.at(static_cast<std::size_t>(i))->setText(QString::fromStdString(texte));
    }
    void ActiveCommand3(bool actif) override { f_.Command3->setEnabled(actif); }
    void Réduit() override { f_.showMinimized(); }

private:
    Lanceur_Form1& f_;
};

Lanceur_Form1::Lanceur_Form1(const Ports& ports)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      ports_(ports),
      dossier_(DossierSuite())
{
    setWindowTitle(QString::fromUtf8(Titre));
    setFixedSize(TailleDepuisTwips(LargeurFenêtre, HauteurFenêtre));
    // The design's controls were sized for the classic desktop font (8 points, as wide as Arial):
    // its metric twin keeps every caption within its frame.
    QFont police(SurfaceQt::FamilleInstallée("Arial"));
    police.setPointSizeF(8.25);
    setFont(police);

    SSTab1 = new OngletsLanceur({QStringLiteral("Applications"), QStringLiteral("Dossiers d'études"),
                                 QStringLiteral("Références études"), QStringLiteral("Liens internet")},
                                this);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFocusPolicy(Qt::ClickFocus);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label2->setFont(Text1->font());
    Label2->hide();
    ÉcritAide(std::string(TexteAideInitial), true);

    CréeMenu();
    CréeNavigateur();
    CréeListes();
    for (int page = 0; page < 4; ++page) ArrêtePropagationSouris(SSTab1->page(page));

    liaison_ = std::make_unique<Liaison>(*this);
    état_ = std::make_unique<ÉtatLanceur>(ports_, dossier_, MSHFlexGrid1[0]->grille(), MSHFlexGrid1[1]->grille(),
                                          *liaison_);
    connect(SSTab1, &OngletsLanceur::PageChangee, this, [this](int page) { état_->PageChangée(page); });
    connect(SSTab1, &OngletsLanceur::SourisDeplacee, this,
            [this] { ÉcritAide(TexteAideOnglet(SSTab1->pageCourante()), true); });

    état_->Démarrage();
    ÉlargitColonneDate();
    MiseEnPage();
}

Lanceur_Form1::~Lanceur_Form1() = default;

void Lanceur_Form1::ÉcritAide(const std::string& texte, bool copieDansLabel2)
{
    QString t = QString::fromStdString(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(t);
    if (copieDansLabel2) Label2->setText(t);
}

void Lanceur_Form1::ArrêtePropagationSouris(QWidget* racine)
{
    // As on the classic desktop, the mouse over a control is that control's: the frame or page
    // behind it does not hear of it.
    for (QWidget* w : racine->findChildren<QWidget*>()) w->setAttribute(Qt::WA_NoMousePropagation);
}

void Lanceur_Form1::MiseEnPage()
{
    if (!état_) return;
    const Couleur couleur = LitFichierCouleur(dossier_);
    couleur_ = CouleurQt(couleur);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;

    const int largeur = width() + P(BorduresTwips);

    Label2->setGeometry(P(30), 0, largeur - P(150), Label2->heightForWidth(largeur - P(150)));
    // The help line shows as many lines as the measuring label, inside its own frame and margins;
    // but as it is narrower than the label and its text changes between two layout passes, it is
    // made as tall as the tallest of its texts, wrapped at its own width: no text loses a line.
    const int marges = 2 * Text1->frameWidth() + 2 * static_cast<int>(std::ceil(Text1->document()->documentMargin()));
    const int largeurAide = largeur - P(450);
    const qreal largeurTexte = largeurAide - marges - Text1->verticalScrollBar()->sizeHint().width();
    // One pixel more: the box counts a line shown only when it clears its bottom margin.
    const auto hauteurPour = [&](const std::string& texte) {
        const QString t = QString::fromStdString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return static_cast<int>(std::ceil(HauteurTexte(t, Text1->font(), largeurTexte))) + marges + 1;
    };
    int hauteurAide = Label2->height() + marges;
    for (const std::string& texte : TextesAideLanceur()) hauteurAide = std::max(hauteurAide, hauteurPour(texte));
    // The window grows by what the help line takes beyond its own text of the layout pass, so that
    // the pages keep the room the design gives them (the picture menu fills its page).
    const int supplément = std::max(0, hauteurAide - hauteurPour(TexteAideMiseEnPage()));
    const QSize taille = TailleDepuisTwips(LargeurFenêtre, HauteurFenêtre) + QSize(0, supplément);
    if (taille != tailleFixée_) {
        tailleFixée_ = taille;
        setFixedSize(taille);
    }
    const int hauteur = taille.height() + P(LégendeEtBorduresTwips);
    Text1->setGeometry(P(120), hauteur - hauteurAide - P(680), largeurAide, hauteurAide);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, couleur_);
    Text1->setPalette(palette);

    SSTab1->setGeometry(Text1->x(), 0, largeur - P(450), Text1->y() - P(50));
    const int hauteurOnglets = SSTab1->height();
    Picture1->setGeometry(P(60), P(480), SSTab1->width() - P(120), hauteurOnglets - P(550));

    const int hautRecherche = hauteurOnglets - P(HauteurCadreRecherche) - P(130);
    Frame2[1]->move(P(120), hautRecherche);
    Command2[0]->move(Command2[0]->x(), hautRecherche + P(80));
    Command2[1]->move(Command2[1]->x(), Command2[0]->y());
    MSHFlexGrid1[0]->resize(MSHFlexGrid1[0]->width(), hautRecherche - P(580));
    MSHFlexGrid1[0]->grille().SetBackColor(couleur);
    Frame2[3]->setGeometry(P(120), hautRecherche, SSTab1->width() - P(780), P(HauteurCadreRecherche));
    Text2[3]->resize(std::min(P(8280), Frame2[3]->width() - P(240)), Text2[3]->height());
    MSHFlexGrid1[1]->resize(MSHFlexGrid1[1]->width(), MSHFlexGrid1[0]->height());
    MSHFlexGrid1[1]->grille().SetBackColor(couleur);
    Command3->move(Command3->x(), hautRecherche + P(180));
    Command3->setEnabled(false);
    File1->resize(File1->width(), MSHFlexGrid1[0]->height() + P(750));

    if (SSTab1->pageCourante() != PageApplications) Picture1->hide();
    ÉcritAide(TexteAideMiseEnPage(), true);
    Text3[static_cast<std::size_t>(état_->GrilleCourante())]->setPalette(QPalette());
}

void Lanceur_Form1::showEvent(QShowEvent* événement)
{
    QWidget::showEvent(événement);
    if (centrée_) return;
    centrée_ = true;
    if (const QScreen* écran = screen()) {
        const QRect zone = écran->availableGeometry();
        const QSize taille = frameGeometry().size();
        move(zone.center() - QPoint(taille.width() / 2, taille.height() / 2));
    }
}

void Lanceur_Form1::resizeEvent(QResizeEvent* événement)
{
    QWidget::resizeEvent(événement);
    MiseEnPage();
}

void Lanceur_Form1::changeEvent(QEvent* événement)
{
    QWidget::changeEvent(événement);
    if (événement->type() == QEvent::WindowStateChange) MiseEnPage();
}

void Lanceur_Form1::closeEvent(QCloseEvent* événement)
{
    état_->Fermeture();
    événement->accept();
}

bool Lanceur_Form1::eventFilter(QObject* objet, QEvent* événement)
{
    for (int i = 0; i < 2; ++i) {
        if (objet == Text3[static_cast<std::size_t>(i)]) return ÉvénementÉditeur(i, événement) || QWidget::eventFilter(objet, événement);
    }
    for (int i = 0; i < 2; ++i) {
        const GrilleWidget* grille = MSHFlexGrid1[static_cast<std::size_t>(i)];
        if (grille != nullptr && objet == grille->vue()->viewport() && BulleCellule(i, événement)) return true;
    }
    for (int index = 1; index <= 3; ++index) {
        if (objet == Text2[static_cast<std::size_t>(index)]) {
            return ToucheRecherche(index, événement) || QWidget::eventFilter(objet, événement);
        }
    }
    return ÉvénementMenu(objet, événement) || QWidget::eventFilter(objet, événement);
}
