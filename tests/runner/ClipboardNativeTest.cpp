#include "support/TempHome.h"
#include "support/XvfbDisplay.h"

#include "ProbeProcess.h"

#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const QString kTarget = QStringLiteral(QUENDUVAR_BIN_DIR "/paste_target");

// The other side of the clipboard, as the command-line tool sees it.
QByteArray xclip(const XvfbDisplay& display, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessEnvironment(display.environment());
    process.start(QStringLiteral("xclip"), arguments);
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

QByteArray clipboardText(const XvfbDisplay& display)
{
    return xclip(display, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
}

// Another program copies: xclip's background process takes the selection only after
// the command returned, so wait until it serves the text.
bool copyWithXclip(const XvfbDisplay& display, const QString& selection, const QByteArray& text)
{
    xclip(display, {QStringLiteral("-selection"), selection, QStringLiteral("-i")}, text);
    return waitUntil([&] { return xclip(display, {QStringLiteral("-selection"), selection, QStringLiteral("-o")}) == text; });
}

// Real key presses through XTest, on a connection of the test's own.
class Keyboard {
public:
    explicit Keyboard(const XvfbDisplay& display) : m_display(XOpenDisplay(display.display().toLocal8Bit().constData())) {}
    ~Keyboard()
    {
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
    }
    bool isOpen() const { return m_display != nullptr; }
    KeyCode code(KeySym key) const { return XKeysymToKeycode(m_display, key); }
    void press(std::initializer_list<KeySym> keys)
    {
        std::vector<KeyCode> codes;
        for (KeySym key : keys) {
            codes.push_back(code(key));
        }
        pressCodes(codes);
    }
    void remap(KeyCode code, KeySym lower, KeySym upper)
    {
        KeySym syms[] = {lower, upper};
        XChangeKeyboardMapping(m_display, code, 2, syms, 1);
        XSync(m_display, False);
    }
    void pressCodes(const std::vector<KeyCode>& codes)
    {
        for (KeyCode c : codes) {
            XTestFakeKeyEvent(m_display, c, True, CurrentTime);
        }
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
        }
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

bool hasXclip()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty();
}

// The program under a display of its own, with a focused paste target beside it.
struct Desktop {
    XvfbDisplay display;
    TempHome home;
    std::unique_ptr<Probe> program;
    std::unique_ptr<Probe> target;
    std::unique_ptr<Keyboard> keys;

    explicit Desktop(bool windowManager = false) : display({windowManager}) {}

    bool start(int fetchDelayMs = 0)
    {
        program = std::make_unique<Probe>(display.environment(), QStringList{QStringLiteral("application")});
        if (!program->next("ready")) {
            ADD_FAILURE() << program->errors().toStdString();
            return false;
        }
        target = std::make_unique<Probe>(display.environment(),
                                         QStringList{QStringLiteral("target"), QString::number(fetchDelayMs)}, kTarget);
        const std::optional<Json> ready = target->next("ready");
        if (!ready || !ready->value("active", false)) {
            ADD_FAILURE() << "target not focused " << target->errors().toStdString();
            return false;
        }
        keys = std::make_unique<Keyboard>(display);
        if (!keys->isOpen()) {
            ADD_FAILURE() << "no connection for the keys";
            return false;
        }
        return true;
    }
    Json call(const std::string& method, const Json& args = nullptr)
    {
        program->send(QByteArray::fromStdString(Json{{"call", method}, {"args", args}}.dump()));
        return program->next().value_or(Json{{"event", "no answer"}});
    }
    // What the target pasted after a key press.
    std::optional<std::string> pasted(int timeoutMs = 5000)
    {
        const std::optional<Json> line = target->next("pasted", timeoutMs);
        return line ? std::optional<std::string>(line->value("text", "")) : std::nullopt;
    }
};

#define SKIP_WITHOUT_TOOLS(desktop)                                                                           \
    SKIP_WITHOUT_DISPLAY((desktop).display);                                                                   \
    if (!hasXclip()) {                                                                                         \
        GTEST_SKIP() << "xclip is not installed";                                                             \
    }

Json reply(const char* method, const Json& result = nullptr)
{
    return Json{{"event", "reply"}, {"method", method}, {"result", result}};
}

} // namespace

TEST(ProtectedClipboardNative, SecretTextOnClipboardOnlyWithTheHint)
{
    Desktop d;
    SKIP_WITHOUT_TOOLS(d);
    ASSERT_TRUE(d.start());
    ASSERT_TRUE(copyWithXclip(d.display, QStringLiteral("primary"), "primary text"));
    EXPECT_EQ(d.call("copySensitive", "pw"), reply("copySensitive"));
    const QByteArray targets = xclip(d.display, {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                 QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
    const QList<QByteArray> names = targets.split('\n');
    EXPECT_TRUE(names.contains("UTF8_STRING")) << targets.toStdString();
    EXPECT_TRUE(names.contains("text/plain;charset=utf-8")) << targets.toStdString();
    EXPECT_TRUE(names.contains("x-kde-passwordManagerHint")) << targets.toStdString();
    EXPECT_EQ(xclip(d.display, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                QStringLiteral("x-kde-passwordManagerHint"), QStringLiteral("-o")}),
              "secret");
    EXPECT_EQ(xclip(d.display, {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("-o")}),
              "pw");
    EXPECT_EQ(clipboardText(d.display), "pw");
    EXPECT_EQ(xclip(d.display, {QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-o")}),
              "primary text");

    EXPECT_EQ(d.call("copySensitive", std::string("a\0b", 3)), reply("copySensitive"));
    EXPECT_EQ(clipboardText(d.display), "a");
    EXPECT_EQ(d.call("clearClipboard"), reply("clearClipboard"));
    EXPECT_EQ(clipboardText(d.display), "");
}

TEST(ProtectedClipboardNative, NoClipboardManagerGetsProtectedTextAtExit)
{
    for (const char* exit : {"fixture check", "normal exit", "terminateProcess"}) {
        SCOPED_TRACE(exit);
        Desktop d;
        SKIP_WITHOUT_TOOLS(d);
        Probe manager(d.display.environment(), {QStringLiteral("clipboard-manager")}, kTarget);
        const std::optional<Json> ready = manager.next("ready");
        ASSERT_TRUE(ready && ready->value("owner", false)) << manager.errors().toStdString();
        if (std::string(exit) == "fixture check") {
            // A plain copy is handed over at exit: the fake manager does see what it is given.
            Probe copier(d.display.environment(), {QStringLiteral("copy-plain"), QStringLiteral("plain")}, kTarget);
            ASSERT_TRUE(copier.next("ready"));
            copier.send("quit");
            ASSERT_TRUE(copier.process().waitForFinished(10000));
            const std::optional<Json> saved = manager.next("saved", 5000);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->value("text", Json()), "plain");
            continue;
        }
        ASSERT_TRUE(d.start());
        EXPECT_EQ(d.call("copySensitive", "secret-pw"), reply("copySensitive"));
        if (std::string(exit) == "normal exit") {
            d.program->send(R"({"quit": true})");
        } else {
            EXPECT_EQ(d.call("terminateProcess"), reply("terminateProcess"));
        }
        ASSERT_TRUE(d.program->process().waitForFinished(10000));
        EXPECT_EQ(d.program->process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(d.program->process().exitCode(), 0) << d.program->errors().toStdString();
        const std::optional<Json> saved = manager.next("saved", 1500);
        if (saved) {
            EXPECT_NE(saved->value("text", Json()), "secret-pw");
        }
        EXPECT_EQ(clipboardText(d.display), "");
    }
}

TEST(PasteWatchNative, CtrlVPastesTheUserNameAndThenThePassword)
{
    // The target fetches at once, and 300 ms after the keys.
    for (const int delayMs : {0, 300}) {
        SCOPED_TRACE(delayMs);
        Desktop d;
        SKIP_WITHOUT_TOOLS(d);
        ASSERT_TRUE(d.start(delayMs));
        Keyboard& keys = *d.keys;
        EXPECT_EQ(d.call("copyUsernamePassword", {{"username", "alice"}, {"password", "s3cret"}}),
                  reply("copyUsernamePassword", true));
        keys.press({XK_Control_L, XK_v});
        EXPECT_EQ(d.pasted(), "alice");
        ASSERT_TRUE(waitUntil([&] { return clipboardText(d.display) == "s3cret"; }, 3000));
        keys.press({XK_Control_L, XK_v});
        EXPECT_EQ(d.pasted(), "s3cret");
    }
}

TEST(PasteWatchNative, PastesThatWriteNoPassword)
{
    Desktop d;
    SKIP_WITHOUT_TOOLS(d);
    ASSERT_TRUE(d.start());
    Keyboard& keys = *d.keys;

    // Shift+Insert pastes, but is not watched.
    d.call("copyUsernamePassword", {{"username", "alice"}, {"password", "pw1"}});
    keys.press({XK_Shift_L, XK_Insert});
    EXPECT_EQ(d.pasted(), "alice");
    QThread::msleep(1200);
    EXPECT_EQ(clipboardText(d.display), "alice");

    // The clipboard changed before Ctrl+V.
    d.call("copyUsernamePassword", {{"username", "bob"}, {"password", "pw2"}});
    ASSERT_TRUE(copyWithXclip(d.display, QStringLiteral("clipboard"), "copied"));
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "copied");
    QThread::msleep(1200);
    EXPECT_EQ(clipboardText(d.display), "copied");

    // No password: the second paste is empty.
    d.call("copyUsernamePassword", {{"username", "carol"}});
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "carol");
    ASSERT_TRUE(waitUntil([&] { return clipboardText(d.display) != "carol"; }, 3000));
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "");
}

TEST(PasteWatchNative, CtrlVIsTheKeyThatGivesVInTheCurrentLayout)
{
    Desktop d;
    SKIP_WITHOUT_TOOLS(d);
    // A layout with V and K swapped, as the server's keyboard mapping. The connection
    // stays open: the server resets its keyboard when its last client leaves.
    Keyboard keys(d.display);
    ASSERT_TRUE(keys.isOpen());
    const KeyCode qwertyV = keys.code(XK_v);
    const KeyCode qwertyK = keys.code(XK_k);
    keys.remap(qwertyV, XK_k, XK_K);
    keys.remap(qwertyK, XK_v, XK_V);
    ASSERT_TRUE(d.start());
    ASSERT_NE(keys.code(XK_v), qwertyV) << "the layout did not change";

    d.call("copyUsernamePassword", {{"username", "alice"}, {"password", "pw"}});
    // The key where QWERTY has its V gives K now: no paste, no password.
    keys.pressCodes({keys.code(XK_Control_L), qwertyV});
    EXPECT_FALSE(d.pasted(1200));
    EXPECT_EQ(clipboardText(d.display), "alice");
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "alice");
    EXPECT_TRUE(waitUntil([&] { return clipboardText(d.display) == "pw"; }, 3000));
}

