// The radiator sheet printed for real through Qt's printer to a PDF file, with the printer-setup
// dialog and the page-numbering dialog answered as the engineer would: the document is read back
// with QtPdf (page count, title and footers as texts, the grid's picture under the title). The
// pages are kept beside the test program as captures/FeuilleImpression-N.png, the document under
// the test's name. A cancelled printer dialog writes no file and shows no page-numbering dialog.
#include "plateforme/ImprimanteQt.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/ImpressionFeuille.h"
#include "radiators/qt/Frm_Pagination.h"
#include "radiators/qt/ImageGrilleQt.h"
#include "radiators/FeuilleRadiateurs.h"
#include "socle/ChampsFichier.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Answers each modal dialog as it opens: the printer-setup dialog (accepted or cancelled) and the
// page-numbering dialog (its proposal noted, then "Validation").
class Répondeur {
public:
    explicit Répondeur(bool accepteImprimante) : accepte_(accepteImprimante)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { Répond(); });
        minuterie_.start(20);
    }
    int dialoguesImprimante = 0;
    QStringList propositions;

private:
    void Répond()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* imprimante = qobject_cast<QPrintDialog*>(modal)) {
            ++dialoguesImprimante;
            if (accepte_) imprimante->accept();
            else imprimante->reject();
        } else if (auto* pagination = dynamic_cast<Frm_Pagination*>(modal)) {
            propositions << pagination->Text1->text();
            pagination->Command1->click();
        }
    }
    bool accepte_;
    QTimer minuterie_;
};

struct ImpressionPdfFeuille : ::testing::Test {
    BancRadiateurs banc;
    QDir captures{QCoreApplication::applicationDirPath() + QStringLiteral("/captures")};
    // A file of its own for each test: ctest runs them side by side.
    QString pdf = captures.filePath(
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) + QStringLiteral(".pdf"));
    std::filesystem::path compteur = CheminCompteurPages(banc.r.calcul.sources.DossierSuite);

    ImpressionPdfFeuille()
    {
        QDir().mkpath(captures.path());
        QFile::remove(pdf);
        banc.v().CheminFichierProjet = "/home/bureau/Études/Maison Aubert.hvx";
        // 4 tables, so two pages; a few radiators with their texts.
        banc.Feuille(20);
        for (int k = 0; k < 20; k += 3) banc.Colonne(k, "1\xC2\xA0" "250", "600");
    }

    // The dialogs are answered by a Répondeur the test has started.
    Résultat Imprime()
    {
        ImprimanteQt imprimante(pdf);
        DialoguePaginationQt pagination;
        const OpérationsEnregistrement opérations = OpérationsEnregistrement::Système();
        MoyensImpression moyens{imprimante, pagination, ImageDeGrille, compteur, opérations, DessinDeGrille(imprimante)};
        return PrintFlexGrid(banc.r, 0, moyens);
    }
};

// The pixels on the page that are not white, in a box of the page given in points.
int Encre(const QImage& page, QRectF boîte)
{
    int n = 0;
    for (int y = static_cast<int>(boîte.top()); y < static_cast<int>(boîte.bottom()); ++y)
        for (int x = static_cast<int>(boîte.left()); x < static_cast<int>(boîte.right()); ++x)
            if (page.pixelColor(x, y).lightness() < 200) ++n;
    return n;
}

}  // namespace

