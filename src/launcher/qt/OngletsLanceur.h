#pragma once
// The launcher's tab control `SSTab1`: a tab strip over four pages, each page covering the whole
// control, so that the controls of a page are placed in the control's own coordinates (the tab
// strip included), as the window's design gives them.
#include <QTabBar>
#include <QWidget>

#include <vector>

class OngletsLanceur : public QWidget {
    Q_OBJECT

public:
    OngletsLanceur(const QStringList& légendes, QWidget* parent = nullptr);

    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    int pageCourante() const { return barre_->currentIndex(); }
    // Makes a page current; PageChangee follows when it was not.
    void choisitPage(int index) { barre_->setCurrentIndex(index); }
    QTabBar* barre() const { return barre_; }

signals:
    void PageChangee(int page);
    // The mouse moved over the tab strip or a free part of the current page.
    void SourisDeplacee();

protected:
    void resizeEvent(QResizeEvent* événement) override;
    void paintEvent(QPaintEvent* événement) override;
    bool eventFilter(QObject* objet, QEvent* événement) override;

private:
    void MontrePage(int index);

    QTabBar* barre_;
    std::vector<QWidget*> pages_;
};
