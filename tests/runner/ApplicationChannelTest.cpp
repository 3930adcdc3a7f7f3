#include "ApplicationChannel.h"
#include "AutoType.h"
#include "PasteWatch.h"
#include "ProtectedClipboard.h"
#include "QuickAccessPlacement.h"
#include "RecordKeyWatch.h"

#include "core/Clock.h"

#include "support/Async.h"
#include "support/ManualTime.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A key watch the test presses Ctrl+V on.
class FakeKeyWatch final : public KeyWatch {
public:
    struct Log {
        int starts = 0;
        bool available = true;
        KeyWatch::PasteKey onPasteKey;
        bool running = false;
    };
    explicit FakeKeyWatch(Log& log) : m_log(log) {}
    bool start(QObject*, PasteKey onPasteKey) override
    {
        if (!m_log.available) {
            return false;
        }
        // One watch at a time: a start while running would leave two.
        EXPECT_FALSE(m_log.running);
        ++m_log.starts;
        m_log.running = true;
        m_log.onPasteKey = std::move(onPasteKey);
        return true;
    }
    void stop() override
    {
        m_log.running = false;
        m_log.onPasteKey = nullptr;
    }
    bool isRunning() const override { return m_log.running; }

private:
    Log& m_log;
};

QClipboard& board()
{
    return *QGuiApplication::clipboard();
}

QString clipboardText()
{
    const QMimeData* data = board().mimeData(QClipboard::Clipboard);
    return data != nullptr ? QString::fromUtf8(data->data(ProtectedClipboard::kTextFormat)) : QString();
}

// Another program (here: a paste in this one) fetches the clipboard's text.
QString paste()
{
    const QString text = board().text(QClipboard::Clipboard);
    QCoreApplication::processEvents();
    return text;
}

struct Fixture {
    FakeKeyWatch::Log keys;
    ProtectedClipboard clipboard;
    PasteWatch watch{clipboard, [this] { return std::make_unique<FakeKeyWatch>(keys); }};
    std::optional<int> exitCode;
    bool clipboardHeldAtExit = false;
    ApplicationChannel channel{clipboard, watch, [this](int code) {
                                   exitCode = code;
                                   clipboardHeldAtExit = !board().text(QClipboard::Clipboard).isEmpty();
                               }};

    Json call(const char* method, const Json& args = nullptr)
    {
        return runTask(channel.handle(QString::fromLatin1(method), args));
    }
    std::pair<QString, QString> error(const char* method, const Json& args = nullptr)
    {
        try {
            call(method, args);
        } catch (const MethodChannelError& e) {
            return {e.code(), e.message()};
        }
        return {QStringLiteral("no error"), {}};
    }
    void pressCtrlV(qint64 at = ProtectedClipboard::monotonicMs())
    {
        ASSERT_TRUE(keys.onPasteKey) << "no key watch running";
        keys.onPasteKey(at);
    }
};

} // namespace

