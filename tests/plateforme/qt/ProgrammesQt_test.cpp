/*
 * Launches programs, links and documents through ProgrammesQt with real files and real processes.
 * A launched program runs apart from the test, so success is seen by its effect: a script leaves a
 * mark file in its working folder, or BureauFactice reports what the opener received. The fixture
 * builds a fresh suite folder for each of its tests, and the refusal cases compare exact messages
 * or result values, so changing a wording in ProgrammesQt means changing it here too.
 */
#include "plateforme/ProgrammesQt.h"

#include "BureauFactice.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A suite folder holding a program that leaves a mark in its working folder.
class SuiteTemporaire : public ::testing::Test {
protected:
    // Lays out one program at the top, one in a subfolder and one plain file without execute
    // permission. The program names are in lower case, so requests written in another case show
    // that the search ignores it.
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        const QDir d(dossier.path());
        ÉcritProgramme(d.filePath("tessivar"), "lance-tessivar");
        ASSERT_TRUE(d.mkdir("Convertisseur"));
        ÉcritProgramme(d.filePath("Convertisseur/mezzalor"), "lance-mezzalor");
        QFile texte(d.filePath("Notes.txt"));
        ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
        texte.write("pas un programme\n");
    }

    static void ÉcritProgramme(const QString& chemin, const char* marque)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The mark has a relative name, so it lands in whatever folder the process was started in;
        // that is how the working folder is checked.
        f.write(QByteArray("#!/bin/sh\ntouch ") + marque + "\n");
        // Closed before the launch because Linux refuses to execute a file that is still open for
        // writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Looks at the top of the suite folder even for a program kept in a subfolder: mezzalor lives
    // in Convertisseur but must run from the suite's folder. Events are processed while waiting,
    // and the wait ends as soon as the mark exists.
    bool MarqueApparaît(const char* marque)
    {
        const QString chemin = QDir(dossier.path()).filePath(marque);
        return QTest::qWaitFor([&] { return QFile::exists(chemin); }, 5000);
    }

    QTemporaryDir dossier;
};

}  // namespace

TEST_F(SuiteTemporaire, TrouveLeProgrammeSansÉgardÀLaCasseEtLeLanceDansLeDossierDeLaSuite)
{
    ProgrammesQt programmes(dossier.path());
    const Résultat r = programmes.LanceProgramme("Tessivar");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(MarqueApparaît("lance-tessivar"));
}

TEST_F(SuiteTemporaire, UnNomEnExeTrouveLeProgrammeSansExtension)
{
    ProgrammesQt programmes(dossier.path());
    // Both names need adapting: the .EXE ending is dropped and the case ignored to reach mezzalor,
    // and the subfolder is matched to Convertisseur in the same way.
    ASSERT_TRUE(programmes.LanceProgramme("MEZZALOR.EXE", "convertisseur"));
    EXPECT_TRUE(MarqueApparaît("lance-mezzalor"));
}

