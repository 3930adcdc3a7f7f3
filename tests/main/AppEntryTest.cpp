#include "desktop/DesktopBaseView.h"
#include "main/AppEntry.h"
#include "main/WindowRole.h"

#include <QCoreApplication>
#include <QWidget>

#include "support/Async.h"
#include <gtest/gtest.h>

TEST(WindowRole, ChosenFromTheArguments)
{
    struct Case {
        QStringList arguments;
        WindowRole role;
    };
    const QString mw = QStringLiteral("multi_window");
    const Case cases[] = {
        {{}, WindowRole::main},
        {{QStringLiteral("atelion://open")}, WindowRole::main},
        {{QStringLiteral("x"), mw}, WindowRole::main},
        {{mw, QStringLiteral("1")}, WindowRole::emptySecondary},
        {{mw, QStringLiteral("1"), QString()}, WindowRole::emptySecondary},
        {{mw, QStringLiteral("1"), QStringLiteral("not json")}, WindowRole::emptySecondary},
        {{mw, QStringLiteral("1"), QStringLiteral(R"(["create_sub_window"])")}, WindowRole::emptySecondary},
        {{mw, QStringLiteral("1"), QStringLiteral(R"({"args1":"other"})")}, WindowRole::emptySecondary},
        {{mw, QStringLiteral("1"), QStringLiteral(R"({"args1":"create_sub_window"})")}, WindowRole::quickAccess},
        {{mw, QStringLiteral("1"), QStringLiteral(R"({"other":"telemetry_monitor"})")}, WindowRole::telemetryMonitor},
        {{mw, QStringLiteral("2"), QStringLiteral(R"({"a":"create_sub_window","b":"telemetry_monitor"})")},
         WindowRole::telemetryMonitor},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowRoleFromArguments(c.arguments), c.role) << c.arguments.join(QLatin1Char('|')).toStdString();
    }
}

TEST(AppEntry, TheMainWindowShowsTheDesktopBaseView)
{
    QWidget mainWindow;
    HostContext host{{&mainWindow}};
    appEntry({}, host);
    // The start-up runs on the event loop; the view comes with the root.
    ASSERT_TRUE(waitUntil([&] { return !mainWindow.findChildren<DesktopBaseView*>().isEmpty(); }));
    EXPECT_EQ(mainWindow.findChildren<DesktopBaseView*>().size(), 1);

    QWidget secondary;
    HostContext other{{&secondary}};
    appEntry({QStringLiteral("multi_window"), QStringLiteral("3")}, other);
    QCoreApplication::processEvents();
    EXPECT_TRUE(secondary.findChildren<DesktopBaseView*>().isEmpty());
}
