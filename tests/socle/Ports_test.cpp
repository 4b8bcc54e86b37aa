/*
 * Exercises small rules with tables of inputs and expected results: which names count as simple,
 * which addresses are web addresses and may be used over HTTP, and which answers a message box
 * offers. The last test feeds one settings text through `RéglagesEnMémoire` and reads keys back.
 * The tests share no state, so cases can be added in any order.
 */
#include "socle/Ports.h"
#include "socle/Reglages.h"

#include <gtest/gtest.h>

TEST(Ports, NomsSimples)
{
    struct Cas { const char* nom; bool simple; };
    // Spaces and an extension are accepted; an empty text, dots alone, either kind of slash or a
    // line break is refused.
    for (const Cas& c : {Cas{"Tessivar", true}, Cas{"Sondrivel.exe", true}, Cas{"Cahiers Techniques", true},
                         Cas{"", false}, Cas{".", false}, Cas{"..", false}, Cas{"../x", false},
                         Cas{"a/b", false}, Cas{"a\\b", false}, Cas{"/bin/sh", false}, Cas{"x\ny", false}}) {
        EXPECT_EQ(EstNomSimple(c.nom), c.simple) << c.nom;
    }
}

TEST(Ports, AdressesHttpPermises)
{
    struct Cas { const char* adresse; bool web; bool permise; };
    for (const Cas& c : {
             Cas{"https://exemple.test/Tarif/Tarif.txt", true, true},
             Cas{"HTTPS://Exemple.test", true, true},
             Cas{"http://exemple.test/", true, false},
             Cas{"http://127.0.0.1:8080/Tarif.txt", true, true},
             Cas{"http://localhost/", true, true},
             Cas{"http://[::1]:80/", true, true},
             // The host is what follows the last "@": a loopback user name does not make it local.
             Cas{"http://127.0.0.1@exemple.test/", true, false},
             Cas{"http://127.0.0.1.exemple.test/", true, false},
             Cas{"http://127.0.0.1\\@exemple.test/", true, false},
             Cas{"ftp://exemple.test/", false, false},
             Cas{"file:///etc/passwd", false, false},
             Cas{"javascript:alert(1)", false, false},
             Cas{"https://", false, false},
             Cas{"www.exemple.test", false, false},
             Cas{"https://exemple.test/\n", false, false},
         }) {
        EXPECT_EQ(EstAdresseWeb(c.adresse), c.web) << c.adresse;
        EXPECT_EQ(AdresseHttpPermise(c.adresse), c.permise) << c.adresse;
    }
}

TEST(Ports, RéponsesDesBoutons)
{
    EXPECT_EQ(RéponsesPossibles(BoutonsMessage::OuiNonAnnuler),
              (std::vector<RéponseMessage>{RéponseMessage::Oui, RéponseMessage::Non, RéponseMessage::Annuler}));
    // With no button chosen, the answer is the least committing one on offer: Annuler if present,
    // otherwise Non, or OK when it stands alone.
    EXPECT_EQ(RéponseSansChoix(BoutonsMessage::OuiNon), RéponseMessage::Non);
    EXPECT_EQ(RéponseSansChoix(BoutonsMessage::OuiNonAnnuler), RéponseMessage::Annuler);
    EXPECT_EQ(RéponseSansChoix(BoutonsMessage::OK), RéponseMessage::OK);
}

TEST(Reglages, FichierCléValeur)
{
    RéglagesEnMémoire r("\xEF\xBB\xBF# commentaire\r\n"
                        "; autre commentaire\n"
                        "  TéléphoneAssistance =  01 23 45 67 89 \r\n"
                        "sans signe égal\n"
                        "Serveur=https://exemple.test=x\n"
                        "vide=\n"
                        "serveur = https://exemple.test\n"
                        "  = sans clé\n");
    // Blanks around key and value go, along with the carriage return, while blanks inside the
    // value stay.
    EXPECT_EQ(r.Lit("TéléphoneAssistance"), std::optional<std::string>("01 23 45 67 89"));
    EXPECT_EQ(r.Lit("SERVEUR"), std::optional<std::string>("https://exemple.test"));  // the last one
    // A key with nothing after "=" is present with an empty text, unlike a missing key, which
    // gives `nullopt`.
    EXPECT_EQ(r.Lit("vide"), std::optional<std::string>(""));
    EXPECT_EQ(r.Lit("sans signe égal"), std::nullopt);
    EXPECT_EQ(r.Lit("# commentaire"), std::nullopt);
    EXPECT_EQ(r.LitOuDéfaut("absente", "défaut"), "défaut");
}
