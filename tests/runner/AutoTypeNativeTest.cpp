#include "support/XvfbDisplay.h"

#include "ProbeProcess.h"

#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

namespace {

const QString kTarget = QStringLiteral(QUENDUVAR_BIN_DIR "/paste_target");

QByteArray run(const XvfbDisplay& display, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(display.environment());
    process.start(program, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

// The whole keyboard description of the server, to compare before and after.
QByteArray keymap(const XvfbDisplay& display)
{
    return run(display, QStringLiteral("xkbcomp"), {QStringLiteral("-xkb"), display.display(), QStringLiteral("-")});
}

bool hasXkbTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xkbcomp")).isEmpty();
}

// The program with a sign-in form (or two) beside it, on a display of its own.
struct Desktop {
    XvfbDisplay display;
    std::unique_ptr<Probe> program;
    std::vector<std::unique_ptr<Probe>> forms;

    explicit Desktop(bool windowManager = true) : display({windowManager}) {}

    bool startProgram()
    {
        program = std::make_unique<Probe>(display.environment(), QStringList{QStringLiteral("application")});
        if (!program->next("ready")) {
            ADD_FAILURE() << program->errors().toStdString();
            return false;
        }
        return true;
    }
    // A new form, in front; its window id.
    std::optional<quint64> openForm()
    {
        forms.push_back(std::make_unique<Probe>(display.environment(), QStringList{QStringLiteral("fields")}, kTarget));
        const std::optional<Json> ready = forms.back()->next("ready");
        if (!ready || !ready->value("active", false)) {
            ADD_FAILURE() << "form not in front " << forms.back()->errors().toStdString();
            return std::nullopt;
        }
        return ready->value("window", quint64(0));
    }
    void send(const Json& command) { program->send(QByteArray::fromStdString(command.dump())); }
    Json autoType(const Json& args, int timeoutMs = 30000)
    {
        send(Json{{"call", "autoType"}, {"args", args}});
        return next("reply", timeoutMs);
    }
    Json next(const std::string& event, int timeoutMs = 30000)
    {
        return program->next(event, timeoutMs).value_or(Json{{"event", "no answer"}});
    }
    Json state(size_t form)
    {
        forms[form]->send("state");
        return forms[form]->next("state").value_or(Json());
    }
    // The key events a form received (none arrive later than waitMs after the call).
    std::vector<Json> keys(size_t form, int waitMs = 300)
    {
        std::vector<Json> found;
        while (std::optional<Json> key = forms[form]->next("key", waitMs)) {
            found.push_back(*key);
        }
        return found;
    }
};

Json replied(const Json& result)
{
    return Json{{"event", "reply"}, {"method", "autoType"}, {"result", result}};
}

Json fields(const std::string& first, const std::string& second)
{
    return Json::array({first, second});
}

} // namespace

TEST(AutoTypeNative, CommandsFillTheFormAndPressTheirKeys)
{
    for (const bool windowManager : {true, false}) {
        SCOPED_TRACE(windowManager ? "with a window manager" : "input focus only");
        Desktop d(windowManager);
        SKIP_WITHOUT_DISPLAY(d.display);
        ASSERT_TRUE(d.startProgram());
        const std::optional<quint64> form = d.openForm();
        ASSERT_TRUE(form);
        EXPECT_EQ(d.autoType({{"username", "alice"}, {"password", "s3cr3t"}, {"targetWindow", *form},
                              {"commands", {"{USERNAME}", "{TAB}", "{PASSWORD}", "{ENTER}"}}, {"pause", "0"}}),
                  replied(true));
        const std::optional<Json> enter = d.forms[0]->next("enter", 5000);
        ASSERT_TRUE(enter);
        EXPECT_EQ((*enter)["fields"], fields("alice", "s3cr3t"));
    }
}

TEST(AutoTypeNative, PausesFollowEveryTokenAndUnknownTokensPressNothing)
{
    Desktop d;
    SKIP_WITHOUT_DISPLAY(d.display);
    ASSERT_TRUE(d.startProgram());
    struct Case {
        const char* name;
        Json args;
        std::string typed;
        // The least time between the last key of "ab" and the first of "cd".
        int gapMs;
    };
    const Case cases[] = {
        {"no commands, no pause", {{"username", "ab"}, {"password", "cd"}}, "abcd", 200},
        {"lower-case tab token",
         {{"username", "ab"}, {"password", "cd"}, {"commands", {"{USERNAME}", "{tab}", "{PASSWORD}"}}, {"pause", "150"}},
         "abcd",
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.forms.clear();
        const std::optional<quint64> form = d.openForm();
        ASSERT_TRUE(form);
        Json args = c.args;
        args["targetWindow"] = *form;
        EXPECT_EQ(d.autoType(args), replied(true));
        const std::vector<Json> keys = d.keys(0);
        ASSERT_EQ(keys.size(), 4u);
        std::string typed;
        for (const Json& key : keys) {
            typed += key.value("text", "");
            EXPECT_EQ(key.value("field", -1), 0) << "no Tab moved the focus";
        }
        EXPECT_EQ(typed, c.typed);
        EXPECT_GE(keys[2].value("ms", 0) - keys[1].value("ms", 0), c.gapMs);
        EXPECT_EQ(d.state(0)["fields"], fields(c.typed, ""));
        EXPECT_FALSE(d.forms[0]->next("enter", 100)) << "nothing else pressed";
    }
}

TEST(AutoTypeNative, EveryCharacterArrivesUnderEachLayoutAndTheKeymapIsRestored)
{
    Desktop d;
    SKIP_WITHOUT_DISPLAY(d.display);
    if (!hasXkbTools()) {
        GTEST_SKIP() << "setxkbmap and xkbcomp (x11-xkb-utils) are not installed";
    }
    ASSERT_TRUE(d.startProgram());
    // Plain and shifted keys, a space, AltGr keys and dead-key letters of the German
    // layout, a character outside the BMP, and letters neither layout has (one of them
    // upper-case, which a one-symbol mapping would turn to lower case).
    const std::string text = "aZ1!@ \xc3\x9f\xe2\x82\xac\xc3\xa9\xf0\x9f\x98\x80\xc5\x81\xd0\xb6\xd0\xb6z";
    for (const char* layout : {"us", "de"}) {
        SCOPED_TRACE(layout);
        run(d.display, QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QString::fromLatin1(layout)});
        const QByteArray before = keymap(d.display);
        ASSERT_FALSE(before.isEmpty());
        d.forms.clear();
        const std::optional<quint64> form = d.openForm();
        ASSERT_TRUE(form);
        EXPECT_EQ(d.autoType({{"username", text}, {"targetWindow", *form}, {"commands", {"{USERNAME}"}}, {"pause", "0"}}),
                  replied(true));
        EXPECT_EQ(d.state(0)["fields"], fields(text, ""));
        EXPECT_EQ(keymap(d.display), before);
    }
}

TEST(AutoTypeNative, NothingReachesAWindowThatIsNotTheTarget)
{
    Desktop d;
    SKIP_WITHOUT_DISPLAY(d.display);
    ASSERT_TRUE(d.startProgram());
    const std::optional<quint64> behind = d.openForm();
    const std::optional<quint64> front = d.openForm();
    ASSERT_TRUE(behind && front);
    for (const quint64 target : {*behind, quint64(0x7ffffff)}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(d.autoType({{"username", "u"}, {"password", "p"}, {"targetWindow", target}}), replied(false));
        EXPECT_TRUE(d.keys(0).empty());
        EXPECT_TRUE(d.keys(1).empty());
    }

    // The focus moves to another window during the pause after the user name: the
    // password goes nowhere, and the UI thread keeps running meanwhile.
    d.forms[0]->send("activate");
    ASSERT_TRUE(d.forms[0]->next("ready"));
    d.send({{"call", "autoType"},
            {"args", {{"username", "user"}, {"password", "pw"}, {"targetWindow", *behind},
                      {"commands", {"{USERNAME}", "{PASSWORD}"}}, {"pause", "1500"}}}});
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(d.forms[0]->next("key", 5000)) << "user name key " << i;
    }
    std::vector<int> ticks;
    for (int i = 0; i < 2; ++i) {
        d.send({{"ticks", true}});
        const Json line = d.program->next().value_or(Json());
        ASSERT_EQ(line.value("event", ""), "ticks") << "answered before the typing ended: " << line.dump();
        ticks.push_back(line.value("count", 0));
        QThread::msleep(200);
    }
    EXPECT_GT(ticks[1], ticks[0]);
    d.forms[1]->send("activate");
    ASSERT_TRUE(d.forms[1]->next("ready"));
    EXPECT_EQ(d.next("reply"), replied(false));
    EXPECT_EQ(d.state(0)["fields"], fields("user", ""));
    EXPECT_EQ(d.state(1)["fields"], fields("", ""));
}

