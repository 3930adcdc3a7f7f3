#include "PlatformServices.h"
#include "SecondaryWindows.h"

#include "core/MethodChannel.h"
#include "core/SecureValueStore.h"
#include "main/Bootstrap.h"
#include "services/LocalAuthentication.h"
#include "services/linux/ArgumentHandOver.h"
#include "services/linux/QtWindowManager.h"
#include "services/UrlLauncher.h"

#include "support/Async.h"
#include "support/PlatformDoubles.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SecondaryWindows, AQuickAccessWindowGetsOnlyItsWindowsServices)
{
    TempHome home;
    SecondaryWindows windows;
    const QString argument = QStringLiteral(R"({"args1":"create_sub_window"})");
    const int id = windows.createWindow(argument);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(windows.windowIds(), QList<int>{1});

    // The module's start of that window sees exactly three services and no channel hub.
    BootstrapContext& context = currentBootstrapContext();
    EXPECT_EQ(context.arguments, (QStringList{QStringLiteral("multi_window"), QStringLiteral("1"), argument}));
    const HostContext& host = context.host;
    EXPECT_EQ(host.hostWindow, windows.window(id));
    ASSERT_NE(host.windowManager, nullptr);
    ASSERT_NE(host.secureStorage, nullptr);
    ASSERT_NE(host.localAuthentication, nullptr);
    EXPECT_EQ(host.channels, nullptr);
    EXPECT_EQ(host.handOver, nullptr);
    EXPECT_EQ(host.screens, nullptr);
    EXPECT_EQ(host.connectivity, nullptr);
    EXPECT_EQ(host.urlLauncher, nullptr);
    EXPECT_EQ(host.multiWindow, nullptr);
    ASSERT_TRUE(waitUntil([&] { return context.role == WindowRole::quickAccess; }));

    // Local authentication is there and reports unavailable; nothing is asked.
    EXPECT_FALSE(runTask(host.localAuthentication->isDeviceSupported()));
    EXPECT_FALSE(runTask(host.localAuthentication->canCheckBiometrics()));
    EXPECT_FALSE(runTask(host.localAuthentication->authenticate(QStringLiteral("unlock"))));
    // Its window management drives its own window.
    host.windowManager->show();
    EXPECT_TRUE(windows.window(id)->isVisible());
    windows.closeWindow(id);
    EXPECT_FALSE(windows.window(id)->isVisible());

    // Secure storage reaches the same protected file as every other instance.
    runTask(host.secureStorage->write(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(runTask(SecureValueStore::create()->read(QStringLiteral("k"))), QStringLiteral("v"));
}

TEST(PlatformServices, TheMainWindowAlsoGetsTheChannelsAndTheProgramWideServices)
{
    QWidget window;
    MethodChannelHub channels;
    auto handOver = std::make_shared<ArgumentHandOver>(QStringList{QStringLiteral("atelion://start")});
    const HostContext host = PlatformServices::forMainWindow(&window, &channels, handOver);
    EXPECT_EQ(host.hostWindow, &window);
    EXPECT_EQ(host.channels, &channels);
    EXPECT_EQ(host.handOver, handOver);
    EXPECT_EQ(host.handOver->initialLinks(), QStringList{QStringLiteral("atelion://start")});
    for (const bool present : {host.windowManager != nullptr, host.secureStorage != nullptr,
                               host.localAuthentication != nullptr, host.screens != nullptr,
                               host.connectivity != nullptr, host.urlLauncher != nullptr,
                               host.multiWindow != nullptr}) {
        EXPECT_TRUE(present);
    }
    ASSERT_TRUE(host.screens->primaryScreen().has_value());
    EXPECT_FALSE(host.screens->cursorPosition().has_value()) << "the offscreen desktop has no pointer";
}

TEST(HandOverService, OnlyLinksOfTheProgramsSchemeAreEmitted)
{
    ArgumentHandOver handOver({QStringLiteral("--flag"), QStringLiteral("atelion://a"), QStringLiteral("ATELION:b")});
    EXPECT_EQ(handOver.initialLinks(), (QStringList{QStringLiteral("atelion://a"), QStringLiteral("ATELION:b")}));
    QSignalSpy spy(&handOver, &HandOverService::linksReceived);

    struct Case {
        QStringList arguments;
        QStringList links;
    };
    const Case cases[] = {
        {{QStringLiteral("atelion://x")}, {QStringLiteral("atelion://x")}},
        {{QStringLiteral("atelion://x?id=1&t=2"), QString(), QStringLiteral("atelion:y")},
         {QStringLiteral("atelion://x?id=1&t=2"), QStringLiteral("atelion:y")}},
        {{QStringLiteral("atelionx://no"), QStringLiteral("https://atelion:1"), QStringLiteral(" atelion://lead")}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        spy.clear();
        handOver.receive(c.arguments);
        if (c.links.isEmpty()) {
            EXPECT_EQ(spy.count(), 0) << c.arguments.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toStringList(), c.links);
        }
    }
}

TEST(UrlLauncher, OnlyWebAndMailLinksAreOpened)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://Example.com", true},
        {"mailto:someone@example.com", true},
        {"http://", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"atelion://open", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& [text, allowed] : cases) {
        RecordingUrlLauncher launcher;
        const QUrl url(QString::fromLatin1(text));
        EXPECT_EQ(launcher.launch(url), allowed) << text;
        EXPECT_EQ(launcher.opened.size(), allowed ? 1 : 0) << text;
    }
}

TEST(QtWindowManager, ReportsTheWindowEventsAndPreventsTheCloseWhenAsked)
{
    QWidget window;
    QtWindowManager manager(&window);
    QStringList events;
    QObject::connect(&manager, &WindowManager::windowEvent,
                     [&events](WindowEvent e) { events << WindowManager::eventName(e); });
    const auto clearAfter = [&events](const std::function<void()>& step) {
        events.clear();
        step();
        QCoreApplication::processEvents();
        return events;
    };

    EXPECT_TRUE(clearAfter([&] { manager.show(); }).contains(QStringLiteral("show")));
    EXPECT_TRUE(manager.isVisible());
    EXPECT_TRUE(clearAfter([&] { manager.maximize(); }).contains(QStringLiteral("maximize")));
    EXPECT_TRUE(manager.isMaximized());
    EXPECT_TRUE(clearAfter([&] { manager.unmaximize(); }).contains(QStringLiteral("unmaximize")));
    EXPECT_TRUE(clearAfter([&] { manager.setFullScreen(true); }).contains(QStringLiteral("enter-full-screen")));
    EXPECT_TRUE(manager.isFullScreen());
    EXPECT_TRUE(clearAfter([&] { manager.setFullScreen(false); }).contains(QStringLiteral("leave-full-screen")));
    EXPECT_TRUE(clearAfter([&] { manager.minimize(); }).contains(QStringLiteral("minimize")));
    EXPECT_TRUE(manager.isMinimized());
    EXPECT_TRUE(clearAfter([&] { manager.restore(); }).contains(QStringLiteral("restore")));
    EXPECT_FALSE(manager.isMinimized());
    EXPECT_TRUE(clearAfter([&] { manager.setSize(QSize(1100, 900)); }).contains(QStringLiteral("resized")));
    EXPECT_EQ(manager.size(), QSize(1100, 900));

    manager.setAlwaysOnTop(true);
    EXPECT_TRUE(manager.isAlwaysOnTop());
    EXPECT_TRUE(manager.isVisible()) << "changing the flag keeps the window shown";

    // A prevented close only reports; otherwise the window's own close runs.
    manager.setPreventClose(true);
    EXPECT_EQ(clearAfter([&] { window.close(); }), QStringList{QStringLiteral("close")});
    EXPECT_TRUE(window.isVisible());
    manager.setPreventClose(false);
    EXPECT_TRUE(clearAfter([&] { window.close(); }).contains(QStringLiteral("hide")));
    EXPECT_FALSE(window.isVisible());
}
