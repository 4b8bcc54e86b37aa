// Every window of Hydravex at the size it opens with, on the shipped example once calculated: no
// label, button, check box, list item, tab or frame title shows less than its whole text. Each
// window is kept as a picture in the build's captures folder for the eye.
#include "ControleTextes.h"
#include "browser/qt/AidesHydravex.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/FeuilleRadiateursHydravex.h"
#include "browser/qt/Frm_AideVideo.h"
#include "browser/qt/Frm_CourbeRegulation.h"
#include "browser/qt/Frm_LecteurPDF.h"
#include "browser/qt/Frm_ParametresCourbeRegulation.h"
#include "browser/qt/Frm_RadiateurFichierAcces.h"
#include "calculation/qt/BancHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "calculation/qt/Frm_CalculsReseaux.h"
#include "catalogues/qt/Bibliotheques.h"
#include "catalogues/qt/Frm_BibliothequeRobinetsRadiateurs.h"
#include "catalogues/qt/Frm_BibliothequeTubes.h"
#include "catalogues/qt/Frm_Tarif.h"
#include "colourwheel/qt/Frm_CouleurSelection.h"
#include "editor/qt/Frm_Coller.h"
#include "mainwindow/qt/Frm_CalculKV.h"
#include "mainwindow/qt/Frm_PertesParticulieres.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/qt/Frm_Pagination.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "reports/qt/FenetresRapports.h"
#include "reports/qt/Frm_CourbePompe.h"
#include "reports/qt/Frm_Metre.h"
#include "reports/qt/Frm_Recapitulation.h"

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TextesFenêtres : public ::testing::Test {
protected:
    BancHydravex banc;

    // The main window shown with the shipped example open (its timer stopped, so that nothing
    // saves or redraws behind the checks), and the settings window opened.
    void OuvreLExemple(Form1& f)
    {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.Timer1->stop();
        banc.Ouvre(banc.Exemple());
        f.MnuCalculs->trigger();
    }
    QStringList coupés;

    TextesFenêtres()
    {
        InstalleRapports();
        InstalleCourbeRégulation();
        InstalleAidesHydravex();
        InstalleBibliothèques();
        InstalleFeuilleRadiateursCalculs();
        InstalleFeuilleRadiateurs([] { MontreCourbePompe(Form1::instance(), false); });
    }
    ~TextesFenêtres() override
    {
        for (Récapitulation g : {Récapitulation::Robinets, Récapitulation::Tuyaux})
            delete FenetreRecapitulation::Existante(g);
        delete Frm_Metre::Existante();
        delete Frm_CourbePompe::Existante();
        delete Frm_CourbeRegulation::Existante();
        delete Frm_ParametresCourbeRegulation::Existante();
        Frm_RadiateursCalculs::détruitInstance();
        Frm_CalculsReseaux::détruitInstance();
        Frm_Calculs::détruitInstance();
        Form1::DéfinitFeuilleRadiateurs({});
        Frm_RadiateursCalculs::DéfinitRappels({});
        Form1::DéfinitRapports({});
    }

    // The window shown as it opens (its own size), its clipped texts noted under its name.
    void Vérifie(QWidget& w, const QString& nom)
    {
        if (!w.isVisible()) w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w))
            << nom.toStdString() << (banc.faux.dialogues.messages.empty() ? "" : " : " + banc.faux.dialogues.messages.back().texte);
        QCoreApplication::processEvents();
        for (const QString& ligne : TextesCoupés(w)) coupés << nom + QStringLiteral(" : ") + ligne;
        const QString dossier = QStringLiteral(CALORVANE_SUITE_DIR "/../captures");
        QDir().mkpath(dossier);
        w.grab().save(dossier + QStringLiteral("/Textes-") + nom + QStringLiteral(".png"));
    }

    // A grid's cells, page after page down and across the whole grid: its clipped cells noted
    // under the window's name, each text once.
    void VérifieGrille(GrilleWidget& grille, const QString& nom)
    {
        QScrollBar* verticale = grille.barreVerticale();
        QScrollBar* horizontale = grille.barreHorizontale();
        QStringList lignes;
        // A group title merged over several columns shows only the part of its group in view: it
        // is cut only when no sideways position shows it whole. Hence one column at a time.
        QSet<QString> titresCoupés, titresEntiers;
        const int fixes = grille.grille().FixedRows();
        for (int haut = verticale->minimum();; haut += std::max(1, verticale->pageStep())) {
            verticale->setValue(std::min(haut, verticale->maximum()));
            for (int gauche = horizontale->minimum();; ++gauche) {
                horizontale->setValue(std::min(gauche, horizontale->maximum()));
                grille.Actualiser();
                const QTableView& vue = *grille.vue();
                QSet<QString> titresCoupésIci;
                for (const QString& ligne : CellulesCoupées(vue)) {
                    // The view's cell numbers change with the scroll; the text and sizes do not.
                    const int début = ligne.indexOf(QStringLiteral("«"));
                    const int rangée = ligne.mid(ligne.indexOf(QLatin1Char('(')) + 1).section(QLatin1Char(','), 0, 0).toInt();
                    const QString texte = ligne.mid(début + 1, ligne.indexOf(QStringLiteral("»")) - début - 1);
                    if (rangée < fixes) {
                        titresCoupésIci << texte;
                        titresCoupés << nom + QStringLiteral(" : ") + ligne.mid(début);
                    } else {
                        lignes << nom + QStringLiteral(" : ") + ligne.mid(début);
                    }
                }
                for (int r = 0; r < fixes; ++r)
                    for (int c = 0; c < vue.model()->columnCount(); ++c) {
                        QString t = vue.model()->index(r, c).data().toString();
                        t.replace(QLatin1Char('\n'), QStringLiteral(" / "));
                        if (!t.isEmpty() && !titresCoupésIci.contains(t)) titresEntiers << t;
                    }
                if (gauche >= horizontale->maximum()) break;
            }
            if (haut >= verticale->maximum()) break;
        }
        for (const QString& ligne : titresCoupés) {
            const int début = ligne.indexOf(QStringLiteral("«"));
            if (!titresEntiers.contains(ligne.mid(début + 1, ligne.indexOf(QStringLiteral("»")) - début - 1))) lignes << ligne;
        }
        verticale->setValue(verticale->minimum());
        horizontale->setValue(horizontale->minimum());
        lignes.removeDuplicates();
        coupés << lignes;
    }
};

}  // namespace

