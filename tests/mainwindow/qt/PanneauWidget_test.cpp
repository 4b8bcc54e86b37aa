// The cell data panel as the engineer uses it: offscreen, driven with the mouse and the keyboard.
#include "mainwindow/qt/PanneauWidget.h"

#include "mainwindow/ChampsAttendusPanneau.h"
#include "mainwindow/SuitePanneau.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/CouleursQt.h"
#include "socle/PortsFactices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
// gtest finds PrintTo by argument-dependent lookup, so the function has to sit in the same
// namespace as QString, even when Qt is built inside one.
QT_END_NAMESPACE

namespace {

// Two adjacent cells, used together to show that text typed for one does not end up in the other.
constexpr CelluleDessin Ici{12, 7};
constexpr CelluleDessin Là{13, 7};
// Red is in the lowest byte: FF red, FF green and 80 blue make the light yellow.
constexpr Couleur Inactive = 0x0080FFFF;  // a light yellow, unlike any colour of the palette

// Fixture holding a shown panel over fresh variables, with fake dialogs that record messages and
// counters fed by the panel's callbacks. The panel is declared after the folder, variables and
// dialogs it is built from, so it is destroyed before them.
class PanneauQt : public ::testing::Test {
protected:
    DossierSuiteTest suite;
    std::unique_ptr<VariablesCommunes> vc = NouvellesVariables();
    FauxDialogues dialogues;
    std::unique_ptr<PanneauWidget> f;
    int modifications = 0, effacements = 0, masquages = 0, redessins = 0;

    void SetUp() override
    {
        vc->CouleurInactive = Inactive;
        f = std::make_unique<PanneauWidget>(*vc, dialogues, suite.dossier);
        // The callbacks are connected before the initial selections below. A selection made by
        // code that wrongly reported an edit would therefore already be counted, and the tests
        // expecting 0 would fail.
        f->Rappels.EnregistrementModifié = [this] { ++modifications; };
        f->Rappels.EffacementDébit = [this] { ++effacements; };
        f->Rappels.MasqueFeuilleRadiateurs = [this] { ++masquages; };
        f->Rappels.AffichageVertical = [this] { ++redessins; };
        // The start-up's lists and selections.
        f->DéfinitListes(SériesTest, RobinetsTest, RaccordsTest);
        f->SélectionneCombo2(0, 1);
        f->SélectionneCombo2(1, 1);
        f->SélectionneCombo1(ComboSérie, 1);
        // Fills the size lists, which must hold entries before the loop below can select their
        // first one, the "?" that stands for no chosen size.
        ASSERT_TRUE(f->ChargeTailles("?"));
        f->SélectionneCombo1(ComboEmplacement, 0);
        f->SélectionneCombo1(ComboAspect, 1);
        for (int k = 1; k <= 4; ++k) {
            f->SélectionneCombo1(ComboTaille(k), 0);
        }
        f->Colorise();
        // The tests rely on focus, key events and isVisible(), which need a window that is really
        // shown, so the set-up waits for its exposure.
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    QLineEdit* T(int i) const { return f->Text1[static_cast<std::size_t>(i)]; }
    QComboBox* C(int i) const { return f->Combo1[static_cast<std::size_t>(i)]; }
    // Reads the Base role, which paints the background of text fields and check boxes. Combo boxes
    // are coloured through the Button role and are compared separately.
    QColor Fond(QWidget* w) const { return w->palette().color(QPalette::Base); }

    // Types into a field as the user does: a click in it, then the keys.
    void Tape(int i, const QString& texte)
    {
        // The click comes first because it gives the focus and would undo a selection made
        // earlier; selectAll then makes the first key replace the old text. With an empty texte no
        // key is sent and the old content stays.
        QTest::mouseClick(T(i), Qt::LeftButton);
        T(i)->selectAll();
        QTest::keyClicks(T(i), texte);
    }
};

// The controls that take the focus with Tab, in the order Tab walks them from `Text1(0)`.
std::vector<QString> OrdreTab(PanneauWidget& f)
{
    // Follows Qt's focus chain, which is a ring and also holds disabled widgets, so the order can
    // be checked without making the fields active.
    std::vector<QString> noms;
    QWidget* w = f.Text1[0];
    do {
        // Keeps direct children of the panel that accept Tab. This leaves out the inner widgets Qt
        // creates inside compound controls, which are in the chain too.
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == &f) {
            noms.push_back(w->objectName());
        }
        // The walk ends on returning to Text1(0); the limit of 100 names stops it if the chain,
        // once broken, loops elsewhere through named controls.
        w = w->nextInFocusChain();
    } while (w != f.Text1[0] && noms.size() < 100);
    return noms;
}

}  // namespace

