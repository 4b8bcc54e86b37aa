/*
 * Drives the options window through its round trip with Imprimante.dat: the file fills the boxes
 * on opening, and closing the window writes them back. Each test opens it with Command3_Click()
 * and then fetches the instance, which is destroyed after a successful close and has to be fetched
 * again. When the save fails, a message is recorded and the window stays open with what was typed.
 * Text the file cannot hold is turned away earlier, as it enters a box.
 */
#include "BancScaldorn.h"

#include "scaldorn/OptionsImprimante.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <filesystem>

using Options = BancScaldorn;

namespace {

// One value a line, each ended by CR LF: four quoted sizes, two check box states, then the quoted
// path. Only the outer quotes of the path are delimiters; those around 1 belong to the text, and
// the doubled backslash is read as two characters.
const std::string Fichier = "\"21,5\"\r\n\"29\"\r\n\"100\"\r\n\"50\"\r\n2\r\n1\r\n\"D:\\\\Captures \"1\"\"\r\n";

}  // namespace

TEST_F(Options, ChargementMontreLeFichierEtLaCaseGrisée)
{
    suite.Fichier("Imprimante.dat", Fichier);
    // 65280 is 255 * 256, so only the green byte is set; the help box is expected in QColor(0,
    // 255, 0) below.
    suite.Fichier("Couleur.txt", "65280\r\n");
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    EXPECT_EQ(o.windowTitle(), "  Imprimante - Options");
    EXPECT_EQ(o.Ecran_Largeur->text(), "21,5");
    EXPECT_EQ(o.Ecran_Hauteur->text(), "29");
    EXPECT_EQ(o.Presse_Largeur->text(), "100");
    EXPECT_EQ(o.Presse_Hauteur->text(), "50");
    // The file's numbers are not Qt's: 2 is the greyed state and 1 the ticked one, whereas
    // Qt::PartiallyChecked is 1 and Qt::Checked is 2. A plain cast would swap them.
    EXPECT_EQ(o.Check1[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(o.Check1[1]->checkState(), Qt::Checked);
    EXPECT_EQ(o.Txt_Chemin->text(), "D:\\\\Captures \"1\"");
    EXPECT_EQ(o.SélectionProportionnelle(), 2);
    // Height over width of the Presse boxes: 50 / 100.
    EXPECT_FLOAT_EQ(o.RapportSélection(), 0.5f);
    // toPlainText() separates lines with a bare \n, so the CR LF of the source text is reduced
    // before comparing.
    EXPECT_EQ(o.Txt_Aide->toPlainText(), QString::fromStdString(TexteAideOptions()).replace("\r\n", "\n"));
    EXPECT_EQ(o.Txt_Aide->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(o.Frame2->title(), "Sélections :");
    EXPECT_TRUE(o.Frame2->font().bold());
    EXPECT_EQ(o.Frame3[1]->title(), "Presse Papier :");
    EXPECT_EQ(o.Label1[2]->text(), "Hauteur (mm) :");
    EXPECT_EQ(o.Label1[2]->parentWidget(), o.Frame3[1]);
    EXPECT_TRUE(o.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(o.testAttribute(Qt::WA_QuitOnClose));
    // Under the capture window's help box.
    EXPECT_EQ(o.frameGeometry().top(), f.frameGeometry().top() + 101);
    EXPECT_EQ(o.frameGeometry().left(), f.frameGeometry().left() - 1);
}

TEST_F(Options, UnClicCocheOuDécocheMaisNeGrisePas)
{
    suite.Fichier("Imprimante.dat", Fichier);
    Démarre().Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    o.Check1[0]->click();
    EXPECT_EQ(o.Check1[0]->checkState(), Qt::Checked);
    o.Check1[0]->click();
    EXPECT_EQ(o.Check1[0]->checkState(), Qt::Unchecked);
    // This third click is the telling one: a standard tristate QCheckBox goes from unchecked to
    // partially checked, while this box must go straight back to checked.
    o.Check1[0]->click();
    EXPECT_EQ(o.Check1[0]->checkState(), Qt::Checked);
}

TEST_F(Options, FermerEnregistrePuisRouvrirRelit)
{
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    // No Imprimante.dat was written here, so these are the values the window shows without one.
    EXPECT_EQ(o.Presse_Largeur->text(), "210");
    EXPECT_EQ(o.Txt_Chemin->text(), "Chemin");
    o.Ecran_Largeur->setText(QStringLiteral("420"));
    o.Check1[1]->setCheckState(Qt::Checked);
    o.close();
    // The window may outlive close() until the event loop runs, hence the wait. From here on o
    // refers to a destroyed window and must not be used.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Frm_Imprimante_2::existe(); }));
    EXPECT_EQ(ContenuFichier(suite.Chemin() / "Imprimante.dat"),
              "\"420\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n0\r\n1\r\n\"Chemin\"\r\n");
    f.Command3_Click();
    EXPECT_EQ(Frm_Imprimante_2::instance().Ecran_Largeur->text(), "420");
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST_F(Options, EnregistrementImpossibleLeMessageEtLaFenêtreResteOuverte)
{
    const std::filesystem::path chemin = suite.Fichier("Imprimante.dat", Fichier);
    // Read permission alone is left, even to the owner: the window can still load the file, but
    // writing it on close is refused.
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    o.Presse_Largeur->setText(QStringLiteral("1"));
    o.close();
    // An ASSERT, because messages[0] is read next and does not exist in an empty list.
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Erreur lors de l'enregistrement de Imprimante.dat.");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(faux.dialogues.messages[0].titre, "Calorvane");
    EXPECT_TRUE(Frm_Imprimante_2::existe());
    EXPECT_TRUE(o.isVisible());
    // The failed save must leave the earlier contents whole, neither emptied nor half written.
    EXPECT_EQ(ContenuFichier(chemin), Fichier);
    // What was typed still counts for the selection.
    EXPECT_FLOAT_EQ(o.RapportSélection(), 50.0f);
}

TEST_F(Options, UnCaractèreQueLeFichierNePeutGarderEstRefuséÀLaFrappe)
{
    // Windows-1252 lacks these, and a line break would split the file's line: each is refused as
    // it is typed or pasted, with the words of Hydravex's panel, and the box keeps its text.
    const QString refusés[] = {QStringLiteral("ingé/Документы"), QStringLiteral("Ω"), QStringLiteral("日本"),
                               QStringLiteral("📷"), QStringLiteral("D:\\Captures\nsuite"), QStringLiteral("a\r\nb")};
    Frm_Imprimante_0& f = Démarre();
    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    QLineEdit* const boîtes[] = {o.Ecran_Largeur, o.Ecran_Hauteur, o.Presse_Largeur, o.Presse_Hauteur, o.Txt_Chemin};
    // Running total of messages: six refused texts and one key press add 7 for each box, 35 after
    // the five boxes.
    std::size_t attendus = 0;
    for (QLineEdit* boîte : boîtes) {
        const QString avant = boîte->text();
        for (const QString& texte : refusés) {
            boîte->setFocus();
            // insert() replaces selected text, so the cursor goes to the end with nothing
            // selected; the refused text would then be added to the old one.
            boîte->end(false);
            boîte->insert(texte);
            EXPECT_EQ(boîte->text(), avant) << texte.toStdString();
            ASSERT_EQ(faux.dialogues.messages.size(), ++attendus) << texte.toStdString();
            const MessageAffiché& m = faux.dialogues.messages.back();
            EXPECT_EQ(m.texte, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
            EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
            EXPECT_EQ(m.titre, " Calorvane.");
        }
        // Typed on the keyboard, the same.
        QKeyEvent touche(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж"));
        // The line edit inserts the event's text, not its key code, so Key_unknown is enough to
        // type this letter.
        QApplication::sendEvent(boîte, &touche);
        EXPECT_EQ(boîte->text(), avant);
        EXPECT_EQ(faux.dialogues.messages.size(), ++attendus);
    }
    // What the file keeps goes in as typed, a TAB and the accents included, and comes back so.
    o.Txt_Chemin->clear();
    o.Txt_Chemin->insert(QStringLiteral("C:\\ingé\\Été 2025\t€"));
    EXPECT_EQ(faux.dialogues.messages.size(), attendus);
    o.close();
    EXPECT_TRUE(QTest::qWaitFor([] { return !Frm_Imprimante_2::existe(); }));
    const std::string fichier = ContenuFichier(suite.Chemin() / "Imprimante.dat");
    // One byte for each accented character, as in Windows-1252: é is E9, É is C9 and € is 80; in
    // UTF-8 they would take two or three. The t after \xC9 is no hexadecimal digit, so the escape
    // ends there.
    EXPECT_EQ(fichier, "\"210\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n0\r\n0\r\n\"C:\\ing\xE9\\\xC9t\xE9 2025\t\x80\"\r\n");
    f.Command3_Click();
    EXPECT_EQ(Frm_Imprimante_2::instance().Txt_Chemin->text(), QStringLiteral("C:\\ingé\\Été 2025\t€"));
}
