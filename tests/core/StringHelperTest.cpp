#include "core/LogHelper.h"
#include "core/CloudDomains.h"
#include "core/StringHelper.h"

#include "support/TempHome.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString readLog()
{
    QFile f(LogHelper::getLogFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs a step inside a fresh home and returns the message lines it logged.
template <typename F>
QStringList loggedMessages(F&& step)
{
    TempHome home;
    LogHelper::dispose();
    step();
    LogHelper::dispose();
    QStringList messages;
    const QStringList lines = readLog().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == QStringLiteral("Message:")) {
            messages.append(lines[i + 1]);
        }
    }
    return messages;
}

Json parsed(const char* text)
{
    return Json::parse(text);
}

QString nbsp()
{
    return QString(QChar(0x00A0));
}

} // namespace

TEST(StringHelper, JsonDecodeSafeTable)
{
    struct Case {
        const char* name;
        QString input;
        Json expected;
        bool logsError;
    };
    const QString b64Object = QString::fromLatin1(QByteArray(R"({"a":1})").toBase64());
    QString b64Unpadded = b64Object;
    while (b64Unpadded.endsWith(QLatin1Char('='))) {
        b64Unpadded.chop(1);
    }
    ASSERT_NE(b64Unpadded, b64Object) << "the case needs a text with padding";
    const Case cases[] = {
        {"empty", QString(), Json(""), false},
        {"object trailing comma", QStringLiteral(R"({"a": 1, "b": [1, 2],})"), parsed(R"({"a":1,"b":[1,2]})"), false},
        {"array comma line feed", QStringLiteral("[1, 2,\n]"), parsed("[1,2]"), false},
        {"comma before brace inside string", QStringLiteral(R"({"a": "x,}", "b": "y, ]"})"),
         parsed(R"({"a":"x,}","b":"y, ]"})"), false},
        {"comma after escaped quote inside string", QStringLiteral(R"({"a": "q\",}"})"), parsed(R"({"a":"q\",}"})"),
         false},
        {"raw line feed in value removed", QStringLiteral("{\"a\": \"x\ny\"}"), parsed(R"({"a":"xy"})"), false},
        {"no-break space in value removed", QStringLiteral("{\"a\": \"x") + nbsp() + QStringLiteral("y\"}"),
         parsed(R"({"a":"xy"})"), false},
        {"leading white space and BOM", QString(QChar(0xFEFF)) + QStringLiteral("  \n{\"a\": true}"),
         parsed(R"({"a":true})"), false},
        {"key order kept", QStringLiteral(R"({"z": 1, "a": 2})"), parsed(R"({"z":1,"a":2})"), false},
        {"plain text unchanged", QStringLiteral("hello"), Json("hello"), false},
        {"json scalar true unchanged", QStringLiteral("true"), Json("true"), false},
        {"json scalar 12 unchanged", QStringLiteral("12"), Json("12"), false},
        {"base64 of non-utf8 unchanged", QStringLiteral("abcd"), Json("abcd"), false},
        {"base64 object padded", b64Object, parsed(R"({"a":1})"), false},
        {"base64 object unpadded", b64Unpadded, parsed(R"({"a":1})"), false},
        {"trailing comma then only white space", QStringLiteral("[1, 2,\n"), Json("[1, 2,"), true},
        {"base64 of broken json gives decoded text",
         QString::fromLatin1(QByteArray("{\"a\":\t?}").toBase64()), Json("{\"a\":?}"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json result;
        const QStringList messages = loggedMessages([&] { result = StringHelper::jsonDecodeSafe(c.input); });
        EXPECT_EQ(result, c.expected) << result.dump();
        EXPECT_EQ(!messages.isEmpty(), c.logsError) << messages.join(QLatin1Char('|')).toStdString();
    }
}

