#include "calculation/CommandesCalcul.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/IsolationTuyaux.h"
#include "calculation/PassageReseaux.h"
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "calculation/qt/Frm_CalculsReseaux.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/SurfaceQt.h"

#include <QDir>
#include <QFontMetricsF>
#include <QStyle>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace fs = std::filesystem;

namespace {

std::string T(const QString& texte) { return texte.toStdString(); }

// The results window after a Calculer on the example project, shown by toolbar button 25.
Frm_CalculsReseaux& RésultatsDeLExemple(BancHydravex& b)
{
    Form1& f = b.Fenêtre();
    b.Ouvre(b.Exemple());
    f.MnuCalculs->trigger();
    Frm_Calculs::instance().Command1->click();
    f.Command1_Click(25);
    EXPECT_TRUE(Frm_CalculsReseaux::existe());
    Frm_CalculsReseaux& w = Frm_CalculsReseaux::instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w;
}

// The example's results sheet, copied, with `ajoutées` rows of rooms, powers and numbers added
// after its own (from row `départ`), as a longer building would give.
Grille FeuilleDeLExempleAllongée(int ajoutées, int& départ)
{
    Grille feuille = CalculsHydravex::instance().État().FeuilleRésultats;
    départ = feuille.Rows();
    feuille.SetRows(départ + ajoutées);
    for (int r = 0; r < ajoutées; ++r) {
        std::string numéro = "N";
        numéro += std::to_string(r);
        feuille.SetTextMatrix(départ + r, 1, numéro);
        feuille.SetTextMatrix(départ + r, 2, r % 3 == 0 ? "Séjour" : "Chambre 2");
        feuille.SetTextMatrix(départ + r, 5, std::to_string(1000 + r % 7));
        feuille.SetTextMatrix(départ + r, 14, std::to_string(12.5 + r));
    }
    return feuille;
}

// A results sheet (the example's) with `ajoutées` rows after its own (from row `départ`), most of them
// laid from two kept rows, as a sheet lays a section's row again on each path through it: A on
// every third row (its room `salleA`), B on the next; the third of each three written cell by cell.
// Every added row starts with the same text.
Grille FeuilleAuxLignesPartagées(const Grille& exemple, int ajoutées, std::string_view salleA, int& départ)
{
    Grille feuille = exemple;
    départ = feuille.Rows();
    feuille.SetRows(départ + ajoutées);
    TextesLigne a;
    a.Écrit(1, "Départ");
    a.Écrit(2, salleA);
    a.Écrit(5, "1200");
    a.Écrit(14, "12.5");
    TextesLigne b;
    b.Écrit(1, "Départ");
    b.Écrit(2, "Chambre 2");
    b.Écrit(5, "1234567.89");
    b.Écrit(9, "Robinet");
    b.Écrit(14, "7.25");
    feuille.PoseTextes(départ, a);
    feuille.PoseTextes(départ + 1, b);
    const Grille::LigneGardée gardéeA = feuille.GardeLigne(départ);
    const Grille::LigneGardée gardéeB = feuille.GardeLigne(départ + 1);
    for (int r = 2; r < ajoutées; ++r) {
        if (r % 3 == 0) {
            feuille.PoseLigne(départ + r, gardéeA);
        } else if (r % 3 == 1) {
            feuille.PoseLigne(départ + r, gardéeB);
        } else {
            feuille.SetTextMatrix(départ + r, 1, "Départ");
            feuille.SetTextMatrix(départ + r, 2, "Séjour");
            feuille.SetTextMatrix(départ + r, 14, std::to_string(12.5 + r));
        }
    }
    feuille.SetRedraw(true);
    return feuille;
}

// The results window showing the supply sections of a generated building of `radiateurs` radiators:
// the generator finds no catalogue radiator for every room of a large building, so its Calculer
// stops once the supply sections are written, the radiator sheet left with its radiators to choose
// (as its building marks it).
// The main window's bench `b` is made once the calculation has run.
Frm_CalculsReseaux& RésultatsDUnBâtiment(std::optional<BancHydravex>& b, BancCalcul& calcul, int radiateurs)
{
    RéseauGénéré r;
    const Résultat généré = calcul.Génère({radiateurs, 1}, r);
    EXPECT_TRUE(généré) << généré.message;
    calcul.fenêtres.construitFeuille = [&calcul] { calcul.v().ErreurFeuilleRadiateurs = true; };
    Calculer(calcul.contexte, PasseCalculComplète());
    EXPECT_TRUE(calcul.Messages().empty()) << calcul.Messages()[0].texte;
    b.emplace();
    b->Fenêtre();
    CalculsHydravex::instance().État().FeuilleRésultats = calcul.état->FeuilleRésultats;
    b->Fenêtre().Command1_Click(25);
    Frm_CalculsReseaux& w = Frm_CalculsReseaux::instance();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w;
}

// A sheet of one section for the tooltip: "15/21", L 10, θa 20, supply at 70 losing 100 W, return
// at 50 losing 60 W.
void FeuilleUneSection(Grille& f)
{
    ConstruitFeuille(f, 0x00C0FFFF);
    f.SetRows(5);
    f.SetTextMatrix(3, 1, "C97:L88");
    f.SetTextMatrix(3, 2, "Chaufferie");
    const std::pair<int, const char*> valeurs[] = {{4, "15/21"}, {5, "10"}, {9, "20"}, {10, "70"}, {11, "70"},
                                                   {12, "50"},    {13, "50"}, {14, "100"}, {15, "60"}};
    for (const auto& [c, t] : valeurs) f.SetTextMatrix(3, c, t);
    f.SetRedraw(true);
}

// The widening of a grid's columns to their texts as it was first written: every cell of every
// column read, the longest texts kept and sorted, each measured with its cell's font. The window's
// own widening must give the same widths.
void ÉlargitCommeÀLOrigine(GrilleWidget& w, int première, int dernière)
{
    Grille& g = w.grille();
    QTableView& vue = *w.vue();
    QFont police = w.font();
    if (!g.FontName().empty()) police.setFamily(SurfaceQt::FamilleInstallée(g.FontName()));
    police.setPointSizeF(g.FontSize());
    const int marges = 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
    const int trait = vue.showGrid() ? 1 : 0;
    const auto pxX = [&](int twips) { return qRound(twips * vue.logicalDpiX() / 1440.0); };
    const bool fusion = g.MergeCells() != FusionJamais;
    for (int c = std::max(première, 0); c <= std::min(dernière, g.Cols() - 1); ++c) {
        if (g.ColonneMasquée(c)) continue;
        struct Candidat {
            std::string_view texte;
            StyleCellule style;
        };
        std::vector<Candidat> candidats;
        std::size_t longueurMax = 0;
        for (int r = 0; r < g.Rows(); ++r) {
            const std::string_view t = g.TexteVue(r, c);
            if (t.empty()) continue;
            if (fusion && g.MergeRow(r) &&
                ((c > 0 && g.TexteVue(r, c - 1) == t) || (c + 1 < g.Cols() && g.TexteVue(r, c + 1) == t)))
                continue;
            if (t.size() + 4 < longueurMax) continue;
            longueurMax = std::max(longueurMax, t.size());
            candidats.push_back({t, g.Style(r, c)});
        }
        int besoin = 0;
        for (const Candidat& k : candidats) {
            if (k.texte.size() + 4 < longueurMax) continue;
            QFont p = police;
            if (k.style.taille > 0) p.setPointSizeF(k.style.taille);
            p.setBold(k.style.gras);
            p.setItalic(k.style.italique);
            const QFontMetricsF fm(p, &vue);
            QString t = QString::fromUtf8(k.texte.data(), static_cast<qsizetype>(k.texte.size()));
            t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            for (const QString& ligne : t.split(QLatin1Char('\n')))
                besoin = std::max(besoin, static_cast<int>(std::ceil(fm.horizontalAdvance(ligne))));
        }
        if (besoin == 0) continue;
        const int pixels = besoin + marges + trait + 1;
        if (pxX(g.ColWidth(c)) >= pixels) continue;
        int twips = static_cast<int>(std::ceil(pixels * 1440.0 / vue.logicalDpiX()));
        while (pxX(twips) < pixels) ++twips;
        g.SetColWidth(c, twips);
    }
}

// The window's grid against the calculation's sheet shown the first way: a grid widget given a
// copy of the sheet, its columns widened as they first were. Same texts, looks, merges and sizes,
// and the same cells drawn with the same data where the view is.
void MêmeAffichageQuÀLOrigine(Frm_CalculsReseaux& w, const Grille& feuille)
{
    GrilleWidget témoin;
    témoin.resize(w.FlexGrid1->size());
    témoin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&témoin));
    témoin.RemplaceGrille(feuille);
    ÉlargitCommeÀLOrigine(témoin, 0, ColonnesFeuilleRésultats - 1);
    témoin.AgranditLignesÀLeursTextes(0, LignesTitresFeuilleRésultats - 1);
    témoin.grille().SetRedraw(true);
    témoin.Actualiser();
    const Grille& a = w.FlexGrid1->grille();
    const Grille& b = témoin.grille();
    ASSERT_EQ(a.Rows(), b.Rows());
    ASSERT_EQ(a.Cols(), b.Cols());
    for (int c = 0; c < a.Cols(); ++c) EXPECT_EQ(a.ColWidth(c), b.ColWidth(c)) << "colonne " << c;
    for (int r = 0; r < a.Rows(); ++r) {
        ASSERT_EQ(a.RowHeight(r), b.RowHeight(r)) << "ligne " << r;
        for (int c = 0; c < a.Cols(); ++c) {
            ASSERT_EQ(a.TexteVue(r, c), b.TexteVue(r, c)) << r << "," << c;
            const StyleCellule sa = a.Style(r, c);
            const StyleCellule sb = b.Style(r, c);
            ASSERT_EQ(std::tie(sa.fond, sa.texte, sa.gras, sa.italique, sa.taille, sa.alignement),
                      std::tie(sb.fond, sb.texte, sb.gras, sb.italique, sb.taille, sb.alignement))
                << r << "," << c;
        }
    }
    const PlageCellules tout{0, 0, a.Rows() - 1, a.Cols() - 1};
    EXPECT_EQ(a.PlagesFusionnées(tout), b.PlagesFusionnées(tout));
    // The view's cells, their spans and every role the delegate paints from.
    for (const int haut : {a.FixedRows(), a.Rows() / 2, a.Rows() - 1}) {
        w.FlexGrid1->grille().SetTopRow(haut);
        w.FlexGrid1->Actualiser();
        témoin.grille().SetTopRow(haut);
        témoin.Actualiser();
        const QAbstractItemModel& ma = *w.FlexGrid1->vue()->model();
        const QAbstractItemModel& mb = *témoin.vue()->model();
        ASSERT_EQ(ma.rowCount(), mb.rowCount());
        ASSERT_EQ(ma.columnCount(), mb.columnCount());
        for (int i = 0; i < ma.rowCount(); ++i)
            for (int j = 0; j < ma.columnCount(); ++j) {
                EXPECT_EQ(w.FlexGrid1->vue()->rowSpan(i, j), témoin.vue()->rowSpan(i, j));
                EXPECT_EQ(w.FlexGrid1->vue()->columnSpan(i, j), témoin.vue()->columnSpan(i, j));
                for (const int rôle : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                                       int(Qt::FontRole), int(Qt::TextAlignmentRole)})
                    ASSERT_EQ(ma.index(i, j).data(rôle), mb.index(i, j).data(rôle)) << haut << " " << i << "," << j << " " << rôle;
            }
    }
    w.FlexGrid1->grille().SetTopRow(a.FixedRows());
    w.FlexGrid1->Actualiser();
}

