#include "core/FlushbarHelper.h"
#include "support/Async.h"
#include "support/TempHome.h"
#include "ui/AttachmentsHelper.h"
#include "ui/GlyphTable.h"

#include <gtest/gtest.h>

#include <QFile>

using models::DocumentConnectionType;

namespace {
struct RecordingBars : FlushbarHelper::Presenter {
    RecordingBars() { FlushbarHelper::setPresenter(this); }
    ~RecordingBars() override { FlushbarHelper::setPresenter(nullptr); }
    void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options) override
    {
        messages << message;
        colors << color;
        durations << options.durationMs.value_or(-1); // -1: the presenter's own default
    }
    QColor successColor() const override { return Qt::green; }
    QColor errorColor() const override { return Qt::red; }
    QStringList messages;
    QList<QColor> colors;
    QList<int> durations;
};
} // namespace

TEST(Attachments, TheUploadLimitIs25MegabytesInclusive)
{
    TempHome home;
    RecordingBars bars;
    AttachmentsHelper helper;
    const QString path = home.path() + QStringLiteral("/big.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(26214400));
    file.close();
    EXPECT_EQ(runTask(helper.isFileTooLarge(path)), 26214400);
    EXPECT_TRUE(bars.messages.isEmpty());
    ASSERT_TRUE(file.resize(26214401));
    EXPECT_EQ(runTask(helper.isFileTooLarge(path)), std::nullopt);
    EXPECT_EQ(bars.messages, QStringList{"FileIsTooLarge 25 lblMaxFileSizeMB"});
    EXPECT_EQ(bars.colors, QList<QColor>{QColor(Qt::red)});
    EXPECT_EQ(bars.durations, QList<int>{3000});
}

TEST(Attachments, KindsHaveTheirGlyphAndColours)
{
    const struct {
        const char* name;
        int glyph;
        QRgb foreground;
    } cases[] = {
        {"report.pdf", 0xE99F, 0xFFDC143C}, {"archive.zip", 0xE927, 0xFF0170F3}, {"report.docx", 0xE9D3, 0xFF0000FF},
        {"clip.mp4", 0xE9D1, 0xFF6A0DAD},  {"mail.msg", 0xE99D, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        const DocumentAvatar a = AttachmentsHelper::getAvatarCircleByFilename(QString::fromLatin1(c.name));
        EXPECT_EQ(a.glyph, c.glyph) << c.name;
        EXPECT_EQ(a.foreground.rgba(), c.foreground) << c.name;
        EXPECT_EQ(a.background.rgb(), a.foreground.rgb()) << c.name;
        EXPECT_NEAR(a.background.alphaF(), 0.15, 0.01) << c.name;
        EXPECT_TRUE(GlyphTable::forCodePoint(a.glyph).has_value()) << c.name;
    }
    const DocumentAvatar markdown = AttachmentsHelper::getAvatarCircleByType(DocumentConnectionType::Markdown);
    EXPECT_EQ(markdown.glyph, 0xE927);
    EXPECT_EQ(markdown.foreground.rgba(), 0xFFA9A9A9u);
    EXPECT_EQ(markdown.background.rgb(), QColor(0xD3, 0xD3, 0xD3).rgb());
    EXPECT_EQ(markdown.diameter, 36);
    EXPECT_EQ(markdown.glyphSize, 22);
}

TEST(Attachments, NamesAndChoices)
{
    const QString name33(33, u'a');
    EXPECT_EQ(AttachmentsHelper::getTruncateFilename(name33), QString(32, u'a') + QStringLiteral("..."));
    EXPECT_EQ(AttachmentsHelper::getTruncateFilename(QString(32, u'a')), QString(32, u'a'));
    EXPECT_EQ(AttachmentsHelper::getTruncateFilename(QStringLiteral("abc"), 99), QStringLiteral("abc"));
    const auto choices = AttachmentsHelper::getCustomDocumentConnectionTypeDropdown();
    ASSERT_EQ(choices.size(), 15);
    EXPECT_EQ(choices[0].value, QStringLiteral("0"));
    EXPECT_EQ(choices[1].value, QStringLiteral("8"));
    EXPECT_EQ(choices[14].label, QStringLiteral("lblDataSourceConfiguration"));
    EXPECT_EQ(choices[14].value, QStringLiteral("18"));
    EXPECT_EQ(AttachmentsHelper().formatFileSize(1536), QStringLiteral("1.5 KB"));
}
