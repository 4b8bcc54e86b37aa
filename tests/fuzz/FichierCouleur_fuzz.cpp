// The colour file ("Couleur.txt" of the suite folder, shared by three programs). The input is the
// file's content. Checked: the colour read is the default one or the file's first value, a signed
// 32-bit number; that colour, written back as the file holds it, reads the same.
#include "Fuzz.h"

#include "socle/ChampsFichier.h"
#include "socle/FichierCouleur.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

Couleur Lit(const fs::path& dossier, std::string_view contenu)
{
    // Another case than the name the programs ask for: the file is found without regard to case.
    ÉcritFichier(dossier / "COULEUR.txt", contenu);
    return LitFichierCouleur(dossier);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const fs::path dossier = DossierDuProcessus() / "couleur";
    fs::create_directories(dossier);
    const Couleur couleur = Lit(dossier, contenu);
    if (couleur != CouleurSystèmeInfoFond) {
        LecteurChamps lecteur(contenu);
        // The first value, a sign and digits, stands for that number. Blanks around it count for
        // nothing, also inside quotes (« " 1" » is 1, as a whole number read from a quoted field
        // always was), and so do leading zeros: the reading takes up to 18 digits.
        const std::string premier = std::string(SansBlancs(lecteur.Champ().value_or("")));
        const bool signe = !premier.empty() && (premier[0] == '-' || premier[0] == '+');
        const std::string chiffres = premier.substr(signe ? 1 : 0);
        long long valeur = 0;  // held under 10^13, far beyond any colour
        for (const char c : chiffres)
            if (c >= '0' && c <= '9') valeur = std::min(valeur * 10 + (c - '0'), 10000000000000LL);
        PROPRIETE(!chiffres.empty() && chiffres.size() <= 18 && chiffres.find_first_not_of("0123456789") == std::string::npos &&
                      valeur * (premier[0] == '-' ? -1 : 1) == EntierDepuisCouleur(couleur),
                  "la couleur " + std::to_string(EntierDepuisCouleur(couleur)) + " lue de " + Aperçu(premier));
    }
    const std::string réécrit = std::to_string(EntierDepuisCouleur(couleur)) + "\r\n";
    PROPRIETE(Lit(dossier, réécrit) == couleur, "la couleur réécrite " + réécrit + " ne se relit pas");
    return 0;
}
