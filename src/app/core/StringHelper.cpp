#include "core/StringHelper.h"

#include "core/CloudDomains.h"

#include "core/LogHelper.h"
#include "core/OutsideJson.h"

#include <QLabel>
#include <QLayout>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QWidget>

#include <mutex>

namespace {

std::string toStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Unicode white space as the start of a document may carry it, the BOM included.
bool isLeadingWhitespace(QChar c)
{
    return c.isSpace() || c.unicode() == 0xFEFF;
}

bool startsLikeJson(const QString& text)
{
    for (const QChar c : text) {
        if (isLeadingWhitespace(c)) {
            continue;
        }
        return c == QLatin1Char('{') || c == QLatin1Char('[');
    }
    return false;
}

// White space for the trailing-comma rule: exactly space, tab, LF, CR and FF.
bool isWhitespace(QChar c)
{
    switch (c.unicode()) {
    case 0x20: case 0x09: case 0x0A: case 0x0D: case 0x0C: return true;
    default: return false;
    }
}

std::optional<QString> decodeUtf8Strict(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

QString unicodeCode(char16_t unit)
{
    return QStringLiteral("\\u") + QStringLiteral("%1").arg(unit, 4, 16, QLatin1Char('0'));
}

QString jsonEscape(char16_t unit)
{
    switch (unit) {
    case 0x08: return QStringLiteral("\\b");
    case 0x09: return QStringLiteral("\\t");
    case 0x0A: return QStringLiteral("\\n");
    case 0x0C: return QStringLiteral("\\f");
    case 0x0D: return QStringLiteral("\\r");
    default: return unicodeCode(unit);
    }
}

// Removes the invalid characters, except inside the string values of secret keys:
// there the characters JSON allows raw stay, and raw control characters (which
// JSON does not allow) become their escapes, so the secret keeps every character.
// Outside secret values the result equals removing every invalid character.
QString removeInvalidChars(const QString& text)
{
    if (!StringHelper::invalidChars().match(text).hasMatch()) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    bool secret = false;
    QChar lastSignificant;        // last character kept outside strings, white space aside
    qsizetype lastStringStart = -1; // content range of the last closed string in `out`
    qsizetype lastStringEnd = -1;
    qsizetype stringStart = -1;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool invalid = StringHelper::isInvalidChar(u);
        if (inString) {
            if (invalid) {
                if (!secret || escaped) {
                    continue;
                }
                if (u < 0x20) {
                    out += jsonEscape(u);
                    continue;
                }
            }
            out += c;
            if (escaped) {
                escaped = false;
            } else if (c == QLatin1Char('\\')) {
                escaped = true;
            } else if (c == QLatin1Char('"')) {
                inString = false;
                lastStringStart = stringStart;
                lastStringEnd = out.size() - 1;
            }
            continue;
        }
        if (invalid) {
            continue;
        }
        out += c;
        if (c == QLatin1Char('"')) {
            inString = true;
            escaped = false;
            secret = lastSignificant == QLatin1Char(':') && lastStringStart >= 0 &&
                     StringHelper::isSecretKey(out.mid(lastStringStart, lastStringEnd - lastStringStart));
            stringStart = out.size();
            lastSignificant = c;
        } else if (!isWhitespace(c)) {
            lastSignificant = c;
        }
    }
    return out;
}

// Drops a comma that stands, white space aside, before "}" or "]" outside strings.
QString removeTrailingJsonCommas(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool escaped = false;
    bool inString = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (escaped) {
            out += c;
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            out += c;
            escaped = true;
        } else if (c == QLatin1Char('"')) {
            out += c;
            inString = !inString;
        } else if (!inString && c == QLatin1Char(',')) {
            qsizetype j = i + 1;
            while (j < n && isWhitespace(text[j])) {
                ++j;
            }
            if (j < n && (text[j] == QLatin1Char('}') || text[j] == QLatin1Char(']'))) {
                continue;
            }
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// The UTF-16 index of the character that starts at or contains a UTF-8 byte offset
// of the text; -1 past the end.
qsizetype utf16IndexOfUtf8Offset(const QString& text, std::size_t byteOffset)
{
    std::size_t bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        std::size_t len = 1;
        qsizetype units = 1;
        if (u >= 0x800) {
            len = 3;
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                len = 4;
                units = 2;
            }
        } else if (u >= 0x80) {
            len = 2;
        }
        if (byteOffset < bytes + len) {
            return i;
        }
        bytes += len;
        i += units - 1;
    }
    return -1;
}

QString invalidCharacterLine(const QString& prefix, QChar c)
{
    return prefix + QString(c) + QStringLiteral("' (Unicode: ") + unicodeCode(c.unicode()) + QStringLiteral(")");
}

// The byte that starts the first malformed UTF-8 sequence of a text.
std::optional<unsigned char> firstInvalidUtf8Byte(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = bytes[i];
        std::size_t len = 0;
        unsigned int cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
        } else {
            return b;
        }
        if (i + len > n) {
            return b;
        }
        for (std::size_t k = 1; k < len; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return b;
            }
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return b;
        }
        i += len;
    }
    return std::nullopt;
}