TEST(StringHelper, JsonDecodeErrorNamesTheOffendingCharacter)
{
    Json result;
    QStringList messages = loggedMessages([&] { result = StringHelper::jsonDecodeSafe(QStringLiteral("{\"a\": é}")); });
    EXPECT_EQ(result, Json("{\"a\": é}"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Error decoding json (invalid character or unicode): 'é' (Unicode: \\u00e9)"));

    // The parser stops at the end of the text: no character to name.
    messages = loggedMessages([&] { result = StringHelper::jsonDecodeSafe(QStringLiteral("[1, 2,")); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Error decoding json, couldn't extract invalid character."));
}

TEST(StringHelper, JsonEncodeSafe)
{
    Json value = Json::object();
    value["nbsp"] = ("a" + nbsp() + "b").toStdString();
    value["zwsp"] = (QStringLiteral("c") + QChar(0x200B) + QStringLiteral("d")).toStdString();
    value["tab"] = "e\tf";
    value["ctl"] = "g\x01h";
    value["n"] = 1.5;
    EXPECT_EQ(StringHelper::jsonEncodeSafe(value),
              QStringLiteral(R"({"nbsp":"ab","zwsp":"cd","tab":"e\tf","ctl":"g\u0001h","n":1.5})"));

    // Text that is not UTF-8 cannot be written: "{}" and a line naming the byte.
    Json broken = Json::object();
    broken["a"] = std::string("x\xE9y");
    QString encoded;
    const QStringList messages = loggedMessages([&] { encoded = StringHelper::jsonEncodeSafe(broken); });
    EXPECT_EQ(encoded, QStringLiteral("{}"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Error encoding json (invalid character or unicode): 'é' (Unicode: \\u00e9)"));
}

TEST(StringHelper, SecretValuesKeepEveryCharacterThroughARoundTrip)
{
    const QString password = QStringLiteral("pa") + nbsp() + QStringLiteral("ss") + QChar(0x200B) +
                             QStringLiteral("\tword") + QChar(0xFEFF);
    Json entry = Json::object();
    entry["Name"] = ("my" + nbsp() + "server").toStdString();
    entry["Password"] = password.toStdString();

    const QString text = StringHelper::jsonEncodeSafe(entry);
    const Json back = StringHelper::jsonDecodeSafe(text);
    ASSERT_TRUE(back.is_object()) << text.toStdString();
    EXPECT_EQ(QString::fromStdString(back["Password"].get<std::string>()), password);
    // Values that are not secrets are still cleaned.
    EXPECT_EQ(back["Name"], "myserver");

    // A stored text with raw invisible characters in a password keeps them; a raw
    // control character (not valid JSON) is kept as its escape.
    const QString stored = QStringLiteral("{\"SafePassword\": \"x") + nbsp() + QStringLiteral("y\tz\", \"Other\": \"p") +
                           nbsp() + QStringLiteral("q\",}");
    const Json decoded = StringHelper::jsonDecodeSafe(stored);
    ASSERT_TRUE(decoded.is_object());
    EXPECT_EQ(QString::fromStdString(decoded["SafePassword"].get<std::string>()),
              QStringLiteral("x") + nbsp() + QStringLiteral("y\tz"));
    EXPECT_EQ(decoded["Other"], "pq");

    const QString protectedForm = StringHelper::writeSecurePasswordOrSensitive(QStringLiteral("c2VjcmV0"), 1);
    EXPECT_EQ(protectedForm, QStringLiteral(R"({"Data":"c2VjcmV0","Type":1})"));
}

TEST(StringHelper, Base64Detection)
{
    struct Case {
        const char* text;
        bool base64;
    };
    const Case cases[] = {
        {"", false},         {"YQ", true},      {"YQ==", true},     {"YWI", true},     {"YWJj", true},
        {"Y", false},        {"YWJjZ", false},  {"a+b_", false},    {"a+/b", true},    {"a-_b", true},
        {"a=bc", false},     {"====", false},   {"YQ===", false},   {"ab c", false},   {"ab.c", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::isBase64Encoded(QString::fromLatin1(c.text)), c.base64) << c.text;
    }
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("_-8")), QByteArray("\xff\xef", 2));
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("/+8=")), QByteArray("\xff\xef", 2));
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("a+b_")), std::nullopt);
}

