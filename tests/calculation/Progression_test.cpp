#include "calculation/Progression.h"
#include "reseaux/BancCalcul.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A run's progress as the pass makes it: the strip made ready, 120 steps with caption and box (the
// strip cleared at the 50th and the 100th), the status bar's text at each tenth step, then a second
// display's steps and the strip hidden; `fin` shows what waits, as the end of a pass does.
void Parcours(BancCalcul& b, bool fin)
{
    ContexteCalcul& c = b.contexte;
    PrépareProgression(c, AfficheurProgression::Feuille, 9060);
    CompteursProgression p;
    for (int pas = 1; pas <= 120; ++pas) {
        if (pas % 10 == 0) ÉcritBarreÉtatProgression(c, "Calculs en cours ; Lecture des réseaux :" + std::to_string(pas) + " / 120");
        PasProgression(c, p, "Lecture du réseau : ", true);
    }
    CompteursProgression q;
    for (int pas = 1; pas <= 7; ++pas) PasProgression(c, q, "Chargement du fichier radiateurs : ", true, AfficheurProgression::Principal);
    if (fin) AfficheProgression(c);
}

}  // namespace

TEST(Progression, UneHorlogeQuiNAvancePasNeRepeintQueCeQuiDoitLÊtreEtLaFinMontreLeDernierÉtat)
{
    BancCalcul pasÀPas;  // the fake clock: every step is due, as a step-by-step display shows it
    Parcours(pasÀPas, true);
    EXPECT_EQ(pasÀPas.fenêtres.Feuille().légende, "Lecture du réseau : 120");
    EXPECT_EQ(pasÀPas.fenêtres.Feuille().cases, 21) << "effacé au 100e pas, avant sa case";
    EXPECT_EQ(pasÀPas.fenêtres.Compte("BandeauEfface"), 2);
    EXPECT_EQ(pasÀPas.ports.événements.appels, 127);

    BancCalcul immobile;
    immobile.ports.événements.pas = 0s;
    Parcours(immobile, false);
    // Nothing repainted after the first step but the display made ready; events let through once.
    EXPECT_EQ(immobile.fenêtres.Feuille().légende, "Lecture du réseau : 1");
    EXPECT_EQ(immobile.fenêtres.Feuille().cases, 1);
    EXPECT_EQ(immobile.fenêtres.Principal().légende, "");
    EXPECT_EQ(immobile.fenêtre.barreÉtat, "");
    EXPECT_EQ(immobile.ports.événements.appels, 1);
    // The end shows what the step-by-step display shows.
    AfficheProgression(immobile.contexte);
    for (const auto a : {AfficheurProgression::Feuille, AfficheurProgression::Principal}) {
        const auto i = static_cast<std::size_t>(a == AfficheurProgression::Principal);
        EXPECT_EQ(immobile.fenêtres.progressions[i].légende, pasÀPas.fenêtres.progressions[i].légende);
        EXPECT_EQ(immobile.fenêtres.progressions[i].cases, pasÀPas.fenêtres.progressions[i].cases);
        EXPECT_EQ(immobile.fenêtres.progressions[i].visible, pasÀPas.fenêtres.progressions[i].visible);
    }
    EXPECT_EQ(immobile.fenêtre.barreÉtat, "Calculs en cours ; Lecture des réseaux :120 / 120");
    EXPECT_EQ(immobile.fenêtres.Compte("BandeauEfface"), 1) << "les effacements entre deux repeints n'en font qu'un";

    // A clock a millisecond a reading: the display repainted about 30 times a second of it.
    BancCalcul lent;
    lent.ports.événements.pas = 1ms;
    int légendes = 0;
    struct Compteur : FenêtresCalculFactices {
        int* n;
        explicit Compteur(int* n) : n(n) {}
        void ProgressionLégende(AfficheurProgression a, const std::string& texte) override
        {
            ++*n;
            FenêtresCalculFactices::ProgressionLégende(a, texte);
        }
    } compteur(&légendes);
    ContexteCalcul c = lent.contexte;
    ContexteCalcul compté{c.fenêtre, compteur, c.dialogues, c.événements, c.état, c.sources, c.robinets, c.raccords};
    CompteursProgression p;
    const auto début = lent.ports.événements.instant;
    for (int pas = 1; pas <= 3000; ++pas) PasProgression(compté, p, "Lecture du réseau : ", true);
    const double millisecondes = std::chrono::duration<double, std::milli>(lent.ports.événements.instant - début).count();
    EXPECT_EQ(millisecondes, 3000);
    EXPECT_LE(légendes, millisecondes / 33 + 1);
    EXPECT_GE(légendes, millisecondes / 34);
    EXPECT_LE(lent.ports.événements.appels, millisecondes / 10 + 1);
}

