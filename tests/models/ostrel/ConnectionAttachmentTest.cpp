#include "models/ostrel/ConnectionAttachment.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace models;

TEST(ConnectionAttachment, TheComposedAttachmentReferencesTheChosenEntries)
{
    const auto attachment = ConnectionAttachment::forEntries(QStringLiteral("u-1"), {"e-2", "e-1"}, QStringLiteral("v-1"));
    EXPECT_EQ(attachment.toJson().dump(),
              R"({"id":null,"type":1,"recipientUserId":null,"senderUserId":"u-1","title":null,)"
              R"("content":{"baseConnectionsInfos":[],"connectionIds":["e-2","e-1"],"connectionObjects":null,"message":"","repositoryId":"v-1"}})");
    // Narrow layout: an empty title and no vault.
    const auto narrow = ConnectionAttachment::forEntries(std::nullopt, {"e-1"}, QString(""), QString(""));
    EXPECT_EQ(narrow.toJson()["title"], "");
    EXPECT_TRUE(narrow.toJson()["senderUserId"].is_null());
    EXPECT_EQ(narrow.toJson()["content"]["repositoryId"], "");
    // The content is required.
    EXPECT_EQ(readError(ConnectionAttachment::staticType(), R"({"type": 1})").substr(0, 7), "content");
}
