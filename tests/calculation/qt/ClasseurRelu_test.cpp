// The results sheet's workbook read back cell by cell, by a reader of its own: the zip taken apart
// here with zlib (each member's check sum and sizes verified, as `unzip -t` does, and `unzip -t`
// run as well), its XML parts parsed with QXmlStreamReader. No spreadsheet program is involved, so
// the tests need none installed.
#include "calculation/CommandesCalcul.h"
#include "calculation/EnvoiExcel.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/PassageReseaux.h"
#include "reseaux/BancCalcul.h"
#include "socle/DossierTemporaire.h"
#include "socle/Grille.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include "OutilUnzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Case = std::pair<int, int>;  // worksheet row and column, from 1

std::string T(const QString& s) { return s.toStdString(); }

// "AB12" → {12, 28}.
Case Référence(const QString& ref)
{
    // The letters are read as a base-26 number whose digits run from 1 to 26, so "AB" gives 1 × 26
    // + 2 = 28; the digits that follow are the row. A reference with no digits gives row 0.
    int colonne = 0, i = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') colonne = colonne * 26 + (ref[i++].unicode() - 'A' + 1);
    return {ref.mid(i).toInt(), colonne};
}

// The escape "_xHHHH_" of a spreadsheet program's texts given back as its character.
QString SansÉchappements(const QString& s)
{
    // The text is read once from left to right, so a character that comes out of an escape is not
    // read again as the start of another: "_x005F_x0041_" becomes "_x0041_", not "A".
    QString r;
    for (int i = 0; i < s.size(); ++i) {
        bool ok = false;
        // The bound on i + 6 makes sure the closing underscore exists before it is looked at; a
        // text that ends too early for an escape is copied as it stands.
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            const ushort code = s.mid(i + 2, 4).toUShort(&ok, 16);
            // Four characters that are not hexadecimal leave ok false, and the underscore is then
            // copied like any other character.
            if (ok) {
                r += QChar(code);
                // Lands on the closing underscore, which the loop's own increment then passes.
                i += 6;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

// Everything is read by the constructor; afterwards the tests look at the maps and at Gras, Centré
// and Texte. Rows and columns count from 1 as in a worksheet, so row r of a Grille is row r + 1
// here, while its column c keeps its number.
struct ClasseurRelu {
    std::string erreur;  // what is wrong with the package, empty when it is whole
    // Each member's name in the package, with its content once inflated and checked.
    std::map<std::string, std::string> membres;
    std::string nomFeuille;
    // The position in this list is the number a cell of type "s" gives, so an empty string must
    // keep its place too.
    std::vector<std::string> chaînes;
    std::map<Case, std::string> textes;  // the cells holding a text
    std::map<Case, int> styles;          // every cell written, blank or not
    // Two parallel lists with one entry for each cell format; the numbers kept in `styles` are
    // positions in them.
    std::vector<bool> styleGras, styleCentré;
    std::set<std::string> fusions;
    std::map<int, double> largeurs;
    std::set<int> masquées;
    int lignesFigées = 0;
    std::string hautGauche, étatVolet, celluleActive;

    bool Gras(int ligne, int colonne) const
    {
        // A cell that was not written counts as not bold. A style number past the list makes at()
        // throw, which fails the test instead of reading outside the vector.
        const auto it = styles.find({ligne, colonne});
        return it != styles.end() && styleGras.at(static_cast<std::size_t>(it->second));
    }
    bool Centré(int ligne, int colonne) const
    {
        const auto it = styles.find({ligne, colonne});
        return it != styles.end() && styleCentré.at(static_cast<std::size_t>(it->second));
    }
    std::string Texte(int ligne, int colonne) const
    {
        // The marker "(rien)" keeps a missing cell apart from one that holds an empty text.
        const auto it = textes.find({ligne, colonne});
        return it == textes.end() ? "(rien)" : it->second;
    }

    explicit ClasseurRelu(const fs::path& chemin)
    {
        // A file that can't be opened reads as an empty string, which DéfaitLeZip reports as too
        // short an archive.
        std::ifstream flux(chemin, std::ios::binary);
        const std::string zip((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
        erreur = DéfaitLeZip(zip);
        if (!erreur.empty()) return;
        // The shared strings are not in this list, as a workbook may hold its texts inline. A
        // missing part is noted and the reading goes on, since the readers below return at once
        // when their part is absent.
        for (const char* partie : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                   "xl/styles.xml", "xl/worksheets/sheet1.xml"})
            if (!membres.count(partie)) erreur += std::string("partie absente : ") + partie + "\n";
        LitClasseur();
        LitStyles();
        // Must come before LitFeuille, which replaces each shared string number by its text from
        // `chaînes` as it meets the cell.
        LitChaînes();
        LitFeuille();
    }

    // The members, each inflated and checked against its central and local headers.
    std::string DéfaitLeZip(const std::string& z)
    {
        // Zip fields are little-endian. The casts to unsigned char stop a byte of 0x80 or more
        // from being extended with its sign and spoiling the upper bits.
        const auto u16 = [&](std::size_t p) { return static_cast<unsigned>(static_cast<unsigned char>(z[p]) | static_cast<unsigned char>(z[p + 1]) << 8); };
        const auto u32 = [&](std::size_t p) { return static_cast<std::uint32_t>(u16(p) | u16(p + 2) << 16); };
        if (z.size() < 22) return "archive trop courte";
        // 22 bytes is the size of the end record without a comment. The search starts at the last
        // place where it can stand and goes back, because a comment after the record moves it
        // earlier.
        std::size_t fin = z.size() - 22;
        while (fin > 0 && u32(fin) != 0x06054b50) --fin;
        // The loop also stops at offset 0 without having compared the signature there, so it is
        // checked once more.
        if (u32(fin) != 0x06054b50) return "fin de répertoire absente";
        const unsigned nombre = u16(fin + 10);
        std::size_t p = u32(fin + 16);
        // The directory must end exactly where the end record begins: its offset plus its size has
        // to give `fin`, with no gap or overlap.
        if (p + u32(fin + 12) != fin) return "répertoire mal placé";
        for (unsigned k = 0; k < nombre; ++k) {
            // 46 bytes is the fixed part of a directory entry; the name, extra field and comment
            // come after it with their own lengths.
            if (p + 46 > z.size() || u32(p) != 0x02014b50) return "entrée du répertoire illisible";
            const unsigned méthode = u16(p + 10);
            const std::uint32_t crc = u32(p + 16), compressée = u32(p + 20), taille = u32(p + 24);
            const std::string nom = z.substr(p + 46, u16(p + 28));
            const std::size_t local = u32(p + 42);
            // Moves to the next entry, past the three variable fields. The name and the local
            // offset are taken before this, as they are read relative to the present entry.
            p += 46 + u16(p + 28) + u16(p + 30) + u16(p + 32);
            if (local + 30 > z.size() || u32(local) != 0x04034b50) return nom + " : en-tête local absent";
            if (z.substr(local + 30, u16(local + 26)) != nom || u16(local + 8) != méthode) return nom + " : en-tête local différent";
            // Bit 3 of the flags says that the sizes and the check sum follow the data instead of
            // standing in the local header, so the local fields are compared when the bit is
            // clear.
            if ((u16(local + 6) & 8) == 0 && (u32(local + 14) != crc || u32(local + 18) != compressée || u32(local + 22) != taille))
                return nom + " : tailles ou somme de contrôle locales différentes";
            // The lengths come from the local header, because its extra field may differ in length
            // from the directory's.
            const std::size_t données = local + 30 + u16(local + 26) + u16(local + 28);
            if (données + compressée > z.size()) return nom + " : données tronquées";
            std::string contenu(taille, '\0');
            if (méthode == 0) {
                contenu = z.substr(données, compressée);
            } else if (méthode == 8) {
                z_stream s{};
                // Negative window bits ask zlib for a raw deflate stream: zip members carry no
                // zlib header or trailer.
                inflateInit2(&s, -MAX_WBITS);
                s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.data() + données));
                s.avail_in = compressée;
                s.next_out = reinterpret_cast<Bytef*>(contenu.data());
                s.avail_out = taille;
                // The output buffer has exactly the announced size, so a single call with Z_FINISH
                // is enough: a member that inflates to more than that can't reach Z_STREAM_END.
                const int r = inflate(&s, Z_FINISH);
                // The stream must end, fill the announced size and use up all its compressed
                // bytes; a stream that ends early with bytes left over is refused too.
                const bool entier = r == Z_STREAM_END && s.total_out == taille && s.total_in == compressée;
                // Called before the result is tested, so that zlib's state is released on the
                // failing path as well.
                inflateEnd(&s);
                if (!entier) return nom + " : données compressées invalides";
            } else {
                return nom + " : méthode inconnue";
            }
            // The sum is taken over the inflated content and compared with the directory's, which
            // was already matched with the local header when that one carries it.
            if (crc32(0, reinterpret_cast<const Bytef*>(contenu.data()), static_cast<uInt>(contenu.size())) != crc)
                return nom + " : somme de contrôle fausse";
            membres[nom] = std::move(contenu);
        }
        return {};
    }

    // Calls `élément` at each start element of a part; false when the XML is not well formed.
    template <class F>
    void Parcourt(const std::string& partie, F élément)
    {
        const auto it = membres.find(partie);
        // Returns without a word, since the constructor has already noted the part as missing.
        if (it == membres.end()) return;
        QXmlStreamReader x(QByteArray::fromStdString(it->second));
        while (!x.atEnd()) {
            if (x.readNext() == QXmlStreamReader::StartElement) élément(x);
        }
        // A part that is not well formed is reported through `erreur`; the elements met before the
        // fault have already been given to `élément`.
        if (x.hasError()) erreur += partie + " : " + T(x.errorString()) + "\n";
    }

    void LitClasseur()
    {
        Parcourt("xl/workbook.xml", [&](QXmlStreamReader& x) {
            if (x.name() == u"sheet") nomFeuille = T(x.attributes().value("name").toString());
        });
    }

    void LitStyles()
    {
        // Parcourt shows start elements and no end elements, so a section is taken to end where a
        // later one starts: the fonts at cellStyleXfs, the cell formats at cellStyles. This keeps
        // the xf entries of cellStyleXfs, and fonts that stand further on, out of the two style
        // lists, whose positions must match the cells' numbers.
        std::vector<bool> policesGrasses;
        bool dansPolices = false, dansXfs = false;
        Parcourt("xl/styles.xml", [&](QXmlStreamReader& x) {
            const auto a = x.attributes();
            if (x.name() == u"fonts") dansPolices = true;
            if (x.name() == u"cellStyleXfs") dansPolices = false;
            if (x.name() == u"cellXfs") dansXfs = true;
            if (x.name() == u"cellStyles") dansXfs = false;
            if (dansPolices && x.name() == u"font") policesGrasses.push_back(false);
            // The element <b> alone means bold; with val="0" it means the opposite.
            if (dansPolices && x.name() == u"b" && a.value("val") != u"0") policesGrasses.back() = true;
            if (dansXfs && x.name() == u"xf") {
                styleGras.push_back(policesGrasses.at(a.value("fontId").toUInt()));
                // An xf without an alignment stays not centred; an alignment element is a child of
                // the xf just added, so the line below changes the last entry.
                styleCentré.push_back(false);
            }
            if (dansXfs && x.name() == u"alignment")
                styleCentré.back() = a.value("horizontal") == u"center" && a.value("vertical") == u"center";
        });
    }

    void LitChaînes()
    {
        const auto it = membres.find("xl/sharedStrings.xml");
        if (it == membres.end()) return;
        QXmlStreamReader x(QByteArray::fromStdString(it->second));
        QString courante;
        bool dansPhonétique = false;
        while (!x.atEnd()) {
            // The token is kept because readElementText moves the reader to the end of the <t>;
            // the tests that follow must still speak of the token this turn began with.
            const auto jeton = x.readNext();
            if (jeton == QXmlStreamReader::StartElement && x.name() == u"si") courante.clear();
            if (jeton == QXmlStreamReader::StartElement && x.name() == u"rPh") dansPhonétique = true;
            if (jeton == QXmlStreamReader::EndElement && x.name() == u"rPh") dansPhonétique = false;
            // A string with several formats is cut into runs, each with its own <t>, so the pieces
            // are joined. The phonetic readings inside rPh are not part of the text shown.
            if (jeton == QXmlStreamReader::StartElement && x.name() == u"t" && !dansPhonétique) courante += x.readElementText();
            // Added at the end of each <si>, even an empty one, so that the later strings keep
            // their numbers. The escapes are undone once the pieces are joined.
            if (jeton == QXmlStreamReader::EndElement && x.name() == u"si") chaînes.push_back(T(SansÉchappements(courante)));
        }
        if (x.hasError()) erreur += "sharedStrings : " + T(x.errorString()) + "\n";
    }

    void LitFeuille()
    {
        const auto it = membres.find("xl/worksheets/sheet1.xml");
        if (it == membres.end()) return;
        QXmlStreamReader x(QByteArray::fromStdString(it->second));
        int ligne = 0, colonne = 0;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = x.attributes();
            if (x.name() == u"row") {
                // The row number is optional in the format: without it the row is the one after
                // the last read, and the same goes for a cell's reference within its row.
                ligne = a.hasAttribute("r") ? a.value("r").toInt() : ligne + 1;
                colonne = 0;
            } else if (x.name() == u"c") {
                if (a.hasAttribute("r")) {
                    const Case c = Référence(a.value("r").toString());
                    if (c.first != ligne) erreur += "cellule " + T(a.value("r").toString()) + " hors de sa ligne\n";
                    colonne = c.second;
                } else {
                    ++colonne;
                }
                const Case c{ligne, colonne};
                if (styles.count(c)) erreur += "cellule écrite deux fois\n";
                // A cell without a style number reads as 0, the first format.
                styles[c] = a.value("s").toInt();
                const QString type = a.value("t").toString();
                // The cell's content: <v> or an inline <is><t>.
                QString valeur;
                bool aValeur = false;
                // Reads on to the cell's own end element, which a cell written <c/> gives as well.
                // The attributes were copied before this, as the reader moves away from the start
                // element.
                while (!(x.isEndElement() && x.name() == u"c") && !x.atEnd()) {
                    x.readNext();
                    if (x.isStartElement() && (x.name() == u"v" || x.name() == u"t")) {
                        valeur += x.readElementText();
                        aValeur = true;
                    }
                }
                // A blank cell with a format stays in `styles` but not in `textes`; the comparison
                // relies on this difference.
                if (!aValeur) continue;
                if (type == u"s") {
                    const std::size_t n = valeur.toULong();
                    if (n >= chaînes.size()) erreur += "chaîne partagée inconnue\n";
                    else textes[c] = chaînes[n];
                } else if (type == u"inlineStr" || type == u"str") {
                    // Inline texts are unescaped here; the shared ones were already unescaped in
                    // LitChaînes, and a second pass would alter a text such as "_x0041_".
                    textes[c] = T(SansÉchappements(valeur));
                } else {
                    // The prefix makes a cell stored as a number differ from the same digits
                    // stored as text: 12.50 must come back as "12.50", not as a number.
                    textes[c] = "(nombre) " + T(valeur);
                }
            } else if (x.name() == u"col") {
                // One <col> element can describe a range of columns, so its width and its hidden
                // state are given to each column from min to max.
                for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c) {
                    largeurs[c] = a.value("width").toDouble();
                    if (a.value("hidden") == u"1" || a.value("hidden") == u"true") masquées.insert(c);
                }
            } else if (x.name() == u"pane") {
                lignesFigées = a.value("ySplit").toInt();
                hautGauche = T(a.value("topLeftCell").toString());
                étatVolet = T(a.value("state").toString());
            } else if (x.name() == u"selection") {
                celluleActive = T(a.value("activeCell").toString());
            } else if (x.name() == u"mergeCell") {
                fusions.insert(T(a.value("ref").toString()));
            }
        }
        if (x.hasError()) erreur += "sheet1 : " + T(x.errorString()) + "\n";
    }
};

