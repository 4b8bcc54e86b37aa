// The seeds of the fuzz targets, made at every build from the shipped data and the program's own
// writers (no large file is kept in the sources):
//
//   GrainesFuzz <source folder> <seeds folder>
//
// <seeds folder>/<target>/ receives the seeds of each target (FichierProjet, FichierCatalogue …),
// each named by what it holds; <seeds folder>/grandes/ the inputs of 10 MB that only the replay of
// `make test` runs through every target (fuzzing works on small inputs).
#include "Fuzz.h"

#include "launcher/FichiersListes.h"
#include "mainwindow/EtudesFactices.h"
#include "mainwindow/FichierProjet.h"
#include "shared/ChampsCellule.h"
#include "shared/FichierCatalogue.h"
#include "shared/VuesCatalogue.h"
#include "socle/ChampsFichier.h"

#include <cstring>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// Root of the seeds folder. main sets it before it calls the functions that write seeds, and
// Graine reads it, so none of them has to pass it on.
fs::path Sortie;

// Writes one seed as <Sortie>/<cible>/<nom>, creating the target's folder on first use. A second
// seed of the same name in the same target replaces the first, so names must differ within a
// target, and `nom` must be a plain file name.
void Graine(const std::string& cible, const std::string& nom, std::string_view octets)
{
    const fs::path dossier = Sortie / cible;
    fs::create_directories(dossier);
    ÉcritFichier(dossier / nom, octets);
}

// Unlike ContenuFichier of Fuzz.h, which gives an empty text for an unreadable file, this ends the
// program with status 1: a shipped file that can't be read stops the making of the seeds instead
// of turning into an empty one.
std::string Contenu(const fs::path& chemin)
{
    std::string octets;
    if (!LitFichier(chemin, octets)) {
        std::cerr << "GrainesFuzz : lecture impossible de " << chemin << "\n";
        std::exit(1);
    }
    return octets;
}

