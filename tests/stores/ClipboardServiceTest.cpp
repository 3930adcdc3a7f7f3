#include "core/MethodChannel.h"
#include "core/PreferenceStore.h"
#include "shell/AtelionServices.h"
#include "stores/ClipboardService.h"
#include "stores/ClipboardTimer.h"
#include "stores/NativeClipboardHelper.h"

#include "support/Async.h"
#include "support/ManualTime.h"
#include "support/TempHome.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr qint64 kSecond = 1000;

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QByteArray clipboardHint()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data != nullptr ? data->data(NativeClipboardHelper::kHintFormat) : QByteArray();
}

// A service over its own preference file and manual timers; no program channels
// unless a test opens them.
struct ClipboardFixture : ::testing::Test {
    QTemporaryDir dir;
    PreferenceStore preferences{dir.filePath(QStringLiteral("prefs.json"))};
    ManualTime time;
    MethodChannelHub hub;
    std::optional<ClipboardService> service;

    void SetUp() override
    {
        NativeClipboardHelper::setChannels(&hub);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        service.emplace(&preferences);
    }
    void TearDown() override
    {
        service.reset();
        NativeClipboardHelper::setChannels(nullptr);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    }

    void choose(bool clearing, std::optional<int> index)
    {
        preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), clearing);
        if (index) {
            preferences.setInt(QStringLiteral("clipboardTimer"), *index);
        } else {
            preferences.remove(QStringLiteral("clipboardTimer"));
        }
    }
    void copySecret(const QString& text)
    {
        runTask(NativeClipboardHelper::copy(text, true));
        runTask(service->startClipboardTimer());
    }
    void advanceSeconds(qint64 seconds)
    {
        time.timers.advanceMs(seconds * kSecond);
        QCoreApplication::processEvents();
    }
};

TEST(ClipboardTimerChoices, DelaysIndicesAndSecondsMapping)
{
    struct Case {
        qint64 index;
        ClipboardTimer choice;
        std::optional<qint64> delayMs;
        const char* label;
    };
    const Case cases[] = {
        {0, ClipboardTimer::ThirtySeconds, 30 * kSecond, "lblThirtySeconds"},
        {1, ClipboardTimer::OneMinute, 60 * kSecond, "lblOneMinute"},
        {5, ClipboardTimer::FiveMinutes, 300 * kSecond, "lblFiveMinutes"},
        {6, ClipboardTimer::Never, std::nullopt, "lblNever"},
        // A hand-edited index outside the table errs on the side of clearing.
        {7, ClipboardTimer::ThirtySeconds, 30 * kSecond, "lblThirtySeconds"},
        {-1, ClipboardTimer::ThirtySeconds, 30 * kSecond, "lblThirtySeconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const ClipboardTimer choice = ClipboardTimerHelper::fromIndex(c.index);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(ClipboardTimerHelper::getDurationFromClipboardTimer(choice), c.delayMs);
        EXPECT_EQ(ClipboardTimerHelper::labelKey(choice), QString::fromLatin1(c.label));
    }
    const std::pair<qint64, ClipboardTimer> seconds[] = {
        {60, ClipboardTimer::OneMinute},     {120, ClipboardTimer::TwoMinutes}, {300, ClipboardTimer::FiveMinutes},
        {30, ClipboardTimer::ThirtySeconds}, {61, ClipboardTimer::ThirtySeconds}, {0, ClipboardTimer::ThirtySeconds},
    };
    for (const auto& [value, choice] : seconds) {
        EXPECT_EQ(ClipboardTimerHelper::fromSeconds(value), choice) << value;
    }
}

TEST_F(ClipboardFixture, ACopyStartsATimerOnlyWhenClearingIsOnWithADelay)
{
    struct Case {
        const char* name;
        std::optional<bool> clearing;
        std::optional<int> index;
        bool pending;
    };
    const Case cases[] = {
        {"clearing absent", std::nullopt, 1, false},
        {"clearing off", false, 1, false},
        {"timer absent means Never", true, std::nullopt, false},
        {"Never", true, 6, false},
        {"thirty seconds", true, 0, true},
        {"five minutes", true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.emplace(&preferences);
        preferences.clear();
        if (c.clearing) {
            choose(*c.clearing, c.index);
        } else if (c.index) {
            preferences.setInt(QStringLiteral("clipboardTimer"), *c.index);
        }
        copySecret(QStringLiteral("pw"));
        EXPECT_EQ(service->isTimerPending(), c.pending);
        EXPECT_EQ(time.timers.pendingCount(), c.pending ? 1 : 0);
        service.reset();
    }
}

TEST_F(ClipboardFixture, ClearsTheFullDelayAfterTheLastCopy)
{
    choose(true, 1);
    copySecret(QStringLiteral("first"));
    advanceSeconds(30);
    copySecret(QStringLiteral("second"));
    EXPECT_EQ(time.timers.pendingCount(), 1);
    advanceSeconds(59);
    EXPECT_EQ(clipboardText(), QStringLiteral("second"));
    advanceSeconds(1);
    EXPECT_EQ(clipboardText(), QString());
    EXPECT_FALSE(service->isTimerPending());
}

TEST_F(ClipboardFixture, ChangesWhileAClearIsPending)
{
    // Never chosen meanwhile: the expiry leaves the clipboard alone.
    choose(true, 1);
    copySecret(QStringLiteral("kept"));
    preferences.setInt(QStringLiteral("clipboardTimer"), 6);
    advanceSeconds(60);
    EXPECT_EQ(clipboardText(), QStringLiteral("kept"));

    // Clearing switched off meanwhile: the secret copied before still goes.
    choose(true, 1);
    copySecret(QStringLiteral("gone"));
    preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), false);
    runTask(service->startClipboardTimer());
    EXPECT_TRUE(service->isTimerPending());
    advanceSeconds(60);
    EXPECT_EQ(clipboardText(), QString());
}