// True for an empty text and for spaces alone; a tab or a line break counts as content.
bool Blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// A sheet's text as the cell shows it: a CR LF pair is one line break; at most 32 767 characters.
std::string CommeLaCellule(std::string_view t)
{
    std::string r;
    std::size_t caractères = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "é" counts
        // as one. The cut falls on a character's first byte and can't split it: 32,766 "e"
        // followed by "é" and "x" keeps the "é" and drops the "x".
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && ++caractères > 32767) break;
        r += t[i];
    }
    return r;
}

constexpr int DerniereColonneMiseEnForme = 39;  // "AM"

// The workbook against the sheet, cell by cell: every text of a written row where it stands and
// nothing else; row 1's titles at the start of their groups; bold A to AM on both title rows (and
// centred there) and on each later row without a location; the layout the export always gives.
void CompareÀLaFeuille(const Grille& f, const ClasseurRelu& lu)
{
    // The rest reads the style lists and the maps, which are incomplete when the package could not
    // be read.
    ASSERT_EQ(lu.erreur, "");
    EXPECT_EQ(lu.nomFeuille, "Feuil1");
    // The rows the export writes: up to one past the last that holds a text.
    int exportées = std::min(f.Rows(), LignesTitresFeuilleRésultats + 1);
    // Looks upward for the last row with a text and keeps one blank row after it, within the
    // sheet. With 5,000 rows and the last text in row 3, it gives 5 rows: 0 to 4 here, 1 to 5 in
    // the worksheet.
    for (int r = f.Rows() - 1; r >= LignesTitresFeuilleRésultats; --r) {
        bool vide = true;
        for (int c = 1; c < f.Cols() && vide; ++c) vide = Blanc(f.TexteVue(r, c));
        if (!vide) {
            exportées = std::min(f.Rows(), r + 2);
            break;
        }
    }
    // Counts the texts expected; compared with the number found, it shows up a stray text in a
    // place the loops don't visit.
    std::size_t attendus = 0;
    // Goes to the wider of the sheet and the formatted columns, so that both a text past AM and a
    // formatted column past the sheet's last are checked.
    for (int c = 1; c <= std::max(f.Cols() - 1, DerniereColonneMiseEnForme); ++c) {
        // The first columns of the groups B, G, I, P, Y, AH and AI. All are merged ranges in the
        // assertion on `fusions` except AH (34), which stands alone.
        const bool débutTitre = c == 2 || c == 7 || c == 9 || c == 16 || c == 25 || c == 34 || c == 35;
        if (débutTitre && c < f.Cols() && !f.TexteVue(0, c).empty()) {
            ++attendus;
            EXPECT_EQ(lu.Texte(1, c), CommeLaCellule(f.TexteVue(0, c))) << "ligne 1, colonne " << c;
        } else {
            EXPECT_EQ(lu.textes.count({1, c}), 0u) << "ligne 1, colonne " << c;
        }
        EXPECT_EQ(lu.Gras(1, c), c <= DerniereColonneMiseEnForme) << "ligne 1, colonne " << c;
        EXPECT_EQ(lu.Centré(1, c), c <= DerniereColonneMiseEnForme) << "ligne 1, colonne " << c;
    }
    for (int r = 1; r < exportées; ++r) {
        const bool enGras = r == 1 || f.TexteVue(r, 2).empty();
        for (int c = 1; c < std::max(f.Cols(), DerniereColonneMiseEnForme + 1); ++c) {
            const std::string_view texte = c < f.Cols() ? f.TexteVue(r, c) : std::string_view{};
            if (!Blanc(texte)) {
                ++attendus;
                EXPECT_EQ(lu.Texte(r + 1, c), CommeLaCellule(texte)) << "ligne " << r + 1 << ", colonne " << c;
            } else {
                EXPECT_EQ(lu.textes.count({r + 1, c}), 0u) << "ligne " << r + 1 << ", colonne " << c;
            }
            EXPECT_EQ(lu.Gras(r + 1, c), enGras && c <= DerniereColonneMiseEnForme) << "ligne " << r + 1 << ", colonne " << c;
            EXPECT_EQ(lu.Centré(r + 1, c), r == 1 && c <= DerniereColonneMiseEnForme) << "ligne " << r + 1 << ", colonne " << c;
        }
    }
    // Nothing past the rows written, nothing beyond the sheet's columns.
    EXPECT_EQ(lu.textes.size(), attendus);
    if (!lu.styles.empty()) {
        // The map is ordered by row and then by column, so its last key holds the last row
        // written, even if that row is blank.
        EXPECT_LE(lu.styles.rbegin()->first.first, exportées);
    }

    EXPECT_EQ(lu.fusions, (std::set<std::string>{"B1:F1", "G1:H1", "I1:O1", "P1:X1", "Y1:AG1", "AI1:AM1"}));
    EXPECT_EQ(lu.masquées, (std::set<int>{23, 32}));
    EXPECT_EQ(lu.lignesFigées, 2);
    EXPECT_EQ(lu.hautGauche, "A3");
    EXPECT_EQ(lu.étatVolet, "frozen");
    EXPECT_EQ(lu.celluleActive, "A3");
    // Each shown column that holds a text is wide enough for its longest line (row 1's group
    // titles left out: their merged range gives them room).
    std::map<int, std::size_t> plusLongues;
    for (const auto& [c, texte] : lu.textes) {
        // Column 34's title is measured although it is in row 1, because no merged range gives it
        // more room.
        if (c.first == 1 && c.second != 34) continue;
        std::size_t ligne = 0, caractères = 0;
        for (const char o : texte) {
            if (o == '\n') ligne = 0;
            else if ((static_cast<unsigned char>(o) & 0xC0) != 0x80) caractères = std::max(caractères, ++ligne);
        }
        plusLongues[c.second] = std::max(plusLongues[c.second], caractères);
    }
    for (const auto& [c, longueur] : plusLongues) {
        if (lu.masquées.count(c) || longueur == 0) continue;
        // Widths are counted in characters and 255 is the widest a column can be, so a longer line
        // is not asked to fit.
        EXPECT_GE(lu.largeurs.count(c) ? lu.largeurs.at(c) : 0.0, std::min<double>(255, static_cast<double>(longueur))) << "colonne " << c;
    }
}

