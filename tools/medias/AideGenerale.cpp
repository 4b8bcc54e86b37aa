// The general help: a short French guide written as plain text (a title "# ", sections "## ",
// items "- ", paragraphs separated by an empty line) and laid out on A4 pages.
#include "MediasSuite.h"

#include "socle/ChampsFichier.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The text source as HTML for the layout.
QString Html(const QString& source)
{
    QString html;
    bool liste = false;
    QString paragraphe;
    const auto fermeParagraphe = [&] {
        if (!paragraphe.isEmpty()) html += QStringLiteral("<p>") + paragraphe.toHtmlEscaped() + QStringLiteral("</p>");
        paragraphe.clear();
    };
    const auto fermeListe = [&] {
        if (liste) html += QStringLiteral("</ul>");
        liste = false;
    };
    for (QString ligne : source.split(QLatin1Char('\n'))) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty()) {
            fermeParagraphe();
            fermeListe();
        } else if (ligne.startsWith(QStringLiteral("## "))) {
            fermeParagraphe();
            fermeListe();
            html += QStringLiteral("<h2>") + ligne.mid(3).toHtmlEscaped() + QStringLiteral("</h2>");
        } else if (ligne.startsWith(QStringLiteral("# "))) {
            fermeParagraphe();
            fermeListe();
            html += QStringLiteral("<h1>") + ligne.mid(2).toHtmlEscaped() + QStringLiteral("</h1>");
        } else if (ligne.startsWith(QStringLiteral("- "))) {
            fermeParagraphe();
            if (!liste) html += QStringLiteral("<ul>");
            liste = true;
            html += QStringLiteral("<li>") + ligne.mid(2).toHtmlEscaped() + QStringLiteral("</li>");
        } else {
            if (!paragraphe.isEmpty()) paragraphe += QLatin1Char(' ');
            paragraphe += ligne;
        }
    }
    fermeParagraphe();
    fermeListe();
    return html;
}

}  // namespace

bool AideGénérale(const std::filesystem::path& source, QByteArray& pdf, std::string& erreur)
{
    std::string octets;
    if (Résultat r = LitFichier(source, octets); !r) {
        erreur = r.message;
        return false;
    }
    QTextDocument document;
    QFont police(PoliceMédias());
    police.setPointSizeF(10.5);
    document.setDefaultFont(police);
    document.setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #164278; font-size: 20pt; } h2 { color: #164278; font-size: 14pt; margin-top: 14px; }"
        "p { margin-bottom: 6px; } li { margin-bottom: 3px; }"));
    document.setHtml(Html(QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()))));

    QBuffer tampon(&pdf);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter écrivain(&tampon);
        PrépareÉcrivainPdf(écrivain, QStringLiteral("Hydravex - Aide générale"));
        écrivain.setPageSize(QPageSize(QPageSize::A4));
        écrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Printed on the writer's pages, the document gets its own 2 cm margins and the page
        // numbers at their foot.
        document.print(&écrivain);
    }
    pdf = PdfSansDate(pdf);
    return true;
}
