/*
 * Drives the paste dialog with simulated mouse clicks and compares the boxes ticked on screen with
 * the choice it hands back. Each scenario queues its gestures, opens the dialog modally, and gets
 * the choice once a gesture has closed it. Reusing one dialog object for several openings shows
 * what carries over: ticks survive a validation, while a cancel returns an empty choice and clears
 * them. Boxes are identified by their index in Check1, so the numbers in the expected sets depend
 * on that order.
 */
#include "editor/qt/Frm_Coller.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Shows the dialog modally and, once it is up, plays what the user does in it.
ChoixCollage AfficheEtFais(Frm_Coller& fenêtre, std::function<void()> gestes)
{
    // Queued before Affiche because that call blocks: the zero-delay timer fires from the dialog's
    // own event loop. The gestures must end by closing the dialog, otherwise Affiche does not
    // return and the test hangs.
    QTimer::singleShot(0, &fenêtre, [&fenêtre, gestes] {
        EXPECT_TRUE(fenêtre.isVisible());
        gestes();
    });
    return fenêtre.Affiche();
}

std::set<int> Cochées(const ChoixCollage& choix)
{
    std::set<int> cochées;
    for (int i = 0; i < NombreCasesCollage; ++i) {
        if (choix.Check1[static_cast<std::size_t>(i)]) {
            cochées.insert(i);
        }
    }
    return cochées;
}

// Reads the live widgets rather than a returned choice, so a gesture can call it while the dialog
// is still open.
std::set<int> BoîtesCochées(const Frm_Coller& fenêtre)
{
    std::set<int> cochées;
    for (int i = 0; i < NombreCasesCollage; ++i) {
        if (fenêtre.Check1[static_cast<std::size_t>(i)]->isChecked()) {
            cochées.insert(i);
        }
    }
    return cochées;
}

void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A click on the frame's caption, away from the boxes inside it.
void CliqueCadre(QGroupBox* cadre) { QTest::mouseClick(cadre, Qt::LeftButton, {}, QPoint(4, 4)); }

// The lookup goes by Qt object name and gives null when no group box has it; callers dereference
// the result at once, so renaming a frame crashes these tests.
QGroupBox* Cadre(Frm_Coller& fenêtre, const char* nom) { return fenêtre.findChild<QGroupBox*>(QString::fromUtf8(nom)); }

}  // namespace

TEST(Frm_Coller, LégendesEtCasesDécochéesÀLaCréation)
{
    Frm_Coller fenêtre;
    EXPECT_EQ(fenêtre.windowTitle(), QStringLiteral(" Calorvane : Coller"));
    // Listed in Check1 order, one caption for each index up to NombreCasesCollage; a new box needs
    // its caption here at the same position.
    const char* légendes[] = {"Dessin", "Nom du local", "Ta", "Sondrivel", "Tuyauterie", "Position", "Rugosité",
                              "Conductivité", "Epaisseur", "Tube 1", "Tube 2", "Tube 3", "Tube 4"};
    for (int i = 0; i < NombreCasesCollage; ++i) {
        EXPECT_EQ(fenêtre.Check1[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(légendes[i]));
    }
    EXPECT_TRUE(BoîtesCochées(fenêtre).empty());
    EXPECT_EQ(Cadre(fenêtre, "Frame1")->title(), QStringLiteral("Sélection des éléments à coller :"));
    EXPECT_EQ(Cadre(fenêtre, "Frame3")->title(), QStringLiteral("Local :"));
    EXPECT_EQ(Cadre(fenêtre, "Frame4")->title(), QStringLiteral("Canalisation : "));
    EXPECT_EQ(Cadre(fenêtre, "Frame5")->title(), QStringLiteral("Isolation :"));
    EXPECT_EQ(Cadre(fenêtre, "Frame2")->title(), QStringLiteral("Longueur :"));
    EXPECT_EQ(fenêtre.Command1->text(), QStringLiteral("Valider"));
    EXPECT_EQ(fenêtre.Command2->text(), QStringLiteral("Annuler"));
}

TEST(Frm_Coller, ValiderRendLesCasesCochéesEtLesGardePourLeCollageSuivant)
{
    Frm_Coller fenêtre;
    const ChoixCollage premier = AfficheEtFais(fenêtre, [&] {
        Clique(fenêtre.Check1[1]);   // "Nom du local"
        Clique(fenêtre.Check1[11]);  // "Tube 3"
        Clique(fenêtre.Command1);
    });
    EXPECT_EQ(Cochées(premier), (std::set<int>{1, 11}));
    EXPECT_FALSE(fenêtre.isVisible());

    std::set<int> montrées;
    const ChoixCollage second = AfficheEtFais(fenêtre, [&] {
        // Taken before the next click, so it holds only what the first validation left ticked.
        montrées = BoîtesCochées(fenêtre);
        Clique(fenêtre.Check1[CaseDessin]);
        Clique(fenêtre.Command1);
    });
    EXPECT_EQ(montrées, (std::set<int>{1, 11}));
    EXPECT_EQ(Cochées(second), (std::set<int>{CaseDessin, 1, 11}));
    EXPECT_EQ(fenêtre.Choix(), second);
}

TEST(Frm_Coller, UnClicSurUnCadreBasculeSonGroupe)
{
    Frm_Coller fenêtre;
    std::set<int> aprèsPremierClic, aprèsSecondClic;
    const ChoixCollage choix = AfficheEtFais(fenêtre, [&] {
        Clique(fenêtre.Check1[9]);   // "Tube 1"
        Clique(fenêtre.Check1[3]);   // "Sondrivel", outside the group
        CliqueCadre(Cadre(fenêtre, "Frame2"));
        aprèsPremierClic = BoîtesCochées(fenêtre);
        CliqueCadre(Cadre(fenêtre, "Frame2"));
        aprèsSecondClic = BoîtesCochées(fenêtre);
        CliqueCadre(Cadre(fenêtre, "Frame1"));  // "Dessin" unchecked: all thirteen
        Clique(fenêtre.Command1);
    });
    // Box 9 was ticked, so the first click on the frame clears 9 to 12, and the second ticks all
    // four. Box 3 lies outside the frame and stays ticked throughout.
    EXPECT_EQ(aprèsPremierClic, (std::set<int>{3}));
    EXPECT_EQ(aprèsSecondClic, (std::set<int>{3, 9, 10, 11, 12}));
    EXPECT_EQ(Cochées(choix).size(), static_cast<std::size_t>(NombreCasesCollage));
}

TEST(Frm_Coller, AnnulerNeColleRienEtDécocheTout)
{
    Frm_Coller fenêtre;
    // Leaves box 4 ticked by a validation, so the cancel below has an earlier tick to clear as
    // well as the new one on box 5.
    AfficheEtFais(fenêtre, [&] {
        Clique(fenêtre.Check1[4]);
        Clique(fenêtre.Command1);
    });

    const ChoixCollage annulé = AfficheEtFais(fenêtre, [&] {
        Clique(fenêtre.Check1[5]);
        Clique(fenêtre.Command2);
    });
    EXPECT_TRUE(Cochées(annulé).empty());

    // Starts with an impossible index, so the emptiness check below fails if the gesture never
    // ran.
    std::set<int> montrées{-1};
    const ChoixCollage fermé = AfficheEtFais(fenêtre, [&] {
        montrées = BoîtesCochées(fenêtre);
        Clique(fenêtre.Check1[6]);
        fenêtre.close();  // the window's close box counts as "Annuler"
    });
    EXPECT_TRUE(montrées.empty());
    EXPECT_TRUE(Cochées(fermé).empty());
}
