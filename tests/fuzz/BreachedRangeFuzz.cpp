// Range answers of the breached-password service: the first line of the input is the
// suffix looked for, the rest the answer. Whatever the answer, a match means some line
// really starts with the suffix (any letter case), and a line made of an ASCII suffix in
// lower case is always found.
#include "FuzzTarget.h"

#include "core/BreachedRange.h"

QUENDUVAR_FUZZ_TARGET(breached_range)
{
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QString suffix = QString::fromUtf8(newline < 0 ? input : input.left(newline)).toUpper();
    const QByteArray body = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const QStringList lines = BreachedRange::lines(body);
    const bool found = BreachedRange::listsSuffix(lines, suffix);
    bool expected = false;
    for (const QString& line : lines) {
        expected = expected || (!suffix.isEmpty() && line.toUpper().startsWith(suffix));
    }
    if (found && !expected) {
        fuzz::fail("a suffix was found that no line starts with");
    }
    // Real suffixes are hexadecimal: the lower-case line must match them. Outside ASCII,
    // lower-casing an upper-cased text need not give it back ("ẞ"), so no claim is made.
    bool ascii = true;
    for (const QChar c : suffix) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii && !suffix.isEmpty() &&
        !BreachedRange::listsSuffix(lines + QStringList{suffix.toLower() + QStringLiteral(":1")}, suffix)) {
        fuzz::fail("a line of the suffix itself was not found");
    }
    return 0;
}
