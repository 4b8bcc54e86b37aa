// Scaldorn's paper list ("PaperFile.dat", shipped beside the program and editable by hand). The
// input is the file's content. Checked: the file found under another case reads the same as the
// bytes; a refused file carries the load message and keeps papers read before its fault; the
// papers are at most the announced number, each from a line of exactly four fields; written back
// as the file holds them, they read the same.
#include "Fuzz.h"

#include "scaldorn/FormatsPapier.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

bool MêmesFormats(const std::vector<FormatPapier>& a, const std::vector<FormatPapier>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared bit for bit: a size is a number the file gave, never NaN.
        if (a[i].NomPapier != b[i].NomPapier || a[i].CodePapier != b[i].CodePapier ||
            a[i].LargeurPapier != b[i].LargeurPapier || a[i].HauteurPapier != b[i].HauteurPapier)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    const LectureFormats lecture = LitFormatsPapier(contenu);

    const fs::path dossier = DossierDuProcessus() / "papiers";
    fs::create_directories(dossier);
    ÉcritFichier(dossier / "PAPERFILE.dat", contenu);
    const LectureFormats parLeDossier = LectureFormatsPapier(dossier);
    PROPRIETE(MêmesFormats(parLeDossier.formats, lecture.formats) &&
                  parLeDossier.résultat.message == lecture.résultat.message,
              "le fichier lu du dossier diffère de ses octets");

    if (!lecture.résultat) {
        const std::string début = "Erreur lors du chargement du fichier PaperFile.dat : ";
        PROPRIETE(lecture.résultat.message.rfind(début, 0) == 0 && lecture.résultat.message.size() > début.size(),
                  "message de refus " + Aperçu(lecture.résultat.message));
    }

    // The announced number bounds the papers; each is a line of four fields, finite sizes.
    LecteurChamps lecteur(contenu);
    const std::optional<std::int64_t> annoncés = EntierÉcrit(lecteur.Ligne().value_or(""));
    PROPRIETE(lecture.formats.empty() || (annoncés && static_cast<std::int64_t>(lecture.formats.size()) <= *annoncés),
              std::to_string(lecture.formats.size()) + " formats pour une annonce de " +
                  (annoncés ? std::to_string(*annoncés) : std::string("rien")));
    for (const FormatPapier& f : lecture.formats) {
        PROPRIETE(f.NomPapier.find_first_of(";\r\n") == std::string::npos, "le nom " + Aperçu(f.NomPapier));
        PROPRIETE(std::isfinite(f.LargeurPapier) && std::isfinite(f.HauteurPapier),
                  "une taille infinie pour " + Aperçu(f.NomPapier));
    }

    // Written back (one more line, skipped, so that an empty list is a valid file), read the same.
    ÉcrivainChamps écrivain;
    écrivain.Ligne(std::to_string(lecture.formats.size() + 1));
    for (const FormatPapier& f : lecture.formats)
        écrivain.Ligne(f.NomPapier + ";" + std::to_string(f.CodePapier) + ";" + FormatGénéral(f.LargeurPapier) + ";" +
                       FormatGénéral(f.HauteurPapier));
    écrivain.Ligne("fin");
    const LectureFormats relue = LitFormatsPapier(écrivain.Octets());
    PROPRIETE(relue.résultat && MêmesFormats(relue.formats, lecture.formats),
              "les formats réécrits ne se relisent pas : " + relue.résultat.message);
    return 0;
}
