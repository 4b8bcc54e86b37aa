#pragma once
// A window test's check of texts that do not fit their widget: the label, button, list item or
// tab that shows "érature ambiante" or "Chambre pare" instead of its whole text.
//
// Measured as Qt lays the text out: the widget's own font metrics against the part of its geometry
// the style gives to text (frame, margins, indicator and icon taken off). Call it on a shown window
// (its layouts done); hidden widgets, widgets of a hidden page and zero-sized widgets are skipped.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace controle_textes {

// The style options of a widget as the widget itself paints them (its initStyleOption is
// protected; naming it through a derived class reaches it without copying Qt's own filling).
template <class Widget, class Option>
struct OptionsDe : Widget {
    static Option de(const Widget& w)
    {
        Option o;
        (w.*(&OptionsDe::initStyleOption))(&o);
        return o;
    }
};
using OptionsBouton = OptionsDe<QPushButton, QStyleOptionButton>;
using OptionsCase = OptionsDe<QCheckBox, QStyleOptionButton>;
using OptionsRadio = OptionsDe<QRadioButton, QStyleOptionButton>;
using OptionsListe = OptionsDe<QComboBox, QStyleOptionComboBox>;
using OptionsCadre = OptionsDe<QGroupBox, QStyleOptionGroupBox>;
struct OptionsOnglet : QTabBar {
    static QStyleOptionTab de(const QTabBar& t, int i)
    {
        QStyleOptionTab o;
        (t.*(&OptionsOnglet::initStyleOption))(&o, i);
        return o;
    }
};

inline QString Nom(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

inline QString Ligne(const QWidget& w, const QString& texte, int besoin, int donné, bool hauteur = false)
{
    return QStringLiteral("%1 «%2» : %3 px %4 nécessaires, %5 px donnés")
        .arg(Nom(w), texte, QString::number(besoin), hauteur ? QStringLiteral("de haut") : QStringLiteral("de large"),
             QString::number(donné));
}

// The text a button or a tab shows: "&Ouvrir" shows "Ouvrir", "&&" shows "&".
inline QString SansMnémonique(QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

// Width and height of a text of one or more lines, without wrapping.
inline QSize TailleTexte(const QFontMetrics& fm, const QString& texte)
{
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    int large = 0;
    for (const QString& l : lignes) {
        large = std::max(large, fm.horizontalAdvance(l));
    }
    return {large, fm.height() * static_cast<int>(lignes.size()) + fm.leading() * static_cast<int>(lignes.size() - 1)};
}

inline void Étiquette(const QLabel& l, QStringList& coupés)
{
    const QString texte = l.text();
    if (texte.trimmed().isEmpty()) {
        return;
    }
    QRect cr = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetrics fm = l.fontMetrics();
    int retrait = l.indent();
    if (retrait < 0) {
        retrait = l.frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    }
    if (retrait > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & (Qt::AlignLeft | Qt::AlignRight)) {
            cr.setWidth(cr.width() - retrait);
        }
        if (a & (Qt::AlignTop | Qt::AlignBottom)) {
            cr.setHeight(cr.height() - retrait);
        }
    }
    const bool riche = l.textFormat() == Qt::RichText
                       || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(texte));
    const QString montré = riche ? texte : (l.buddy() != nullptr ? SansMnémonique(texte) : texte);
    QSize besoin;
    if (riche) {
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(l.font());
        doc.setHtml(texte);
        if (l.wordWrap()) {
            doc.setTextWidth(cr.width());
        }
        besoin = QSize(static_cast<int>(std::ceil(doc.idealWidth())), static_cast<int>(std::ceil(doc.size().height())));
    } else if (l.wordWrap()) {
        besoin = fm.boundingRect(QRect(0, 0, cr.width(), INT_MAX / 4), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                 montré)
                     .size();
    } else {
        besoin = TailleTexte(fm, montré);
    }
    if (besoin.width() > cr.width()) {
        coupés << Ligne(l, montré, besoin.width(), cr.width());
    } else if (besoin.height() > cr.height()) {
        coupés << Ligne(l, montré, besoin.height(), cr.height(), true);
    }
}

// Text beside an indicator or an icon inside the rectangle the style gives to contents.
inline void TexteDeBouton(const QAbstractButton& b, QRect contenu, QStringList& coupés)
{
    const QString montré = SansMnémonique(b.text());
    if (montré.trimmed().isEmpty()) {
        return;
    }
    int besoin = TailleTexte(b.fontMetrics(), montré).width();
    if (!b.icon().isNull()) {
        besoin += b.iconSize().width() + 4;
    }
    if (besoin > contenu.width()) {
        coupés << Ligne(b, montré, besoin, contenu.width());
    }
}

