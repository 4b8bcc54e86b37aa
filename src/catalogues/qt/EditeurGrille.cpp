/*
 * Lays a line edit over the current cell of a grid and passes what happens in both to an editing
 * object, which holds the text and decides what to do with it. Grid signals and the box's keys go
 * out through the connections and the event filter; the editing answers through the window
 * interface by placing, refreshing or hiding the box. The constructor comes first, then the owner
 * builds the editing on the widget's grid, then Relie joins them. Until Relie is called, events
 * find a null pointer and are ignored.
 */
#include "catalogues/qt/EditeurGrille.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

EditeurGrille::EditeurGrille(QWidget* parent) : QWidget(parent)
{
    FlexGrid1 = new GrilleWidget(this);
    // The box is a child of the grid widget, so its geometry is in the grid's coordinates and it
    // is destroyed with the grid.
    Text1 = new QLineEdit(FlexGrid1);
    Text1->hide();
    Text1->installEventFilter(this);

    connect(FlexGrid1, &GrilleWidget::LeaveCell, this, [this] {
        if (édition_ != nullptr) édition_->FlexGrid1_LeaveCell();
    });
    connect(FlexGrid1, &GrilleWidget::RowColChange, this, [this] {
        if (édition_ != nullptr) édition_->FlexGrid1_RowColChange();
    });
    // The editors select one cell at a time.
    connect(FlexGrid1, &GrilleWidget::SelChange, this, [this] {
        Grille& g = FlexGrid1->grille();
        g.SetRowSel(g.Row());
        g.SetColSel(g.Col());
    });
    connect(FlexGrid1, &GrilleWidget::Click, this, [this] {
        if (édition_ != nullptr) édition_->FlexGrid1_Click();
    });
    connect(FlexGrid1, &GrilleWidget::DblClick, this, [this] {
        if (édition_ != nullptr) édition_->FlexGrid1_DblClick(FlexGrid1->MouseRow(), FlexGrid1->MouseCol());
    });
    connect(FlexGrid1, &GrilleWidget::Scroll, this, [this] {
        if (édition_ != nullptr) édition_->FlexGrid1_Scroll();
    });
    // What the user types or pastes: the refused characters go, the editing keeps the text.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& texte) {
        // textEdited comes from the user's edits and not from setText, so the correction below
        // does not re-enter this handler.
        if (édition_ == nullptr) return;
        const std::string propre = édition_->SansCaractèresRefusés(texte.toStdString());
        if (QString::fromStdString(propre) != texte) {
            // setText moves the caret to the end, so its place is read first and put back after.
            // Typing a refused character at the end of "12" leaves the caret at 3, which is cut to
            // 2, the length of the cleaned text.
            const int caret = Text1->cursorPosition();
            Text1->setText(QString::fromStdString(propre));
            Text1->setCursorPosition(std::min(caret, static_cast<int>(Text1->text().size())));
        }
        édition_->TexteTapé(propre);
    });
}

// Only the address is kept: the window owns the editing and must keep it alive as long as grid or
// key events can arrive. A later call replaces the earlier editing.
void EditeurGrille::Relie(ÉditionGrille& édition) { édition_ = &édition; }

Grille& EditeurGrille::grille() { return FlexGrid1->grille(); }

// The catalogue windows call this twice: with the system window colour at construction, then with
// the active colour, which they read after Form_Load.
void EditeurGrille::AspectCatalogue(const AspectBoîte& aspect, Couleur fond)
{
    Text1->setFrame(aspect.bordure);
    QFont police = Text1->font();
    police.setPointSizeF(aspect.taillePoints);
    police.setBold(aspect.gras);
    Text1->setFont(police);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, CouleurQt(fond));
    palette.setColor(QPalette::Text, CouleurQt(aspect.texte));
    Text1->setPalette(palette);
}

// A twip is 1/1440 inch: at 96 dpi, 1500 twips give 100 pixels. The horizontal resolution serves
// for heights too.
int EditeurGrille::Pixels(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }

