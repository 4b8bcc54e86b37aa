// Tab 5: `SSTab2` with the intersection constructions (the drawing area `Picture1`, its
// coordinate list and the four construction buttons) and the two triangle sheets (their pictures,
// the 58 value boxes, the figures and the labels).
#include "mezzalor/qt/Frm_Convertisseur.h"

#include "mezzalor/FeuillesTriangles.h"
#include "mezzalor/TextesOnglets.h"
#include "mezzalor/qt/OngletsTwips.h"
#include "mezzalor/qt/PicturesQt.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// In twips. A page of the control also covers its tab row, so what a page holds must start below
// 360: the construction buttons stand at 420, the figures at 480.
constexpr int HauteurOnglets = 360;
constexpr int LargeurSSTab2 = 15840 - 50;
constexpr int HauteurSSTab2 = 9170 - 430;

QFont PoliceLibellé(std::string_view nom, double taille, bool gras)
{
    QFont police(SurfaceQt::FamilleInstallée(std::string(nom)));
    police.setPointSizeF(taille);
    police.setBold(gras);
    return police;
}

// The labels hold this form with single line feeds, so ActualiseTrigonométrie compares a label
// with the converted text and not with the state's own string.
QString TexteQt(std::string texte)
{
    QString t = QString::fromStdString(texte);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// The top-left alignment keeps a pixmap's origin on the label's corner. Labels made here also
// serve as parents: the value boxes on `Picture3` and `Picture4` take their places from that
// corner.
QLabel* Image(QWidget* parent, int gauche, int haut, int largeur, int hauteur)
{
    auto* image = new QLabel(parent);
    image->setGeometry(RectangleDepuisTwips(gauche, haut, largeur, hauteur));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

}  // namespace

void Frm_Convertisseur::CréeTrigonométrie(QWidget* page)
{
    SSTab2 = new OngletsTwips({TitresSousOnglets.begin(), TitresSousOnglets.end()}, HauteurOnglets, page);
    SSTab2->setGeometry(RectangleDepuisTwips(10, 400, LargeurSSTab2, HauteurSSTab2));
    // ChoisitOnglet does not call this, so the refresh made inside SSTab2_Click can select the tab
    // again without coming back here.
    SSTab2->Click = [this](int onglet) { SSTab2_Click(onglet); };

    QWidget* intersections = SSTab2->Page(SousOngletIntersections);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        const std::string_view titre = TitresConstructions[i];
        Option1[i] = new QRadioButton(QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())),
                                      intersections);
        // The step of 3800 leaves 100 twips between buttons 3700 wide: they start at 120, 3920,
        // 7720 and 11520, and the last ends at 15220, inside the 15790 of `SSTab2`.
        Option1[i]->setGeometry(RectangleDepuisTwips(120 + static_cast<int>(i) * 3800, 420, 3700, 255));
        // `clicked` comes from the user and not from setChecked, so the refresh does not run this
        // again. The state says whether the drawing takes the keys, and the focus moves once the
        // controls are up to date.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            const bool focus = m_état.Option1_Click(static_cast<int>(i));
            Actualise();
            if (focus) Picture1->setFocus(Qt::OtherFocusReason);
        });
    }
    Picture1 = new ZoneDessinQt(m_état, intersections);
    // The width is 15790 - 100 = 15690 and the height 8740 - 750 = 7990, which leaves 50 twips on
    // the left, on the right and at the bottom.
    Picture1->setGeometry(RectangleDepuisTwips(50, 700, LargeurSSTab2 - 100, HauteurSSTab2 - 750));
    Picture1->AprèsAction = [this] { Actualise(); };
    // The coordinate list, in the drawing area's pixels; a click on it gives the keys back to
    // the drawing.
    FlexGrid1[2] = new GrilleWidget(Picture1);
    FlexGrid1[2]->setGeometry(890, 0, 150, 530);
    FlexGrid1[2]->vue()->setFrameStyle(QFrame::Box | QFrame::Plain);
    FlexGrid1[2]->vue()->setLineWidth(1);
    connect(FlexGrid1[2], &GrilleWidget::Click, this, [this] { Picture1->setFocus(Qt::MouseFocusReason); });

    CréeTriangles(SSTab2->Page(1), SSTab2->Page(2));
}

