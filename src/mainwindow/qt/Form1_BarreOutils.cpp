// The toolbar `Command1(0)` to `Command1(29)`: its buttons in one row and what each runs
// (editor/BarreOutils.h).
#include "editor/BarreOutils.h"
#include "editor/qt/ImagesBarreOutils.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"

#include <QPushButton>

#include <cmath>

void Form1::CréeBarreOutils()
{
    const double twipsX = 1440.0 / logicalDpiX();
    const double twipsY = 1440.0 / logicalDpiY();
    const auto pixels = [](double twips, double parPixel) { return static_cast<int>(std::lround(twips / parPixel)); };
    const std::array<double, NombreBoutonsBarre> gauches = GauchesBoutonsBarre();
    const QCursor pointeur = PointeurBarre();
    for (int k = 0; k < NombreBoutonsBarre; ++k) {
        auto* bouton = new QPushButton(centralWidget());
        bouton->setObjectName(QStringLiteral("Command1_%1").arg(k));
        const TailleImage taille = TailleImageBouton(k);
        bouton->setIcon(QIcon(ImageBoutonBarre(k)));
        bouton->setIconSize(QSize(taille.largeur, taille.hauteur));
        bouton->setToolTip(QString::fromUtf8(InfoBullesBarre[static_cast<std::size_t>(k)].data(),
                                             static_cast<qsizetype>(InfoBullesBarre[static_cast<std::size_t>(k)].size())));
        bouton->setCursor(pointeur);
        // The keyboard stays with the drawing (its arrows and Delete) when a button is clicked.
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->setGeometry(pixels(gauches[static_cast<std::size_t>(k)], twipsX), pixels(HautBarre, twipsY),
                            pixels(CôtéBoutonBarre, twipsX), pixels(CôtéBoutonBarre, twipsY));
        connect(bouton, &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        Command1[static_cast<std::size_t>(k)] = bouton;
    }
}

void Form1::Command1_Click(int Index) { ::Command1_Click(*m_édition, Index); }

void Form1::CommandeBarre(int index)
{
    switch (index) {
    case 0: OuvrirDossier(); break;
    case 1: NouveauDossier(); break;
    case 2: MnuEnregistrer_Click(); break;
    case 3: Imprimer_Click(); break;
    case 4: MnuInsérerLigne_Click(); break;
    case 5: MnuInsérerColonne_Click(); break;
    case 6: MnuCopier_Click(); break;
    case 7: MnuColler_Click(); break;
    case 8: MnuZoomPlus_Click(); break;
    case 9: MnuZoomMoins_Click(); break;
    case 10: MnuCalculs_Click(); break;
    // "Effacer les diamètres.": the computed results go, even after a tracing left the loading
    // flag set.
    case 24:
        if (CalculEnCours()) break;
        m_variables.ChargementEnCours = false;
        EffacementDébitSaisie();
        break;
    case 25:
        if (s_calculs.MontreRésultats) s_calculs.MontreRésultats();
        break;
    case 23:
        if (s_rapports.Métré) s_rapports.Métré(*this);
        break;
    // Tessivar in its own process; a missing or broken program is not reported.
    case 26: m_ports.programmes.LanceProgramme("Tessivar"); break;
    case 27:
        if (s_courbeRégulation) s_courbeRégulation(*this);
        break;
    case 28:
        if (s_feuille.Montre) s_feuille.Montre();
        break;
    case 29:
        if (s_rapports.CourbePompe) s_rapports.CourbePompe(*this);
        break;
    default: break;
    }
}
