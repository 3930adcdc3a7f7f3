#include "Gallery.h"

#include "desktop/settings/SettingItem.h"
#include "desktop/settings/SettingItemHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

// Records what a clicked row asks of the settings screen, in order.
class FakeHost : public SettingItemHost {
public:
    QString search;
    QStringList calls;

    QString settingsSearchText() const override { return search; }
    void clearSearchResults() override { calls << QStringLiteral("clear"); }
    void setSelectedSection(SettingSection section) override
    {
        calls << QStringLiteral("section %1").arg(int(section));
    }
    void setSelectedNotificationAppId(const std::optional<QString>& appId) override
    {
        calls << QStringLiteral("app %1").arg(appId.value_or(QStringLiteral("null")));
    }
    void setHighlightIdentifier(const QString& identifier) override
    {
        calls << QStringLiteral("highlight %1").arg(identifier);
    }
};

SettingItem::Params params(const QString& title, const QString& description, bool searched)
{
    SettingItem::Params p;
    p.section = SettingSection::Security;
    p.title = title;
    p.description = description;
    p.identifier = QStringLiteral("SecurityTrustedCertificates");
    p.searched = searched;
    return p;
}

} // namespace

TEST(SettingItem, SearchTextIsMarkedLiterallyAndEscaped)
{
    struct Case {
        const char* text;
        const char* search;
        bool title;
        const char* marked;
    };
    const Case cases[] = {
        {"Security", "sec", true, "<h>Sec</h>urity"},
        {"Security", "cur", true, "Se<h>cur</h>ity"},
        {"Security", "sec", false, "<h>sec</h>urity"},
        {"Lock the application", "lock", true, "<h>Lock</h> the application"},
        {"the lock screen", "LOCK", true, "the <h>LOCK</h> screen"},
        {"Close (x) and (y)", "(", true, "Close <h>(</h>x) and <h>(</h>y)"},
        {"a.*b", ".*", false, "a<h>.*</h>b"},
        {"Use <b>bold</b>", "b", false, "Use &lt;<h>b</h>&gt;<h>b</h>old&lt;/<h>b</h>&gt;"},
        {"<h>x</h> & y", "x", false, "&lt;h&gt;<h>x</h>&lt;/h&gt; &amp; y"},
        {"Keep & carry", "carry", true, "Keep &amp; <h>Carry</h>"},
        {"Nothing here", "zzz", true, "Nothing here"},
        {"Nothing here", "", true, "Nothing here"},
        {"aaa", "aa", false, "<h>aa</h>a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingItem::markedText(QString::fromUtf8(c.text), QString::fromUtf8(c.search), c.title),
                  QString::fromUtf8(c.marked))
            << c.text << " / " << c.search;
}

TEST(SettingItem, RowsShowTheirTextsInBothModes)
{
    FakeHost host;
    host.search = QStringLiteral("sec");
    for (const bool searched : {false, true}) {
        SCOPED_TRACE(searched ? "search result" : "plain row");
        // An empty description shows the title alone.
        SettingItem alone(params(QStringLiteral("Security"), QString(), searched), &host);
        alone.show();
        EXPECT_TRUE(alone.titleLabel()->isVisible());
        EXPECT_FALSE(alone.descriptionLabel()->isVisible());

        // Markup in a title shows as text.
        SettingItem markup(params(QStringLiteral("<b>Bold</b>"), QStringLiteral("<i>x</i>"), searched), &host);
        markup.show();
        EXPECT_TRUE(markup.descriptionLabel()->isVisible());
        const QString shown = markup.titleLabel()->textFormat() == Qt::PlainText
                                  ? markup.titleLabel()->text()
                                  : QTextDocumentFragment::fromHtml(markup.titleLabel()->text()).toPlainText();
        EXPECT_EQ(shown, QStringLiteral("<b>Bold</b>"));
    }
}

TEST(SettingItem, ClickOnASearchResultLeadsToTheSetting)
{
    struct Case {
        std::optional<QString> appId;
        const char* app;
    };
    for (const Case& c : {Case{QStringLiteral("ds-1"), "app ds-1"}, Case{std::nullopt, "app null"}}) {
        FakeHost host;
        SettingItem::Params p = params(QStringLiteral("Security"), QString(), true);
        p.selectedAppId = c.appId;
        SettingItem row(p, &host);
        row.resize(300, 40);
        row.show();
        QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(host.calls, (QStringList{QStringLiteral("clear"),
                                           QStringLiteral("section %1").arg(int(SettingSection::Security)),
                                           QString::fromUtf8(c.app),
                                           QStringLiteral("highlight SecurityTrustedCertificates")}));
    }
    // A plain row is no link.
    FakeHost host;
    SettingItem row(params(QStringLiteral("Security"), QString(), false), &host);
    row.resize(300, 40);
    row.show();
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST(SettingItem, Screenshots)
{
    FakeHost host;
    host.search = QStringLiteral("cert");
    for (const bool searched : {false, true}) {
        Gallery::render(QStringLiteral("settings"),
                        searched ? QStringLiteral("setting-row-search-result") : QStringLiteral("setting-row"),
                        [&](QWidget* frame, const ThemeData&) {
                            SettingItem::Params p = params(QStringLiteral("Trusted certificates"),
                                                           QStringLiteral("Certificates you accepted for servers"),
                                                           searched);
                            p.leading = new QLabel(QStringLiteral("\u2022"));
                            p.trailing = new QCheckBox;
                            p.showBottomDivider = true;
                            auto* row = new SettingItem(p, &host);
                            row->setFixedWidth(420);
                            frame->layout()->addWidget(row);
                        });
    }
}
