// The media the build paints into the suite folder: for every shipped radiator series a JPEG
// photograph and a technical sheet in both sheet folders, whose text names the brand and the
// series; the general help; the help video.
#include "SuiteDeTest.h"

#include "shared/FichierCatalogue.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"

#include <QImageReader>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The brand and series of every plain catalogue source: what a new source gets with no hand work.
std::vector<std::pair<std::string, std::string>> SériesDesSources()
{
    const fs::path sources = fs::path(CALORVANE_SOURCE_DIR) / "data" / "catalogues" / "Calidrome";
    std::vector<std::pair<std::string, std::string>> séries;
    for (const std::string& nom : ListeFichiers(sources, "rad")) {
        std::string octets;
        EXPECT_TRUE(LitFichier(sources / fs::path(nom), octets));
        const FichierCatalogueRadiateurs c = VueCatalogueRadiateurs(ChampsCatalogue(octets));
        EXPECT_EQ(c.Marque + "-" + c.Modèle + ".rad", nom);
        séries.emplace_back(c.Marque, c.Modèle);
    }
    return séries;
}

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

QString TexteDuPdf(QPdfDocument& document)
{
    QString texte;
    for (int i = 0; i < document.pageCount(); ++i) texte += document.getAllText(i).text() + QLatin1Char('\n');
    return texte;
}

}  // namespace

TEST(MediasLivrés, ChaqueSérieASaPhotoEtSonCahierDansLesDeuxDossiers)
{
    const auto séries = SériesDesSources();
    ASSERT_GE(séries.size(), 3u);
    for (const auto& [marque, série] : séries) {
        SCOPED_TRACE(marque + "-" + série);
        const fs::path photo = SuiteLivrée() / "Photos" / (marque + "-" + série + ".jpg");
        QImageReader lecteur(Q(photo));
        EXPECT_EQ(lecteur.format(), QByteArray("jpeg"));
        const QImage image = lecteur.read();
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(480, 360));
        EXPECT_LT(fs::file_size(photo), 80'000u);

        for (const char* dossier : {"Cahiers Techniques", "CahiersTechniques"}) {
            QPdfDocument cahier;
            EXPECT_EQ(cahier.load(Q(SuiteLivrée() / dossier / (marque + "-" + série + ".pdf"))), QPdfDocument::Error::None)
                << dossier;
            EXPECT_GE(cahier.pageCount(), 1);
            const QString texte = TexteDuPdf(cahier);
            EXPECT_TRUE(texte.contains(QString::fromStdString(marque))) << dossier;
            EXPECT_TRUE(texte.contains(QString::fromStdString(série))) << dossier;
            EXPECT_TRUE(texte.contains(QStringLiteral("Fiche technique")));
        }
    }
}

TEST(MediasLivrés, LeCahierDUneSérieParNombreDÉlémentsDonneSonTarif)
{
    QPdfDocument cahier;
    ASSERT_EQ(cahier.load(Q(SuiteLivrée() / "Cahiers Techniques" / "Ardental-Panneau Horizon.pdf")), QPdfDocument::Error::None);
    ASSERT_EQ(cahier.pageCount(), 2);
    const QString tarif = cahier.getAllText(1).text();
    EXPECT_TRUE(tarif.contains(QStringLiteral("tarif par nombre d'éléments")));
    // T22 H600 of 10 elements: 164.50 € HT in the catalogue.
    EXPECT_TRUE(tarif.contains(QStringLiteral("164,50")));
    QPdfDocument simple;
    ASSERT_EQ(simple.load(Q(SuiteLivrée() / "Cahiers Techniques" / "Mirevaux-Fonte Classique.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(simple.pageCount(), 1);
    EXPECT_TRUE(simple.getAllText(0).text().contains(QStringLiteral("36,50")));
}

TEST(MediasLivrés, LAideGénéraleEtLaVidéo)
{
    QPdfDocument aide;
    ASSERT_EQ(aide.load(Q(SuiteLivrée() / "Aide" / "HV - Aide générale.pdf")), QPdfDocument::Error::None);
    EXPECT_GE(aide.pageCount(), 2);
    const QString texte = TexteDuPdf(aide);
    for (const char* section : {"Dessiner le réseau", "Saisir les données des cellules", "Calculer",
                                "La feuille des radiateurs", "courbes"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(section))) << section;
    }
    const std::vector<std::string> vidéos = ListeFichiers(SuiteLivrée() / "Vidéos de présentation" / "Feuille 0");
    EXPECT_EQ(vidéos, std::vector<std::string>{"La feuille des radiateurs.webm"});
}

// The help teaches the editor's own gestures: the cell first, then the piece of the toolbar; a
// right click on the selected cell steps its piece down; Delete erases. Not the other way round.
TEST(MediasLivrés, LAideEnseigneLesGestesDeLÉditeur)
{
    QPdfDocument aide;
    ASSERT_EQ(aide.load(Q(SuiteLivrée() / "Aide" / "HV - Aide générale.pdf")), QPdfDocument::Error::None);
    const QString texte = TexteDuPdf(aide).simplified();
    for (const char* attendu : {"Cliquez d'abord dans la cellule voulue", "Choisissez ensuite la pièce dans la barre d'outils",
                                "Un clic droit sur la cellule déjà sélectionnée remplace sa pièce",
                                "plus proche pièce de rang inférieur", "La touche Suppr efface la pièce",
                                "Le panneau sous le dessin"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
    }
    for (const char* faux : {"Choisissez une pièce dans la barre d'outils, puis cliquez", "Le clic droit efface",
                             "à droite du dessin"}) {
        EXPECT_FALSE(texte.contains(QString::fromUtf8(faux))) << faux;
    }
}