// The sheet handed to the window under a version it has not shown, then the window's grid
// against that sheet shown the first way.
void MontréeSousUneNouvelleVersion(Frm_CalculsReseaux& w, const Grille& feuille)
{
    Grille& état = CalculsHydravex::instance().État().FeuilleRésultats;
    état = feuille;
    état.SetRedraw(false);
    état.SetRedraw(true);
    w.Actualise();
    QApplication::processEvents();
    MêmeAffichageQuÀLOrigine(w, feuille);
}

}  // namespace

TEST(Frm_CalculsReseaux, CachéeEtMontréeDeNouveauAvecLaMêmeFeuilleEtLeMêmeDéfilement)
{
    BancHydravex b;
    Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
    EXPECT_EQ(T(w.windowTitle()), " Calorvane : Calcul des canalisations.");
    const Grille& feuille = CalculsHydravex::instance().État().FeuilleRésultats;
    Grille& g = w.FlexGrid1->grille();
    ASSERT_EQ(g.Rows(), feuille.Rows());
    ASSERT_GT(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(1, 1), "Nom\r\nRepère");
    EXPECT_EQ(g.TextMatrix(4, 1), feuille.TextMatrix(4, 1));
    EXPECT_EQ(g.FixedRows(), 2);
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_EQ(g.ColWidth(23), 0) << "colonne masquée";
    EXPECT_EQ(g.TextMatrix(1, 23), "Rugo-\r\nsité") << "qui garde son texte";
    // The grid fills the window less its margins.
    EXPECT_EQ(w.FlexGrid1->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.FlexGrid1->width(), w.frameGeometry().width() - 17);
    EXPECT_EQ(w.FlexGrid1->height(), w.frameGeometry().height() - 40);

    // Pictures of both windows for the eye, when asked for.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        const QDir captures(QString::fromUtf8(dossier));
        Frm_Calculs& réglages = Frm_Calculs::instance();
        réglages.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&réglages));
        ASSERT_TRUE(réglages.grab().save(captures.filePath(QStringLiteral("Frm_Calculs.png"))));
        réglages.hide();
        ASSERT_TRUE(w.grab().save(captures.filePath(QStringLiteral("Frm_CalculsReseaux.png"))));
    }

    w.FlexGrid1->barreVerticale()->setValue(5);
    ASSERT_EQ(g.TopRow(), 5);
    w.close();
    EXPECT_FALSE(w.isVisible());
    b.Fenêtre().Command1_Click(25);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(&Frm_CalculsReseaux::instance(), &w);
    EXPECT_EQ(g.TopRow(), 5);
    EXPECT_EQ(g.TextMatrix(4, 1), feuille.TextMatrix(4, 1));

    // A very small window: nothing negative.
    w.resize(5, 5);
    EXPECT_GE(w.FlexGrid1->width(), 0);
    EXPECT_GE(w.FlexGrid1->height(), 0);
}

