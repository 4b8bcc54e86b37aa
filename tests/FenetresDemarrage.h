#pragma once
// Checks shared by the tests of the five start windows.
#include "plateforme/DemarrageQt.h"
#include "socle/PortsFactices.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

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

// Runs `ferme` once the program's start window exists and shows (a window may hide for a moment
// as it starts, as Scaldorn's does to grab the screen beneath it), polling every 50 ms.
template <class Fenêtre>
void FermeQuandVisible(QTimer& sondage, const std::function<void()>& ferme)
{
    QObject::connect(&sondage, &QTimer::timeout, [&sondage, ferme] {
        if (Fenêtre::existe() && Fenêtre::instance().isVisible()) {
            sondage.stop();
            ferme();
        }
    });
    sondage.start(50);
}

// The program runs as its main() runs it and ends, with code 0, when its window is closed, even
// while another window of the program is open.
template <class Fenêtre>
void VérifieProgrammeFiniÀLaFermeture(const QString& titreProgramme)
{
    QWidget autreFenêtre;
    autreFenêtre.show();
    bool ferméeParLeTest = false;
    QTimer sondage;
    FermeQuandVisible<Fenêtre>(sondage, [&] {
        ferméeParLeTest = true;
        Fenêtre::instance().close();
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

// A number as the C library writes it and reads it back under the process's numeric locale: what
// a library of the program (the spreadsheet writer among them) would put in its files.
inline std::string NombresDeLaBibliothèqueC()
{
    char écrit[32];
    std::snprintf(écrit, sizeof écrit, "%g", 1.5);
    char relu[32];
    std::snprintf(relu, sizeof relu, "%g", std::strtod("2.5", nullptr));
    return std::string(écrit) + " " + relu;
}

// True when the French locale the test needs exists (scripts/deps.sh makes it).
inline bool LocaleFrançaiseInstallée()
{
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    const bool présente = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    std::setlocale(LC_NUMERIC, avant.c_str());
    return présente;
}

// Runs the program in a process of its own started with the French locale of an engineer's desktop
// (LC_ALL=fr_FR.UTF-8), its QApplication made there as main() makes it: while its window is open,
// numbers written and read through the C library keep the point.
template <class Fenêtre>
void VérifieNombresDeLaBibliothèqueCAvecLePoint(const QString& titreProgramme)
{
    ASSERT_TRUE(LocaleFrançaiseInstallée()) << "la locale fr_FR.UTF-8 manque : lancer scripts/deps.sh";
    // The child process starts afresh (the test binary run again), so that its QApplication sees
    // the French environment from the start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* ancien = std::getenv("LC_ALL");
    const std::optional<std::string> ancienLcAll = ancien ? std::optional<std::string>(ancien) : std::nullopt;
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EXIT(
        {
            // What the QApplication of this process left: the user's French numbers.
            const std::string avant = NombresDeLaBibliothèqueC();
            std::string pendant;
            QTimer sondage;
            FermeQuandVisible<Fenêtre>(sondage, [&] {
                pendant = NombresDeLaBibliothèqueC();
                Fenêtre::instance().close();
            });
            QTimer garde;
            garde.setSingleShot(true);
            QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            garde.start(10000);
            const int code = ExécuteProgramme<Fenêtre>(*qApp, titreProgramme);
            std::fprintf(stderr, "avant : %s ; pendant : %s ; code %d\n", avant.c_str(), pendant.c_str(), code);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "avant : 1,5 2 ; pendant : 1\\.5 2\\.5 ; code 0");
    if (ancienLcAll) {
        setenv("LC_ALL", ancienLcAll->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}
