// The PDF viewer: one window reloaded by each call, sized from the screen, silent on errors; and
// the main window's "Aide" menu reaching it as the program installs it.
#include "SuiteDeTest.h"

#include "NavigateurOuvert.h"
#include "browser/FeuilleFactice.h"
#include "browser/qt/AidesHydravex.h"
#include "browser/qt/Frm_LecteurPDF.h"
#include "browser/qt/PanneauCatalogue.h"
#include "mainwindow/qt/Form1.h"
#include "socle/DossierTemporaire.h"

#include <QAction>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QComboBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Drives the single viewer window through its loads and checks what a user would see: title, page
// count, geometry and painted text. Most documents pass through
// LeLecteurSeStabiliseMontreEtSeFerme, which opens one, lets the layout settle, waits for dark
// pixels, then closes the window and checks that the instance is gone. The instance is global to
// the process, so a test that leaves it open declares a Fermeture after its SuiteDeTest; locals
// die in reverse order, and the viewer goes before the suite it was opened under.
struct Fermeture {
    ~Fermeture() { Frm_LecteurPDF::détruitInstance(); }
};

// A PDF of `pages` pages, each numbered.
std::string PdfDePages(int pages)
{
    // The inner block ends the painter, then the writer, then the buffer, before the bytes are
    // read. A PDF gets its page tree and trailer when painting ends, so returning from inside the
    // block would give a truncated file.
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter écrivain(&tampon);
        écrivain.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&écrivain);
        for (int i = 1; i <= pages; ++i) {
            // The writer starts on a first page of its own, so a break comes before page 2 and
            // later: 300 pages take 299 calls, and one page takes none.
            if (i > 1) écrivain.newPage();
            p.drawText(100, 100, QStringLiteral("Page %1").arg(i));
        }
    }
    return octets.toStdString();
}

// The documents the suite ships: the technical sheets of both folders and the general help.
std::vector<std::pair<fs::path, std::string>> PdfLivrés()
{
    // Folder and file name stay apart because ChargeFichier takes them as two arguments. A sheet
    // present in both technical folders is listed twice, once per folder, and a missing folder
    // makes directory_iterator throw, which fails the calling test.
    std::vector<std::pair<fs::path, std::string>> pdf;
    for (const char* dossier : {"Cahiers Techniques", "CahiersTechniques", "Aide"})
        for (const auto& entrée : fs::directory_iterator(SuiteLivrée() / dossier))
            if (entrée.path().extension() == ".pdf") pdf.emplace_back(SuiteLivrée() / dossier, entrée.path().filename().string());
    return pdf;
}

// Counts the resizes of a widget.
struct CompteRedimensionnements : QObject {
    explicit CompteRedimensionnements(QWidget* w) { w->installEventFilter(this); }
    // Returning false lets the event continue to the widget: the filter counts the resizes without
    // changing the layout being measured.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) ++n;
        return false;
    }
    int n = 0;
};

// A viewer that lays itself out without end never gives the event loop back: the test says so
// and stops, rather than waiting for ever.
class Chien {
public:
    // The watch runs on its own thread because a stuck layout holds the GUI thread, where no timer
    // could fire. It cannot interrupt that thread, so after 60 seconds it prints the document's
    // name and aborts the whole test program.
    explicit Chien(std::string nom)
        : fil_([this, nom] {
              std::unique_lock verrou(m_);
              // The predicate is tested before sleeping and at each wake-up, so a test that ends
              // before this thread first waits is seen at once, and a spurious wake-up does not
              // end the watch.
              if (!fin_.wait_for(verrou, std::chrono::seconds(60), [this] { return fini_; })) {
                  std::fprintf(stderr, "%s : le lecteur ne rend plus la main\n", nom.c_str());
                  std::abort();
              }
          })
    {
    }
    ~Chien()
    {
        {
            // The flag changes under the lock so that the notification cannot fall between the
            // thread's test of it and its sleep. The join must follow: destroying a joinable
            // std::thread terminates the program.
            std::lock_guard verrou(m_);
            fini_ = true;
        }
        fin_.notify_one();
        fil_.join();
    }

private:
    std::mutex m_;
    std::condition_variable fin_;
    bool fini_ = false;
    // Declared last because members are initialised in declaration order: the thread starts at
    // once and uses the mutex, the condition and the flag, which must already exist.
    std::thread fil_;
};