TEST(ApplicationChannel, CopySensitiveWritesTheTextMarkedSecret)
{
    Fixture f;
    struct Case {
        std::string argument;
        QString text;
    };
    const Case cases[] = {
        {"pw", QStringLiteral("pw")},
        {"", QString()},
        {std::string("a\0b", 3), QStringLiteral("a")},
        {"x\xff" "y", QString::fromUtf16(u"x\uFFFDy")},
        {"\xC3", QString::fromUtf16(u"\uFFFD")},
        {"\xF0\x9D\x84\x9E \xC3\xA9", QString::fromUtf16(u"\U0001D11E \u00E9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        board().setText(QStringLiteral("before"));
        EXPECT_EQ(f.call("copySensitive", c.argument), Json());
        const QMimeData* data = board().mimeData(QClipboard::Clipboard);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->hasFormat(ProtectedClipboard::kTextFormat));
        EXPECT_EQ(data->data(ProtectedClipboard::kHintFormat), QByteArray("secret"));
        EXPECT_EQ(clipboardText(), c.text);
        EXPECT_EQ(data->text(), c.text);
    }

    EXPECT_EQ(f.call("clearClipboard"), Json());
    EXPECT_TRUE(board().text(QClipboard::Clipboard).isEmpty());
    // Clearing what is not ours empties it too.
    board().setText(QStringLiteral("other"));
    f.call("clearClipboard");
    EXPECT_TRUE(board().text(QClipboard::Clipboard).isEmpty());
}

TEST(ApplicationChannel, ErrorRepliesAndUnknownMethods)
{
    Fixture f;
    using Error = std::pair<QString, QString>;
    const Error badString{QStringLiteral("Bad arguments"), QStringLiteral("Expected string argument.")};
    const Error badMap{QStringLiteral("Bad arguments"), QStringLiteral("Expected map arguments.")};
    struct Case {
        const char* method;
        Json args;
        Error expected;
    };
    const Case cases[] = {
        {"copySensitive", 5, badString},
        {"copySensitive", nullptr, badString},
        {"copySensitive", Json::array({"pw"}), badString},
        {"copyUsernamePassword", "x", badMap},
        {"copyUsernamePassword", nullptr, badMap},
        {"copyUsernamePassword", Json::array(), badMap},
        {"autoType", 1, badMap},
        {"autoType", Json::array(), badMap},
        {"copysensitive", "pw", {QStringLiteral("notImplemented"), QStringLiteral("copysensitive")}},
        {"copySensitive ", "pw", {QStringLiteral("notImplemented"), QStringLiteral("copySensitive ")}},
        {"", nullptr, {QStringLiteral("notImplemented"), QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.args.dump());
        EXPECT_EQ(f.error(c.method, c.args), c.expected);
    }
    EXPECT_FALSE(f.watch.isWatching()) << "a refused request starts nothing";
}

TEST(ApplicationChannel, AutoTypeOffX11TypesNothingAndAnswersFalse)
{
    // The tests run on the offscreen platform, where no other window can be reached.
    int typed = 0;
    ProtectedClipboard clipboard;
    FakeKeyWatch::Log keys;
    PasteWatch watch{clipboard, [&keys] { return std::make_unique<FakeKeyWatch>(keys); }};
    ApplicationChannel channel{clipboard, watch, [](int) {}, [&typed](const AutoTypeRequest&) {
                                   ++typed;
                                   return true;
                               }};
    const Json args{{"username", "u"}, {"password", "p"}, {"commands", Json::array({"{USERNAME}"})}};
    EXPECT_EQ(runTask(channel.handle(QStringLiteral("autoType"), args)), Json(false));
    EXPECT_EQ(typed, 0);
}

TEST(ApplicationChannel, TerminateRepliesFirstThenDropsOurProtectedTextAndExitsWithZero)
{
    for (const bool othersText : {false, true}) {
        SCOPED_TRACE(othersText ? "someone copied after us" : "our text on the clipboard");
        Fixture f;
        f.call("copySensitive", "secret-pw");
        if (othersText) {
            board().setText(QStringLiteral("not ours"));
        }
        EXPECT_EQ(f.call("terminateProcess"), Json());
        EXPECT_FALSE(f.exitCode) << "the reply goes out before the process ends";
        ASSERT_TRUE(waitUntil([&] { return f.exitCode.has_value(); }));
        EXPECT_EQ(*f.exitCode, 0);
        EXPECT_EQ(f.clipboardHeldAtExit, othersText) << "only our own protected text is dropped";
    }
    // At a normal exit the program does the same.
    ProtectedClipboard clipboard;
    clipboard.setSensitiveText(QStringLiteral("pw"));
    clipboard.dropIfOwned();
    EXPECT_TRUE(board().text(QClipboard::Clipboard).isEmpty());
}

TEST(PasteWatch, CtrlVPastesTheUserNameThenThePasswordIsOnTheClipboard)
{
    ManualTime time;
    Fixture f;
    EXPECT_EQ(f.call("copyUsernamePassword", {{"username", "alice"}, {"password", "s3cret"}}), Json(true));
    EXPECT_EQ(clipboardText(), QStringLiteral("alice"));
    EXPECT_EQ(board().mimeData()->data(ProtectedClipboard::kHintFormat), QByteArray("secret"));
    f.pressCtrlV();
    EXPECT_EQ(clipboardText(), QStringLiteral("alice")) << "nothing changes before the target fetched the user name";
    EXPECT_EQ(paste(), QStringLiteral("alice"));
    EXPECT_EQ(clipboardText(), QStringLiteral("s3cret"));
    EXPECT_EQ(board().mimeData()->data(ProtectedClipboard::kHintFormat), QByteArray("secret"));
    EXPECT_FALSE(f.watch.isWatching());
    EXPECT_FALSE(f.keys.running);
    // A later paste is just a paste.
    EXPECT_EQ(paste(), QStringLiteral("s3cret"));
    EXPECT_EQ(clipboardText(), QStringLiteral("s3cret"));
}

TEST(PasteWatch, AReaderQuickerThanTheKeysNoticeStillCounts)
{
    ManualTime time;
    Fixture f;
    f.call("copyUsernamePassword", {{"username", "bob"}, {"password", "pw"}});
    const qint64 pressed = ProtectedClipboard::monotonicMs();
    EXPECT_EQ(paste(), QStringLiteral("bob"));
    f.pressCtrlV(pressed);
    QCoreApplication::processEvents();
    EXPECT_EQ(clipboardText(), QStringLiteral("pw"));

    // A fetch before the key press (a paste with the mouse) does not count.
    f.call("copyUsernamePassword", {{"username", "bob"}, {"password", "pw"}});
    EXPECT_EQ(paste(), QStringLiteral("bob"));
    f.pressCtrlV(ProtectedClipboard::monotonicMs() + 1000);
    EXPECT_EQ(clipboardText(), QStringLiteral("bob"));
    EXPECT_TRUE(f.watch.isWatching());
}

TEST(PasteWatch, CasesThatWriteNoPassword)
{
    {
        SCOPED_TRACE("the clipboard changed before Ctrl+V: the watch runs on until it expires");
        ManualTime time;
        Fixture f;
        f.call("copyUsernamePassword", {{"username", "alice"}, {"password", "pw"}});
        board().setText(QStringLiteral("copied meanwhile"));
        f.pressCtrlV();
        EXPECT_EQ(paste(), QStringLiteral("copied meanwhile"));
        EXPECT_EQ(board().text(), QStringLiteral("copied meanwhile"));
        EXPECT_TRUE(f.watch.isWatching());
        // The user copies the user name back by hand: still not our content, so no password.
        board().setText(QStringLiteral("alice"));
        f.pressCtrlV();
        paste();
        EXPECT_EQ(board().text(), QStringLiteral("alice"));
        time.timers.advanceMs(PasteWatch::kExpiryMs);
        EXPECT_FALSE(f.watch.isWatching());
        EXPECT_FALSE(f.keys.running);
    }
    {
        SCOPED_TRACE("Ctrl+V but nobody fetches within a second");
        ManualTime time;
        Fixture f;
        f.call("copyUsernamePassword", {{"username", "alice"}, {"password", "pw"}});
        f.pressCtrlV();
        time.timers.advanceMs(PasteWatch::kServeWaitMs - 1);
        EXPECT_TRUE(f.watch.isWatching());
        time.timers.advanceMs(1);
        EXPECT_FALSE(f.watch.isWatching());
        EXPECT_EQ(paste(), QStringLiteral("alice"));
        EXPECT_EQ(clipboardText(), QStringLiteral("alice"));
    }
    {
        SCOPED_TRACE("no watch possible here");
        Fixture f;
        f.keys.available = false;
        EXPECT_EQ(f.call("copyUsernamePassword", {{"username", "alice"}, {"password", "pw"}}), Json(false));
        EXPECT_EQ(clipboardText(), QStringLiteral("alice")) << "the user name is copied all the same";
        EXPECT_FALSE(f.watch.isWatching());
        paste();
        EXPECT_EQ(clipboardText(), QStringLiteral("alice"));
    }
}

TEST(PasteWatch, OffX11TheWatchAndTheRaiseAreNotAvailableButTheClipboardWorks)
{
    ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ProtectedClipboard clipboard;
    PasteWatch watch(clipboard, [] { return std::make_unique<RecordKeyWatch>(); });
    ApplicationChannel channel(clipboard, watch, [](int) {});
    EXPECT_EQ(runTask(channel.handle(QStringLiteral("copyUsernamePassword"), {{"username", "u"}, {"password", "p"}})),
              Json(false));
    EXPECT_EQ(clipboardText(), QStringLiteral("u"));
    EXPECT_EQ(runTask(channel.handle(QStringLiteral("forceForegroundQuickAccessWindow"), nullptr)), Json(false));
}

TEST(PasteWatch, ExpiryAndReplacement)
{
    ManualTime time;
    Fixture f;
    f.call("copyUsernamePassword", {{"username", "first"}, {"password", "one"}});
    time.timers.advanceMs(10'000);
    f.call("copyUsernamePassword", {{"username", "second"}, {"password", "two"}});
    EXPECT_EQ(f.keys.starts, 2);
    EXPECT_EQ(time.timers.pendingCount(), 1) << "the first watch's expiry is gone";
    time.timers.advanceMs(PasteWatch::kExpiryMs - 1);
    EXPECT_TRUE(f.watch.isWatching()) << "the second watch lasts its full time";
    f.pressCtrlV();
    EXPECT_EQ(paste(), QStringLiteral("second"));
    EXPECT_EQ(clipboardText(), QStringLiteral("two"));

    f.call("copyUsernamePassword", {{"username", "third"}, {"password", "three"}});
    time.timers.advanceMs(PasteWatch::kExpiryMs);
    EXPECT_FALSE(f.watch.isWatching());
    EXPECT_FALSE(f.keys.running);
    EXPECT_EQ(paste(), QStringLiteral("third"));
    EXPECT_EQ(clipboardText(), QStringLiteral("third"));
}

TEST(PasteWatch, MissingOrOddValuesGiveEmptyTexts)
{
    ManualTime time;
    struct Case {
        Json args;
        QString username;
        QString password;
    };
    const Case cases[] = {
        {{{"username", "alice"}}, QStringLiteral("alice"), QString()},
        {{{"username", 5}, {"password", "pw"}}, QString(), QStringLiteral("pw")},
        // The full length, zero bytes included; invalid UTF-8 as U+FFFD.
        {{{"username", std::string("a\0b", 3)}, {"password", "p\xff"}}, QString::fromUtf16(u"a\0b", 3),
         QString::fromUtf16(u"p\uFFFD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.dump(-1, ' ', false, Json::error_handler_t::replace));
        Fixture f;
        EXPECT_EQ(f.call("copyUsernamePassword", c.args), Json(true));
        EXPECT_EQ(clipboardText(), c.username);
        f.pressCtrlV();
        paste();
        EXPECT_EQ(clipboardText(), c.password);
        EXPECT_EQ(board().mimeData()->data(ProtectedClipboard::kHintFormat), QByteArray("secret"));
    }
}

TEST(QuickAccessPlacement, IsCenteredFlag)
{
    const std::pair<Json, bool> cases[] = {
        {{{"is_centered", true}}, true},
        {{{"is_centered", 1}}, true},
        {{{"is_centered", -7}}, true},
        {{{"is_centered", "true"}}, true},
        {{{"is_centered", false}}, false},
        {{{"is_centered", 0}}, false},
        {{{"is_centered", "yes"}}, false},
        {{{"is_centered", "True"}}, false},
        {{{"is_centered", 1.0}}, false},
        {{{"is_centered", 4294967296LL}}, false},
        {{{"is_centered", nullptr}}, false},
        {Json::object(), false},
        {nullptr, false},
        {Json::array({true}), false},
        {"true", false},
    };
    for (const auto& [args, centred] : cases) {
        EXPECT_EQ(ApplicationChannel::isCentered(args), centred) << args.dump();
    }
}

TEST(QuickAccessPlacement, PositionOnTheScreenUnderTheCursor)
{
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, -200, 2560, 1440), QRect(-1280, 0, 1280, 1024)};
    struct Case {
        QPoint cursor;
        QSize frame;
        bool centred;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 100}, {400, 300}, true, {760, 390}},
        {{100, 100}, {400, 300}, false, {760, 216}},
        {{2000, 0}, {401, 301}, true, {1920 + 1079, -200 + 569}},
        {{2000, 0}, {401, 301}, false, {1920 + 1079, -200 + 288}},
        {{-5, 500}, {400, 300}, false, {-1280 + 440, 204}},
        // Off every screen: the nearest one.
        {{5000, 100}, {400, 300}, false, {1920 + 1080, -200 + 288}},
        // Larger than the screen: the offsets go negative, truncated toward zero.
        {{-5, 500}, {1281, 1025}, true, {-1280 + 0, 0}},
        {{-5, 500}, {1283, 1027}, true, {-1280 - 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursor.x() << "," << c.cursor.y() << " centred " << c.centred);
        EXPECT_EQ(QuickAccessPlacement::position(screens, c.cursor, c.frame, c.centred), c.expected);
    }
    EXPECT_FALSE(QuickAccessPlacement::position({}, {0, 0}, {10, 10}, true));
}

TEST(QuickAccessPlacement, OnlyThisProcessWindowOfThatTitleIsFound)
{
    EXPECT_EQ(QuickAccessPlacement::findWindow(), nullptr);
    Fixture f;
    EXPECT_EQ(f.call("moveAndCenterWindowToCursorScreenForWindows", {{"is_centered", true}}), Json());
    QWidget other;
    other.setWindowTitle(QStringLiteral("Quenduvar Quick Access - other"));
    QWidget quick;
    quick.setWindowTitle(QuickAccessPlacement::kTitle);
    EXPECT_EQ(QuickAccessPlacement::findWindow(), &quick);
}
