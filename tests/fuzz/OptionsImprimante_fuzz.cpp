// Scaldorn's options ("Imprimante.dat", written by the program, editable by hand). The input is
// the file's content. Checked: the file found under another case reads the same as the bytes; the
// check values are 0, 1 or 2 and the texts hold no line end; the options, saved as the program
// saves them, read the same, and saving them again gives the same bytes.
#include "Fuzz.h"

#include "scaldorn/OptionsImprimante.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const OptionsImprimante options = LitOptionsImprimante(contenu);

    const fs::path dossier = DossierDuProcessus() / "options";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    ÉcritFichier(dossier / "imprimante.DAT", contenu);
    PROPRIETE(LectureOptionsImprimante(dossier) == options, "le fichier lu du dossier diffère de ses octets");

    for (const int valeur : {options.SélectionProportionnelle, options.EnregistrementAutomatique})
        PROPRIETE(valeur >= 0 && valeur <= 2, "une case vaut " + std::to_string(valeur));
    for (const std::string* texte : {&options.Ecran_Largeur, &options.Ecran_Hauteur, &options.Presse_Largeur,
                                     &options.Presse_Hauteur, &options.Txt_Chemin})
        PROPRIETE(texte->find_first_of("\r\n") == std::string::npos, "le texte " + Aperçu(*texte));

    const Résultat enregistrement = ÉcritOptionsImprimante(dossier, options);
    PROPRIETE(enregistrement.réussi, "enregistrement : " + enregistrement.message);
    const OptionsImprimante relues = LectureOptionsImprimante(dossier);
    PROPRIETE(relues == options, "les options enregistrées ne se relisent pas");
    PROPRIETE(OctetsOptionsImprimante(relues) == OctetsOptionsImprimante(options),
              "un second enregistrement change les octets");
    // The save replaced the file of the other case, and made no second one.
    PROPRIETE(!fs::exists(dossier / "Imprimante.dat"), "un second fichier d'options");
    return 0;
}
