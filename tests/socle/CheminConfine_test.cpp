/*
 * Checks that one name joined to a folder gives a path directly inside it. Names go first through
 * VérifieNomConfiné, which only judges, then through CheminConfiné, which builds the path or gives
 * nothing. Refusals are compared with their full message.
 */
#include "socle/CheminConfine.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(CheminConfiné, NomsAcceptés)
{
    const fs::path dossier = "/srv/suite/Calidrome";
    // Dots are refused only when they are the whole name, "." or "..", so "...", "a..b" and "x."
    // pass. The blanks of " blancs " must come back untouched from filename().
    for (const char* nom : {"Marque-Modèle.rad", "Séjour", "...", "a..b", " blancs ", "x.", "€ œ", "Prix (HT)"}) {
        EXPECT_TRUE(VérifieNomConfiné(nom)) << nom;
        const auto chemin = CheminConfiné(dossier, nom);
        ASSERT_TRUE(chemin) << nom;
        EXPECT_EQ(chemin->parent_path(), dossier);
        EXPECT_EQ(chemin->filename(), nom);
    }
}

TEST(CheminConfiné, NomsRefusés)
{
    struct Cas {
        std::string nom;
        std::string message;
    };
    const Cas cas[] = {
        {"", "Le nom est vide."},
        {".", "Nom refusé : « . »."},
        {"..", "Nom refusé : « .. »."},
        {"../Tubes", "Nom refusé : « ../Tubes » contient « / » ou « \\ »."},
        {"..\\..\\Couleur.txt", "Nom refusé : « ..\\..\\Couleur.txt » contient « / » ou « \\ »."},
        {"/etc/passwd", "Nom refusé : « /etc/passwd » contient « / » ou « \\ »."},
        {"Marque/Modèle", "Nom refusé : « Marque/Modèle » contient « / » ou « \\ »."},
        {"a\\b", "Nom refusé : « a\\b » contient « / » ou « \\ »."},
        {std::string("nul\0.rad", 8), "Nom refusé : « nul?.rad » contient un caractère de contrôle."},
        {"ligne\r\nsuite", "Nom refusé : « ligne??suite » contient un caractère de contrôle."},
        {"tab\t", "Nom refusé : « tab? » contient un caractère de contrôle."},
        {"x\x1F", "Nom refusé : « x? » contient un caractère de contrôle."},
        {"del\x7F", "Nom refusé : « del? » contient un caractère de contrôle."},
    };
    for (const Cas& c : cas) {
        const Résultat r = VérifieNomConfiné(c.nom);
        EXPECT_FALSE(r) << c.nom;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(CheminConfiné("/srv/suite", c.nom), std::nullopt) << c.nom;
        // A refusal must leave the output path as it was, which this starting value reveals.
        fs::path chemin = "inchangé";
        EXPECT_EQ(CheminConfiné("/srv/suite", c.nom, chemin).message, c.message);
        EXPECT_EQ(chemin, "inchangé");
    }
}
