// The technical sheet of a radiator series, written from its catalogue: the series' values, one
// table row per model, a dimensioned drawing of its first model and, for the series priced by
// element count, the price of each count.
#include "MediasSuite.h"

#include "shared/ListeTarif.h"
#include "socle/Nombres.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Dots per inch of the page. PrépareÉcrivainPdf gives the writer the same 1200, and mm() is right
// only while the two agree: if one changes alone, every box, line and table changes size against
// the paper.
constexpr int Résolution = 1200;
const QColor Bleu(22, 66, 120);
const QColor BleuClair(226, 234, 244);

// Millimetres to device units: 25.4 mm give 1200 units, and the 210 mm width of an A4 page about
// 9921. Positions and line widths stay in millimetres until this last conversion, so a value must
// not go through it twice.
qreal mm(qreal v) { return v * Résolution / 25.4; }
QRectF Rmm(qreal x, qreal y, qreal l, qreal h) { return {mm(x), mm(y), mm(l), mm(h)}; }

// Sizes are in points, which Qt scales by the writer's resolution itself, so they must not go
// through mm().
QFont Police(qreal points, bool gras = false)
{
    QFont f(PoliceMédias());
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

QString Texte(const std::string& s) { return QString::fromStdString(s); }

// A price list shown in a cell: its one price, or "selon tarif" when it holds several.
QString PrixAffiché(const std::string& liste)
{
    const std::vector<PaireListe> paires = PairesListe(liste);
    // An empty list gives a dash, so a model without a price is not read as costing nothing.
    if (paires.empty()) return QStringLiteral("—");
    std::set<std::string> valeurs;
    for (const PaireListe& p : paires) valeurs.insert(p.valeur);
    // The prices are compared as text, and a list that repeats one price for several counts still
    // shows that price. Two decimals are forced here: "85.5" becomes "85,50".
    if (valeurs.size() == 1) return NombreFrançais(*valeurs.begin(), 2);
    return QStringLiteral("selon tarif");
}

// True when a list holds at least two different prices, by the same count of distinct texts as
// PrixAffiché. A cell reading "selon tarif" therefore goes with a price page where the reader
// finds the detail. An empty list or a single price gives false.
bool PrixParNombre(const std::string& liste)
{
    const std::vector<PaireListe> paires = PairesListe(liste);
    std::set<std::string> valeurs;
    for (const PaireListe& p : paires) valeurs.insert(p.valeur);
    return valeurs.size() > 1;
}

// A table: headers and rows, each column's width in mm; the first column left-aligned.
qreal Tableau(QPainter& p, qreal x, qreal y, const std::vector<qreal>& largeurs, const QStringList& entêtes,
              const std::vector<QStringList>& lignes, qreal hauteurEntête = 11, qreal hauteurLigne = 6.5)
{
    // `largeurs` needs at least as many entries as there are headers and as the longest row has
    // cells, since it is indexed by column without a check. The sum of the widths sets the extent
    // of the header, of the row bands and of the frame.
    qreal largeurTotale = 0;
    for (qreal l : largeurs) largeurTotale += l;
    p.setPen(Qt::NoPen);
    p.setBrush(Bleu);
    p.drawRect(Rmm(x, y, largeurTotale, hauteurEntête));
    p.setPen(Qt::white);
    p.setFont(Police(7, true));
    qreal cx = x;
    for (int c = 0; c < entêtes.size(); ++c) {
        p.drawText(Rmm(cx + 0.8, y, largeurs[c] - 1.6, hauteurEntête), Qt::AlignCenter | Qt::TextWordWrap, entêtes[c]);
        cx += largeurs[c];
    }
    y += hauteurEntête;
    // The header loop leaves the bold white style behind, so the font is set again here and the
    // pen at each row, which also needs no pen for its band and black for its text.
    p.setFont(Police(8));
    for (std::size_t r = 0; r < lignes.size(); ++r) {
        p.setPen(Qt::NoPen);
        p.setBrush(r % 2 == 0 ? QColor(Qt::white) : BleuClair);
        p.drawRect(Rmm(x, y, largeurTotale, hauteurLigne));
        p.setPen(Qt::black);
        cx = x;
        for (int c = 0; c < lignes[r].size(); ++c) {
            // Text goes left and figures right, so that the digits of a column line up.
            // Qt::AlignVCenter has to be given with each, because the horizontal flag alone would
            // put the text at the top of the cell.
            const Qt::Alignment a = c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter);
            p.drawText(Rmm(cx + 1.2, y, largeurs[c] - 2.4, hauteurLigne), a, lignes[r][c]);
            cx += largeurs[c];
        }
        y += hauteurLigne;
    }
    // The frame is drawn last, over the bands, which would otherwise cover the inner half of its
    // line. By now y is the bottom of the table, so the height is taken off again: from y = 40,
    // three rows of 6.5 under a header of 11 end at 70.5, and 70.5 - 19.5 - 11 is 40.
    p.setPen(QPen(Bleu, mm(0.25)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Rmm(x, y - hauteurLigne * lignes.size() - hauteurEntête, largeurTotale,
                   hauteurLigne * lignes.size() + hauteurEntête));
    // The bottom edge in millimetres, from which the caller places what follows.
    return y;
}

// A dimension line between two points (mm), its text beside it.
void Cote(QPainter& p, QPointF a, QPointF b, const QString& texte, bool verticale)
{
    // The points must come in order, `a` at the left or top and `b` at the right or bottom. The
    // arrowheads are built inwards from each end, so swapped points would turn them outwards.
    p.setPen(QPen(QColor(60, 60, 60), mm(0.2)));
    p.drawLine(QPointF(mm(a.x()), mm(a.y())), QPointF(mm(b.x()), mm(b.y())));
    // Draws a head with its tip on `pointe` and its body along the unit vector (dx, dy): 2.2 mm
    // long and 1.6 mm wide. With (1, 0) the two back corners are at x + 2.2 and y ± 0.8.
    const auto flèche = [&p](QPointF pointe, qreal dx, qreal dy) {
        QPolygonF f;
        f << QPointF(mm(pointe.x()), mm(pointe.y()))
          << QPointF(mm(pointe.x() + dx * 2.2 - dy * 0.8), mm(pointe.y() + dy * 2.2 - dx * 0.8))
          << QPointF(mm(pointe.x() + dx * 2.2 + dy * 0.8), mm(pointe.y() + dy * 2.2 + dx * 0.8));
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(f);
    };
    if (verticale) {
        flèche(a, 0, 1);
        flèche(b, 0, -1);
    } else {
        flèche(a, 1, 0);
        flèche(b, -1, 0);
    }
    p.setFont(Police(8, true));
    p.setPen(Qt::black);
    const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    if (verticale) {
        // The rotation is kept between save and restore, or everything drawn afterwards would be
        // turned too.
        p.save();
        p.translate(mm(m.x() - 1.5), mm(m.y()));
        // After this quarter turn the text reads upwards and the local "above" points to the left
        // of the page. The box then lies 2 to 6.5 mm left of the line: 1.5 from the translation
        // plus 0.5 to 5 from the rectangle.
        p.rotate(-90);
        p.drawText(QRectF(mm(-30), mm(-5), mm(60), mm(4.5)), Qt::AlignCenter, texte);
        p.restore();
    } else {
        p.drawText(Rmm(m.x() - 40, m.y() - 5.5, 80, 4.5), Qt::AlignCenter, texte);
    }
}

qreal Dessin(QPainter& p, const FichierCatalogueRadiateurs& c, qreal y)
{
    // Needs at least one model; SériesLivrées refuses a series that has none.
    const ModèleRadiateur& m = c.Modèles.front();
    const int n = ÉlémentsIllustrés(m);
    // Catalogue lengths are in metres: ten elements of 0.06 with no fixed part give L = 0.6. The
    // labels below multiply by 1000 to show millimetres.
    const double L = n * LitNombre(c.LongueurÉlément) + LitNombre(c.LongueurFixe);
    const double H = LitNombre(m.Hauteur);
    const double e = LitNombre(m.Epaisseur);
    p.setFont(Police(11, true));
    p.setPen(Bleu);
    p.drawText(Rmm(15, y, 180, 7), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Encombrement"));
    y += 9;
    // Front view and side view at one scale fitting 120 × 55 mm.
    const double échelle = std::min(120.0 / std::max(L, 0.1), 55.0 / std::max(H, 0.1));
    const QRectF face(25, y + 8, L * échelle, H * échelle);
    // The side view is at least 2 mm wide so that a thin or missing thickness still shows as a
    // rectangle. Its label is taken from e, not from the drawn width, and keeps the catalogue
    // value.
    const QRectF côté(face.right() + 30, face.top(), std::max(e * échelle, 2.0), face.height());
    p.setPen(QPen(Qt::black, mm(0.35)));
    p.setBrush(QColor(245, 245, 245));
    p.drawRect(Rmm(face.x(), face.y(), face.width(), face.height()));
    p.drawRect(Rmm(côté.x(), côté.y(), côté.width(), côté.height()));
    p.setPen(QPen(QColor(150, 150, 150), mm(0.15)));
    // The whole width is shared equally between the elements, the fixed part included, so these
    // lines show the count and not the exact pitch. ÉlémentsIllustrés returns at least 1, so n is
    // never zero here.
    const qreal pas = face.width() / n;
    for (int i = 1; i < n; ++i) p.drawLine(QPointF(mm(face.left() + i * pas), mm(face.top())), QPointF(mm(face.left() + i * pas), mm(face.bottom())));
    Cote(p, QPointF(face.left(), face.bottom() + 6), QPointF(face.right(), face.bottom() + 6),
         QStringLiteral("L = %1 mm").arg(std::lround(L * 1000)), false);
    Cote(p, QPointF(face.left() - 6, face.top()), QPointF(face.left() - 6, face.bottom()),
         QStringLiteral("H = %1 mm").arg(std::lround(H * 1000)), true);
    Cote(p, QPointF(côté.left(), côté.top() - 4), QPointF(côté.right(), côté.top() - 4),
         QStringLiteral("e = %1 mm").arg(std::lround(e * 1000)), false);
    p.setFont(Police(8));
    p.setPen(Qt::black);
    p.drawText(Rmm(face.left(), face.bottom() + 10, 170, 6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Modèle %1, %2 éléments : L = %3 × %4 m + %5 m.")
                   .arg(Texte(m.Type))
                   .arg(n)
                   .arg(n)
                   .arg(NombreFrançais(c.LongueurÉlément))
                   .arg(NombreFrançais(c.LongueurFixe)));
    return face.bottom() + 20;
}

}  // namespace

QByteArray CahierTechnique(const SérieLivrée& série)
{
    const FichierCatalogueRadiateurs& c = série.catalogue;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        // The writer and its painter live in this inner block because the PDF is complete only
        // once painting has ended. At the closing brace the painter goes first, then the writer,
        // and only then may `octets` be read.
        QPdfWriter écrivain(&tampon);
        // Comes before the painter is made, since the resolution and the metadata have to be in
        // place when the document starts.
        PrépareÉcrivainPdf(écrivain, QStringLiteral("%1 - %2 : fiche technique").arg(Texte(c.Marque), Texte(c.Modèle)));
        écrivain.setPageSize(QPageSize(QPageSize::A4));
        // Without margins the origin is the corner of the sheet, so all coordinates here are
        // distances from the paper's edge and the head band can run the full 210 mm.
        écrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&écrivain);

        // The head band: brand, series, what the document is.
        p.fillRect(Rmm(0, 0, 210, 32), Bleu);
        p.setPen(Qt::white);
        p.setFont(Police(24, true));
        p.drawText(Rmm(15, 5, 130, 13), Qt::AlignLeft | Qt::AlignVCenter, Texte(c.Marque));
        p.setFont(Police(15));
        p.drawText(Rmm(15, 18, 130, 9), Qt::AlignLeft | Qt::AlignVCenter, Texte(c.Modèle));
        p.setFont(Police(12, true));
        p.drawText(Rmm(120, 5, 75, 13), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Fiche technique"));
        p.setFont(Police(9));
        p.drawText(Rmm(120, 18, 75, 9), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Tarif du %1").arg(Texte(c.DateTarif)));

        // From here y is the cursor down the page, in millimetres; each block starts at it and
        // moves it past what it drew.
        qreal y = 40;
        p.setFont(Police(11, true));
        p.setPen(Bleu);
        p.drawText(Rmm(15, y, 180, 7), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Caractéristiques de la série"));
        y += 9;
        const std::vector<std::pair<QString, QString>> série_ = {
            {QStringLiteral("Marque"), Texte(c.Marque)},
            {QStringLiteral("Type"), Texte(c.Modèle)},
            {QStringLiteral("Longueur d'un élément"), NombreFrançais(c.LongueurÉlément) + QStringLiteral(" m")},
            {QStringLiteral("Longueur de la partie fixe"), NombreFrançais(c.LongueurFixe) + QStringLiteral(" m")},
            {QStringLiteral("Écart de température de référence ΔT"), NombreFrançais(c.DeltaTRéférence) + QStringLiteral(" K")},
            {QStringLiteral("Date du tarif"), Texte(c.DateTarif)},
            {QStringLiteral("Nombre de modèles"), QString::number(c.Modèles.size())},
        };
        p.setFont(Police(9));
        for (const auto& [nom, valeur] : série_) {
            p.setPen(Qt::black);
            p.drawText(Rmm(18, y, 80, 5.5), Qt::AlignLeft | Qt::AlignVCenter, nom + QStringLiteral(" :"));
            p.drawText(Rmm(100, y, 90, 5.5), Qt::AlignLeft | Qt::AlignVCenter, valeur);
            y += 5.5;
        }
        y += 6;

        p.setFont(Police(11, true));
        p.setPen(Bleu);
        p.drawText(Rmm(15, y, 180, 7), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Modèles"));
        y += 9;
        const QStringList entêtes = {
            QStringLiteral("Modèle"),           QStringLiteral("Hauteur (mm)"),
            QStringLiteral("Épaisseur (mm)"),   QStringLiteral("Émission / élément (W)"),
            QStringLiteral("Exposant n"),       QStringLiteral("Capacité / élément (l)"),
            QStringLiteral("Poids / élément (kg)"), QStringLiteral("Éléments mini – maxi (pas)"),
            QStringLiteral("Prix / élément (€ HT)"), QStringLiteral("Partie fixe (€ HT)")};
        // These ten widths add up to 180 mm, which from x = 15 leaves 15 mm on the right as well.
        // A column made wider has to be paid for by another, and the order must follow the headers
        // and the cells pushed below.
        const std::vector<qreal> largeurs = {22, 16, 17, 19, 15, 19, 18, 22, 17, 15};
        std::vector<QStringList> lignes;
        bool tarifParNombre = false;
        for (const ModèleRadiateur& m : c.Modèles) {
            // Metres become whole millimetres, 0.6 giving 600. Rounding matters because a product
            // just under a whole number would lose a millimetre if it were cut. The other figures
            // keep the digits of the catalogue, with a comma for the point.
            lignes.push_back({Texte(m.Type), QString::number(std::lround(LitNombre(m.Hauteur) * 1000)),
                              QString::number(std::lround(LitNombre(m.Epaisseur) * 1000)), NombreFrançais(m.ÉmissionRéf),
                              NombreFrançais(m.Exposant), NombreFrançais(m.Capacité), NombreFrançais(m.Poids),
                              QStringLiteral("%1 – %2 (%3)").arg(Texte(m.NbMiniÉléments), Texte(m.NbMaxiÉléments),
                                                                 Texte(m.PasFabrication)),
                              PrixAffiché(m.PrixÉléments), PrixAffiché(m.PrixPartieFixe)});
            // One model priced by count is enough to call for the price page.
            tarifParNombre = tarifParNombre || PrixParNombre(m.PrixÉléments);
        }
        y = Tableau(p, 15, y, largeurs, entêtes, lignes) + 4;
        p.setFont(Police(7.5));
        p.setPen(QColor(70, 70, 70));
        // The single argument fills both %1 marks. As an example of the rule, with a reference of
        // 50 K, a difference of 30 K and n = 1.3, the factor is 0.6 to the power 1.3, about 0.51.
        p.drawText(Rmm(15, y, 180, 10), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Émission d'un élément pour l'écart de température de référence de %1 K ; à un autre écart ΔT, "
                                  "elle varie comme (ΔT / %1) puissance n.")
                       .arg(NombreFrançais(c.DeltaTRéférence)));
        y += 14;
        y = Dessin(p, c, y);

        if (tarifParNombre) {
            écrivain.newPage();
            y = 15;
            p.setFont(Police(13, true));
            p.setPen(Bleu);
            p.drawText(Rmm(15, y, 180, 8), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1 %2 : tarif par nombre d'éléments (€ HT)").arg(Texte(c.Marque), Texte(c.Modèle)));
            y += 12;
            // The union of the counts priced by any model, each once and in rising order, so that
            // all models share the same columns even when their lists differ.
            std::vector<int> nombres;
            for (const ModèleRadiateur& m : c.Modèles)
                for (const PaireListe& pl : PairesListe(m.PrixÉléments)) {
                    const int k = static_cast<int>(LitNombre(pl.nombre));
                    if (std::find(nombres.begin(), nombres.end(), k) == nombres.end()) nombres.push_back(k);
                }
            std::sort(nombres.begin(), nombres.end());
            // As many counts a table as fit across the page.
            const std::size_t parTableau = 9;
            for (std::size_t début = 0; début < nombres.size(); début += parTableau) {
                const std::size_t fin = std::min(nombres.size(), début + parTableau);
                QStringList têtes = {QStringLiteral("Modèle")};
                std::vector<qreal> l = {24};
                for (std::size_t i = début; i < fin; ++i) {
                    têtes << QStringLiteral("%1 él.").arg(nombres[i]);
                    l.push_back(17);
                }
                std::vector<QStringList> rangs;
                for (const ModèleRadiateur& m : c.Modèles) {
                    QStringList rang = {Texte(m.Type)};
                    const std::vector<PaireListe> paires = PairesListe(m.PrixÉléments);
                    for (std::size_t i = début; i < fin; ++i) {
                        const PaireListe* pl = PaireDuNombre(paires, nombres[i]);
                        // A count that this model's list does not price gets a dash, which also
                        // keeps the later prices under their own headers.
                        rang << (pl != nullptr ? NombreFrançais(pl->valeur, 2) : QStringLiteral("—"));
                    }
                    rangs.push_back(rang);
                }
                y = Tableau(p, 15, y, l, têtes, rangs, 8) + 8;
            }
            p.setFont(Police(8));
            p.setPen(QColor(70, 70, 70));
            p.drawText(Rmm(15, y, 180, 12), Qt::AlignLeft | Qt::TextWordWrap,
                       QStringLiteral("Prix d'un radiateur complet du nombre d'éléments indiqué, hors partie fixe, hors taxes."));
        }
        p.setFont(Police(7));
        p.setPen(QColor(110, 110, 110));
        // Placed from the top of the sheet and not from y, and drawn last, so it lands on the
        // current page: the price page when there is one, otherwise the first.
        p.drawText(Rmm(15, 285, 180, 6), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Calorvane — fiche établie d'après le catalogue %1-%2.").arg(Texte(c.Marque), Texte(c.Modèle)));
    }
    // Done on the finished bytes, once the writer has put its date in them, so that the same
    // catalogue gives the same file.
    return PdfSansDate(octets);
}
