#include "calculation/ControleReglages.h"

#include "shared/Hydraulique.h"
#include "shared/VariablesCommunes.h"
#include "socle/Nombres.h"

namespace {

void Signale(ContexteCalcul& c, std::string_view message)
{
    c.dialogues.MsgBox(std::string(message), BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreMessageTables));
}

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// A number above 0 (the limits and the drop).
bool Positif(std::string_view texte) { return RéglageNumérique(texte) && LitRéglage(texte) > 0; }

}  // namespace

bool RéglageNumérique(std::string_view texte)
{
    std::size_t i = 0;
    while (i < texte.size() && Blanc(texte[i])) ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) ++i;
    // The digits of the number as the plain reading takes them (blanks inside it skipped).
    bool chiffre = false;
    bool significatif = false;
    bool séparateur = false;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (Chiffre(c)) {
            chiffre = true;
            significatif |= c != '0';
        } else if ((c == '.' || c == ',') && !séparateur) {
            séparateur = true;
        } else if (!Blanc(c) && c != '\xC2' && c != '\xA0') {
            break;
        }
    }
    if (!chiffre) return false;
    // The plain reading gives 0 for a value beyond a double's range: digits that are not all 0
    // and read 0 are such a value.
    return !(significatif && LitRéglage(texte) == 0);
}

bool RéglagesCalculables(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    const RéglagesCalcul& r = v.Réglages;
    if (!RéglageNumérique(r.TempératureDépart())) {
        Signale(c, MessageTempératureDépart);
        return false;
    }
    if (!Positif(r.Chute())) {
        Signale(c, MessageChute);
        return false;
    }
    if (!Positif(r.PerteChargeMaxi())) {
        Signale(c, MessagePerteChargeMaxi);
        return false;
    }
    if (!Positif(r.VitesseMaxi())) {
        Signale(c, MessageVitesseMaxi);
        return false;
    }
    if (const Résultat chargé = ChargementFluide(v, c.sources.DossierSuite, r.Fluide); !chargé) {
        SignaleÉchecTables(c.dialogues, chargé);
        return false;
    }
    if (!FluideÀTempérature(v, LitRéglage(r.TempératureDépart()))) {
        Signale(c, MessageTempératureDépart);
        return false;
    }
    return true;
}
