// Calculer through the windows, offscreen, on the shipped example and on a generated building: its progress (the main window's
// status bar, the panel's strip and caption, the radiator sheet's strip and caption) repainted at a
// bounded rate read on the event loop's clock (the fake's, never the time a test takes), and the
// status bar's progress text taken away when the run ends, whatever its outcome.
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "mainwindow/FichierProjet.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "FiltreEvenements.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

class BancProgression : public BancHydravex {
public:
    BancProgression() { InstalleFeuilleRadiateursCalculs(); }
    ~BancProgression()
    {
        Form1::DéfinitFeuilleRadiateurs({});
        Frm_RadiateursCalculs::DéfinitRappels({});
    }
    BancProgression(const BancProgression&) = delete;
    BancProgression& operator=(const BancProgression&) = delete;

    // The example opened, the settings window shown.
    Form1& ExempleOuvert()
    {
        Form1& f = Fenêtre();
        Ouvre(Exemple());
        f.MnuCalculs->trigger();
        return f;
    }
    // A generated building of `radiateurs` radiators, each with a cast-iron radiator of the shipped
    // catalogue, written by the project writer and opened.
    Form1& BâtimentOuvert(int radiateurs)
    {
        const std::filesystem::path projet = dossier.Chemin() / "Dossiers" / "Bâtiment.hvx";
        {
            BancCalcul banc;
            RéseauGénéré réseau;
            const Résultat r = banc.Génère({radiateurs, 1}, réseau);
            EXPECT_TRUE(r) << r.message;
            ÉquipeRadiateursFonte(banc.v().DonnéesCellule, réseau.Radiateurs);
            const VueProjet vue{banc.vue().VScroll1.Max, banc.vue().HScroll1.Max, 10000, 8000, 1, 1};
            EXPECT_TRUE(EnregistreFichierProjet(projet, banc.v(), vue, banc.v().Réglages));
        }
        Form1& f = Fenêtre();
        Ouvre(projet);
        EXPECT_EQ(v().NombreRadiateurs(), radiateurs);
        f.MnuCalculs->trigger();
        return f;
    }
    void Calculer() { Frm_Calculs::instance().Command1->click(); }
};

// What one Calculer repainted of the progress, and how far the fake clock went meanwhile.
struct Mesure {
    int repeints = 0;
    std::chrono::steady_clock::duration écoulé{};
};

}  // namespace

TEST(ProgressionCalcul, LaBarreDÉtatNeGardePasSonTexteDeProgressionAprèsLeCalcul)
{
    // The run through to its end, and one that stops on a cell (a supply no warmer than the
    // rooms): that cell, selected to report it, keeps its text in the status bar.
    struct Cas {
        const char* nom;
        const char* départ;
        bool complet;
    };
    for (const Cas& cas : {Cas{"complet", nullptr, true}, Cas{"arrêté sur une cellule", "15", false}}) {
        SCOPED_TRACE(cas.nom);
        BancProgression b;
        Form1& f = b.ExempleOuvert();
        if (cas.départ != nullptr) {
            QLineEdit* départ = Frm_Calculs::instance().Text1[0];
            départ->selectAll();
            QTest::keyClicks(départ, QString::fromUtf8(cas.départ));
            ASSERT_EQ(b.v().Réglages.TempératureDépart(), cas.départ);
        }
        QLabel* barre = f.StatusBar1->findChild<QLabel*>();
        ASSERT_NE(barre, nullptr);
        bool progressionMontrée = false;
        {
            const FiltreÉvénements peint(barre, QEvent::Paint, [&] {
                progressionMontrée |= barre->text().startsWith(QStringLiteral("Calculs en cours ; "));
            });
            b.Calculer();
        }
        EXPECT_TRUE(progressionMontrée);
        const std::string après = f.TexteStatusBar1();
        EXPECT_EQ(après.find("Calcul"), std::string::npos) << après;
        EXPECT_EQ(après, b.v().TexteBarreÉtat);
        if (cas.complet) {
            EXPECT_EQ(après, "");
            EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
        } else {
            EXPECT_NE(après, "") << "la cellule signalée garde son texte";
            ASSERT_EQ(b.faux.dialogues.messages.size(), 1u);
        }
    }
}

TEST(ProgressionCalcul, LesAffichagesSeRepeignentÀUnRythmeBornéEtMontrentLeurDernierÉtat)
{
    BancProgression b;
    Form1& f = b.BâtimentOuvert(20);
    b.Calculer();
    ASSERT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
    Frm_RadiateursCalculs& w = Frm_RadiateursCalculs::instance();
    ASSERT_TRUE(w.isVisible());
    QLabel* barre = f.StatusBar1->findChild<QLabel*>();
    ASSERT_NE(barre, nullptr);
    const std::vector<QWidget*> affichages = {barre, w.Picture1, w.Label1, f.Frame1->PictureAide, f.Frame1->Label2};

    // The events go through as in the program, so that a repaint asked for and not done at once
    // is counted too.
    b.faux.événements.pendant = [] { QCoreApplication::processEvents(); };
    const std::string légendeFinale = "Equilibrage radiateur : " + std::to_string(b.v().NombreRadiateurs());
    const auto mesure = [&](std::chrono::steady_clock::duration pas) {
        Mesure m;
        std::vector<std::unique_ptr<FiltreÉvénements>> filtres;
        for (QWidget* a : affichages)
            filtres.push_back(std::make_unique<FiltreÉvénements>(a, QEvent::Paint, [&m] { ++m.repeints; }));
        b.faux.événements.pas = pas;
        const auto début = b.faux.événements.instant;
        b.Calculer();
        // The run's end took its progress text away (the main window's timer may write its own
        // text there afterwards).
        EXPECT_EQ(f.TexteStatusBar1(), "");
        QCoreApplication::processEvents();
        m.écoulé = b.faux.événements.instant - début;
        // The balancing's last step was given to the sheet's caption before the strip was hidden.
        EXPECT_EQ(w.Label1->text().toStdString(), légendeFinale);
        return m;
    };

    // The clock held still: only what a run must show at once is repainted (each display made
    // ready or hidden, the last state of a pass, the end of the run), whatever the number of steps.
    const Mesure immobile = mesure(std::chrono::steady_clock::duration::zero());
    EXPECT_TRUE(b.faux.dialogues.messages.empty()) << b.faux.dialogues.messages[0].texte;
    EXPECT_FALSE(w.Picture1->isVisible()) << "le bandeau est caché à la fin";

    // A millisecond a reading of the clock: at most about 30 repaints of each display a second on
    // top of those, however many steps the run takes.
    const Mesure mobile = mesure(std::chrono::milliseconds(1));
    const auto secondes = std::chrono::duration<double>(mobile.écoulé).count();
    const double lecturesHorloge = secondes * 1000;
    ASSERT_GT(lecturesHorloge, 1000) << "le calcul lit l'horloge à chacun de ses pas";
    EXPECT_LE(mobile.repeints, immobile.repeints + static_cast<int>(affichages.size()) * (30.5 * secondes + 1))
        << "repeints " << mobile.repeints << ", sans avancer " << immobile.repeints << ", " << secondes << " s";
    EXPECT_LT(immobile.repeints * 20, lecturesHorloge)
        << "repeints " << immobile.repeints << " pour " << lecturesHorloge << " pas";
    EXPECT_FALSE(w.Picture1->isVisible());
}
