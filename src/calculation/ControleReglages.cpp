#include "calculation/ControleReglages.h"

#include "shared/Hydraulique.h"
#include "shared/VariablesCommunes.h"

namespace {

void Signale(ContexteCalcul& c, std::string_view message)
{
    c.dialogues.MsgBox(std::string(message), BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreMessageTables));
}

}  // namespace

bool RéglagesCalculables(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    const RéglagesCalcul& r = v.Réglages;
    if (!(LitRéglage(r.Chute()) > 0)) {
        Signale(c, MessageChute);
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
