// The outputs of Calculer kept as references, so that a change meant to leave the results alone
// (speed, storage) is checked to the byte. On the shipped example and on the realistic generated
// buildings of 1, 20, 200 and 1 000 radiators, in both velocity modes (each run must go to the
// end), and on a building whose radiator is too
// small (Calculer raises the supply temperature and starts again), three Calculer runs: after a
// change of the settings, with the settings unchanged (every phase), and after the engineer raised
// the supply temperature by 5 °C. After each run: the project file last saved by the real writer,
// the project as it stands at the end, the results sheet, the radiator sheet and its summary
// (every cell: text, colours, bold, italic, size, alignment), the branch points and the messages.
//
// Small cases are kept as text; the large ones (200 radiators and more) as SHA-256 digests per
// block of rows and per column of each grid (per block of lines for a file), so a difference is
// still located.
//
//   empreintes_calcul ecrit <dossier> [cas…]     writes the references
//   empreintes_calcul compare <dossier> [cas…]   compares; the first differing cell, then the
//                                                count of files and cells compared
#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "mainwindow/FichierProjet.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/ConstructionFeuille.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Rows of a grid (lines of a file) in one digest of the large cases.
constexpr int LignesParBloc = 256;
// From this many radiators, digests instead of texts.
constexpr int RadiateursEnEmpreintes = 200;

std::string Empreinte(std::string_view octets)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(octets.data(), octets.size(), md, &n, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned int i = 0; i < n; ++i) {
        s += hex[md[i] >> 4];
        s += hex[md[i] & 15];
    }
    return s;
}

// A text on one line: backslash, tab, CR, LF and bytes outside printable ASCII escaped, except
// the UTF-8 of the program's texts, kept as it is.
std::string Échappé(std::string_view t, bool octetsBruts = false)
{
    std::string s;
    s.reserve(t.size());
    for (const char ch : t) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') s += "\\\\";
        else if (c == '\t') s += "\\t";
        else if (c == '\r') s += "\\r";
        else if (c == '\n') s += "\\n";
        else if (c < 0x20 || c == 0x7F || (octetsBruts && c >= 0x80)) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            s += b;
        } else s += ch;
    }
    return s;
}

// One output of a run: a grid or a file, as entries (row, column, text) in reading order, with
// a header line. A file's entries are its lines (column 0).
struct Sortie {
    std::string nom;
    std::string entête;
    int lignes = 0;
    int colonnes = 1;
    struct Entrée {
        int ligne;
        int colonne;
        std::string texte;
    };
    std::vector<Entrée> entrées;
    bool courte = false;  // kept as text in every case (the messages)
};

std::string Style(const StyleCellule& s)
{
    char b[96];
    std::snprintf(b, sizeof b, "%08X/%08X/%d%d/%g/%d", static_cast<unsigned>(s.fond), static_cast<unsigned>(s.texte),
                  s.gras ? 1 : 0, s.italique ? 1 : 0, s.taille, s.alignement);
    return b;
}

Sortie DeGrille(const std::string& nom, const Grille& g)
{
    Sortie s;
    s.nom = nom;
    s.lignes = g.Rows();
    s.colonnes = g.Cols();
    std::ostringstream e;
    e << "grille " << g.Rows() << " x " << g.Cols() << ", fixes " << g.FixedRows() << " x " << g.FixedCols() << ", largeurs";
    for (int c = 0; c < g.Cols(); ++c) e << ' ' << g.ColWidth(c);
    s.entête = e.str();
    // The look a cell shows when nothing was set on it: the grid's, by zone; a cell is listed
    // when it holds a text or shows another look.
    for (int l = 0; l < g.Rows(); ++l) {
        const int hauteur = g.RowHeight(l);
        if (hauteur != g.HauteurLigneDéfaut()) s.entrées.push_back({l, -1, "hauteur " + std::to_string(hauteur)});
        for (int c = 0; c < g.Cols(); ++c) {
            const std::string_view t = g.TexteVue(l, c);
            const StyleCellule st = g.Style(l, c);
            const bool fixe = g.EstFixe(l, c);
            const bool lookParDéfaut = st.fond == (fixe ? g.BackColorFixed() : g.BackColor()) &&
                                       st.texte == (fixe ? g.ForeColorFixed() : g.ForeColor()) && !st.gras &&
                                       !st.italique && st.taille == g.FontSize();
            if (t.empty() && lookParDéfaut) continue;
            s.entrées.push_back({l, c, Style(st) + "|" + Échappé(t)});
        }
    }
    return s;
}

