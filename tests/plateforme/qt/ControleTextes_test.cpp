// The check of texts wider than their widgets, shared by the window tests of the five programs.
#include "ControleTextes.h"

#include <QListWidget>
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
