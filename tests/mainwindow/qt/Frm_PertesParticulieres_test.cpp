/*
 * Plays the particular-loss editor through its real modal window and checks what it leaves in the
 * line edit that opened it. CliqueChamp queues the gestures, OuvreÉditeur blocks while they run
 * inside the modal loop, and the test then reads the field's text, its tooltip and the number of
 * times the results were cleared. The list has the order of Text1[0], Text1[1], Text1[2] and
 * Option1, so "2;1;3.5;1" fills the boxes with 2, 1 and 3.5 and ticks the option.
 */
#include "mainwindow/qt/Frm_PertesParticulieres.h"

#include "mainwindow/qt/Frm_CalculKV.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Deletes the old content with a key before typing, so an empty texte really leaves the box empty;
// typing alone would keep the selected text in that case.
void Tape(QLineEdit* boîte, const char* texte)
{
    boîte->selectAll();
    QTest::keyClick(boîte, Qt::Key_Delete);
    QTest::keyClicks(boîte, QString::fromUtf8(texte));
}

// Gives null when no modal window is up or when it is of another class, so callers assert the
// result before using it.
template <class Fenêtre>
Fenêtre* FenêtreModale()
{
    return dynamic_cast<Fenêtre*>(QApplication::activeModalWidget());
}

// A panel field edited as a click on it does: the editor opens modally on the field's list and
// the user's gestures are played in it. Returns how many times the results were cleared.
int CliqueChamp(QLineEdit& champ, const std::function<void(Frm_PertesParticulières&)>& gestes)
{
    int effacements = 0;
    // Has to be queued before OuvreÉditeur, which returns once the window is closed: the
    // zero-delay timer fires from the modal event loop, when the editor is already active.
    QTimer::singleShot(0, [gestes] {
        auto* f = FenêtreModale<Frm_PertesParticulières>();
        ASSERT_NE(f, nullptr);
        gestes(*f);
        // Gestures that leave the editor open would block OuvreÉditeur for good, so it is closed
        // here.
        if (f->isVisible()) f->close();
    });
    Frm_PertesParticulières::OuvreÉditeur(champ, [&effacements] { ++effacements; }, CouleurSystèmeInfoFond);
    return effacements;
}

struct Boîtes {
    QString g, p, kv;
    bool vanne;
};
Boîtes Lit(const Frm_PertesParticulières& f)
{
    return {f.Text1[0]->text(), f.Text1[1]->text(), f.Text1[2]->text(), f.Option1->isChecked()};
}

}  // namespace

TEST(Frm_PertesParticulières, ChampVide_OKÉcritLaListeVierge)
{
    QLineEdit champ;
    champ.setToolTip(QStringLiteral("Dzéta complémentaire"));
    const int effacements = CliqueChamp(champ, [](Frm_PertesParticulières& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral(" Calorvane"));
        EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("Nb coude(s) grand rayon supplémentaire(s)"));
        EXPECT_EQ(f.Option1->text(), QStringLiteral("Présence d'une vanne d'équilibrage de réseau"));
        EXPECT_EQ(f.Command2->text(), QStringLiteral("Calcul KV"));
        const Boîtes b = Lit(f);
        EXPECT_EQ(b.g, "0");
        EXPECT_EQ(b.p, "0");
        EXPECT_EQ(b.kv, "0");
        EXPECT_FALSE(b.vanne);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(champ.text(), QStringLiteral("0;0;0;0"));
    EXPECT_EQ(effacements, 1);
    EXPECT_EQ(champ.toolTip(), QStringLiteral("Dzéta complémentaire (0;0;0;0)"));
}

