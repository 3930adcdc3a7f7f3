#include "AutoType.h"
#include "AutoTypeFollowUp.h"

#include "support/Async.h"

#include <QCoreApplication>
#include <X11/keysym.h>
#include <gtest/gtest.h>

TEST(AutoType, PauseIsReadLikeAThirtyTwoBitStrtol)
{
    struct Case {
        Json pause;
        int expected;
    };
    const Case cases[] = {
        {" 12x", 12},
        {"\t\n+7", 7},
        {"0", 0},
        {"x", 200},
        {"", 200},
        {"  ", 200},
        {"-", 200},
        {"+-3", 200},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 200},
        {"-2147483649", 200},
        {"99999999999", 200},
        {"000000000000000000000042", 42},
        {150, 200},
        {nullptr, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause.dump());
        EXPECT_EQ(AutoTypeRequest::pauseOf(Json{{"pause", c.pause}}), c.expected);
    }
    EXPECT_EQ(AutoTypeRequest::pauseOf(Json::object()), 200) << "absent";
}

TEST(AutoType, ArgumentsOfOtherTypesFallBackAndNonStringCommandsAreSkipped)
{
    const AutoTypeRequest full = AutoTypeRequest::fromArguments(
        Json{{"username", "j\xc3\xb6rg"}, {"password", std::string("p\0w", 3)}, {"targetWindow", 4194311},
             {"commands", Json::array({"{USERNAME}", 5, nullptr, "{tab}", Json::array({"{ENTER}"}), "{PASSWORD}"})},
             {"pause", "0"}});
    EXPECT_EQ(full.username, QStringLiteral("j\u00f6rg"));
    EXPECT_EQ(full.password, QString(QStringLiteral("p")) + QChar(0) + QStringLiteral("w")) << "full length";
    EXPECT_EQ(full.targetWindow, 4194311u);
    EXPECT_EQ(full.commands, (QStringList{"{USERNAME}", "{tab}", "{PASSWORD}"}));
    EXPECT_EQ(full.pauseMs, 0);

    const AutoTypeRequest odd = AutoTypeRequest::fromArguments(
        Json{{"username", 1}, {"password", Json::array()}, {"targetWindow", "42"}, {"commands", "{TAB}"}});
    EXPECT_TRUE(odd.username.isEmpty());
    EXPECT_TRUE(odd.password.isEmpty());
    EXPECT_EQ(odd.targetWindow, 0u);
    EXPECT_TRUE(odd.commands.isEmpty());
    EXPECT_EQ(odd.pauseMs, 200);
    // Invalid UTF-8 becomes U+FFFD rather than cutting the text.
    EXPECT_EQ(AutoTypeRequest::fromArguments(Json{{"username", "a\xff" "b"}}).username, QStringLiteral("a\ufffdb"));
}

TEST(AutoType, KeyTokensAreComparedExactly)
{
    struct Case {
        const char* token;
        std::uint32_t keysym;
    };
    const Case cases[] = {
        {"{TAB}", XK_Tab},       {"{ENTER}", XK_Return}, {"{INSERT}", XK_Insert}, {"{DELETE}", XK_Delete},
        {"{SPACE}", XK_space},   {"{ESC}", XK_Escape},   {"{tab}", 0},            {"TAB", 0},
        {"{TAB} ", 0},           {"{USERNAME}", 0},      {"{ESCAPE}", 0},         {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(autoTypeKeyForToken(QString::fromLatin1(c.token)), c.keysym);
    }
}

TEST(AutoTypeFollowUp, BringsTheTargetBackAtMostTwiceAndStopsWhenDone)
{
    constexpr WId kTarget = 7, kMain = 9, kOther = 11;
    struct Case {
        const char* name;
        // What is in front at each pass (repeating the last).
        std::vector<WId> active;
        bool targetGone;
        int expectedRequests;
        int expectedPasses;
    };
    const Case cases[] = {
        {"target stays in front", {kTarget}, false, 0, 6},
        {"taken once, back after the request", {kOther, kTarget}, false, 1, 2},
        {"never given back", {kOther}, false, 2, 2},
        {"target gone", {kOther}, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int passes = 0;
        int requests = 0;
        AutoTypeFollowUp::Window window;
        window.exists = [&](WId w) { return w == kMain || (w == kTarget && !c.targetGone); };
        window.active = [&] {
            const WId front = c.active[std::min<size_t>(passes, c.active.size() - 1)];
            ++passes;
            return front;
        };
        window.bringToFront = [&](WId w) {
            EXPECT_EQ(w, kTarget);
            ++requests;
        };
        QObject owner;
        QPointer<AutoTypeFollowUp> followUp = AutoTypeFollowUp::start(kTarget, kMain, window, &owner);
        ASSERT_TRUE(waitUntil([&] { return followUp.isNull(); }, 3000)) << "the follow-up ends by itself";
        EXPECT_EQ(requests, c.expectedRequests);
        if (!c.targetGone) {
            EXPECT_EQ(passes, c.expectedPasses);
        } else {
            EXPECT_EQ(passes, 0) << "nothing read once the target is gone";
        }
    }
}