int EditeurGrille::CodeTouche(int toucheQt)
{
    switch (toucheQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ToucheEntrée;
    case Qt::Key_Escape: return ToucheÉchap;
    case Qt::Key_Control: return ToucheCtrl;
    case Qt::Key_Left: return ToucheGauche;
    case Qt::Key_Up: return ToucheHaut;
    case Qt::Key_Right: return ToucheDroite;
    case Qt::Key_Down: return ToucheBas;
    default: return toucheQt;
    }
}

int EditeurGrille::ÉtatMaj(Qt::KeyboardModifiers m, int toucheQt)
{
    int maj = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
    // The Ctrl key itself counts as held, whatever the platform reports for its own press.
    if (toucheQt == Qt::Key_Control) maj |= MajCtrl;
    return maj;
}

void EditeurGrille::PlaceBoîte(int décalageHaut)
{
    if (édition_ == nullptr) return;
    GrilleWidget* g = FlexGrid1;
    // The grid widget is refreshed before the cell's position and size are read from it.
    g->Actualiser();
    const int gauche = g->CellLeft(), haut = g->CellTop(), largeur = g->CellWidth(), hauteur = g->CellHeight();
    // Cell positions count from the viewport's corner while the box is placed in the grid widget,
    // so the viewport's offset is added.
    const QPoint origine = g->vue()->viewport()->mapTo(g, QPoint(0, 0));
    Text1->setGeometry(origine.x() + Pixels(gauche + DécalageGaucheBoîte), origine.y() + Pixels(haut + décalageHaut),
                       std::max(1, Pixels(largeur - DécalageLargeurBoîte)),
                       std::max(1, Pixels(hauteur - DécalageHauteurBoîte)));
    Text1->setText(QString::fromStdString(édition_->TexteBoîte()));
    Text1->show();
    Text1->raise();
    Text1->setFocus(Qt::OtherFocusReason);
}

void EditeurGrille::ActualiseBoîte()
{
    if (édition_ == nullptr) return;
    const QString texte = QString::fromStdString(édition_->TexteBoîte());
    // Rewriting an equal text would throw the caret to the end while the user types, so only a
    // difference is written.
    if (Text1->text() != texte) Text1->setText(texte);
    // This can hide the box but not show it: showing goes through PlaceBoîte, which also gives it
    // its place and the focus.
    if (!édition_->BoîteVisible()) Text1->hide();
}

void EditeurGrille::CaretÀLaFin() { Text1->end(false); }
void EditeurGrille::SélectionneTout() { Text1->selectAll(); }
void EditeurGrille::FocusGrille() { FlexGrid1->setFocus(Qt::OtherFocusReason); }

void EditeurGrille::OuvreTarif()
{
    // The callback is optional: a window that sets none makes the request do nothing.
    if (SurTarif) SurTarif();
}

void EditeurGrille::AideEnBasDePage()
{
    if (SurAide) SurAide();
}

bool EditeurGrille::eventFilter(QObject* objet, QEvent* événement)
{
    if (objet != Text1 || édition_ == nullptr) return QWidget::eventFilter(objet, événement);
    if (événement->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(événement);
        const int code = CodeTouche(e->key());
        // One Qt key press becomes two calls, key down and then the character, in that order. Keys
        // without text, such as the arrows, skip the second. When Text1_KeyPress returns true the
        // line edit does not see the key.
        édition_->Text1_KeyDown(code, ÉtatMaj(e->modifiers(), e->key()));
        const QString texte = e->text();
        if (!texte.isEmpty() && édition_->Text1_KeyPress(texte.toUcs4().value(0))) return true;
        // The line edit has nothing to do with Up and Down: the release moves the cell.
        return code == ToucheHaut || code == ToucheBas;
    }
    if (événement->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(événement);
        // A key held down is one key: its release is the one that counts.
        if (e->isAutoRepeat()) return false;
        édition_->Text1_KeyUp(CodeTouche(e->key()), ÉtatMaj(e->modifiers(), e->key()), Text1->cursorPosition());
        // False lets the line edit handle the release as well; the editing has only been told of
        // it.
        return false;
    }
    return QWidget::eventFilter(objet, événement);
}

void EditeurGrille::resizeEvent(QResizeEvent* événement)
{
    QWidget::resizeEvent(événement);
    FlexGrid1->setGeometry(rect());
}
