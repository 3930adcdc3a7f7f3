#include "crypto/PatternPasswordGenerator.h"

#include "core/Clock.h"
#include "crypto/SecureRandom.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
const QString kSymbols = QStringLiteral("!\"#$%&'()*+,-./:;<=>?[\\]^_{|}~");
const QString kLookAlike = QStringLiteral("O0l1I|");
const QString kAmbiguousPunctuation = QStringLiteral(",.;:");

// Largest repetition {n} and largest random run the generator produces.
constexpr int kMaxRepeat = 4096;
constexpr int kMaxRandomRun = 256;

// Text of one placeholder letter, or an empty list for other characters.
QList<QString> placeholder(char32_t letter)
{
    switch (letter) {
    case 'a': return {kLower, kDigits};
    case 'A': return {kLower, kUpper, kDigits};
    case 'U': return {kUpper, kDigits};
    case 'c': return {QStringLiteral("bcdfghjklmnpqrstvwxyz")};
    case 'C': return {QStringLiteral("bcdfghjklmnpqrstvwxyz"), QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ")};
    case 'z': return {QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ")};
    case 'd': return {kDigits};
    case 'h': return {QStringLiteral("0123456789abcdef")};
    case 'H': return {QStringLiteral("0123456789ABCDEF")};
    case 'l': return {kLower};
    case 'L': return {kLower, kUpper};
    case 'u': return {kUpper};
    case 'p': return {kAmbiguousPunctuation};
    case 'b': return {QStringLiteral("[]{}()<>")};
    case 's': return {kSymbols};
    case 'S': return {kUpper, kLower, kDigits, kSymbols};
    case 'v': return {QStringLiteral("aeiou")};
    case 'V': return {QStringLiteral("aeiou"), QStringLiteral("AEIOU")};
    case 'Z': return {QStringLiteral("AEIOU")};
    case 'x': return {PatternPasswordGenerator::highAnsi()};
    default: return {};
    }
}

bool isPlaceholder(char32_t c)
{
    return !placeholder(c).isEmpty();
}

// Parses a decimal integer with an optional sign; false when it is not one.
bool parseInteger(const QString& text, qint64& out)
{
    if (text.isEmpty()) {
        return false;
    }
    qsizetype i = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (i == text.size()) {
        return false;
    }
    qint64 value = 0;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < u'0' || text[j] > u'9') {
            return false;
        }
        value = std::min<qint64>(value * 10 + (text[j].unicode() - '0'), qint64(1) << 40);
    }
    out = text[0] == u'-' ? -value : value;
    return true;
}

// The characters of a text: a surrogate pair is one character, never two halves.
QList<char32_t> charactersOf(QStringView text)
{
    QList<char32_t> out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else {
            out.append(u);
        }
    }
    return out;
}

QString textOf(const char32_t* chars, qsizetype n)
{
    return QString::fromUcs4(chars, n);
}

// The length in UTF-16 units of the character that ends a text (0 when it is empty).
qsizetype lastCharacterUnits(const QString& text)
{
    if (text.isEmpty()) {
        return 0;
    }
    const qsizetype n = text.size();
    return n >= 2 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate() ? 2 : 1;
}

// The length in UTF-16 units of the character that starts at `i`.
qsizetype characterUnitsAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

struct Generation {
    const PatternPasswordGenerator::Options& options;
    QList<char32_t> output;
    QSet<char32_t> used;
    bool noShuffle = false;
    qint64 nowMs = 0;

    void appendLiteral(char32_t c)
    {
        output.append(c);
        used.insert(c);
    }

    void appendLiteral(QStringView text)
    {
        for (char32_t c : charactersOf(text)) {
            appendLiteral(c);
        }
    }

    void prepare(PatternPasswordGenerator::CharSet& set) const
    {
        set.remove(u"\t\r\n");
        if (options.excludeAmbiguousCharacters) {
            set.remove(kLookAlike);
            set.remove(kAmbiguousPunctuation);
        }
        if (options.excludeLookAlike) {
            set.remove(kLookAlike);
        }
        if (!options.charactersToExclude.isEmpty()) {
            set.remove(options.charactersToExclude);
        }
    }

