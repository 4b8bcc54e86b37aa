/*
 * Joins a QTabBar to a set of sibling pages and keeps the two in step. A change made on the bar
 * shows the page first and calls `Click` after, so the handler finds the new page already visible.
 * ChoisitOnglet silences the bar and therefore has to switch the page itself.
 */
#include "mezzalor/qt/OngletsTwips.h"

#include "plateforme/Twips.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

OngletsTwips::OngletsTwips(const std::vector<std::string_view>& titres, int hauteurOngletsTwips, QWidget* parent)
    : QWidget(parent), barre_(new QTabBar(this)), hauteurOnglets_(PixelsDepuisTwips(hauteurOngletsTwips))
{
    barre_->setExpanding(true);
    barre_->setDrawBase(false);
    barre_->setUsesScrollButtons(false);
    barre_->setElideMode(Qt::ElideNone);
    for (std::string_view titre : titres) {
        barre_->addTab(QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())));
        auto* page = new QWidget(this);
        page->hide();
        pages_.push_back(page);
    }
    // The pages cover the tab row: the row stays above them to take its clicks.
    barre_->raise();
    MontrePage(0);
    // Connected after the tabs are added, since the first tab added to an empty bar already emits
    // `currentChanged`.
    connect(barre_, &QTabBar::currentChanged, this, [this](int onglet) {
        MontrePage(onglet);
        if (Click) Click(onglet);
    });
}

int OngletsTwips::Onglet() const { return barre_->currentIndex(); }

void OngletsTwips::ChoisitOnglet(int onglet)
{
    const QSignalBlocker silence(barre_);
    barre_->setCurrentIndex(onglet);
    // The index is read back because the bar ignores one out of range: with three tabs, asking for
    // 7 keeps the current page instead of hiding them all.
    MontrePage(barre_->currentIndex());
}

void OngletsTwips::MontrePage(int onglet)
{
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == onglet);
}

void OngletsTwips::resizeEvent(QResizeEvent* évènement)
{
    QWidget::resizeEvent(évènement);
    barre_->setGeometry(0, 0, width(), hauteurOnglets_);
    for (QWidget* page : pages_) page->setGeometry(rect());
}

void OngletsTwips::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    QStyleOptionTabWidgetFrame cadre;
    cadre.initFrom(this);
    // The frame starts on the last pixel row of the tabs, so the two meet without a gap.
    cadre.rect = rect().adjusted(0, hauteurOnglets_ - 1, 0, 0);
    cadre.shape = QTabBar::RoundedNorth;
    cadre.tabBarSize = QSize(width(), hauteurOnglets_);
    cadre.tabBarRect = QRect(0, 0, width(), hauteurOnglets_);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &cadre, &peintre, this);
}
