#pragma once
// A tab control laid out as the classic tabbed dialog: a row of tabs of equal width across the
// top and one page per tab, each page covering the whole control, tab row included, so that the
// controls of a page take their places in twips from the control's top-left corner. Only the
// current page is shown. Choosing a tab from code raises no event; the user's choice calls
// `Click` with the new tab.
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

class QTabBar;

class OngletsTwips : public QWidget {
public:
    OngletsTwips(const std::vector<std::string_view>& titres, int hauteurOngletsTwips, QWidget* parent);

    QWidget* Page(int onglet) const { return pages_.at(static_cast<std::size_t>(onglet)); }
    QTabBar* Barre() const { return barre_; }
    int Onglet() const;
    void ChoisitOnglet(int onglet);

    std::function<void(int onglet)> Click;

protected:
    void paintEvent(QPaintEvent* évènement) override;
    void resizeEvent(QResizeEvent* évènement) override;

private:
    void MontrePage(int onglet);

    QTabBar* barre_;
    std::vector<QWidget*> pages_;
    int hauteurOnglets_;
};
