#include "StoreTestHome.h"

#include "objectdb/Sqlite.h"
#include "stores/PushNotificationsHelper.h"

#include <gtest/gtest.h>

namespace {

std::optional<TwoFactorEntry> entry(const QString& name, const QString& order)
{
    TwoFactorEntry e;
    e.id = name;
    e.name = name;
    e.entryOrder = order;
    return e;
}

QStringList names(const QList<std::optional<TwoFactorEntry>>& entries)
{
    QStringList out;
    for (const auto& e : entries) {
        out << (e ? e->name : QStringLiteral("<null>"));
    }
    return out;
}

} // namespace

TEST(PushNotificationsHelperSort, OrdersByNumberDescendingThenNameByCodeUnit)
{
    struct Case {
        const char* what;
        QList<std::optional<TwoFactorEntry>> input;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"numbers compare as integers, an empty order counts as 0",
         {entry("three", "3"), entry("none", ""), entry("ten", "10")},
         {"ten", "three", "none"}},
        {"equal orders: upper case sorts before lower case", {entry("beta", "1"), entry("Alpha", "1")}, {"Alpha", "beta"}},
        {"equal orders: code units, not letters", {entry("alpha", "1"), entry("Beta", "1")}, {"Beta", "alpha"}},
        {"text that is not a number counts as 0",
         {entry("x", "abc"), entry("y", "1"), entry("w", "-2"), entry("v", "0")},
         {"y", "v", "x", "w"}},
        {"blanks around a number are allowed, a fraction is not",
         {entry("a", "1.5"), entry("b", " 2 ")},
         {"b", "a"}},
        {"an absent entry counts as 0 and follows the readable ones",
         {std::nullopt, entry("zero", "0"), entry("one", "1"), entry("neg", "-1")},
         {"one", "zero", "<null>", "neg"}},
        {"an order too large for an integer counts as 0",
         {entry("huge", "99999999999999999999999"), entry("one", "1")},
         {"one", "huge"}},
    };
    for (const auto& c : cases) {
        auto list = c.input;
        auto& sorted = PushNotificationsHelper::sortEntries(list);
        EXPECT_EQ(&sorted, &list) << c.what;
        EXPECT_EQ(names(list), c.expected) << c.what;
    }
}

TEST(PushNotificationsHelperRegistry, ReadsAndDeletesThroughTheRegistry)
{
    StoreTestHome home;
    auto connection = runTask(AppDatabase::database());
    connection->exec(QStringLiteral(
        "INSERT INTO SorvaneEntries (id, name, push, type, entryOrder) VALUES "
        "('a', 'beta', 1, 'totp', '2'),"
        "('b', 'Alpha', 1, 'totp', '2'),"
        "('c', 'Gamma', 1, 'totp', '7'),"
        "('d', 'Bad', 1, 'no-such-type', NULL)"));

    auto entries = runTask(PushNotificationsHelper::getPushNotificationEntries());
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(names(PushNotificationsHelper::sortEntries(entries)),
              (QStringList{"Gamma", "Alpha", "beta", "<null>"}));

    EXPECT_TRUE(runTask(PushNotificationsHelper::deletePushNotificationEntry(QStringLiteral("b"))));
    EXPECT_FALSE(runTask(PushNotificationsHelper::deletePushNotificationEntry(QStringLiteral("b"))));
    EXPECT_FALSE(runTask(PushNotificationsHelper::deletePushNotificationEntry(QStringLiteral("no-row"))));
    auto after = runTask(PushNotificationsHelper::getPushNotificationEntries());
    EXPECT_EQ(names(PushNotificationsHelper::sortEntries(after)), (QStringList{"Gamma", "beta", "<null>"}));
}
