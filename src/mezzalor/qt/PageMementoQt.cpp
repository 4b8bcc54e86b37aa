/*
 * Turns a memento page into a Qt document and converts positions between the page's whole
 * characters and the UTF-16 units that a text cursor counts.
 */
#include "mezzalor/qt/PageMementoQt.h"

#include "plateforme/CouleursQt.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

QTextDocument* DocumentQt(const DocumentMémento& page, const QString& police, QObject* parent)
{
    auto* document = new QTextDocument(parent);
    document->setUndoRedoEnabled(false);
    QFont défaut(police);
    défaut.setPointSizeF(12);
    document->setDefaultFont(défaut);
    QTextCursor curseur(document);
    curseur.beginEditBlock();
    bool premier = true;
    for (const ParagrapheMémento& paragraphe : page.paragraphes) {
        // A new document already has one empty block, which takes the first paragraph; inserting
        // one there would leave a blank line on top.
        if (!premier) curseur.insertBlock();
        premier = false;
        for (const PassageMémento& passage : paragraphe.passages) {
            QTextCharFormat format;
            format.setFontFamilies({police});
            format.setFontPointSize(passage.taille > 0 ? passage.taille : 12);
            format.setFontWeight(passage.gras ? QFont::Bold : QFont::Normal);
            format.setFontItalic(passage.italique);
            format.setFontUnderline(passage.souligné);
            if (passage.couleur) format.setForeground(CouleurQt(*passage.couleur));
            curseur.insertText(QString::fromStdString(passage.texte), format);
        }
    }
    curseur.endEditBlock();
    return document;
}

int PositionVue(const QString& textePlat, std::size_t caractères)
{
    int position = 0;
    // A surrogate pair is one character but two units: after a letter and one such pair, 2
    // characters give position 3. A count past the end stops at the text's length.
    for (std::size_t n = 0; n < caractères && position < textePlat.size(); ++n)
        position += textePlat.at(position).isHighSurrogate() && position + 1 < textePlat.size() ? 2 : 1;
    return position;
}

std::size_t PositionPage(const QString& textePlat, int positionVue)
{
    std::size_t caractères = 0;
    // The low half of a pair is not counted, so positions 2 and 3 in that example both give 2
    // characters. A low half standing alone counts as one, as in PositionVue.
    for (int i = 0; i < positionVue && i < textePlat.size(); ++i)
        if (!textePlat.at(i).isLowSurrogate() || i == 0 || !textePlat.at(i - 1).isHighSurrogate()) ++caractères;
    return caractères;
}
