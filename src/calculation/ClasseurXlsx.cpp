/*
 * Turns one sheet description into the bytes of an .xlsx workbook, a ZIP archive of XML parts.
 * `ClasseurXlsx` first has the sheet checked by `FeuilleValable`, since the writers rely on sorted
 * cells and valid string indexes without testing them again. It then adds the short fixed parts
 * whole, and streams the sheet and the table of strings between `Commence` and `Termine`. Cells
 * hold no text, only the index of a string in `f.chaînes`, so that table is written in its own
 * order. The parts refer to one another by path, relation id and style number, which must be
 * changed together.
 */
#include "calculation/ClasseurXlsx.h"

#include "calculation/ArchiveZip.h"

#include <zlib.h>

#include <charconv>
#include <cstring>

namespace {

constexpr std::string_view EnTêteXml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view EspaceFeuille = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view EspaceRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The XML of a large part, built in a fixed buffer and handed to the archive a megabyte at a time.
class Tampon {
public:
    // `p_` is taken from `données_`, so the members must stay declared in this order: buffer
    // first, then the pointer into it.
    explicit Tampon(ArchiveZip& zip) : zip_(zip), données_(Taille + Marge, '\0'), p_(données_.data()) {}
    // Past the megabyte, to the archive: a piece (at most the margin) always finds room.
    void Place()
    {
        // Between two calls `p_` is below the megabyte, so the whole margin is free: a piece of
        // 256 bytes begun at the last byte before the megabyte ends 255 bytes past it, still in
        // the buffer.
        if (p_ >= données_.data() + Taille) Vide();
    }
    void Ajoute(std::string_view s)
    {
        // A piece longer than the margin could run past the buffer. What is pending goes out
        // first, so that the bytes keep their order, then the piece goes straight to the archive.
        if (s.size() > Marge) {
            Vide();
            zip_.Écrit(s);
            return;
        }
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
        Place();
    }
    void Nombre(std::uint64_t n)
    {
        // The largest 64-bit number has 20 digits, so 24 bytes are enough and lie well within the
        // margin.
        p_ = std::to_chars(p_, p_ + 24, n).ptr;
        Place();
    }
    // What is built goes to the archive (its deflating thread), and building goes on in a buffer
    // it has emptied.
    void Vide()
    {
        // Cut to the bytes really written, or the filler behind them would enter the part. The
        // buffer that comes back is another one, so it is set to full size again and `p_` taken
        // anew. Nothing does this at destruction: the user must call it after the last piece.
        données_.resize(static_cast<std::size_t>(p_ - données_.data()));
        zip_.Confie(std::move(données_));
        données_ = zip_.TamponLibre();
        données_.resize(Taille + Marge);
        p_ = données_.data();
    }

private:
    static constexpr std::size_t Taille = 1u << 20;
    // The longest piece copied into the buffer; it must also stay above the 24 bytes `Nombre` may
    // use.
    static constexpr std::size_t Marge = 256;
    ArchiveZip& zip_;
    std::string données_;
    // Where the next byte goes; it holds only as long as `données_` is neither resized nor
    // replaced.
    char* p_;
};

bool Hexa(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A text as an XML element holds it and a spreadsheet program gives it back: the markup characters
// as entities; the control characters XML cannot carry (a lone CR included, which a parser would
// turn into a line feed) as the program's escape "_xHHHH_", and so a text that reads like such an
// escape has its underscore escaped.
void ÉchappeTexte(std::string& sortie, std::string_view texte)
{
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        // Unsigned, so that the bytes of a UTF-8 character (0x80 and above) are not taken for
        // control characters and pass unchanged.
        const auto octet = static_cast<unsigned char>(c);
        if (c == '&') sortie += "&amp;";
        else if (c == '<') sortie += "&lt;";
        else if (c == '>') sortie += "&gt;";
        else if (octet < 0x20 && c != '\t' && c != '\n') {
            // Two hexadecimal digits complete the four: a CR (0x0D) gives "_x000D_".
            sortie += "_x00";
            sortie += Chiffres[octet >> 4];
            sortie += Chiffres[octet & 0xF];
            sortie += '_';
        } else if (c == '_' && i + 6 < texte.size() && texte[i + 1] == 'x' && Hexa(texte[i + 2]) && Hexa(texte[i + 3]) &&
                   Hexa(texte[i + 4]) && Hexa(texte[i + 5]) && texte[i + 6] == '_') {
            // Only the underscore is replaced, and the loop goes on at the "x": "_x0041_" becomes
            // "_x005F_x0041_", which reads back as the seven characters typed.
            sortie += "_x005F_";
        } else {
            sortie += c;
        }
    }
}

// An attribute's value between double quotes.
std::string ÉchappeAttribut(std::string_view texte)
{
    // Control characters, tab and line feed included, become blanks: an XML parser would turn
    // those two into blanks in an attribute anyway, and XML 1.0 refuses most of the others.
    std::string s;
    for (const char c : texte) {
        if (c == '&') s += "&amp;";
        else if (c == '<') s += "&lt;";
        else if (c == '>') s += "&gt;";
        else if (c == '"') s += "&quot;";
        else if (static_cast<unsigned char>(c) < 0x20) s += ' ';
        else s += c;
    }
    return s;
}

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Nombre(std::uint64_t n) { return std::to_string(n); }

// Row 12, column 28 gives "AB12".
std::string Référence(std::uint32_t ligne, int colonne) { return LettresColonne(colonne) + Nombre(ligne); }

// The width the file keeps for a width in characters: the program shows whole pixels, 7 a digit
// of the default font plus 5 of margin, and stores the width that gives them back.
double LargeurFichier(double caractères)
{
    if (caractères <= 0) return 0;
    constexpr double Chiffre = 7, Marge = 5;
    // For 10 characters: 70 pixels plus 5 make 75, and 75 / 7 cut down to a 256th gives 2742 / 256
    // = 10.7109375. Below one character the margin shrinks in proportion, 0.5 giving 6 pixels;
    // both formulas give 12 pixels at 1.
    const double pixels = caractères < 1 ? static_cast<std::uint32_t>(caractères * (Chiffre + Marge) + 0.5)
                                         : static_cast<std::uint32_t>(caractères * Chiffre + 0.5) + Marge;
    return static_cast<std::uint32_t>(pixels / Chiffre * 256.0) / 256.0;
}

std::string Décimal(double v)
{
    char b[32];
    // The shortest digits that read back as the same number, with a point whatever the locale, as
    // XML needs.
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}

// Tells whether the writers can take the sheet as it stands. Cells must come by row, then by
// column, without duplicates, because `ÉcritFeuille` opens a row whenever the number changes and
// leaves out references it can infer.
bool FeuilleValable(const FeuilleXlsx& f)
{
    // Row 0 comes before any valid cell, so the first one always passes the order test.
    std::uint32_t ligne = 0;
    int colonne = 0;
    for (const CelluleXlsx& c : f.cellules) {
        if (c.ligne < 1 || c.ligne > FeuilleXlsx::LignesMaxi || c.colonne < 1 || c.colonne > FeuilleXlsx::ColonnesMaxi) return false;
        if (c.ligne < ligne || (c.ligne == ligne && c.colonne <= colonne)) return false;
        // `Vide` marks a cell without text; any other value must be an index in the table of
        // strings.
        if (c.chaîne != CelluleXlsx::Vide && c.chaîne >= f.chaînes.size()) return false;
        ligne = c.ligne;
        colonne = c.colonne;
    }
    for (const FeuilleXlsx::Plage& p : f.fusions) {
        if (p.ligne1 < 1 || p.ligne2 < p.ligne1 || p.ligne2 > FeuilleXlsx::LignesMaxi || p.colonne1 < 1 ||
            p.colonne2 < p.colonne1 || p.colonne2 > FeuilleXlsx::ColonnesMaxi)
            return false;
    }
    for (const ColonneXlsx& c : f.colonnes)
        if (c.colonne < 1 || c.colonne > FeuilleXlsx::ColonnesMaxi) return false;
    // Strictly fewer frozen rows than the sheet has: the pane below them starts at row
    // `lignesFigées` + 1, which must exist.
    return f.lignesFigées < FeuilleXlsx::LignesMaxi && f.ligneSélection >= 1 && f.ligneSélection <= FeuilleXlsx::LignesMaxi &&
           f.colonneSélection >= 1 && f.colonneSélection <= FeuilleXlsx::ColonnesMaxi;
}

// Writes the sheet's XML into the part the caller has begun: the head as one string, the rows
// through a `Tampon`, then the tail. The format fixes the order of the elements (dimension, views,
// columns, rows, merges, margins), so a new one cannot be put just anywhere.
void ÉcritFeuille(const FeuilleXlsx& f, ArchiveZip& zip)
{
    std::string début(EnTêteXml);
    début += "<worksheet xmlns=\"";
    début += EspaceFeuille;
    début += "\" xmlns:r=\"";
    début += EspaceRelations;
    début += "\">";
    // A sheet without cells keeps these values and declares the extent "A1".
    std::uint32_t ligneMin = 1, ligneMax = 1;
    int colonneMin = 1, colonneMax = 1;
    if (!f.cellules.empty()) {
        // The cells are sorted by row, so the first and last give the rows; the columns need a
        // pass over all of them.
        ligneMin = f.cellules.front().ligne;
        ligneMax = f.cellules.back().ligne;
        colonneMin = FeuilleXlsx::ColonnesMaxi;
        colonneMax = 1;
        for (const CelluleXlsx& c : f.cellules) {
            colonneMin = std::min<int>(colonneMin, c.colonne);
            colonneMax = std::max<int>(colonneMax, c.colonne);
        }
    }
    début += "<dimension ref=\"" + Référence(ligneMin, colonneMin);
    if (ligneMax != ligneMin || colonneMax != colonneMin) {
        début += ':';
        début += Référence(ligneMax, colonneMax);
    }
    début += "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">";
    const std::string sélection = Référence(f.ligneSélection, f.colonneSélection);
    if (f.lignesFigées > 0) {
        // With 2 frozen rows the split is 2 and the lower pane starts at "A3". The selection is
        // attached to that lower pane.
        début += "<pane ySplit=\"" + Nombre(f.lignesFigées) + "\" topLeftCell=\"" + Référence(f.lignesFigées + 1, 1) +
                 "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\" activeCell=\"" + sélection +
                 "\" sqref=\"" + sélection + "\"/>";
    } else {
        début += "<selection activeCell=\"" + sélection + "\" sqref=\"" + sélection + "\"/>";
    }
    début += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    // The format does not allow an empty list of columns, so the element is left out; the merges
    // below follow the same rule.
    if (!f.colonnes.empty()) {
        début += "<cols>";
        for (const ColonneXlsx& c : f.colonnes) {
            const std::string n = Nombre(static_cast<std::uint64_t>(c.colonne));
            début += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" + Décimal(c.masquée ? 0 : LargeurFichier(c.largeur)) + "\"";
            if (c.masquée) début += " hidden=\"1\"";
            début += " customWidth=\"1\"/>";
        }
        début += "</cols>";
    }
    début += "<sheetData>";
    // The head must reach the archive before the buffer sends its first block.
    zip.Écrit(début);

    // The bulk: a row's reference always, a cell's only after a gap (its place is otherwise the
    // column after the previous cell's).
    Tampon t(zip);
    // 0 means that no row is open yet.
    std::uint32_t ligne = 0;
    int colonne = 0;
    for (const CelluleXlsx& c : f.cellules) {
        if (c.ligne != ligne) {
            if (ligne != 0) t.Ajoute("</row>");
            t.Ajoute("<row r=\"");
            t.Nombre(c.ligne);
            t.Ajoute("\">");
            ligne = c.ligne;
            // Back to 0, so that a row starting in column 1 needs no cell reference.
            colonne = 0;
        }
        t.Ajoute("<c");
        // In row 7 with cells in columns 1, 2 and 5, only the last is written with its place,
        // "E7".
        if (c.colonne != colonne + 1) {
            t.Ajoute(" r=\"");
            t.Ajoute(LettresColonne(c.colonne));
            t.Nombre(c.ligne);
            t.Ajoute("\"");
        }
        colonne = c.colonne;
        // These numbers are positions in the `cellXfs` list of xl/styles.xml: 1 is bold, centred
        // and wrapped, 2 is bold. Any other style writes nothing and so takes entry 0, the
        // default.
        if (c.style == StyleXlsx::Titre) t.Ajoute(" s=\"1\"");
        else if (c.style == StyleXlsx::Gras) t.Ajoute(" s=\"2\"");
        if (c.chaîne == CelluleXlsx::Vide) {
            // A cell without text is still written, which keeps its style.
            t.Ajoute("/>");
        } else {
            // Type "s" says that the value is an index, counted from 0, in the shared strings, not
            // a number to show.
            t.Ajoute(" t=\"s\"><v>");
            t.Nombre(c.chaîne);
            t.Ajoute("</v></c>");
        }
    }
    if (ligne != 0) t.Ajoute("</row>");
    // The rows still in the buffer must go out before the tail, which is written directly to the
    // archive.
    t.Vide();

    std::string fin = "</sheetData>";
    if (!f.fusions.empty()) {
        fin += "<mergeCells count=\"" + Nombre(f.fusions.size()) + "\">";
        for (const FeuilleXlsx::Plage& p : f.fusions)
        {
            fin += "<mergeCell ref=\"";
            fin += Référence(p.ligne1, p.colonne1);
            fin += ':';
            fin += Référence(p.ligne2, p.colonne2);
            fin += "\"/>";
        }
        fin += "</mergeCells>";
    }
    fin += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    zip.Écrit(fin);
}

void ÉcritChaînes(const FeuilleXlsx& f, ArchiveZip& zip)
{
    // `count` is the number of cells that refer to a string, `uniqueCount` the number of entries
    // in the table: three cells showing the same entry count 3 and 1.
    std::uint64_t renvois = 0;
    for (const CelluleXlsx& c : f.cellules) renvois += c.chaîne != CelluleXlsx::Vide;
    std::string s(EnTêteXml);
    s += "<sst xmlns=\"";
    s += EspaceFeuille;
    s += "\" count=\"" + Nombre(renvois) + "\" uniqueCount=\"" + Nombre(f.chaînes.size()) + "\">";
    // An entry's position is the number the cells hold, so none may be skipped, sorted or merged
    // here, not even an empty text.
    for (const std::string& texte : f.chaînes) {
        // Blanks at either end are kept only when said so.
        s += !texte.empty() && (Blanc(texte.front()) || Blanc(texte.back())) ? "<si><t xml:space=\"preserve\">" : "<si><t>";
        ÉchappeTexte(s, texte);
        s += "</t></si>";
        // Sent by the megabyte, so a long table is never held whole in this string.
        if (s.size() > (1u << 20)) {
            zip.Écrit(s);
            s.clear();
        }
    }
    s += "</sst>";
    zip.Écrit(s);
}

}  // namespace