inline void Bouton(const QAbstractButton& b, QStringList& coupés)
{
    const QStyle* style = b.style();
    if (const auto* p = qobject_cast<const QPushButton*>(&b)) {
        const QStyleOptionButton o = OptionsBouton::de(*p);
        QRect contenu = style->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        if (p->menu() != nullptr) {
            contenu.setWidth(contenu.width() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, p));
        }
        TexteDeBouton(b, contenu, coupés);
    } else if (const auto* c = qobject_cast<const QCheckBox*>(&b)) {
        const QStyleOptionButton o = OptionsCase::de(*c);
        TexteDeBouton(b, style->subElementRect(QStyle::SE_CheckBoxContents, &o, c), coupés);
    } else if (const auto* r = qobject_cast<const QRadioButton*>(&b)) {
        const QStyleOptionButton o = OptionsRadio::de(*r);
        TexteDeBouton(b, style->subElementRect(QStyle::SE_RadioButtonContents, &o, r), coupés);
    } else if (const auto* t = qobject_cast<const QToolButton*>(&b)) {
        // A tool button sizes itself to its text and icon; shown narrower, the text is cut.
        if (t->toolButtonStyle() != Qt::ToolButtonIconOnly && !t->text().trimmed().isEmpty()
            && t->sizeHint().width() > t->width()) {
            coupés << Ligne(b, SansMnémonique(t->text()), t->sizeHint().width(), t->width());
        }
    }
}

inline void ListeDéroulante(const QComboBox& c, QStringList& coupés)
{
    const QStyleOptionComboBox o = OptionsListe::de(c);
    const QStyle* style = c.style();
    // The current text, in the field beside the arrow (an editable list shows it in its line edit,
    // which scrolls: only the items are measured then).
    if (!c.isEditable() && !c.currentText().isEmpty()) {
        const QRect champ = style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &c);
        int besoin = c.fontMetrics().horizontalAdvance(c.currentText());
        if (!c.itemIcon(c.currentIndex()).isNull()) {
            besoin += c.iconSize().width() + 4;
        }
        if (besoin > champ.width()) {
            coupés << Ligne(c, c.currentText(), besoin, champ.width());
        }
    }
    // The items, in the list that drops down: as wide as the box (or its view's minimum), unless
    // the style widens the popup to its widest item itself.
    if (style->styleHint(QStyle::SH_ComboBox_Popup, &o, &c) != 0 || c.count() == 0) {
        return;
    }
    QAbstractItemView* vue = c.view();
    int donné = std::max(c.width(), vue->minimumWidth()) - 2 * vue->frameWidth();
    if (c.count() > c.maxVisibleItems()) {
        donné -= vue->verticalScrollBar()->sizeHint().width();
    }
    for (int i = 0; i < c.count(); ++i) {
        const QModelIndex index = c.model()->index(i, c.modelColumn(), c.rootModelIndex());
        QStyleOptionViewItem oi;
        oi.initFrom(vue);
        oi.font = c.font();
        oi.decorationSize = c.iconSize();
        oi.features = QStyleOptionViewItem::HasDisplay;
        const int besoin = vue->itemDelegateForIndex(index)->sizeHint(oi, index).width();
        if (besoin > donné) {
            coupés << Ligne(c, c.itemText(i), besoin, donné);
        }
    }
}

// Items of a list: each as wide as its delegate asks, against the width of the list's viewport.
inline void Liste(const QListView& v, QStringList& coupés)
{
    const QAbstractItemModel* m = v.model();
    if (m == nullptr) {
        return;
    }
    const int donné = v.viewport()->width();
    for (int i = 0; i < m->rowCount(v.rootIndex()); ++i) {
        if (v.isRowHidden(i)) {
            continue;
        }
        const QModelIndex index = m->index(i, v.modelColumn(), v.rootIndex());
        const int besoin = v.sizeHintForIndex(index).width() + (v.viewMode() == QListView::ListMode ? 2 * v.spacing() : 0);
        if (besoin > donné) {
            coupés << Ligne(v, index.data(Qt::DisplayRole).toString(), besoin, donné);
        }
    }
}

inline void Onglets(const QTabBar& t, QStringList& coupés)
{
    const QStyle* style = t.style();
    for (int i = 0; i < t.count(); ++i) {
        if (!t.isTabVisible(i) || t.tabText(i).isEmpty()) {
            continue;
        }
        const QStyleOptionTab o = OptionsOnglet::de(t, i);
        const QRect zone = style->subElementRect(QStyle::SE_TabBarTabText, &o, &t);
        const QString montré = SansMnémonique(t.tabText(i));
        const bool vertical = t.shape() == QTabBar::RoundedWest || t.shape() == QTabBar::RoundedEast
                              || t.shape() == QTabBar::TriangularWest || t.shape() == QTabBar::TriangularEast;
        const int besoin = t.fontMetrics().horizontalAdvance(montré);
        const int donné = vertical ? zone.height() : zone.width();
        if (besoin > donné) {
            coupés << Ligne(t, montré, besoin, donné);
        }
    }
}

inline void Cadre(const QGroupBox& g, QStringList& coupés)
{
    if (g.title().isEmpty()) {
        return;
    }
    const QStyleOptionGroupBox o = OptionsCadre::de(g);
    const QStyle* style = g.style();
    // The title starts where the style puts it (beside its check box) and runs to the box's edge.
    QRect titre = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g);
    int besoin = g.fontMetrics().horizontalAdvance(SansMnémonique(g.title()));
    if (g.isCheckable()) {
        const QRect caseÀCocher = style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, &g);
        besoin += std::max(0, titre.left() - caseÀCocher.left());
        titre.setLeft(std::min(titre.left(), caseÀCocher.left()));
    }
    const int donné = g.width() - std::max(titre.left(), 0);
    if (besoin > donné) {
        coupés << Ligne(g, SansMnémonique(g.title()), besoin, donné);
    }
}

