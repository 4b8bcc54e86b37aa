#pragma once
// "BoîteAuxLettresRadiateurs.txt" in the suite folder: the summary handed to programs outside the
// suite, one quoted text a line (Windows-1252, CR LF, the no-break space of the numbers as byte
// A0). The lines gather in memory while the summary runs; the file is replaced whole, atomically,
// at the close, so a summary that stops earlier leaves the previous file as it was.
#include "socle/ChampsFichier.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Resultat.h"

#include <filesystem>
#include <string_view>

inline constexpr std::string_view NomBoîteAuxLettres = "BoîteAuxLettresRadiateurs.txt";

class BoîteAuxLettresRadiateurs {
public:
    void Ligne(std::string_view texte) { écrivain_.Texte(texte).FinLigne(); }
    const std::string& Octets() const { return écrivain_.Octets(); }
    // Writes the file of the suite folder (an existing one found without regard to case).
    Résultat Ferme(const std::filesystem::path& dossierSuite,
                   const OpérationsEnregistrement& opérations = OpérationsEnregistrement::Système()) const;

private:
    ÉcrivainChamps écrivain_;
};
