#include <gtest/gtest.h>

#include "core/Clock.h"
#include "crypto/PatternPasswordGenerator.h"

#include <QRegularExpression>

namespace {

using Options = PatternPasswordGenerator::Options;

QString gen(const QString& pattern, Options options = {})
{
    return PatternPasswordGenerator(options).generate(pattern);
}

bool matchesAll(const QString& pattern, const QString& regex, Options options = {}, int runs = 200)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(regex));
    for (int i = 0; i < runs; ++i) {
        const QString out = gen(pattern, options);
        if (!re.match(out).hasMatch()) {
            ADD_FAILURE() << pattern.toStdString() << " gave " << out.toStdString();
            return false;
        }
    }
    return true;
}

TEST(PatternPasswordGenerator, ExpansionPass)
{
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {"d{4}", "dddd"},       {"\\d{3}", "\\ddd"},     {"[ab]{3}", "[ab]]]"}, {"ab{0}", "a"},
        {"a{1}", "a"},          {"a{-2}", "a"},          {"{3}a", "a"},         {"{{3}", "{{3}"},
        {"a{ 2 }", "aa"},       {"'x{3}'", "'x{3}'"},    {"'it''s'{2}", "'it''s''"},
        {"{date:yy}", "{date:yy}"}, {"{abc", "{abc"},    {"x\\", "x\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PatternPasswordGenerator::expandPattern(c.in), c.out) << c.in.toStdString();
    }
    EXPECT_EQ(PatternPasswordGenerator::expandPattern("a{99999999999}").size(), 4096);
}

TEST(PatternPasswordGenerator, PlaceholdersAndLists)
{
    EXPECT_EQ(gen(""), "");
    matchesAll("dddd", "[0-9]{4}");
    matchesAll("d{4}", "[0-9]{4}");
    matchesAll("\\d{3}", "d[0-9]{2}");
    // Placeholder letters inside a list add their classes; other characters add themselves.
    matchesAll("[ab]{3}", "[a-z0-9\\[\\]{}()<>]{3}");
    matchesAll("[dv]", "[0-9aeiou]");
    matchesAll("[#\\]+]{5}", "[#\\]+]{5}");
    matchesAll("aAUcCzhHlLupbvVZ", "[a-z0-9][a-zA-Z0-9][A-Z0-9][b-df-hj-np-tv-z][b-df-hj-np-tv-zB-DF-HJ-NP-TV-Z]"
                                   "[B-DF-HJ-NP-TV-Z][0-9a-f][0-9A-F][a-z][a-zA-Z][A-Z][,.;:][\\[\\]{}()<>][aeiou]"
                                   "[aeiouAEIOU][AEIOU]");
    matchesAll("s", "[!-/:-?\\[-_{-~]");
    EXPECT_FALSE(gen("s{200}").contains(u'@'));
    EXPECT_FALSE(gen("s{200}").contains(u'`'));
    matchesAll("x", "[\\x{A1}-\\x{FF}]");
    EXPECT_EQ(PatternPasswordGenerator::highAnsi().size(), 95);
    EXPECT_EQ(gen("[]"), "");
    EXPECT_EQ(gen("]"), ""); // no list yet: nothing to draw from
    EXPECT_EQ(gen("qwerty-#"), "qwerty-#");
}

TEST(PatternPasswordGenerator, LiteralsAndBraces)
{
    struct Case {
        QString pattern, out;
    };
    const Case cases[] = {
        {"'abc'", "abc"}, {"'it''s'", "it's"}, {"'abc", "abc"}, {"{{3}", "{3}"}, {"}}", "}"}, {"}", "}"},
        {"{abc", "{abc"}, {"{date:%Y}", "{date:%Y}"}, {"{date:}", "{date:}"}, {"{random:x}", "{random:x}"},
        {"{random:0}", ""}, {"{random:}", "{random:}"}, {"{other}", "{other}"}, {"#\\", "#\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gen(c.pattern), c.out) << c.pattern.toStdString();
    }
}

TEST(PatternPasswordGenerator, DateAndRandomTokens)
{
    ManualClock clock(1'700'000'000'000); // 2023-11-14 22:13:20 UTC
    Clock::setInstance(&clock);
    const QString year = QString::number(QDateTime::fromMSecsSinceEpoch(clock.nowMs()).toLocalTime().date().year());
    EXPECT_EQ(gen("{date:yyyy}"), year);
    EXPECT_EQ(gen("{DATE:yyyy}"), year);
    EXPECT_EQ(gen("{utc:yyyy-MM-dd HH:mm}"), "2023-11-14 22:13");
    EXPECT_EQ(gen("{UTC:MMM}"), "Nov");
    Clock::setInstance(nullptr);

    EXPECT_EQ(gen("{random:1000}").size(), 256);
    matchesAll("{random:8}", "[a-zA-Z0-9]{8}");
    matchesAll("{random:6:dh}", "[0-9a-f]{6}");
    matchesAll("{random:5:#!}", "[#!]{5}");
    Options noDigits;
    noDigits.charactersToExclude = "0123456789";
    EXPECT_EQ(gen("{random:4:d}#", noDigits), "#"); // empty set: nothing, the rest goes on
}

TEST(PatternPasswordGenerator, ExclusionsAndNoRepeats)
{
    Options lookAlike;
    lookAlike.excludeLookAlike = true;
    for (int i = 0; i < 300; ++i) {
        EXPECT_NE(gen("l", lookAlike), "l");
    }
    EXPECT_EQ(gen("O", lookAlike), "O"); // literals are never filtered
    Options ambiguous;
    ambiguous.excludeAmbiguousCharacters = true;
    EXPECT_EQ(gen("p", ambiguous), ""); // the whole class is ambiguous

    Options noRepeat;
    noRepeat.noRepeatingCharacters = true;
    EXPECT_EQ(gen("d{11}", noRepeat), "");
    for (int i = 0; i < 100; ++i) {
        const QString out = gen("d{10}", noRepeat);
        QString sorted = out;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "0123456789");
        EXPECT_FALSE(gen("5d", noRepeat).endsWith(u'5'));
    }
}

