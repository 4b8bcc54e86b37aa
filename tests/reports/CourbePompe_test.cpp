#include "reports/CourbePompe.h"

#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The designed picture: 13 005 × 6 705 twips at 15 twips a pixel.
constexpr int LargeurPixels = 867;
constexpr int HauteurPixels = 447;
constexpr double P = HauteurPixels * 15.0;

void Radiateur(VariablesCommunes& v, int x, int y, const std::string& pression, const std::string& débit)
{
    v.Dessin.PoseDessin(x, y, Pièce::RadiateurDroit);
    EcritChamp(v.DonnéesCellule, x, y, PressionDisponible, pression);
    EcritChamp(v.DonnéesCellule, x, y, PressionÉquilibrage, "300");  // the balancing absorbs it: not read
    EcritChamp(v.DonnéesCellule, x, y, DébitCircuit, débit);
}

struct Dessin {
    VariablesCommunes v;
    ÉtatCourbePompe état;
    SurfaceEnregistrée s{LargeurPixels, HauteurPixels};
    ParamètresCourbe p{3, 0.5, CouleurSystèmeInfoFond, 20, 20};

    const std::vector<Tracé>& Trace()
    {
        s.Oublie();
        TracéGraphique(s, état, v, p);
        return s.Tracés();
    }
    std::vector<std::string> Textes(std::optional<bool> encadrés = std::nullopt)
    {
        std::vector<std::string> t;
        const std::vector<Tracé>& tr = s.Tracés();
        for (std::size_t i = 0; i < tr.size(); ++i) {
            if (tr[i].genre != GenreTracé::Texte) continue;
            const bool cadre = i > 0 && tr[i - 1].genre == GenreTracé::Polygone;
            if (!encadrés || *encadrés == cadre) t.push_back(tr[i].texte);
        }
        return t;
    }
    // The network curves: the solid 2-pixel segments that are neither vertical nor horizontal.
    std::vector<const Tracé*> CourbesRéseau() const
    {
        std::vector<const Tracé*> c;
        for (const Tracé& t : s.Tracés()) {
            if (t.genre == GenreTracé::Trait && t.largeur == 2 && t.points[0].x != t.points[1].x &&
                t.points[0].y != t.points[1].y)
                c.push_back(&t);
        }
        return c;
    }
    std::vector<const Tracé*> CourbesPompe() const
    {
        std::vector<const Tracé*> c;
        for (const Tracé& t : s.Tracés()) {
            if (t.genre == GenreTracé::Trait && t.largeur == 3) c.push_back(&t);
        }
        return c;
    }
};

std::vector<std::string> Étiquettes(int premier, int dernier)
{
    std::vector<std::string> e;
    for (int i = premier; i <= dernier; ++i) e.push_back(std::to_string(i * 100));
    return e;
}

bool Contient(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

}  // namespace

TEST(TracéGraphique, PointNominalDuPremierRadiateurParColonnes)
{
    Dessin d;
    Radiateur(d.v, 3, 1, "900", "400");
    Radiateur(d.v, 2, 9, "1500", "1000");  // column 2 comes before column 3
    d.Trace();

    EXPECT_EQ(d.état.DébitNominal, 1000);
    EXPECT_EQ(d.état.HauteurNominale, 1500);  // field 80 alone
    EXPECT_EQ(d.état.DivisionsDébit, 12);
    EXPECT_NEAR(d.état.PasDébit, 958.33, 0.005);
    EXPECT_NEAR(d.état.FinAxeDébit, 13258.33, 0.005);
    EXPECT_EQ(d.état.DivisionsPression, 17);
    EXPECT_NEAR(d.état.PasPression, (P - 1000) / 17, 1e-9);

    // The solid vertical lines of the grid and the flow labels under them, 0 to 1 300.
    std::vector<double> verticales;
    for (const Tracé& t : d.s.Tracés()) {
        if (t.genre == GenreTracé::Trait && t.largeur == 2 && t.points[0].x == t.points[1].x && t.points[0].y == 200 &&
            t.points[1].y == P - 700)
            verticales.push_back(t.points[0].x);
    }
    ASSERT_EQ(verticales.size(), 13u + 1);  // 14 lines, the nominal guide being dash-dot-dot width 1
    EXPECT_NEAR(verticales[12], 800 + 12 * 958.3333, 0.01);
    std::vector<std::string> simples = d.Textes(false);
    const std::vector<std::string> débits = Étiquettes(0, 13);
    EXPECT_TRUE(std::equal(débits.begin(), débits.end(), simples.begin()));
    for (const std::string& e : Étiquettes(0, 17)) EXPECT_TRUE(Contient(simples, e)) << e;
    EXPECT_FALSE(Contient(simples, "1800"));
    EXPECT_TRUE(Contient(simples, "D é b i t   d e   f l u i d e   c a l o p o r t e u r   ( l / h )"));
    EXPECT_TRUE(Contient(simples, "P r e s s i o n   d e   s e r v i c e   ( D a P a )"));

    // The boxed labels: the 40 % share and the nominal point.
    const std::vector<std::string> encadrés = d.Textes(true);
    for (const char* t : {" 834 DaPa ", " 375 l/h ", " 40% ", " 1500 DaPa ", " 1000 l/h ", " 100% ", " 20% "}) {
        EXPECT_TRUE(Contient(encadrés, t)) << t;
    }
    // x(Qn) and y(Hn): the nominal guides, dash-dot-dot.
    bool guide = false;
    for (const Tracé& t : d.s.Tracés()) {
        if (t.genre == GenreTracé::Trait && t.style == StyleTrait::TiretPointPoint && t.points[0].y == 200) {
            EXPECT_NEAR(t.points[0].x, 10383.33, 0.005);
            guide = true;
        }
    }
    EXPECT_TRUE(guide);
    // From the first share on, labels are measured at 9 points, for the window's life.
    EXPECT_EQ(d.état.TaillePoliceMesure, 9);
}

