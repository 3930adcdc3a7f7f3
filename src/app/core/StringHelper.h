#pragma once

#include "core/Json.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

// Colours a password display takes from the screen that shows it: the theme's
// primary colour (digits) and the text colour (letters).
struct HighlightContext {
    QColor primaryColor;
    QColor textColor;
};

// The look of one character of a highlighted password.
struct HighlightStyle {
    QColor color;
    bool underline = false;
    double fontSize = 14;
    std::optional<int> fontWeight; // 100..900; unset keeps the inherited weight
    std::optional<double> height;  // line height as a multiple of the font size
    QStringList fontFamilies;      // first choice, then fallbacks

    bool operator==(const HighlightStyle&) const = default;
};

// One user-perceived character with its style.
struct HighlightRun {
    QString text;
    HighlightStyle style;
};

struct HighlightOptions {
    std::optional<int> fontWeight;
    std::optional<double> height;
};

// Text and JSON helpers shared by every layer. Nothing here throws: failures
// become a log line and a harmless result.
class StringHelper {
public:
    // --- JSON -------------------------------------------------------------------

    // Decodes a JSON object or array text, tolerating stray control and invisible
    // characters, trailing commas and a Base64-wrapped document. Anything that is
    // not such a document comes back unchanged as a JSON string; a document that
    // still fails to parse comes back as its cleaned text (a JSON string) and is
    // logged. So the result is an object, an array, or a string.
    static Json jsonDecodeSafe(const QString& text);

    // Writes a value as JSON text without invisible characters; "{}" when the value
    // cannot be written.
    static QString jsonEncodeSafe(const Json& value);

    // Records that write themselves as JSON.
    template <typename T>
        requires requires(const T& t) {
            { t.toJson() } -> std::convertible_to<Json>;
        }
    static QString jsonEncodeSafe(const T& record)
    {
        return jsonEncodeSafe(Json(record.toJson()));
    }

    // The characters the JSON helpers remove: C0 and C1 controls, DEL, the no-break
    // space, U+2000..U+200F, the line and paragraph separators and the BOM.
    static const QRegularExpression& invalidChars();
    static bool isInvalidChar(char16_t unit);

    // Keys whose string values are secrets. Invisible characters in those values are
    // part of the secret (a password may hold a no-break space), so the clean-up of
    // the JSON helpers leaves them in place there. Matching is deliberately broad:
    // keeping an invisible character in a non-secret value is harmless, dropping one
    // from a password changes the password.
    static bool isSecretKey(const QString& key);

    // --- Base64 and UTF-8 --------------------------------------------------------

    static bool isBase64Encoded(const QString& text);
    static std::optional<QByteArray> base64DecodeSafe(const QString& text);
    // Appends the "=" padding a Base64 text lacks.
    static QString addBase64Padding(const QString& text);

    static QByteArray utf8Encode(const QString& text);
    // Repairs text whose UTF-8 bytes were read as single-byte characters.
    static QString utf8Decode(const std::optional<QString>& text);
    // Replaces every unpaired surrogate by U+FFFD; absent gives "".
    static QString specialCharacters(const std::optional<QString>& text);

    // --- URLs ---------------------------------------------------------------------

    // Percent-encodes everything but letters, digits and the characters that give a
    // whole URL its structure.
    static QString urlEncode(const QString& text);
    // Decodes %XX sequences (UTF-8); an invalid sequence returns the input.
    static QString urlDecode(const QString& text);

    // Reduces a cloud address to its bare tenant name: the production cloud domain at
    // the end and the staging one are stripped (CloudDomains).
    static QString cleanVarnexUrl(const QString& address);

    // --- Text ---------------------------------------------------------------------

    // Replaces "{0}" by the value.
    static QString format(const std::optional<QString>& text, const QString& value);
    // Replaces "{i}" by values[i] (absent counts as ""), in index order.
    static QString format(const std::optional<QString>& text, const QList<std::optional<QString>>& values);

    static QString capitalizeFirstLetter(const QString& text);
    static QString capitalizeFirstLetterMultiple(const QString& text);
    // Capitalises the word that holds each "<h>...</h>" highlight.
    static QString uppercaseFirstLetterInTags(const QString& text);

    // One host per line becomes one line, separated by ", ".
    static std::optional<QString> formatHostsFromString(const std::optional<QString>& text);

    // The plain form of a protected value: {"Data": value, "Type": kind}.
    static QString writeSecurePasswordOrSensitive(const QString& value, int kind);

    static QString convertMinutesToDuration(int minutes);
    static std::pair<int, int> convertMinutesToHoursMinutes(int minutes);

    // Looks up a localisation key. The localisation service installs itself here at
    // start-up; until then a key stands for itself.
    using Translator = std::function<QString(const QString& key)>;
    static void setTranslator(Translator translator);

    // --- Password display ---------------------------------------------------------

    // One run per user-perceived character: digits in the primary colour, letters in
    // the text colour (underlined when upper case), everything else in red.
    static QList<HighlightRun> highlightSpecialCharactersSpans(const QString& text, const HighlightContext& context,
                                                               double fontSize, HighlightOptions options = {});
    // A wrapping row of plain-text labels, one per character (owned by the caller).
    static QWidget* highlightSpecialCharacters(const QString& text, const HighlightContext& context,
                                               double fontSize = 14, QWidget* parent = nullptr);
};