// The shipped files of a folder, by name.
std::vector<fs::path> Fichiers(const fs::path& dossier)
{
    // Subfolders are left out and not searched. A missing folder makes directory_iterator throw,
    // which nothing here catches, so it ends the run too.
    std::vector<fs::path> fichiers;
    for (const auto& f : fs::directory_iterator(dossier))
        if (f.is_regular_file()) fichiers.push_back(f.path());
    // directory_iterator gives files in no promised order; sorting makes each run go through them
    // alike.
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// The targets that receive the common bad inputs. The same names are spelled out in the Graine
// calls below and become folder names, so a new target has to be added here to get these inputs,
// under exactly the spelling used elsewhere. "grandes" is not a target and stays out.
const std::vector<std::string> Cibles = {"ChampsFichier", "CompteurPages", "Cp1252", "EnregistrementCellule", "EtudeSdv",
                                         "FichierCatalogue", "FichierCouleur", "FichierProjet", "Fluide",
                                         "FichierUnites", "FormatsPapier", "LignesListe", "ListeTarif", "MiseAJour", "Nombres",
                                         "OptionsImprimante", "PageMemento", "PertesPc1", "Reglages", "SerieTubes",
                                         "CatalogueGrille", "SerieTubesGrille"};

// What every reader meets sooner or later.
void MauvaisesEntrées()
{
    // The bytes 0 to 255 in order. The counter is an int because an 8-bit one would wrap to 0
    // after 255 and the loop would not end.
    std::string tousLesOctets;
    for (int o = 0; o < 256; ++o) tousLesOctets += static_cast<char>(o);
    // The single zero byte is built with a length: made from the literal "\0" alone, the string
    // would be empty, the same as "vide". 1E+999 is too large for a double and -1E-999 too small
    // to differ from zero. The last entry mixes "\r", "\n" and "\r\n" as line ends.
    const std::vector<std::pair<std::string, std::string>> entrées = {
        {"vide", ""},
        {"un-octet-nul", std::string(1, '\0')},
        {"tous-les-octets", tousLesOctets},
        {"nombres-hors-limites", "1E+999\r\n-\r\n1,2,3\r\n-1E-999\r\n1D400\r\n"},
        {"fin-dans-un-texte", "\"1\"\r\n\"2\"\r\n\"texte sans fin"},
        {"fins-de-ligne-melangees", "\"a\"\r\"b\"\n\"c\"\r\n\n\r,\r\n"},
    };
    // Every bad input goes to every target, whatever its format: 22 targets and 6 inputs make 132
    // seeds.
    for (const std::string& cible : Cibles)
        for (const auto& [nom, octets] : entrées) Graine(cible, nom, octets);

    // 10 × 1024 × 1024 = 10485760 bytes, the number written out again in the exponent of the long
    // number below; the two must change together.
    const std::size_t DixMo = 10 * 1024 * 1024;
    Graine("grandes", "ligne-10-Mo", std::string(DixMo, 'a'));
    Graine("grandes", "texte-10-Mo-sans-guillemet-fermant", "\"" + std::string(DixMo, 'x'));
    // A 1 followed by 10485760 zeros, times 10 to the power -10485760: the value is exactly 1,
    // though the digits alone go far beyond a double. A reader that handles digits and exponent
    // separately meets overflow on one side and underflow on the other.
    Graine("grandes", "nombre-10-Mo-puis-exposant", "1" + std::string(DixMo, '0') + "E-10485760\r\n");
    Graine("grandes", "lignes-vides-10-Mo", std::string(DixMo, '\n'));
}

// Three sources of project files: the shipped ones, drawings saved by the program's own writer,
// and files put together field by field to hold damaged records.
void Projets(const fs::path& source)
{
    for (const fs::path& f : Fichiers(source / "data" / "suite" / "Dossiers"))
        Graine("FichierProjet", "livre-" + f.stem().string(), Contenu(f));

    // Settings of the empty drawing; the hand-built projects further down write the same four
    // texts.
    const RéglagesCalcul réglages{{"90", "20", "15", "1"}};
    {
        VariablesCommunes v;
        Graine("FichierProjet", "dessin-vide", OctetsFichierProjet(v, {177, 177, 176.3889, 176.3889, 88, 88}, réglages));
    }
    {
        // Cells at both ends of the range, a radiator without record, texts with quotes and "$".
        VariablesCommunes v;
        // The radiator at (500, 2) is the one without a record: no EcritChamp call below names its
        // cell.
        v.Dessin.PoseDessin(1, 1, Pièce::DeuxTubesVerticauxOrigine);
        v.Dessin.PoseDessin(1000, 1000, Pièce::RadiateurDroit);
        v.Dessin.PoseDessin(500, 2, Pièce::RadiateurGauche);
        EcritChamp(v.DonnéesCellule, 1, 1, NomLocal, "Chaufferie \"sous-sol\" $ 12 £");
        // The no-break space is written as its two UTF-8 bytes. The literal is cut after \xA0
        // because a hexadecimal escape takes every hex digit that follows, and would swallow
        // "250".
        EcritChamp(v.DonnéesCellule, 1000, 1000, DéperditionsLocal, "1\xC2\xA0" "250.5");
        Graine("FichierProjet", "coins-et-guillemets",
               OctetsFichierProjet(v, {1000, 1000, 1.5e3, 0.25, 1000, 1}, {{"70", "15,5", "\"7\"", "0.7 m/s"}}));
    }
    // A record with a field repeated, one with a field missing.
    std::string répété(EnregistrementVierge);
    // Puts a second field 05 just before field 06. If the blank record lost its "§06-" marker,
    // find would give npos and insert would throw, so a change of the record's format shows up
    // here at once.
    répété.insert(répété.find("§06-"), "§05-2");
    std::string manquant(EnregistrementVierge);
    // Takes out the marker "§05-" and the one character after it. The length comes from size()
    // because "§" is two bytes in UTF-8: six bytes go, not five. As above, a missing marker
    // throws.
    manquant.erase(manquant.find("§05-"), std::string_view("§05- ").size());
    for (const auto& [nom, enregistrement] : {std::pair{"champ-repete", répété}, std::pair{"champ-manquant", manquant}}) {
        // Built with the field writer rather than OctetsFichierProjet, so that the damaged record
        // enters the file as it is. The order is that of the project file: five header numbers,
        // one row for the cell, a closing row of the same four-field shape (0, 0 and the two
        // DrapeauFin texts), the four settings, then two numbers.
        ÉcrivainChamps é;
        é.Entier(0).FinLigne().Entier(10).FinLigne().Entier(10).FinLigne().Réel(10).FinLigne().Réel(10).FinLigne();
        é.Entier(2).Entier(3).Texte("TubesHorizontaux").Texte(enregistrement).FinLigne();
        é.Entier(0).Entier(0).Texte("DrapeauFin-1").Texte("DrapeauFin-2").FinLigne();
        for (const char* r : {"90", "20", "15", "1"}) é.Texte(r).FinLigne();
        é.Entier(1).FinLigne().Entier(1).FinLigne();
        Graine("FichierProjet", nom, é.Octets());
        // The same damaged record serves alone as well, joined with 5, the number of the field
        // that was repeated or removed, and a value.
        Graine("EnregistrementCellule", nom, JointMorceaux({enregistrement, "5", "3.5"}));
    }
    Graine("EnregistrementCellule", "vierge-nom-du-local", JointMorceaux({std::string(EnregistrementVierge), "0", "Séjour"}));
    Graine("EnregistrementCellule", "vierge-champ-100", JointMorceaux({std::string(EnregistrementVierge), "100", "x§y"}));
    // No record at all, a number one above the 100 of the seed before, and a byte that is not
    // valid UTF-8.
    Graine("EnregistrementCellule", "hors-grille", JointMorceaux({"", "101", "\xFF"}));
}

// One shipped catalogue can feed three targets: its name and bytes for the file reader, a kind
// byte and its bytes for the editor, and, for radiators, the price and availability lists of each
// model. Seed names leave the folder out, so file stems must differ between the catalogue folders.
void Catalogues(const fs::path& source)
{
    for (const auto& dossier : fs::directory_iterator(source / "data" / "catalogues")) {
        for (const fs::path& f : Fichiers(dossier.path())) {
            const std::string enClair = Contenu(f);
            const std::string nom = f.filename().string();
            // The file's name, with its extension, is the first part of the input, ahead of the
            // bytes.
            Graine("FichierCatalogue", "livre-" + f.stem().string(), JointMorceaux({nom, enClair}));
            // The editor's target: the kind (its first byte), then the plain bytes.
            for (const TypeCatalogue type : {TypeCatalogue::Radiateurs, TypeCatalogue::Robinets, TypeCatalogue::Réglages})
                if (dossier.path().filename() == DossierCatalogue(type))
                    Graine("CatalogueGrille", "livre-" + f.stem().string(), std::string(1, static_cast<char>(type)) + enClair);
            const FichierCatalogueRadiateurs vue = VueCatalogueRadiateurs(ChampsCatalogue(enClair));
            // The lists below belong to radiator models; catalogues of the other folders have
            // given all their seeds by now.
            if (dossier.path().filename() != DossierCatalogue(TypeCatalogue::Radiateurs)) continue;
            for (const ModèleRadiateur& m : vue.Modèles) {
                Graine("ListeTarif", "prix-elements-" + f.stem().string() + "-" + m.Type, m.PrixÉléments);
                Graine("ListeTarif", "prix-fixe-" + f.stem().string() + "-" + m.Type, m.PrixPartieFixe);
                Graine("ListeTarif", "disponibilite-" + f.stem().string() + "-" + m.Type, m.Disponibilité);
            }
        }
    }
    Graine("FichierCatalogue", "nom-en-majuscules", JointMorceaux({"ARDENTAL-PANNEAU HORIZON.RAD", "\"Ardental\"\r\n\"12,5\"\r\n"}));
    // Commas inside quotes, a line end inside quotes, and a last field whose quote never closes.
    Graine("FichierCatalogue", "virgules-et-champ-ouvert", JointMorceaux({"a-b.rob", "\"1,2,3\"\r\n\"4\r\n5\"\r\n\"sans fin"}));
    // The regular form is "trois-paires": pairs of two values split by ";", each closed by "-",
    // here 4 with 100.00, 6 with 150.00 and 8 with 200.00. The others depart from it by a lone
    // price, an empty value, no last "-", or pieces that are not pairs.
    for (const auto& [nom, liste] : {std::pair{"trois-paires", "4;100.00-6;150.00-8;200.00-"}, std::pair{"prix-seul", "125.5"},
                                     std::pair{"paire-sans-valeur", "1;-"}, std::pair{"sans-tiret-final", "4;100-6;150"},
                                     std::pair{"compte-inclus", "15;100-16;110-"}, std::pair{"morceaux-sans-paire", "xx-5;1--"}})
        Graine("ListeTarif", nom, liste);
}

void Études()
{
    TableÉtude locaux;
    AjouteLocalÉtude(locaux, "Séjour", "20", "1\xC2\xA0" "250");
    AjouteLocalÉtude(locaux, "Chambre \"parents\"", "18", "820");
    // Pushed straight into the table instead of through AjouteLocalÉtude, which is how the room
    // ends up with its first row alone.
    locaux.push_back(RangéeÉtude("TableauLigne1", "Cellier", "12"));  // no results row after it
    Graine("EtudeSdv", "trois-locaux", ÉtudeSdv(locaux));
    Graine("EtudeSdv", "sans-local", ÉtudeSdv({}));
    Graine("PertesPc1", "trois-locaux", FichierPc1({{"Séjour", "20", "1250"}, {"Cuisine", "19", "640.5"},
                                                    {"Salle de bains", "24", "410"}}));
    Graine("PertesPc1", "lignes-vides-a-la-fin", FichierPc1({{"Bureau", "19", "300"}}) + "\r\n\r\n  \r\n");
}

// Each shipped table also goes to ChampsFichier, which gives the plain field reader real files;
// tube series go to their editor's target as well.
void Tables(const fs::path& source)
{
    for (const fs::path& f : Fichiers(source / "data" / "suite" / "Tubes")) {
        Graine("SerieTubes", "livre-" + f.stem().string(), Contenu(f));
        Graine("SerieTubesGrille", "livre-" + f.stem().string(), Contenu(f));
        Graine("ChampsFichier", "serie-" + f.stem().string(), Contenu(f));
    }
    for (const fs::path& f : Fichiers(source / "data" / "suite" / "Fluides")) {
        Graine("Fluide", "livre-" + f.stem().string(), Contenu(f));
        Graine("ChampsFichier", "fluide-" + f.stem().string(), Contenu(f));
    }
    // Four header fields, then 101 sizes, each made of five values closed by a TAB: for i = 7 the
    // text is "7x1", "-", "7", "1", "7".
    ÉcrivainChamps cent;
    for (int i = 0; i < 4; ++i) cent.Texte("1").FinLigne();
    for (int i = 1; i <= 101; ++i) {
        const std::string n = std::to_string(i);
        cent.Texte(n + "x1\t-\t" + n + "\t1\t" + n + "\t").FinLigne();
    }
    Graine("SerieTubes", "cent-une-tailles", cent.Octets());
    Graine("SerieTubes", "en-tete-seul", "\"0.001\"\r\n\"0.0015\"\r\n\"0.002\"\r\n\"380\"\r\n\r\n\r\n");
    Graine("SerieTubesGrille", "cent-une-tailles", cent.Octets());
    // Numbers typed with ",", a size without its last TAB, one of nine fields, an empty designation.
    Graine("SerieTubesGrille", "virgules-et-tailles-a-la-main",
           "\"0,001\"\r\n\"0,0015\"\r\n\"0,002\"\r\n\"380,5\"\r\n\"12x1\t-\t14\t1\t12\t0,113\t0,37\t0,044\t\"\r\n"
           "\"16x1\t1,5\t18\t1\t16\"\r\n\"\t-\t20\t\"\r\n");
    // Nine values split by eight TABs, with none after the last.
    Graine("SerieTubesGrille", "neuf-champs", "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"a\tb\tc\td\te\tf\tg\th\ti\"\r\n");
}

// Two forms of input share this target: plain texts to read as numbers, and a binary double with a
// mask to format it.
void Nombres()
{
    const std::vector<std::pair<std::string, std::string>> nombres = {
        {"virgule", "12,5"},        {"blancs-internes", " 1 23.5"},  {"exposant-enorme", "1E+999"},
        {"signe-seul", "-"},        {"trois-virgules", "1,2,3"},     {"exposant-d", "-1.5D-3"},
        {"milliers-insecables", "\xC2\xA0" "1\xC2\xA0" "234.50"},   {"point-seul", "."},
        {"exposant-sans-chiffre", "1e+"}, {"zeros-puis-exposant", "0.000000000000000000001e21"},
    };
    for (const auto& [nom, texte] : nombres) Graine("Nombres", nom, texte);
    // 2.675 has no exact binary form, and the nearest double lies slightly below it, so with two
    // decimals the result depends on how the rounding treats a near half.
    for (const auto& [nom, valeur, masque] : {std::tuple{"masque-milliers", 1234.5, "###,##0.00"}, std::tuple{"masque-deux-chiffres", 7.0, "00"},
                                              std::tuple{"masque-demi", 2.675, "0.00"}, std::tuple{"masque-litteral", -0.15, "V = 0.0# m/s"}}) {
        // The input is the 8 bytes of the double in the machine's own order, a byte of value 2,
        // then the mask. The string is sized first and filled by memcpy because those bytes may
        // hold zeros.
        std::string entrée(sizeof(double), '\0');
        std::memcpy(entrée.data(), &valeur, sizeof valeur);
        Graine("Nombres", nom, entrée + '\x02' + masque);
    }
}

void Divers(const fs::path& source)
{
    Graine("Reglages", "livre-Calorvane.ini", Contenu(source / "data" / "suite" / "Calorvane.ini"));
    // A byte order mark, one key under two cases, a comment, an empty key, a line without "=", and
    // a value that holds "=" and ends in a TAB.
    Graine("Reglages", "cles-repetees-et-casse", "\xEF\xBB\xBF" "Id71 = 25-03-07\r\nID71=25-04-01\r\n; x = y\r\n  = vide\r\nsans egal\r\ncle = a = b \t\r\n");

    Graine("CompteurPages", "page-7", "7\r\n");
    Graine("CompteurPages", "blancs-et-texte", "  12 pages\r\n");
    Graine("CompteurPages", "demi-pair", "4.5");
    // 2147483648 is 2^31, one more than the largest signed 32-bit number.
    Graine("CompteurPages", "au-dela-des-32-bits", "2147483648\r\n");
    Graine("CompteurPages", "negatif", "-3\r\n");

    Graine("FichierCouleur", "info-fond", "-2147483624\r\n");
    Graine("FichierCouleur", "rouge-puis-texte", "255,\"ignoré\"\r\n12\r\n");
    // Too large for a signed 32-bit number, so the target accepts nothing but the default colour
    // for it.
    Graine("FichierCouleur", "hors-limites", "99999999999\r\n");

    Graine("Cp1252", "texte-francais-utf8", "Température de départ : 70 °C, « Séjour » – 1 250 € œuvre");
    // Letters followed by combining accents. "e" with an acute or a grave has a single character
    // in Windows-1252; "e" with a line below has none.
    Graine("Cp1252", "accents-decomposes", "Se\xCC\x81jour cre\xCC\x80me e\xCC\xB1");
    // Things to write: a text, a whole number (its bytes), a real ("12,5"), two line ends, a text.
    std::string éléments;
    // Each element is a kind byte (0 text, 1 whole number, 2 real, 3 line end) and its content,
    // closed by \x1E. The zero is added as a char, since a literal "\0" would add nothing.
    éléments += '\0';
    éléments += "Séjour";
    éléments += '\x1E';
    éléments += '\x01';
    // The length is given because the literal holds zeros: without it only the \x05 would be
    // added. The four bytes are 5, lowest byte first.
    éléments.append("\x05\x00\x00\x00", 4);
    éléments += "\x1E\x02" "12,5\x1E\x03\x1E\x03\x1E";
    éléments += '\0';
    éléments += "\"x\"";
    Graine("ChampsFichier", "elements-a-ecrire", éléments);

    const std::string ligne = "HY\xC2\xA3x\xC2\xA3" "01/04/2030\r\n";
    // Each answer is six parts in a fixed order: content type, body, date, a text, signature and
    // HTTP status. In "liste-en-cp1252" the pound sign is the single byte \xA3, against two bytes
    // in the UTF-8 bodies.
    const std::vector<std::pair<std::string, std::vector<std::string>>> listes = {
        {"signee", {"text/plain; charset=utf-8", "VNPA\xC2\xA3x\xC2\xA3" "01/01/2031\r\n" + ligne, "25-03-07", "MZ installateur", "SIGNATURE", "200"}},
        {"signature-alteree", {"text/plain", ligne, "25-03-07", "MZ installateur", "ALTEREE\x11", "200"}},
        {"signature-quelconque", {"text/plain", ligne, "", "MZ", "0123456789", "200"}},
        {"sans-crlf-final", {"text/plain", "HY\xC2\xA3x\xC2\xA3" "01/04/2030", "25-03-07", "MZ", "SIGNATURE", "200"}},
        {"liste-en-cp1252", {"text/plain; charset=windows-1252", "HY\xA3x\xA3" "1-4-2030\r\n", "00-00-00", "MZ", "SIGNATURE", "200"}},
        {"liste-introuvable", {"text/html", "<html>", "25-03-07", "MZ", "SIGNATURE", "404"}},
    };
    for (const auto& [nom, morceaux] : listes) Graine("MiseAJour", nom, JointMorceaux(morceaux));
}

}  // namespace