TEST(Progression, LaFinDuCalculRetireSonTexteDeLaBarreDÉtatMaisPasCeluiDUneCelluleSignalée)
{
    BancCalcul b;
    b.ports.événements.pas = 0s;
    ÉcritBarreÉtatProgression(b.contexte, "Calculs en cours ; Lecture des réseaux :1 / 2");
    ÉcritBarreÉtatProgression(b.contexte, "Calculs en cours ; Lecture des réseaux :2 / 2");
    TermineProgression(b.contexte);
    EXPECT_EQ(b.fenêtre.barreÉtat, "");

    // A cell selected to report a stop writes its own text after the progress's last one: that
    // text stays, and the progress's text waiting is not shown over it.
    ÉcritBarreÉtatProgression(b.contexte, "Calculs en cours ; Lecture des réseaux :1 / 2");
    AfficheProgression(b.contexte);
    ÉcritBarreÉtatProgression(b.contexte, "Calculs en cours ; Lecture des réseaux :2 / 2");
    b.fenêtre.ÉcritBarreÉtat("Cellule C12 ; L7");
    TermineProgression(b.contexte);
    EXPECT_EQ(b.fenêtre.barreÉtat, "Cellule C12 ; L7");
}

// Steps taken at once, against the same steps one by one: the counters, the strip's clearings and
// the boxes drawn after them end the same, whatever the steps before and however many clearings
// the steps cross.
TEST(Progression, DesPasSansCaseFaitsDUnCoupFinissentCommeUnÀUn)
{
    struct Cas {
        int avant, pas;
    };
    for (const Cas cas : {Cas{0, 0}, Cas{0, 1}, Cas{0, 49}, Cas{0, 50}, Cas{0, 51}, Cas{17, 32}, Cas{17, 33}, Cas{17, 200},
                          Cas{49, 1}, Cas{48, 101}, Cas{3, 316953}}) {
        SCOPED_TRACE(std::to_string(cas.avant) + " puis " + std::to_string(cas.pas));
        BancCalcul unÀUn, dUnCoup;
        CompteursProgression p, q;
        for (BancCalcul* b : {&unÀUn, &dUnCoup}) {
            b->ports.événements.pas = 0s;
            CompteursProgression& c = b == &unÀUn ? p : q;
            PrépareProgression(b->contexte, AfficheurProgression::Feuille, 9060);
            for (int k = 0; k < cas.avant; ++k) PasProgression(b->contexte, c, "Lecture du réseau : ", true);
        }
        for (int k = 0; k < cas.pas; ++k) PasProgression(unÀUn.contexte, p, std::nullopt, false);
        PasProgressionSansCase(dUnCoup.contexte, q, cas.pas);
        EXPECT_EQ(q.compteur, p.compteur);
        EXPECT_EQ(q.effacement, p.effacement);
        EXPECT_EQ(q.position, p.position);
        for (BancCalcul* b : {&unÀUn, &dUnCoup}) {
            CompteursProgression& c = b == &unÀUn ? p : q;
            for (int k = 0; k < 3; ++k) PasProgression(b->contexte, c, "Lecture du réseau : ", true);
            AfficheProgression(b->contexte);
        }
        EXPECT_EQ(dUnCoup.fenêtres.Feuille().cases, unÀUn.fenêtres.Feuille().cases);
        EXPECT_EQ(dUnCoup.fenêtres.dernièreCase, unÀUn.fenêtres.dernièreCase);
        EXPECT_EQ(dUnCoup.fenêtres.Feuille().légende, unÀUn.fenêtres.Feuille().légende);
        EXPECT_EQ(dUnCoup.fenêtres.Compte("BandeauEfface"), unÀUn.fenêtres.Compte("BandeauEfface"));
    }
}

// The counters put back to 0 without clearing the strip: the boxes drawn again where boxes wait
// are not drawn twice; the one already shown is.
TEST(Progression, UneCaseQuiAttendDéjàNEstPasRedessinée)
{
    BancCalcul b;
    b.ports.événements.pas = 0s;
    PrépareProgression(b.contexte, AfficheurProgression::Feuille, 9060);
    CompteursProgression p;
    for (int k = 0; k < 10; ++k) PasProgression(b.contexte, p, "Lecture du réseau : ", true);
    EXPECT_EQ(b.fenêtres.Feuille().cases, 1) << "le premier pas montre sa case, les autres attendent";
    RemiseProgression(b.contexte, p, false);
    for (int k = 0; k < 12; ++k) PasProgression(b.contexte, p, "Lecture du réseau : ", true);
    AfficheProgression(b.contexte);
    EXPECT_EQ(b.fenêtres.Feuille().cases, 1 + 9 + 1 + 2);
    EXPECT_EQ(b.fenêtres.dernièreCase, (std::array<double, 4>{1660, 10, 1760, 2010}));
}