TEST(TracéGraphique, CouleursDesPartsEtReport)
{
    Dessin d;
    Radiateur(d.v, 2, 9, "1500", "1000");
    d.Trace();

    // Each network curve starts at the origin in the colour the share before left.
    std::vector<Couleur> couleurs;
    for (const Tracé* t : d.CourbesRéseau()) {
        if (t->points[0].x == 800 && t->points[0].y == P - 800) couleurs.push_back(t->couleur);
    }
    EXPECT_EQ(couleurs, (std::vector<Couleur>{CouleurTracé, RGB(220, 50, 50), RGB(0, 100, 200), RGB(0, 140, 0),
                                               RGB(200, 100, 0)}));
    // The real points: discs filled in colour B; the theoretical ones: circles in colour A.
    std::vector<Couleur> disques, cercles;
    for (const Tracé& t : d.s.Tracés()) {
        if (t.genre != GenreTracé::Cercle) continue;
        if (t.remplissage) {
            EXPECT_EQ(*t.remplissage, t.couleur);
            disques.push_back(t.couleur);
        } else {
            cercles.push_back(t.couleur);
        }
    }
    EXPECT_EQ(disques, (std::vector<Couleur>{RGB(220, 50, 50), RGB(0, 100, 200), RGB(0, 140, 0), RGB(200, 100, 0),
                                             RGB(0, 0, 180)}));
    EXPECT_EQ(cercles, (std::vector<Couleur>{RGB(0, 0, 255), RGB(200, 100, 0), RGB(180, 0, 180), RGB(100, 100, 200),
                                             RGB(80, 80, 80)}));
    // The gap under each percent label: green when the pump gives less than the network alone.
    int écarts = 0;
    for (const Tracé& t : d.s.Tracés()) {
        if (t.genre == GenreTracé::Texte && t.texte.rfind("ΔP ", 0) == 0) {
            ++écarts;
            const bool négatif = t.texte.find('-') != std::string::npos;
            EXPECT_EQ(t.couleur == CouleurÉcartNégatif, négatif) << t.texte;
        }
    }
    EXPECT_EQ(écarts, 5);
    // 40 %: Hr 833.80, Ht 948.68: a gap of -115.
    EXPECT_TRUE(Contient(d.Textes(false), "ΔP -115 DaPa"));
}

TEST(TracéGraphique, SansRadiateurEtPointPrécédent)
{
    Dessin d;
    d.Trace();  // a new window before any calculation
    EXPECT_EQ(d.état.DébitNominal, 0);
    const std::vector<std::string> simples = d.Textes(false);
    for (const std::string& e : Étiquettes(0, 3)) EXPECT_TRUE(Contient(simples, e)) << e;
    EXPECT_FALSE(Contient(simples, "400"));
    EXPECT_TRUE(Contient(d.Textes(true), " 0 DaPa "));
    EXPECT_TRUE(Contient(d.Textes(true), " 0 l/h "));
    EXPECT_TRUE(d.CourbesRéseau().empty());
    EXPECT_TRUE(d.CourbesPompe().empty());
    EXPECT_EQ(d.état.TaillePoliceMesure, 8);  // no share labelled

    // A radiator, then none: the nominal point of the previous drawing stays.
    Radiateur(d.v, 4, 4, "1500", "1000");
    d.Trace();
    d.v.Dessin.PoseDessin(4, 4, Pièce::Aucune);
    d.Trace();
    EXPECT_EQ(d.état.DébitNominal, 1000);
    EXPECT_EQ(d.état.HauteurNominale, 1500);
    EXPECT_FALSE(d.CourbesRéseau().empty());
}

