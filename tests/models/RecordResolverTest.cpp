#include "models/RecordResolver.h"
#include "models/connection/ConnectionEvents.h"
#include "models/connection/ConnectionMetaInformation.h"
#include "models/connection/ConnectionPlayList.h"
#include "models/connection/CustomerConnection.h"
#include "models/connection/AgentConnection.h"
#include "models/connection/HostConnection.h"
#include "models/connection/InternalConnection.h"
#include "models/connection/BaseConnectionOverride.h"
#include "models/connection/PlayListConnection.h"
#include "models/connection/RootConnection.h"
#include "models/connection/TemplateConnection.h"
#include "models/connection/Uri.h"
#include "TwinTestEntry.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

const TwinTestEntry& web()
{
    static const TwinTestEntry entry(QStringLiteral("web"));
    return entry;
}

ResolveContext withEntry(bool allowPasswordVariable = false)
{
    return ResolveContext{&web(), allowPasswordVariable, 0};
}

} // namespace

// The generic step over the landed records: what a twin carries, what it leaves out,
// and when the sub-record step gives no twin at all.
TEST(RecordResolver, SchemeOverLandedRecords)
{
    struct Case {
        const char* what;
        const RecordType& type;
        const char* json;
        ResolveContext context;
        const char* twin; // without its nulls; "null" for no twin
    };
    const ResolveContext none;
    const Case cases[] = {
        {"an empty text is null, a variable is filled in", HostConnection::staticType(),
         R"({"Host": "", "UserName": "$NAME$", "IP": "10.0.0.1"})", withEntry(),
         R"({"IP": "10.0.0.1", "UserName": "web"})"},
        {"no entry: no twin", HostConnection::staticType(), R"({"Host": "h"})", none, "null"},
        {"only flags and numbers: no twin", HostConnection::staticType(),
         R"({"PromptForHost": true, "VPNOpenMode": 1, "TemplateIDList": ["a"]})", withEntry(), "null"},
        {"only empty texts: no twin", HostConnection::staticType(), R"({"Host": "", "UserName": ""})", withEntry(),
         "null"},
        {"a list [x, null] gives two twins, the second empty", ConnectionPlayList::staticType(),
         R"({"Name": "p", "WaitTime": 5, "HasImage": true,
             "List": [{"GroupMain": "$NAME$", "ConnectionID": "abc", "Index": 3}, null]})",
         withEntry(), R"({"List": [{"GroupMain": "web"}, {}], "Name": "p"})"},
        {"kept for its nested record even when that one resolves to nothing", PlayListConnection::staticType(),
         R"({"ConnectionPlayList": {"WaitTime": 5}, "DataSourceConnectionSource": 1})", withEntry(), "{}"},
        {"a play list with only a wait time: no twin", ConnectionPlayList::staticType(), R"({"WaitTime": 5})",
         withEntry(), "null"},
        {"meta information leaves out link ids and sensitive values", ConnectionMetaInformation::staticType(),
         R"({"CompanyLinkID": "42", "CustomField1ValueSensitive": "s", "Notes": "on $NAME$", "Cost": 12.5,
             "Gender": 1, "IsEmpty": false, "PurchaseDate": "2024-01-02T00:00:00.000Z"})",
         withEntry(), R"({"Notes": "on web"})"},
        {"override leaves out ids and flags", BaseConnectionOverride::staticType(),
         R"({"ConnectionID": "c", "RepositoryID": "r", "OverrideCredential": true, "TabTitle": "$NAME$"})",
         withEntry(), R"({"TabTitle": "web"})"},
        {"three port knocks give three empty ones", ConnectionEvents::staticType(),
         R"({"BeforeConnectionPortKnocks": [{"Port": 1}, {"Port": 2, "ProtocolType": 1}, {"SortPriority": 3}],
             "BeforeConnectionPortKnockInterval": 4, "WarnIfAlreadyOpened": true})",
         withEntry(), R"({"BeforeConnectionPortKnocks": [{}, {}, {}]})"},
        {"a template's two permissions give two empty ones", TemplateConnection::staticType(),
         R"({"Permissions": [{"Right": 1, "Roles": ["a"]}, {"Override": 1}], "UseInAdd": true})", withEntry(),
         R"({"Permissions": [{}, {}]})"},
        {"the root's migration is always null", RootConnection::staticType(),
         R"({"Migration": {"Mru": true}, "AllowRTF": true, "DataVersion": 3, "Description": "d"})", withEntry(),
         R"({"Description": "d"})"},
        {"an internal override of flags only is null", InternalConnection::staticType(),
         R"({"Override": {"OverrideCredential": true, "UsesClipboard": false}, "HasOverride": true})", withEntry(),
         "{}"},
        {"a step still held as raw JSON gives no twin", InternalConnection::staticType(),
         R"({"ForbiddenPasswordSection": {"Enabled": true}})", withEntry(), "{}"},
        {"a URI's port is null", Uri::staticType(), R"({"Port": 443, "Host": "h", "IsUnc": false})", withEntry(),
         R"({"Host": "h"})"},
        {"a customer of any content: no twin", CustomerConnection::staticType(),
         R"({"UnknownProperties": [1, 2]})", withEntry(), "null"},
        {"an agent: no twin", AgentConnection::staticType(), R"({"UnknownProperties": ["x"]})", withEntry(),
         "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twinJsonOf(c.type, c.json, c.context), Json::parse(c.twin)) << c.what;
}