inline void Contrôle(const QWidget& w, QStringList& coupés)
{
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        Étiquette(*l, coupés);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        Bouton(*b, coupés);
    } else if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        ListeDéroulante(*c, coupés);
    } else if (const auto* v = qobject_cast<const QListView*>(&w)) {
        Liste(*v, coupés);
    } else if (const auto* t = qobject_cast<const QTabBar*>(&w)) {
        Onglets(*t, coupés);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        Cadre(*g, coupés);
    }
}

// The options a table view paints its cells with (its initViewItemOption is protected).
struct OptionsVue : QTableView {
    static QStyleOptionViewItem de(const QTableView& v)
    {
        QStyleOptionViewItem o;
        (v.*(&OptionsVue::initViewItemOption))(&o);
        return o;
    }
};

}  // namespace controle_textes

// Every cell of a table view shown in its viewport (wholly or in part) whose text needs more width
// or height than the cell gives it: the delegate's size for the cell (its font, its lines, the
// style's text margins) against the cell's rectangle less the grid line, a merged cell against
// its whole span. One line per clipped cell, its text's lines joined by " / ". The view's part
// cut by its own edge is not counted: scrolling shows it.
inline QStringList CellulesCoupées(const QTableView& vue)
{
    QStringList coupés;
    const QAbstractItemModel* m = vue.model();
    if (m == nullptr || !vue.isVisible()) {
        return coupés;
    }
    const int trait = vue.showGrid() ? 1 : 0;
    const QRect visible = vue.viewport()->rect();
    const QStyleOptionViewItem base = controle_textes::OptionsVue::de(vue);
    for (int r = 0; r < m->rowCount(vue.rootIndex()); ++r) {
        if (vue.isRowHidden(r) || vue.rowHeight(r) <= 0) {
            continue;
        }
        for (int c = 0; c < m->columnCount(vue.rootIndex()); ++c) {
            if (vue.isColumnHidden(c) || vue.columnWidth(c) <= 0) {
                continue;
            }
            const QModelIndex index = m->index(r, c, vue.rootIndex());
            const QString texte = index.data(Qt::DisplayRole).toString();
            const QRect cellule = vue.visualRect(index);
            if (texte.trimmed().isEmpty() || !cellule.intersects(visible)) {
                continue;
            }
            // A merged cell is measured once, at its first row and column.
            if ((c > 0 && vue.columnSpan(r, c) > 1 && vue.visualRect(m->index(r, c - 1, vue.rootIndex())) == cellule)
                || (r > 0 && vue.rowSpan(r, c) > 1 && vue.visualRect(m->index(r - 1, c, vue.rootIndex())) == cellule)) {
                continue;
            }
            QStyleOptionViewItem o = base;
            o.rect = cellule.adjusted(0, 0, -trait, -trait);
            const QAbstractItemDelegate* délégué = vue.itemDelegateForIndex(index);
            const QSize besoin = délégué->sizeHint(o, index);
            QString montré = texte;
            montré.replace(QLatin1Char('\n'), QStringLiteral(" / "));
            const QString nom = QStringLiteral("%1 (%2, %3)").arg(controle_textes::Nom(vue)).arg(r).arg(c);
            if (besoin.width() > o.rect.width()) {
                coupés << QStringLiteral("%1 «%2» : %3 px de large nécessaires, %4 px donnés")
                              .arg(nom, montré, QString::number(besoin.width()), QString::number(o.rect.width()));
            } else if (besoin.height() > o.rect.height()) {
                coupés << QStringLiteral("%1 «%2» : %3 px de haut nécessaires, %4 px donnés")
                              .arg(nom, montré, QString::number(besoin.height()), QString::number(o.rect.height()));
            }
        }
    }
    return coupés;
}

// Every visible text under `fenêtre` that needs more width (or height) than its widget gives it:
// QLabel, QAbstractButton (push, check, radio), QComboBox (current text and items against the
// popup width), QListWidget/QListView items, QTabBar tabs, QGroupBox titles. One line per clipped
// text: the widget's object name (or class), the text, the width needed and the width given.
inline QStringList TextesCoupés(QWidget& fenêtre)
{
    // Layouts asked for but not yet done would measure the widgets at their old sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fenêtre.ensurePolished();
    QStringList coupés;
    QList<QWidget*> widgets = fenêtre.findChildren<QWidget*>();
    widgets.prepend(&fenêtre);
    for (QWidget* w : widgets) {
        const bool visible = w == &fenêtre ? !w->isHidden() : w->isVisibleTo(&fenêtre);
        // A popup or a separate window owned by the window is not part of what it shows.
        if (!visible || w->width() <= 0 || w->height() <= 0 || (w != &fenêtre && w->isWindow())) {
            continue;
        }
        controle_textes::Contrôle(*w, coupés);
    }
    return coupés;
}
