// Which file the PDF viewer opens: only a file of the suite folder, found without regard to case.
#include "browser/DocumentsAide.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(DocumentsAide, LeTitreEstLeNomSansDossier)
{
    EXPECT_EQ(TitreDocument("HV - Aide générale.pdf"), "HV - Aide générale.pdf");
    EXPECT_EQ(TitreDocument("Aide/HV - Aide générale.pdf"), "HV - Aide générale.pdf");
    // The backslash counts as a separator just as the slash does, so a path written the Windows
    // way is also cut down to its last name.
    EXPECT_EQ(TitreDocument("C:\\Suite\\Aide\\x.pdf"), "x.pdf");
}

TEST(DocumentsAide, LeDossierEtLeFichierSontTrouvésSansÉgardÀLaCasse)
{
    DossierTemporaire suite;
    // The names on disk differ in case from those asked below, accented letters included; the
    // result expected is the path as the disk spells it, not as it was asked.
    const fs::path aide = suite.Fichier("aide/hv - aide GÉNÉRALE.PDF", "%PDF-1.4");
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), suite.Chemin() / "Aide" / "", "HV - Aide générale.pdf"), aide);
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), suite.Chemin() / "AIDE", "hv - aide générale.pdf"), aide);
    const fs::path cahier = suite.Fichier("Cahiers Techniques/Ardental-Panneau Horizon.pdf", "%PDF-1.4");
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), suite.Chemin() / "cahiers techniques", "ardental-panneau horizon.pdf"),
              cahier);
}

TEST(DocumentsAide, RienHorsDuDossierDeLaSuiteNiHorsDuDossierNommé)
{
    DossierTemporaire suite, ailleurs;
    suite.Fichier("Aide/x.pdf", "%PDF");
    suite.Fichier("secret.pdf", "%PDF");
    ailleurs.Fichier("Aide/x.pdf", "%PDF");
    // A folder bearing a document's name: an entry that exists is not enough, a folder gives no
    // document.
    fs::create_directories(suite.Chemin() / "Aide" / "dossier.pdf");
    const fs::path aide = suite.Chemin() / "Aide";
    // "../secret.pdf" does lead to an existing file, one level above the named folder, so its
    // refusal does not come from a missing file.
    for (const std::string nom : {"../secret.pdf", "..", "Aide/x.pdf", "", "y.pdf", "dossier.pdf", "x.pdf\n"}) {
        EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), aide, nom), std::nullopt) << nom;
    }
    // The same folder and file names exist here, but outside the suite.
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), ailleurs.Chemin() / "Aide", "x.pdf"), std::nullopt);
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), suite.Chemin() / "Aide" / ".." / ".." , "x.pdf"), std::nullopt);
    EXPECT_EQ(DocumentÀAfficher(suite.Chemin(), suite.Chemin() / "Manquant", "x.pdf"), std::nullopt);
}

TEST(DocumentsAide, LeNomDuFichierDUneSérie)
{
    EXPECT_EQ(NomFichierSérie("Ardental", "Panneau Horizon", ".pdf"), "Ardental-Panneau Horizon.pdf");
    EXPECT_EQ(NomFichierSérie("Mirevaux", "Fonte Classique", ".jpg"), "Mirevaux-Fonte Classique.jpg");
    EXPECT_EQ(NomFichierSérie("..", "/x", ".pdf"), std::nullopt);
    // One backslash in the series is enough to give no name at all.
    EXPECT_EQ(NomFichierSérie("A", "b\\c", ".pdf"), std::nullopt);
}
