/*
 * Shows the model list in a modal dialog above a read-only help text. The constructor fills the
 * selection state, runs the listing once and connects the list's signals; the handlers change only
 * that state, and Applique then copies it to the widgets. The help text must exist before the
 * first resize, because its font decides the height.
 */
#include "radiators/qt/FenetreSelection.h"

#include "plateforme/CouleursQt.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTableView>

#include <algorithm>

FenetreSelection::FenetreSelection(ContexteRadiateurs& r, std::string marque, std::string série,
                                   std::string longueurMaxi, std::string hauteurMaxi, QWidget* parent)
    : QDialog(parent), r_(r)
{
    s_.Marque = std::move(marque);
    s_.Série = std::move(série);
    s_.LongueurMaxi = std::move(longueurMaxi);
    s_.HauteurMaxi = std::move(hauteurMaxi);
    setModal(true);
    setWindowTitle(QString::fromUtf8(s_.Légende.c_str()));
    grille_ = new GrilleWidget(this);
    grille_->setGeometry(QRect(QPoint(0, 0), TailleDepuisTwips(10815, 3375)));
    aide_ = new QPlainTextEdit(this);
    aide_->setReadOnly(true);
    aide_->setGeometry(QRect(QPoint(0, PixelsArrondisDepuisTwips(3000)), TailleDepuisTwips(10815, 700)));
    QPalette palette = aide_->palette();
    palette.setColor(QPalette::Base, CouleurQt(r_.v().CouleurInactive));
    aide_->setPalette(palette);
    // The help text never keeps the focus: it goes on to the list.
    aide_->installEventFilter(this);
    // The list at its designed size, the help text's 700 twips under it.
    resize(PixelsArrondisDepuisTwips(10875), PixelsArrondisDepuisTwips(3375 + 45) + HauteurAide());
    CalculTransformation(r_, s_);
    Applique();

    connect(grille_, &GrilleWidget::KeyDown, this, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Space) return;
        e->accept();
        BasculeVueSélection(s_);
        Applique();
    });
    connect(grille_, &GrilleWidget::MouseDown, this, [this](int, int, int, int) {
        const int ligne = grille_->MouseRow();
        const int colonne = grille_->MouseCol();
        if (ligne < 0) return;
        // True means a model was written into the sheet, so the browser and this dialog close. A
        // sort returns false and falls through to Applique, which shows the new order.
        if (ClicSélection(r_, s_, ligne, colonne)) {
            fermeNavigateur();
            accept();
            return;
        }
        Applique();
    });
}

// Takes the larger of 700 twips and four and a half text lines with margins and frame. With 16 px
// lines, a margin of 4 and a frame of 1, the text needs 64 + 8 + 2 + 8 = 82 px.
int FenetreSelection::HauteurAide() const
{
    const int lignes = aide_->fontMetrics().lineSpacing() * 4 + 2 * static_cast<int>(aide_->document()->documentMargin()) +
                       2 * aide_->frameWidth() + aide_->fontMetrics().lineSpacing() / 2;
    return std::max(PixelsArrondisDepuisTwips(700), lignes);
}

void FenetreSelection::Applique()
{
    setWindowTitle(QString::fromUtf8(s_.Légende.c_str()));
    // When the listing stopped early, the widget keeps its present content.
    if (s_.Listée) grille_->RemplaceGrille(s_.Liste);
    aide_->setPlainText(QString::fromUtf8(s_.Aide.c_str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FenetreSelection::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The help text keeps its 700 twips at the bottom (or room for its three lines, one of them
    // wrapped, when the font asks for more), the list takes the rest but 45 twips.
    const int aide = HauteurAide();
    // For a height of 300, a help text of 82 and a gap of 3, the text starts at 218 and the list
    // is 215 high; the max keeps a very low window from giving negative sizes.
    aide_->setGeometry(0, std::max(0, height() - aide), width(), aide);
    grille_->setGeometry(0, 0, width(), std::max(0, height() - aide - PixelsArrondisDepuisTwips(45)));
}

bool FenetreSelection::eventFilter(QObject* objet, QEvent* event)
{
    // With the focus on the list, the space bar reaches its KeyDown handler. Returning false still
    // lets the help text process the event.
    if (objet == aide_ && event->type() == QEvent::FocusIn) {
        grille_->setFocus();
        return false;
    }
    return QDialog::eventFilter(objet, event);
}
