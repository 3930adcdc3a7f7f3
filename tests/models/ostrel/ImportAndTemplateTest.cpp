#include "models/RecordReadError.h"
#include "models/ostrel/OstrelEntryTemplateModel.h"
#include "models/ostrel/OstrelImportResult.h"
#include "models/ostrel/OstrelImportTamselParameters.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "../JsonKeys.h"

#include <gtest/gtest.h>

using namespace models;

TEST(ServerImport, TheBodyAddsEveryEntryInTheApplicationsFormat)
{
    OstrelImportTamselParameters parameters;
    parameters.importRepositoryId = QStringLiteral("v-1");
    parameters.entries = {{QStringLiteral("e-1"), QStringLiteral("One"), QStringLiteral(R"({"Name":"One"})")},
                          {QStringLiteral("e-2"), std::nullopt, QStringLiteral("{}")}};
    const Json body = parameters.toJson();
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"importRepositoryId", "globalParameters", "contentFormat", "entries"}));
    EXPECT_EQ(body.dump(), R"({"importRepositoryId":"v-1","globalParameters":{"duplicationAction":"Add"},"contentFormat":"TamselJson",)"
                           R"("entries":[{"id":"e-1","name":"One","data":"{\"Name\":\"One\"}"},{"id":"e-2","name":"","data":"{}"}]})");
    EXPECT_EQ(OstrelImportTamselParameters().toJson()["importRepositoryId"], "");
}

