#include "calculation/EnvoiExcel.h"

#include "calculation/FeuilleResultats.h"
#include "socle/DossierTemporaire.h"
#include "socle/Grille.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A member of the workbook's zip, read back by the unzip tool.
std::string Membre(const fs::path& classeur, const std::string& membre)
{
    const std::string commande = "unzip -p '" + classeur.string() + "' '" + membre + "' 2>/dev/null";
    std::string texte;
    if (FILE* flux = ::popen(commande.c_str(), "r")) {
        char morceau[4096];
        std::size_t n;
        while ((n = std::fread(morceau, 1, sizeof morceau, flux)) > 0) texte.append(morceau, n);
        ::pclose(flux);
    }
    return texte;
}

// The workbook read back: its cells (reference → text, a shared string or an inline one), which
// cells are bold, and the raw XML of its parts.
struct ClasseurLu {
    std::string feuille, classeur, styles, chaînes;
    std::map<std::string, std::string> textes;
    std::map<std::string, bool> gras;
    std::map<std::string, std::string> types;

    explicit ClasseurLu(const fs::path& chemin)
        : feuille(Membre(chemin, "xl/worksheets/sheet1.xml")),
          classeur(Membre(chemin, "xl/workbook.xml")),
          styles(Membre(chemin, "xl/styles.xml")),
          chaînes(Membre(chemin, "xl/sharedStrings.xml"))
    {
        std::vector<std::string> partagées;
        const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
        for (auto it = std::sregex_iterator(chaînes.begin(), chaînes.end(), si); it != std::sregex_iterator(); ++it)
            partagées.push_back((*it)[1]);
        std::vector<bool> policesGrasses;
        const std::regex police("<font>(.*?)</font>|<font/>");
        const std::string polices = Entre(styles, "<fonts", "</fonts>");
        for (auto it = std::sregex_iterator(polices.begin(), polices.end(), police); it != std::sregex_iterator(); ++it)
            policesGrasses.push_back((*it).str().find("<b/>") != std::string::npos);
        std::vector<bool> stylesGras;
        const std::string xfs = Entre(styles, "<cellXfs", "</cellXfs>");
        const std::regex xf("<xf [^>]*fontId=\"(\\d+)\"");
        for (auto it = std::sregex_iterator(xfs.begin(), xfs.end(), xf); it != std::sregex_iterator(); ++it)
            stylesGras.push_back(policesGrasses.at(std::stoul((*it)[1])));

        const std::regex cellule("<c r=\"([A-Z]+[0-9]+)\"( s=\"(\\d+)\")?( t=\"(\\w+)\")?(/>|>([\\s\\S]*?)</c>)");
        for (auto it = std::sregex_iterator(feuille.begin(), feuille.end(), cellule); it != std::sregex_iterator(); ++it) {
            const std::string ref = (*it)[1];
            gras[ref] = (*it)[3].matched && stylesGras.at(std::stoul((*it)[3]));
            types[ref] = (*it)[5];
            const std::string contenu = (*it)[7];
            std::smatch v;
            if (types[ref] == "s" && std::regex_search(contenu, v, std::regex("<v>(\\d+)</v>")))
                textes[ref] = partagées.at(std::stoul(v[1]));
            if (types[ref] == "inlineStr" && std::regex_search(contenu, v, std::regex("<t[^>]*>([^<]*)</t>")))
                textes[ref] = v[1];
        }
    }

    static std::string Entre(const std::string& texte, const std::string& début, const std::string& fin)
    {
        const std::size_t d = texte.find(début);
        const std::size_t f = texte.find(fin, d);
        return d == std::string::npos || f == std::string::npos ? "" : texte.substr(d, f - d);
    }
    bool Contient(const std::string& morceau) const { return feuille.find(morceau) != std::string::npos; }
};

struct Export : ::testing::Test {
    DossierTemporaire dossier;
    Grille f;
    void SetUp() override { ConstruitFeuille(f, 0x00C0FFFF); }
};

}  // namespace