struct ClasseurExporté : ::testing::Test {
    DossierTemporaire dossier;
    Grille f;
    void SetUp() override { ConstruitFeuille(f, 0x00C0FFFF); }
    fs::path Écrit(const std::string& nom)
    {
        const fs::path chemin = dossier.Chemin() / nom;
        EXPECT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
        EXPECT_EQ(UnzipTest(chemin), 0) << "unzip -t";
        return chemin;
    }
};

}  // namespace

TEST_F(ClasseurExporté, LaFeuilleSesTitresSesTotauxEtSesTextes)
{
    // Rows 0 to 5: the last text is in row 4, so row 5 is the blank row exported after it, found
    // below as worksheet row 6.
    f.SetRows(6);
    f.SetTextMatrix(2, 1, "Salon");  // a circuit's heading row: no location, bold
    f.SetTextMatrix(3, 1, "C97:L88");
    f.SetTextMatrix(3, 2, "Chaufferie");
    f.SetTextMatrix(3, 5, "12.50");
    // Spaces alone must give no text cell, whereas " 20 " below must keep the spaces around it.
    f.SetTextMatrix(3, 6, "   ");
    f.SetTextMatrix(3, 9, " 20 ");
    f.SetTextMatrix(3, 23, "0.0450");
    // Column 45 lies past AM: its text is exported, but without the formatting that stops at
    // column 39.
    f.SetTextMatrix(3, 45, "travail");
    f.SetTextMatrix(4, 11, "61.5");  // a total row
    const fs::path chemin = Écrit("r.xlsx");
    ASSERT_FALSE(fs::exists(dossier.Chemin() / ".brouillon-r.xlsx"));
    const ClasseurRelu lu(chemin);
    CompareÀLaFeuille(f, lu);
    // What the comparison implies, said plainly.
    EXPECT_EQ(lu.Texte(1, 2), "Canalisation");
    EXPECT_EQ(lu.Texte(1, 34), "A + R");
    EXPECT_EQ(lu.Texte(1, 35), "Equilibrage");
    EXPECT_EQ(lu.Texte(2, 1), "Nom\nRepère");
    EXPECT_EQ(lu.Texte(4, 5), "12.50") << "un texte, pas un nombre";
    EXPECT_EQ(lu.Texte(4, 9), " 20 ");
    EXPECT_EQ(lu.textes.count({4, 6}), 0u);
    EXPECT_EQ(lu.Texte(4, 23), "0.0450");
    EXPECT_EQ(lu.Texte(4, 45), "travail");
    for (const Case& c : {Case{3, 1}, Case{3, 39}, Case{5, 11}, Case{5, 1}, Case{6, 39}}) EXPECT_TRUE(lu.Gras(c.first, c.second));
    EXPECT_FALSE(lu.Gras(4, 1));
    // Row 5 is a total row, bold up to column 39, so column 40 is the first one outside the
    // formatting.
    EXPECT_FALSE(lu.Gras(5, 40));
    EXPECT_EQ(lu.largeurs.at(23), 0);
    EXPECT_EQ(lu.largeurs.at(32), 0);
}