// The boxes waiting to be drawn, after any run of steps, counters put back to 0 with or without
// clearing, steps taken at once, clearings and repaints: each box drawn since the last clearing or
// repaint, once, in the order of its first step, as a list searched at each step keeps them; and
// each repaint hands the display exactly those.
TEST(Progression, LesCasesQuiAttendentSontCellesDesPasChacuneUneFois)
{
    struct Fenêtres : FenêtresCalculFactices {
        std::vector<CaseProgression> données;
        void ProgressionCases(AfficheurProgression a, const std::vector<CaseProgression>& cases) override
        {
            FenêtresCalculFactices::ProgressionCases(a, cases);
            données.insert(données.end(), cases.begin(), cases.end());
        }
    };
    std::mt19937 hasard(58);
    std::size_t repeints = 0, donnéesEnTout = 0;
    for (int essai = 0; essai < 60; ++essai) {
        BancCalcul b;
        Fenêtres fenêtres;
        ContexteCalcul c{b.fenêtre, fenêtres, b.ports.dialogues, b.ports.événements, *b.état, b.contexte.sources, {}, {}};
        // A clock that moves at each reading, slow or quick: each repaint is told by its instant.
        b.ports.événements.pas = hasard() % 2 ? std::chrono::steady_clock::duration(1ms) : std::chrono::steady_clock::duration(50us);
        PrépareProgression(c, AfficheurProgression::Feuille, 9060);
        CompteursProgression p;
        std::vector<CaseProgression> attendues;
        for (int op = 0; op < 600; ++op) {
            const unsigned choix = hasard() % 40;
            const auto repeintAvant = c.état.Affichage.dernierAffichage;
            fenêtres.données.clear();
            if (choix < 30) {
                const double gauche = p.effacement == 49 ? 0 : p.position;
                const bool efface = p.effacement == 49;
                const bool case_ = hasard() % 4 != 0;
                PasProgression(c, p, hasard() % 2 ? std::optional<std::string_view>("Section : ") : std::nullopt, case_);
                if (efface) attendues.clear();
                const CaseProgression k{gauche + 10, 10, gauche + 110, 2010};
                if (case_ && std::find(attendues.begin(), attendues.end(), k) == attendues.end()) attendues.push_back(k);
            } else if (choix < 34) {
                const bool efface = hasard() % 2;
                RemiseProgression(c, p, efface);
                if (efface) attendues.clear();
            } else if (choix < 36) {
                const int n = static_cast<int>(hasard() % 120);
                const bool efface = n > 0 && p.effacement + n >= 50;
                PasProgressionSansCase(c, p, n);
                if (efface) attendues.clear();
            } else if (choix < 38) {
                EffaceProgression(c, AfficheurProgression::Feuille);
                attendues.clear();
            } else {
                AfficheProgression(c);
            }
            if (c.état.Affichage.dernierAffichage != repeintAvant) {
                ++repeints;
                donnéesEnTout += attendues.size();
                ASSERT_EQ(fenêtres.données, attendues) << "essai " << essai << ", " << op;
                attendues.clear();
            } else {
                ASSERT_TRUE(fenêtres.données.empty()) << "essai " << essai << ", " << op;
            }
            ASSERT_EQ(c.état.Affichage.De(AfficheurProgression::Feuille).cases, attendues) << "essai " << essai << ", " << op;
        }
    }
    EXPECT_GT(repeints, 500u);
    EXPECT_GT(donnéesEnTout, 2000u);
}

// The caption's count, made without the general formatting, against it.
TEST(Progression, LeCompteDeLaLégendeEstCeluiDuMasque)
{
    std::vector<int> comptes = {0, 1, 9, 10, 99, 100, 999, 1000, 1001, 9999, 10000, 65535, 99999, 100000, 999999,
                                1000000, 190537, 316953, 2147483647, -1, -10, -1000, -2147483647 - 1};
    for (int n = 0; n < 20000; n += 7) comptes.push_back(n);
    for (const int n : comptes) EXPECT_EQ(TexteCompteur(n), Format(n, "##0")) << n;
}