TEST(StringHelper, Utf8AndUrlRoundTrips)
{
    EXPECT_EQ(StringHelper::utf8Decode(QString::fromUtf16(u"\u00C3\u00A9")), QString::fromUtf16(u"\u00E9"));
    EXPECT_EQ(StringHelper::utf8Decode(QString::fromUtf16(u"\u00E9")), QString::fromUtf16(u"\u00E9"));
    EXPECT_EQ(StringHelper::utf8Decode(QString::fromUtf16(u"\u20AC")), QString::fromUtf16(u"\u20AC"));
    EXPECT_EQ(StringHelper::utf8Decode(std::nullopt), QString());
    EXPECT_EQ(StringHelper::utf8Encode(QString::fromUtf16(u"\u00E9")), QByteArray("\xC3\xA9"));

    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(StringHelper::specialCharacters(lone), QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("b"));
    EXPECT_EQ(StringHelper::utf8Encode(lone), QByteArray("a\xEF\xBF\xBD" "b"));
    EXPECT_EQ(StringHelper::specialCharacters(std::nullopt), QString());

    EXPECT_EQ(StringHelper::urlEncode(QStringLiteral("https://h.example/a b?q=é&x=[1]#f~")),
              QStringLiteral("https://h.example/a%20b?q=%C3%A9&x=%5B1%5D#f~"));
    EXPECT_EQ(StringHelper::urlDecode(QStringLiteral("a%20b+c%C3%A9")), QStringLiteral("a b+cé"));
    EXPECT_EQ(StringHelper::urlDecode(QStringLiteral("100%zz")), QStringLiteral("100%zz"));
    EXPECT_EQ(StringHelper::urlDecode(QStringLiteral("bad%C3")), QStringLiteral("bad%C3"));
}

TEST(StringHelper, TextHelpers)
{
    EXPECT_EQ(StringHelper::format(QStringLiteral("{0} of {1}"), QList<std::optional<QString>>{QStringLiteral("3"), std::nullopt}),
              QStringLiteral("3 of "));
    EXPECT_EQ(StringHelper::format(QStringLiteral("{0} and {0}"), QStringLiteral("x")), QStringLiteral("x and x"));
    // Replacement runs on the growing result, in index order.
    EXPECT_EQ(StringHelper::format(QStringLiteral("{0}"), QList<std::optional<QString>>{QStringLiteral("{1}"), QStringLiteral("y")}),
              QStringLiteral("y"));
    EXPECT_EQ(StringHelper::format(std::nullopt, QStringLiteral("x")), QString());

    EXPECT_EQ(StringHelper::capitalizeFirstLetter(QString()), QString());
    EXPECT_EQ(StringHelper::capitalizeFirstLetter(QStringLiteral("élan")), QStringLiteral("Élan"));
    EXPECT_EQ(StringHelper::capitalizeFirstLetter(QString::fromUtf16(u"\u00DFa")), QStringLiteral("SSa"));
    EXPECT_EQ(StringHelper::capitalizeFirstLetterMultiple(QStringLiteral("hello  world")),
              QStringLiteral("Hello World "));
    EXPECT_EQ(StringHelper::capitalizeFirstLetterMultiple(QStringLiteral("single")), QStringLiteral("Single"));
    EXPECT_EQ(StringHelper::capitalizeFirstLetterMultiple(QString()), QString());

    EXPECT_EQ(StringHelper::uppercaseFirstLetterInTags(QStringLiteral("pass<h>word</h> and <h>lock</h>s")),
              QStringLiteral("Pass<h>word</h> and <h>Lock</h>s"));
    EXPECT_EQ(StringHelper::uppercaseFirstLetterInTags(QStringLiteral("<h></h>x")), QStringLiteral("<h></h>x"));

    EXPECT_EQ(StringHelper::formatHostsFromString(QStringLiteral("a\nb\nc")), QStringLiteral("a, b, c"));
    EXPECT_EQ(StringHelper::formatHostsFromString(std::nullopt), std::nullopt);
}