TEST_F(ClasseurExporté, SansTronçonLesTitresEtUneLigne3EnGras)
{
    const ClasseurRelu lu(Écrit("vide.xlsx"));
    CompareÀLaFeuille(f, lu);
    EXPECT_EQ(lu.Texte(1, 16), "Hydraulique Aller, (Débit théorique)");
    EXPECT_TRUE(lu.Gras(3, 1));
    EXPECT_TRUE(lu.Gras(3, 39));
    // With no section, the export stops after the two title rows and one blank row, so worksheet
    // row 4 has no cell, not even a formatted blank.
    EXPECT_EQ(lu.styles.count({4, 1}), 0u);
}

TEST_F(ClasseurExporté, LesLignesQueLePassageNAPasÉcritesRestentDehors)
{
    f.SetRows(5000);
    f.SetTextMatrix(3, 1, "C97:L88");
    f.SetTextMatrix(3, 2, "Chaufferie");
    const ClasseurRelu lu(Écrit("place.xlsx"));
    CompareÀLaFeuille(f, lu);
    EXPECT_TRUE(lu.Gras(5, 1)) << "la ligne vide qui suit la dernière écrite";
    EXPECT_EQ(lu.styles.rbegin()->first.first, 5);
}

// Texts a cell must give back as they stand: markup characters, line breaks, blanks at the ends,
// control characters, a text that reads like the program's own escape, accents, the longest text a
// cell holds and one past it.
TEST_F(ClasseurExporté, LesTextesReviennentTelsQuels)
{
    // Text i goes to sheet row 3 + i and is read back at worksheet row 4 + i: the third one,
    // "deux\r\nlignes", is at row 6, and the last at row 17.
    const std::vector<std::string> textes = {
        "a & b < c > d",   "\"guillemets\" et 'apostrophes'", "deux\r\nlignes", "retour\rseul",
        "tab\tulation",    "  blancs autour  ",              "_x0041_",       "__x00411_x004_",
        "contrôle\x01\x1f", "Débit ½ — 15 °C",              "ligne\n",       std::string(32767, 'e'),
        std::string(32766, 'e') + "é" + "x", std::string(40000, 'f'),
    };
    f.SetRows(3 + static_cast<int>(textes.size()));
    for (std::size_t i = 0; i < textes.size(); ++i) {
        // A location makes these ordinary rows; without it they would be expected in bold, as
        // headings and totals are.
        f.SetTextMatrix(3 + static_cast<int>(i), 2, "Chaufferie");
        f.SetTextMatrix(3 + static_cast<int>(i), 3, textes[i]);
    }
    const ClasseurRelu lu(Écrit("textes.xlsx"));
    CompareÀLaFeuille(f, lu);
    EXPECT_EQ(lu.Texte(6, 3), "deux\nlignes");
    EXPECT_EQ(lu.Texte(7, 3), "retour\rseul");
    EXPECT_EQ(lu.Texte(10, 3), "_x0041_");
    EXPECT_EQ(lu.Texte(16, 3), std::string(32766, 'e') + "é");
    EXPECT_EQ(lu.Texte(17, 3), std::string(32767, 'f'));
}

