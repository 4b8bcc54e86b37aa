/*
 * Checks the launcher's picture menu with fakes in place of real programs: first its table of
 * captions, positions and texts, then what a click does. A click goes through
 * LanceProgrammeDuMenu, and the recorder below merges the fake's list of starts with the minimise
 * callback into one sequence. The tests compare that sequence, since the order of start and
 * minimise differs between pictures.
 */
#include "launcher/MenuProgrammes.h"

#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

namespace {

// What happened, in order: "réduit" for a minimise, the program's name for a start.
struct Clic {
    PortsFactices faux;
    std::vector<std::string> suite;

    void Sur(int index)
    {
        // The callback first copies the starts recorded so far, then adds its own mark. Picture 1
        // calls it before the start, giving "réduit" then the program; picture 0 calls it after,
        // giving the reverse.
        LanceProgrammeDuMenu(index, faux.ports(), [this] {
            NoteLancements();
            suite.push_back("réduit");
        });
        // Picks up a start made after the callback, or without one.
        NoteLancements();
    }

private:
    // Count of starts already copied to suite. Clearing suite leaves it alone, so a later click
    // adds only its own events.
    std::size_t notés_ = 0;
    void NoteLancements()
    {
        for (; notés_ < faux.programmes.lancements.size(); ++notés_) {
            const auto& l = faux.programmes.lancements[notés_];
            suite.push_back(l.sousDossier.empty() ? l.nom : l.sousDossier + "/" + l.nom);
        }
    }
};

}  // namespace

TEST(MenuProgrammes, LaTable)
{
    EXPECT_EQ(ProgrammeDuMenu(1).légende,
              "Calcul des réseaux bitubes Calcul des radiateurs  Equilibrage hydraulique");
    EXPECT_EQ(ProgrammeDuMenu(3).sousDossier, "Convertisseur");
    EXPECT_EQ(ProgrammeDuMenu(8).gauche, 4680);
    EXPECT_EQ(ProgrammeDuMenu(2).haut, 2640);
    EXPECT_EQ(ProgrammeDuMenu(5).cadre, CadreMenu::Liées);
    EXPECT_EQ(ProgrammeDuMenu(9).nom, "");
    EXPECT_EQ(InfoBulleImage(5), "Clique gauche pour lancer l'application");
    EXPECT_EQ(InfoBulleImage(6), "Clique gauche pour lancer l'application.");
    EXPECT_EQ(DescriptionImage(1),
              "Hydravex.\r\nSaisie graphique et détermination automatique des diamètres, des pressions et des débits "
              "nécessaires aux circulateurs, équilibrage hydraulique des émetteurs de chaleur.\r\nCalculs annexes : "
              "pertes de chaleur ; métrés ; capacité en eau. Les applications liées communiquent entre elles leurs "
              "résultats de\r\ncalculs, (les résultas de chacune sont exploitables directement dans les autres).");
    EXPECT_EQ(DescriptionImage(2), "Brumalia.\r\nLecture des caractéristiques de l'air humide sur le diagramme.");
}

TEST(MenuProgrammes, RéduireAvantOuAprèsLeLancement)
{
    Clic hydravex;
    hydravex.Sur(1);
    EXPECT_EQ(hydravex.suite, (std::vector<std::string>{"réduit", "Hydravex.exe"}));

    Clic ventrabel;
    ventrabel.Sur(0);
    EXPECT_EQ(ventrabel.suite, (std::vector<std::string>{"Ventrabel.exe", "réduit"}));

    Clic mezzalor;
    mezzalor.Sur(3);
    EXPECT_EQ(mezzalor.suite, (std::vector<std::string>{"réduit", "Convertisseur/Mezzalor.exe"}));

    Clic tessivar;
    tessivar.Sur(10);
    EXPECT_EQ(tessivar.suite, (std::vector<std::string>{"réduit", "Tessivar.exe"}));

    Clic chaufferie;
    chaufferie.Sur(9);
    chaufferie.Sur(12);
    chaufferie.Sur(-1);
    // One recorder takes the three clicks, so an event from any of them fails here.
    EXPECT_TRUE(chaufferie.suite.empty());
    EXPECT_TRUE(chaufferie.faux.dialogues.messages.empty());
}

TEST(MenuProgrammes, UnProgrammeAbsentDonneLeNuméroDAssistance)
{
    Clic c;
    c.faux.réglages.Définit("TelephoneSupport", "01 23 45 67 89");
    // The fake ignores case: "ventrabel.EXE" makes Ventrabel.exe absent. The attempt is still
    // recorded as a start.
    c.faux.programmes.absents = {"Hydravex.exe", "ventrabel.EXE"};
    c.Sur(1);
    EXPECT_EQ(c.suite, (std::vector<std::string>{"réduit", "Hydravex.exe"}));
    c.suite.clear();
    c.Sur(0);
    // Picture 0 minimises only after a start: the launcher stays on screen.
    EXPECT_EQ(c.suite, (std::vector<std::string>{"Ventrabel.exe"}));
    ASSERT_EQ(c.faux.dialogues.messages.size(), 2u);
    for (const auto& m : c.faux.dialogues.messages) {
        EXPECT_EQ(m.texte, "Application non disponible, contacter Quarnel : 01 23 45 67 89");
        EXPECT_EQ(m.titre, "Calorvane");
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
    }
    // With no number set, the message still appears and ends after the colon and space.
    Clic sansNuméro;
    sansNuméro.faux.programmes.absents = {"Brumalia.exe"};
    sansNuméro.Sur(2);
    ASSERT_EQ(sansNuméro.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(sansNuméro.faux.dialogues.messages[0].texte, "Application non disponible, contacter Quarnel : ");
}