// Scaldorn's paper list and options: the shipped files, and what a hand edit makes of them.
void Scaldorn(const fs::path& source)
{
    Graine("FormatsPapier", "livre-PaperFile.dat", Contenu(source / "data" / "suite" / "PaperFile.dat"));
    // The first line announces how many lines follow, and a paper is a line of four fields.
    // "trois-et-cinq-champs" announces 4: the first has three fields, the second five, "Letter"
    // four, and ";;;" four empty ones. 32768 and 40000 are past the signed 16-bit maximum of
    // 32767, while -32768 is the minimum. 3.4028236e38 is just above the largest single-precision
    // number, and 1e300 far above it.
    const std::vector<std::pair<std::string, std::string>> papiers = {
        {"n-zero", "0\r\nA4;9;210;297\r\n"},
        {"n-32768", "32768\r\nA4;9;210;297\r\n"},
        {"n-en-lettres", "deux\r\nA4;9;210;297\r\n"},
        {"moins-de-lignes-que-n", "5\r\nA4;9;210;297\r\nA3;8;297;420\r\nA5;11;148;210\r\n"},
        {"trois-et-cinq-champs", "4\r\nA4;9;210\r\nA3;8;297;420;x\r\nLetter;1;215.9;279.4\r\n;;;\r\n"},
        {"virgule-decimale", "1\r\nA3;8;297,5;420\r\n"},
        {"code-40000", "2\r\nA4;9;210;297\r\nA3;40000;297;420\r\n"},
        {"lignes-apres-n", "1\r\nA5;11;148;210\r\nA4;code;x;y\r\n"},
        {"tailles-hors-des-simples", "2\nX;-32768;1e300;-1e-300\nY;+7;1e38;3.4028236e38\n"},
    };
    for (const auto& [nom, octets] : papiers) Graine("FormatsPapier", nom, octets);

    Graine("OptionsImprimante", "livre-Imprimante.dat", Contenu(source / "data" / "suite" / "Imprimante.dat"));
    // A file that stops after three values, a 7 standing among the quoted values, and texts with
    // quotes inside them, one with a line end too.
    const std::vector<std::pair<std::string, std::string>> options = {
        {"trois-lignes", "\"100\"\r\n\"200\"\r\n\"300\"\r\n"},
        {"case-7", "\"210\"\r\n\"297\"\r\n\"210\"\r\n\"297\"\r\n7\r\n\"2\"\r\n\"Chemin\"\r\n"},
        {"guillemets-dans-les-textes", "\"2\"1\"0\"\r\n \"297 \r\n\"\r\n\"\"\"\r\n1\r\n0\r\n\"D:\\\\\xC9tudes \"1\"\"\r\n"},
    };
    for (const auto& [nom, octets] : options) Graine("OptionsImprimante", nom, octets);
}