std::optional<unsigned char> firstInvalidUtf8Byte(const Json& value)
{
    if (value.is_string()) {
        return firstInvalidUtf8Byte(value.get_ref<const std::string&>());
    }
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (auto bad = firstInvalidUtf8Byte(key)) {
                return bad;
            }
            if (auto bad = firstInvalidUtf8Byte(item)) {
                return bad;
            }
        }
    } else if (value.is_array()) {
        for (const Json& item : value) {
            if (auto bad = firstInvalidUtf8Byte(item)) {
                return bad;
            }
        }
    }
    return std::nullopt;
}

struct Settings {
    std::mutex mutex;
    StringHelper::Translator translator;
};

Settings& settings()
{
    static Settings s;
    return s;
}

// Lays out its items left to right and wraps them onto new rows.
class FlowLayout final : public QLayout {
public:
    explicit FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }
    ~FlowLayout() override
    {
        while (QLayoutItem* item = takeAt(0)) {
            delete item;
        }
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    QSize sizeHint() const override
    {
        QSize size;
        for (const QLayoutItem* item : m_items) {
            size.rwidth() += item->sizeHint().width();
            size.setHeight(std::max(size.height(), item->sizeHint().height()));
        }
        return size;
    }
    QSize minimumSize() const override
    {
        QSize size;
        for (const QLayoutItem* item : m_items) {
            size = size.expandedTo(item->minimumSize());
        }
        return size;
    }

private:
    int arrange(const QRect& rect, bool apply) const
    {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem* item : m_items) {
            const QSize hint = item->sizeHint();
            if (x + hint.width() > rect.right() + 1 && rowHeight > 0) {
                x = rect.x();
                y += rowHeight;
                rowHeight = 0;
            }
            if (apply) {
                item->setGeometry(QRect(QPoint(x, y), hint));
            }
            x += hint.width();
            rowHeight = std::max(rowHeight, hint.height());
        }
        return y + rowHeight - rect.y();
    }

    QList<QLayoutItem*> m_items;
};

HighlightStyle highlightSpecialCharacterStyle(const QString& character, const HighlightContext& context,
                                              std::optional<int> fontWeight, std::optional<double> height,
                                              double fontSize)
{
    bool digit = false;
    bool letter = false;
    bool upper = false;
    for (const QChar c : character) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            digit = true;
        } else if (u >= 'A' && u <= 'Z') {
            letter = upper = true;
        } else if (u >= 'a' && u <= 'z') {
            letter = true;
        }
    }
    HighlightStyle style;
    if (digit) {
        style.color = context.primaryColor;
    } else if (letter) {
        style.color = context.textColor;
        style.underline = upper;
    } else {
        style.color = QColor(0xF4, 0x43, 0x36); // red
    }
    style.fontSize = fontSize;
    style.fontWeight = fontWeight;
    style.height = height;
    style.fontFamilies = {QStringLiteral("Cascadia Code"), QStringLiteral("Consolas"), QStringLiteral("Menlo"),
                          QStringLiteral("monospace")};
    return style;
}

QStringList graphemeClusters(const QString& text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        if (end > start) {
            clusters.append(text.mid(start, end - start));
        }
        start = end;
    }
    return clusters;
}

} // namespace

// --- JSON ------------------------------------------------------------------------

