#pragma once
// A fresh folder that stands as the temporary folder of the process (TMPDIR) while this object
// lives, so that what the update check downloads lands where the test can see it.
#include "socle/DossierTemporaire.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class TmpdirDeTest {
public:
    TmpdirDeTest()
    {
        if (const char* ancien = std::getenv("TMPDIR")) m_ancien = ancien;
        setenv("TMPDIR", m_dossier.Chemin().c_str(), 1);
    }
    ~TmpdirDeTest()
    {
        if (m_ancien) {
            setenv("TMPDIR", m_ancien->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TmpdirDeTest(const TmpdirDeTest&) = delete;
    TmpdirDeTest& operator=(const TmpdirDeTest&) = delete;

    const std::filesystem::path& Chemin() const { return m_dossier.Chemin(); }
    bool EstVide() const { return std::filesystem::is_empty(m_dossier.Chemin()); }

private:
    DossierTemporaire m_dossier;
    std::optional<std::string> m_ancien;
};
