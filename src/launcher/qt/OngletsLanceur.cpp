/*
 * Builds a tab control from a bare tab bar and one plain widget for each caption, of which one is
 * visible at a time. A change of tab switches the page first and then announces it, so listeners
 * find the new page in place.
 */
#include "launcher/qt/OngletsLanceur.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

OngletsLanceur::OngletsLanceur(const QStringList& légendes, QWidget* parent) : QWidget(parent), barre_(new QTabBar(this))
{
    barre_->setDrawBase(false);
    barre_->setExpanding(false);
    barre_->setMouseTracking(true);
    barre_->installEventFilter(this);
    for (const QString& légende : légendes) {
        barre_->addTab(légende);
        auto* page = new QWidget(this);
        page->setMouseTracking(true);
        page->installEventFilter(this);
        pages_.push_back(page);
    }
    barre_->raise();
    // Called before the connection is made, so construction does not emit PageChangee.
    MontrePage(0);
    connect(barre_, &QTabBar::currentChanged, this, [this](int index) {
        MontrePage(index);
        emit PageChangee(index);
    });
}

void OngletsLanceur::MontrePage(int index)
{
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == index);
    // The pages cover the whole control, so the bar must stay on top to be seen and clicked.
    barre_->raise();
}

void OngletsLanceur::resizeEvent(QResizeEvent* événement)
{
    QWidget::resizeEvent(événement);
    barre_->setGeometry(0, 0, width(), barre_->sizeHint().height());
    for (QWidget* page : pages_) page->setGeometry(rect());
}

void OngletsLanceur::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    // The frame starts on the last pixel row of the bar, so that tabs and frame join.
    option.rect = rect().adjusted(0, barre_->height() - 1, 0, 0);
    option.tabBarSize = barre_->size();
    option.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &peintre, this);
}

bool OngletsLanceur::eventFilter(QObject* objet, QEvent* événement)
{
    if (événement->type() == QEvent::MouseMove && (objet == barre_ || objet == page(pageCourante())))
        emit SourisDeplacee();
    // The move is only observed; it still goes on to its widget.
    return QWidget::eventFilter(objet, événement);
}
