// Pages 2 and 3 of the launcher: the register of studies and the links, their in-cell editors,
// row buttons and search boxes.
#include "launcher/qt/Form1.h"
#include "launcher/GrillesListes.h"
#include "launcher/qt/ImagesMenu.h"
#include "launcher/qt/OngletsLanceur.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int P(int twips) { return PixelsArrondisDepuisTwips(twips); }

constexpr const char* LégendeRecherche =
    "Recherche (flèches du clavier, vers le haut ou vers le bas pour rechercher dans la liste) :";

// The top is left at 0 because MiseEnPage sets it once the height of the page is known; it keeps
// the left position and the size given here. The icon is 6 pixels smaller than the button each
// way.
QToolButton* BoutonLigne(QWidget* page, int gauche, bool ajout, const QString& bulle)
{
    auto* bouton = new QToolButton(page);
    bouton->setGeometry(P(gauche), 0, P(350), P(350));
    bouton->setIcon(IconeBoutonLigne(ajout));
    bouton->setIconSize(QSize(P(350) - 6, P(350) - 6));
    bouton->setToolTip(bulle);
    return bouton;
}

}  // namespace

// Must run before `état_` is built, since the state's constructor takes both grids made here. The
// lambdas use `état_` only when a signal comes, by which time it exists. Index `i` is 0 for the
// register and 1 for the links in the grids and editors alike; the heights are provisional until
// MiseEnPage.
void Lanceur_Form1::CréeListes()
{
    const int pages[2] = {PageRéférences, PageLiens};
    const int largeurs[2] = {9130, 9135};
    for (int i = 0; i < 2; ++i) {
        QWidget* page = SSTab1->page(pages[i]);
        auto* grille = new GrilleWidget(page);
        grille->setGeometry(P(120), P(480), P(largeurs[i]), P(4000));
        MSHFlexGrid1[static_cast<std::size_t>(i)] = grille;
        connect(grille, &GrilleWidget::Click, this, [this, i] { état_->ClicGrille(i); });
        connect(grille, &GrilleWidget::KeyDown, this,
                [this, i](QKeyEvent* e) { état_->ToucheGrille(i, ToucheDepuisQt(e->key())); });
        connect(grille, &GrilleWidget::Scroll, this, [this] { état_->GrilleDéfilée(); });
        // A text its column cuts ends in "…" rather than looking whole, and shows whole as a tooltip.
        grille->vue()->setTextElideMode(Qt::ElideRight);
        // Tooltip events of a scrolling view go to its viewport, and eventFilter compares against
        // that same object before it calls BulleCellule.
        grille->vue()->viewport()->installEventFilter(this);

        auto* éditeur = new QLineEdit(page);
        éditeur->setFrame(false);
        éditeur->hide();
        éditeur->installEventFilter(this);
        // `textChanged` also fires when the program sets the text, so the text PlaceÉditeur writes
        // passes through ÉditeurModifié as well as what the user types.
        connect(éditeur, &QLineEdit::textChanged, this, [this, éditeur](const QString& texte) {
            // Read before the state is asked, because restoring the text moves the caret. Three
            // characters pasted into nine, caret then at 5: 12 - 9 = 3 are taken out and the caret
            // returns to 2. A refused Backspace gives -1 and moves it one to the right.
            const int curseur = éditeur->cursorPosition();
            if (état_->ÉditeurModifié(texte.toStdString())) return;
            // Refused: the editor holds the cell's text again; the caret goes back to where the
            // refused characters went in.
            const int retirés = static_cast<int>(texte.size() - éditeur->text().size());
            éditeur->setCursorPosition(std::clamp(curseur - retirés, 0, static_cast<int>(éditeur->text().size())));
        });
        Text3[static_cast<std::size_t>(i)] = éditeur;

        // The search boxes are numbered apart from the grids; eventFilter passes this index, not
        // `i`, to ToucheRecherche.
        const int index = i == 0 ? RechercheRéférences : RechercheLiens;
        auto* cadre = new QGroupBox(QString::fromUtf8(LégendeRecherche), page);
        cadre->setGeometry(P(120), 0, P(i == 0 ? 7695 : 8700), P(615));
        auto* boîte = new QLineEdit(QString::fromUtf8(TexteRecherche), cadre);
        boîte->setGeometry(P(120), P(240), P(i == 0 ? 7455 : 8280), P(315));
        boîte->setToolTip(QStringLiteral("Entrer le texte à rechercher."));
        boîte->installEventFilter(this);
        Frame2[static_cast<std::size_t>(index)] = cadre;
        Text2[static_cast<std::size_t>(index)] = boîte;
    }
    QWidget* registre = SSTab1->page(PageRéférences);
    Command2[0] = BoutonLigne(registre, 8040, true, QStringLiteral("Insérer une ligne"));
    Command2[1] = BoutonLigne(registre, 8520, false, QStringLiteral("Supprimer une ligne"));
    connect(Command2[0], &QToolButton::clicked, this, [this] { état_->InsèreLigneRegistre(); });
    connect(Command2[1], &QToolButton::clicked, this, [this] { état_->SupprimeLigneRegistre(); });
    Command3 = BoutonLigne(SSTab1->page(PageLiens), 8760, false, QStringLiteral("Suppression de ligne (depuis la colonne 3)"));
    Command3->setEnabled(false);
    connect(Command3, &QToolButton::clicked, this, [this] { état_->SupprimeLigneLiens(); });
}

namespace {

// The room a cell of the view gives its text, pixels: the column less the item's text margins.
int PlaceTexte(const QTableView& vue, int largeurCellule)
{
    return largeurCellule - 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
}

}  // namespace

