#pragma once
// The suite's settings file ("Calorvane.ini" in the suite folder): UTF-8 text, one "clé = valeur"
// a line; blank lines and lines beginning with "#" or ";" are comments; a line without "=" is
// ignored; keys are compared without regard to case; a key given twice keeps its last value.
#include "socle/Ports.h"

#include <map>
#include <string>
#include <string_view>

inline constexpr const char* NomFichierRéglages = "Calorvane.ini";

class RéglagesEnMémoire : public Réglages {
public:
    RéglagesEnMémoire() = default;
    // Reads the settings file's content.
    explicit RéglagesEnMémoire(std::string_view contenu);

    std::optional<std::string> Lit(const std::string& clé) override;
    void Définit(const std::string& clé, const std::string& valeur);

private:
    std::map<std::string, std::string> m_valeurs;  // keys in small letters
};