const QRegularExpression& StringHelper::invalidChars()
{
    static const QRegularExpression re(QStringLiteral(
        "[\\x{0000}-\\x{001F}\\x{007F}-\\x{009F}\\x{00A0}\\x{2000}-\\x{200F}\\x{2028}\\x{2029}\\x{FEFF}]"));
    return re;
}

bool StringHelper::isInvalidChar(char16_t u)
{
    return u <= 0x1F || (u >= 0x7F && u <= 0xA0) || (u >= 0x2000 && u <= 0x200F) || u == 0x2028 || u == 0x2029 ||
           u == 0xFEFF;
}

bool StringHelper::isSecretKey(const QString& key)
{
    static const QString kParts[] = {QStringLiteral("password"), QStringLiteral("passphrase"),
                                     QStringLiteral("secret"), QStringLiteral("privatekey"),
                                     QStringLiteral("connectionstring"), QStringLiteral("pincode")};
    const QString lower = key.toLower();
    for (const QString& part : kParts) {
        if (lower.contains(part)) {
            return true;
        }
    }
    return lower == QStringLiteral("key") || lower == QStringLiteral("pin");
}

Json StringHelper::jsonDecodeSafe(const QString& text)
{
    if (text.isEmpty()) {
        return Json(std::string());
    }
    QString working;
    if (startsLikeJson(text)) {
        working = text;
    } else {
        std::optional<QString> decoded;
        if (isBase64Encoded(text)) {
            if (auto bytes = base64DecodeSafe(text)) {
                decoded = decodeUtf8Strict(*bytes);
            }
        }
        if (!decoded || !startsLikeJson(*decoded)) {
            return Json(toStd(text));
        }
        working = *decoded;
    }

    working = removeInvalidChars(working);
    working = removeTrailingJsonCommas(working);
    const std::string utf8 = toStd(working);
    OutsideJson::Result parsed = OutsideJson::parse(utf8);
    if (parsed.ok()) {
        return std::move(parsed.value);
    }
    if (parsed.failure == OutsideJson::Failure::TooDeep) {
        LogHelper::writeInLog(QStringLiteral("Error decoding json: ") + parsed.errorText());
    } else {
        // The reader counts bytes from 1; the offending character is the last one read.
        const qsizetype index = parsed.byte >= 1 ? utf16IndexOfUtf8Offset(working, parsed.byte - 1) : -1;
        if (index >= 0) {
            LogHelper::writeInLog(invalidCharacterLine(
                QStringLiteral("Error decoding json (invalid character or unicode): '"), working[index]));
        } else {
            LogHelper::writeInLog(QStringLiteral("Error decoding json, couldn't extract invalid character."));
        }
    }
    return Json(utf8);
}

QString StringHelper::jsonEncodeSafe(const Json& value)
{
    try {
        return removeInvalidChars(fromStd(value.dump()));
    } catch (const Json::type_error&) {
        // The writer only fails on text that is not UTF-8; name its first bad byte.
        if (const auto bad = firstInvalidUtf8Byte(value)) {
            LogHelper::writeInLog(invalidCharacterLine(
                QStringLiteral("Error encoding json (invalid character or unicode): '"), QChar(char16_t(*bad))));
        } else {
            LogHelper::writeInLog(QStringLiteral("Error encoding json, couldn't extract invalid character."));
        }
    } catch (const std::exception&) {
        LogHelper::writeInLog(QStringLiteral("Error encoding json, couldn't extract invalid character."));
    }
    return QStringLiteral("{}");
}

// --- Base64 and UTF-8 --------------------------------------------------------------

QString StringHelper::addBase64Padding(const QString& text)
{
    switch (text.size() % 4) {
    case 2: return text + QStringLiteral("==");
    case 3: return text + QStringLiteral("=");
    default: return text;
    }
}

bool StringHelper::isBase64Encoded(const QString& text)
{
    const QString padded = addBase64Padding(text);
    if (padded.size() % 4 != 0) {
        return false;
    }
    qsizetype end = padded.size();
    for (int i = 0; i < 2 && end > 0 && padded[end - 1] == QLatin1Char('='); ++i) {
        --end;
    }
    if (end == 0) {
        return false;
    }
    bool standard = false;
    bool urlSafe = false;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t u = padded[i].unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            continue;
        }
        if (u == '+' || u == '/') {
            standard = true;
        } else if (u == '-' || u == '_') {
            urlSafe = true;
        } else {
            return false;
        }
    }
    return !(standard && urlSafe);
}

