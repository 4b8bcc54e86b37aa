#pragma once
// The texts a window cuts: for each widget shown in it that carries a text (label, button, check
// box, option button, frame caption, list item, the chosen item of a combo box, one-line box), the text's width in the
// widget's own font against the room the widget's style gives it, and the part of the widget that
// the frames, pages and window around it leave in sight. Grids and multi-line boxes,
// which scroll, are left to their windows' own tests.
//
// `TextesCoupés(fenêtre)`: one line per text wider (or, wrapped, taller) than its widget, naming
// the widget and the text, empty when every text shows whole. Run it with the window shown, once
// per page of a tab control.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace controle_textes {

inline QString Nom(const QWidget& w)
{
    const QString nom = w.objectName();
    return QString::fromLatin1(w.metaObject()->className()) + (nom.isEmpty() ? QString() : QStringLiteral(" ") + nom);
}

inline QString Ligne(const QWidget& w, const QString& texte, int besoin, int place)
{
    return QStringLiteral("%1 « %2 » : %3 px pour %4 px").arg(Nom(w), texte).arg(besoin).arg(place);
}

// The width of a one-line text, the mnemonic "&" left out.
inline int Largeur(const QFontMetrics& fm, QString texte)
{
    texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int plusLarge = 0;
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) plusLarge = std::max(plusLarge, fm.horizontalAdvance(ligne));
    return plusLarge;
}

inline void Label(const QLabel& l, QStringList& coupés)
{
    const QString texte = l.text();
    if (texte.isEmpty() || l.textFormat() == Qt::RichText ||
        (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(texte)))
        return;
    const QRect place = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetrics fm(l.font());
    if (l.wordWrap()) {
        const int besoin = l.heightForWidth(l.width());
        if (besoin > l.height()) coupés << Ligne(l, texte, besoin, l.height()) + QStringLiteral(" (hauteur)");
        return;
    }
    const int indent = std::max(0, l.indent());
    const int besoin = Largeur(fm, texte) + indent;
    if (besoin > place.width()) coupés << Ligne(l, texte, besoin, place.width());
    const int lignes = static_cast<int>(texte.count(QLatin1Char('\n'))) + 1;
    if (fm.height() * lignes > place.height() + 1)
        coupés << Ligne(l, texte, fm.height() * lignes, place.height()) + QStringLiteral(" (hauteur)");
}

inline void Bouton(const QAbstractButton& b, QStringList& coupés)
{
    const QString texte = b.text();
    if (texte.isEmpty()) return;
    if (const auto* outil = qobject_cast<const QToolButton*>(&b); outil && outil->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = texte;
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QStyle::SubElement élément = QStyle::SE_PushButtonContents;
    int icône = 0;
    if (qobject_cast<const QCheckBox*>(&b)) élément = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b)) élément = QStyle::SE_RadioButtonContents;
    if (!b.icon().isNull()) icône = b.iconSize().width() + 4;
    const int place = b.style()->subElementRect(élément, &opt, &b).width();
    const int besoin = Largeur(QFontMetrics(b.font()), texte) + icône;
    if (besoin > place) coupés << Ligne(b, texte, besoin, place);
}

inline void Cadre(const QGroupBox& g, QStringList& coupés)
{
    const QString texte = g.title();
    if (texte.isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = texte;
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect étiquette = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    const int besoin = étiquette.left() + Largeur(QFontMetrics(g.font()), texte);
    if (besoin > g.width()) coupés << Ligne(g, texte, besoin, g.width());
}

// The chosen item, in the closed list (the open list is as wide as its widest item).
inline void Liste(const QComboBox& c, QStringList& coupés)
{
    const int i = c.currentIndex();
    if (i < 0) return;
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    const int place = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c).width();
    const QString texte = c.itemText(i);
    const int besoin = Largeur(QFontMetrics(c.font()), texte) + (c.itemIcon(i).isNull() ? 0 : c.iconSize().width() + 4);
    if (besoin > place) coupés << Ligne(c, texte, besoin, place);
}

inline void Boîte(const QLineEdit& e, QStringList& coupés)
{
    const QString texte = e.displayText();
    if (texte.isEmpty()) return;
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    const QMargins marges = e.textMargins();
    // The box keeps 2 pixels on each side of its text.
    const int place = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).width() - marges.left() -
                      marges.right() - 4;
    const int besoin = QFontMetrics(e.font()).horizontalAdvance(texte);
    if (besoin > place) coupés << Ligne(e, texte, besoin, place);
}

inline void Éléments(const QListWidget& l, QStringList& coupés)
{
    const int place = l.viewport()->width();
    const QFontMetrics fm(l.font());
    for (int i = 0; i < l.count(); ++i) {
        const QListWidgetItem* élément = l.item(i);
        if (élément->isHidden()) continue;
        const int icône = élément->icon().isNull() ? 0 : l.iconSize().width() + 4;
        const int besoin = fm.horizontalAdvance(élément->text()) + icône + 2 * l.spacing() + 6;
        if (besoin > place) coupés << Ligne(l, élément->text(), besoin, place);
    }
}

// A text widget that a frame, a page or the window around it cuts off in part.
inline void Recouvert(const QWidget& w, const QWidget& fenêtre, const QString& texte, QStringList& coupés)
{
    if (texte.isEmpty()) return;
    const QRect entier(w.mapTo(&fenêtre, QPoint(0, 0)), w.size());
    QRect visible = entier;
    for (const QWidget* p = w.parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p)) return;  // what scrolls is the list's own business
        visible &= QRect(p->mapTo(&fenêtre, QPoint(0, 0)), p->size());
        if (p == &fenêtre) break;
    }
    if (visible != entier)
        coupés << QStringLiteral("%1 « %2 » : %3 × %4 px visibles sur %5 × %6")
                      .arg(Nom(w), texte)
                      .arg(visible.width())
                      .arg(visible.height())
                      .arg(entier.width())
                      .arg(entier.height());
}

}  // namespace controle_textes

// One line per text of the shown widgets of `fenêtre` that its widget cuts.
inline QStringList TextesCoupés(QWidget& fenêtre)
{
    using namespace controle_textes;
    QStringList coupés;
    QList<QWidget*> widgets = fenêtre.findChildren<QWidget*>();
    widgets.prepend(&fenêtre);
    for (QWidget* w : widgets) {
        if (w != &fenêtre && !w->isVisibleTo(&fenêtre)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            Label(*l, coupés);
            Recouvert(*l, fenêtre, l->text(), coupés);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            Bouton(*b, coupés);
            Recouvert(*b, fenêtre, b->text(), coupés);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            Cadre(*g, coupés);
            Recouvert(*g, fenêtre, g->title(), coupés);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            Liste(*c, coupés);
            Recouvert(*c, fenêtre, c->currentText(), coupés);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A combo box's own box is measured with the combo box.
            if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
            Boîte(*e, coupés);
            Recouvert(*e, fenêtre, e->displayText(), coupés);
        } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            Éléments(*liste, coupés);
        }
    }
    return coupés;
}