// A list item twin is a twin of the item's type; an item's source stays as it was.
TEST(RecordResolver, ListTwinsAreOwnedAndTheSourceStaysAsItWas)
{
    const Json json = Json::parse(R"({"Name": "$NAME$", "List": [{"GroupMain": "$NAME$"}, null]})");
    const ConnectionPlayList raw = ConnectionPlayList::fromJson(json);
    const ConnectionPlayList before = raw;
    const RecordBox twin = RecordResolver::resolveRecord(&raw, withEntry());
    ASSERT_TRUE(twin);
    EXPECT_EQ(raw, before);
    EXPECT_EQ(raw.toJson(), ConnectionPlayList::fromJson(json).toJson());
    EXPECT_FALSE(raw.list()->at(0)->isResolvedTwin());

    const RecordList& items = *twin.as<ConnectionPlayList>()->list();
    ASSERT_EQ(items.size(), 2);
    for (const RecordBox& item : items) {
        ASSERT_TRUE(item.as<ConnectionPlayListItem>());
        EXPECT_TRUE(item->isResolvedTwin());
    }
    EXPECT_EQ(items[1]->fieldsSet(), 0);
}

// Secrets take variables only when the entry allows it; an empty secret is null
// either way, and a plain text beside it is always resolved.
TEST(RecordResolver, SecretsKeepTheirTextUnlessTheEntryAllowsVariables)
{
    const char* json = R"({"Password": "pa$NAME$", "SafePassword": "", "UserName": "u-$NAME$"})";
    EXPECT_EQ(twinJsonOf(HostConnection::staticType(), json, withEntry(false)),
              Json::parse(R"({"Password": "pa$NAME$", "UserName": "u-web"})"));
    EXPECT_EQ(twinJsonOf(HostConnection::staticType(), json, withEntry(true)),
              Json::parse(R"({"Password": "paweb", "UserName": "u-web"})"));
}

// A tree built in code deeper than any JSON could be read ends in empty twins instead
// of exhausting the stack.
TEST(RecordResolver, TreesDeeperThanAnyReadableOneStop)
{
    Connection deepest;
    deepest.setName(QStringLiteral("$NAME$"));
    Connection root = deepest;
    for (int i = 0; i < 400; ++i) {
        Connection outer;
        outer.setName(QStringLiteral("$NAME$"));
        outer.setChildren(RecordList{RecordBox(root)});
        root = std::move(outer);
    }
    const RecordBox item = RecordResolver::resolveItem(RecordBox(root), Connection::staticType(), withEntry());
    int depth = 0;
    for (const Record* r = item.get(); r; ++depth) {
        const RecordList* children = static_cast<const Connection*>(r)->children();
        r = children && !children->isEmpty() ? children->front().get() : nullptr;
    }
    EXPECT_LT(depth, 400);
    EXPECT_GT(depth, 100);
}
