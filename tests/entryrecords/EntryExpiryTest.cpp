// Entry expiry on an injected clock, and the deep merge the export overlays entries with.
#include "core/Clock.h"
#include "models/Connection.h"
#include "models/DecryptedEntry.h"
#include "models/EntryExpiry.h"
#include "models/EntryMerging.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

struct ClockAt {
    ManualClock clock;
    explicit ClockAt(const QDateTime& now) : clock(now.toMSecsSinceEpoch()) { Clock::setInstance(&clock); }
    ~ClockAt() { Clock::setInstance(nullptr); }
};

const QDateTime kNow(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC);

QString isoIn(qint64 seconds)
{
    return DateTime::fromQDateTime(kNow.addSecs(seconds)).toIso8601();
}

Connection metaExpiring(qint64 seconds)
{
    return Connection::fromJson({{"ConnectionType", 1}, {"MetaInformation", {{"Expiration", isoIn(seconds).toStdString()}}}});
}

Connection dataEntry(int kind, Json fields)
{
    fields["ConnectionTypeInfos"] = Json::array({{{"DataEntryConnectionType", kind}}});
    return Connection::fromJson({{"ConnectionType", 32}, {"DataEntry", fields}});
}

Connection card(const char* month, const char* year)
{
    return dataEntry(2, {{"CreditCardExpirationMonth", month}, {"CreditCardExpirationYear", year}});
}

} // namespace

TEST(EntryExpiry, ExpiringWindowIsThirtyDaysOfWholeMinutes)
{
    ClockAt now(kNow);
    struct Case {
        qint64 seconds;
        bool expiring;
        bool expired;
    };
    const Case cases[] = {
        {43200 * 60, true, false},
        {43201 * 60, false, false},
        {59, false, false},  // less than one whole minute
        {60, true, false},
        {-60, false, true},
    };
    for (const Case& c : cases) {
        const Connection connection = metaExpiring(c.seconds);
        EXPECT_EQ(EntryExpiry::isExpiring(&connection), c.expiring) << c.seconds;
        EXPECT_EQ(EntryExpiry::isExpired(&connection), c.expired) << c.seconds;
    }
}

