#include "plateforme/ProgrammesQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A suite folder holding a program that leaves a mark in its working folder.
class SuiteTemporaire : public ::testing::Test {
protected:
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
        f.write(QByteArray("#!/bin/sh\ntouch ") + marque + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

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
    ASSERT_TRUE(programmes.LanceProgramme("MEZZALOR.EXE", "convertisseur"));
    EXPECT_TRUE(MarqueApparaît("lance-mezzalor"));
}

TEST_F(SuiteTemporaire, RefuseLesCheminsLesFichiersOrdinairesEtLesAbsents)
{
    ProgrammesQt programmes(dossier.path());
    // The radiator catalogues' folder, where the program "Calidrome.exe" is looked for.
    ASSERT_TRUE(QDir(dossier.path()).mkdir("Calidrome"));
    struct Cas { std::string nom, sousDossier, message; };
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
    for (const char* adresse : {"javascript:alert(1)", "file:///etc/passwd", "ftp://exemple.test/", "www.exemple.test",
                                "https://"}) {
        EXPECT_EQ(programmes.OuvreLien(adresse), RésultatOuverture::AdresseRefusée) << adresse;
    }
    EXPECT_EQ(programmes.OuvreDocument("/chemin/qui/n/existe/pas.hvx"), RésultatOuverture::FichierIntrouvable);
    EXPECT_EQ(programmes.OuvreDocument(""), RésultatOuverture::FichierIntrouvable);
}
