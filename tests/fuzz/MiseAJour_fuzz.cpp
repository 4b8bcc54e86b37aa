// The update check: the product list the server publishes, the installer and its signature all
// come from outside. The input is six parts: the list's Content-Type, the list, the installed
// release date of the settings, the installer's bytes, its signature, the list's HTTP status. The
// signature part "SIGNATURE" stands for the publisher's true signature of the installer, and
// "ALTEREE" followed by a byte for that signature with one bit changed. Checked, with every
// question answered Yes: no installer is ever opened unless its signature is the publisher's, and
// the installer that is opened is the one downloaded; a true signature after a question leads to
// the opening.
#include "Fuzz.h"

#include "mainwindow/CleDeTest.h"
#include "mainwindow/Mod_MiseAJour.h"
#include "socle/PortsFactices.h"

namespace fs = std::filesystem;

namespace {

class FenêtreFactice : public AffichageTéléchargement {
public:
    void Ouvre() override {}
    bool Progression(std::int64_t, std::int64_t) override { return true; }
    void Ferme() override {}
};

RéponseHttp Réponse(int statut, std::string_view corps, std::string typeContenu = "application/octet-stream")
{
    RéponseHttp r;
    r.statut = statut;
    r.corps.assign(corps.begin(), corps.end());
    r.typeContenu = std::move(typeContenu);
    return r;
}

int Statut(std::string_view texte)
{
    int statut = 0;
    for (std::size_t i = 0; i < texte.size() && i < 3 && texte[i] >= '0' && texte[i] <= '9'; ++i)
        statut = statut * 10 + (texte[i] - '0');
    return texte.empty() ? 200 : statut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    static const CléDeTest clé;  // made once: a key a run makes for itself
    // The downloads land in a temporary folder of this process, emptied after each input.
    static const fs::path temporaire = [] {
        const fs::path t = DossierDuProcessus() / "tmp";
        fs::create_directories(t);
        setenv("TMPDIR", t.c_str(), 1);
        return t;
    }();

    const std::vector<std::string_view> morceaux = Morceaux(OctetsEntrée(données, taille), 6);
    const std::string installateur(morceaux[3]);
    const std::vector<std::uint8_t> vraie = clé.Signe(installateur);
    std::vector<std::uint8_t> signature(morceaux[4].begin(), morceaux[4].end());
    if (morceaux[4] == "SIGNATURE") {
        signature = vraie;
    } else if (morceaux[4].starts_with("ALTEREE")) {
        const unsigned bit = morceaux[4].size() > 7 ? static_cast<unsigned char>(morceaux[4][7]) : 0;
        signature = vraie;
        signature[(bit / 8) % signature.size()] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    }

    PortsFactices faux;
    faux.réglages.Définit(RéglageServeurMiseAJour, "https://maj.exemple.test:8443");
    faux.réglages.Définit(RéglageClePubliqueMiseAJour, clé.Publique());
    if (!morceaux[2].empty()) faux.réglages.Définit("id71", std::string(morceaux[2]));
    faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    faux.http.réponses.push_back(Réponse(Statut(morceaux[5]), morceaux[1], std::string(morceaux[0])));
    faux.http.réponses.push_back(Réponse(200, installateur));
    RéponseHttp réponseSignature = Réponse(200, {});
    réponseSignature.corps = signature;
    faux.http.réponses.push_back(réponseSignature);

    FenêtreFactice fenêtre;
    VérifierMiseAJour("HY", faux.ports(), fenêtre);

    const bool questionPosée = !faux.dialogues.messages.empty() &&
                               faux.dialogues.messages.front().titre == TitreMiseAJourDisponible;
    const std::vector<std::string>& ouverts = faux.programmes.documentsOuverts;
    PROPRIETE(ouverts.size() <= 1, "plusieurs installateurs ouverts");
    if (!ouverts.empty()) {
        PROPRIETE(questionPosée, "un installateur ouvert sans question");
        PROPRIETE(signature == vraie, "un installateur ouvert avec la signature " +
                                          Aperçu(std::string(signature.begin(), signature.end())));
        PROPRIETE(ContenuFichier(ouverts.front()) == installateur, "l'installateur ouvert n'est pas celui téléchargé");
    } else if (questionPosée && signature == vraie) {
        PROPRIETE(false, "un installateur signé n'est pas ouvert");
    }
    std::error_code erreur;
    for (const auto& entrée : fs::directory_iterator(temporaire)) fs::remove_all(entrée.path(), erreur);
    return 0;
}
