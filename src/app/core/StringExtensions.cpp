#include "core/StringExtensions.h"

#include <QTextBoundaryFinder>

QString StringExtensions::capitalize(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    // The first code point, not the first UTF-16 unit: a surrogate pair stays whole.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first).toLower();
}

QString StringInitialExt::safeInitial(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return text.left(end > 0 ? end : text.size()).toUpper();
}
