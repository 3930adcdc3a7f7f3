#include "core/JsonPath.h"

#include <gtest/gtest.h>

namespace {

std::vector<Json> values(const QString& expression, const Json& root)
{
    auto path = JsonPath::parse(expression);
    EXPECT_TRUE(path) << expression.toStdString();
    std::vector<Json> out;
    if (path)
        for (const Json* value : path->evaluate(root))
            out.push_back(*value);
    return out;
}

} // namespace

TEST(JsonPath, ReachesMembersAndEveryListElement)
{
    const Json root = Json::parse(R"({
        "Credentials": {"SafePassword": "a", "PasswordList": [
            {"SafePassword": "p1", "OTPRecoveryCodes": [{"SafeCode": "c1"}, {"SafeCode": "c2"}]},
            "not an object",
            {"SafePassword": null},
            {"Other": 1}
        ]},
        "Web": null
    })");
    EXPECT_EQ(values("$.Credentials.SafePassword", root), std::vector<Json>{"a"});
    EXPECT_EQ(values("Credentials.SafePassword", root), std::vector<Json>{"a"}); // root marker optional
    EXPECT_EQ(values("$.Credentials.PasswordList[*].SafePassword", root), (std::vector<Json>{"p1", nullptr}));
    EXPECT_EQ(values("$.Credentials.PasswordList[*].OTPRecoveryCodes[*].SafeCode", root),
              (std::vector<Json>{"c1", "c2"}));
    EXPECT_TRUE(values("$.Web.SafePassword", root).empty());          // through null
    EXPECT_TRUE(values("$.Credentials.SafePassword[*]", root).empty()); // not a list
    EXPECT_TRUE(values("$.Missing", root).empty());
    EXPECT_EQ(values("$", root).size(), 1u);
}

TEST(JsonPath, ChangesValuesInPlace)
{
    Json root = Json::parse(R"({"L": [{"V": 1}, {"V": 2}]})");
    auto path = JsonPath::parse("$.L[*].V");
    ASSERT_TRUE(path);
    for (Json* value : path->evaluateMutable(root))
        *value = value->get<int>() * 10;
    EXPECT_EQ(root, Json::parse(R"({"L": [{"V": 10}, {"V": 20}]})"));
}

TEST(JsonPath, RefusesWhatItDoesNotSupport)
{
    for (const char* bad : {"", "$.", "$.A..B", "$.A[0]", "$.A[*]B", "$.A[?(@.x)]", "$.A[*"})
        EXPECT_FALSE(JsonPath::parse(QString::fromLatin1(bad))) << bad;
    auto ok = JsonPath::parse("$.A[*].B");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->source(), QStringLiteral("$.A[*].B"));
    EXPECT_EQ(ok->segments().size(), 2u);
    EXPECT_TRUE(ok->segments()[0].wildcard);
}
