/*
 * Checks a detached signature against a file on disk and a public key given as text. Test keys
 * sign the bytes in memory, the same bytes are written to a temporary folder, and the verifier
 * must accept only the matching file, signature and key. The result is tested as a boolean and,
 * for some failures, by its message.
 */
#include "mainwindow/SignatureInstallateur.h"

#include "mainwindow/CleDeTest.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

// The explicit length keeps the NUL byte and what follows; built from the bare literal, the string
// would stop after three bytes.
const std::string Installateur = std::string("MZ\x90\0\x03 installateur factice", 24);

}  // namespace

TEST(SignatureInstallateur, LaCléSeLitSurUneLigneAvecOuSansArmure)
{
    const CléDeTest clé;
    const DossierTemporaire dossier;
    const auto fichier = dossier.Fichier("Setup_HY.exe", Installateur);
    const auto signature = clé.Signe(Installateur);
    for (const std::string& forme : {clé.PemPublic(), clé.Publique(), clé.Publique(false),
                                     "  " + clé.Publique(false) + "  "}) {
        EXPECT_TRUE(CléPubliqueLisible(forme)) << forme;
        EXPECT_TRUE(VérifieSignatureDétachée(fichier, signature, forme)) << forme;
    }
    const std::string corps = clé.Publique(false);
    // Empty text, plain words, half a key, and armour around a body too short to be a key.
    for (const std::string& illisible : {std::string(), std::string("pas une clé"), corps.substr(0, corps.size() / 2),
                                         std::string("-----BEGIN PUBLIC KEY-----AAAA-----END PUBLIC KEY-----")}) {
        EXPECT_FALSE(CléPubliqueLisible(illisible)) << illisible;
        // File and signature are good here, so the message must blame the key.
        EXPECT_EQ(VérifieSignatureDétachée(fichier, signature, illisible).message,
                  "Clé publique de l'éditeur illisible.");
    }
}

TEST(SignatureInstallateur, SeulLeFichierSignéParLaCléPasse)
{
    const DossierTemporaire dossier;
    const auto fichier = dossier.Fichier("Setup_HY.exe", Installateur);
    std::string modifié = Installateur;
    // Flips one bit, turning the space at index 5 into "!"; the length stays the same.
    modifié[5] ^= 1;
    for (const char* genre : {"ED25519", "RSA"}) {
        SCOPED_TRACE(genre);
        // Both keys share one type, so a refusal comes from the key itself, not from a different
        // algorithm.
        const CléDeTest clé(genre), autreClé(genre);
        EXPECT_TRUE(VérifieSignatureDétachée(fichier, clé.Signe(Installateur), clé.Publique()));

        const Résultat autre = VérifieSignatureDétachée(fichier, autreClé.Signe(Installateur), clé.Publique());
        EXPECT_FALSE(autre);
        EXPECT_EQ(autre.message, "Signature de l'éditeur non valide : " + fichier.string());
        // The file is intact; the signature covers the altered bytes.
        EXPECT_FALSE(VérifieSignatureDétachée(fichier, clé.Signe(modifié), clé.Publique()));
        EXPECT_FALSE(VérifieSignatureDétachée(fichier, {}, clé.Publique()));
        auto tronquée = clé.Signe(Installateur);
        tronquée.pop_back();
        EXPECT_FALSE(VérifieSignatureDétachée(fichier, tronquée, clé.Publique()));
        EXPECT_FALSE(VérifieSignatureDétachée(dossier.Chemin() / "absent.exe", clé.Signe(Installateur), clé.Publique()));
    }
}
