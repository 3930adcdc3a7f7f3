#pragma once

#include <QList>
#include <QSet>
#include <QString>

// Builds a password from a pattern: placeholder letters draw from character
// classes, [..] lists make custom classes, '..' and \x stay literal, {n}
// repeats the previous character, and {date:F}, {utc:F}, {random:N[:S]}
// insert the date or a run of random characters.
class PatternPasswordGenerator {
public:
    struct Options {
        bool patternShuffleCharacters = false;
        bool noRepeatingCharacters = false;
        QString charactersToExclude;
        bool excludeAmbiguousCharacters = false;
        bool excludeLookAlike = false;
    };

    explicit PatternPasswordGenerator(Options options);

    // The password, or "" when the pattern is empty, produces nothing, or a
    // draw finds its set empty.
    QString generate(const QString& pattern) const;

    // The repetition pre-pass (exposed for tests).
    static QString expandPattern(const QString& pattern);

    // The high-ANSI class: U+00A1 … U+00FF.
    static const QString& highAnsi();

    // An ordered set of characters (code points: a character outside the Basic
    // Multilingual Plane is one member, not two surrogate halves).
    class CharSet {
    public:
        void add(char32_t c);
        void add(QStringView text);
        void remove(QStringView text);
        void remove(const QSet<char32_t>& chars);
        bool addCharSet(char32_t letter);
        void addDefaults();
        bool isEmpty() const { return m_chars.isEmpty(); }
        qsizetype size() const { return m_chars.size(); }
        char32_t operator[](qsizetype i) const { return m_chars[i]; }
        void clear();

    private:
        QList<char32_t> m_chars;
        QSet<char32_t> m_members;
    };

private:
    Options m_options;
};