TEST_F(Export, LaFeuilleSesTitresSesTotauxEtSesTextes)
{
    f.SetRows(6);
    f.SetTextMatrix(2, 1, "Salon");  // a circuit's heading row: no location, bold
    f.SetTextMatrix(3, 1, "C97:L88");
    f.SetTextMatrix(3, 2, "Chaufferie");
    f.SetTextMatrix(3, 5, "12.50");
    f.SetTextMatrix(3, 6, "   ");
    f.SetTextMatrix(3, 9, " 20 ");
    f.SetTextMatrix(3, 23, "0.0450");
    f.SetTextMatrix(3, 45, "travail");
    f.SetTextMatrix(4, 11, "61.5");  // a total row
    const fs::path chemin = dossier.Chemin() / "r.xlsx";
    ASSERT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
    ASSERT_FALSE(fs::exists(dossier.Chemin() / ".brouillon-r.xlsx"));

    const ClasseurLu lu(chemin);
    EXPECT_NE(lu.classeur.find("<sheet name=\"Feuil1\""), std::string::npos);
    for (const char* plage : {"B1:F1", "G1:H1", "I1:O1", "P1:X1", "Y1:AG1", "AI1:AM1"})
        EXPECT_TRUE(lu.Contient(std::string("<mergeCell ref=\"") + plage + "\"/>")) << plage;
    EXPECT_FALSE(lu.Contient("AH1:")) << "A + R reste seule";
    EXPECT_EQ(lu.textes.at("B1"), "Canalisation");
    EXPECT_EQ(lu.textes.at("AH1"), "A + R");
    EXPECT_EQ(lu.textes.at("AI1"), "Equilibrage");
    EXPECT_EQ(lu.textes.at("A2"), "Nom\nRepère");
    for (const char* titre : {"A1", "B1", "AH1", "AM1", "A2", "D2", "AM2"}) EXPECT_TRUE(lu.gras.at(titre)) << titre;

    // The data row: texts as they stand, "12.50" a string, blanks not written, work columns kept.
    EXPECT_EQ(lu.textes.at("A4"), "C97:L88");
    EXPECT_NE(lu.types.at("E4"), "n");
    EXPECT_NE(lu.types.at("E4"), "");
    EXPECT_EQ(lu.textes.at("E4"), "12.50");
    EXPECT_EQ(lu.textes.at("I4"), " 20 ");
    EXPECT_EQ(lu.textes.count("F4"), 0u);
    EXPECT_EQ(lu.textes.at("W4"), "0.0450");
    EXPECT_EQ(lu.textes.at("AS4"), "travail");
    EXPECT_FALSE(lu.gras.at("A4"));
    // Rows without a location are bold from A to AM: the heading, the total, the trailing row.
    for (const char* c : {"A3", "AM3", "K5", "A5", "AM6"}) EXPECT_TRUE(lu.gras.at(c)) << c;
    EXPECT_FALSE(lu.gras.count("AN5") && lu.gras.at("AN5"));

    EXPECT_TRUE(lu.Contient("<col min=\"23\" max=\"23\" width=\"0\" hidden=\"1\""));
    EXPECT_TRUE(lu.Contient("<col min=\"32\" max=\"32\" width=\"0\" hidden=\"1\""));
    EXPECT_TRUE(lu.Contient("<pane ySplit=\"2\" topLeftCell=\"A3\" activePane=\"bottomLeft\" state=\"frozen\"/>"));
    EXPECT_TRUE(lu.Contient("activeCell=\"A3\" sqref=\"A3\""));
}

TEST_F(Export, SansTronçonLesTitresEtUneLigne3EnGras)
{
    const fs::path chemin = dossier.Chemin() / "vide.xlsx";
    ASSERT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
    const ClasseurLu lu(chemin);
    EXPECT_EQ(lu.textes.at("P1"), "Hydraulique Aller, (Débit théorique)");
    EXPECT_TRUE(lu.gras.at("A3"));
    EXPECT_TRUE(lu.gras.at("AM3"));
    EXPECT_FALSE(lu.Contient("r=\"A4\""));
    EXPECT_TRUE(lu.Contient("state=\"frozen\""));
}

TEST_F(Export, LesLignesQueLePassageNAPasÉcritesRestentDehors)
{
    f.SetRows(5000);
    f.SetTextMatrix(3, 1, "C97:L88");
    f.SetTextMatrix(3, 2, "Chaufferie");
    const fs::path chemin = dossier.Chemin() / "place.xlsx";
    ASSERT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
    const ClasseurLu lu(chemin);
    EXPECT_TRUE(lu.gras.at("A5")) << "la ligne vide qui suit la dernière écrite";
    EXPECT_FALSE(lu.Contient("r=\"A6\""));
}

TEST_F(Export, UnTexteTrèsLongEstCoupéÀLaTailleDUneCellule)
{
    f.SetRows(4);
    f.SetTextMatrix(3, 2, "x");
    f.SetTextMatrix(3, 3, std::string(40000, 'e'));
    const fs::path chemin = dossier.Chemin() / "long.xlsx";
    ASSERT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
    const std::string feuille = Membre(chemin, "xl/worksheets/sheet1.xml");
    EXPECT_NE(feuille.find(">" + std::string(32767, 'e') + "</t>"), std::string::npos);
    EXPECT_EQ(feuille.find(std::string(32768, 'e')), std::string::npos);
}

