// The cell record, as the project file hands it over. The input is three parts: a record text, a
// field number and a value. A text taken as a record must be exactly its 101 fields in order; after
// EcritChamp (or EffaceChamp) the record parses again with the same fields, the written one
// holding the value (without "§").
#include "Fuzz.h"

#include "shared/ChampsCellule.h"
#include "shared/DonneesCellule.h"
#include "socle/Nombres.h"
#include "socle/Utf8.h"

#include <optional>

namespace {

std::string Étiquette(int champ) { return std::string(SéparateurChamps) + (champ < 10 ? "0" : "") + std::to_string(champ) + "-"; }

// The record written out again from its values.
std::string Réécrit(const EnregistrementCellule& e)
{
    std::string texte;
    for (int champ = PremierChamp; champ <= DernierChamp; ++champ) texte += Étiquette(champ) + std::string(e.Valeur(champ));
    return texte + std::string(SéparateurChamps);
}

// What a field holds after it was given `valeur`: a well-formed text without its "§"; any other
// text is only checked to leave no "§" (VérifieChangement), nothing when it is not known here.
std::optional<std::string> SansSéparateur(std::string_view valeur)
{
    if (!EstUtf8Valide(valeur)) return std::nullopt;
    std::string propre;
    for (std::size_t i = 0; i < valeur.size();) {
        if (valeur.compare(i, SéparateurChamps.size(), SéparateurChamps) == 0) {
            i += SéparateurChamps.size();
        } else {
            propre += valeur[i++];
        }
    }
    return propre;
}

void VérifieValeurs(const EnregistrementCellule& e)
{
    for (int champ = PremierChamp; champ <= DernierChamp; ++champ)
        PROPRIETE(e.Valeur(champ).find(SéparateurChamps) == std::string_view::npos,
                  "le champ " + std::to_string(champ) + " contient « § »");
    PROPRIETE(Réécrit(e) == e.Texte(), "l'enregistrement " + Aperçu(e.Texte()) + " réécrit " + Aperçu(Réécrit(e)));
}

// After a change, the record still reads, every other field unchanged.
void VérifieChangement(const EnregistrementCellule& avant, const EnregistrementCellule& après, int champ,
                       const std::optional<std::string>& attendu)
{
    EnregistrementCellule relu;
    PROPRIETE(EnregistrementCellule::DepuisTexte(après.Texte(), relu).réussi,
              "l'enregistrement ne se relit plus après le champ " + std::to_string(champ));
    PROPRIETE(relu == après, "l'enregistrement relu diffère");
    VérifieValeurs(relu);
    for (int n = PremierChamp; n <= DernierChamp; ++n) {
        if (n == champ && !attendu) continue;
        const std::string_view voulu = n == champ ? std::string_view(*attendu) : avant.Valeur(n);
        PROPRIETE(relu.Valeur(n) == voulu, "le champ " + std::to_string(n) + " vaut " + Aperçu(relu.Valeur(n)) +
                                               " au lieu de " + Aperçu(voulu));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::vector<std::string_view> morceaux = Morceaux(OctetsEntrée(données, taille), 3);
    const std::string_view texte = morceaux[0];
    const int champ = EntierPair(LitNombre(morceaux[1]));
    const std::string valeur(morceaux[2]);

    EnregistrementCellule enregistrement;
    const EnregistrementCellule vierge;
    const bool lu = EnregistrementCellule::DepuisTexte(texte, enregistrement).réussi;
    if (lu) {
        PROPRIETE(enregistrement.Texte() == texte, "le texte lu n'est pas gardé tel quel");
    } else {
        PROPRIETE(enregistrement == vierge, "un texte refusé a changé l'enregistrement");
    }
    VérifieValeurs(enregistrement);

    // One field changed, then blanked, on the record itself.
    const bool valide = champ >= PremierChamp && champ <= DernierChamp;
    EnregistrementCellule modifié = enregistrement;
    modifié.ChangeValeur(champ, valeur);
    VérifieChangement(enregistrement, modifié, valide ? champ : -1, SansSéparateur(valeur));
    EnregistrementCellule effacé = modifié;
    effacé.ChangeValeur(champ, " ");
    VérifieChangement(modifié, effacé, valide ? champ : -1, std::string(" "));

    // The same through the grid's accessors, on a cell placed by the input (possibly outside).
    const int colonne = texte.empty() ? 0 : static_cast<unsigned char>(texte.back()) * 4 - 10;
    const int ligne = valeur.empty() ? 500 : 1003 - static_cast<unsigned char>(valeur.front()) % 5;
    const bool dedans = DansLaGrille(colonne, ligne);
    static GrilleDonnéesCellule grille;  // one for every input (a grid is 4 MB), left empty after each
    const Résultat posé = grille.PoseTexte(colonne, ligne, texte);
    PROPRIETE(posé.réussi == (dedans && (lu || texte.empty())), "PoseTexte accepte ou refuse à tort");
    PROPRIETE(grille.Texte(colonne, ligne) == (posé.réussi ? std::string(texte) : std::string()),
              "le texte posé ne se relit pas");
    const bool avaitEnregistrement = grille.PossèdeEnregistrement(colonne, ligne);
    EcritChamp(grille, colonne, ligne, champ, valeur);
    const EnregistrementCellule* écrit = grille.Enregistrement(colonne, ligne);
    if (!dedans || !valide) {
        PROPRIETE(grille.PossèdeEnregistrement(colonne, ligne) == avaitEnregistrement, "EcritChamp hors limites");
    } else {
        PROPRIETE(écrit != nullptr, "EcritChamp ne crée pas l'enregistrement");
        PROPRIETE(LitChamp(grille, colonne, ligne, champ) == écrit->Valeur(champ), "LitChamp ne relit pas la valeur");
        VérifieChangement(avaitEnregistrement ? enregistrement : vierge, *écrit, champ, SansSéparateur(valeur));
        EffaceChamp(grille, colonne, ligne, champ);
        PROPRIETE(LitChamp(grille, colonne, ligne, champ) == " ", "EffaceChamp ne laisse pas un blanc");
    }
    grille.EffaceEnregistrement(colonne, ligne);
    PROPRIETE(grille.NombreEnregistrements() == 0, "la grille garde un enregistrement");
    return 0;
}