// The launcher's two lists: the shipped ones, and what a hand edit makes of them.
void Lanceur(const fs::path& source)
{
    // The file names come from the launcher's own constants, so the seeds follow if a list is
    // renamed.
    Graine("LignesListe", "livre-registre", Contenu(source / "data" / "suite" / NomRegistreEtudes));
    Graine("LignesListe", "livre-liens", Contenu(source / "data" / "suite" / NomListeLiens));
    // "references-nombres-et-textes" is four rows of five lines whose first values are 12, 1e3,
    // "École" and "ecole": two numbers, one with an exponent, and two words that differ by accent
    // and case. "rangee-courte" stops after three lines. The "É" literal is cut because the "c"
    // after it is a hex digit.
    const std::vector<std::pair<std::string, std::string>> listes = {
        {"guillemets-interieurs", "\"SCI \"Les Tilleuls\"\"\r\n\"\"\"\r\n\"\r\n\"\"\"\"\r\n\"fin\"\r\n"},
        {"rangee-courte", "\"25014\"\r\n\"Client\"\r\n\"Affaire\"\r\n"},
        {"blancs-et-zzzz", "\" \"\r\n\"  \"\r\n\" \"\r\n\"ZZZZ\"\r\n\"B\"\r\n\" b \"\r\n\"b\"\r\n\"\"\r\n"},
        {"references-nombres-et-textes",
         "\"12\"\r\n\"a\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"1e3\"\r\n\"b\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
         "\"\xC9" "cole\"\r\n\"c\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"ecole\"\r\n\"d\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"},
    };
    for (const auto& [nom, octets] : listes) Graine("LignesListe", nom, octets);
}