std::optional<QByteArray> StringHelper::base64DecodeSafe(const QString& text)
{
    if (!isBase64Encoded(text)) {
        return std::nullopt;
    }
    const QByteArray padded = addBase64Padding(text).toLatin1();
    const bool urlSafe = padded.contains('-') || padded.contains('_');
    auto result = QByteArray::fromBase64Encoding(
        padded, (urlSafe ? QByteArray::Base64UrlEncoding : QByteArray::Base64Encoding) |
                    QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        return std::nullopt;
    }
    return *result;
}

QByteArray StringHelper::utf8Encode(const QString& text)
{
    return specialCharacters(text).toUtf8();
}

QString StringHelper::utf8Decode(const std::optional<QString>& text)
{
    if (!text) {
        return QString();
    }
    QByteArray bytes;
    bytes.reserve(text->size());
    for (const QChar c : *text) {
        if (c.unicode() > 0xFF) {
            return *text;
        }
        bytes.append(static_cast<char>(c.unicode()));
    }
    return decodeUtf8Strict(bytes).value_or(*text);
}

QString StringHelper::specialCharacters(const std::optional<QString>& text)
{
    if (!text) {
        return QString();
    }
    QString out = *text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = out[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < out.size() && QChar::isLowSurrogate(out[i + 1].unicode())) {
            ++i;
        } else if (QChar::isSurrogate(u)) {
            out[i] = QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

// --- URLs --------------------------------------------------------------------------

QString StringHelper::urlEncode(const QString& text)
{
    // Letters, digits and "-._~" are never encoded; these keep the URL's structure.
    static const QByteArray kKeep = QByteArrayLiteral("!#$&'()*+,/:;=?@");
    return QString::fromLatin1(specialCharacters(text).toUtf8().toPercentEncoding(kKeep));
}

QString StringHelper::urlDecode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto hexValue = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') return u - '0';
        if (u >= 'a' && u <= 'f') return u - 'a' + 10;
        if (u >= 'A' && u <= 'F') return u - 'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%')) {
            const qsizetype start = i;
            while (i + 1 < text.size() && text[i + 1] != QLatin1Char('%')) {
                ++i;
            }
            bytes.append(text.mid(start, i - start + 1).toUtf8());
            continue;
        }
        if (i + 2 >= text.size()) {
            return text;
        }
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) {
            return text;
        }
        bytes.append(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return decodeUtf8Strict(bytes).value_or(text);
}

QString StringHelper::cleanVarnexUrl(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^https?:\\/\\/"));
    static const QRegularExpression looseScheme(QStringLiteral("^http?:\\/\\/"));
    // The same setting of the cloud's domains as the address normalisation.
    const CloudDomains cloud = CloudDomains::current();
    const QString domainSuffix = QLatin1Char('.') + cloud.production;
    const QString secondDomain = QLatin1Char('.') + cloud.staging;
    QString text = address;
    text.remove(scheme);
    text.remove(looseScheme);
    if (text.endsWith(domainSuffix)) {
        text.chop(domainSuffix.size());
    }
    const qsizetype at = text.indexOf(secondDomain);
    if (at >= 0) {
        text.remove(at, secondDomain.size());
    }
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash >= 0 ? text.left(slash) : text;
}

// --- Text --------------------------------------------------------------------------

QString StringHelper::format(const std::optional<QString>& text, const QString& value)
{
    if (!text) {
        return QString();
    }
    QString out = *text;
    return out.replace(QStringLiteral("{0}"), value);
}

QString StringHelper::format(const std::optional<QString>& text, const QList<std::optional<QString>>& values)
{
    if (!text) {
        return QString();
    }
    QString out = *text;
    for (qsizetype i = 0; i < values.size(); ++i) {
        out.replace(QLatin1Char('{') + QString::number(i) + QLatin1Char('}'), values[i].value_or(QString()));
    }
    return out;
}

QString StringHelper::capitalizeFirstLetter(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    return QString(text[0]).toUpper() + text.mid(1);
}

