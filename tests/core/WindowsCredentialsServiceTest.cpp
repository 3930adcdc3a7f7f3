#include "core/WindowsCredentialsService.h"
#include "osauth/AccountPasswordCheck.h"

#include "support/Async.h"

#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>

namespace {

// Records every check and answers from a fixed password; can take its time.
struct CheckLog {
    std::atomic<int> checks{0};
    std::atomic<bool> onMainThread{false};
    QString user = QStringLiteral("ann");
    QString password = QStringLiteral("right");
    int delayMs = 0;
};

class RecordingCheck : public AccountPasswordCheck {
public:
    explicit RecordingCheck(CheckLog& log) : m_log(log) {}
    QString currentUserName() const override { return m_log.user; }
    bool verify(const QString& password) override
    {
        ++m_log.checks;
        if (QThread::currentThread() == qApp->thread()) {
            m_log.onMainThread = true;
        }
        if (m_log.delayMs > 0) {
            QThread::msleep(static_cast<unsigned long>(m_log.delayMs));
        }
        return password == m_log.password;
    }

private:
    CheckLog& m_log;
};

struct CredentialsFixture : ::testing::Test {
    CheckLog log;
    void SetUp() override
    {
        WindowsCredentialsService::setCheckFactory([this] { return std::make_unique<RecordingCheck>(log); });
    }
    void TearDown() override { WindowsCredentialsService::setCheckFactory({}); }
};

TEST_F(CredentialsFixture, OneAttemptPerCheckForTheCurrentUser)
{
    struct Case {
        const char* name;
        QString user;
        QString password;
        bool accepted;
        int checks;
    };
    const Case cases[] = {
        {"right", QStringLiteral("ann"), QStringLiteral("right"), true, 1},
        {"wrong", QStringLiteral("ann"), QStringLiteral("wrong"), false, 1},
        {"account with an @", QStringLiteral("ann@corp"), QStringLiteral("wrong"), false, 1},
        {"no user: nothing tried", QString(), QStringLiteral("right"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.checks = 0;
        log.user = c.user;
        EXPECT_EQ(runTask(WindowsAuthHelper::authenticateWindowsCredentials(c.password)), c.accepted);
        EXPECT_EQ(log.checks.load(), c.checks);
    }
    EXPECT_FALSE(log.onMainThread.load());
}

TEST_F(CredentialsFixture, TheEventLoopKeepsRunningDuringTheCheck)
{
    log.delayMs = 300;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_TRUE(runTask(WindowsAuthHelper::authenticateWindowsCredentials(QStringLiteral("right"))));
    EXPECT_GT(ticks, 5);
}

} // namespace