// Mezzalor's unit files and memento pages: the shipped ones, and what a hand edit makes of them.
void Mezzalor(const fs::path& source)
{
    for (const fs::path& f : Fichiers(source / "data" / "suite" / "Convertisseur" / "Data")) {
        const std::string extension = f.extension().string();
        // The folder mixes two kinds of file: the extension ".rtf" marks a memento page, and
        // whatever else is there counts as a unit file.
        const std::string cible = extension == ".rtf" ? "PageMemento" : "FichierUnites";
        Graine(cible, "livre-" + f.stem().string(), Contenu(f));
    }
    // A record is name, flag, factor and symbol, each closed by "§", here the single byte \xA7. In
    // "guillemet-dans-un-nom" these are pouce "US", 1, 39.37 and in, followed by text after the
    // last "§". The bare "0.001,5" has a comma that ends the field before the record is complete.
    // 1E+400 exceeds a double, and -4.9E-324 is the smallest in size it can hold.
    const std::vector<std::pair<std::string, std::string>> unités = {
        {"sans-guillemets-et-virgule", "m\xA7\xA7" "1\xA7m\xA7\r\nkm\xA7\xA7" "0.001,5\xA7km\xA7\r\n"},
        {"guillemet-dans-un-nom", "pouce \"US\"\xA7" "1\xA7" "39.37\xA7in\xA7 commentaire\r\n"},
        {"trois-paragraphes-seulement", "\"a\xA7" "b\xA7" "1\xA7\"\r\n\r\n\"\xB0" "C\xA7\xA7" "0\xA7\xB0" "C\xA7\"\r\n"},
        {"facteurs-extremes", "\"a\xA7\xA7" "1E+400\xA7\xA7\"\r\n\"b\xA7\xA7-4.9E-324\xA7\xA7\"\r\n\"c\xA7\xA7" "1,5\xA7\xA7\"\r\n"},
    };
    for (const auto& [nom, octets] : unités) Graine("FichierUnites", nom, octets);
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"styles-et-couleurs",
         "{\\rtf1{\\colortbl ;\\red1\\green2\\blue3;}{\\b\\cf1 Titre \\{x\\}}\\par\\i \\'e9\\u-3913?\\tab a\\\\b"
         "\\line c\\par\\ul\\fs40 fin\\ulnone}"},
        {"destinations-et-uc", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}\\uc2\\u233??\\bin3 abc\\~\\plain z}"},
        {"tronquee", "{\\rtf1{\\b{\\i{{{texte"},
        {"pas-du-rtf", "Texte simple\r\n"},
    };
    for (const auto& [nom, octets] : pages) Graine("PageMemento", nom, octets);
}

// Returns 2 for a wrong command line; an unreadable shipped file ends the run with 1, from
// Contenu.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage : GrainesFuzz <dossier source> <dossier des graines>\n";
        return 2;
    }
    const fs::path source = argv[1];
    Sortie = argv[2];
    std::error_code erreur;
    // The whole output folder is deleted first, so that seeds dropped or renamed here don't linger
    // from an earlier build. The second argument must therefore be a folder that holds nothing
    // else. On a first build there is nothing to remove, which is not an error.
    fs::remove_all(Sortie, erreur);
    MauvaisesEntrées();
    Projets(source);
    Catalogues(source);
    Études();
    Tables(source);
    Nombres();
    Divers(source);
    Scaldorn(source);
    Lanceur(source);
    Mezzalor(source);
    return 0;
}
