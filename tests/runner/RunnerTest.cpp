#include "HostWindow.h"
#include "ModuleArguments.h"
#include "SingleInstance.h"

#include "core/AppPaths.h"
#include "core/LogHelper.h"
#include "core/MethodChannel.h"

#include "support/Async.h"
#include "support/TempHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kProgram = QStringLiteral(QUENDUVAR_BIN_DIR "/quenduvar");

// The program in the current (temporary) home, without a screen.
void prepare(QProcess& process)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProgram(kProgram);
}

bool serverAnswers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(200);
}

// Stops a program the test started and waits for it.
struct ProcessGuard {
    QProcess& process;
    ~ProcessGuard()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

} // namespace

TEST(ModuleArguments, DecodedAsUtf8InOrder)
{
    const char* none[] = {"quenduvar"};
    EXPECT_TRUE(moduleArguments(1, none).isEmpty());

    const char* args[] = {"quenduvar", "atelion://open?id=1&x=%20", "\xF0\x9D\x84\x9E clef", "bad\xC3", ""};
    const QStringList got = moduleArguments(5, args);
    EXPECT_EQ(got, (QStringList{QStringLiteral("atelion://open?id=1&x=%20"),
                                QString::fromUtf16(u"\U0001D11E clef"), QString(), QString()}));
}

TEST(HostWindow, CloseHidesAndTellsTheModule)
{
    MethodChannelHub channels;
    QList<Json> calls;
    HostWindow window(&channels);
    ASSERT_TRUE(window.open({}));
    // The module installs its handler once the program has opened the channel.
    channels.channel(MethodChannelHub::kApplication)
        .setModuleHandler([&calls](const QString& method, const Json& args) -> QCoro::Task<Json> {
            calls.append(Json{{"method", method.toStdString()}, {"args", args}});
            co_return Json();
        });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quenduvar Password Manager"));
    EXPECT_EQ(window.size(), QSize(1280, 720));
    window.show();
    ASSERT_TRUE(window.isVisible());

    EXPECT_FALSE(window.close()) << "the close is refused";
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (Json{{"method", "onWindowClose"}, {"args", false}}));

    window.bringToFront();
    EXPECT_TRUE(window.isVisible());

    // Without a module handler the close still only hides.
    MethodChannelHub empty;
    HostWindow bare(&empty);
    ASSERT_TRUE(bare.open({}));
    bare.show();
    bare.close();
    EXPECT_FALSE(bare.isVisible());
}

TEST(SingleInstance, ASecondStartHandsItsArgumentsToTheRunningOneAndExitsWithOne)
{
    TempHome home;
    // This test process is the running instance; its window is hidden.
    SingleInstance running;
    ASSERT_TRUE(running.listen());
    HostWindow window(nullptr);
    QObject::connect(&running, &SingleInstance::argumentsReceived, &window, &HostWindow::bringToFront);
    QList<QStringList> received;
    QObject::connect(&running, &SingleInstance::argumentsReceived,
                     [&received](const QStringList& args) { received.append(args); });

    QProcess second;
    ProcessGuard guard{second};
    prepare(second);
    const QStringList args{QStringLiteral("atelion://open?id=42"), QString::fromUtf16(u"caf\u00E9 \U0001D11E"),
                           QStringLiteral("line\nbreak")};
    second.setArguments(args);
    second.start();
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], args);
    EXPECT_TRUE(window.isVisible()) << "the running window came to the front";
}

TEST(SingleInstance, TwoProgramsOnlyTheFirstKeepsRunning)
{
    TempHome home;
    const QString name = SingleInstance::defaultServerName();
    QProcess first;
    ProcessGuard firstGuard{first};
    prepare(first);
    first.start();
    ASSERT_TRUE(waitUntil([&] { return serverAnswers(name) || first.state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    QProcess second;
    ProcessGuard secondGuard{second};
    prepare(second);
    second.setArguments({QStringLiteral("--from-second")});
    second.start();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);

    // A start in another home is a separate instance.
    TempHome other;
    EXPECT_NE(SingleInstance::defaultServerName(), name);
}

TEST(SingleInstance, AStaleSocketIsTakenOver)
{
    TempHome home;
    {
        // A file nobody answers on stands in for a socket left behind.
        QString path = SingleInstance::defaultServerName();
        if (!path.startsWith(QLatin1Char('/'))) {
            path = QDir::tempPath() + QLatin1Char('/') + path;
        }
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance instance;
    EXPECT_FALSE(instance.handOver({QStringLiteral("x")}, 500));
    EXPECT_TRUE(instance.listen());
    SingleInstance second;
    EXPECT_FALSE(second.listen()) << "the name is held by a running instance";

    // A connection that sends nothing, or garbage, is ignored.
    int handOvers = 0;
    QObject::connect(&instance, &SingleInstance::argumentsReceived, [&handOvers] { ++handOvers; });
    for (const QByteArray& junk : {QByteArray(), QByteArray("not json\n"), QByteArray("[1,2]\n")}) {
        QLocalSocket socket;
        socket.connectToServer(instance.serverName());
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(junk);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        waitUntil([] { return false; }, 100);
    }
    EXPECT_EQ(handOvers, 0);
}

namespace {

// Every file and folder under `root` that group or others may read, write or enter,
// but for those in `before`.
std::string openToOthers(const QString& root, const QStringList& before = {})
{
    std::string found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISLNK(st.st_mode) && !S_ISSOCK(st.st_mode)
            && (st.st_mode & 077) != 0 && !before.contains(path)) {
            found += QStringLiteral("%1 %2\n").arg(st.st_mode & 0777, 3, 8).arg(path).toStdString();
        }
    }
    return found;
}

QStringList entriesUnder(const QString& root)
{
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        all << it.next();
    }
    return all;
}

} // namespace

TEST(ProgramStart, WhatTheProgramCreatesInAnEmptyHomeIsItsUsersAlone)
{
    TempHome home;
    const QStringList before = entriesUnder(home.path()); // the home's own folders
    QProcess program;
    ProcessGuard guard{program};
    prepare(program);
    program.start();
    // Running, with its log and its settings written.
    ASSERT_TRUE(waitUntil([&] {
        return program.state() == QProcess::NotRunning
            || (QFileInfo::exists(LogHelper::getLogFilePath()) && QFileInfo::exists(AppPaths::applicationSupportDir()));
    }, 30000));
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    waitUntil([] { return false; }, 3000); // let the start-up finish its writes
    program.kill();
    program.waitForFinished(5000);
    EXPECT_EQ(openToOthers(home.path(), before), "");
    EXPECT_FALSE(entriesUnder(home.path()).size() == before.size()) << "the program created nothing";
}

TEST(ProgramStart, ADeeplyNestedConfigurationIsLoggedAndTheProgramRuns)
{
    TempHome home;
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    QDir().mkpath(AppPaths::roamingDir());
    QFile config(AppPaths::roamingDir() + QStringLiteral("/Config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("{\"configs\":{\"x\":" + deep + "}}");
    config.close();

    QProcess program;
    ProcessGuard guard{program};
    prepare(program);
    program.start();
    const auto logged = [] {
        QFile log(LogHelper::getLogFilePath());
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("nested deeper than 256 levels");
    };
    ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning || logged(); }, 30000));
    EXPECT_TRUE(logged());
    waitUntil([] { return false; }, 1000);
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
}