// A step taken while the window draws the boxes of a repaint (a window that lets a step through
// then): its box waits for the next repaint, neither lost nor drawn twice.
TEST(Progression, UnPasPendantLeDessinDesCasesAttendLeRepeintSuivant)
{
    struct Fenêtres : FenêtresCalculFactices {
        ContexteCalcul* c = nullptr;
        CompteursProgression* p = nullptr;
        int dessins = 0;
        std::vector<std::vector<CaseProgression>> données;
        void ProgressionCases(AfficheurProgression a, const std::vector<CaseProgression>& cases) override
        {
            FenêtresCalculFactices::ProgressionCases(a, cases);
            données.push_back(cases);
            if (dessins++ == 0) PasProgression(*c, *p, std::nullopt, true);
        }
    };
    BancCalcul b;
    b.ports.événements.pas = 0s;  // nothing is due but what is asked
    Fenêtres fenêtres;
    ContexteCalcul c{b.fenêtre, fenêtres, b.ports.dialogues, b.ports.événements, *b.état, b.contexte.sources, {}, {}};
    CompteursProgression p;
    fenêtres.c = &c;
    fenêtres.p = &p;
    PrépareProgression(c, AfficheurProgression::Feuille, 9060);
    for (int k = 0; k < 3; ++k) PasProgression(c, p, std::nullopt, true);
    AfficheProgression(c);
    AfficheProgression(c);
    ASSERT_EQ(fenêtres.données.size(), 2u);
    EXPECT_EQ(fenêtres.données[0].size(), 1u) << "le premier pas, montré à la première lecture de l'horloge";
    ASSERT_EQ(fenêtres.données[1].size(), 3u) << "la case du pas fait pendant le dessin, puis celles des deux suivants";
    EXPECT_EQ(fenêtres.données[1][0].x1, 160);
    EXPECT_EQ(fenêtres.données[1][2].x1, 460);
    EXPECT_TRUE(c.état.Affichage.De(AfficheurProgression::Feuille).cases.empty());
}

// The caption handed to the window at each repaint (the tests' clock: every step repaints), built
// in a room kept from one repaint to the next: prefixes longer and shorter than the one before,
// empty, counts crossing a digit, counters put back to 0, both displays in turn; each caption is
// the prefix followed by the count as "##0" shows it. A window that lets a step through while it
// takes a caption still reads its own caption after that step.
TEST(Progression, ChaqueLégendeEstSonPréfixeSuiviDuCompte)
{
    struct Fenêtres : FenêtresCalculFactices {
        ContexteCalcul* c = nullptr;
        CompteursProgression* imbriqué = nullptr;
        bool laisseUnPas = false;
        std::vector<std::string> légendes;
        void ProgressionLégende(AfficheurProgression a, const std::string& texte) override
        {
            FenêtresCalculFactices::ProgressionLégende(a, texte);
            if (laisseUnPas) {
                laisseUnPas = false;
                PasProgression(*c, *imbriqué, "Pas laissé passer pendant la légende : ", true, a);
            }
            légendes.push_back(texte);
        }
    };
    const std::vector<std::string> préfixes = {"Lecture du réseau : ", "", "S", "Calcul des retours des radiateurs du réseau : ",
                                               "Section : ", "Équilibrage : "};
    std::mt19937 hasard(58);
    BancCalcul b;
    Fenêtres fenêtres;
    ContexteCalcul c{b.fenêtre, fenêtres, b.ports.dialogues, b.ports.événements, *b.état, b.contexte.sources, {}, {}};
    fenêtres.c = &c;
    CompteursProgression imbriqué;
    fenêtres.imbriqué = &imbriqué;
    std::array<CompteursProgression, 2> p;
    std::size_t vérifiées = 0;
    for (int op = 0; op < 20000; ++op) {
        const auto i = static_cast<std::size_t>(hasard() % 2);
        const auto a = i == 0 ? AfficheurProgression::Feuille : AfficheurProgression::Principal;
        const unsigned choix = hasard() % 100;
        if (choix == 0) {
            RemiseProgression(c, p[i], hasard() % 2 != 0, a);
            continue;
        }
        if (choix < 3) PasProgressionSansCase(c, p[i], static_cast<int>(hasard() % 2000), a);
        const std::string& préfixe = préfixes[hasard() % préfixes.size()];
        fenêtres.laisseUnPas = choix == 3;
        fenêtres.légendes.clear();
        PasProgression(c, p[i], préfixe, hasard() % 2 != 0, a);
        ASSERT_FALSE(fenêtres.légendes.empty()) << op;
        // With a step let through, the nested caption comes first, then this step's.
        ASSERT_EQ(fenêtres.légendes.back(), préfixe + Format(p[i].compteur, "##0")) << op;
        ++vérifiées;
    }
    EXPECT_GT(vérifiées, 19000u);
    EXPECT_GT(imbriqué.compteur, 100);
}