TEST(AutoTypeNative, HeldModifiersStopTypingAfterASecondAndCapsLockChangesNothing)
{
    Desktop d;
    SKIP_WITHOUT_DISPLAY(d.display);
    ASSERT_TRUE(d.startProgram());
    const std::optional<quint64> form = d.openForm();
    ASSERT_TRUE(form);
    Display* keys = XOpenDisplay(d.display.display().toLocal8Bit().constData());
    ASSERT_NE(keys, nullptr);
    const KeyCode control = XKeysymToKeycode(keys, XK_Control_L);
    XTestFakeKeyEvent(keys, control, True, CurrentTime);
    XSync(keys, False);
    // Ctrl held: "a" would select all, "x" cut it.
    EXPECT_EQ(d.autoType({{"username", "ax"}, {"targetWindow", *form}}), replied(false));
    XTestFakeKeyEvent(keys, control, False, CurrentTime);
    XSync(keys, False);
    d.keys(0);
    EXPECT_EQ(d.autoType({{"username", "ax"}, {"targetWindow", *form}}), replied(true));
    EXPECT_EQ(d.state(0)["fields"], fields("ax", ""));

    // With Caps Lock on, letters still arrive in the case they were given.
    const KeyCode capsLock = XKeysymToKeycode(keys, XK_Caps_Lock);
    XTestFakeKeyEvent(keys, capsLock, True, CurrentTime);
    XTestFakeKeyEvent(keys, capsLock, False, CurrentTime);
    XSync(keys, False);
    EXPECT_EQ(d.autoType({{"username", "bY1!\xd0\xb6"}, {"targetWindow", *form}}), replied(true));
    EXPECT_EQ(d.state(0)["fields"], fields("axbY1!\xd0\xb6", ""));
    XkbStateRec state{};
    XkbGetState(keys, XkbUseCoreKbd, &state);
    EXPECT_NE(state.locked_mods & LockMask, 0u) << "Caps Lock is on again";
    XCloseDisplay(keys);
}
