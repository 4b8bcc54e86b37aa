// The check of texts wider than their widgets, shared by the window tests of the five programs.
#include "ControleTextes.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

const QString kLong = QStringLiteral("Température ambiante normale Ta (°C)");

struct Cas {
    const char* nom;
    // Puts one widget in the window, at the given width (0: the width its layout gives it).
    std::function<QWidget*(QWidget&)> fabrique;
    int largeur;
    bool coupé;
};

// A case shows as its name in the test's listing.
void PrintTo(const Cas& cas, std::ostream* sortie) { *sortie << cas.nom; }

QWidget* Étiquette(QWidget& f, bool retour = false)
{
    auto* l = new QLabel(kLong, &f);
    l->setWordWrap(retour);
    return l;
}

QWidget* Combo(QWidget& f)
{
    auto* c = new QComboBox(&f);
    c->addItems({QStringLiteral("Ta"), kLong});
    c->setCurrentIndex(1);
    return c;
}

QWidget* Liste(QWidget& f)
{
    auto* l = new QListWidget(&f);
    l->addItems({QStringLiteral("Séjour"), QStringLiteral("Orvanne-Thermos Ardental 22")});
    return l;
}

QWidget* Onglets(QWidget& f)
{
    auto* t = new QTabBar(&f);
    t->setElideMode(Qt::ElideRight);
    t->setExpanding(false);
    t->setUsesScrollButtons(false);
    t->addTab(QStringLiteral("Intérieur chauffé"));
    t->addTab(QStringLiteral("Extérieur"));
    return t;
}

class ControleTextes : public ::testing::TestWithParam<Cas> {};