TEST(PasteWatchNative, TheWatchEndsFifteenSecondsAfterTheLastRequest)
{
    Desktop d;
    SKIP_WITHOUT_TOOLS(d);
    ASSERT_TRUE(d.start());
    Keyboard& keys = *d.keys;
    // Two requests 10 s apart: the second watch still runs after the first one's 15 s.
    d.call("copyUsernamePassword", {{"username", "first"}, {"password", "one"}});
    QThread::msleep(10'000);
    d.call("copyUsernamePassword", {{"username", "second"}, {"password", "two"}});
    QThread::msleep(7'000);
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "second");
    ASSERT_TRUE(waitUntil([&] { return clipboardText(d.display) == "two"; }, 3000));

    // Without Ctrl+V the watch is over after 15 s.
    d.call("copyUsernamePassword", {{"username", "third"}, {"password", "three"}});
    QThread::msleep(15'500);
    keys.press({XK_Control_L, XK_v});
    EXPECT_EQ(d.pasted(), "third");
    QThread::msleep(1200);
    EXPECT_EQ(clipboardText(d.display), "third");
}

TEST(QuickAccessNative, ForceForegroundRaisesOnlyOurOwnWindow)
{
    Desktop d(true);
    SKIP_WITHOUT_DISPLAY(d.display);
    // Another program's window of the same title is never raised or moved.
    Probe foreign(d.display.environment(), {QStringLiteral("quick-access")}, kTarget);
    ASSERT_TRUE(foreign.next("ready"));
    d.program = std::make_unique<Probe>(d.display.environment(), QStringList{QStringLiteral("application")});
    ASSERT_TRUE(d.program->next("ready")) << d.program->errors().toStdString();

    foreign.send("activate");
    ASSERT_TRUE(foreign.next("ready"));
    EXPECT_EQ(d.call("forceForegroundQuickAccessWindow"), reply("forceForegroundQuickAccessWindow"));
    EXPECT_EQ(d.call("moveAndCenterWindowToCursorScreenForWindows", {{"is_centered", true}}),
              reply("moveAndCenterWindowToCursorScreenForWindows"));
    QThread::msleep(500);
    foreign.send("state");
    const std::optional<Json> state = foreign.next("state");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->value("active", false)) << state->dump();

    // Never shown before: placed by its real frame once the window manager framed it,
    // and shown without taking the focus.
    d.program->send(R"({"quick": "create"})");
    ASSERT_TRUE(d.program->next("quick"));
    foreign.send("activate");
    ASSERT_TRUE(foreign.next("ready"));
    EXPECT_EQ(d.call("moveAndCenterWindowToCursorScreenForWindows", {{"is_centered", 1}}),
              reply("moveAndCenterWindowToCursorScreenForWindows"));
    QThread::msleep(800);
    d.program->send(R"({"quick": "state", "waitActive": false})");
    const std::optional<Json> first = d.program->next("quick");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->value("x", 0), (1920 - first->value("width", 0)) / 2) << first->dump();
    EXPECT_EQ(first->value("y", 0), (1080 - first->value("height", 0)) / 2) << first->dump();
    EXPECT_GT(first->value("height", 0), 200) << "framed by the window manager";
    EXPECT_FALSE(first->value("active", true)) << "shown without activation";

    // Our own window: raised above the foreign one.
    d.program->send(R"({"quick": "show"})");
    ASSERT_TRUE(d.program->next("quick"));
    foreign.send("activate");
    ASSERT_TRUE(foreign.next("ready"));
    EXPECT_EQ(d.call("forceForegroundQuickAccessWindow"), reply("forceForegroundQuickAccessWindow"));
    d.program->send(R"({"quick": "state"})");
    const std::optional<Json> quick = d.program->next("quick");
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->value("active", false)) << quick->dump();

    // Placed on the cursor's screen (1920 x 1080), centred, on top.
    EXPECT_EQ(d.call("moveAndCenterWindowToCursorScreenForWindows", {{"is_centered", "true"}}),
              reply("moveAndCenterWindowToCursorScreenForWindows"));
    QThread::msleep(500);
    d.program->send(R"({"quick": "state"})");
    const std::optional<Json> placed = d.program->next("quick");
    ASSERT_TRUE(placed);
    SCOPED_TRACE(placed->dump());
    EXPECT_EQ(placed->value("x", 0), (1920 - placed->value("width", 0)) / 2);
    EXPECT_EQ(placed->value("y", 0), (1080 - placed->value("height", 0)) / 2);
    EXPECT_TRUE(placed->value("onTop", false));
    foreign.send("state");
    const std::optional<Json> after = foreign.next("state");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->value("x", -1), state->value("x", -2)) << "the foreign window stays where it was";
}