TEST(EntryExpiry, DataEntryFieldsAndTheExpiredStatus)
{
    {
        ClockAt before(QDateTime(QDate(2025, 4, 30), QTime(23, 59, 59)));
        const Connection c = card("05", "2025");
        EXPECT_FALSE(EntryExpiry::isExpired(&c));
        EXPECT_FALSE(EntryExpiry::isExpiring(&c)); // one second ahead: no whole minute left
    }
    {
        ClockAt after(QDateTime(QDate(2025, 5, 1), QTime(0, 0, 1)));
        const Connection c = card("05", "2025");
        EXPECT_TRUE(EntryExpiry::isExpired(&c));
        const Connection notANumber = card("5a", "2025");
        EXPECT_FALSE(EntryExpiry::isExpired(&notANumber));
        EXPECT_FALSE(EntryExpiry::expiringDate(&notANumber).has_value());
    }
    ClockAt now(kNow);
    // A past meta date wins over a passport that expires later.
    Connection passport = dataEntry(12, {{"PassportExpiration", isoIn(10 * 86400).toStdString()}});
    passport.setMetaInformation(*metaExpiring(-60).metaInformation());
    EXPECT_TRUE(EntryExpiry::isExpired(&passport));
    // A meta date outside the window still lets the passport field count as expiring.
    passport.setMetaInformation(*metaExpiring(40 * 86400).metaInformation());
    EXPECT_TRUE(EntryExpiry::isExpiring(&passport));
    EXPECT_FALSE(EntryExpiry::isExpired(&passport));

    Connection plain = Connection::fromJson({{"ConnectionType", 1}, {"Status", "{7B926104-9C7E-4c91-BDAC-DFCCC36B8D70}"}});
    EXPECT_TRUE(EntryExpiry::isExpired(&plain));
    plain.setStatus(QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_FALSE(EntryExpiry::isExpired(&plain));
    EXPECT_FALSE(EntryExpiry::expirationStatus(&plain).has_value());
    const Connection soon = metaExpiring(45LL * 86400);
    EXPECT_EQ(EntryExpiry::expirationStatus(&soon), QStringLiteral("lblIn 2 lblMonths"));
}

TEST(EntryMerging, BNonNullValuesWinAtEveryLevel)
{
    struct Case {
        const char* a;
        const char* b;
        const char* merged;
    };
    const Case cases[] = {
        {R"({"x": 1, "y": 2})", R"({"y": null, "z": 3})", R"({"x":1,"y":2,"z":3})"},
        {R"({"s": {"a": 1, "b": 2}})", R"({"s": {"b": 5}})", R"({"s":{"a":1,"b":5}})"},
        {R"({"s": {"a": 1}})", R"({"s": 7})", R"({"s":7})"},
        {R"({"s": 7})", R"({"s": {"a": 1}})", R"({"s":{"a":1}})"},
        {R"({"l": [1, 2, 3]})", R"({"l": [9]})", R"({"l":[9]})"},
        {R"({})", R"({"n": null})", R"({"n":null})"},
        {R"([1, 2])", R"({"k": 1})", R"({"k":1})"},
    };
    for (const Case& c : cases) {
        const Json a = Json::parse(c.a);
        const Json b = Json::parse(c.b);
        EXPECT_EQ(EntryMetaDataMerging::merge(a, b).dump(), c.merged) << c.a << " + " << c.b;
        EXPECT_EQ(a, Json::parse(c.a));
    }
    // The typed metadata: B's name and nested rights win, A's parent and rights stay.
    const EntryMetaData metaA = EntryMetaData::fromJson(Json::parse(
        R"({"name": "a", "parentId": "p", "connectionType": 1,
            "permissions": {"users": {"u1": {"roleId": "r1"}}, "groups": {"g1": {"roleId": "r2"}}}})"));
    const EntryMetaData metaB = EntryMetaData::fromJson(
        Json::parse(R"({"name": "resolved", "permissions": {"users": {"u2": {"roleId": "r3"}}}})"));
    const EntryMetaData mergedMeta = EntryMetaDataMerging::merge(metaA, metaB);
    EXPECT_EQ(mergedMeta.name(), QStringLiteral("resolved"));
    EXPECT_EQ(mergedMeta.parentId(), QStringLiteral("p"));
    EXPECT_EQ(mergedMeta.connectionType(), 1);
    const Json rights = mergedMeta.toJson().at("permissions");
    EXPECT_EQ(rights.at("users").size(), 2u) << "nested maps merge key by key";
    EXPECT_TRUE(rights.at("groups").contains("g1"));
    EXPECT_EQ(mergedMeta.toJson(), EntryMetaDataMerging::merge(metaA.toJson(), metaB.toJson()));
    EXPECT_EQ(metaA.name(), QStringLiteral("a"));

    const Connection a = Connection::fromJson({{"Name", "a"}, {"Host", "h"}});
    const Connection b = Connection::fromJson({{"Host", "resolved"}});
    const Connection merged = ConnectionMerging::merge(a, b);
    EXPECT_EQ(merged.name(), QStringLiteral("a"));
    EXPECT_EQ(merged.host(), QStringLiteral("resolved"));
}

namespace {

DecryptedEntry entryWith(std::optional<Connection> settings)
{
    DecryptedEntry entry;
    entry.setConnection(std::move(settings));
    return entry;
}

} // namespace

TEST(EntryExpiry, TheEntryAnswersFromItsSettings)
{
    ClockAt now(kNow);
    const DecryptedEntry none = entryWith(std::nullopt);
    EXPECT_FALSE(none.isExpired());
    EXPECT_FALSE(none.isExpiring());
    EXPECT_FALSE(none.expiringDate().has_value());
    EXPECT_FALSE(none.expirationStatus().has_value());
    EXPECT_FALSE(none.creditCardExpirationDate().has_value());

    const DecryptedEntry past = entryWith(metaExpiring(-60));
    EXPECT_TRUE(past.isExpired());
    EXPECT_FALSE(past.isExpiring());
    const DecryptedEntry soon = entryWith(metaExpiring(45LL * 86400));
    EXPECT_FALSE(soon.isExpired());
    EXPECT_EQ(soon.expiringDate(), EntryExpiry::expiringDate(&*soon.connection()));
    EXPECT_EQ(soon.expirationStatus(), QStringLiteral("lblIn 2 lblMonths"));
    const DecryptedEntry window = entryWith(metaExpiring(43200 * 60));
    EXPECT_TRUE(window.isExpiring());

    // The card date is a credit card's only: a passport or a plain entry has none.
    const DecryptedEntry visa = entryWith(card("05", "2025"));
    EXPECT_EQ(visa.creditCardExpirationDate(), DateTime(2025, 5, 1));
    EXPECT_FALSE(entryWith(card("5a", "2025")).creditCardExpirationDate().has_value());
    EXPECT_FALSE(entryWith(dataEntry(12, {{"CreditCardExpirationMonth", "05"}, {"CreditCardExpirationYear", "2025"}}))
                     .creditCardExpirationDate()
                     .has_value());
    EXPECT_FALSE(entryWith(metaExpiring(60)).creditCardExpirationDate().has_value());
}

TEST(EntryExpiry, OpenedAndLockedByTheUserTheAuditNames)
{
    struct Case {
        const char* state;
        std::optional<QString> user;
        bool opened;
        bool locked;
    };
    const QString me = QStringLiteral("u1");
    const Case cases[] = {
        {nullptr, me, false, false},
        {R"({})", me, false, false},
        // The flag alone decides nothing without a matching holder, and no flag means no hold.
        {R"({"isOpened": false, "openedAudit": {"createdBy": "u1"}})", me, false, false},
        {R"({"isOpened": true, "openedAudit": {"createdBy": "u1"}})", me, true, false},
        {R"({"isOpened": true, "openedAudit": {"createdBy": "u1", "modifiedBy": "u2"}})", me, false, false},
        {R"({"isOpened": true, "openedAudit": {"createdBy": "u2", "modifiedBy": "u1"}})", me, true, false},
        {R"({"isLockedForEdit": true, "lockedAudit": {"createdBy": "u1"}, "openedAudit": {"createdBy": "u1"}})", me,
         false, true},
        {R"({"isLockedForEdit": true, "lockedAudit": {"createdBy": "u2"}})", me, false, false},
        // Without an audit or its creator only an unknown user matches.
        {R"({"isLockedForEdit": true, "isOpened": true})", me, false, false},
        {R"({"isLockedForEdit": true, "isOpened": true})", std::nullopt, true, true},
        {R"({"isOpened": true, "openedAudit": {}})", std::nullopt, true, false},
        {R"({"isOpened": true, "openedAudit": {"createdBy": "u1"}})", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "no state");
        DecryptedEntry entry;
        if (c.state)
            entry.setResolvedState(EntryState::fromJson(Json::parse(c.state)));
        EXPECT_EQ(entry.isOpenedByMe(c.user), c.opened);
        EXPECT_EQ(entry.isLockedByMe(c.user), c.locked);
    }
}