TEST(PatternPasswordGenerator, Shuffling)
{
    Options shuffle;
    shuffle.patternShuffleCharacters = true;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(gen("dddd'-'", shuffle).endsWith(u'-'));
        EXPECT_TRUE(gen("{random:3}'-'", shuffle).endsWith(u'-'));
    }
    bool moved = false;
    for (int i = 0; i < 200 && !moved; ++i) {
        moved = !gen("dddd\\x", shuffle).endsWith(u'x');
    }
    EXPECT_TRUE(moved) << "an escaped literal does not stop the shuffle";
}

} // namespace

namespace {

// The characters of a text, a surrogate pair counting once; empty when the text
// holds a lone surrogate (it would not survive a copy to the clipboard).
std::optional<QList<char32_t>> wholeCharacters(const QString& text)
{
    QList<char32_t> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else if (c.isSurrogate()) {
            return std::nullopt;
        } else {
            out.append(c.unicode());
        }
    }
    return out;
}

} // namespace

TEST(PatternPasswordGenerator, CharactersBeyondTheBasicPlaneStayWhole)
{
    const char32_t kGrin = U'\U0001F600';
    const char32_t kRocket = U'\U0001F680';
    Options shuffle;
    shuffle.patternShuffleCharacters = true;
    Options noRepeat;
    noRepeat.noRepeatingCharacters = true;
    Options excluded;
    excluded.charactersToExclude = QString::fromUcs4(&kGrin, 1);
    struct Case {
        QString pattern;
        Options options;
        int length;
        QList<char32_t> allowed; // empty: any whole character
    };
    const QString grin = QString::fromUcs4(&kGrin, 1);
    const QString rocket = QString::fromUcs4(&kRocket, 1);
    const QList<Case> cases = {
        // In a list "a" and "b" stand for their classes.
        {"[" + grin + "ab]{8}", {}, 8, {}},
        {"[" + grin + "ef]{8}", {}, 8, {kGrin, U'e', U'f'}},
        {"[" + grin + "ef]{8}", shuffle, 8, {kGrin, U'e', U'f'}},
        {"d" + grin + "{3}d", shuffle, 5, {kGrin, U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9'}},
        {"\\" + rocket + "[" + grin + rocket + "]", {}, 2, {kGrin, kRocket}},
        {"{random:6:" + grin + rocket + "}", {}, 6, {kGrin, kRocket}},
        {"[" + grin + rocket + "][" + grin + rocket + "]", noRepeat, 2, {kGrin, kRocket}},
        {"[" + grin + "ef]{6}", excluded, 6, {U'e', U'f'}},
        {"'" + grin + "'" + rocket, {}, 2, {kGrin, kRocket}},
    };
    for (const Case& c : cases) {
        bool sawEveryAllowed = true;
        QSet<char32_t> seen;
        for (int run = 0; run < 400; ++run) {
            const QString password = gen(c.pattern, c.options);
            const auto chars = wholeCharacters(password);
            ASSERT_TRUE(chars.has_value()) << c.pattern.toStdString() << " gave a lone surrogate";
            ASSERT_EQ(chars->size(), c.length) << c.pattern.toStdString() << " gave " << password.toStdString();
            for (char32_t ch : *chars) {
                ASSERT_TRUE(c.allowed.isEmpty() || c.allowed.contains(ch))
                    << c.pattern.toStdString() << " gave " << password.toStdString();
                seen.insert(ch);
            }
            // What is copied is what was stored.
            ASSERT_EQ(QString::fromUtf8(password.toUtf8()), password);
        }
        for (char32_t ch : c.allowed) {
            sawEveryAllowed &= seen.contains(ch) || c.options.noRepeatingCharacters;
        }
        EXPECT_TRUE(sawEveryAllowed) << c.pattern.toStdString();
    }
    // The repetition pass repeats or drops the whole character.
    EXPECT_EQ(PatternPasswordGenerator::expandPattern("x" + grin + "{3}"), "x" + grin + grin + grin);
    EXPECT_EQ(PatternPasswordGenerator::expandPattern("x" + grin + "{0}y"), QStringLiteral("xy"));
}