// The viewer once `ouvre` has loaded a document: it settles (its view stops resizing itself while
// events are let through), its first page is painted (dark text on the page), and its close
// unloads it.
void LeLecteurSeStabiliseMontreEtSeFerme(const std::string& nom, const std::function<void()>& ouvre)
{
    // Started before the document is opened, so that a load that never returns is caught too; it
    // covers the whole function, painting included.
    Chien chien(nom);
    ouvre();
    ASSERT_TRUE(Frm_LecteurPDF::existe()) << nom;
    Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();
    ASSERT_EQ(lecteur.Document()->status(), QPdfDocument::Status::Ready) << nom;
    // The viewport is watched rather than the view, since it is the viewport that shrinks and
    // grows when a scroll bar appears or goes.
    QWidget* vue = lecteur.PDFReader1->viewport();
    CompteRedimensionnements compte(vue);
    // A fixed number of turns keeps the loop finite even if each resize posts another. Up to four
    // resizes pass as normal settling; a view that flips at each turn would reach about 60.
    for (int i = 0; i < 60; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_LT(compte.n, 5) << nom << " : la vue se redimensionne sans fin";
    // Samples one pixel in four and stops at the first one darker than grey 90 out of 255, which
    // white paper and a light background do not reach. It is polled for up to 10 seconds, as a
    // page may be painted some time after its document is ready.
    const auto pageMontrée = [&] {
        const QImage image = vue->grab().toImage();
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (qGray(image.pixel(x, y)) < 90) return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(pageMontrée, 10000)) << nom << " : première page non dessinée";
    lecteur.close();
    // The deletion is only posted by the close, and Qt holds such events back until control
    // returns to an event loop. Flushing them here makes the next check meaningful and lets the
    // next call start with a new window. The reference above is dead from this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Frm_LecteurPDF::existe()) << nom;
}

}  // namespace

TEST(Frm_LecteurPDF, ChaqueDocumentLivréEtUnePageSeuleSeMontrentEtSeFerment)
{
    // A single portrait page fills the view's height almost exactly at the view's width: the
    // case where a scroll bar that comes and goes would change the fit at each turn.
    DossierTemporaire dossier;
    dossier.Fichier("Cahiers Techniques/Une-Page.pdf", PdfDePages(1));
    {
        // This suite ends with its block, before another is set up on the shipped folder. The
        // temporary folder is declared outside and so outlives it.
        SuiteDeTest suite(dossier.Chemin());
        LeLecteurSeStabiliseMontreEtSeFerme("Une-Page.pdf", [&] {
            Frm_LecteurPDF::instance().ChargeFichier(dossier.Chemin() / "Cahiers Techniques", "Une-Page.pdf");
        });
    }
    SuiteDeTest suite(SuiteLivrée());
    const auto livrés = PdfLivrés();
    // Without a minimum, an empty folder would let the loop below pass without showing a single
    // document.
    ASSERT_GE(livrés.size(), 5u);
    for (const auto& [dossierPdf, fichier] : livrés)
        LeLecteurSeStabiliseMontreEtSeFerme(fichier, [&] { Frm_LecteurPDF::instance().ChargeFichier(dossierPdf, fichier); });
    EXPECT_TRUE(suite.faux.dialogues.messages.empty());
}

