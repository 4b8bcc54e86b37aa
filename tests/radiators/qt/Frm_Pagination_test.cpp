// The page-numbering dialog offscreen: its captions, places and design values, "Validation" with
// and without changes, "Non", and the close box giving the printout "Validation" gives unchanged;
// through DialoguePaginationQt, the proposal shown and each print starting from the design values.
// The dialog is kept as captures/Pagination.png beside the test program.
#include "radiators/qt/Frm_Pagination.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

// Runs `action` on the page-numbering dialog once it shows modally.
void QuandMontré(std::function<void(Frm_Pagination&)> action)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
        if (auto* d = dynamic_cast<Frm_Pagination*>(QApplication::activeModalWidget())) {
            minuterie->stop();
            minuterie->deleteLater();
            action(*d);
        }
    });
    minuterie->start(10);
}

}  // namespace

TEST(Frm_Pagination, LégendesPlacesEtValeursDeConception)
{
    Frm_Pagination f;
    EXPECT_EQ(f.windowTitle().toStdString(), " Pagination.");
    EXPECT_FALSE(f.windowIcon().isNull());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    // 3990 × 1920 twips at 15 twips a pixel, fixed.
    EXPECT_EQ(f.minimumSize(), QSize(266, 128));
    EXPECT_EQ(f.maximumSize(), QSize(266, 128));
    EXPECT_EQ(f.Frame1->title().toStdString(), "Numérotation des pages :");
    EXPECT_EQ(f.Frame1->geometry(), QRect(8, 8, 249, 81));
    EXPECT_EQ(f.Option1[0]->text().toStdString(), "Oui, numéro de la premère page :");
    EXPECT_EQ(f.Option1[1]->text().toStdString(), "Non");
    // Every caption shows whole, and the first option ends before the number's box.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Option1[0], f.Option1[1], f.Command1})
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
    EXPECT_LT(f.Option1[0]->geometry().right(), f.Text1->geometry().left());
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_EQ(f.Option1[0]->parentWidget(), f.Frame1);
    EXPECT_EQ(f.Text1->parentWidget(), f.Frame1);
    EXPECT_EQ(f.Text1->text(), "1");
    EXPECT_EQ(f.Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(f.Text1->geometry(), QRect(208, 24, 33, 19));
    EXPECT_EQ(f.Command1->text(), "Validation");
    EXPECT_EQ(f.Command1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(f.Command1->geometry(), QRect(8, 96, 249, 25));
    // Tab order: the options, the number, then "Validation".
    EXPECT_EQ(f.Option1[0]->nextInFocusChain(), f.Option1[1]);
    EXPECT_EQ(f.Option1[1]->nextInFocusChain(), f.Text1);
    EXPECT_EQ(f.Text1->nextInFocusChain(), f.Command1);
    const ChoixPagination v = f.Valeurs();
    EXPECT_TRUE(v.numéroter);
    EXPECT_EQ(v.premièrePage, "1");
    // Kept as captures/Pagination.png beside the test program, to look at.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QDir captures(QCoreApplication::applicationDirPath() + QStringLiteral("/captures"));
    QDir().mkpath(captures.path());
    EXPECT_TRUE(f.grab().save(captures.filePath(QStringLiteral("Pagination.png"))));
    f.hide();
}

// "Validation" gives what the dialog shows; "Non" numbers nothing; the close box gives what the
// dialog was shown with, whatever was changed before it.
TEST(Frm_Pagination, ValidationNonEtCaseDeFermeture)
{
    struct Cas {
        const char* nom;
        std::function<void(Frm_Pagination&)> action;
        ChoixPagination attendu;
    };
    const Cas cas[] = {
        {"Validation sans changement", [](Frm_Pagination& d) { QTest::mouseClick(d.Command1, Qt::LeftButton); },
         {true, "8"}},
        {"un autre numéro",
         [](Frm_Pagination& d) {
             d.Text1->selectAll();
             QTest::keyClicks(d.Text1, "21");
             QTest::mouseClick(d.Command1, Qt::LeftButton);
         },
         {true, "21"}},
        {"Non",
         [](Frm_Pagination& d) {
             d.Option1[1]->click();
             QTest::mouseClick(d.Command1, Qt::LeftButton);
         },
         {false, "8"}},
        {"case de fermeture",
         [](Frm_Pagination& d) {
             d.Option1[1]->click();
             d.Text1->setText("99");
             d.close();
         },
         {true, "8"}},
        {"Échap", [](Frm_Pagination& d) { QTest::keyClick(&d, Qt::Key_Escape); }, {true, "8"}},
    };
    DialoguePaginationQt dialogue;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        bool vu = false;
        QuandMontré([&](Frm_Pagination& d) {
            vu = true;
            EXPECT_TRUE(d.Option1[0]->isChecked());  // each print from the design values
            EXPECT_EQ(d.Text1->text(), "8");
            c.action(d);
        });
        const ChoixPagination v = dialogue.Demande("8");
        EXPECT_TRUE(vu);
        EXPECT_EQ(v.numéroter, c.attendu.numéroter);
        EXPECT_EQ(v.premièrePage, c.attendu.premièrePage);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    const ChoixPagination initiales = dialogue.ValeursInitiales();
    EXPECT_TRUE(initiales.numéroter);
    EXPECT_EQ(initiales.premièrePage, "1");
}
