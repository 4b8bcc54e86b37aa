/*
 * Checks the Kv calculator through its widgets: initial texts, recalculation as the boxes change,
 * and what the modal call returns for OK, Annuler or the close box. AfficheEtFais queues the
 * gestures before Affiche blocks, so they run inside the dialog's own event loop. Affiche then
 * hands back the copied text, or nothing.
 */
#include "mainwindow/qt/Frm_CalculKV.h"

#include "plateforme/CouleursQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr Couleur Inactive = 0x00C0FFFFu;

// Replaces the text with real key events, so the window recalculates as for a user. Emptying the
// box first makes even an identical value, such as 72 over 72, count as a change.
void Tape(QLineEdit* boîte, const char* texte)
{
    boîte->selectAll();
    QTest::keyClick(boîte, Qt::Key_Delete);
    QTest::keyClicks(boîte, QString::fromUtf8(texte));
}

// Opens the calculator modally and plays the user's gestures in it.
std::optional<std::string> AfficheEtFais(const std::function<void(Frm_CalculKV&)>& gestes)
{
    QTimer::singleShot(0, [gestes] {
        auto* f = dynamic_cast<Frm_CalculKV*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        gestes(*f);
        // A gesture such as OK may already have closed the window; otherwise it is closed here, or
        // Affiche would never return.
        if (f->isVisible()) f->close();
    });
    return Frm_CalculKV::Affiche(nullptr, Inactive);
}

}  // namespace

TEST(Frm_CalculKV, OuvreSurLesValeursInitiales)
{
    Frm_CalculKV f(Inactive);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calcul KV"));
    EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("Débit (kg/h) :"));
    EXPECT_EQ(f.Label1[1]->text(), QStringLiteral("Perte de charge (DaPa) :"));
    EXPECT_EQ(f.Label1[2]->text(), QStringLiteral("KV :"));
    EXPECT_EQ(f.Text2[0]->text(), QStringLiteral("300"));
    EXPECT_EQ(f.Text2[1]->text(), QStringLiteral("72"));
    EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("3.5"));  // until a box changes
    EXPECT_EQ(f.Text2[2]->palette().color(QPalette::Base), CouleurQt(Inactive));
    EXPECT_EQ(f.Text2[0]->toolTip(), QStringLiteral("Débit d'eau de la référence constructeur."));
    EXPECT_EQ(f.Command1[0]->text(), QStringLiteral("OK (Copier et Coller)"));
    EXPECT_EQ(f.Command1[1]->text(), QStringLiteral("Annuler (sans copie)"));
    EXPECT_TRUE(f.Text1->toPlainText().startsWith(QStringLiteral("La valeur Kv est aussi désignée")));
    EXPECT_TRUE(f.Text1->isReadOnly());
}

TEST(Frm_CalculKV, LeKvSuitLesBoîtes)
{
    const auto copie = AfficheEtFais([](Frm_CalculKV& f) {
        // The expected values fit flow / (10 × √loss): 300 / (10 × √72) = 3.5355, shown as 3.536,
        // and 1000 / (10 × √100) = 10.
        Tape(f.Text2[1], "72");
        EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("3.536"));
        // A zero loss would be a division by zero; the result is an empty text, not a number.
        Tape(f.Text2[1], "0");
        EXPECT_EQ(f.Text2[2]->text(), QStringLiteral(""));
        Tape(f.Text2[1], "100");
        Tape(f.Text2[0], "1000");
        EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("10.000"));
        Tape(f.Text2[0], "100000");
        Tape(f.Text2[1], "1");
        EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("10000.000"));
        QTest::keyClicks(f.Text2[2], "7");  // typed into the Kv box: replaced at once
        EXPECT_EQ(f.Text2[2]->text(), QStringLiteral("10000.000"));
        QTest::mouseClick(f.Command1[0], Qt::LeftButton);
    });
    EXPECT_EQ(copie, "10000.000");
}

TEST(Frm_CalculKV, AnnulerOuFermerNeCopieRien)
{
    // Nothing copied is an empty optional, which differs from the present but empty string
    // expected below.
    EXPECT_FALSE(AfficheEtFais([](Frm_CalculKV& f) { QTest::mouseClick(f.Command1[1], Qt::LeftButton); }));
    EXPECT_FALSE(AfficheEtFais([](Frm_CalculKV& f) { f.close(); }));
    // "OK" with an empty Kv copies the empty text.
    EXPECT_EQ(AfficheEtFais([](Frm_CalculKV& f) {
                  Tape(f.Text2[1], "0");
                  QTest::mouseClick(f.Command1[0], Qt::LeftButton);
              }),
              "");
}
