#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modèle = (std::filesystem::temp_directory_path() / "calorvane-test-XXXXXX").string();
        if (::mkdtemp(modèle.data()) == nullptr) throw std::runtime_error("mkdtemp");
        chemin_ = modèle;
    }
    ~DossierTemporaire()
    {
        std::error_code e;
        std::filesystem::remove_all(chemin_, e);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }

    // Writes a file (relative path) with the given bytes, creating its folders.
    std::filesystem::path Fichier(const std::filesystem::path& relatif, std::string_view octets = {}) const
    {
        const std::filesystem::path p = chemin_ / relatif;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
        return p;
    }

private:
    std::filesystem::path chemin_;
};

// The whole content of a file as bytes ("" when it cannot be read).
inline std::string ContenuFichier(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
