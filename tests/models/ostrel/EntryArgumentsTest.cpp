#include "models/DecryptedEntry.h"
#include "models/ostrel/OstrelEntryArguments.h"
#include "models/ostrel/OstrelNextStepSessionAction.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/ResolvedCredentials.h"

#include <gtest/gtest.h>

#include <memory>

using namespace models;

namespace {

std::shared_ptr<DecryptedEntry> entryWithId(const char* id)
{
    auto entry = std::make_shared<DecryptedEntry>();
    entry->setId(QString::fromLatin1(id));
    return entry;
}

} // namespace

TEST(EntryArguments, MergeTakesEachSetFieldOfTheOverride)
{
    const auto entry = entryWithId("e");
    DocumentationArguments documentation;
    documentation.handbookId = QStringLiteral("h");
    documentation.intent = DocumentationPageIntent::edit;

    OstrelEntryArguments base;
    base.entry = entry;
    base.fromGoTo = true;
    base.setCurrentEntries(OstrelEntryArguments::EntryList{entry});
    OstrelEntryArguments override;
    override.documentationArguments = documentation;
    const auto merged = base.merge(override);
    EXPECT_EQ(merged.entry, entry);
    EXPECT_EQ(merged.fromGoTo, true);
    EXPECT_EQ(merged.documentationArguments, documentation);
    EXPECT_EQ(merged.currentEntries(), base.currentEntries());

    struct Case {
        std::optional<bool> base, override, expected;
    };
    const Case cases[] = {{true, false, false}, {true, std::nullopt, true}, {std::nullopt, std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        OstrelEntryArguments b, o;
        b.fromGoTo = c.base;
        o.fromGoTo = c.override;
        EXPECT_EQ(b.merge(o).fromGoTo, c.expected);
    }

    // A list of the override replaces the base's whole, even an empty one.
    OstrelEntryArguments emptyList;
    emptyList.setCurrentEntries(OstrelEntryArguments::EntryList{});
    EXPECT_EQ(base.merge(emptyList).currentEntries()->size(), 0);
}

TEST(EntryArguments, EqualityIsByValueAndHeldRecordsByIdentity)
{
    const auto one = entryWithId("e");
    const auto sameContent = entryWithId("e");
    const auto callback = std::make_shared<std::function<void()>>([] {});

    OstrelEntryArguments a, b;
    a.setCurrentEntries(OstrelEntryArguments::EntryList{one, nullptr});
    b.setCurrentEntries(OstrelEntryArguments::EntryList{one, nullptr}); // a different list of the same entries
    a.onRefresh = b.onRefresh = callback;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());

    b.setCurrentEntries(OstrelEntryArguments::EntryList{sameContent, nullptr});
    EXPECT_NE(a, b); // equal content, another entry
    b.setCurrentEntries(a.currentEntries());
    b.onRefresh = std::make_shared<std::function<void()>>([] {});
    EXPECT_NE(a, b);

    server::AttachmentArguments x, y;
    x.canViewAttachments = y.canViewAttachments = true;
    EXPECT_EQ(x, y);
    EXPECT_EQ(x.hash(), y.hash());
    y.canManageAttachments = false;
    EXPECT_NE(x, y);
    EXPECT_EQ(x.toString(), "AttachmentArguments(canViewAttachments: true, canManageAttachments: null, onUpdateAttachmentCount: null)");
}

TEST(EntryArguments, TextFormsNameEveryFieldAndNeverThePassword)
{
    auto partial = std::make_shared<PartialConnectionModel>();
    partial->setId(QStringLiteral("n-1"));
    ResolvedCredentials credentials;
    credentials.password = QStringLiteral("hunter2-secret");
    credentials.userName = QStringLiteral("alice");
    credentials.connectionID = QStringLiteral("e-1");
    credentials.linkedPartial = partial;
    credentials.isSealed = true;
    EXPECT_EQ(credentials.toString(),
              "ResolvedCredentials(domain: , type: null, credentialType: null, userName: alice, pamCredentialID: , "
              "connectionID: e-1, credentialDynamicValue: null, linkedPartial: PartialConnectionModel(id: n-1), isSealed: true)");
    EXPECT_FALSE(credentials.toString().contains("hunter2"));

    // The password still takes part in equality and the hash.
    ResolvedCredentials other = credentials;
    EXPECT_EQ(other, credentials);
    EXPECT_EQ(other.hash(), credentials.hash());
    other.password = QStringLiteral("another");
    EXPECT_NE(other, credentials);
    other = credentials;
    other.linkedPartial = std::make_shared<PartialConnectionModel>(*partial);
    EXPECT_NE(other, credentials);

    OstrelEntryArguments arguments;
    arguments.entry = entryWithId("e-1");
    arguments.fromGoTo = false;
    EXPECT_EQ(arguments.toString(),
              "OstrelEntryArguments(entry: DecryptedEntry(id: e-1), currentEntries: null, currentVault: null, onRefresh: null, "
              "partialConnectionModel: null, fromGoTo: false, attachmentArguments: null, documentationArguments: null)");
    DocumentationArguments documentation;
    documentation.intent = DocumentationPageIntent::view;
    EXPECT_EQ(documentation.toString(), "DocumentationArguments(handbookId: null, handbook: null, canManageDocumentation: null, "
                                        "intent: DocumentationPageIntent.view, entryId: null, vaultId: null)");
}

TEST(EntryArguments, NextActionsMapToSessionSteps)
{
    using Step = OstrelOpenSessionNextStep;
    const std::optional<Step> expected[] = {
        std::nullopt,
        Step::OPEN_SESSION,
        Step::CHECKOUT_ENTRY,
        Step::CHECKOUT_CREDENTIAL,
        Step::CHECKOUT_CREDENTIAL,
        Step::CHECKOUT_CREDENTIAL,
        Step::CHECKOUT_CREDENTIAL,
        Step::TEMPORARY_ACCESS_REQUEST_WAITING_APPROVAL,
        Step::TEMPORARY_ACCESS_REQUEST_CREATE,
        Step::PAM_MODULE_NOT_AVAILABLE,
        Step::PROMPT_CONNECTION,
        Step::PROMPT_PASSWORD_LIST,
        Step::ENTRY_CONNECTION_TYPE_NOT_AVAILABLE_PAM_BROKERING,
    };
    for (int code = 0; code <= 12; ++code) {
        const auto action = OstrelNextAction::fromJson(Json{{"nextAction", code}, {"credentialID", "c"}});
        const auto step = OstrelNextStepSessionAction::entryNextActionToOpenSessionNextStep(action);
        EXPECT_EQ(step ? step->step : std::nullopt, expected[code]) << code;
        if (step)
            EXPECT_EQ(step->data, action);
    }
    EXPECT_FALSE(OstrelNextStepSessionAction::entryNextActionToOpenSessionNextStep(OstrelNextAction()));
}
