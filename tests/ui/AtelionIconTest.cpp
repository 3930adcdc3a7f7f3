#include "core/PreferenceStore.h"
#include "ui/AtelionIcon.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QByteArray pngOf(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP"); // not a PNG: every stored image is re-encoded
    return out;
}

} // namespace

TEST(AtelionIcons, TextsParseLeniently)
{
    EXPECT_EQ(AtelionIcon::tryParse(std::nullopt), std::nullopt);
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral("{}")), std::nullopt);
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral("[1,2]")), std::nullopt);
    const auto initials = AtelionIcon::tryParse(QStringLiteral(R"({"style":"initials","color":"#FF6600"})"));
    ASSERT_TRUE(initials);
    EXPECT_EQ(initials->style, AtelionIconStyle::color);
    EXPECT_EQ(initials->color, QStringLiteral("#FF6600"));
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral(R"({"style":"sparkles"})"))->style, AtelionIconStyle::logo);
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral(R"({"style":"image","imageId":"0123456789abcdef.png"})"))->imageId,
              QStringLiteral("0123456789abcdef.png"));
    // Values that are not texts are not taken.
    EXPECT_EQ(AtelionIcon::tryParse(QStringLiteral(R"({"style":"color","color":7})"))->color, std::nullopt);

    AtelionIcon color;
    color.style = AtelionIconStyle::color;
    color.color = QStringLiteral("#3AA3FF");
    color.monogram = QString();
    EXPECT_EQ(color.encode(), QStringLiteral(R"({"style":"color","color":"#3AA3FF"})"));
    // The empty monogram is not written, so it reads back absent.
    AtelionIcon expected = color;
    expected.monogram.reset();
    EXPECT_EQ(AtelionIcon::tryParse(color.encode()), expected);
    EXPECT_EQ(color.copyWith(AtelionIconStyle::image).imageId, std::nullopt);
    EXPECT_EQ(color.copyWith(std::nullopt, QStringLiteral("#000000")).color, QStringLiteral("#000000"));
}

TEST(AtelionIcons, ColoursAndInitials)
{
    const struct {
        std::optional<QString> text;
        QRgb color;
    } colors[] = {
        {QStringLiteral("#FF6600"), 0xFFFF6600}, {QStringLiteral("FF6600"), 0xFFFF6600},
        {QStringLiteral("#FF660"), 0xFF3AA3FF},  {QStringLiteral("##FF6600"), 0xFF3AA3FF},
        {std::nullopt, 0xFF3AA3FF},              {QStringLiteral("#GG6600"), 0xFF3AA3FF},
    };
    for (const auto& c : colors) {
        EXPECT_EQ(parseAtelionIconColor(c.text), c.color) << c.text.value_or("<none>").toStdString();
    }
    const struct {
        const char* name;
        const char* initials;
    } names[] = {{"production vault", "PV"}, {"Production", "PR"}, {"x", "X"}, {"   ", ""}, {" a\tb c", "AB"}};
    for (const auto& n : names) {
        EXPECT_EQ(atelionNameInitials(QString::fromUtf8(n.name)), QString::fromUtf8(n.initials)) << n.name;
    }
}

TEST(AtelionIcons, GroupIconsLiveInThePreferences)
{
    TempHome home;
    PreferenceStore prefs(home.path() + QStringLiteral("/prefs.json"));
    EXPECT_EQ(AtelionIconStore::group(QStringLiteral("g")), std::nullopt); // no store installed yet
    AtelionIconStore::setPreferences(&prefs);
    AtelionIcon image;
    image.style = AtelionIconStyle::image;
    image.imageId = QStringLiteral("0123456789abcdef.png");
    AtelionIconStore::setGroup(QStringLiteral("g"), image);
    AtelionIconStore::setGroup(QString(), image);
    EXPECT_EQ(AtelionIconStore::group(QStringLiteral("g")), image);
    EXPECT_EQ(AtelionIconStore::referencedImageIds(), QSet<QString>{"0123456789abcdef.png"});
    AtelionIconStore::setGroup(QStringLiteral("g"), AtelionIcon{});
    EXPECT_EQ(AtelionIconStore::group(QStringLiteral("g")), std::nullopt);
    EXPECT_FALSE(prefs.contains(QStringLiteral("atelionIcon.group.g")));
    AtelionIconStore::setPreferences(nullptr);
}

TEST(AtelionIcons, ImagesAreStoredSmallUnderTheirContentId)
{
    TempHome home;
    AtelionIconImageStore::clearCacheForTests();
    const auto id = runTask(AtelionIconImageStore::save(QStringLiteral("group-1"), pngOf(1024, 512), false));
    ASSERT_TRUE(id);
    QFile file(AtelionIconImageStore::folder() + u'/' + *id);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_EQ(*id, QString::fromLatin1(QCryptographicHash::hash("group-1" + stored, QCryptographicHash::Sha256)
                                           .toHex()
                                           .left(16))
                       + QStringLiteral(".png"));
    const QImage image = QImage::fromData(stored, "PNG");
    EXPECT_EQ(image.size(), QSize(256, 128));
    const auto small = runTask(AtelionIconImageStore::save(QStringLiteral("group-1"), pngOf(200, 100), false));
    EXPECT_EQ(QImage::fromData(*runTask(AtelionIconImageStore::load(*small)), "PNG").size(), QSize(200, 100));
    // The same image chosen in another group is another file.
    EXPECT_NE(runTask(AtelionIconImageStore::save(QStringLiteral("group-2"), pngOf(200, 100), false)), small);

    AtelionIconImageStore::clearCacheForTests();
    EXPECT_TRUE(runTask(AtelionIconImageStore::load(*id)).has_value());
    runTask(AtelionIconImageStore::remove(*id));
    EXPECT_FALSE(QFile::exists(AtelionIconImageStore::folder() + u'/' + *id));
    EXPECT_EQ(AtelionIconImageStore::cached(*id), std::nullopt);
}

TEST(AtelionIcons, OnlyIdsOfOurFormReachTheDisk)
{
    TempHome home;
    AtelionIconImageStore::clearCacheForTests();
    QDir().mkpath(AtelionIconImageStore::folder());
    const QString outside = QDir(AtelionIconImageStore::folder()).absoluteFilePath(QStringLiteral("../x.png"));
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("secret");
    f.close();
    for (const char* id : {"../x.png", "x.png", "0123456789ABCDEF.png", "0123456789abcdef.exe", "/etc/passwd"}) {
        EXPECT_EQ(runTask(AtelionIconImageStore::load(QString::fromLatin1(id))), std::nullopt) << id;
        runTask(AtelionIconImageStore::remove(QString::fromLatin1(id)));
    }
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(AtelionIconImageStore::isSvgId(QStringLiteral("a.svg")));
    EXPECT_FALSE(AtelionIconImageStore::isSvgId(QStringLiteral("a.SVG")));
    EXPECT_FALSE(AtelionIconImageStore::isSvgId(QStringLiteral("svg")));
}