    // One character for a placeholder or a bracket list; false ends the generation.
    bool draw(PatternPasswordGenerator::CharSet set)
    {
        prepare(set);
        if (options.noRepeatingCharacters) {
            set.remove(used);
        }
        if (set.isEmpty()) {
            return false;
        }
        appendLiteral(set[SecureRandom::below(set.size())]);
        return true;
    }

    std::optional<QString> formatDate(const QString& format, bool utc) const
    {
        if (format.isEmpty() || format.contains(u'%')) {
            return std::nullopt;
        }
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString pattern(reinterpret_cast<const UChar*>(format.utf16()), int32_t(format.size()));
        icu::SimpleDateFormat formatter(pattern, icu::Locale("en_US"), status);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        if (utc) {
            formatter.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
        }
        icu::UnicodeString result;
        formatter.format(UDate(nowMs), result, status);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        return QString(reinterpret_cast<const QChar*>(result.getBuffer()), result.length());
    }

    void appendRandomRun(const QString& count, const QString* setText)
    {
        PatternPasswordGenerator::CharSet set;
        if (setText) {
            for (char32_t c : charactersOf(*setText)) {
                if (!set.addCharSet(c)) {
                    set.add(c);
                }
            }
        } else {
            set.addDefaults();
        }
        prepare(set);
        qint64 n = 0;
        parseInteger(count, n);
        n = std::min<qint64>(n, kMaxRandomRun);
        if (set.isEmpty()) {
            return;
        }
        for (qint64 i = 0; i < n; ++i) {
            appendLiteral(set[SecureRandom::below(set.size())]);
        }
    }

    void appendToken(const QString& text)
    {
        const QString lower = text.toLower();
        if (lower.startsWith(u"date:") || lower.startsWith(u"utc:")) {
            const bool utc = lower.startsWith(u"utc:");
            if (const auto formatted = formatDate(text.mid(utc ? 4 : 5), utc)) {
                appendLiteral(*formatted);
                return;
            }
        } else if (lower.startsWith(u"random:")) {
            const QString rest = text.mid(7);
            const qsizetype colon = rest.indexOf(u':');
            const QString count = colon < 0 ? rest : rest.left(colon);
            const bool digitsOnly = !count.isEmpty()
                && std::all_of(count.begin(), count.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (digitsOnly) {
                const QString setText = colon < 0 ? QString() : rest.mid(colon + 1);
                appendRandomRun(count, colon < 0 ? nullptr : &setText);
                return;
            }
        }
        appendLiteral(QString(u'{' + text + u'}'));
    }
};

} // namespace

// ---- CharSet -------------------------------------------------------------------

void PatternPasswordGenerator::CharSet::add(char32_t c)
{
    if (!m_members.contains(c)) {
        m_members.insert(c);
        m_chars.append(c);
    }
}

void PatternPasswordGenerator::CharSet::add(QStringView text)
{
    for (char32_t c : charactersOf(text)) {
        add(c);
    }
}

void PatternPasswordGenerator::CharSet::remove(const QSet<char32_t>& chars)
{
    bool removed = false;
    for (char32_t c : chars) {
        removed |= m_members.remove(c);
    }
    if (removed) {
        m_chars.removeIf([this](char32_t c) { return !m_members.contains(c); });
    }
}

void PatternPasswordGenerator::CharSet::remove(QStringView text)
{
    const QList<char32_t> chars = charactersOf(text);
    remove(QSet<char32_t>(chars.begin(), chars.end()));
}

bool PatternPasswordGenerator::CharSet::addCharSet(char32_t letter)
{
    const QList<QString> parts = placeholder(letter);
    for (const QString& part : parts) {
        add(part);
    }
    return !parts.isEmpty();
}

void PatternPasswordGenerator::CharSet::addDefaults()
{
    add(kLower);
    add(kUpper);
    add(kDigits);
}

void PatternPasswordGenerator::CharSet::clear()
{
    m_chars.clear();
    m_members.clear();
}

// ---- Generator ---------------------------------------------------------------------

PatternPasswordGenerator::PatternPasswordGenerator(Options options)
    : m_options(std::move(options))
{
}

const QString& PatternPasswordGenerator::highAnsi()
{
    static const QString chars = [] {
        QString s;
        for (char16_t u = 0xA1; u <= 0xFF; ++u) {
            s.append(QChar(u));
        }
        return s;
    }();
    return chars;
}

