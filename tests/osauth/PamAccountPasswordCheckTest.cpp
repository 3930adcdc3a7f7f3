#include "osauth/linux/PamAccountPasswordCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The PAM check against a private PAM stack: pam_wrapper (preloaded) redirects the
// service look-up to a folder of ours, where pam_matrix checks the password against
// a small password file. The checks run in a child copy of this program, started
// with the preload; the parent only starts it and reads its verdict.

namespace {

constexpr const char* kChildFlag = "QUENDUVAR_PAM_WRAPPER_CHILD";
const QString kWrapper = QStringLiteral("/usr/lib/x86_64-linux-gnu/libpam_wrapper.so");
const QString kMatrix = QStringLiteral("/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so");

bool inChild()
{
    return qEnvironmentVariableIsSet(kChildFlag);
}

} // namespace

TEST(PamAccountPasswordCheckChild, RightAndWrongPasswords)
{
    if (!inChild()) {
        GTEST_SKIP() << "runs only inside the pam_wrapper child";
    }
    PamAccountPasswordCheck check(QStringLiteral("quenduvar-test"));
    ASSERT_FALSE(check.currentUserName().isEmpty());
    struct Case {
        const char* name;
        QString password;
        bool accepted;
    };
    const Case cases[] = {
        {"right", QStringLiteral("r1ght-pässword"), true},
        {"wrong", QStringLiteral("wrong"), false},
        {"empty", QString(), false},
        {"right with a trailing byte", QStringLiteral("r1ght-pässwordx"), false},
        {"embedded zero", QStringLiteral("r1ght-pässword") + QChar(u'\0') + QStringLiteral("x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check.verify(c.password), c.accepted);
    }
    // An unknown service is no success.
    PamAccountPasswordCheck unknown(QStringLiteral("no-such-service"));
    EXPECT_FALSE(unknown.verify(QStringLiteral("r1ght-pässword")));
}

TEST(PamAccountPasswordCheck, UnderPamWrapperWithAPasswordMatrix)
{
    if (inChild()) {
        GTEST_SKIP() << "the child runs only the checks";
    }
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "pam_wrapper opens libpam with RTLD_DEEPBIND, which the address sanitizer refuses; "
                    "this check runs in builds without sanitizers";
#endif
    if (!QFile::exists(kWrapper) || !QFile::exists(kMatrix)) {
        GTEST_SKIP() << "pam_wrapper is not installed (Debian package libpam-wrapper)";
    }
    const QString user = PamAccountPasswordCheck(QStringLiteral("x")).currentUserName();
    ASSERT_FALSE(user.isEmpty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile passdb(dir.filePath(QStringLiteral("passdb")));
    ASSERT_TRUE(passdb.open(QIODevice::WriteOnly));
    passdb.write((user + QStringLiteral(":r1ght-pässword:quenduvar-test\n")).toUtf8());
    passdb.close();
    QFile service(dir.filePath(QStringLiteral("quenduvar-test")));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write(QStringLiteral("auth required %1 passdb=%2\naccount required %1 passdb=%2\n")
                      .arg(kMatrix, passdb.fileName())
                      .toUtf8());
    service.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
    env.insert(QStringLiteral("PAM_WRAPPER"), QStringLiteral("1"));
    env.insert(QStringLiteral("PAM_WRAPPER_SERVICE_DIR"), dir.path());
    env.insert(QStringLiteral("LD_PRELOAD"), kWrapper);
    // The sanitizer runtime is linked first already; the preload comes after it.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PamAccountPasswordCheckChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