TEST_F(PanneauQt, LégendesInfoBullesPlacesEtOrdreDeTabulation)
{
    // Pairs of label index and expected text. The indices have gaps because this is a sample, with
    // the repeated captions checked on some of their labels.
    const std::pair<int, const char*> légendes[] = {
        {0, "Local : "}, {1, "Ta (°C) : "}, {2, "Sondrivel (W) : "}, {3, "Débit (kg/h) : "}, {4, "Tuyauterie : "},
        {5, "Position : "}, {6, "Isolation "}, {7, "(W/m.K) : "}, {8, "λ"}, {9, "Isolation ép. (m) : "},
        {10, "Tube rugosité : "}, {11, "Tuy.1 (m) : "}, {14, "Tuy.4 (m) : "}, {15, "φ"}, {18, "φ"},
        {19, "(DaPa) : "}, {35, "(DaPa) : "}, {22, "Q (W) : "}, {38, "Q (W) : "}, {23, "(kg/h) : "},
        {27, "T (°C) : "}, {31, "Equilibrage du radiateur (DaPa) : "}, {32, "Robinet : "}, {33, "Rac. sortie : "}};
    for (const auto& [i, texte] : légendes) {
        ASSERT_NE(f->Label1[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_EQ(f->Label1[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(texte)) << i;
    }
    const std::pair<QWidget*, const char*> infoBulles[] = {
        {T(0), "Nom du local"},
        {T(2), "Pertes de chaleur du local dans les conditions de base du site."},
        {T(7), "Longueur de la tuyauterie 2, 1 seul tube, (aller)."},
        {T(12), "Dzéta complémentaire"},
        {T(17), "Débit massique dans la tuyauterie 4, aller et retour."},
        {T(20), "Température de sortie du tronçon 3"},
        {T(23), ""},
        {T(28), "Emission de chaleur de la tuyauterie 3, aller + retour."},
        {T(30), "Total de l'émission de chaleur dans le local, aller + retour."},
        {C(0), "Catégorie de la tuyauterie."},
        {C(2), "Aspect intérieur de la tuyauterie"},
        {C(5), "Diamètre nominal de la tuyauterie 3, aller et retour."},
        {f->Combo2[1], "Marque et modèle de raccord de sortie"},
        {f->Check1[2], "Cocher pour imposer le diamètre sélectionné à gauche."},
        {f->Label1[29], "Température de sortie du tronçon 3, aller."},
        {f->Label1[20], "Pression nécessaire au radiateur."},
        {f->Label1[31], "Réglage d'équilibrage du radiateur."},
        {f->Label1[13], "Longueur de la tuyauterie 3, 1 seul tube, (aller)."},
        {f->Command2, "Liste de locaux"},
        {f->Command3, "Uniformisation du type de robinetterie."},
        {f->Command4, "Uniformisation du type de canalisations."},
        {f->Picture2, "Codage des tuyauteries"},
        {f->Picture3, "Saisie des résistances particulières complémentaires, (Aller +  Retour)."},
    };
    for (const auto& [w, texte] : infoBulles) {
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(texte)) << w->objectName().toStdString();
    }
    EXPECT_EQ(C(ComboEmplacement)->itemText(3), QStringLiteral("Incorporée, sous fourreau"));
    EXPECT_EQ(C(ComboAspect)->count(), 3);
    // The mask drops the vertical flags, so the comparison concerns left or right alignment alone.
    EXPECT_EQ(T(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(T(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Places in twips, as the panel is designed.
    const double px = f->logicalDpiX() / 1440.0;
    // There are 1440 twips to an inch. At 96 dpi px is 1/15, so 1415 twips give 94.33, rounded to
    // 94 pixels. The panel must round each place in the same way for these equalities to hold at
    // other resolutions.
    EXPECT_EQ(T(0)->x(), qRound(1415 * px));
    EXPECT_EQ(C(ComboTaille(2))->pos(), QPoint(qRound(8800 * px), qRound(420 * px)));
    EXPECT_EQ(T(EmissionTotaleLocal)->pos(), QPoint(qRound(15050 * px), qRound(1320 * px)));
    // A caption must end before its field begins; a longer text or a wider font would otherwise
    // run under the field.
    EXPECT_LT(f->Label1[0]->geometry().right(), T(0)->x());
    EXPECT_LT(f->Label1[11]->geometry().right(), T(6)->x());

    std::vector<QString> attendu;
    // Builds object names such as Text1_4 from a prefix and indices, in the form OrdreTab
    // collects. The expected order mixes the control arrays, so index order within one array is
    // not enough: Combo2_0 comes between Text1_3 and Combo1_0, while Combo2_1 waits until after
    // Text1_31.
    const auto ajoute = [&attendu](const char* préfixe, std::initializer_list<int> indices) {
        for (int i : indices) {
            attendu.push_back(QStringLiteral("%1_%2").arg(QString::fromUtf8(préfixe)).arg(i));
        }
    };
    ajoute("Text1", {0, 1, 2, 3});
    ajoute("Combo2", {0});
    ajoute("Combo1", {0, 1});
    ajoute("Text1", {4, 5});
    ajoute("Combo1", {2});
    ajoute("Text1", {6, 7, 8, 9, 10, 11, 12, 13});
    ajoute("Combo1", {3, 4, 5, 6});
    ajoute("Check1", {0, 1, 2, 3});
    ajoute("Text1", {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
    ajoute("Combo2", {1});
    // The picture buttons come last.
    attendu.insert(attendu.end(), {QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4")});
    EXPECT_EQ(OrdreTab(*f), attendu);
}

TEST_F(PanneauQt, ChaquePièceActiveEtColoreSesChamps)
{
    const QColor active = CouleurQt(CouleurSystèmeFenêtre);
    const QColor inactive = CouleurQt(Inactive);
    // The same panel and cell serve for the whole table of pieces, so a field left active by the
    // previous piece shows up as a failure on the next one.
    for (const ChampsAttendusPièce& a : ChampsAttendus()) {
        vc->Dessin.PoseDessin(Ici.colonne, Ici.ligne, a.pièce);
        if (a.pièce != Pièce::Aucune) {
            vc->DonnéesCellule.PoseEnregistrement(Ici.colonne, Ici.ligne, EnregistrementCellule{});
        } else {
            // An empty cell has no record at all, which is a different case from a piece with a
            // blank record; the panel has to cope with both.
            vc->DonnéesCellule.EffaceEnregistrement(Ici.colonne, Ici.ligne);
        }
        f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
        const std::string nom(NomPièce(a.pièce));
        // The expected sets come from the shared table. A field in the set must be enabled and
        // have the window colour; one outside it must be disabled and have the inactive colour.
        const std::set<int> text1 = Text1Attendus(a), combo1 = Combo1Attendus(a);
        for (int i = 0; i < NombreText1; ++i) {
            const bool oui = text1.count(i) == 1;
            EXPECT_EQ(T(i)->isEnabled(), oui) << nom << " Text1(" << i << ")";
            EXPECT_EQ(Fond(T(i)), oui ? active : inactive) << nom << " Text1(" << i << ")";
        }
        for (int i = 0; i < NombreCombo1; ++i) {
            const bool oui = combo1.count(i) == 1;
            EXPECT_EQ(C(i)->isEnabled(), oui) << nom << " Combo1(" << i << ")";
            // For combo boxes the colour is in the Button role, not in Base as for the text
            // fields.
            EXPECT_EQ(C(i)->palette().color(QPalette::Button), oui ? active : inactive) << nom << " Combo1(" << i << ")";
        }
        // Tubes are numbered from 1 and check boxes from 0, so tube 2 goes with Check1[1]. A box
        // follows the size list of its own tube.
        for (int k = 1; k <= 4; ++k) {
            const bool oui = combo1.count(ComboTaille(k)) == 1;
            QCheckBox* c = f->Check1[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(c->isEnabled(), oui) << nom << " Check1(" << k - 1 << ")";
            EXPECT_EQ(Fond(c), oui ? active : inactive) << nom << " Check1(" << k - 1 << ")";
            // A disabled box must also be unticked, or the panel would show an imposed diameter
            // for a tube the piece lacks.
            if (!oui) {
                EXPECT_FALSE(c->isChecked()) << nom;
            }
        }
        // The two Combo2 lists, like the balancing field and its label below, depend on the piece
        // being a radiator and not on the tube sets.
        for (QComboBox* l : f->Combo2) {
            EXPECT_EQ(l->isEnabled(), a.radiateur) << nom;
            EXPECT_EQ(l->palette().color(QPalette::Button), a.radiateur ? active : inactive) << nom;
        }
        EXPECT_EQ(f->Label1[31]->isVisible(), a.radiateur) << nom;
        EXPECT_EQ(T(EquilibrageRadiateur)->isVisible(), a.radiateur) << nom;
        EXPECT_EQ(f->Command4->isEnabled(), a.utilisée) << nom;
        // The preview's corner must keep the inactive colour for each piece, empty cell included;
        // this shows that the picture is repainted on that background.
        EXPECT_EQ(f->Picture2->grab().toImage().pixelColor(1, 1), inactive) << nom;
    }
}

// Code that fills the panel sets lists and boxes; none of that may reach a record, however the
// cursor moves (mouse, keyboard, toolbar) and whatever the focus does meanwhile.
TEST_F(PanneauQt, RafraîchirLePanneauLaisseChaqueEnregistrementIntact)
{
    PoseChaquePièceCalculée(*vc);
    // A copy of the whole grid taken before the walk. Comparing it at the end catches a write to
    // any cell, not just to the one displayed.
    const GrilleDonnéesCellule avant = vc->DonnéesCellule;
    // Goes back and forth between neighbours, up to column 32 when c is 31, so each step replaces
    // the fields with another cell's values while the previous cell's are still shown. A change
    // signal taken for an edit would write one cell's values into the other.
    for (int c = 0; c <= 31; ++c) {
        f->EcrisLesEnregistrements(c, 3);  // a click
        f->EcritCellule(c + 1, 3);         // a key to the right
        f->DessinPicture2();
        f->EcritCellule(c, 3);             // and back
        f->DessinPicture2();
        QTest::keyClick(T(NomLocal), Qt::Key_Tab);  // the focus walks through the fields
        // The second Tab goes to whichever widget now has the focus, since the next active field
        // depends on the piece.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    f->Colorise();
    EXPECT_TRUE(vc->DonnéesCellule == avant);
    EXPECT_EQ(modifications, 0);
    EXPECT_EQ(effacements, 0);
    // Filling the panel must not trigger the input checks either, so no message may appear.
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(PanneauQt, UnTexteTapéVaDansSaCelluleMêmeQuandUneAutreEstChoisie)
{
    // Both cells get the same piece, so the same length field is active in each and only the
    // choice of target cell can keep the two values apart.
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    PosePièce(*vc, Là, Pièce::TubesHorizontaux);
    Écrit(*vc, Là, LongueurTube(1), "2");
    f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    Tape(LongueurTube(1), QStringLiteral("7,5"));
    // A length that has not been entered is stored as one space, not as an empty string.
    EXPECT_EQ(Lit(*vc, Ici, LongueurTube(1)), " ") << "rien n'est écrit avant de quitter le champ";

    // A click in the drawing selects the other cell before the field has lost its focus.
    f->EcrisLesEnregistrements(Là.colonne, Là.ligne);
    // Before loading the new cell, the panel has to write the pending text to the cell it was
    // typed for. Loading first would lose the "7,5", or store it in Là over its "2". The decimal
    // comma is stored as typed.
    EXPECT_EQ(Lit(*vc, Ici, LongueurTube(1)), "7,5");
    EXPECT_EQ(Lit(*vc, Là, LongueurTube(1)), "2");
    EXPECT_EQ(T(LongueurTube(1))->text(), QStringLiteral("2"));
    // The number of notifications is left open; what matters is that the edit was reported at
    // least once.
    EXPECT_GE(modifications, 1);
    // The focus may arrive through the event loop after the call returns, so the test waits up to
    // a second for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return T(NomLocal)->hasFocus(); }, 1000)) << "le nom du local a le focus";
}

TEST_F(PanneauQt, QuitterUnChampÉcritSaSaisieEtPasserSansTaperNÉcritRien)
{
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    ASSERT_EQ(T(DzétaTube(1))->text(), QString()) << "le tube n'a pas encore de longueur";

    // Tab from field to field: the singular losses shown empty keep their stored "0;0;0;0".
    QTest::mouseClick(T(LongueurTube(1)), Qt::LeftButton);
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The field shows nothing while the record holds "0;0;0;0". Writing the displayed text each
    // time the focus leaves would replace the list with an empty string, so a field is written
    // only when its content was changed.
    EXPECT_EQ(Lit(*vc, Ici, DzétaTube(1)), "0;0;0;0");
    EXPECT_EQ(modifications, 0);

    // A click in a singular-loss field opens its editor; a click in a length does not.
    std::vector<int> éditeurs;
    // The replacement callback just notes the field's index, so no modal editor opens and blocks
    // the test.
    f->Rappels.SaisieDzéta = [&éditeurs](int i) { éditeurs.push_back(i); };
    QTest::mouseClick(T(LongueurTube(1)), Qt::LeftButton);
    QTest::mouseClick(T(DzétaTube(1)), Qt::LeftButton);
    EXPECT_EQ(éditeurs, std::vector<int>{DzétaTube(1)});
    // The arrow shows that the field is clicked to open an editor, whereas the length keeps the
    // text cursor because it is typed in.
    EXPECT_EQ(T(DzétaTube(1))->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(T(LongueurTube(1))->cursor().shape(), Qt::IBeamCursor);

    // The singular-loss editor puts its list into the field: the record takes it once the field
    // is left.
    QTest::mouseClick(T(DzétaTube(1)), Qt::LeftButton);
    // setText emits textChanged but not textEdited, so this checks that a value put in by code
    // after the click is stored too, and not just one that was typed.
    T(DzétaTube(1))->setText(QStringLiteral("2;1;0;1"));
    QTest::keyClick(T(DzétaTube(1)), Qt::Key_Tab);
    EXPECT_EQ(Lit(*vc, Ici, DzétaTube(1)), "2;1;0;1");
    EXPECT_GT(modifications, 0);
    // Starts the count again, as the earlier edits may have called this callback; the next check
    // needs the exact number.
    masquages = 0;

    Tape(DéperditionsLocal, QStringLiteral("1250"));
    // "1250" is four keys, so four calls: hiding happens at each key, while the record is written
    // when the field is left.
    EXPECT_EQ(masquages, 4) << "chaque touche efface les résultats et masque la feuille des radiateurs";
    QTest::keyClick(T(DéperditionsLocal), Qt::Key_Tab);
    EXPECT_EQ(Lit(*vc, Ici, DéperditionsLocal), "1250");
    // Storing new heat losses also leaves the chosen valve at "0", so a valve picked for the old
    // value does not remain.
    EXPECT_EQ(Lit(*vc, Ici, RobinetChoisi), "0");
    EXPECT_GE(modifications, 1);
    EXPECT_GE(redessins, 1);
}

TEST_F(PanneauQt, LesCaractèresRéservésSontRefusésAvecLeMessage)
{
    PosePièce(*vc, Ici, Pièce::RadiateurBas);
    f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    for (const int i : {NomLocal, TempératureLocal}) {
        // Each pass must see its own message and no other, so those of the previous field are
        // removed first.
        dialogues.messages.clear();
        Tape(i, QStringLiteral("Salle§"));
        // Exactly one message: the five letters pass, even in the temperature field, and the last
        // character triggers it. Emptying the field must not raise a second one.
        ASSERT_EQ(dialogues.messages.size(), 1u) << i;
        const MessageAffiché& m = dialogues.messages[0];
        EXPECT_EQ(m.texte, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
        EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
        EXPECT_EQ(m.boutons, BoutonsMessage::OK);
        EXPECT_EQ(m.titre, " Calorvane.");
        EXPECT_EQ(T(i)->text(), QString()) << "le champ est vidé";
    }
    dialogues.messages.clear();
    // The double quote is refused in the same way, and leaving the field afterwards must store the
    // empty text and not the "Salle " typed before it.
    Tape(NomLocal, QStringLiteral("Salle \""));
    EXPECT_EQ(dialogues.messages.size(), 1u);
    QTest::keyClick(T(NomLocal), Qt::Key_Tab);
    EXPECT_EQ(Lit(*vc, Ici, NomLocal), "") << "le champ vidé est ce qui est écrit";
}

TEST_F(PanneauQt, CocherUneCaseImposeLeDiamètreChoisi)
{
    PosePièce(*vc, Ici, Pièce::DeuxTubesVerticauxCroix);
    f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    // Position 2 in the list is "DN 15", because position 0 holds "?". Selecting by code is not an
    // edit, which is why the counter below stands at 1 after the tick.
    f->SélectionneCombo1(ComboTaille(2), 2);
    QCheckBox* c = f->Check1[1];
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    ASSERT_TRUE(c->isChecked());
    // Ticking stores both the mark "01" and the size's name; unticking must reset both, to "00"
    // and to one space, or the name would outlive the constraint.
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "01");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(2)), "DN 15");
    EXPECT_EQ(modifications, 1);
    EXPECT_TRUE(vc->ErreurCalcul);
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
    EXPECT_EQ(Lit(*vc, Ici, DiamètreImposé(2)), "00");
    EXPECT_EQ(Lit(*vc, Ici, DésignationTube(2)), " ");
}

TEST_F(PanneauQt, ChoisirUneMatièreRechargeLesTaillesEtEffaceLesRésultats)
{
    PosePièce(*vc, Ici, Pièce::TubesHorizontaux);
    f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    ASSERT_EQ(C(ComboSérie)->currentText(), QStringLiteral("Acier noir"));
    // A Down key on a focused, closed combo box changes the choice as a user does, unlike
    // SélectionneCombo1, which must stay silent.
    C(ComboSérie)->setFocus();
    QTest::keyClick(C(ComboSérie), Qt::Key_Down);
    EXPECT_EQ(C(ComboSérie)->currentText(), QStringLiteral("Cuivre"));
    EXPECT_EQ(Lit(*vc, Ici, CatégorieTube), "02");
    // The size lists are rebuilt for copper: one "?" entry plus its sizes. The selection returns
    // to "?", since a steel size means nothing in the new list.
    EXPECT_EQ(C(ComboTaille(1))->count(), 1 + static_cast<int>(TaillesCuivre.size()));
    EXPECT_EQ(C(ComboTaille(1))->currentText(), QStringLiteral("?"));
    // One key gives exactly one of each notification; reloading the size lists must not add any.
    EXPECT_EQ(effacements, 1);
    EXPECT_EQ(masquages, 1);
    EXPECT_EQ(modifications, 1);

    // The first Up goes back to black steel. The second tries the entry above, which is refused,
    // so the displayed choice and the stored "01" both stay.
    QTest::keyClick(C(ComboSérie), Qt::Key_Up);
    QTest::keyClick(C(ComboSérie), Qt::Key_Up);
    EXPECT_EQ(C(ComboSérie)->currentText(), QStringLiteral("Acier noir")) << "l'acier galvanisé est refusé";
    EXPECT_EQ(Lit(*vc, Ici, CatégorieTube), "01");
}

// The panel for a tee, an elbow and a radiator, written as pictures for review; the preview
// shows the supply in red and the return in blue on the inactive colour.
TEST_F(PanneauQt, CapturesDuPanneau)
{
    vc->CouleurInactive = CouleurSystèmeInfoFond;
    // The colour was changed after the set-up had painted the controls, so it has to be applied
    // again.
    f->Colorise();
    struct Capture {
        const char* fichier;
        Pièce pièce;
        bool retour;
    };
    // The last member says whether the preview must contain blue: true for the tee and the elbow,
    // false for the radiator, whose preview shows no return.
    const Capture captures[] = {{"panneau-te.png", Pièce::DeuxTubesVerticauxPiquagesDroit, true},
                                {"panneau-coude.png", Pièce::CoudesVersBasDroit, true},
                                {"panneau-radiateur.png", Pièce::RadiateurGauche, false}};
    for (const Capture& c : captures) {
        PosePièce(*vc, Ici, c.pièce);
        RemplitCalculée(*vc, Ici);
        Écrit(*vc, Ici, LongueurTube(3), "1.8");
        f->EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
        const QImage panneau = f->grab().toImage();
        // The pictures go to the current directory under fixed names, so a new run replaces those
        // of the previous one.
        const QString chemin = QDir::current().absoluteFilePath(QString::fromUtf8(c.fichier));
        ASSERT_TRUE(panneau.save(chemin));
        std::cout << "Capture : " << chemin.toStdString() << "\n";

        const QImage aperçu = f->Picture2->grab().toImage();
        bool rouge = false, bleu = false;
        // Looks for at least one pixel of pure red and pure blue. Blended edge pixels do not
        // count, so the lines must have a solid core.
        for (int y = 0; y < aperçu.height(); ++y) {
            for (int x = 0; x < aperçu.width(); ++x) {
                const QColor p = aperçu.pixelColor(x, y);
                rouge |= p == QColor(255, 0, 0);
                bleu |= p == QColor(0, 0, 255);
            }
        }
        EXPECT_TRUE(rouge) << c.fichier;
        EXPECT_EQ(bleu, c.retour) << c.fichier;
        EXPECT_EQ(aperçu.pixelColor(aperçu.width() - 2, aperçu.height() - 2), CouleurQt(CouleurSystèmeInfoFond));
    }
}

// The two fixed pictures are drawn, at their place's size: the singular losses' supply and return
// pair, and the total's sign and arrow.
TEST_F(PanneauQt, LesImagesFixesSontDessinées)
{
    // Counts of reddish, bluish and dark pixels, the dark ones split between the left and right
    // halves of the picture.
    struct Teintes {
        int rouges = 0, bleus = 0, sombresÀGauche = 0, sombresÀDroite = 0;
    };
    const auto teintes = [](const QPixmap& image) {
        const QImage i = image.toImage();
        Teintes t;
        for (int y = 0; y < i.height(); ++y) {
            for (int x = 0; x < i.width(); ++x) {
                const QColor c = i.pixelColor(x, y);
                // Mostly transparent pixels are skipped: a fully transparent one usually reads as
                // black and would be counted as dark.
                if (c.alpha() < 200) continue;
                // The limits are loose so that shades of red and blue count, but a grey or a
                // violet has another strong channel and is left out.
                t.rouges += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                t.bleus += c.blue() > 180 && c.red() < 90 && c.green() < 90;
                // The conditional picks which of the two counters to increase: x below half the
                // width counts as left, the rest as right.
                if (c.lightness() < 90) (x < i.width() / 2 ? t.sombresÀGauche : t.sombresÀDroite) += 1;
            }
        }
        return t;
    };
    for (QLabel* image : {f->Picture3, f->Picture4}) {
        SCOPED_TRACE(image->objectName().toStdString());
        ASSERT_FALSE(image->pixmap().isNull());
        // Equal sizes mean the picture was drawn for its label and is neither cropped nor
        // surrounded by a gap.
        EXPECT_EQ(image->pixmap().size(), image->size());
        EXPECT_TRUE(image->isVisibleTo(f.get()));
    }
    const Teintes pertes = teintes(f->Picture3->pixmap());
    EXPECT_GT(pertes.rouges, 10);
    EXPECT_GT(pertes.bleus, 10);
    EXPECT_GT(pertes.sombresÀGauche + pertes.sombresÀDroite, 10);
    const Teintes total = teintes(f->Picture4->pixmap());
    // Dark pixels are needed in both halves, so a picture with just one of its two signs fails.
    EXPECT_GT(total.sombresÀGauche, 5);
    EXPECT_GT(total.sombresÀDroite, 5);
}

TEST(Form1Panneau, LePanneauEstEnBasDeLaFenêtreEtSesSaisiesModifientLeDessin)
{
    PortsFactices faux;
    // The fake ports must be installed before the first call to Form1::instance(), so that the
    // window is created with them.
    InstallationPorts installation(faux.ports());
    Form1& fenêtre = Form1::instance();
    PanneauWidget& panneau = *fenêtre.Frame1;
    EXPECT_EQ(panneau.window(), &fenêtre);
    fenêtre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
    // The layout puts the panel along the bottom, under the drawing.
    const QRect place(panneau.mapTo(&fenêtre, QPoint(0, 0)), panneau.size());
    // Positions are mapped to the window, because the panel and the drawing may have different
    // parents. The last check asks for the panel's bottom edge to lie in the lowest quarter.
    EXPECT_GT(place.top(), fenêtre.Picture1->mapTo(&fenêtre, QPoint(0, 0)).y());
    EXPECT_LE(place.bottom(), fenêtre.height());
    EXPECT_GT(place.bottom(), fenêtre.height() * 3 / 4);
    VariablesCommunes& vc = fenêtre.Variables();
    PosePièce(vc, Ici, Pièce::TubesVerticaux);
    panneau.EcrisLesEnregistrements(Ici.colonne, Ici.ligne);
    // Reset after the piece is placed, so only the typing that follows can set it again.
    vc.DessinModifié = false;
    QLineEdit* longueur = panneau.Text1[static_cast<std::size_t>(LongueurTube(1))];
    QTest::mouseClick(longueur, Qt::LeftButton);
    longueur->selectAll();
    QTest::keyClicks(longueur, QStringLiteral("3.2"));
    QTest::keyClick(longueur, Qt::Key_Tab);
    EXPECT_EQ(Lit(vc, Ici, LongueurTube(1)), "3.2");
    EXPECT_TRUE(vc.DessinModifié) << "la sauvegarde automatique garde la saisie";
    // The window is a single shared instance, destroyed here while the fake ports are still alive
    // and so that it does not carry over into another test.
    Form1::détruitInstance();
}
