/*
 * Tests the reader and writer of RTF memento pages and the text search used on them. Reading turns
 * RTF into paragraphs of styled passages, and most tests compare their plain text, in which
 * paragraphs are joined by a newline. Broken RTF still gives the text that could be read, input
 * that is not RTF gives no document, and loading a page from a folder turns any failure into a
 * one-paragraph message. Search positions count characters, not bytes.
 */
#include "mezzalor/PageMemento.h"
#include "mezzalor/TextesOnglets.h"

#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

// A failed read is recorded as a test failure, then replaced by an empty document so that the
// remaining cases still run.
DocumentMémento Lit(std::string_view rtf)
{
    const std::optional<DocumentMémento> d = LitPageMémento(rtf);
    EXPECT_TRUE(d.has_value()) << rtf;
    return d.value_or(DocumentMémento{});
}

TEST(PageMémento, TexteDesParagraphes)
{
    struct Cas {
        const char* rtf;
        std::string texte;
    };
    const Cas cas[] = {
        {"{\\rtf1 Bonjour\\par le monde}", "Bonjour\nle monde"},
        {"{\\rtf1 a\\par}", "a"},
        {"{\\rtf1 a\\par\\par b\\par}", "a\n\nb"},
        {"{\\rtf1 a\\line b\\tab c}", "a\u2028b\tc"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}Texte}", "Texte"},
        {"{\\rtf1 r\\'e9gl\\'e9 \\'80 \\'9c}", "réglé € œ"},
        {"{\\rtf1 \\u916?T = 5 K}", "ΔT = 5 K"},
        {"{\\rtf1\\uc2 \\u-3913xyA}", "\uF0B7A"},
        // Beyond 16 bits a \u names no character: the replacement character, not bytes that are no UTF-8.
        {"{\\rtf1 a\\u-391313?b\\u70000?c}", "a\uFFFDb\uFFFDc"},
        {"{\\rtf1 a{\\*\\generator Ecrit 1.0;}b{\\*\\inconnu {x}y}c}", "abc"},
        {"{\\rtf1 a\\motinconnu12 b\\\\ \\{\\}}", "ab\\ {}"},
        {"{\\rtf1 a\\~b\r\nc}", "a\u00A0bc"},
        {"{\\rtf1 a}}}}b", "ab"},                       // unbalanced braces
        {"{\\rtf1 {{{a", "a"},                           // truncated
        {"{\\rtf1 a\\'", "a"},                           // "\'" at the end
        {"{\\rtf1 a\\bin3 xyzb}", "ab"},
        {"  {\\rtf1 x}", "x"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Lit(c.rtf).TextePlat(), c.texte) << c.rtf;
}

TEST(PageMémento, StylesDesPassages)
{
    const DocumentMémento d =
        Lit("{\\rtf1{\\colortbl ;\\red0\\green51\\blue153;}\\fs20 n{\\b\\cf1\\fs32 T}{\\i i}{\\ul u\\ulnone v}\\b g\\b0 "
            "h\\plain p}");
    ASSERT_EQ(d.paragraphes.size(), 1u);
    const auto& p = d.paragraphes[0].passages;
    // One passage for each change of style: n, T, i, u, v, g, h, p. Closing a group restores the
    // style from before it, so the bold, colour and size of "T" do not reach "i".
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].texte, "n");
    // \fs counts half points, so \fs20 is 10 points and \fs32 is 16.
    EXPECT_EQ(p[0].taille, 10);
    EXPECT_EQ(p[1].texte, "T");
    EXPECT_TRUE(p[1].gras);
    EXPECT_EQ(p[1].taille, 16);
    EXPECT_EQ(p[1].couleur, RGB(0, 51, 153));
    EXPECT_TRUE(p[2].italique);
    EXPECT_TRUE(p[3].souligné);
    EXPECT_FALSE(p[4].souligné);
    EXPECT_EQ(p[4].taille, 10);
    EXPECT_TRUE(p[5].gras);
    EXPECT_FALSE(p[6].gras);
    // \plain goes back to the RTF default of 24 half points, not to the \fs20 set at the start.
    EXPECT_EQ(p[7].taille, 12);  // \plain
    EXPECT_FALSE(p[7].couleur.has_value());
}

TEST(PageMémento, ImbricationBornée)
{
    std::string rtf = "{\\rtf1 ";
    // Deep enough to exhaust the stack of a reader that recursed heavily for each group. The
    // closing braces must still be matched at this depth, or " fin" would stay bold.
    for (int i = 0; i < 10000; ++i) rtf += "{\\b ";
    rtf += "profond";
    for (int i = 0; i < 10000; ++i) rtf += "}";
    rtf += " fin}";
    const DocumentMémento d = Lit(rtf);
    EXPECT_EQ(d.TextePlat(), "profond fin");
    EXPECT_FALSE(d.paragraphes[0].passages.back().gras);  // every group closed again
}

TEST(PageMémento, PasDuRtf)
{
    EXPECT_FALSE(LitPageMémento(""));
    EXPECT_FALSE(LitPageMémento("Texte simple"));
    // The length is given because the bytes contain zeros; built from the bare literal, the string
    // would end after eight bytes.
    EXPECT_FALSE(LitPageMémento(std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)));
}