TEST(Frm_PertesParticulières, LesBoîtesDonnentLaListeDansSonOrdre)
{
    QLineEdit champ(QStringLiteral("2;1;3.5;1"));
    const int effacements = CliqueChamp(champ, [](Frm_PertesParticulières& f) {
        const Boîtes b = Lit(f);
        EXPECT_EQ(b.g, "2");
        EXPECT_EQ(b.p, "1");
        EXPECT_EQ(b.kv, "3.5");
        EXPECT_TRUE(b.vanne);
        // An emptied box and the non-numeric "abc" both come back as 0, and the click unticks the
        // option that the final 1 had ticked, hence "0;3;0;0".
        Tape(f.Text1[0], "");
        Tape(f.Text1[1], "3");
        Tape(f.Text1[2], "abc");
        QTest::mouseClick(f.Option1, Qt::LeftButton);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(champ.text(), QStringLiteral("0;3;0;0"));
    EXPECT_EQ(effacements, 1);
}

TEST(Frm_PertesParticulières, LaCaseDeFermetureRendLaListeDOuverture)
{
    // The list has three items instead of four: the missing last one reads as unticked, and
    // closing writes it back as 0. The 4 typed before closing is dropped and nothing is cleared.
    QLineEdit champ(QStringLiteral("1;0;2.5"));
    const int effacements = CliqueChamp(champ, [](Frm_PertesParticulières& f) {
        EXPECT_FALSE(f.Option1->isChecked());
        Tape(f.Text1[0], "4");
        f.close();
    });
    EXPECT_EQ(champ.text(), QStringLiteral("1;0;2.5;0"));
    EXPECT_EQ(effacements, 0);
}

TEST(Frm_PertesParticulières, CalculKVCopieSonKvDansLaBoîteKv)
{
    QLineEdit champ(QStringLiteral("0;0;0;0"));
    CliqueChamp(champ, [](Frm_PertesParticulières& f) {
        // Queued before the click on Command2, because that click does not return until the nested
        // Kv window has closed.
        QTimer::singleShot(0, [] {
            auto* kv = FenêtreModale<Frm_CalculKV>();
            ASSERT_NE(kv, nullptr);
            EXPECT_EQ(kv->Text2[2]->palette().color(QPalette::Base), QColor(QPalette().color(QPalette::ToolTipBase)));
            Tape(kv->Text2[0], "1000");
            Tape(kv->Text2[1], "100");
            QTest::mouseClick(kv->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        EXPECT_EQ(f.Text1[2]->text(), QStringLiteral("10.000"));

        // "Annuler (sans copie)" leaves the box alone.
        QTimer::singleShot(0, [] {
            auto* kv = FenêtreModale<Frm_CalculKV>();
            ASSERT_NE(kv, nullptr);
            EXPECT_EQ(kv->Text2[0]->text(), QStringLiteral("300"));  // each opening starts afresh
            Tape(kv->Text2[0], "5");
            QTest::mouseClick(kv->Command1[1], Qt::LeftButton);
        });
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        EXPECT_EQ(f.Text1[2]->text(), QStringLiteral("10.000"));

        // An empty Kv copied empties the box, written back as "0".
        QTimer::singleShot(0, [] {
            auto* kv = FenêtreModale<Frm_CalculKV>();
            ASSERT_NE(kv, nullptr);
            Tape(kv->Text2[1], "0");
            QTest::mouseClick(kv->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        EXPECT_EQ(f.Text1[2]->text(), QStringLiteral(""));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    EXPECT_EQ(champ.text(), QStringLiteral("0;0;0;0"));
}

TEST(Frm_PertesParticulières, ChaqueUsageAjouteLaListeÀLInfoBulle)
{
    QLineEdit champ;
    champ.setToolTip(QStringLiteral("Dzéta complémentaire"));
    CliqueChamp(champ, [](Frm_PertesParticulières& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); });
    CliqueChamp(champ, [](Frm_PertesParticulières& f) {
        Tape(f.Text1[0], "2");
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    // Closing without OK still appends the opening list, which is why (2;0;0;0) appears twice:
    // earlier entries are kept, not replaced.
    CliqueChamp(champ, [](Frm_PertesParticulières& f) { f.close(); });
    EXPECT_EQ(champ.toolTip(), QStringLiteral("Dzéta complémentaire (0;0;0;0) (2;0;0;0) (2;0;0;0)"));
}