std::string LettresColonne(int colonne)
{
    std::string lettres;
    // Letters count from 1 with no zero, hence the `- 1` at both places. For 28: 27 % 26 = 1 gives
    // "B", then 27 / 26 = 1 gives "A", so "AB"; 26 gives "Z" and stops. A column of 0 or less
    // gives an empty text.
    for (; colonne > 0; colonne = (colonne - 1) / 26) lettres.insert(lettres.begin(), static_cast<char>('A' + (colonne - 1) % 26));
    return lettres;
}

bool ClasseurXlsx(const FeuilleXlsx& f, std::string& octets)
{
    // Emptied before the check, so a refused sheet does not leave the caller with earlier bytes.
    octets.clear();
    if (!FeuilleValable(f)) return false;
    // Decides three things that must agree: the content type, the relation rId3 and the part
    // itself. A part announced but absent would make the workbook invalid.
    const bool avecChaînes = !f.chaînes.empty();
    // The fastest deflate level: a somewhat larger file for less time on big sheets.
    ArchiveZip zip(Z_BEST_SPEED);

    std::string types(EnTêteXml);
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    if (avecChaînes)
        types += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    types += "</Types>";
    zip.Ajoute("[Content_Types].xml", types);

    zip.Ajoute("_rels/.rels", std::string(EnTêteXml) +
                                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                  "<Relationship Id=\"rId1\" Type=\"" + std::string(EspaceRelations) +
                                  "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");

    // The sheet's "rId1" is resolved in xl/_rels/workbook.xml.rels, not in _rels/.rels, where the
    // same id names the workbook.
    zip.Ajoute("xl/workbook.xml", std::string(EnTêteXml) + "<workbook xmlns=\"" + std::string(EspaceFeuille) + "\" xmlns:r=\"" +
                                      std::string(EspaceRelations) + "\"><bookViews><workbookView/></bookViews><sheets><sheet name=\"" +
                                      ÉchappeAttribut(f.nom) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");

    std::string relations(EnTêteXml);
    relations += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    relations += "<Relationship Id=\"rId1\" Type=\"" + std::string(EspaceRelations) + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    relations += "<Relationship Id=\"rId2\" Type=\"" + std::string(EspaceRelations) + "/styles\" Target=\"styles.xml\"/>";
    if (avecChaînes)
        relations += "<Relationship Id=\"rId3\" Type=\"" + std::string(EspaceRelations) + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    relations += "</Relationships>";
    zip.Ajoute("xl/_rels/workbook.xml.rels", relations);

    // Spreadsheet programs reserve the first two fills (none, gray125), so both are listed though
    // the styles use only the first. The order of the `cellXfs` entries is what the cells' style
    // numbers count on.
    zip.Ajoute("xl/styles.xml", std::string(EnTêteXml) + "<styleSheet xmlns=\"" + std::string(EspaceFeuille) +
                                    "\"><fonts count=\"2\">"
                                    "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
                                    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
                                    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                                    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                                    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                                    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                                    "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                                    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyAlignment=\"1\">"
                                    "<alignment horizontal=\"center\" vertical=\"center\" wrapText=\"1\"/></xf>"
                                    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
                                    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                                    "</styleSheet>");

    zip.Commence("xl/worksheets/sheet1.xml");
    ÉcritFeuille(f, zip);
    zip.Termine();
    if (avecChaînes) {
        zip.Commence("xl/sharedStrings.xml");
        ÉcritChaînes(f, zip);
        zip.Termine();
    }
    // The archive is complete only once closed; the result of closing it is the function's own.
    return zip.Ferme(octets);
}
