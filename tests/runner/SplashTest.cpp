#include "NativeSplash.h"

#include "core/Clock.h"

#include "support/Async.h"
#include "support/ManualTime.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Runs a call without waiting for it; `done` tells whether it has answered.
struct PendingCall {
    bool done = false;
    std::optional<Json> answer;
    QString error;
};

// The splash frees itself with deleteLater, which only an event loop's own turn carries out.
bool freed(const QPointer<NativeSplash>& splash)
{
    return waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    });
}

QCoro::Task<> call(MethodChannel& channel, QString method, Json args, PendingCall& out)
{
    try {
        out.answer = co_await channel.invokeOnHost(std::move(method), std::move(args));
    } catch (const MethodChannelError& e) {
        out.error = e.code();
    }
    out.done = true;
}

} // namespace

TEST(NativeSplash, TextsFollowTheLanguageOfTheLocale)
{
    struct Case {
        const char* locale;
        const char16_t* version;
        const char16_t* loading;
    };
    const Case cases[] = {
        {"fr_CA", u"Version", u"Chargement de l'application..."},
        {"pt_BR", u"Version", u"Loading application..."},
        {"zh-Hans-CN", u"版本", u"正在加载应用程序..."},
        {"zh_CN", u"版本", u"正在加载应用程序..."},
        {"de", u"Version", u"Anwendung wird geladen..."},
        {"tr-TR", u"Sürüm", u"Uygulama yükleniyor..."},
        {"uk_UA.UTF-8", u"Версія", u"Завантаження програми..."},
        {"", u"Version", u"Loading application..."},
        {"C", u"Version", u"Loading application..."},
        {"FR_fr", u"Version", u"Loading application..."},
    };
    for (const Case& c : cases) {
        const QString locale = QString::fromLatin1(c.locale);
        EXPECT_EQ(NativeSplash::splashText(QStringLiteral("version"), locale), QString::fromUtf16(c.version)) << c.locale;
        EXPECT_EQ(NativeSplash::splashText(QStringLiteral("loading"), locale), QString::fromUtf16(c.loading)) << c.locale;
        EXPECT_EQ(NativeSplash::splashText(QStringLiteral("title"), locale), QString()) << c.locale;
        NativeSplash splash(locale);
        EXPECT_EQ(splash.loadingText(), QString::fromUtf16(c.loading)) << c.locale;
    }
}

TEST(NativeSplash, VersionIsTheFirstThreeNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2025.3.4", "2025.3.4"}, {"2026.1.0.17", "2026.1.0"}, {"2025.3", "2025.3"},
        {"", "2025.3"},           {"1.x.3", "2025.3"},         {"007.02.3", "7.2.3"},
    };
    for (const auto& [version, shown] : cases) {
        EXPECT_EQ(NativeSplash::versionText(QString::fromLatin1(version)), QString::fromLatin1(shown)) << version;
    }
    EXPECT_EQ(NativeSplash::versionText(), QStringLiteral(QUENDUVAR_VERSION_FOR_TESTS));
}

