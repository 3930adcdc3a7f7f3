#include "fakes/FakeTokenAuthority.h"
#include "http/SecureTokenRecordStore.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(SecureTokenRecordStore, RecordsRoundTripThroughTheSecureStorage)
{
    TempHome home;
    SecureTokenRecordStore writer;
    const Json record = Json{{"accessToken", "a-secret-token"}, {"refreshToken", "r"}};
    runTask(writer.saveTokens("42", record));
    SecureTokenRecordStore reader; // another instance reaches the same file
    const std::optional<Json> read = runTask(reader.getTokens("42"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, record);
    EXPECT_FALSE(runTask(reader.getTokens("missing")));
    const QString jwt = FakeTokenAuthority::makeJwt(Json{{"exp", 2000000000}});
    EXPECT_EQ(reader.getTokenExpiration(jwt)->toSecsSinceEpoch(), 2000000000);
}