// The results sheet of the calculated example, every row and every column: each title and each
// value (a location, a room name, a temperature) shows whole in its cell.
TEST_F(TextesFenêtres, AucuneCelluleCoupéeDansLaFeuilleDeRésultats)
{
    Form1& f = Form1::instance();
    ASSERT_NO_FATAL_FAILURE(OuvreLExemple(f));
    Frm_Calculs::instance().Command1->click();
    ASSERT_TRUE(banc.faux.dialogues.messages.empty()) << banc.faux.dialogues.messages.front().texte;
    Frm_CalculsReseaux& résultats = Frm_CalculsReseaux::instance();
    résultats.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&résultats));
    QCoreApplication::processEvents();
    GrilleWidget& grille = *résultats.FlexGrid1;
    ASSERT_GT(grille.grille().Rows(), 20);
    ASSERT_TRUE(grille.barreHorizontale()->isVisible()) << "la feuille est plus large que la fenêtre";
    VérifieGrille(grille, QStringLiteral("Frm_CalculsReseaux"));
    EXPECT_TRUE(coupés.isEmpty()) << coupés.join(QLatin1Char('\n')).toStdString();
    // The export button still covers the empty title cell of the first column.
    EXPECT_EQ(résultats.Command1->geometry(), grille.RectangleCellule(0, 1));
    // The sheet for the eye: its first columns, then scrolled to its last ones.
    const QString dossier = QStringLiteral(CALORVANE_SUITE_DIR "/../captures");
    QDir().mkpath(dossier);
    grille.grille().SetTopRow(grille.grille().Rows() / 2);
    grille.Actualiser();
    résultats.grab().save(dossier + QStringLiteral("/Textes-Frm_CalculsReseaux-feuille-1.png"));
    grille.barreHorizontale()->setValue(grille.barreHorizontale()->maximum());
    grille.Actualiser();
    résultats.grab().save(dossier + QStringLiteral("/Textes-Frm_CalculsReseaux-feuille-2.png"));
}