void Frm_Convertisseur::CréeTriangles(QWidget* rectangles, QWidget* quelconques)
{
    Picture2 = Image(rectangles, 240, 480, LargeurFigureTriangle, HauteurFigureTriangle);
    Picture5 = Image(quelconques, 240, 480, LargeurFigureTriangle, HauteurFigureTriangle);
    int n = 0;
    // The sub-tab depends on the rank in this list alone: a label inserted among the first four
    // would push the fourth onto the other sheet.
    for (const LibelléTriangles& l : LibellésFixesTriangles()) {
        // The first four stand on the right-triangle sub-tab, the others on the any-triangle one.
        auto* libellé = new QLabel(QString::fromUtf8(l.caption.data(), static_cast<qsizetype>(l.caption.size())),
                                   n++ < 4 ? rectangles : quelconques);
        // The font comes before adjustSize, which measures the caption with it.
        libellé->setFont(PoliceLibellé(l.police, l.taille, l.gras));
        libellé->move(PixelsDepuisTwips(l.Left), PixelsDepuisTwips(l.Top));
        libellé->adjustSize();
    }
    Picture3 = Image(rectangles, 240, 3000, LargeurPicture3, HauteurPicture3);
    Picture4 = Image(quelconques, 240, 3000, LargeurPicture4, HauteurPicture4);

    // One numbering runs through both sheets. The index captured here is the box's rank in
    // `Text2`, in the state's array of the same name and in BoîteDeTriangle, so the three must
    // keep the same order.
    for (int i = 0; i < NombreBoîtesTriangles; ++i) {
        const BoîteTriangle& b = BoîteDeTriangle(i);
        auto* boîte = new QLineEdit(i < PremièreBoîteQuelconque ? Picture3 : Picture4);
        boîte->setGeometry(RectangleDepuisTwips(b.Left, b.Top, b.Width, b.Height));
        boîte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boîte->setTextMargins(0, 0, 0, 0);
        QPalette palette = boîte->palette();
        palette.setColor(QPalette::Base, CouleurQt(b.BackColor));
        boîte->setPalette(palette);
        // QLineEdit has no signal for a mouse click; the filter lets the window see the box's
        // events before the box does.
        boîte->installEventFilter(this);
        // `textEdited` reports the user's edits and not setText, so a value written back by the
        // refresh is not taken for typing.
        connect(boîte, &QLineEdit::textEdited, this, [this, i](const QString& texte) { Text2_Change(i, texte); });
        Text2[static_cast<std::size_t>(i)] = boîte;
    }

    const QFont policeGenre = PoliceLibellé("MS Sans Serif", 9.75, false);
    Label3 = new QLabel(rectangles);
    Label3->setFont(policeGenre);
    Label4 = new QLabel(quelconques);
    Label4->setFont(policeGenre);
    // Unlike `Label3` and `Label4`, which are fitted to their text at each change, this label
    // keeps a fixed rectangle, counted from the corner of `Picture4`.
    Label6 = new QLabel(Picture4);
    Label6->setGeometry(RectangleDepuisTwips(250, 3600, 2655, 735));
    QFont policeLoi = font();
    policeLoi.setPointSizeF(10);
    Label6->setFont(policeLoi);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Frm_Convertisseur::ActualiseTrigonométrie()
{
    SSTab2->ChoisitOnglet(m_état.SSTab2);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        // The buttons share a parent and so exclude each other: checking one unchecks the rest.
        // Going from 0 to 2, the call that unchecks button 0 has no effect, and button 0 is
        // released when button 2 is checked.
        const QSignalBlocker silence(Option1[i]);
        Option1[i]->setChecked(static_cast<int>(i) == m_état.Option1);
    }
    // The grid is copied only when its version has moved. The version is noted at the same time,
    // so a refresh that changed nothing in the grid leaves the widget's copy alone.
    if (m_état.FlexGrid1_2.Version() != m_versionsGrilles[2]) {
        m_versionsGrilles[2] = m_état.FlexGrid1_2.Version();
        FlexGrid1[2]->RemplaceGrille(m_état.FlexGrid1_2);
    }
    Picture1->update();

    for (int i = 0; i < NombreBoîtesTriangles; ++i) {
        QLineEdit* boîte = Text2[static_cast<std::size_t>(i)];
        const QString texte = QString::fromStdString(m_état.Text2[static_cast<std::size_t>(i)]);
        // setText would send the caret to the end and drop the selection, so a box that already
        // shows the right text, such as the one being typed in, is not touched.
        if (boîte->text() == texte) continue;
        const QSignalBlocker silence(boîte);
        boîte->setText(texte);
        // A value wider than its box then shows from its first characters, not its last.
        boîte->setCursorPosition(0);
    }
    const auto libellé = [](QLabel* l, const std::string& texte) {
        const QString t = TexteQt(texte);
        if (l->text() == t) return;
        l->setText(t);
        l->adjustSize();
    };
    libellé(Label3, m_état.Label3);
    // Moved even when the text is unchanged, because the state holds this label's position apart
    // from its text.
    Label3->move(PixelsDepuisTwips(m_état.Label3Left), PixelsDepuisTwips(m_état.Label3Top));
    libellé(Label4, m_état.Label4);
    Label4->move(PixelsDepuisTwips(250), PixelsDepuisTwips(7600));
    const QString loi = TexteQt(m_état.Label6);
    if (Label6->text() != loi) Label6->setText(loi);
}