TEST(StringHelper, CleanVarnexUrl)
{
    CloudDomains::setCurrent(CloudDomains{QStringLiteral("vx.example"), QStringLiteral("vx-test.example"),
                                          QStringLiteral("maker.example")});
    struct Case {
        const char* address;
        const char* name;
    };
    const Case cases[] = {
        {"https://acme.vx.example", "acme"},
        {"http://acme.vx.example/path", "acme.vx.example"}, // the suffix is not at the end
        {"https://acme.vx.example/", "acme.vx.example"},
        {"htt://acme", "acme"},
        {"acme.vx-test.example/x", "acme"},
        {"acme", "acme"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::cleanVarnexUrl(QString::fromLatin1(c.address)), QString::fromLatin1(c.name)) << c.address;
    }
    CloudDomains::setCurrent(std::nullopt);
}

TEST(StringHelper, Durations)
{
    StringHelper::setTranslator([](const QString& key) { return key == QStringLiteral("lblDays") ? QStringLiteral("days") : key; });
    struct Case {
        int minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},          {1, "1 minute"}, {60, "1 hour"}, {1441, "1 day 1 minute"}, {2 * 1440 + 120, "2 days 2 hours"},
        {10079, "6 days 23 hours 59 minutes"}, {10080, "7 days"}, {50000, "7 days"}, {-5, "-5 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringHelper::convertMinutesToDuration(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
    }
    StringHelper::setTranslator(nullptr);
    EXPECT_EQ(StringHelper::convertMinutesToDuration(10080), QStringLiteral("7 lblDays"));

    EXPECT_EQ(StringHelper::convertMinutesToHoursMinutes(135), std::make_pair(2, 15));
    EXPECT_EQ(StringHelper::convertMinutesToHoursMinutes(-1), std::make_pair(0, 0));
}

TEST(StringHelper, HighlightRunsPerCharacter)
{
    const HighlightContext context{QColor(Qt::blue), QColor(Qt::black)};
    // "e" + combining acute is one character; the flag is one character of two code points.
    const QString text = QStringLiteral("aB1-") + QStringLiteral("e\u0301") + QString::fromUtf16(u"\U0001F1EB\U0001F1F7");
    const QList<HighlightRun> runs =
        StringHelper::highlightSpecialCharactersSpans(text, context, 13, {.fontWeight = 700, .height = 1.2});
    ASSERT_EQ(runs.size(), 6);
    EXPECT_EQ(runs[0].style.color, QColor(Qt::black));
    EXPECT_FALSE(runs[0].style.underline);
    EXPECT_EQ(runs[1].style.color, QColor(Qt::black));
    EXPECT_TRUE(runs[1].style.underline);
    EXPECT_EQ(runs[2].style.color, QColor(Qt::blue));
    const QColor red(0xF4, 0x43, 0x36);
    EXPECT_EQ(runs[3].style.color, red);
    EXPECT_EQ(runs[4].text, QStringLiteral("e\u0301"));
    EXPECT_EQ(runs[4].style.color, QColor(Qt::black));
    EXPECT_EQ(runs[5].style.color, red);
    EXPECT_EQ(runs[0].style.fontWeight, 700);
    EXPECT_EQ(runs[0].style.height, 1.2);
    EXPECT_EQ(runs[0].style.fontFamilies.first(), QStringLiteral("Cascadia Code"));
    EXPECT_EQ(runs[0].style.fontFamilies.last(), QStringLiteral("monospace"));

    std::unique_ptr<QWidget> row(StringHelper::highlightSpecialCharacters(QStringLiteral("<b>x</b>"), context, 12));
    const QList<QLabel*> labels = row->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 8);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("<"));
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
    row->resize(30, 10);
    EXPECT_GT(row->layout()->heightForWidth(30), row->layout()->heightForWidth(1000)) << "the row wraps";
}
