#include "core/Json.h"

#include "support/Async.h"
#include "support/TempHome.h"
#include "support/XvfbDisplay.h"

#include "ProbeProcess.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(QUENDUVAR_BIN_DIR "/quenduvar");

} // namespace

TEST(BringToFront, UnderAWindowManagerAndWithoutOne)
{
    for (const bool windowManager : {true, false}) {
        XvfbDisplay display({windowManager});
        SKIP_WITHOUT_DISPLAY(display);
        Probe probe(display.environment(), {QStringLiteral("bring-to-front")});
        const std::optional<Json> result = probe.next();
        ASSERT_TRUE(result) << probe.errors().toStdString();
        SCOPED_TRACE(result->dump());
        EXPECT_EQ(result->value("windowManager", !windowManager), windowManager);
        EXPECT_TRUE(result->value("a", false));
        EXPECT_TRUE(result->value("b", false));
        EXPECT_TRUE(result->value("activeAgainUnchanged", false));
        EXPECT_TRUE(result->value("closedUnchanged", false));
        EXPECT_TRUE(result->value("hidden", false));
        if (windowManager) {
            EXPECT_TRUE(result->value("minimized", false));
        }
    }
}

TEST(HostWindow, RealProcessesCloseHidesAndASecondStartHandsOverToTheHiddenOrMinimisedWindow)
{
    XvfbDisplay display({true});
    SKIP_WITHOUT_DISPLAY(display);
    TempHome home;
    Probe first(display.environment(), {QStringLiteral("first-instance")});
    ASSERT_TRUE(first.next("ready")) << first.errors().toStdString();

    // The frame's close button: the window hides and the module hears of it.
    first.send("close");
    const std::optional<Json> closed = first.next("closeSent");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->value("hidden", false));
    EXPECT_EQ(first.next("onWindowClose"), (Json{{"event", "onWindowClose"}, {"args", false}}));

    for (const char* state : {"hidden", "minimize"}) {
        SCOPED_TRACE(state);
        if (std::string(state) == "minimize") {
            first.send("minimize");
            ASSERT_TRUE(first.next("minimized"));
        }
        QProcess second;
        second.setProcessEnvironment(display.environment());
        second.start(kProgram, {QStringLiteral("atelion://x")});
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(first.next("links"), (Json{{"event", "links"}, {"links", {"atelion://x"}}}));
        const std::optional<Json> active = first.next("active");
        ASSERT_TRUE(active);
        EXPECT_EQ(*active, (Json{{"event", "active"}, {"active", true}, {"visible", true}, {"minimized", false}}));
        first.send("hide");
        ASSERT_TRUE(first.next("hidden"));
    }
}

TEST(NativeSplash, UnderXvfbAtOneAndAHalfScale)
{
    XvfbDisplay display({true});
    SKIP_WITHOUT_DISPLAY(display);
    QTemporaryDir dir;
    struct Case {
        const char* locale;
        const char* loading;
    };
    const Case cases[] = {
        {"fr_CA", "Chargement de l'application..."},
        {"pt_BR", "Loading application..."},
        {"zh_CN", "正在加载应用程序..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcessEnvironment env = display.environment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
        const QString shot = dir.filePath(QString::fromLatin1(c.locale) + QStringLiteral(".png"));
        Probe probe(env, {QStringLiteral("splash"), QString::fromLatin1(c.locale), shot});
        const std::optional<Json> r = probe.next();
        ASSERT_TRUE(r) << probe.errors().toStdString();
        SCOPED_TRACE(r->dump());
        EXPECT_EQ(r->value("loading", ""), c.loading);
        EXPECT_EQ(r->value("width", 0), 780);
        EXPECT_EQ(r->value("height", 0), 480);
        EXPECT_EQ(r->value("x", 0), (r->value("screenWidth", 0) - 780) / 2);
        EXPECT_EQ(r->value("y", 0), (r->value("screenHeight", 0) - 480) / 2);
        EXPECT_TRUE(r->value("activeUnchanged", false)) << "the splash takes no focus";
        EXPECT_FALSE(r->value("splashActive", true));
        // Task bars list no splash windows.
        const Json types = r->value("types", Json::array());
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.front(), "splash");
        EXPECT_GT(r->value("progress", 0.0), 0.0);
        ASSERT_TRUE(r->value("saved", false));

        // The screenshot, in logical pixels: the panel, the title, the version line and the bar.
        QImage image(shot);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(780, 480));
        const auto at = [&image](int x, int y) { return image.pixelColor(qRound(x * 1.5), qRound(y * 1.5)); };
        const auto anyIn = [&](QRect area, const std::function<bool(QColor)>& test) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (test(at(x, y))) {
                        return true;
                    }
                }
            }
            return false;
        };
        const QColor background(12, 17, 29);
        EXPECT_NE(at(20, 160), background) << "picture panel";
        EXPECT_EQ(at(400, 150), background) << "plain background right of the texts";
        EXPECT_TRUE(anyIn(QRect(228, 35, 120, 30), [](QColor p) { return p.lightness() > 200; })) << "white title";
        EXPECT_TRUE(anyIn(QRect(228, 90, 150, 16), [](QColor p) {
            return p.lightness() > 60 && std::abs(p.red() - p.blue()) < 12;
        })) << "grey version line";
        EXPECT_EQ(at(228 + 250, 320 - 37).rgb(), QColor(51, 51, 51).rgb()) << "bar track";
    }
}