TEST_F(ClipboardFixture, AnotherProgramsLaterCopySurvivesTheExpiry)
{
    choose(true, 0);
    copySecret(QStringLiteral("secret"));
    EXPECT_TRUE(NativeClipboardHelper::holdsOurSecret());
    QGuiApplication::clipboard()->setText(QStringLiteral("their text"), QClipboard::Clipboard);
    EXPECT_FALSE(NativeClipboardHelper::holdsOurSecret());
    advanceSeconds(30);
    EXPECT_EQ(clipboardText(), QStringLiteral("their text"));

    // The same text copied again without the secret mark is not ours either.
    copySecret(QStringLiteral("secret"));
    QGuiApplication::clipboard()->setText(QStringLiteral("secret"), QClipboard::Clipboard);
    advanceSeconds(30);
    EXPECT_EQ(clipboardText(), QStringLiteral("secret"));
}

TEST_F(ClipboardFixture, WithoutTheProgramSecretsAreStillMarkedAndClearedThroughTheToolkit)
{
    struct Case {
        const char* name;
        bool openChannel;
        bool failing;
    };
    const Case cases[] = {{"no channel", false, false},
                          {"no handler", true, false},
                          {"handler failing", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.remove(MethodChannelHub::kApplication);
        if (c.openChannel) {
            auto& channel = hub.create(MethodChannelHub::kApplication);
            if (c.failing) {
                channel.setHostHandler([](const QString&, const Json&) -> QCoro::Task<Json> {
                    throw MethodChannelError(QStringLiteral("error"), QStringLiteral("native failure"));
                    co_return Json();
                });
            }
        }
        choose(true, 0);
        copySecret(QStringLiteral("pw-fallback"));
        EXPECT_EQ(clipboardText(), QStringLiteral("pw-fallback"));
        EXPECT_EQ(clipboardHint(), QByteArrayLiteral("secret"));
        advanceSeconds(30);
        EXPECT_EQ(clipboardText(), QString());
    }
}

TEST_F(ClipboardFixture, ThroughTheProgramCopyAndClearAreItsMethods)
{
    // A double of the program: it records the calls and writes the clipboard as the
    // program does.
    QStringList calls;
    hub.create(MethodChannelHub::kApplication)
        .setHostHandler([&](const QString& method, const Json& arguments) -> QCoro::Task<Json> {
            calls << method;
            if (method == QStringLiteral("copySensitive")) {
                auto* data = new QMimeData;
                data->setText(QString::fromStdString(arguments.get<std::string>()));
                data->setData(NativeClipboardHelper::kHintFormat, NativeClipboardHelper::kHintValue);
                QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
            } else if (method == QStringLiteral("clearClipboard")) {
                QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
            }
            co_return Json();
        });
    choose(true, 0);
    copySecret(QStringLiteral("pw-native"));
    advanceSeconds(30);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("copySensitive"), QStringLiteral("clearClipboard")}));
    EXPECT_EQ(clipboardText(), QString());

    // Plain copies do not go through the program and are not secrets.
    runTask(NativeClipboardHelper::copy(QStringLiteral("tag"), false));
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(clipboardText(), QStringLiteral("tag"));
    EXPECT_FALSE(NativeClipboardHelper::holdsOurSecret());
}

TEST_F(ClipboardFixture, ExitDropsOnlyASecretThatIsStillOurs)
{
    runTask(NativeClipboardHelper::copy(QStringLiteral("pw"), true));
    NativeClipboardHelper::clearIfOurs();
    EXPECT_EQ(clipboardText(), QString());

    runTask(NativeClipboardHelper::copy(QStringLiteral("pw"), true));
    QGuiApplication::clipboard()->setText(QStringLiteral("theirs"), QClipboard::Clipboard);
    NativeClipboardHelper::clearIfOurs();
    EXPECT_EQ(clipboardText(), QStringLiteral("theirs"));
}

TEST(ClipboardServiceShared, EveryWindowsServicesRestartTheOneTimer)
{
    TempHome home;
    PreferenceStore::instance().reload();
    PreferenceStore::instance().setBool(QStringLiteral("removeSensitiveFromKeyboard"), true);
    PreferenceStore::instance().setInt(QStringLiteral("clipboardTimer"), 0);
    ManualTime time;
    ProviderContainer mainWindow;
    ProviderContainer quickAccess;
    auto first = mainWindow.read(atelionServicesProvider).shared.clipboardService;
    auto second = quickAccess.read(atelionServicesProvider).shared.clipboardService;
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    runTask(first->startClipboardTimer());
    time.timers.advanceMs(20 * kSecond);
    runTask(second->startClipboardTimer());
    EXPECT_EQ(time.timers.pendingCount(), 1);
    time.timers.advanceMs(29 * kSecond);
    EXPECT_TRUE(first->isTimerPending());
    time.timers.advanceMs(1 * kSecond);
    EXPECT_FALSE(first->isTimerPending());
    PreferenceStore::instance().clear();
}

} // namespace
