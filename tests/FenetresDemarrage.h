#pragma once
// Checks shared by the tests of the five start windows.
#include "plateforme/DemarrageQt.h"
#include "socle/PortsFactices.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// The window opens offscreen with its caption, exists once, closes and is destroyed, and shows
// no dialog on the way.
template <class Fenêtre>
void VérifieOuvertureEtFermeture(const QString& titre)
{
    PortsFactices faux;
    InstallationPorts installation(faux.ports());
    Fenêtre& fenêtre = Fenêtre::instance();
    EXPECT_EQ(&Fenêtre::instance(), &fenêtre);
    fenêtre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
    EXPECT_EQ(fenêtre.windowTitle(), titre);
    EXPECT_TRUE(fenêtre.close());
    EXPECT_FALSE(fenêtre.isVisible());
    Fenêtre::détruitInstance();
    EXPECT_FALSE(Fenêtre::existe());
    EXPECT_TRUE(faux.Erreurs().empty());
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

// The program runs as its main() runs it and ends, with code 0, when its window is closed, even
// while another window of the program is open.
template <class Fenêtre>
void VérifieProgrammeFiniÀLaFermeture(const QString& titreProgramme)
{
    QWidget autreFenêtre;
    autreFenêtre.show();
    bool ferméeParLeTest = false;
    QTimer::singleShot(50, [&] {
        ferméeParLeTest = Fenêtre::existe() && Fenêtre::instance().isVisible();
        if (ferméeParLeTest) {
            Fenêtre::instance().close();
        }
    });
    // Should the close not end the program, the test fails instead of hanging.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    garde.start(10000);
    EXPECT_EQ(ExécuteProgramme<Fenêtre>(*qApp, titreProgramme), 0);
    EXPECT_TRUE(ferméeParLeTest);
    EXPECT_FALSE(Fenêtre::existe());
    EXPECT_FALSE(PortsSontInstallés());
}