TEST(Frm_LecteurPDF, LesCahiersDuNavigateurModalSeMontrentEtSeFerment)
{
    SuiteDeTest suite(SuiteLivrée());
    FeuilleFactice feuille;
    feuille.Radiateur(6, 3, "1 200", "20", "", "", "");
    PendantQueLaFenêtreEstOuverte([&] { Frm_RadiateurFichierAcces::OuvreParClicDroit(feuille, RGB(255, 255, 225)); }, [&] {
        Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
        ASSERT_NE(f, nullptr);
        PanneauCatalogue* p = f->Panneau;
        for (int marque = 0; marque < p->Combo2->count(); ++marque) {
            p->Combo2->setCurrentIndex(marque);
            // Qt emits activated for a user's choice but not for setCurrentIndex, so the test
            // sends it by hand. The series list depends on the brand, which is why its count is
            // read again after each brand.
            emit p->Combo2->activated(marque);
            for (int série = 0; série < p->Combo3->count(); ++série) {
                p->Combo3->setCurrentIndex(série);
                emit p->Combo3->activated(série);
                LeLecteurSeStabiliseMontreEtSeFerme(
                    p->Combo2->currentText().toStdString() + "-" + p->Combo3->currentText().toStdString(),
                    [&] { p->Command8->click(); });
            }
        }
    });
    Frm_RadiateurFichierAcces::Ferme();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same on a real X11 display with a window manager (ctest runs these under xvfb-run and
// openbox; offscreen they are skipped).
TEST(SurX11, LeLecteurMontreChaqueDocumentLivréDepuisLeMenuEtLeNavigateur)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    SuiteDeTest suite(SuiteLivrée());
    for (const auto& [dossierPdf, fichier] : PdfLivrés()) {
        LeLecteurSeStabiliseMontreEtSeFerme(fichier, [&] {
            Frm_LecteurPDF::instance().ChargeFichier(dossierPdf, fichier);
            // Under a window manager a window is mapped some time after it is shown; waiting here
            // keeps that first resize out of the count that follows.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frm_LecteurPDF::instance()));
        });
    }
    FeuilleFactice feuille;
    feuille.Radiateur(6, 3, "1 200", "20", "", "", "");
    PendantQueLaFenêtreEstOuverte([&] { Frm_RadiateurFichierAcces::OuvreParClicDroit(feuille, RGB(255, 255, 225)); }, [&] {
        Frm_RadiateurFichierAcces* f = Frm_RadiateurFichierAcces::Instance();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        LeLecteurSeStabiliseMontreEtSeFerme("Doc. pdf", [&] {
            f->Panneau->Command8->click();
            ASSERT_TRUE(Frm_LecteurPDF::existe());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frm_LecteurPDF::instance()));
        });
    });
    Frm_RadiateurFichierAcces::Ferme();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Frm_LecteurPDF, DeuxChargementsGardentUneFenêtreAvecLeSecondDocument)
{
    SuiteDeTest suite(SuiteLivrée());
    Fermeture fermeture;
    // Asking whether the viewer exists must not create it, whereas instance() does. The test thus
    // also relies on earlier ones having left no viewer behind.
    EXPECT_FALSE(Frm_LecteurPDF::existe());
    Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();
    EXPECT_EQ(lecteur.windowTitle(), QStringLiteral("Form2"));

    // The empty last component leaves a separator at the end of the folder path; the load must
    // work with it as it does without.
    lecteur.ChargeFichier(SuiteLivrée() / "Cahiers Techniques" / "", "Ardental-Panneau Horizon.pdf");
    EXPECT_TRUE(lecteur.isVisible());
    EXPECT_EQ(lecteur.windowTitle(), QStringLiteral("Ardental-Panneau Horizon.pdf"));
    EXPECT_EQ(lecteur.Document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(lecteur.Document()->pageCount(), 2);

    // Folder and file are spelt in another case than on disk: both must still be found, and the
    // title keeps the spelling asked for.
    Frm_LecteurPDF::instance().ChargeFichier(SuiteLivrée() / "cahiers techniques", "mirevaux-FONTE classique.pdf");
    EXPECT_EQ(&Frm_LecteurPDF::instance(), &lecteur);
    EXPECT_EQ(lecteur.windowTitle(), QStringLiteral("mirevaux-FONTE classique.pdf"));
    ASSERT_EQ(lecteur.Document()->status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(lecteur.Document()->getAllText(0).text().contains(QStringLiteral("Fonte Classique")));
    EXPECT_TRUE(lecteur.PDFReader1->pageMode() == QPdfView::PageMode::MultiPage);
    EXPECT_TRUE(lecteur.PDFReader1->zoomMode() == QPdfView::ZoomMode::FitToWidth);
    EXPECT_TRUE(suite.faux.dialogues.messages.empty());
}

TEST(Frm_LecteurPDF, LaFenêtreSeDimensionneDepuisLaHauteurDeLÉcran)
{
    SuiteDeTest suite(SuiteLivrée());
    Fermeture fermeture;
    Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();
    lecteur.ChargeFichier(SuiteLivrée() / "Aide", "HV - Aide générale.pdf");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lecteur));
    const int hauteurÉcran = lecteur.screen()->geometry().height();
    // Control: screen − 1 200 twips high, as wide as an A4 page of that height plus 380 twips.
    const double h = hauteurÉcran * 15.0 - 1200;
    EXPECT_NEAR(lecteur.PDFReader1->height(), h / 15, 1);
    EXPECT_NEAR(lecteur.PDFReader1->width(), ((h - 300) / (297.0 / 210.0) + 380) / 15, 1);
    EXPECT_EQ(lecteur.PDFReader1->pos(), QPoint(0, 0));
    EXPECT_EQ(lecteur.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_NEAR(lecteur.frameGeometry().height(), (h + 600) / 15, 1);
    // A fixed window: neither minimised nor maximised, above the others, no task-bar entry.
    EXPECT_EQ(lecteur.minimumSize(), lecteur.maximumSize());
    EXPECT_FALSE(lecteur.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(lecteur.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(lecteur.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Window types share bits, so the whole type field is compared instead of testing one flag.
    EXPECT_EQ(lecteur.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(lecteur.windowIcon().isNull());
}

TEST(Frm_LecteurPDF, UnDocumentManquantOuIllisibleLaisseLaFenêtreVideEtTitrée)
{
    DossierTemporaire dossier;
    dossier.Fichier("Aide/abîmé.pdf", "%PDF-1.4 ceci n'est pas un PDF");
    dossier.Fichier("Aide/Long.pdf", PdfDePages(300));
    dossier.Fichier("secret.pdf", PdfDePages(1));
    SuiteDeTest suite(dossier.Chemin());
    Fermeture fermeture;
    Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();

    // A long document is loaded first so that the zero pages expected from the first failing case
    // prove that the old one was dropped.
    lecteur.ChargeFichier(dossier.Chemin() / "Aide", "Long.pdf");
    EXPECT_EQ(lecteur.Document()->pageCount(), 300);
    struct Cas {
        fs::path dossier;
        std::string fichier;
    };
    // In order: no such file, a PDF header with nothing valid behind it, no such folder, and a
    // name that climbs out of its folder. The last file exists and is readable, yet must not load;
    // its title is the bare "secret.pdf".
    for (const Cas& c : {Cas{dossier.Chemin() / "Aide", "HV - Aide générale.pdf"}, Cas{dossier.Chemin() / "Aide", "abîmé.pdf"},
                         Cas{dossier.Chemin() / "Manquant", "x.pdf"}, Cas{dossier.Chemin() / "Aide", "../secret.pdf"}}) {
        lecteur.ChargeFichier(c.dossier, c.fichier);
        EXPECT_TRUE(lecteur.isVisible()) << c.fichier;
        EXPECT_EQ(lecteur.windowTitle().toStdString(), fs::path(c.fichier).filename().string());
        EXPECT_EQ(lecteur.Document()->pageCount(), 0) << c.fichier;
    }
    EXPECT_TRUE(suite.faux.dialogues.messages.empty());
    // The close box unloads it; a later call makes it again.
    lecteur.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Frm_LecteurPDF::existe());
}

TEST(Frm_LecteurPDF, LeMenuAideMontreLAideLivréeDansLeLecteur)
{
    SuiteDeTest suite(SuiteLivrée());
    InstalleAidesHydravex();
    {
        Form1& f = Form1::instance();
        // Triggering the action follows the same path as choosing the menu entry, without opening
        // a menu.
        f.Mnu_AideUtilisation->trigger();
        ASSERT_TRUE(Frm_LecteurPDF::existe());
        Frm_LecteurPDF& lecteur = Frm_LecteurPDF::instance();
        EXPECT_EQ(lecteur.parentWidget(), &f);
        EXPECT_EQ(lecteur.windowTitle(), QStringLiteral("HV - Aide générale.pdf"));
        ASSERT_EQ(lecteur.Document()->status(), QPdfDocument::Status::Ready);
        EXPECT_GE(lecteur.Document()->pageCount(), 2);
        EXPECT_TRUE(lecteur.Document()->getAllText(0).text().contains(QStringLiteral("Dessiner le réseau")));
        EXPECT_TRUE(suite.faux.dialogues.messages.empty());
    }
    // The viewer is a child of the main window, which would delete it too, so it goes first. The
    // empty reader then keeps the installed one from reaching later tests.
    Frm_LecteurPDF::détruitInstance();
    Form1::détruitInstance();
    Form1::DéfinitLecteurPDF({});
}
