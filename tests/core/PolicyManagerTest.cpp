#include "core/PolicyManager.h"
#include "core/WindowsGpoServices.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void writePolicies(const QString& path, const QByteArray& json) { ASSERT_TRUE(writeTestFile(path, json)); }

QString fixture(const QString& name)
{
    return QString::fromUtf8(readTestFile(QStringLiteral(QUENDUVAR_FIXTURES_DIR) + QStringLiteral("/policies/") + name));
}

} // namespace

TEST(PolicyManager, MachineWinsAndValuesAreReadAsThePolicyTypeSays)
{
    struct Case {
        const char* machine; // JSON value or nullptr for absent
        const char* user;
        Policies policy;
        PolicyManager::PolicyValue expected;
    };
    const Case cases[] = {
        {"\"0\"", "\"1\"", Policies::disableAnalytics, false},
        {"0", "1", Policies::disableAnalytics, false},
        {nullptr, "1", Policies::disableAnalytics, true},
        {"\"1\"", nullptr, Policies::disableAnalytics, true},
        {"\"true\"", nullptr, Policies::disableAnalytics, true},
        {"\"True\"", nullptr, Policies::disableAnalytics, false},
        {"2", nullptr, Policies::disableAnalytics, false},
        {nullptr, nullptr, Policies::disableAnalytics, false},
        {"\"300\"", nullptr, Policies::forceLockOnIdle, qint64(300)},
        {"\"five\"", nullptr, Policies::forceLockOnIdle, qint64(0)},
        {"4294967295", nullptr, Policies::forceLockOnIdle, qint64(4294967295LL)},
        {"3", nullptr, Policies::forceQuenduvarSendRegion, qint64(3)},
        {"null", "60", Policies::enableClipboardTimeLimit, qint64(60)},   // unhandled type counts as unset
        {"[1,2]", nullptr, Policies::enableClipboardTimeLimit, qint64(0)}, // binary data is no number
        {"\"12\\u0000junk\"", nullptr, Policies::enableClipboardTimeLimit, qint64(12)},
    };
    for (const Case& c : cases) {
        TempHome home;
        if (c.machine) {
            writePolicies(WindowsGpoServices::machinePolicyFile(),
                          QByteArray("{\"") + PolicyKey::key(c.policy).toUtf8() + "\": " + c.machine + "}");
        }
        if (c.user) {
            writePolicies(WindowsGpoServices::userPolicyFile(),
                          QByteArray("{\"") + PolicyKey::key(c.policy).toUtf8() + "\": " + c.user + "}");
        }
        PolicyManager& pm = PolicyManager::instance();
        pm.resetForTests();
        EXPECT_FALSE(pm.value(c.policy).has_value());
        runTask(pm.loadAllPolicies());
        EXPECT_EQ(pm.value(c.policy), c.expected) << c.machine << " / " << (c.user ? c.user : "-");
    }
}

TEST(PolicyManager, AnUnreadableMachineFileLeavesPoliciesUnsetWithoutFailing)
{
    TempHome home;
    writePolicies(WindowsGpoServices::machinePolicyFile(), "{ broken");
    writePolicies(WindowsGpoServices::userPolicyFile(), "{\"disableUpdateMenu\": 1}");
    PolicyManager& pm = PolicyManager::instance();
    pm.resetForTests();
    runTask(pm.loadAllPolicies());
    EXPECT_FALSE(pm.isSet(Policies::disableUpdateMenu));
    EXPECT_EQ(pm.value(Policies::disableAutoUpdater), PolicyManager::PolicyValue(false));
}

TEST(PolicyManager, ForcedWindowsHelloForcesNothingWhereItIsUnavailable)
{
    TempHome home;
    LogHelper::dispose();
    writePolicies(WindowsGpoServices::machinePolicyFile(), "{\"forceWindowsHello\": \"1\"}");
    PolicyManager& pm = PolicyManager::instance();
    pm.resetForTests();
    runTask(pm.loadAllPolicies());
    EXPECT_TRUE(pm.isSet(Policies::forceWindowsHello));
    EXPECT_FALSE(pm.isForceWindowsHelloEffective());
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Windows Hello is not available")));

    PolicyManager::setWindowsHelloAvailableProbe([] { return true; });
    EXPECT_TRUE(pm.isForceWindowsHelloEffective());
    PolicyManager::setWindowsHelloAvailableProbe(nullptr);
}

TEST(PolicyManager, TemplatesEqualTheGoldenFiles)
{
    EXPECT_EQ(PolicyManager::buildAdmx().toStdString(), fixture(QStringLiteral("Atelion.admx")).toStdString());
    EXPECT_EQ(PolicyManager::buildAdml().toStdString(), fixture(QStringLiteral("Atelion.adml")).toStdString());
}

TEST(PolicyManager, TemplatesAreWrittenAndAWriteFailureIsHarmless)
{
    TempHome home;
    const QString folder = home.path() + QStringLiteral("/program/Policies");
    EXPECT_TRUE(runTask(PolicyManager::instance().generateWindowsPoliciesFiles(folder)));
    QFile admx(folder + QStringLiteral("/Atelion.admx"));
    ASSERT_TRUE(admx.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(admx.readAll()), PolicyManager::buildAdmx());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Atelion.adml")));

    // A file where the folder should be: nothing can be written, and nothing throws.
    const QString blocked = home.path() + QStringLiteral("/blocked");
    QFile(blocked).open(QIODevice::WriteOnly);
    EXPECT_FALSE(runTask(PolicyManager::instance().generateWindowsPoliciesFiles(blocked + QStringLiteral("/Policies"))));
}