TEST_P(ControleTextes, SignaleLeTexteQuiNeTientPas)
{
    const Cas& cas = GetParam();
    QWidget fenêtre;
    fenêtre.setObjectName(QStringLiteral("fenetre"));
    fenêtre.resize(900, 400);
    QWidget* w = cas.fabrique(fenêtre);
    w->setObjectName(QStringLiteral("mesure"));
    const QSize conseil = w->sizeHint();
    // An empty frame asks for no height: it is given some, as a layout would.
    w->setGeometry(10, 10, cas.largeur > 0 ? cas.largeur : conseil.width(), std::max(conseil.height(), 40));
    fenêtre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));

    const QStringList coupés = TextesCoupés(fenêtre);
    if (cas.coupé) {
        // One line a text cut (two tabs, a box and the item of its list may be cut at once), each
        // naming the widget.
        ASSERT_FALSE(coupés.isEmpty());
        for (const QString& ligne : coupés) {
            EXPECT_TRUE(ligne.startsWith(QStringLiteral("mesure «"))) << ligne.toStdString();
            EXPECT_TRUE(ligne.contains(QStringLiteral(" nécessaires, "))) << ligne.toStdString();
        }
    } else {
        EXPECT_TRUE(coupés.isEmpty()) << coupés.join(QLatin1Char('\n')).toStdString();
    }
    // The same widget hidden, or given no room at all, is not reported: nothing of it is shown.
    w->hide();
    EXPECT_TRUE(TextesCoupés(fenêtre).isEmpty());
    w->show();
    w->resize(0, w->height());
    EXPECT_TRUE(TextesCoupés(fenêtre).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, ControleTextes,
    ::testing::Values(
        Cas{"EtiquetteEtroite", [](QWidget& f) { return Étiquette(f); }, 120, true},
        Cas{"EtiquetteAssezLarge", [](QWidget& f) { return Étiquette(f); }, 0, false},
        // Wrapped over its height, the label shows all its words...
        Cas{"EtiquetteRepliee",
            [](QWidget& f) {
                QWidget* l = Étiquette(f, true);
                l->setFixedHeight(4 * l->fontMetrics().lineSpacing());
                return l;
            },
            150, false},
        // ... but not on one line's height.
        Cas{"EtiquetteReplieeTropBasse",
            [](QWidget& f) {
                QWidget* l = Étiquette(f, true);
                l->setFixedHeight(l->fontMetrics().height());
                return l;
            },
            150, true},
        Cas{"BoutonEtroit", [](QWidget& f) { return new QPushButton(QStringLiteral("&Sélectionner le radiateur"), &f); },
            70, true},
        Cas{"BoutonAssezLarge",
            [](QWidget& f) { return new QPushButton(QStringLiteral("&Sélectionner le radiateur"), &f); }, 0, false},
        Cas{"CaseEtroite", [](QWidget& f) { return new QCheckBox(kLong, &f); }, 100, true},
        Cas{"CaseAssezLarge", [](QWidget& f) { return new QCheckBox(kLong, &f); }, 0, false},
        Cas{"RadioEtroit", [](QWidget& f) { return new QRadioButton(kLong, &f); }, 100, true},
        // The box shows the long item: cut in the box (and in the list that drops down, where the
        // style does not widen it to its items).
        Cas{"ListeDeroulanteEtroite", Combo, 90, true},
        Cas{"ListeDeroulanteAssezLarge", Combo, 0, false},
        Cas{"ListeEtroite", Liste, 90, true},
        Cas{"ListeAssezLarge", Liste, 400, false},
        Cas{"OngletsEtroits", Onglets, 100, true},
        Cas{"OngletsAssezLarges", Onglets, 0, false},
        Cas{"CadreEtroit", [](QWidget& f) { return new QGroupBox(kLong, &f); }, 90, true},
        Cas{"CadreAssezLarge", [](QWidget& f) { return new QGroupBox(kLong, &f); }, 400, false}),
    [](const ::testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

}  // namespace

// The cells of a table: a value wider than its column is reported with the view's cell
// coordinates; a merged title is measured against its whole span; a two-line title against its
// row's height; cells scrolled out of the viewport are not measured.
TEST(CellulesCoupées, SignaleLaCelluleQuiNeTientPas)
{
    QTableWidget table(4, 6);
    table.setObjectName(QStringLiteral("grille"));
    table.resize(600, 300);
    // As the suite's grids: no wrapping, a text keeps its lines.
    table.setWordWrap(false);
    for (int c = 0; c < 6; ++c) table.setColumnWidth(c, 90);
    const QString titre = QStringLiteral("Hydraulique Aller, (Débit théorique)");
    table.setItem(0, 0, new QTableWidgetItem(titre));
    table.setSpan(0, 0, 1, 3);
    table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("θo dep\n(°C)")));
    table.setItem(2, 1, new QTableWidgetItem(QStringLiteral("Intérieur")));
    table.setItem(2, 2, new QTableWidgetItem(QStringLiteral("70.000")));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const int besoin = table.sizeHintForIndex(table.model()->index(2, 1)).width();
    ASSERT_GT(besoin, 30);
    ASSERT_LT(besoin, 90);

    EXPECT_TRUE(CellulesCoupées(table).isEmpty()) << CellulesCoupées(table).join(QLatin1Char('\n')).toStdString();
    table.setColumnWidth(1, besoin - 4);
    QStringList coupés = CellulesCoupées(table);
    ASSERT_EQ(coupés.size(), 1) << coupés.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(coupés[0].startsWith(QStringLiteral("grille (2, 1) «Intérieur» : "))) << coupés[0].toStdString();
    EXPECT_TRUE(coupés[0].contains(QStringLiteral("de large"))) << coupés[0].toStdString();
    table.setColumnWidth(1, 90);

    // The span of three columns is narrowed until the title no longer fits in it.
    for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 40);
    coupés = CellulesCoupées(table);
    ASSERT_FALSE(coupés.isEmpty());
    EXPECT_TRUE(coupés.filter(titre).size() == 1) << coupés.join(QLatin1Char('\n')).toStdString();
    for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 90);

    // Two lines in a row one line high.
    table.setRowHeight(1, table.fontMetrics().height() + 2);
    coupés = CellulesCoupées(table);
    ASSERT_EQ(coupés.size(), 1) << coupés.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(coupés[0].contains(QStringLiteral("«θo dep / (°C)»"))) << coupés[0].toStdString();
    EXPECT_TRUE(coupés[0].contains(QStringLiteral("de haut"))) << coupés[0].toStdString();

    // Out of the viewport (pushed right by a wide first column), the cut cell is not reported.
    table.setColumnWidth(1, besoin - 4);
    table.setRowHeight(1, 60);
    table.setColumnWidth(0, 2000);
    table.horizontalScrollBar()->setValue(0);
    ASSERT_GT(table.columnViewportPosition(1), table.viewport()->width());
    EXPECT_TRUE(CellulesCoupées(table).filter(QStringLiteral("Intérieur")).isEmpty());
}
