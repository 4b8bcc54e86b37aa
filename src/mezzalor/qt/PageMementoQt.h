#pragma once
// A memento page in a rich-text view: the view's document holds one block per paragraph of the
// page, so that the view's positions are those of the page's plain text (paragraphs joined by
// one separator, a line break and a tab one character each). The plain text counts characters
// (code points), the view counts UTF-16 units: the two conversions below go between them.
#include "mezzalor/PageMemento.h"

#include <QString>

#include <cstddef>

class QObject;
class QTextDocument;

// The document of a page, in `police` for the runs' face, owned by `parent`.
QTextDocument* DocumentQt(const DocumentMémento& page, const QString& police, QObject* parent);

// A position in characters of `textePlat` as a position of the view, and back.
int PositionVue(const QString& textePlat, std::size_t caractères);
std::size_t PositionPage(const QString& textePlat, int positionVue);
