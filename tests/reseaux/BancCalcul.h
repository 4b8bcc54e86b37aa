#pragma once
// A calculation without windows: the main window's recording fake (FenêtreÉditionFactice, which
// holds the shared state and the view of a new drawing), the other windows' recording fake, the
// ports' fakes and the calculation's own state, gathered into the context every step takes, with
// the lists of the built suite folder. The calculation works in a folder of its own whose entries
// lead to those of the built suite folder, so that what it writes there (the branch-point file)
// stays with the test.
#include "calculation/ContexteCalcul.h"
#include "editor/FenetreEditionFactice.h"
#include "mainwindow/ListesDemarrage.h"
#include "reseaux/FenetresCalculFactice.h"
#include "reseaux/GenerateurReseaux.h"
#include "reseaux/SchemaTexte.h"
#include "shared/ChampsCellule.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder whose entries lead to those of `source` (the files the calculation writes aside).
inline std::filesystem::path SuiteDeTravail(const DossierTemporaire& dossier, const std::filesystem::path& source)
{
    for (const auto& entrée : std::filesystem::directory_iterator(source)) {
        const std::filesystem::path cible = dossier.Chemin() / entrée.path().filename();
        if (entrée.path().filename() == "TestRéseaux1.txt") continue;
        if (entrée.is_directory()) std::filesystem::create_directory_symlink(entrée.path(), cible);
        else std::filesystem::create_symlink(entrée.path(), cible);
    }
    return dossier.Chemin();
}

struct BancCalcul {
    DossierTemporaire dossier;
    FenêtreÉditionFactice fenêtre;
    FenêtresCalculFactices fenêtres;
    PortsFactices ports;
    std::unique_ptr<ÉtatCalcul> état = std::make_unique<ÉtatCalcul>();
    ContexteCalcul contexte;

    explicit BancCalcul(const std::filesystem::path& suite = DossierSuiteConstruite())
        : contexte{fenêtre,
                   fenêtres,
                   ports.dialogues,
                   ports.événements,
                   *état,
                   SourcesTables{SuiteDeTravail(dossier, suite), ListeSériesTubes(suite)},
                   NomsCatalogues(suite, TypeCatalogue::Robinets),
                   NomsCatalogues(suite, TypeCatalogue::Réglages)}
    {
    }

    VariablesCommunes& v() { return fenêtre.v; }
    VueDessin& vue() { return fenêtre.vue; }
    const std::vector<MessageAffiché>& Messages() const { return ports.dialogues.messages; }

    // The fluid of the settings loaded, as Calculer's check of the settings loads it.
    bool ChargeFluide() { return static_cast<bool>(ChargementFluide(v(), contexte.sources.DossierSuite, v().Réglages.Fluide)); }

    // A generated network under the settings it returns, the scroll range widened to hold it.
    Résultat Génère(const OptionsRéseau& options, RéseauGénéré& réseau)
    {
        const Résultat r = GénèreRéseau(v(), options, contexte.sources.DossierSuite, réseau);
        if (!r) return r;
        v().Réglages = réseau.Réglages;
        vue().HScroll1.Max = std::max(vue().HScroll1.Max, réseau.DernièreColonne);
        vue().VScroll1.Max = std::max(vue().VScroll1.Max, réseau.DernièreLigne);
        return r;
    }

    // A network drawn from text, its records filled as the fixtures fill them.
    Résultat Dessine(const std::vector<std::string_view>& lignes, SchémaDessiné& schéma, CelluleDessin origine = {97, 93})
    {
        const Résultat r = DessineSchéma(v(), lignes, schéma, origine);
        if (r) RemplitFiches(v(), schéma);
        return r;
    }
};

// The realistic generated building (OptionsRéseau::Réaliste: cast-iron radiators, steel mains,
// the window's default settings), which Calculer takes to the end, with real flows and outlet
// temperatures as the radiator sheet leaves them (the return phase starts from them; these
// benchmarks build no sheet), for the benchmarks of the whole pass. Nothing and `erreur` set when
// a generation fails.
inline std::unique_ptr<BancCalcul> BâtimentÉquipé(int radiateurs, std::uint32_t graine, std::string& erreur)
{
    auto b = std::make_unique<BancCalcul>();
    RéseauGénéré r;
    if (const Résultat g = b->Génère({.Radiateurs = radiateurs, .Graine = graine, .DébitsRéels = true, .Réaliste = true}, r); !g) {
        erreur = "génération : " + g.message;
        return nullptr;
    }
    return b;
}