void Lanceur_Form1::ÉlargitColonneDate()
{
    // A date cut to "12/03/202" reads as another date.
    GrilleWidget* g = MSHFlexGrid1[0];
    Grille& registre = g->grille();
    const int texte = QFontMetrics(g->vue()->font()).horizontalAdvance(QStringLiteral("00/00/0000"));
    // The column's width less its text room leaves just the margins, whatever the present width. A
    // date of 60 pixels with margins of 6 asks for 60 + 6 + 1 = 67 pixels, then turned into twips.
    const int voulue = (texte + (P(registre.ColWidth(ColonneDate)) - PlaceTexte(*g->vue(), P(registre.ColWidth(ColonneDate)))) + 1) *
                       TwipsParPixel;
    const int manque = voulue - registre.ColWidth(ColonneDate);
    if (manque <= 0) return;
    // Affaire loses exactly what Date gains, so the two columns together keep their width.
    registre.SetColWidth(ColonneAffaire, registre.ColWidth(ColonneAffaire) - manque);
    registre.SetColWidth(ColonneDate, voulue);
}

// Answers each tooltip event with true, even when it shows nothing, so that the view does not
// handle it in turn.
bool Lanceur_Form1::BulleCellule(int i, QEvent* événement)
{
    if (événement->type() != QEvent::ToolTip) return false;
    GrilleWidget* g = MSHFlexGrid1[static_cast<std::size_t>(i)];
    const int ligne = g->MouseRow();
    const int colonne = g->MouseCol();
    // Off the cells the rectangle stays empty, and the text is then not read with a negative row
    // or column.
    const QRect cellule = ligne >= 0 && colonne >= 0 ? g->RectangleCellule(ligne, colonne) : QRect();
    const QString texte =
        cellule.isEmpty() ? QString() : QString::fromStdString(g->grille().TextMatrix(ligne, colonne));
    if (texte.isEmpty() || QFontMetrics(g->vue()->font()).horizontalAdvance(texte) <= PlaceTexte(*g->vue(), cellule.width())) {
        QToolTip::hideText();
        return true;
    }
    QWidget* vue = g->vue()->viewport();
    // The rectangle is in the viewport's coordinates, as `showText` expects beside that widget;
    // the tip goes away once the mouse leaves the cell.
    QToolTip::showText(static_cast<QHelpEvent*>(événement)->globalPos(), texte, vue,
                       QRect(vue->mapFrom(g, cellule.topLeft()), cellule.size()));
    return true;
}

void Lanceur_Form1::PlaceÉditeur(int i)
{
    GrilleWidget* grille = MSHFlexGrid1[static_cast<std::size_t>(i)];
    QLineEdit* éditeur = Text3[static_cast<std::size_t>(i)];
    const Grille& g = grille->grille();
    // The editor lies on the cell's own rectangle: the toolkit's cells are not placed by the
    // fixed offsets of the classic control.
    grille->ShowCell(g.Row(), g.Col());
    // Taken after ShowCell, since scrolling the cell into view can change where it lies.
    const QRect cellule = grille->RectangleCellule(g.Row(), g.Col());
    if (cellule.isEmpty()) return;
    // The editor is a child of the page, not of the grid, so the corner has to be converted to the
    // page's coordinates. The one-pixel inset turns a cell of 80 by 20 into an editor of 78 by 18.
    const QPoint coin = grille->mapTo(éditeur->parentWidget(), cellule.topLeft());
    éditeur->setGeometry(QRect(coin, cellule.size()).adjusted(1, 1, -1, -1));
    éditeur->setText(QString::fromStdString(g.Text()));
    éditeur->setCursorPosition(0);  // the beginning of a long text in view, as the cell shows it
    éditeur->show();
    éditeur->raise();
}

// True swallows the key before the line edit sees it; focus events and ordinary characters go on
// to it.
bool Lanceur_Form1::ÉvénementÉditeur(int i, QEvent* événement)
{
    QLineEdit* éditeur = Text3[static_cast<std::size_t>(i)];
    if (événement->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, éditeur, &QLineEdit::selectAll);
        return false;
    }
    if (événement->type() != QEvent::KeyPress) return false;
    const Touche touche = ToucheDepuisQt(static_cast<QKeyEvent*>(événement)->key());
    if (touche == Touche::Autre) return false;
    const Grille& g = MSHFlexGrid1[static_cast<std::size_t>(état_->GrilleCourante())]->grille();
    const int ligne = g.Row();
    const int colonne = g.Col();
    état_->ToucheÉditeur(touche);
    // `g` is a reference, so this reads the position after the state's answer. If the current cell
    // has not moved, the line edit still receives the arrow and can move its caret.
    return g.Row() != ligne || g.Col() != colonne;
}

// The filter runs before the box takes the key, so typing "pom" searches for "po" at the third
// key. Enter then searches for the whole "pom", because the search comes before the key is
// discarded. Left and right also search, then still move the caret.
bool Lanceur_Form1::ToucheRecherche(int index, QEvent* événement)
{
    if (événement->type() != QEvent::KeyPress) return false;
    const auto* touche = static_cast<QKeyEvent*>(événement);
    // The text before the key's own character.
    const QString texte = Text2[static_cast<std::size_t>(index)]->text();
    const Touche t = ToucheDepuisQt(touche->key());
    if (index == RechercheDossiers) {
        RechercheFichier(t, texte);
    } else {
        état_->ToucheRecherche(t, texte.toStdString());
    }
    // Enter is discarded; the arrows only search.
    return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter || t == Touche::Haut || t == Touche::Bas;
}