// The handlers call this once the state has changed, as ActualiseTrigonométrie does not redraw the
// figures. The images take the labels' current sizes.
void Frm_Convertisseur::ActualiseFigures()
{
    Picture2->setPixmap(ImageDepuisTracés(m_état.Picture2, Picture2->size(), CouleurSystèmeFenêtre));
    Picture5->setPixmap(ImageDepuisTracés(m_état.Picture5, Picture5->size(), CouleurSystèmeFenêtre));
}

void Frm_Convertisseur::SSTab2_Click(int onglet)
{
    // The state's SSTab2_Click takes no argument, so the new tab must be stored before the call.
    m_état.SSTab2 = onglet;
    const bool focusDessin = m_état.SSTab2_Click();
    ActualiseFigures();
    Actualise();
    if (focusDessin) Picture1->setFocus(Qt::OtherFocusReason);
}

void Frm_Convertisseur::Text2_Change(int index, const QString& texte)
{
    // Kept for the comparison at the end: the state may hold another text after ÉcritText2, and
    // Actualise then puts that one in the box.
    const std::string tapé = texte.toStdString();
    m_état.ÉcritText2(index, tapé);
    ActualiseFigures();
    Actualise();
    // A refused value gave way to the last accepted one: that text stays selected, so the next
    // key typed replaces it instead of joining it into a number nobody typed.
    QLineEdit* boîte = Text2[static_cast<std::size_t>(index)];
    // This has to follow Actualise, whose setText would clear the selection.
    if (m_état.Text2[static_cast<std::size_t>(index)] != tapé) boîte->selectAll();
}

void Frm_Convertisseur::Text2_Click(int index)
{
    const int cible = m_état.Text2_Click(index);
    // The state answers with the box that should have the focus. The same index means nothing to
    // move, and the range test keeps any other answer from indexing outside `Text2`.
    if (cible != index && cible >= 0 && cible < NombreBoîtesTriangles)
        Text2[static_cast<std::size_t>(cible)]->setFocus(Qt::MouseFocusReason);
}
