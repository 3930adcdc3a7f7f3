#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
QJsonObject englishTexts()
{
    QFile file(QStringLiteral(QUENDUVAR_SOURCE_DIR "/assets/i18n/en_US.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// How many placeholders a key's name promises: an "X" that ends a word of the
// name ("…ForX", "lblNewExpirationXCurrentlyX") stands for one, "XY" at the end for two.
int promisedPlaceholders(const QString& key)
{
    if (key.endsWith(QLatin1String("XY"))) {
        return 2;
    }
    static const QRegularExpression slot(QStringLiteral("(?<=[a-z0-9])X(?=[A-Z]|$)"));
    int count = 0;
    for (auto it = slot.globalMatch(key); it.hasNext(); it.next()) {
        ++count;
    }
    return key.endsWith(QLatin1Char('X')) ? std::max(count, 1) : 0;
}

// The problems of one text, empty when it is fine.
QStringList problems(const QString& key, const QString& text)
{
    // The product's own name is a key whose text is that name.
    static const QStringList names{QStringLiteral("Quenduvar")};
    QStringList out;
    if (text == key && !names.contains(key)) {
        out << QStringLiteral("text equals its key");
    }
    if (text.trimmed().isEmpty()) {
        out << QStringLiteral("empty text");
    }
    for (int i = 0; i < promisedPlaceholders(key); ++i) {
        if (!text.contains(QStringLiteral("{%1}").arg(i))) {
            out << QStringLiteral("lacks {%1}").arg(i);
        }
    }
    return out;
}
} // namespace

TEST(TextLint, TheRulesCatchTheirFaults)
{
    const struct {
        const char* key;
        const char* text;
        int problems;
    } cases[] = {
        {"lblItemCopied", "{0} copied", 0},
        {"lblStep1Of2", "Step 1 of 2", 0},
        {"lblSave", "lblSave", 1},
        {"Quenduvar", "Quenduvar", 0},
        {"NewNotificationForX", "New notification", 1},
        {"lblNewExpirationXCurrentlyX", "New expiration: {0} (currently {1})", 0},
        {"lblNewExpirationXCurrentlyX", "New expiration: {0}", 1},
        {"lblMoveXY", "Move {0}", 1},
        {"lblMoveXY", "Move {0} to {1}", 0},
        {"lblXml", "XML", 0},
        {"lblEmpty", " ", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(problems(QString::fromLatin1(c.key), QString::fromUtf8(c.text)).size(), c.problems)
            << c.key << " / " << c.text;
    }
}

TEST(TextLint, EveryTextIsSoundAndEveryListedKeyHasOne)
{
    const QJsonObject texts = englishTexts();
    ASSERT_FALSE(texts.isEmpty());
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const QStringList found = problems(it.key(), it.value().toString());
        EXPECT_TRUE(found.isEmpty()) << it.key().toStdString() << ": " << found.join(QStringLiteral(", ")).toStdString();
    }
    // Each part of the kit lists the keys it shows.
    const QDir lists(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/i18n"));
    const QStringList files = lists.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(lists.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString key = in.readLine().trimmed();
            if (!key.isEmpty() && !key.startsWith(QLatin1Char('#'))) {
                EXPECT_TRUE(texts.contains(key)) << name.toStdString() << ": no text for " << key.toStdString();
            }
        }
    }
}