TEST(PageMémento, PageAbsenteOuIllisible)
{
    DossierTemporaire d;
    d.Fichier("SI.rtf", "pas du rtf");
    EXPECT_EQ(ChargePageMémento(d.Chemin(), "SI.rtf").TextePlat(), "Page introuvable ou illisible : SI.rtf");
    // Must run before the file is created below, while the page is still absent.
    EXPECT_EQ(ChargePageMémento(d.Chemin(), "Sigles-1.rtf").TextePlat(),
              "Page introuvable ou illisible : Sigles-1.rtf");
    EXPECT_EQ(ChargePageMémento(std::nullopt, "SI.rtf").paragraphes.size(), 1u);
    d.Fichier("sigles-1.RTF", "{\\rtf1 ok}");
    // The file on disk is "sigles-1.RTF", so the page is found whatever the case of its name and
    // extension.
    EXPECT_EQ(ChargePageMémento(d.Chemin(), "Sigles-1.rtf").TextePlat(), "ok");
}

TEST(PageMémento, ÉcritPuisRelit)
{
    const DocumentMémento d = Lit(
        "{\\rtf1{\\colortbl ;\\red1\\green2\\blue3;\\red200\\green0\\blue0;}{\\b\\cf2 Titre \\{x\\}}\\par\\par "
        "\\i Δ \\'e9\\u-3913?\\tab a\\\\b\\line c\\par\\cf1\\fs40 fin}");
    const std::optional<DocumentMémento> relu = LitPageMémento(ÉcritPageMémento(d));
    ASSERT_TRUE(relu);
    // Compares the two documents, not their RTF, so the writer may choose other control words. The
    // sample covers escaped braces and backslash, an empty paragraph, a tab, a line break, a
    // colour, a size and characters outside Windows-1252.
    EXPECT_EQ(*relu, d);
}

TEST(RechercheSuivante, PositionsSuccessives)
{
    // From the caret with no selection, then from the selection's start + 1.
    EXPECT_EQ(RechercheSuivante("aaa", "aa", 0, 0, 0), 0u);
    // With "aa" selected at 0 the search restarts at 1, not at 2, so overlapping matches are
    // found.
    EXPECT_EQ(RechercheSuivante("aaa", "aa", 0, 2, 2), 1u);
    EXPECT_EQ(RechercheSuivante("aaa", "aa", 1, 2, 3), std::nullopt);
    EXPECT_EQ(RechercheSuivante("aaa", "", 0, 0, 0), std::nullopt);
    EXPECT_EQ(RechercheSuivante("abc", "abcd", 0, 0, 0), std::nullopt);
    // A caret beyond the end finds nothing and does not wrap round to the "b" at 1.
    EXPECT_EQ(RechercheSuivante("ab", "b", 0, 0, 5), std::nullopt);
}

TEST(RechercheSuivante, SansÉgardÀLaCasseDansLesMots)
{
    const std::string texte = "Le réseau bitube.\nUne RECHERCHE: chaudières, œuvre, ŒUVRE";
    // In bytes the match would be at 23, as the "é" before it takes two in UTF-8; in characters it
    // is at 22.
    EXPECT_EQ(RechercheSuivante(texte, std::string(TexteRechercheDépart), 0, 0, 0), 22u);
    EXPECT_EQ(RechercheSuivante(texte, "TUBE", 0, 0, 0), 12u);
    EXPECT_EQ(RechercheSuivante(texte, "RÉSEAU", 0, 0, 0), 3u);
    EXPECT_EQ(RechercheSuivante(texte, "É", 0, 0, 0), 4u);
    EXPECT_EQ(RechercheSuivante(texte, "Œuvre", 0, 0, 0), 45u);
    // The selected "œuvre" at 45 is passed over because the search starts at 46, and the next
    // match is the capitalised one at 52.
    EXPECT_EQ(RechercheSuivante(texte, "œuvre", 45, 5, 50), 52u);
    EXPECT_EQ(LongueurCaractères("réseau"), 6u);
}

TEST(PagesLivrées, LesTroisPagesSeLisent)
{
    const std::filesystem::path data = std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Convertisseur/Data";
    struct Cas {
        std::string_view page;
        const char* contient;
    };
    const Cas cas[] = {{PageSystèmeInternational, "W/(m²·K)"},
                       {PageSigles, "VMC"},
                       {PageVocabulaire, "Vase d'expansion"}};
    for (const Cas& c : cas) {
        const DocumentMémento d = ChargePageMémento(data, c.page);
        // An error message is a single paragraph, so this also shows that the page was really
        // loaded.
        EXPECT_GE(d.paragraphes.size(), 100u) << c.page;
        EXPECT_NE(d.TextePlat().find(c.contient), std::string::npos) << c.page;
        EXPECT_EQ(d.TextePlat().find("introuvable"), std::string::npos);
        EXPECT_EQ(d.TextePlat().find('\\'), std::string::npos) << c.page;  // no control word left as text
    }
    const std::string sigles = ChargePageMémento(data, PageSigles).TextePlat();
    // The tab after the letters asks for the entry itself; a mention within a sentence would not
    // match.
    for (const char* sigle : {"CVC", "ECS", "VMC", "DTU", "PAC", "CCTP", "DPE"})
        EXPECT_NE(sigles.find(std::string(sigle) + "\t"), std::string::npos) << sigle;
}

}  // namespace