TEST_F(Export, LeClasseurSOuvreDansUnDossierPrivé)
{
    PortsFactices ports;
    const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, dossier.Chemin());
    ASSERT_EQ(ports.programmes.documentsOuverts, std::vector<std::string>{chemin.string()});
    EXPECT_EQ(chemin.filename(), "Calcul des canalisations.xlsx");
    EXPECT_EQ(chemin.parent_path().parent_path(), dossier.Chemin());
    struct stat s {};
    ASSERT_EQ(::stat(chemin.parent_path().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_TRUE(ports.dialogues.messages.empty());
}

TEST_F(Export, SansProgrammeLeMessagePuisLeClasseurEnregistréOùLUtilisateurLeDit)
{
    const fs::path temporaire = dossier.Chemin() / "tmp";
    fs::create_directory(temporaire);
    const fs::path projets = dossier.Chemin() / "Chantiers";
    fs::create_directory(projets);
    const std::string projet = (projets / "Maison Durand.hvx").string();
    // A place no one can write into, root included: a "folder" that is a file.
    const fs::path bloqué = dossier.Fichier("Fichier", "x") / "Maison Durand.xlsx";
    const struct {
        const char* cas;
        std::vector<std::optional<std::string>> réponses;  // the save dialog's answers
        fs::path attendu;                                  // where the workbook is kept ("" none)
        std::vector<std::string> messages;                 // after the one that no program opened it
    } cas[] = {
        {"choisi", {(projets / "Résultats.xlsx").string()}, projets / "Résultats.xlsx", {}},
        {"sans extension", {(projets / "Résultats bis").string()}, projets / "Résultats bis.xlsx", {}},
        {"annulé", {std::nullopt}, "", {}},
        // A place the workbook cannot be written: the save's message names the file, and the
        // dialog comes again.
        {"lecture seule", {bloqué.string(), (projets / "Ailleurs.xlsx").string()}, projets / "Ailleurs.xlsx",
         {"Enregistrement impossible : " + bloqué.string()}},
    };
    for (const auto& c : cas) {
        PortsFactices ports;
        ports.programmes.résultatsOuverture = {RésultatOuverture::Échec};
        ports.dialogues.réponsesEnregistrement.assign(c.réponses.begin(), c.réponses.end());
        const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, temporaire, projet);
        EXPECT_EQ(chemin, c.attendu) << c.cas;
        ASSERT_GE(ports.dialogues.messages.size(), 1u) << c.cas;
        EXPECT_EQ(ports.dialogues.messages[0].texte,
                  "Une erreur est survenue lors de la tentative d'ouverture d 'Excel.\r\n\r\n"
                  "Microsoft Excel n'est peut-être pas installé sur votre machine.");
        EXPECT_EQ(ports.dialogues.messages[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(ports.dialogues.messages[0].titre, "");
        ASSERT_EQ(ports.dialogues.messages.size(), 1 + c.messages.size()) << c.cas;
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(ports.dialogues.messages[i + 1].texte.starts_with(c.messages[i])) << ports.dialogues.messages[i + 1].texte;
        // The dialog proposes the project's folder and name.
        ASSERT_EQ(ports.dialogues.fichiers.size(), c.réponses.size()) << c.cas;
        EXPECT_TRUE(ports.dialogues.fichiers[0].enregistrement);
        EXPECT_EQ(ports.dialogues.fichiers[0].demande.dossier, projets.string());
        EXPECT_EQ(ports.dialogues.fichiers[0].demande.nomFichier, "Maison Durand.xlsx");
        if (!c.attendu.empty()) {
            EXPECT_NE(Membre(c.attendu, "xl/worksheets/sheet1.xml").find("<sheetData"), std::string::npos) << c.cas;
        }
        EXPECT_TRUE(fs::is_empty(temporaire)) << c.cas << " : un dossier temporaire reste";
    }
}

TEST_F(Export, UnDossierTemporaireImpossibleNommeLeClasseurEtDemandeOùLEnregistrer)
{
    // A temporary folder that cannot hold a folder (root included).
    PortsFactices ports;
    const fs::path fermé = dossier.Fichier("pas-un-dossier", "x");
    const fs::path cible = dossier.Chemin() / "Calcul.xlsx";
    ports.dialogues.réponsesEnregistrement = {cible.string()};
    const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, fermé);
    EXPECT_EQ(chemin, cible);
    ASSERT_EQ(ports.dialogues.messages.size(), 1u);
    EXPECT_EQ(ports.dialogues.messages[0].texte, "Erreur lors de l'enregistrement de Calcul des canalisations.xlsx.");
    EXPECT_EQ(ports.dialogues.messages[0].titre, "Calorvane.");
    EXPECT_TRUE(ports.programmes.documentsOuverts.empty());
    ASSERT_EQ(ports.dialogues.fichiers.size(), 1u);
    EXPECT_EQ(ports.dialogues.fichiers[0].demande.nomFichier, "Calcul des canalisations.xlsx");
    EXPECT_NE(Membre(cible, "xl/worksheets/sheet1.xml").find("<sheetData"), std::string::npos);
}
