#include "models/connection/ConnectionLogEntity.h"
#include "models/connection/SharedSettingList.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

SharedSetting setting(const char* name, const char* value)
{
    SharedSetting s;
    s.setName(QString::fromUtf8(name));
    s.setValue(QString::fromUtf8(value));
    return s;
}

} // namespace

// A text that cannot be read is a failure, never an empty list, and the list then refuses
// to be saved: saving it would wipe every shared setting on the back end.
TEST(SharedSettings, UnreadableTextsRefuseChangesAndSaves)
{
    const char* texts[] = {"[1]", "not json", "{}", "[null]", R"([{"Name":5}])", R"([{"Name":"a"},"b"])", ""};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        SharedSettingList list = SharedSettingList::fromText(text);
        EXPECT_FALSE(list.isAvailable());
        EXPECT_TRUE(list.error().has_value());
        EXPECT_TRUE(list.settings().isEmpty());
        EXPECT_THROW(list.put(setting("FavoriteConnectionTypes", "[1]")), SharedSettingsUnavailable);
        EXPECT_THROW((void)list.toText(), SharedSettingsUnavailable);
    }
    EXPECT_THROW((void)SharedSettingList::unavailable(QStringLiteral("no key")).toText(), SharedSettingsUnavailable);
    // A user with no shared settings yet starts from a list that can be saved.
    EXPECT_EQ(SharedSettingList().toText(), "[]");
    EXPECT_EQ(SharedSettingList::fromText("[]").toText(), "[]");
}

TEST(SharedSettings, SettingsAreFoundByExactNameAndWrittenBack)
{
    SharedSettingList list = SharedSettingList::fromText(
        R"([{"Name":"favoriteConnectionTypes","Value":"x"},{"name":"FavoriteConnectionTypes","value":"[1,26]",
             "UnknownProperties":[7]},{"Name":null,"Value":"v"}])");
    ASSERT_TRUE(list.isAvailable());
    ASSERT_EQ(list.settings().size(), 3);
    const SharedSetting* favourites = list.find(QStringLiteral("FavoriteConnectionTypes"));
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->value(), QStringLiteral("[1,26]"));
    EXPECT_EQ(list.find(QStringLiteral("favoriteconnectiontypes")), nullptr);

    // A changed setting replaces the one of its name; a new one is appended.
    list.put(setting("FavoriteConnectionTypes", "[2]"));
    list.put(setting("Other", "o"));
    EXPECT_EQ(list.settings().size(), 4);
    EXPECT_EQ(list.find(QStringLiteral("FavoriteConnectionTypes"))->value(), QStringLiteral("[2]"));

    // Written and parsed back, the list is equal.
    const std::string text = list.toText();
    const SharedSettingList again = SharedSettingList::fromText(text);
    ASSERT_TRUE(again.isAvailable());
    EXPECT_EQ(again.settings(), list.settings());
    EXPECT_EQ(again.toText(), text);
}

TEST(SharedSettings, ServerRowsHoldNameAndValue)
{
    SharedSetting withUnknown = setting("n", "v");
    withUnknown.setUnknownProperties(Json::parse("[1]"));
    struct Case {
        SharedSetting setting;
        SharedSettingRow row;
    };
    const Case cases[] = {
        {withUnknown, {QStringLiteral("n"), QStringLiteral("v")}},
        {SharedSetting(), {QString(""), QString("")}},
        {setting("n", ""), {QStringLiteral("n"), QString("")}},
    };
    for (const Case& c : cases) {
        const SharedSettingRow row = SharedSettingList::toRow(c.setting);
        EXPECT_EQ(row, c.row);
        EXPECT_FALSE(row.name.isNull());
        EXPECT_FALSE(row.value.isNull());
    }
    const Json back = SharedSettingList::fromRow({QStringLiteral("n"), QStringLiteral("v")}).toJson();
    EXPECT_EQ(back, Json::parse(R"({"Name":"n","UnknownProperties":null,"Value":"v"})"));
}

// One unreadable log row among readable ones keeps its raw JSON, so the logs table can
// show it as such.
TEST(LogRows, ReadOneByOne)
{
    const Json rows = Json::parse(R"([{"Prompt":"a","TicketNumber":"1"},{"Prompt":"b","Status":2},
                                      {"prompt":"c","Cost":1.5}])");
    std::vector<ReadOutcome<ConnectionLogEntity>> outcomes;
    for (const Json& row : rows)
        outcomes.push_back(ReadOutcome<ConnectionLogEntity>::read(row));
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].isReadable());
    EXPECT_EQ(outcomes[0].record()->ticketNumber(), QStringLiteral("1"));
    EXPECT_FALSE(outcomes[1].isReadable());
    EXPECT_EQ(outcomes[1].rawJson(), rows[1]);
    EXPECT_EQ(outcomes[1].toJson(), rows[1]);
    ASSERT_TRUE(outcomes[2].isReadable());
    EXPECT_EQ(outcomes[2].record()->prompt(), QStringLiteral("c"));
    EXPECT_EQ(outcomes[2].record()->cost(), 1.5);

    const auto fromText = ReadOutcome<ConnectionLogEntity>::readText(R"({"Prompt":"b","Status":2})");
    EXPECT_FALSE(fromText.isReadable());
    EXPECT_EQ(fromText.toText(), R"({"Prompt":"b","Status":2})");
}
