// Tab 0: the prefix sheet, the three lists over its header, the floating value editor, the
// masking bars and the vertical labels.
#include "mezzalor/qt/Frm_Convertisseur.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableView>

namespace {

QComboBox* Liste(QWidget* page, int gauche, int haut, int largeur)
{
    auto* liste = new QComboBox(page);
    liste->setGeometry(QRect(QPoint(PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut)),
                             QSize(PixelsDepuisTwips(largeur), liste->sizeHint().height())));
    liste->setMaxVisibleItems(20);
    return liste;
}

// The list's entries and choice as the state holds them.
void MontreListe(QComboBox* liste, const ListeChoix& choix)
{
    const QSignalBlocker silence(liste);
    QStringList articles;
    for (const std::string& a : choix.articles) articles << QString::fromStdString(a);
    QStringList présents;
    for (int i = 0; i < liste->count(); ++i) présents << liste->itemText(i);
    if (présents != articles) {
        liste->clear();
        liste->addItems(articles);
    }
    liste->setCurrentIndex(choix.index);
}

// The state's grid takes the place the user gave the widget's current cell and scroll.
void PositionDepuisWidget(Grille& état, const Grille& widget)
{
    état.SetRow(widget.Row());
    état.SetCol(widget.Col());
    état.SetTopRow(widget.TopRow());
    état.SetLeftCol(widget.LeftCol());
}

}  // namespace

void Frm_Convertisseur::CréeFeuille(QWidget* page)
{
    GrilleWidget* feuille = new GrilleWidget(page);
    FlexGrid1[0] = feuille;
    // A single flat border. The width is the layout's 15 590 twips taken to the next whole
    // pixel, so that the columns, each rounded to whole pixels, all fit.
    const QRect place = RectangleDepuisTwips(120, 500, 15840 - 250, 9170 - 600);
    feuille->setGeometry(place.x(), place.y(), ((15840 - 250) + TwipsParPixel - 1) / TwipsParPixel, place.height());
    feuille->vue()->setFrameStyle(QFrame::Box | QFrame::Plain);
    feuille->vue()->setLineWidth(1);
    connect(feuille, &GrilleWidget::EnterCell, this, [this] { FlexGrid1_EnterCell(); });
    connect(feuille, &GrilleWidget::Click, this, [this] { FlexGrid1_Click(); });
    connect(feuille, &GrilleWidget::Scroll, this, [this] {
        PositionDepuisWidget(m_état.Conversion.FlexGrid1_0, FlexGrid1[0]->grille());
        if (Text1->isVisible()) PositionText1();
    });

    // The bars that hide the grid line between "10" and its exponent, over the multiples and the
    // sub-multiples; placed on the grid line once the sheet is shown.
    for (std::size_t i = 0; i < Frame1.size(); ++i) {
        Frame1[i] = new QFrame(page);
        Frame1[i]->setAutoFillBackground(true);
        QPalette p = Frame1[i]->palette();
        p.setColor(QPalette::Window, CouleurQt(CouleurSystèmeInfoFond));
        Frame1[i]->setPalette(p);
    }
    Frame1[0]->setGeometry(RectangleDepuisTwips(1910, 2410, 15, 3170));
    Frame1[1]->setGeometry(RectangleDepuisTwips(1910, 5900, 15, 3150));

    // The vertical labels, each on its small picture.
    for (std::size_t i = 0; i < Picture6.size(); ++i) {
        const ÉtiquetteVerticale& é = ÉtiquettesVerticales()[i];
        Picture6[i] = new QLabel(page);
        Picture6[i]->setGeometry(RectangleDepuisTwips(é.gauche, é.haut, é.largeur, é.hauteur));
        QPixmap image(Picture6[i]->size());
        image.fill(CouleurQt(CouleurSystèmeInfoFond));
        QPainter peintre(&image);
        SurfaceQt surface(peintre, image.width(), image.height(), 96, 96);
        DessineÉtiquetteVerticale(surface, static_cast<int>(i));
        peintre.end();
        Picture6[i]->setPixmap(image);
    }

    Combo1 = Liste(page, 1300, 530, 2520);
    Combo2 = Liste(page, 6700, 1010, 2880);
    Combo3 = Liste(page, 9980, 1010, 2880);
    connect(Combo1, &QComboBox::activated, this, [this](int i) {
        m_état.Conversion.Combo1_Click(i);
        Actualise();
    });
    connect(Combo2, &QComboBox::activated, this, [this](int i) {
        m_état.Conversion.Combo2_Click(i);
        Actualise();
    });
    connect(Combo3, &QComboBox::activated, this, [this](int i) {
        m_état.Conversion.Combo3_Click(i);
        Actualise();
    });

    Text1 = new QLineEdit(page);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setFrame(false);
    Text1->hide();
    Text1->installEventFilter(this);
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& texte) { m_état.Conversion.Text1 = texte.toStdString(); });
}

