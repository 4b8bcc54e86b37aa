#include "socle/EnregistrementAtomique.h"

#include "socle/DossierSuite.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every name in a folder, hidden ones included: what a failed save may have left behind.
std::vector<std::string> ToutesLesEntrées(const fs::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    return noms;
}

const std::string AncienContenu = "\"ancien\"\r\n1,2,3\r\n";

}  // namespace

TEST(EnregistrementAtomique, CréePuisRemplaceSansRienLaisser)
{
    DossierTemporaire d;
    const fs::path cible = d.Chemin() / "Projet.hvx";
    ASSERT_TRUE(EnregistreAtomiquement(cible, "premier"));
    EXPECT_EQ(ContenuFichier(cible), "premier");
    ASSERT_TRUE(EnregistreAtomiquement(cible, std::string("second\0\xFF", 8)));
    EXPECT_EQ(ContenuFichier(cible), std::string("second\0\xFF", 8));
    ASSERT_TRUE(EnregistreAtomiquement(cible, ""));
    EXPECT_EQ(ContenuFichier(cible), "");
    EXPECT_EQ(ToutesLesEntrées(d.Chemin()), std::vector<std::string>{"Projet.hvx"});
}

TEST(EnregistrementAtomique, GardeLesDroitsDuFichierRemplacé)
{
    DossierTemporaire d;
    const fs::path cible = d.Fichier("Couleur.txt", AncienContenu);
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(EnregistreAtomiquement(cible, "-2147483624\r\n"));
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(EnregistrementAtomique, UnLienSymboliqueResteUnLien)
{
    DossierTemporaire d;
    const fs::path vrai = d.Fichier("Données/vrai.txt", AncienContenu);
    const fs::path lien = d.Chemin() / "lien.txt";
    fs::create_symlink(vrai, lien);
    ASSERT_TRUE(EnregistreAtomiquement(lien, "nouveau"));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(ContenuFichier(vrai), "nouveau");
}

// Through a link, the rights are those of the file it designates (the link's own are all on):
// kept when it is replaced, and a read-only one refused.
TEST(EnregistrementAtomique, UnLienPrendLesDroitsDuFichierDésigné)
{
    DossierTemporaire d;
    const fs::path vrai = d.Fichier("Données/vrai.txt", AncienContenu);
    const fs::path lien = d.Chemin() / "lien.txt";
    fs::create_symlink(vrai, lien);
    fs::permissions(vrai, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(EnregistreAtomiquement(lien, "nouveau"));
    EXPECT_EQ(fs::status(vrai).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ContenuFichier(vrai), "nouveau");

    fs::permissions(vrai, fs::perms::owner_read | fs::perms::group_read);
    const Résultat r = EnregistreAtomiquement(lien, "refusé");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Enregistrement impossible : " + lien.string() + " (fichier en lecture seule).");
    EXPECT_EQ(ContenuFichier(vrai), "nouveau");
    EXPECT_TRUE(fs::is_symlink(lien));
}

TEST(EnregistrementAtomique, UnÉchecLaisseLAncienFichierEntierEtDitPourquoi)
{
    struct Cas {
        const char* étape;
        OpérationsEnregistrement opérations;
        const char* raison;
    };
    const auto écritPuisÉchoue = [](int numéro) {
        // Writes part of the data, then fails: the temporary file holds half a file.
        return [numéro, appels = 0](int fd, const void* d, std::size_t n) mutable -> ssize_t {
            if (++appels == 1) return ::write(fd, d, n / 2);
            errno = numéro;
            return -1;
        };
    };
    const auto échoue = [](int numéro) {
        return [numéro](auto...) {
            errno = numéro;
            return -1;
        };
    };
    const OpérationsEnregistrement système = OpérationsEnregistrement::Système();
    std::vector<Cas> cas;
    cas.push_back({"écriture", {système.créer, écritPuisÉchoue(ENOSPC), système.synchroniser, système.renommer}, "disque plein"});
    cas.push_back({"écriture nulle", {système.créer, [](int, const void*, std::size_t) -> ssize_t { return 0; }, système.synchroniser, système.renommer},
                   "disque plein"});
    cas.push_back({"écriture", {système.créer, écritPuisÉchoue(EDQUOT), système.synchroniser, système.renommer}, "quota du disque dépassé"});
    cas.push_back({"synchronisation", {système.créer, système.écrire, échoue(EIO), système.renommer}, "erreur d'entrée-sortie"});
    cas.push_back({"renommage", {système.créer, système.écrire, système.synchroniser, échoue(EACCES)}, "accès refusé"});
    cas.push_back({"renommage", {système.créer, système.écrire, système.synchroniser, échoue(EBUSY)}, "fichier occupé"});

    for (const Cas& c : cas) {
        DossierTemporaire d;
        const fs::path cible = d.Fichier("Etudes-Références.txt", AncienContenu);
        const Résultat r = EnregistreAtomiquement(cible, std::string(100000, 'n'), c.opérations);
        EXPECT_FALSE(r) << c.étape;
        EXPECT_EQ(r.message, "Enregistrement impossible : " + cible.string() + " (" + c.raison + ").") << c.étape;
        EXPECT_EQ(r.fichier, cible.string());
        EXPECT_EQ(ContenuFichier(cible), AncienContenu) << c.étape;
        EXPECT_EQ(ToutesLesEntrées(d.Chemin()), std::vector<std::string>{"Etudes-Références.txt"}) << c.étape;
    }
}

TEST(EnregistrementAtomique, ÉcrituresPartiellesEtInterrompuesReprises)
{
    DossierTemporaire d;
    const fs::path cible = d.Fichier("x.txt", AncienContenu);
    OpérationsEnregistrement op = OpérationsEnregistrement::Système();
    op.écrire = [appels = 0](int fd, const void* données, std::size_t n) mutable -> ssize_t {
        if (++appels % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return ::write(fd, données, std::min<std::size_t>(n, 7));
    };
    std::string contenu;
    for (int i = 0; i < 100; ++i) contenu += std::to_string(i) + ",";
    ASSERT_TRUE(EnregistreAtomiquement(cible, contenu, op));
    EXPECT_EQ(ContenuFichier(cible), contenu);
}

TEST(EnregistrementAtomique, DossierImpossible)
{
    DossierTemporaire d;
    const fs::path fichier = d.Fichier("Couleur.txt", AncienContenu);
    struct Cas {
        fs::path cible;
        std::string raison;
    };
    const Cas cas[] = {
        {fichier / "sous.txt", "chemin invalide : une partie du chemin n'est pas un dossier"},
        {d.Chemin() / "Absent" / "x.txt", "dossier introuvable"},
        {d.Chemin(), "un dossier porte ce nom"},
    };
    for (const Cas& c : cas) {
        const Résultat r = EnregistreAtomiquement(c.cible, "nouveau");
        EXPECT_FALSE(r) << c.cible;
        EXPECT_EQ(r.message, "Enregistrement impossible : " + c.cible.string() + " (" + c.raison + ").");
    }
    EXPECT_EQ(ContenuFichier(fichier), AncienContenu);
    EXPECT_EQ(ToutesLesEntrées(d.Chemin()), std::vector<std::string>{"Couleur.txt"});
}

// The temporary file cannot be made beside the target (a read-only folder or medium, no file
// left to open): the old file stays, nothing is left, and the message says why. Driven through
// the seam, since root, who runs the tests in CI, writes in a read-only folder all the same.
TEST(EnregistrementAtomique, FichierTemporaireImpossibleÀCréer)
{
    struct Cas {
        int numéro;
        const char* raison;
    };
    const Cas cas[] = {
        {EACCES, "accès refusé"},
        {EROFS, "support en lecture seule"},
        {EMFILE, "trop de fichiers ouverts"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        const fs::path cible = d.Fichier("Lecture seule/Liens_Internet.txt", AncienContenu);
        OpérationsEnregistrement op = OpérationsEnregistrement::Système();
        std::vector<std::string> demandés;
        op.créer = [&](const char* chemin, int, mode_t) {
            demandés.emplace_back(chemin);
            errno = c.numéro;
            return -1;
        };
        const Résultat r = EnregistreAtomiquement(cible, "nouveau", op);
        EXPECT_FALSE(r) << c.raison;
        EXPECT_EQ(r.message, "Enregistrement impossible : " + cible.string() + " (" + c.raison + ").");
        EXPECT_EQ(r.fichier, cible.string());
        // One try, in the target's folder: only a name already taken is tried again.
        ASSERT_EQ(demandés.size(), 1u) << c.raison;
        EXPECT_EQ(fs::path(demandés[0]).parent_path(), cible.parent_path());
        EXPECT_EQ(ContenuFichier(cible), AncienContenu);
        EXPECT_EQ(ToutesLesEntrées(cible.parent_path()), std::vector<std::string>{"Liens_Internet.txt"});
    }
}

// A file marked read-only stays as it is, also for root, whom the rights of the folder and the
// file do not stop.
TEST(EnregistrementAtomique, FichierEnLectureSeule)
{
    DossierTemporaire d;
    const fs::path cible = d.Fichier("Dossiers/Maison.hvx", AncienContenu);
    fs::permissions(cible, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Résultat r = EnregistreAtomiquement(cible, "nouveau");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Enregistrement impossible : " + cible.string() + " (fichier en lecture seule).");
    EXPECT_EQ(ContenuFichier(cible), AncienContenu);
    EXPECT_EQ(ToutesLesEntrées(cible.parent_path()), std::vector<std::string>{"Maison.hvx"});
    // Writable by its group only: still a file someone may write, replaced.
    fs::permissions(cible, fs::perms::owner_read | fs::perms::group_write);
    EXPECT_TRUE(EnregistreAtomiquement(cible, "nouveau"));
    EXPECT_EQ(ContenuFichier(cible), "nouveau");
}

// A save killed in the middle (the program crashes, the machine is switched off before the
// rename) leaves the old file whole, and what it left behind is never taken for the file.
TEST(EnregistrementAtomique, ProcessusTuéPendantLEnregistrement)
{
    DossierTemporaire d;
    const fs::path cible = d.Fichier("Dossiers/Grand projet.hvx", AncienContenu);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::close(tube[0]);
        OpérationsEnregistrement op = OpérationsEnregistrement::Système();
        op.écrire = [&, appels = 0](int fd, const void* données, std::size_t n) mutable -> ssize_t {
            const ssize_t écrit = ::write(fd, données, std::min<std::size_t>(n, 1 << 20));
            if (++appels == 4) {  // 4 MB written of 64: tell the parent, and wait to be killed
                (void)!::write(tube[1], "x", 1);
                for (;;) ::pause();
            }
            return écrit;
        };
        EnregistreAtomiquement(cible, std::string(64 << 20, 'n'), op);
        ::_exit(1);
    }
    ::close(tube[1]);
    char signal = 0;
    ASSERT_EQ(::read(tube[0], &signal, 1), 1);
    ::close(tube[0]);
    ASSERT_EQ(::kill(enfant, SIGKILL), 0);
    int état = 0;
    ASSERT_EQ(::waitpid(enfant, &état, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(état));

    const fs::path dossier = cible.parent_path();
    EXPECT_EQ(ContenuFichier(cible), AncienContenu);
    EXPECT_EQ(ToutesLesEntrées(dossier).size(), 2u);  // the old file and the abandoned temporary one
    EXPECT_EQ(ListeFichiers(dossier), std::vector<std::string>{"Grand projet.hvx"});
    EXPECT_EQ(ListeFichiers(dossier, "hvx"), std::vector<std::string>{"Grand projet.hvx"});
    EXPECT_EQ(TrouveDansDossier(dossier, "GRAND PROJET.HVX"), cible);

    ASSERT_TRUE(EnregistreAtomiquement(cible, "repris"));
    EXPECT_EQ(ContenuFichier(cible), "repris");
}