// A file's lines; `octetsBruts` for a Windows-1252 file (its bytes above 127 escaped), else UTF-8.
Sortie DeFichier(const std::string& nom, std::string_view octets, bool octetsBruts = true)
{
    Sortie s;
    s.nom = nom;
    s.entête = "fichier " + std::to_string(octets.size()) + " octets";
    int n = 0;
    std::size_t début = 0;
    while (début < octets.size()) {
        std::size_t fin = octets.find('\n', début);
        if (fin == std::string_view::npos) fin = octets.size();
        else ++fin;
        s.entrées.push_back({n++, 0, Échappé(octets.substr(début, fin - début), octetsBruts)});
        début = fin;
    }
    s.lignes = n;
    return s;
}

// The text form: the header, then one line an entry "row<TAB>column<TAB>text".
std::string EnTexte(const Sortie& s)
{
    std::string t = s.entête + "\n";
    for (const auto& e : s.entrées) t += std::to_string(e.ligne) + "\t" + std::to_string(e.colonne) + "\t" + e.texte + "\n";
    return t;
}

// The digest form: the header, one digest a block of LignesParBloc rows, one a column.
std::string EnEmpreintes(const Sortie& s)
{
    std::map<int, std::string> blocs, colonnes;
    for (const auto& e : s.entrées) {
        const std::string ligne = std::to_string(e.ligne) + "\t" + std::to_string(e.colonne) + "\t" + e.texte + "\n";
        blocs[e.ligne / LignesParBloc] += ligne;
        colonnes[e.colonne] += ligne;
    }
    std::string t = s.entête + "\n";
    for (const auto& [b, octets] : blocs)
        t += "bloc\t" + std::to_string(b * LignesParBloc) + "\t" + std::to_string(std::min(s.lignes, (b + 1) * LignesParBloc) - 1) +
             "\t" + Empreinte(octets) + "\n";
    for (const auto& [c, octets] : colonnes) t += "colonne\t" + std::to_string(c) + "\t" + Empreinte(octets) + "\n";
    return t;
}

// --- The cases

struct Banc {
    BancRadiateurs br;
    std::string enregistré;  // the bytes of the last project file saved
    std::vector<std::string> messagesLus;

    Banc()
    {
        br.b.fenêtres.construitFeuille = [this] { ConstruitFeuilleRadiateurs(br.r); };
        br.b.fenêtres.enregistre = [this] {
            VueDessin& vue = br.b.vue();
            const VueProjet vp{vue.VScroll1.Max, vue.HScroll1.Max, 10000, 8000, 1, 1};
            const fs::path chemin = br.b.dossier.Chemin() / "Projet.hvx";
            if (!EnregistreFichierProjet(chemin, br.v(), vp, br.v().Réglages)) {
                enregistré = "(échec de l'enregistrement)";
                return;
            }
            std::ifstream f(chemin, std::ios::binary);
            enregistré.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        };
    }
};

struct Cas {
    std::string nom;
    int radiateurs;  // 0: the shipped example
    bool vitesseMaximale;
    bool sousDimensionné = false;
};

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    for (const bool maximale : {false, true}) {
        const std::string mode = maximale ? "maximale" : "optimisee";
        cas.push_back({"exemple_" + mode, 0, maximale});
        for (const int n : {1, 20, 200, 1000}) cas.push_back({"batiment_" + std::to_string(n) + "_" + mode, n, maximale});
    }
    cas.push_back({"radiateur_trop_petit", 8, false, true});
    return cas;
}