TEST_F(ImpressionPdfFeuille, DeuxPagesTitrePiedsNumérotésEtLImageDeLaGrille)
{
    ASSERT_TRUE(EnregistreAtomiquement(compteur, "4\r\n"));
    Répondeur répondeur(true);
    const Résultat r = Imprime();
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(répondeur.dialoguesImprimante, 1);
    EXPECT_EQ(répondeur.propositions, QStringList{QStringLiteral("5")});

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 2);
    const QString page1 = document.getAllText(0).text();
    const QString page2 = document.getAllText(1).text();
    EXPECT_TRUE(page1.contains(QStringLiteral("Calcul des radiateurs à eau chaude."))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QStringLiteral("Maison Aubert - Page 5"))) << page1.toStdString();
    EXPECT_FALSE(page2.contains(QStringLiteral("Calcul des radiateurs"))) << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Maison Aubert - Page 6"))) << page2.toStdString();
    std::string octets;
    ASSERT_TRUE(LitFichier(compteur, octets));
    EXPECT_EQ(octets, "6\r\n");

    // A4 portrait; the grid's picture lies under the title, from 1100 twips (55 points) down.
    const QSizeF points = document.pagePointSize(0);
    EXPECT_NEAR(points.width(), 595, 2);
    EXPECT_NEAR(points.height(), 842, 2);
    for (int p = 0; p < 2; ++p) {
        QImage page(points.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, document.render(p, page.size()));
        page.save(captures.filePath(QStringLiteral("FeuilleImpression-%1.png").arg(p + 1)));
        // The grid's picture 1100 twips (55 points) below the printable area's top, the title
        // 500 twips (25 points) below it on the first page only, the footer near the bottom.
        std::vector<int> lignesEncrées;
        for (int y = 0; y < page.height(); ++y)
            if (Encre(page, QRectF(0, y, points.width(), 1)) > 0) lignesEncrées.push_back(y);
        ASSERT_FALSE(lignesEncrées.empty());
        const int hautGrille = p == 0 ? *std::find_if(lignesEncrées.begin(), lignesEncrées.end(),
                                                      [&](int y) { return y > lignesEncrées.front() + 20; })
                                      : lignesEncrées.front();
        if (p == 0) {
            EXPECT_NEAR(hautGrille - lignesEncrées.front(), 30, 3);
        }
        EXPECT_GT(Encre(page, QRectF(40, hautGrille, 500, 300)), 1000) << "page " << p + 1;
        EXPECT_GT(lignesEncrées.back(), 780) << "page " << p + 1;
    }
}

TEST_F(ImpressionPdfFeuille, DialogueImprimanteAnnuléRienNEstÉcrit)
{
    banc.f().SetTopRow(21);
    banc.f().SetRow(30);
    const std::uint64_t version = banc.f().Version();
    Répondeur répondeur(false);
    const Résultat r = Imprime();
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(répondeur.dialoguesImprimante, 1);
    EXPECT_TRUE(répondeur.propositions.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(compteur));
    EXPECT_EQ(banc.f().Version(), version);
}

// Every radiator's value prints in a cell of its own: equal neighbours (five radiators of one
// brand, the same room temperature, the same supply temperature) are all found in the text of the
// printed PDF, which keeps the grid's texts as texts.
TEST_F(ImpressionPdfFeuille, ChaqueValeurDansSaCellule)
{
    banc.Feuille(7);
    const char* locaux[] = {"Séjour", "Chambre 1", "Chambre 2", "Cuisine", "Bureau", "Entrée", "Bain"};
    for (int k = 0; k < 7; ++k) {
        const PlaceRadiateur p = banc.Colonne(k, std::to_string(900 + 37 * k), "600", k == 6 ? "55" : "60", "Ardental");
        banc.f().SetTextMatrix(p.ligneBase + DécalageLocal, p.colonne, locaux[k]);
    }
    ASSERT_TRUE(EnregistreAtomiquement(compteur, "0\r\n"));
    Répondeur répondeur(true);
    const Résultat r = Imprime();
    ASSERT_TRUE(r) << r.message;

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QString texte = document.getAllText(0).text();
    QImage page(document.pagePointSize(0).toSize() * 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, document.render(0, page.size()));
    page.save(captures.filePath(QStringLiteral("FeuilleValeursEgales.png")));
    EXPECT_EQ(texte.count(QStringLiteral("Ardental")), 7) << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("Essai")), 7) << texte.toStdString();
    for (const char* local : locaux) EXPECT_TRUE(texte.contains(QString::fromUtf8(local))) << local;
    // Ta 20 in each column, To 60 in six and 55 in one.
    EXPECT_GE(texte.count(QRegularExpression(QStringLiteral("\\b20\\b"))), 7) << texte.toStdString();
    EXPECT_GE(texte.count(QRegularExpression(QStringLiteral("\\b60\\b"))), 6) << texte.toStdString();
}