QString PatternPasswordGenerator::expandPattern(const QString& p)
{
    QString out;
    const qsizetype n = p.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = p[i];
        if (c == u'\\') {
            const qsizetype len = i + 1 < n ? 1 + characterUnitsAt(p, i + 1) : 1;
            out.append(p.mid(i, len));
            i += len;
        } else if (c == u'\'') {
            out.append(c);
            qsizetype j = i + 1;
            while (j < n) {
                if (p[j] == u'\'') {
                    if (j + 1 < n && p[j + 1] == u'\'') {
                        out.append(u"''");
                        j += 2;
                        continue;
                    }
                    out.append(u'\'');
                    ++j;
                    break;
                }
                out.append(p[j]);
                ++j;
            }
            i = j;
        } else if (c == u'{' && i + 1 < n && p[i + 1] == u'{') {
            out.append(u"{{");
            i += 2;
        } else if (c == u'{' && p.indexOf(u'}', i + 1) >= 0) {
            const qsizetype close = p.indexOf(u'}', i + 1);
            qint64 count = 0;
            if (!parseInteger(p.mid(i + 1, close - i - 1).trimmed(), count)) {
                out.append(p.mid(i, close - i + 1)); // a token for the generation pass
            } else if (!out.isEmpty()) {
                const qsizetype last = lastCharacterUnits(out);
                if (count == 0) {
                    out.chop(last);
                } else if (count >= 2) {
                    out.append(out.right(last).repeated(int(std::min<qint64>(count, kMaxRepeat)) - 1));
                }
            }
            i = close + 1;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

QString PatternPasswordGenerator::generate(const QString& pattern) const
{
    if (pattern.isEmpty()) {
        return QStringLiteral("");
    }
    const QList<char32_t> expanded = charactersOf(expandPattern(pattern));
    Generation g {m_options};
    g.nowMs = Clock::instance().nowMs();
    CharSet custom;
    bool inList = false;
    const qsizetype n = expanded.size();
    qsizetype pos = 0;
    const auto indexOf = [&](char32_t wanted, qsizetype from) -> qsizetype {
        for (qsizetype k = from; k < n; ++k) {
            if (expanded[k] == wanted) {
                return k;
            }
        }
        return -1;
    };
    while (pos < n) {
        const char32_t c = expanded[pos++];
        if (c == u'\\') {
            if (pos >= n) {
                g.appendLiteral(u'\\');
                break;
            }
            const char32_t next = expanded[pos++];
            if (inList) {
                custom.add(next);
            } else {
                g.appendLiteral(next);
            }
        } else if (c == u'[') {
            custom.clear();
            inList = true;
        } else if (c == u']') {
            inList = false;
            if (!g.draw(custom)) {
                return QStringLiteral("");
            }
        } else if (inList) {
            if (!custom.addCharSet(c)) {
                custom.add(c);
            }
        } else if (c == u'\'') {
            g.noShuffle = true;
            while (pos < n) {
                const char32_t q = expanded[pos++];
                if (q == u'\'') {
                    if (pos < n && expanded[pos] == u'\'') {
                        g.appendLiteral(u'\'');
                        ++pos;
                        continue;
                    }
                    break;
                }
                g.appendLiteral(q);
            }
        } else if (c == u'{') {
            if (pos < n && expanded[pos] == u'{') {
                ++pos;
                g.appendLiteral(u'{');
                continue;
            }
            g.noShuffle = true;
            const qsizetype close = indexOf(u'}', pos);
            if (close < 0) {
                g.appendLiteral(u'{');
                for (; pos < n; ++pos) {
                    g.appendLiteral(expanded[pos]);
                }
                break;
            }
            g.appendToken(textOf(expanded.constData() + pos, close - pos));
            pos = close + 1;
        } else if (c == u'}') {
            if (pos < n && expanded[pos] == u'}') {
                ++pos;
            }
            g.appendLiteral(u'}');
        } else if (isPlaceholder(c)) {
            CharSet set;
            set.addCharSet(c);
            if (!g.draw(set)) {
                return QStringLiteral("");
            }
        } else {
            g.appendLiteral(c);
        }
    }
    if (g.output.isEmpty()) {
        return QStringLiteral("");
    }
    if (m_options.patternShuffleCharacters && !g.noShuffle) {
        SecureRandom::shuffle(g.output);
    }
    return textOf(g.output.constData(), g.output.size());
}