bool Prépare(const Cas& cas, Banc& banc, std::string& erreur)
{
    VariablesCommunes& v = banc.br.v();
    if (cas.radiateurs == 0) {
        ProjetLu lu;
        const Résultat r =
            LitFichierProjet(fs::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx", lu);
        if (!r) {
            erreur = r.message;
            return false;
        }
        RéglagesCalcul réglages = lu.Réglages;
        banc.br.b.vue().VScroll1.Max = std::max(banc.br.b.vue().VScroll1.Max, lu.Vue.MaximumVertical);
        banc.br.b.vue().HScroll1.Max = std::max(banc.br.b.vue().HScroll1.Max, lu.Vue.MaximumHorizontal);
        AdopteProjet(v, std::move(lu), "");
        réglages.VitesseMaximale = cas.vitesseMaximale;
        v.Réglages = réglages;
        return true;
    }
    RéseauGénéré réseau;
    OptionsRéseau options{cas.radiateurs, cas.sousDimensionné ? 11u : 1u};
    if (cas.sousDimensionné) {
        options.RadiateursChoisis = true;
        options.SousDimensionnés = 1;
    } else {
        // The building of the benchmarks of Calculer.
        options.Réaliste = true;
    }
    const Résultat r = banc.br.b.Génère(options, réseau);
    if (!r) {
        erreur = r.message;
        return false;
    }
    v.Réglages.VitesseMaximale = cas.vitesseMaximale;
    return true;
}

// The outputs of one run.
std::vector<Sortie> Sorties(Banc& banc, const std::string& préfixe)
{
    VariablesCommunes& v = banc.br.v();
    ÉtatCalcul& é = *banc.br.b.état;
    std::vector<Sortie> s;
    s.push_back(DeFichier(préfixe + "projet_enregistre", banc.enregistré));
    VueDessin& vue = banc.br.b.vue();
    s.push_back(DeFichier(préfixe + "projet_fin",
                          OctetsFichierProjet(v, {vue.VScroll1.Max, vue.HScroll1.Max, 10000, 8000, 1, 1}, v.Réglages)));
    s.push_back(DeGrille(préfixe + "feuille_resultats", é.FeuilleRésultats));
    s.push_back(DeGrille(préfixe + "feuille_radiateurs", é.FeuilleRadiateurs));
    s.push_back(DeGrille(préfixe + "recapitulation", é.Récapitulation));
    std::string points;
    for (const std::string& p : é.PointsCommuns) points += p + "\n";
    s.push_back(DeFichier(préfixe + "points_communs", points, false));
    std::string messages;
    for (const MessageAffiché& m : banc.br.Messages())
        messages += "[" + m.titre + "] " + std::to_string(static_cast<int>(m.icône)) + " " + m.texte + "\n";
    char drapeaux[160];
    std::snprintf(drapeaux, sizeof drapeaux, "interrompu %d, effacés %d, erreur feuille %d, erreur calcul %d, départ %s\n",
                  é.PassageInterrompu ? 1 : 0, v.RésultatsEffacés ? 1 : 0, v.ErreurFeuilleRadiateurs ? 1 : 0,
                  v.ErreurCalcul ? 1 : 0, v.Réglages.TempératureDépart().c_str());
    s.push_back(DeFichier(préfixe + "messages", messages + drapeaux, false));
    s.back().courte = true;
    return s;
}

// Runs the case: three Calculer, the outputs of each.
bool Exécute(const Cas& cas, std::vector<Sortie>& sorties, std::string& erreur)
{
    Banc banc;
    if (!Prépare(cas, banc, erreur)) return false;
    VariablesCommunes& v = banc.br.v();
    for (int passe = 1; passe <= 3; ++passe) {
        if (passe == 3) {
            char t[32];
            std::snprintf(t, sizeof t, "%g", LitRéglage(v.Réglages.TempératureDépart()) + 5);
            v.Réglages.TempératureDépart() = t;
        }
        banc.br.b.ports.dialogues.messages.clear();
        banc.enregistré.clear();
        Calculer(banc.br.b.contexte, PasseCalculComplète());
        // A reference of a stopped Calculer would check little: every case but the too small
        // radiator (whose messages announce the raises) calculates to the end.
        if (!cas.sousDimensionné && (!banc.br.Messages().empty() || v.RésultatsEffacés)) {
            erreur = "Calculer " + std::to_string(passe) + " s'arrête : " +
                     (banc.br.Messages().empty() ? std::string("feuille des radiateurs") : banc.br.Messages().front().texte);
            return false;
        }
        for (Sortie& s : Sorties(banc, std::to_string(passe) + "_")) sorties.push_back(std::move(s));
    }
    return true;
}

// --- Reading the references back

std::string Lit(const fs::path& chemin, bool& trouvé)
{
    std::ifstream f(chemin, std::ios::binary);
    trouvé = static_cast<bool>(f);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lignes(const std::string& t)
{
    std::vector<std::string> l;
    std::size_t début = 0;
    while (début < t.size()) {
        std::size_t fin = t.find('\n', début);
        if (fin == std::string::npos) fin = t.size();
        l.push_back(t.substr(début, fin - début));
        début = fin + 1;
    }
    return l;
}

struct Bilan {
    int fichiers = 0;
    long long cellules = 0;
    int différences = 0;
};

void Diffère(Bilan& b, const std::string& fichier, const std::string& où, const std::string& attendu, const std::string& obtenu)
{
    if (b.différences++ == 0 || b.différences <= 5)
        std::cout << "DIFFÉRENCE " << fichier << " : " << où << "\n  attendu : " << attendu << "\n  obtenu  : " << obtenu << "\n";
}

std::string Où(int ligne, int colonne)
{
    if (colonne < 0) return "ligne " + std::to_string(ligne) + " (hauteur)";
    return "ligne " + std::to_string(ligne) + ", colonne " + std::to_string(colonne);
}

// Compares a text reference with the output, entry by entry in reading order.
void CompareTexte(Bilan& b, const std::string& fichier, const std::string& référence, const Sortie& s)
{
    const std::vector<std::string> réf = Lignes(référence);
    if (réf.empty() || réf[0] != s.entête) {
        Diffère(b, fichier, "en-tête", réf.empty() ? "" : réf[0], s.entête);
        return;
    }
    std::map<std::pair<int, int>, std::string> attendues;
    for (std::size_t i = 1; i < réf.size(); ++i) {
        const std::size_t t1 = réf[i].find('\t');
        const std::size_t t2 = réf[i].find('\t', t1 + 1);
        attendues[{std::stoi(réf[i].substr(0, t1)), std::stoi(réf[i].substr(t1 + 1, t2 - t1 - 1))}] = réf[i].substr(t2 + 1);
    }
    std::map<std::pair<int, int>, std::string> obtenues;
    for (const auto& e : s.entrées) obtenues[{e.ligne, e.colonne}] = e.texte;
    auto a = attendues.begin();
    auto o = obtenues.begin();
    while (a != attendues.end() || o != obtenues.end()) {
        if (o == obtenues.end() || (a != attendues.end() && a->first < o->first)) {
            Diffère(b, fichier, Où(a->first.first, a->first.second), a->second, "(vide)");
            return;
        }
        if (a == attendues.end() || o->first < a->first) {
            Diffère(b, fichier, Où(o->first.first, o->first.second), "(vide)", o->second);
            return;
        }
        if (a->second != o->second) {
            Diffère(b, fichier, Où(a->first.first, a->first.second), a->second, o->second);
            return;
        }
        ++a;
        ++o;
    }
}

// Compares a digest reference: the first block and the first column that differ locate the cell.
void CompareEmpreintes(Bilan& b, const std::string& fichier, const std::string& référence, const Sortie& s)
{
    const std::vector<std::string> réf = Lignes(référence);
    const std::vector<std::string> obt = Lignes(EnEmpreintes(s));
    if (réf.empty() || réf[0] != obt[0]) {
        Diffère(b, fichier, "en-tête", réf.empty() ? "" : réf[0], obt[0]);
        return;
    }
    // The first block and the first column whose digests differ: expected and obtained lines.
    std::string blocAttendu, blocObtenu, colonneAttendue, colonneObtenue;
    for (std::size_t i = 1; i < std::max(réf.size(), obt.size()); ++i) {
        const std::string r = i < réf.size() ? réf[i] : "";
        const std::string o = i < obt.size() ? obt[i] : "";
        if (r == o) continue;
        const std::string& l = r.empty() ? o : r;
        if (l.rfind("bloc", 0) == 0 && blocAttendu.empty() && blocObtenu.empty()) {
            blocAttendu = r;
            blocObtenu = o;
        }
        if (l.rfind("colonne", 0) == 0 && colonneAttendue.empty() && colonneObtenue.empty()) {
            colonneAttendue = r;
            colonneObtenue = o;
        }
    }
    if (blocAttendu.empty() && blocObtenu.empty() && colonneAttendue.empty() && colonneObtenue.empty()) return;
    const auto champ = [](const std::string& l, int n) {
        std::size_t p = 0;
        for (int i = 0; i < n; ++i) p = l.find('\t', p) + 1;
        return std::stoi(l.substr(p, l.find('\t', p) - p));
    };
    const std::string& lb = blocAttendu.empty() ? blocObtenu : blocAttendu;
    const std::string& lc = colonneAttendue.empty() ? colonneObtenue : colonneAttendue;
    std::string où = lb.empty() ? "lignes égales" : "lignes " + std::to_string(champ(lb, 1)) + " à " + std::to_string(champ(lb, 2));
    où += lc.empty() ? ", colonnes égales" : ", colonne " + std::to_string(champ(lc, 1));
    // The cells obtained where the block and the column meet, to start the search.
    std::string cellules;
    int montrées = 0;
    if (!lb.empty() && !lc.empty())
        for (const auto& e : s.entrées)
            if (e.ligne >= champ(lb, 1) && e.ligne <= champ(lb, 2) && e.colonne == champ(lc, 1) && montrées++ < 12)
                cellules += "\n    " + Où(e.ligne, e.colonne) + " : " + e.texte;
    Diffère(b, fichier, où + " (empreintes SHA-256)", blocAttendu + " | " + colonneAttendue,
            blocObtenu + " | " + colonneObtenue + (cellules.empty() ? "" : "\n  premières cellules obtenues à ce croisement :" + cellules));
}

int Usage()
{
    std::cerr << "usage : empreintes_calcul ecrit|compare <dossier> [cas…]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    if (mode != "ecrit" && mode != "compare") return Usage();
    const fs::path dossier = argv[2];
    std::vector<std::string> choisis(argv + 3, argv + argc);
    Bilan bilan;
    for (const Cas& cas : TousLesCas()) {
        if (!choisis.empty() && std::find(choisis.begin(), choisis.end(), cas.nom) == choisis.end()) continue;
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<Sortie> sorties;
        std::string erreur;
        if (!Exécute(cas, sorties, erreur)) {
            std::cout << "ÉCHEC " << cas.nom << " : " << erreur << "\n";
            return 1;
        }
        for (const Sortie& s : sorties) {
            const bool empreintes = cas.radiateurs >= RadiateursEnEmpreintes && !s.courte;
            const std::string suffixe = empreintes ? ".sha256" : ".txt";
            const fs::path chemin = dossier / cas.nom / (s.nom + suffixe);
            const std::string nom = cas.nom + "/" + s.nom + suffixe;
            if (mode == "ecrit") {
                fs::create_directories(chemin.parent_path());
                std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
                f << (empreintes ? EnEmpreintes(s) : EnTexte(s));
                if (!f) {
                    std::cout << "ÉCHEC écriture de " << chemin << "\n";
                    return 1;
                }
            } else {
                bool trouvé = false;
                const std::string référence = Lit(chemin, trouvé);
                if (!trouvé) Diffère(bilan, nom, "fichier de référence absent", chemin.string(), "");
                else if (empreintes) CompareEmpreintes(bilan, nom, référence, s);
                else CompareTexte(bilan, nom, référence, s);
            }
            ++bilan.fichiers;
            bilan.cellules += static_cast<long long>(s.lignes) * s.colonnes;
        }
        std::cout << cas.nom << " : "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << " s\n";
    }
    std::cout << bilan.fichiers << " fichiers, " << bilan.cellules << " cellules (lignes de fichier comprises) "
              << (mode == "ecrit" ? "écrites" : "comparées") << ", " << bilan.différences << " fichier(s) différent(s)\n";
    return bilan.différences == 0 ? 0 : 1;
}