TEST(TracéGraphique, CourbeDePompeSelonModeEtRatio)
{
    Dessin d;
    Radiateur(d.v, 2, 9, "1500", "1000");
    d.p.ratio = 0;
    for (int mode = 1; mode <= 5; ++mode) {
        d.p.mode = mode;
        d.Trace();
        EXPECT_TRUE(d.CourbesPompe().empty()) << mode;  // a head of 0 at zero flow
        EXPECT_FALSE(d.CourbesRéseau().empty());
    }
    d.p.mode = 6;
    d.Trace();
    EXPECT_FALSE(d.CourbesPompe().empty());

    // Mode 0: a horizontal line at 0.98 · Hn over 0 to 1.2 · 12 · 100 l/h, five times.
    d.p.mode = 0;
    d.Trace();
    const double y = (P - 800) - 0.98 * 1500 * d.état.PasPression / 100;
    const std::vector<const Tracé*> pompe = d.CourbesPompe();
    ASSERT_EQ(pompe.size(), 5u * 380);
    double xMax = 0;
    for (const Tracé* t : pompe) {
        EXPECT_NEAR(t->points[0].y, y, 1e-9);
        EXPECT_NEAR(t->points[1].y, y, 1e-9);
        xMax = std::max(xMax, t->points[1].x);
    }
    EXPECT_NEAR(xMax, 800 + 1440 * d.état.PasDébit / 100, 1e-6);
    EXPECT_EQ(pompe.back()->couleur, RGB(0, 0, 180));  // the last share's, the one seen
}

TEST(TracéGraphique, GrandsDébitsEtValeursAberrantes)
{
    // Above 13 800 l/h the network curves stop there, still below the top of the grid.
    {
        Dessin d;
        Radiateur(d.v, 2, 9, "1500", "20000");
        d.Trace();
        double xMax = 0;
        for (const Tracé* t : d.CourbesRéseau()) xMax = std::max(xMax, t->points[1].x);
        EXPECT_NEAR(xMax, 800 + 13800 * d.état.PasDébit / 100, 1e-6);
    }
    // 27 000 l/h is drawn; from 27 200 l/h on no share is (the network curve's sample count).
    for (const auto& [débit, dessinée] : {std::pair{"27000", true}, std::pair{"27200", false}, std::pair{"1000000", false}}) {
        Dessin d;
        Radiateur(d.v, 2, 9, "1500", débit);
        d.Trace();
        EXPECT_EQ(!d.CourbesPompe().empty(), dessinée) << débit;
        EXPECT_TRUE(Contient(d.Textes(true), std::string(" ") + débit + " l/h ")) << débit;
    }
    // Zero, negative, unreadable and enormous fields: the grid and labels, nothing that hangs, no
    // value that is not a number.
    const std::pair<const char*, const char*> cas[] = {{"1500", "0"}, {"0", "1000"}, {"1500", "-40"},
                                                       {"NaN", "1000"}, {"1500", "1e9"}, {"1e9", "1000"},
                                                       {"1e300", "1e300"}};
    for (const auto& [pression, débit] : cas) {
        Dessin d;
        Radiateur(d.v, 2, 9, pression, débit);
        d.Trace();
        EXPECT_LT(d.s.Tracés().size(), 200000u) << pression << " " << débit;
        for (const Tracé& t : d.s.Tracés()) {
            for (const PointSurface& pt : t.points) {
                ASSERT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y)) << pression << " " << débit;
            }
        }
        EXPECT_FALSE(d.Textes(true).empty());
    }
}

TEST(CourbePompe, TexteAide)
{
    const std::string& t = TexteAideCourbePompe();
    std::vector<std::string> lignes;
    std::size_t début = 0;
    for (std::size_t fin; (fin = t.find("\r\n", début)) != std::string::npos; début = fin + 2) {
        lignes.push_back(t.substr(début, fin - début));
    }
    lignes.push_back(t.substr(début));
    ASSERT_EQ(lignes.size(), 60u);
    EXPECT_EQ(lignes[2], "COURBES RÉSEAU :");
    EXPECT_EQ(lignes[46], "1. Choisissez le mode Quadratique Énergétique ou AutoAdapt dans la majorité des installations.");
    EXPECT_EQ(lignes[59].rfind("En résumé : un bon choix", 0), 0u);
    EXPECT_NE(t.substr(t.size() - 2), "\r\n");
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 59);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 59);
    EXPECT_TRUE(lignes[1].empty());
    EXPECT_EQ(lignes[4].back(), ' ');  // the blank at the end of line 5 stays
}

TEST(CourbePompe, RatioEtDisposition)
{
    EXPECT_EQ(ValeurRatio("50"), 50);
    EXPECT_EQ(ValeurRatio("12,5"), 12);
    EXPECT_EQ(ValeurRatio("-20"), -20);
    EXPECT_EQ(ValeurRatio(""), 0);
    EXPECT_EQ(ValeurRatio("abc"), 0);
    EXPECT_EQ(InfoBulleRatio("50"), "Ratio circulateur : 50 %.");

    const DispositionCourbePompe d = DisposeCourbePompe(14000, 9000, 3135, 975);
    EXPECT_EQ(d.Picture1.gauche, 50);
    EXPECT_EQ(d.Picture1.haut, 0);
    EXPECT_EQ(d.Picture1.largeur, 13670);
    EXPECT_EQ(d.Picture1.hauteur, 7000);
    EXPECT_EQ(d.Text1.haut, 7050);
    EXPECT_EQ(d.Picture2.gauche, 14210 - 3135);
    EXPECT_EQ(d.Picture2.haut, 7000 - 975 - 820);
    const DispositionCourbePompe petite = DisposeCourbePompe(100, 100, 3135, 975);
    EXPECT_EQ(petite.Picture1.largeur, 0);
    EXPECT_EQ(petite.Picture1.hauteur, 0);
}