TEST_F(SuiteTemporaire, RefuseLesCheminsLesFichiersOrdinairesEtLesAbsents)
{
    ProgrammesQt programmes(dossier.path());
    // The radiator catalogues' folder, where the program "Calidrome.exe" is looked for.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("Calidrome"));
    struct Cas { std::string nom, sousDossier, message; };
    // Three kinds of refusal. A name or subfolder that could leave the suite is refused before any
    // search, which is why the existing tessivar is refused with "..". Something found that cannot
    // be run is reported by its full path, so "Calidrome.exe" gives the path of the folder
    // Calidrome. Anything else is reported as not found, under the name as requested.
    const std::vector<Cas> cas = {
        {"../x", "", "Nom de programme refusé : ../x"},
        {"a/b", "", "Nom de programme refusé : a/b"},
        {"..", "", "Nom de programme refusé : .."},
        {"tessivar", "..", "Nom de programme refusé : tessivar"},
        {"mezzalor", "Convertisseur/..", "Nom de programme refusé : mezzalor"},
        {"Notes.txt", "", "Ce fichier n'est pas un programme : " + QDir(dossier.path()).filePath("Notes.txt").toStdString()},
        {"Convertisseur", "", "Ce fichier n'est pas un programme : " + QDir(dossier.path()).filePath("Convertisseur").toStdString()},
        {"Calidrome.exe", "", "Ce fichier n'est pas un programme : " + QDir(dossier.path()).filePath("Calidrome").toStdString()},
        {"Ventrabel.exe", "", "Programme introuvable : Ventrabel.exe"},
        {"mezzalor", "Absent", "Programme introuvable : mezzalor"},
    };
    for (const Cas& c : cas) {
        const Résultat r = programmes.LanceProgramme(c.nom, c.sousDossier);
        EXPECT_FALSE(r) << c.nom;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(ProgrammesQt, LesLiensHorsWebEtLesDocumentsAbsentsSontRefusés)
{
    ProgrammesQt programmes(QDir::tempPath());
    // The last two addresses fail for lack of a part, not for a foreign scheme: one has no scheme
    // at all, the other has https but no host.
    for (const char* adresse : {"javascript:alert(1)", "file:///etc/passwd", "ftp://exemple.test/", "www.exemple.test",
                                "https://"}) {
        EXPECT_EQ(programmes.OuvreLien(adresse), RésultatOuverture::AdresseRefusée) << adresse;
    }
    EXPECT_EQ(programmes.OuvreDocument("/chemin/qui/n/existe/pas.hvx"), RésultatOuverture::FichierIntrouvable);
    // An empty path counts as a missing file.
    EXPECT_EQ(programmes.OuvreDocument(""), RésultatOuverture::FichierIntrouvable);
}

// A desktop whose opener starts but which has no program for the document's type: the document
// is not said opened (the export then asks where to keep its workbook). Where the desktop cannot
// be asked, the opener decides as before. On a real X11 display (ctest runs it under xvfb-run;
// offscreen Qt opens no document, so it is skipped).
TEST(SurX11, UnDocumentNEstDitOuvertQueSiLeBureauAUnProgrammePourSonType)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString classeur = QDir(dossier.path()).filePath("Calcul des canalisations.xlsx");
    {
        // The inner scope closes the file, so its bytes are on disk before the document is opened.
        QFile f(classeur);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
    }
    BureauFactice bureau;
    ASSERT_TRUE(bureau.Valide());
    using A = BureauFactice::Association;
    // Only Aucune, where the desktop answers that no program is associated, prevents the launch.
    // Échec and SansXdgMime give no usable answer, so the opener is still started and the document
    // counts as opened.
    const struct {
        A association;
        RésultatOuverture attendu;
        bool ouvreurLancé;
    } cas[] = {
        {A::Aucune, RésultatOuverture::Échec, false},
        {A::Programme, RésultatOuverture::Ouvert, true},
        {A::Échec, RésultatOuverture::Ouvert, true},
        {A::SansXdgMime, RésultatOuverture::Ouvert, true},
    };
    ProgrammesQt programmes(QDir::tempPath());
    for (const auto& c : cas) {
        const int n = static_cast<int>(c.association);
        // The desktop must be set up for the round before OuvreDocument consults it.
        bureau.Prépare(c.association);
        EXPECT_EQ(programmes.OuvreDocument(classeur.toStdString()), c.attendu) << n;
        if (c.association != A::SansXdgMime) {
            EXPECT_EQ(bureau.Question(), "query default application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
                << n;
        }
        // 5000 ms is a ceiling for an opener that should start; 500 ms is the time during which
        // one that should not start must stay silent.
        const std::optional<QString> ouvert = bureau.Ouvert(c.ouvreurLancé ? 5000 : 500);
        ASSERT_EQ(ouvert.has_value(), c.ouvreurLancé) << n;
        if (ouvert) {
            // Compares only the last word of the file name, which has no blanks, so the check
            // holds whether the opener receives the blanks as they are or encoded.
            EXPECT_TRUE(ouvert->contains("canalisations.xlsx")) << n << " " << ouvert->toStdString();
        }
    }
}