TEST(ServerImport, AnAcceptedAnswerKeepsFoldersErrorsAndWarningsWithMatches)
{
    TempHome home;
    LogHelper::dispose();
    const auto result = OstrelImportResult::fromResponseBody(QStringLiteral(
        R"({"result": 1, "data": {"added": [{"id": "a", "group": "G"}, {"id": "b", "group": ""}, {"id": "c"}, {"group": "H"}, 3,)"
        R"( {"id": "a", "group": "G2"}], "addCount": 3.5, "errors": [{"connectionId": "d", "errorMessage": "bad"}, 5, {"result": {"errorMessage": "x"}}],)"
        R"( "warnings": [{"connectionId": "a", "name": null, "forbiddenMatches": [{"matchedValue": "m", "verificationMode": 1}, "z"]},)"
        R"( {"connectionId": "c", "forbiddenMatches": []}, {"connectionId": "e"}]}})"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->addedGroupById, (QHash<QString, QString>{{"a", "G2"}})); // a later item replaces an earlier one
    ASSERT_EQ(result->errors.size(), 2);
    EXPECT_EQ(result->errors[0].connectionId, "d");
    EXPECT_EQ(result->errors[1].connectionId, std::nullopt);
    ASSERT_EQ(result->warnings.size(), 1);
    EXPECT_EQ(result->warnings[0].connectionId, "a");
    EXPECT_EQ(result->warnings[0].name, "");
    EXPECT_EQ(result->warnings[0].forbiddenMatches,
              (QList<OstrelImportForbiddenMatch>{{QStringLiteral("m"), true}}));
    EXPECT_FALSE(readLogFile().contains("OstrelImportResult"));
}

TEST(ServerImport, MatchesAreExactByTheIntegerPartOfTheMode)
{
    struct Case {
        const char* json;
        bool exact;
    };
    const Case cases[] = {{R"({"verificationMode": 1})", true}, {R"({"verificationMode": 1.7})", true},
                          {R"({"verificationMode": 2})", false}, {R"({"verificationMode": null})", false},
                          {R"({})", false}, {R"({"verificationMode": 0.9})", false}};
    for (const auto& c : cases)
        EXPECT_EQ(OstrelImportForbiddenMatch::fromJson(Json::parse(c.json)).isExactMatch, c.exact) << c.json;
}

TEST(ServerImport, RejectedOrUnparsableAnswersLogOneLineAndGiveNothing)
{
    struct Case {
        const char* body;
        const char* line;
    };
    const Case cases[] = {
        {R"({"result": 2})", "OstrelImportResult: import rejected, result=2"},
        {R"({"result": 1, "data": [1]})", "OstrelImportResult: import rejected, result=1"},
        {R"({"data": {}})", "OstrelImportResult: import rejected, result=0"},
        {R"([{"result": 1}])", "OstrelImportResult: unparsable import response body"},
        {"not json at all", "OstrelImportResult: unparsable import response body"},
    };
    for (const auto& c : cases) {
        TempHome home;
        LogHelper::dispose();
    LogHelper::dispose();
        EXPECT_FALSE(OstrelImportResult::fromResponseBody(QString::fromUtf8(c.body))) << c.body;
        const QString log = readLogFile();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << c.body << "\n" << log.toStdString();
        EXPECT_EQ(log.count("OstrelImportResult"), 1) << c.body;
    }
}

TEST(ServerImport, ValuesOfTheWrongKindFailTheRead)
{
    const char* bodies[] = {
        R"({"result": "1", "data": {}})",
        R"({"result": 1, "data": {"warnings": [{"name": 5, "forbiddenMatches": []}]}})",
        R"({"result": 1, "data": {"errors": [{"connectionId": 7}]}})",
        R"({"result": 1, "data": {"errors": [{"result": {"errorMessage": 3}}]}})",
        R"({"result": 1, "data": {"added": [{"id": 1, "group": "G"}]}})",
        R"({"result": 1, "data": {"skipCount": "2"}})",
    };
    for (const char* body : bodies) {
        TempHome home;
        LogHelper::dispose();
    LogHelper::dispose();
        EXPECT_THROW(OstrelImportResult::fromResponseBody(QString::fromUtf8(body)), RecordReadError) << body;
    }
}

TEST(ServerTemplates, TheTypeIsReadFromAnyValue)
{
    const auto members = enumTypeOf<ConnectionType>().members();
    struct Case {
        const char* json;
        ConnectionType type;
    };
    const Case cases[] = {
        {R"({"connectionType": "5"})", static_cast<ConnectionType>(members[5].code)},
        {R"({"connectionType": 26})", static_cast<ConnectionType>(members[26].code)},
        {R"({"connectionType": 166})", static_cast<ConnectionType>(members[166].code)},
        {R"({"connectionType": "x"})", ConnectionType::RDPConfigured},
        {R"({})", ConnectionType::RDPConfigured},
        {R"({"connectionType": null})", ConnectionType::RDPConfigured},
        {R"({"connectionType": 5.5})", ConnectionType::RDPConfigured},
        {R"({"connectionType": [5]})", ConnectionType::RDPConfigured},
        {R"({"connectionType": 200})", ConnectionType::Undefined},
        {R"({"connectionType": 167})", ConnectionType::Undefined},
        {R"({"connectionType": -1})", ConnectionType::Undefined},
        {R"({"connectionType": "99999999999999999999"})", ConnectionType::Undefined},
    };
    ASSERT_EQ(members.size(), 167u);
    for (const auto& c : cases)
        EXPECT_EQ(OstrelEntryTemplateModel::fromJson(Json::parse(c.json)).connectionType, c.type) << c.json;
}

TEST(ServerTemplates, OtherKeysAndTheirKinds)
{
    const auto model = OstrelEntryTemplateModel::fromJson(Json::parse(
        R"({"id": null, "name": "Web", "subType": "", "masterSubType": "Master", "repository": "v-1", "dataEntryType": 3, "credentialType": null})"));
    EXPECT_EQ(model.id, "");
    EXPECT_EQ(model.name, "Web");
    EXPECT_EQ(model.subType, "Master");
    EXPECT_EQ(model.repository, "v-1");
    EXPECT_EQ(model.webBrowserUrlMain, std::nullopt);
    EXPECT_EQ(model.dataEntryType, 3);
    EXPECT_EQ(model.credentialType, 0);
    EXPECT_EQ(OstrelEntryTemplateModel::fromJson(Json::parse(R"({"subType": "Own", "masterSubType": "M"})")).subType, "Own");
    EXPECT_EQ(OstrelEntryTemplateModel::fromJson(Json::parse(R"({"subType": null})")).subType, std::nullopt);

    const char* failing[] = {R"({"dataEntryType": 2.5})", R"({"credentialType": "1"})", R"({"name": 3})",
                             R"({"subType": 1})", R"({"repository": {}})"};
    for (const char* json : failing)
        EXPECT_THROW(OstrelEntryTemplateModel::fromJson(Json::parse(json)), RecordReadError) << json;
}
