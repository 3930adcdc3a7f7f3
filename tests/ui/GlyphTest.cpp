#include "support/LogFile.h"
#include "ui/AppFonts.h"
#include "ui/GlyphIconEngine.h"
#include "ui/GlyphTable.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
QList<int> fixtureCodePoints()
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/theme/glyph-code-points.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<int> points;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            points << line.toInt(nullptr, 0);
        }
    }
    return points;
}

// Pixels of the glyph in the colour it was painted in.
int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return count;
}
} // namespace

TEST(Glyphs, EveryCodePointOfTheKitPaintsItsOwnGlyph)
{
    ASSERT_TRUE(AppFonts::iconFontAvailable()) << "fonts-material-design-icons-iconfont is not installed";
    for (int point : fixtureCodePoints()) {
        SCOPED_TRACE(point);
        const auto glyph = GlyphTable::forCodePoint(point);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_NE(glyph->role, IconRole::fallback);
        const QImage image = GlyphIconEngine::image(*glyph, Qt::black, 32);
        EXPECT_GT(inkedPixels(image), 10);
    }
    // The card brands come from the brand font.
    ASSERT_TRUE(AppFonts::brandFontAvailable()) << "fonts-font-awesome is not installed";
    for (IconRole role : {IconRole::cardVisa, IconRole::cardMastercard, IconRole::cardJcb}) {
        EXPECT_GT(inkedPixels(GlyphIconEngine::image(GlyphTable::of(role), Qt::black, 32)), 10);
    }
}

TEST(Glyphs, TheTableIsConsistentWithTheFontsCodePointList)
{
    QSet<int> programPoints;
    for (const auto& g : GlyphTable::all()) {
        EXPECT_EQ(&GlyphTable::of(g.role) - GlyphTable::all().data(), static_cast<long>(g.role));
        if (g.programCodePoint != 0) {
            EXPECT_FALSE(programPoints.contains(g.programCodePoint)) << g.programCodePoint;
            programPoints.insert(g.programCodePoint);
        }
    }
    QFile list(QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
    if (!list.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "the Material Icons code-point list is not installed";
    }
    QHash<QString, int> byName;
    static const QRegularExpression row(QStringLiteral("^\\s*\"([a-z0-9_]+)\":\\s*([0-9a-f]+),"));
    for (const QByteArray& line : list.readAll().split('\n')) {
        const auto m = row.match(QString::fromUtf8(line));
        if (m.hasMatch() && !byName.contains(m.captured(1))) {
            byName.insert(m.captured(1), m.captured(2).toInt(nullptr, 16));
        }
    }
    for (const auto& g : GlyphTable::all()) {
        if (g.font == GlyphFont::material) {
            EXPECT_EQ(byName.value(QString::fromLatin1(g.name), -1), static_cast<int>(g.glyph)) << g.name;
        }
    }
    // The Material Icons glyph that screens name by its own number.
    EXPECT_EQ(GlyphTable::forCodePoint(58824)->glyph, 0xE5C8u);
}

TEST(Glyphs, AnUnknownCodePointPaintsTheFallbackAndLogsOnce)
{
    readLogFile();
    const QString before = readLogFile();
    const QIcon icon = GlyphIconEngine::icon(0xE000, Qt::black);
    const QImage image = icon.pixmap(32, 32).toImage();
    EXPECT_GT(inkedPixels(image), 10);
    EXPECT_EQ(GlyphIconEngine::resolve(0xE000).role, IconRole::fallback);
    const QString log = readLogFile().mid(before.size());
    EXPECT_EQ(log.count(QStringLiteral("No glyph for code point 0xE000")), 1) << log.toStdString();
    // A known code point logs nothing.
    GlyphIconEngine::icon(59710, Qt::black).pixmap(16, 16);
    EXPECT_EQ(readLogFile().mid(before.size()).count(QStringLiteral("No glyph")), 1);
}
