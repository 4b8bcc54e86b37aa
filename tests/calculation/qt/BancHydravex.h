#pragma once
// Hydravex's main window with its calculation, offscreen: a suite folder of the test's own whose
// entries lead to the built suite folder (what the calculation writes stays with the test), the
// fakes as ports, the calculation's hooks installed, and everything destroyed at the end.
#include "calculation/qt/CalculsHydravex.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "reseaux/BancCalcul.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class BancHydravex {
public:
    // `suite`: the folder whose entries the test's suite folder leads to; `sansFluides`: the test
    // gives the folder "Fluides" itself.
    explicit BancHydravex(const std::filesystem::path& suite = DossierSuiteConstruite(), bool sansFluides = false)
    {
        for (const auto& entrée : std::filesystem::directory_iterator(suite)) {
            const std::string nom = entrée.path().filename().string();
            if (nom == "TestRéseaux1.txt" || nom == "Dossiers" || (sansFluides && nom == "Fluides")) continue;
            const std::filesystem::path cible = dossier.Chemin() / nom;
            if (entrée.is_directory()) std::filesystem::create_directory_symlink(entrée.path(), cible);
            else std::filesystem::create_symlink(entrée.path(), cible);
        }
        // The projects are copies: a save writes into the test's folder.
        std::filesystem::create_directory(dossier.Chemin() / "Dossiers");
        for (const auto& entrée : std::filesystem::directory_iterator(suite / "Dossiers"))
            std::filesystem::copy_file(entrée.path(), dossier.Chemin() / "Dossiers" / entrée.path().filename());
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", dossier.Chemin().c_str(), 1);
        InstalleCalculsHydravex();
    }
    ~BancHydravex()
    {
        Form1::détruitInstance();
        Frm_ListeLocaux::détruitInstance();
        Form1::DéfinitCalculs({});
        Form1::DéfinitLigneCommande({});
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }
    BancHydravex(const BancHydravex&) = delete;
    BancHydravex& operator=(const BancHydravex&) = delete;

    // The main window shown offscreen.
    Form1& Fenêtre()
    {
        Form1& f = Form1::instance();
        if (!f.isVisible()) {
            f.resize(1024, 720);
            f.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        }
        return f;
    }
    VariablesCommunes& v() { return Fenêtre().Variables(); }
    std::filesystem::path Exemple() const { return dossier.Chemin() / "Dossiers" / "Exemple maison individuelle.hvx"; }
    // Opens a project through the Open dialog.
    void Ouvre(const std::filesystem::path& projet)
    {
        faux.dialogues.réponsesOuverture = {projet.string()};
        Fenêtre().MnuOuvrir->trigger();
    }

    DossierTemporaire dossier;
    PortsFactices faux;

private:
    InstallationPorts installation_{faux.ports()};
    std::optional<std::string> ancienne_;
};