QString StringHelper::capitalizeFirstLetterMultiple(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() == 1) {
        return capitalizeFirstLetter(text);
    }
    QString out;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            out += capitalizeFirstLetter(part) + QLatin1Char(' ');
        }
    }
    return out;
}

QString StringHelper::uppercaseFirstLetterInTags(const QString& text)
{
    // \w and \b are ASCII here; "." stops at line breaks.
    static const QRegularExpression pattern(
        QStringLiteral("(\\b\\w+)?<h>([^\\n\\r\\x{2028}\\x{2029}]*?)</h>"));
    QString out;
    qsizetype last = 0;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        QString prefix = m.captured(1);
        QString inner = m.captured(2);
        if (!prefix.isEmpty()) {
            prefix = capitalizeFirstLetter(prefix);
        } else {
            inner = capitalizeFirstLetter(inner);
        }
        out += prefix + QStringLiteral("<h>") + inner + QStringLiteral("</h>");
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

std::optional<QString> StringHelper::formatHostsFromString(const std::optional<QString>& text)
{
    if (!text) {
        return std::nullopt;
    }
    QString out = *text;
    return out.replace(QLatin1Char('\n'), QStringLiteral(", "));
}

QString StringHelper::writeSecurePasswordOrSensitive(const QString& value, int kind)
{
    Json object = Json::object();
    object["Data"] = toStd(value);
    object["Type"] = kind;
    return jsonEncodeSafe(object);
}

void StringHelper::setTranslator(Translator translator)
{
    std::lock_guard lock(settings().mutex);
    settings().translator = std::move(translator);
}

QString StringHelper::convertMinutesToDuration(int minutes)
{
    if (minutes < 0) {
        return QString::number(minutes) + QStringLiteral(" minutes");
    }
    if (minutes >= 10080) {
        Translator translate;
        {
            std::lock_guard lock(settings().mutex);
            translate = settings().translator;
        }
        const QString key = QStringLiteral("lblDays");
        return QStringLiteral("7 ") + (translate ? translate(key) : key);
    }
    const int days = minutes / 1440;
    const int hours = (minutes % 1440) / 60;
    const int mins = minutes % 60;
    QStringList parts;
    const auto add = [&parts](int n, const char* unit) {
        if (n != 0) {
            parts.append(QString::number(n) + QLatin1Char(' ') + QLatin1String(unit) +
                         (n >= 2 ? QStringLiteral("s") : QString()));
        }
    };
    add(days, "day");
    add(hours, "hour");
    add(mins, "minute");
    return parts.join(QLatin1Char(' ')).trimmed();
}

std::pair<int, int> StringHelper::convertMinutesToHoursMinutes(int minutes)
{
    if (minutes < 0) {
        return {0, 0};
    }
    return {minutes / 60, minutes % 60};
}

// --- Password display ----------------------------------------------------------------

QList<HighlightRun> StringHelper::highlightSpecialCharactersSpans(const QString& text, const HighlightContext& context,
                                                                  double fontSize, HighlightOptions options)
{
    QList<HighlightRun> runs;
    for (const QString& character : graphemeClusters(text)) {
        runs.append({character, highlightSpecialCharacterStyle(character, context, options.fontWeight,
                                                               options.height, fontSize)});
    }
    return runs;
}

QWidget* StringHelper::highlightSpecialCharacters(const QString& text, const HighlightContext& context,
                                                  double fontSize, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new FlowLayout(row);
    for (const HighlightRun& run : highlightSpecialCharactersSpans(text, context, fontSize)) {
        // Plain text only: a password is never interpreted as markup. No cursor of its
        // own, so the control beneath decides.
        auto* label = new QLabel(row);
        label->setTextFormat(Qt::PlainText);
        label->setText(run.text);
        QFont font = label->font();
        font.setFamilies(run.style.fontFamilies);
        font.setPixelSize(std::max(1, qRound(run.style.fontSize)));
        font.setUnderline(run.style.underline);
        if (run.style.fontWeight) {
            font.setWeight(static_cast<QFont::Weight>(*run.style.fontWeight));
        }
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, run.style.color);
        label->setPalette(palette);
        if (run.style.height) {
            label->setMinimumHeight(qRound(run.style.fontSize * *run.style.height));
        }
        layout->addWidget(label);
    }
    return row;
}
