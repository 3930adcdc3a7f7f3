#include "shell/WSemanticColors.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
struct Row {
    QString name;
    QRgb dark;
    QRgb light;
};

QList<Row> fixtureRows()
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/theme/palette.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<Row> rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty()) {
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('\t'));
        rows.append({cells[0], cells[1].toUInt(nullptr, 16), cells[2].toUInt(nullptr, 16)});
    }
    return rows;
}
} // namespace

TEST(Palette, EveryTokenInOrderWithBothValues)
{
    const QList<Row> rows = fixtureRows();
    ASSERT_EQ(rows.size(), WSemanticColors::kCount);
    const auto dark = darkBlueColors();
    const auto light = lightColors();
    const auto& tokens = WSemanticColors::tokens();
    for (int i = 0; i < WSemanticColors::kCount; ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        EXPECT_EQ(QString::fromLatin1(tokens[i].name), rows[i].name);
        EXPECT_EQ(dark->at(i).rgba(), rows[i].dark);
        EXPECT_EQ(light->at(i).rgba(), rows[i].light);
        EXPECT_EQ(dark->byName(tokens[i].name).rgba(), rows[i].dark);
    }
}

TEST(Palette, NamedValuesAndSharedTokens)
{
    const auto dark = darkBlueColors();
    const auto light = lightColors();
    const struct {
        QColor WSemanticColors::*field;
        QRgb dark;
        QRgb light;
    } cases[] = {
        {&WSemanticColors::scrim, 0x6604051A, 0xB3424242},
        {&WSemanticColors::overlayHover, 0x12FFFFFF, 0x0D000000},
        {&WSemanticColors::borderDisabled, 0x12FFFFFF, 0x0D000000},
        {&WSemanticColors::borderBrand, 0x593AA3FF, 0x590068C3},
        {&WSemanticColors::iconDanger, 0xFFD30909, 0xFFD30909},
        {&WSemanticColors::iconInformation, 0xFF0A7FE6, 0xFF0A7FE6},
        {&WSemanticColors::accentTeal, 0xFF33CC99, 0xFF33CC99},
        {&WSemanticColors::overlayBrandPressed, 0x1A043E67, 0x1A9DDAFB},
        {&WSemanticColors::fillSelected, 0xFF21374F, 0xFFEAF5FF},
        {&WSemanticColors::textInverse, 0xFF0D0D0D, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(((*dark).*c.field).rgba(), c.dark);
        EXPECT_EQ(((*light).*c.field).rgba(), c.light);
    }
    // Roles that share brand 400 stay separate fields with one value.
    for (const auto* set : {dark.get(), light.get()}) {
        for (const auto& role : {set->accentBrand400, set->fillBrandStrong, set->borderFocus, set->borderSelected,
                                 set->iconBrand}) {
            EXPECT_EQ(role, set->accentBrand);
        }
    }
    EXPECT_FALSE(dark->byName("noSuchToken").isValid());
}

TEST(Palette, EveryReadIsANewSetComparedByIdentity)
{
    const auto a = darkBlueColors();
    const auto b = darkBlueColors();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->accentBrand, b->accentBrand);
    EXPECT_TRUE(a->isDark());
    EXPECT_FALSE(lightColors()->isDark());
}