TEST(NativeSplash, LeftAloneTheBarSlowsDownAndStopsNearEightyFivePercent)
{
    ManualTime time;
    NativeSplash splash(QStringLiteral("en"));
    EXPECT_FALSE(splash.testAttribute(Qt::WA_WState_Visible));
    splash.showSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.size(), QSize(520, 320));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(splash.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(splash.progress(), 0.0);

    time.timers.advanceMs(30);
    const double first = splash.progress();
    EXPECT_NEAR(first, 0.85 * 0.025, 1e-9);
    time.timers.advanceMs(30);
    EXPECT_LT(splash.progress() - first, first) << "each step is smaller than the one before";

    time.timers.advanceMs(60'000);
    EXPECT_GE(splash.progress(), 0.85);
    EXPECT_LT(splash.progress(), 0.85 + 0.003 + 1e-9);
    EXPECT_EQ(time.timers.pendingCount(), 0) << "nothing left to animate";
    const double end = splash.progress();
    time.timers.advanceMs(10'000);
    EXPECT_EQ(splash.progress(), end);

    // The drawn bar stops at the same share of its width (track 520 - 56 - 200 = 264 wide).
    const QImage shot = splash.grab().toImage();
    const int barY = 320 - 38 + 1;
    const int barX = 200 + 28;
    const int filled = static_cast<int>(264 * end);
    const QColor fill(54, 184, 140);
    const QColor track(51, 51, 51);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
               std::abs(a.blue() - b.blue()) < 30;
    };
    const qreal ratio = shot.devicePixelRatio();
    const auto pixel = [&](int x, int y) { return shot.pixelColor(QPoint(x * ratio, y * ratio)); };
    EXPECT_TRUE(near(pixel(barX + filled / 2, barY), fill));
    EXPECT_TRUE(near(pixel(barX + filled + 10, barY), track));
}

TEST(NativeSplash, DismissFadesUnlessToldNotToAndAnswersWhenDone)
{
    struct Case {
        const char* name;
        Json argument;
        bool fades;
    };
    const Case cases[] = {
        {"false", Json(false), false},
        {"missing", Json(), true},
        {"true", Json(true), true},
        {"not a bool", Json("false"), true},
        {"zero", Json(0), true},
    };
    for (const Case& c : cases) {
        ManualTime time;
        QPointer<NativeSplash> splash = new NativeSplash(QStringLiteral("en"));
        splash->showSplash();
        MethodChannel channel(MethodChannelHub::kSplash);
        channel.setHostHandler(NativeSplash::channelHandler(splash));

        PendingCall pending;
        call(channel, QStringLiteral("dismiss"), c.argument, pending);
        if (c.fades) {
            EXPECT_FALSE(pending.done) << c.name << ": the reply waits for the fade";
            EXPECT_TRUE(splash->isVisible()) << c.name;
            time.timers.advanceMs(10);
            EXPECT_LT(splash->windowOpacity(), 1.0) << c.name;
            time.timers.advanceMs(160);
            EXPECT_FALSE(pending.done) << c.name << ": eighteen steps of 10 ms";
            time.timers.advanceMs(10);
        }
        ASSERT_TRUE(pending.done) << c.name;
        EXPECT_EQ(pending.answer, Json()) << c.name;
        EXPECT_TRUE(!splash || !splash->isVisible()) << c.name;
        // The splash frees itself; a later dismissal answers success and does nothing.
        ASSERT_TRUE(freed(splash)) << c.name;
        PendingCall again;
        call(channel, QStringLiteral("dismiss"), Json(true), again);
        EXPECT_TRUE(again.done && again.answer == Json()) << c.name;
    }
}

TEST(NativeSplash, OtherMethodsAreNotImplementedAndLeaveTheSplash)
{
    ManualTime time;
    QPointer<NativeSplash> splash = new NativeSplash(QStringLiteral("en"));
    splash->showSplash();
    MethodChannel channel(MethodChannelHub::kSplash);
    channel.setHostHandler(NativeSplash::channelHandler(splash));
    for (const char* method : {"Dismiss", "dismiss ", "show", ""}) {
        PendingCall pending;
        call(channel, QString::fromLatin1(method), Json(false), pending);
        EXPECT_TRUE(pending.done);
        EXPECT_EQ(pending.error, QStringLiteral("notImplemented")) << method;
    }
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->isDismissed());

    // A second dismissal while the first is fading completes at once and changes nothing.
    PendingCall first;
    PendingCall second;
    call(channel, QStringLiteral("dismiss"), Json(true), first);
    call(channel, QStringLiteral("dismiss"), Json(false), second);
    EXPECT_TRUE(second.done);
    EXPECT_FALSE(first.done);
    EXPECT_TRUE(splash->isVisible()) << "still fading";
    time.timers.advanceMs(180);
    EXPECT_TRUE(first.done);
    EXPECT_TRUE(freed(splash));
}