void Frm_Convertisseur::ActualiseFeuille()
{
    FeuilleConversion& f = m_état.Conversion;
    MontreListe(Combo1, f.Combo1);
    MontreListe(Combo2, f.Combo2);
    MontreListe(Combo3, f.Combo3);
    if (f.FlexGrid1_0.Version() != m_versionsGrilles[0]) {
        m_versionsGrilles[0] = f.FlexGrid1_0.Version();
        FlexGrid1[0]->RemplaceGrille(f.FlexGrid1_0);
    }
    const QString texte = QString::fromStdString(f.Text1);
    if (Text1->text() != texte) {
        const QSignalBlocker silence(Text1);
        Text1->setText(texte);
    }
}

void Frm_Convertisseur::PositionText1()
{
    GrilleWidget* feuille = FlexGrid1[0];
    QWidget* page = Text1->parentWidget();
    ActualiseFeuille();
    // The masking bars stand on the grid line at the left of the exponents' column.
    const QRect exposant = feuille->RectangleCellule(PremièreLignePréfixe, 4);
    if (!exposant.isEmpty()) {
        const int x = feuille->mapTo(page, exposant.topLeft()).x() - 1;
        for (QFrame* barre : Frame1) barre->setGeometry(x, barre->y(), 1, barre->height());
    }
    QRect cellule = feuille->RectangleCellule(m_état.Conversion.FlexGrid1_0.Row(), 8);
    if (cellule.isEmpty()) {
        // Its row is scrolled out of view.
        Text1->hide();
        return;
    }
    cellule.moveTopLeft(feuille->mapTo(page, cellule.topLeft()));
    const int retrait = PixelsDepuisTwips(50);
    Text1->setGeometry(cellule.x(), cellule.y(), cellule.width() - retrait, cellule.height() - retrait);
    Text1->show();
    Text1->raise();
}

void Frm_Convertisseur::FlexGrid1_EnterCell()
{
    PositionDepuisWidget(m_état.Conversion.FlexGrid1_0, FlexGrid1[0]->grille());
    m_état.Conversion.FlexGrid1_EnterCell();
    PositionText1();
}

void Frm_Convertisseur::FlexGrid1_Click()
{
    PositionText1();
    // A click on the sheet is followed by the value typed: the editor takes the keys at once.
    Text1->setFocus(Qt::MouseFocusReason);
}

bool Frm_Convertisseur::Text1_KeyDown(QKeyEvent* e)
{
    FeuilleConversion& f = m_état.Conversion;
    int code = 0;
    if (e->key() == Qt::Key_Up) code = ToucheEditeurHaut;
    if (e->key() == Qt::Key_Down) code = ToucheEditeurBas;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) code = ToucheEntrée;
    if (code != 0) {
        f.Text1 = Text1->text().toStdString();
        if (f.Text1_KeyDown(code)) PositionText1();
        return true;
    }
    // The characters: a comma becomes a point; anything but digits, "-" and "." is refused.
    const QString texte = e->text();
    if (texte.size() != 1 || !(texte.at(0).isPrint() || texte.at(0) == QChar(8))) return false;
    const std::optional<char32_t> reçu = FeuilleConversion::Text1_KeyPress(texte.at(0).unicode());
    if (!reçu) return true;
    if (*reçu != texte.at(0).unicode()) {
        Text1->insert(QString(QChar(static_cast<char16_t>(*reçu))));
        f.Text1 = Text1->text().toStdString();
        return true;
    }
    return false;
}

void Frm_Convertisseur::Text1_KeyUp()
{
    m_état.Conversion.Text1 = Text1->text().toStdString();
    m_état.Conversion.Text1_KeyUp();
    Actualise();
}