TEST_F(TextesFenêtres, AucunTexteCoupéDansLesFenêtresDeHydravex)
{
    Form1& f = Form1::instance();
    ASSERT_NO_FATAL_FAILURE(OuvreLExemple(f));
    Vérifie(Frm_Calculs::instance(), QStringLiteral("Frm_Calculs"));
    Frm_Calculs::instance().Command1->click();
    ASSERT_TRUE(banc.faux.dialogues.messages.empty()) << banc.faux.dialogues.messages.front().texte;

    // The panel with a radiator's cell, then with a pipe's.
    f.SélectionneCellule(94, 90);
    Vérifie(f, QStringLiteral("Form1-radiateur"));
    f.SélectionneCellule(100, 88);
    Vérifie(f, QStringLiteral("Form1-tube"));

    Vérifie(Frm_CalculsReseaux::instance(), QStringLiteral("Frm_CalculsReseaux"));
    Frm_RadiateursCalculs& feuille = Frm_RadiateursCalculs::instance();
    Vérifie(feuille, QStringLiteral("Frm_RadiateursCalculs"));
    feuille.SSTab3Onglets->setCurrentIndex(1);
    Vérifie(feuille, QStringLiteral("Frm_RadiateursCalculs-recapitulation"));
    feuille.SSTab3Onglets->setCurrentIndex(0);
    feuille.hide();

    // The heating curve as the sheet opens it: its parameters first (looked at, then validated).
    QTimer::singleShot(0, [&] {
        Frm_ParametresCourbeRegulation& paramètres = Frm_ParametresCourbeRegulation::Instance(f);
        Vérifie(paramètres, QStringLiteral("Frm_ParametresCourbeRegulation"));
        paramètres.Command1->click();
    });
    MontreCourbeRégulation(f, false);
    // (The curve window itself is a picture and its menu.)
    if (Frm_CourbeRegulation* courbe = Frm_CourbeRegulation::Existante()) courbe->hide();
    banc.faux.dialogues.messages.clear();
    Vérifie(Frm_CourbePompe::Instance(f), QStringLiteral("Frm_CourbePompe"));
    Vérifie(Frm_Metre::Affiche(f), QStringLiteral("Frm_Metre"));
    Vérifie(FenetreRecapitulation::Affiche(f, Récapitulation::Robinets), QStringLiteral("Recapitulation-radiateurs"));
    Vérifie(FenetreRecapitulation::Affiche(f, Récapitulation::Tuyaux), QStringLiteral("Recapitulation-tuyaux"));

    const Couleur inactive = f.Variables().CouleurInactive;
    Frm_CalculKV kv(inactive, &f);
    Vérifie(kv, QStringLiteral("Frm_CalculKV"));
    Frm_PertesParticulières pertes("", inactive, &f);
    Vérifie(pertes, QStringLiteral("Frm_PertesParticulieres"));
    Vérifie(Frm_ListeLocaux::instance(), QStringLiteral("Frm_ListeLocaux"));
    Vérifie(Frm_Coller::instance(), QStringLiteral("Frm_Coller"));
    Frm_Coller::instance().hide();
    Frm_Pagination pagination(&f);
    Vérifie(pagination, QStringLiteral("Frm_Pagination"));
    Vérifie(Frm_CouleurSelection::instance(), QStringLiteral("Frm_CouleurSelection"));
    Vérifie(Frm_BibliothequeTubes::instance(), QStringLiteral("Frm_BibliothequeTubes"));
    Vérifie(Frm_BibliothequeRobinetsRadiateurs::instance(), QStringLiteral("Frm_BibliothequeRobinetsRadiateurs"));
    Vérifie(Frm_Tarif::instance(), QStringLiteral("Frm_Tarif"));
    Vérifie(Frm_AideVideo::instance(), QStringLiteral("Frm_AideVideo"));
    Vérifie(Frm_LecteurPDF::instance(), QStringLiteral("Frm_LecteurPDF"));

    // The catalogue browser, modal over the sheet: looked at while it is up.
    bool vu = false;
    QTimer::singleShot(0, [&] {
        if (Frm_RadiateurFichierAcces* n = Frm_RadiateurFichierAcces::Instance()) {
            Vérifie(*n, QStringLiteral("Frm_RadiateurFichierAcces"));
            vu = true;
            n->close();
        }
    });
    feuille.show();
    feuille.Command1[1]->click();
    EXPECT_TRUE(vu);

    EXPECT_TRUE(coupés.isEmpty()) << coupés.join(QLatin1Char('\n')).toStdString();

    for (QWidget* w : std::initializer_list<QWidget*>{&Frm_CouleurSelection::instance(), &Frm_BibliothequeTubes::instance(),
                                                     &Frm_BibliothequeRobinetsRadiateurs::instance(), &Frm_Tarif::instance(),
                                                     &Frm_AideVideo::instance(), &Frm_LecteurPDF::instance(),
                                                     &Frm_ListeLocaux::instance()})
        w->hide();
    Frm_CouleurSelection::détruitInstance();
    Frm_BibliothequeTubes::détruitInstance();
    Frm_BibliothequeRobinetsRadiateurs::détruitInstance();
    Frm_Tarif::détruitInstance();
    Frm_AideVideo::détruitInstance();
    Frm_LecteurPDF::détruitInstance();
}