// A whole generated building, calculated: the workbook holds its results sheet, cell by cell.
TEST(ClasseurDUnBâtiment, LaFeuilleDeRésultatsCelluleParCellule)
{
    BancCalcul b;
    RéseauGénéré r;
    ASSERT_TRUE(b.Génère({.Radiateurs = 20, .Graine = 8, .RadiateursChoisis = true, .DébitsRéels = true}, r));
    Calculer(b.contexte, PasseCalculComplète());
    // The message is read when the assertion fails, that is when the list has at least one entry,
    // so the index is valid.
    ASSERT_TRUE(b.Messages().empty()) << b.Messages()[0].texte;
    const Grille& f = b.état->FeuilleRésultats;
    // Together with the count of texts at the end, this keeps the comparison from passing on a
    // nearly empty sheet.
    ASSERT_GT(f.Rows(), 100);
    const fs::path chemin = b.dossier.Chemin() / "bâtiment.xlsx";
    ASSERT_TRUE(ÉcritClasseurRésultats(f, f.Rows(), f.Cols(), chemin));
    EXPECT_EQ(UnzipTest(chemin), 0);
    const ClasseurRelu lu(chemin);
    CompareÀLaFeuille(f, lu);
    EXPECT_GT(lu.textes.size(), 1000u);
}