TEST(Frm_CalculsReseaux, LeBoutonExportSurLaCelluleVideSeCacheQuandLaFeuilleDéfileDeCôté)
{
    BancHydravex b;
    Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
    EXPECT_EQ(T(w.Command1->text()), "Export Excel");
    EXPECT_TRUE(w.Command1->isVisible());
    EXPECT_EQ(w.Command1->geometry(), w.FlexGrid1->RectangleCellule(0, 1));
    w.FlexGrid1->barreHorizontale()->setValue(6);
    EXPECT_FALSE(w.Command1->isVisible());
    w.FlexGrid1->barreHorizontale()->setValue(w.FlexGrid1->grille().FixedCols());
    EXPECT_TRUE(w.Command1->isVisible());
    // The keys scroll it sideways as well: Ctrl+End to the last cell, Ctrl+Home back.
    w.FlexGrid1->vue()->setFocus();
    QTest::keyClick(w.FlexGrid1->vue(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(w.FlexGrid1->grille().LeftCol(), w.FlexGrid1->grille().FixedCols());
    EXPECT_FALSE(w.Command1->isVisible());
    QTest::keyClick(w.FlexGrid1->vue(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.FlexGrid1->grille().LeftCol(), w.FlexGrid1->grille().FixedCols());
    EXPECT_TRUE(w.Command1->isVisible());

    // The export of the window's sheet, opened by the desktop's program; refused during a Calculer.
    w.Command1->click();
    ASSERT_EQ(b.faux.programmes.documentsOuverts.size(), 1u);
    const fs::path classeur = b.faux.programmes.documentsOuverts[0];
    EXPECT_TRUE(fs::exists(classeur));
    EXPECT_EQ(w.FlexGrid1->grille().Row(), 3);
    EXPECT_EQ(w.FlexGrid1->grille().Col(), 1);
    EXPECT_TRUE(w.FlexGrid1->grille().Redraw());
    fs::remove_all(classeur.parent_path());
    CalculsHydravex::instance().État().CalculEnCours = true;
    w.Command1->click();
    CalculsHydravex::instance().État().CalculEnCours = false;
    EXPECT_EQ(b.faux.programmes.documentsOuverts.size(), 1u);
}

TEST(Frm_CalculsReseaux, LInfoBulleDIsolationSousLePointeur)
{
    BancHydravex b;
    b.Fenêtre();
    FeuilleUneSection(CalculsHydravex::instance().État().FeuilleRésultats);
    b.Fenêtre().Command1_Click(25);
    Frm_CalculsReseaux& w = Frm_CalculsReseaux::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    GrilleWidget& g = *w.FlexGrid1;
    const int milieu = g.RowPos(3) + g.grille().RowHeight(3) / 2;

    // The band over the two "Isolation" columns as the window shows them (columns widened to their
    // texts move it right of the sheet's own 5610…6990), 10 twips inside their outer edges.
    const auto [début, fin] = BandeIsolation(g.grille());
    EXPECT_GE(début, DébutBandeIsolation);
    EXPECT_NEAR(début, g.ColPos(7) + 10, 20);
    EXPECT_NEAR(fin, g.ColPos(9) - 10, 20);
    w.FlexGrid1_MouseMove(début, milieu);
    EXPECT_EQ(T(g.toolTip()), "") << "hors de la bande : rien ne change";
    w.FlexGrid1_MouseMove(début + 1, milieu);
    EXPECT_EQ(T(g.toolTip()), "Départ = Isolation Classe 3 ; Retour = Isolation Classe 3");
    w.FlexGrid1_MouseMove(fin, 10);
    EXPECT_EQ(T(g.toolTip()), "Départ = Isolation Classe 3 ; Retour = Isolation Classe 3");
    w.FlexGrid1_MouseMove(fin - 1, 10);
    EXPECT_EQ(T(g.toolTip()), "") << "sur les titres";

    // The pointer itself over the "Isolation" columns of the section.
    const QRect isolation = g.RectangleCellule(3, 8);
    ASSERT_FALSE(isolation.isEmpty());
    QWidget* surface = g.vue()->viewport();
    const QPointF position = surface->mapFrom(&g, isolation.center());
    QMouseEvent déplacement(QEvent::MouseMove, position, surface->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
    QApplication::sendEvent(surface, &déplacement);
    EXPECT_EQ(T(g.toolTip()), "Départ = Isolation Classe 3 ; Retour = Isolation Classe 3");

    // Scrolled sideways, the band follows the "Isolation" columns: the pointer over them gives the
    // tooltip, over the columns that took their old place it changes nothing.
    g.barreHorizontale()->setValue(g.grille().FixedCols() + 3);
    QCoreApplication::processEvents();
    g.setToolTip(QString());
    w.FlexGrid1_MouseMove(début + 1, milieu);
    EXPECT_EQ(T(g.toolTip()), "") << "l'ancienne bande est sur d'autres colonnes";
    const QRect décalée = g.RectangleCellule(3, 8);
    ASSERT_FALSE(décalée.isEmpty());
    ASSERT_LT(décalée.left(), isolation.left());
    const QPointF ailleurs = surface->mapFrom(&g, décalée.center());
    QMouseEvent autreDéplacement(QEvent::MouseMove, ailleurs, surface->mapToGlobal(ailleurs), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &autreDéplacement);
    EXPECT_EQ(T(g.toolTip()), "Départ = Isolation Classe 3 ; Retour = Isolation Classe 3");
    g.barreHorizontale()->setValue(g.grille().FixedCols());

    // The tooltip as the screen shows it, when asked for.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        QToolTip::showText(g.mapToGlobal(isolation.center()), g.toolTip(), &g);
        QTest::qWait(300);
        ASSERT_TRUE(w.screen()->grabWindow(0).save(QDir(QString::fromUtf8(dossier)).filePath(QStringLiteral("InfoBulleIsolation.png"))));
        QToolTip::hideText();
    }
}

TEST(Frm_CalculsReseaux, LaFeuilleDeMilleRadiateursDéfileJusquAuBout)
{
    BancCalcul calcul;
    std::optional<BancHydravex> b;
    Frm_CalculsReseaux& w = RésultatsDUnBâtiment(b, calcul, 1000);
    ASSERT_FALSE(::testing::Test::HasFailure());
    Grille& g = w.FlexGrid1->grille();
    ASSERT_GT(g.Rows(), 2000);
    QScrollBar& barre = *w.FlexGrid1->barreVerticale();
    const int pas = std::max(1, (barre.maximum() - barre.minimum()) / 25);
    for (int valeur = barre.minimum(); valeur < barre.maximum(); valeur += pas) {
        barre.setValue(valeur);
        QApplication::processEvents();
        EXPECT_EQ(g.TopRow(), valeur);
    }
    barre.setValue(barre.maximum());
    QApplication::processEvents();
    const int dernière = g.Rows() - 1;
    EXPECT_FALSE(w.FlexGrid1->RectangleCellule(dernière, 1).isEmpty()) << "la dernière ligne se voit";
    const int milieu = w.FlexGrid1->RowPos(dernière) + g.RowHeight(dernière) / 2;
    w.FlexGrid1_MouseMove(6000, milieu);
    EXPECT_EQ(T(w.FlexGrid1->toolTip()), InfoBulleIsolation(g, dernière));

    // Pictures for the eye, when asked for: the sheet's start, Ctrl+End from there, and the
    // locations' column made wider at the 100 000th row, back at the sheet's left.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        const QDir captures(QString::fromUtf8(dossier));
        const auto capture = [&](const char* nom) {
            QApplication::processEvents();
            QTest::qWait(200);
            ASSERT_TRUE(w.screen()->grabWindow(0).save(captures.filePath(QString::fromUtf8(nom))));
        };
        barre.setValue(barre.minimum());
        w.activateWindow();
        w.FlexGrid1->vue()->setFocus();
        capture("MilleRadiateursOuverture.png");
        QTest::keyClick(w.FlexGrid1->vue(), Qt::Key_End, Qt::ControlModifier);
        capture("MilleRadiateursCtrlFin.png");
        EXPECT_FALSE(w.FlexGrid1->RectangleCellule(dernière, g.Col()).isEmpty());
        w.FlexGrid1->barreHorizontale()->setValue(w.FlexGrid1->barreHorizontale()->minimum());
        barre.setValue(100000);
        g.SetColWidth(2, g.ColWidth(2) + 600);
        w.FlexGrid1->Actualiser();
        capture("MilleRadiateursColonneÉlargie.png");
    }
}

// The window shows the example's sheet, then a generated building's, as the sheet first showed:
// the same texts, looks, merges, widths and heights.
TEST(Frm_CalculsReseaux, LaFeuilleSAfficheCommeÀLOrigine)
{
    {
        BancHydravex b;
        Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
        MêmeAffichageQuÀLOrigine(w, CalculsHydravex::instance().État().FeuilleRésultats);
    }
    BancCalcul calcul;
    std::optional<BancHydravex> b;
    Frm_CalculsReseaux& w = RésultatsDUnBâtiment(b, calcul, 200);
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_GT(w.FlexGrid1->grille().Rows(), 200);
    MêmeAffichageQuÀLOrigine(w, calcul.état->FeuilleRésultats);
}

// A sheet that tries the widening where it can go wrong: bold and larger cells whose texts are a
// few bytes shorter than the column's longest, merged rows (a text over equal neighbours, one
// whose neighbour is a hidden column), texts on two lines, accented texts, a long text in a hidden
// column, wide letters a few bytes shorter than narrow ones, and a longest text met last, spread
// over seventy thousand rows. The window shows it as the sheet first showed: every width, height
// and text the same.
TEST(Frm_CalculsReseaux, UneFeuilleDeTextesDifficilesSÉlargitCommeÀLOrigine)
{
    BancHydravex b;
    Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
    ASSERT_FALSE(::testing::Test::HasFailure());
    constexpr int ajoutées = 70000;
    int départ = 0;
    Grille feuille = FeuilleDeLExempleAllongée(ajoutées, départ);
    ASSERT_EQ(feuille.Cols(), ColonnesFeuilleRésultats);
    const auto écrit = [&](int r, int c, std::string_view t) { feuille.SetTextMatrix(départ + r, c, t); };
    const auto gras = [&](int r, int c, double taille) {
        feuille.SetRow(départ + r);
        feuille.SetCol(c);
        feuille.SetCellFontBold(true);
        if (taille > 0) feuille.SetCellFontSize(taille);
    };
    // Column 2: the longest text in plain type, a shorter one (by three bytes) bold and larger.
    écrit(1500, 2, "Salle de bains du 2e étage");
    écrit(40000, 2, "Dégagement du 2e étage");
    gras(40000, 2, 14);
    // Column 5: the same text in plain and in bold.
    écrit(3100, 5, "99999");
    écrit(69000, 5, "99999");
    gras(69000, 5, 0);
    // A merged row: a long text over three equal cells (one text, not measured alone), and one
    // beside the hidden column 3, whose text is the same.
    feuille.SetMergeRow(départ + 35000, true);
    for (const int c : {6, 7, 8}) écrit(35000, c, "Titre commun aux trois colonnes du tableau");
    feuille.SetColWidth(3, 0);
    écrit(35000, 3, "Texte large sous une colonne masquée, long");
    écrit(35000, 4, "Texte large sous une colonne masquée, long");
    // A text on two lines: its longest line counts.
    écrit(50000, 9, "Ligne courte\r\nUne seconde ligne plus longue");
    // Narrow letters against wide ones: a text four bytes shorter than the longest counts, five
    // bytes shorter does not (met before the longest or after it).
    écrit(1200, 10, std::string(30, 'i'));
    écrit(60000, 10, std::string(26, 'W'));
    écrit(60000, 11, std::string(30, 'i'));
    écrit(1200, 11, std::string(25, 'W'));
    // The longest text of a long column, met last.
    écrit(ajoutées - 1, 14, "123456789012.123456");
    gras(ajoutées - 1, 14, 10);
    feuille.SetRedraw(true);
    CalculsHydravex::instance().État().FeuilleRésultats = feuille;
    w.Actualise();
    QApplication::processEvents();
    ASSERT_EQ(w.FlexGrid1->grille().Rows(), feuille.Rows());
    ASSERT_EQ(w.FlexGrid1->grille().TexteVue(départ + 50000, 9), "Ligne courte\r\nUne seconde ligne plus longue");
    MêmeAffichageQuÀLOrigine(w, feuille);
}

// The window shown one sheet after the other, each taking most of its rows from the one before (or
// from the window's own grid), as a Calculer or an edit leaves them: every change that can move a
// column's width must show, whether it touches a few rows or writes the sheet anew. Each sheet is
// shown as the sheet first showed: every width, height, text, look and merge the same.
TEST(Frm_CalculsReseaux, DesFeuillesQuiReprennentLesLignesDeLaFenêtreSÉlargissentCommeÀLOrigine)
{
    BancHydravex b;
    Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
    ASSERT_FALSE(::testing::Test::HasFailure());
    constexpr int ajoutées = 6000;  // more rows than a copy gives up in place
    int départ = 0;
    Grille feuille = FeuilleDeLExempleAllongée(ajoutées, départ);
    ASSERT_EQ(feuille.Cols(), ColonnesFeuilleRésultats);
    feuille.SetTextMatrix(départ + 10, 2, "Salle de réunion du troisième étage");
    feuille.SetTextMatrix(départ + 20, 5, "99999");
    feuille.SetRedraw(true);
    const auto montre = [&](const char* quoi) {
        SCOPED_TRACE(quoi);
        MontréeSousUneNouvelleVersion(w, feuille);
    };
    const auto gras = [&](int r, int c) {
        feuille.SetRow(r);
        feuille.SetCol(c);
        feuille.SetCellFontBold(true);
    };
    montre("la feuille");
    const int largeurSalle = w.FlexGrid1->grille().ColWidth(2);
    montre("les mêmes cellules sous une nouvelle version");

    feuille.SetTextMatrix(départ + 10, 2, "Hall");
    montre("le plus long texte d'une colonne raccourci");
    EXPECT_LT(w.FlexGrid1->grille().ColWidth(2), largeurSalle);
    gras(départ + 20, 5);
    montre("un texte de la colonne mis en gras");
    for (const int c : {6, 7, 8}) feuille.SetTextMatrix(départ + 30, c, "Titre commun aux trois colonnes du tableau");
    montre("un long texte sur trois cellules égales");
    feuille.SetMergeRow(départ + 30, true);
    montre("les trois cellules fusionnées");
    feuille.SetTextMatrix(1, 3, "Un titre de colonne bien plus long que les autres");
    montre("un titre allongé");
    feuille.SetColWidth(4, 0);
    feuille.SetTextMatrix(départ + 40, 4, "Texte large sous une colonne masquée, long");
    montre("une colonne masquée");
    feuille.SetFontSize(10);
    montre("la police de la feuille");

    // The window's own grid written, then shown again through a copy of it: the rows written are
    // the copy's own, and must be read again.
    w.FlexGrid1->grille().SetTextMatrix(départ + 50, 2, "Dégagement de la salle de réunion du troisième étage");
    QApplication::processEvents();
    feuille = w.FlexGrid1->grille();
    montre("un texte écrit dans la fenêtre, affiché");
    w.FlexGrid1->grille().SetTextMatrix(départ + 50, 2, "Dégagement");
    w.FlexGrid1->grille().SetRow(départ + 60);
    w.FlexGrid1->grille().SetCol(14);
    w.FlexGrid1->grille().SetCellFontSize(16);
    feuille = w.FlexGrid1->grille();
    montre("des cellules écrites dans la fenêtre, sans affichage");

    // The sheet written anew, twice (the second copy takes the room the first one's free left).
    for (const char* quoi : {"la feuille écrite de nouveau", "et encore"}) {
        Grille nouvelle;
        nouvelle.SetCols(feuille.Cols());
        nouvelle.SetRows(feuille.Rows());
        nouvelle.SetFixedRows(feuille.FixedRows());
        nouvelle.SetFixedCols(feuille.FixedCols());
        nouvelle.SetMergeCells(feuille.MergeCells());
        nouvelle.SetFontSize(feuille.FontSize());
        for (int c = 0; c < feuille.Cols(); ++c) nouvelle.SetColWidth(c, feuille.ColWidth(c));
        for (int r = 0; r < feuille.Rows(); ++r) {
            nouvelle.SetMergeRow(r, feuille.MergeRow(r));
            nouvelle.SetRowHeight(r, feuille.RowHeight(r));
            for (int c = 0; c < feuille.Cols(); ++c) nouvelle.SetTextMatrix(r, c, feuille.TexteVue(r, c));
        }
        nouvelle.SetTextMatrix(départ + 70, 14, "123456789012.123456");
        feuille = nouvelle;
        montre(quoi);
    }
}

// The window shown sheets whose rows mostly share a few blocks (a section's row laid on each path
// through it), some of them written after they were laid: one shared row made longer, bold, or given
// a text in another column; the sheet laid anew with its longest text shortened (the column read
// again), then in another font size. Each sheet is shown as the sheet first showed, every width,
// height, text, look and merge the same.
TEST(Frm_CalculsReseaux, DesFeuillesAuxLignesPartagéesSÉlargissentCommeÀLOrigine)
{
    BancHydravex b;
    Frm_CalculsReseaux& w = RésultatsDeLExemple(b);
    ASSERT_FALSE(::testing::Test::HasFailure());
    constexpr int ajoutées = 6000;
    int départ = 0;
    const Grille exemple = CalculsHydravex::instance().État().FeuilleRésultats;
    Grille feuille = FeuilleAuxLignesPartagées(exemple, ajoutées, "Salle de réunion du troisième étage", départ);
    ASSERT_EQ(feuille.Cols(), ColonnesFeuilleRésultats);
    const auto blocsDistincts = [](const Grille& g) {
        std::vector<std::uintptr_t> blocs;
        for (int r = 0; r < g.Rows(); ++r)
            if (const std::uintptr_t bloc = g.BlocDeLaLigne(r)) blocs.push_back(bloc);
        const std::size_t stockées = blocs.size();
        std::sort(blocs.begin(), blocs.end());
        return std::pair(stockées, static_cast<std::size_t>(std::unique(blocs.begin(), blocs.end()) - blocs.begin()));
    };
    const auto [stockées, distincts] = blocsDistincts(feuille);
    ASSERT_LT(3 * distincts, 2 * stockées) << "des lignes partagées";
    const auto gras = [&](int r, int c) {
        feuille.SetRow(r);
        feuille.SetCol(c);
        feuille.SetCellFontBold(true);
    };
    struct Cas {
        const char* quoi;
        std::function<void()> change;
        int colonne;      // a column whose width must move (-1: none)
        int sens;         // +1 wider, -1 narrower than before the change
    };
    const Cas cas[] = {
        {"des lignes posées de deux blocs", [] {}, -1, 0},
        {"une ligne partagée écrite plus longue",
         [&] { feuille.SetTextMatrix(départ + 3000, 2, "Salle de réunion du troisième étage, aile nord"); }, 2, +1},
        {"une ligne partagée mise en gras", [&] { gras(départ + 4501, 5); }, 5, +1},
        {"une ligne partagée écrite dans une autre colonne",
         [&] { feuille.SetTextMatrix(départ + 5101, 9, "Robinet thermostatique à tête déportée"); }, 9, +1},
        {"la feuille reposée, son plus long texte raccourci",
         [&] { feuille = FeuilleAuxLignesPartagées(exemple, ajoutées, "Hall", départ); }, 2, -1},
        {"la police de la feuille", [&] { feuille.SetFontSize(11); }, 2, +1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const int avant = c.colonne >= 0 ? w.FlexGrid1->grille().ColWidth(c.colonne) : 0;
        c.change();
        feuille.SetRedraw(true);
        MontréeSousUneNouvelleVersion(w, feuille);
        if (c.sens > 0) {
            EXPECT_GT(w.FlexGrid1->grille().ColWidth(c.colonne), avant);
        } else if (c.sens < 0) {
            EXPECT_LT(w.FlexGrid1->grille().ColWidth(c.colonne), avant);
        }
    }
}
