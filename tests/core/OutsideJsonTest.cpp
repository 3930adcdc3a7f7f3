#include "core/OutsideJson.h"

#include "core/InstallationSettings.h"
#include "core/StringHelper.h"
#include "core/WindowsGpoServices.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QByteArray nested(const char* open, const char* close, int depth)
{
    return QByteArray(open).repeated(depth) + QByteArray(close).repeated(depth);
}

} // namespace

TEST(OutsideJson, NestingUpToTheLimitIsReadDeeperIsRefused)
{
    struct Case {
        QByteArray text;
        OutsideJson::Failure failure;
    };
    const QList<Case> cases = {
        {nested("[", "]", kMaxJsonDepth), OutsideJson::Failure::None},
        {nested("[", "]", kMaxJsonDepth + 1), OutsideJson::Failure::TooDeep},
        {nested("{\"a\":", "}", kMaxJsonDepth + 1), OutsideJson::Failure::TooDeep},
        {nested("[", "]", 100'000), OutsideJson::Failure::TooDeep},
        // Refused while reading: the rest need not even be well formed.
        {QByteArray(100'000, '['), OutsideJson::Failure::TooDeep},
        {QByteArray("[{\"a\":[1,2,{\"b\":null}]}, \"x\", 1.5, true]"), OutsideJson::Failure::None},
    };
    for (const Case& c : cases) {
        const OutsideJson::Result r = OutsideJson::parse(c.text);
        EXPECT_EQ(r.failure, c.failure) << c.text.left(20).toStdString() << " (" << c.text.size() << " bytes)";
        if (c.failure == OutsideJson::Failure::TooDeep) {
            EXPECT_EQ(r.errorText(), QStringLiteral("JSON nested deeper than 256 levels"));
            EXPECT_TRUE(r.value.is_null());
        }
    }
    // What is read is what the library's reader gives, key order and number kinds included.
    const QByteArray text = "{\"z\":1,\"a\":2.0,\"m\":[18446744073709551615,-1]}";
    EXPECT_EQ(OutsideJson::parse(text).value, Json::parse(text.toStdString()));
    EXPECT_EQ(OutsideJson::parse(text).value.dump(), "{\"z\":1,\"a\":2.0,\"m\":[18446744073709551615,-1]}");
}

TEST(OutsideJson, MalformedTextGivesItsPositionButNeverItsContent)
{
    // The position is that of the offending byte (counted from 1) where one can be named.
    struct Case {
        QByteArray text;
        std::optional<std::size_t> byte;
    };
    const QList<Case> cases = {
        {"{\"token\":\"secret", std::nullopt},
        {"{\"token\":\"sec\x01ret\"}", 14},
        {"{\"a\":1}}", 8},
        {"{\"a\":1} trailing", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const OutsideJson::Result r = OutsideJson::parse(c.text);
        EXPECT_EQ(r.failure, OutsideJson::Failure::Malformed) << c.text.toStdString();
        EXPECT_GE(r.byte, 1u);
        if (c.byte) {
            EXPECT_EQ(r.byte, *c.byte) << c.text.toStdString();
        }
        EXPECT_EQ(r.errorText(), QStringLiteral("malformed JSON"));
        EXPECT_FALSE(OutsideJson::tryParse(c.text).has_value());
    }
}

TEST(OutsideJson, NumbersBecomeIntegersWithinTheRange)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    struct Case {
        Json number;
        qint64 expected;
    };
    const QList<Case> cases = {
        {Json(42), 42},
        {Json(-7), -7},
        {Json(3.9), 3},
        {Json(-3.9), -3},
        {Json(1e300), kMax},
        {Json(-1e300), kMin},
        {Json(9223372036854775808.0), kMax},
        {Json(std::numeric_limits<double>::infinity()), kMax},
        {Json(-std::numeric_limits<double>::infinity()), kMin},
        {Json(std::numeric_limits<double>::quiet_NaN()), 0},
        {Json(std::numeric_limits<quint64>::max()), kMax},
        {Json(kMin), kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutsideJson::toInt64Saturated(c.number), c.expected) << c.number.dump();
    }
}

TEST(OutsideJson, EveryReaderOfOutsideTextRefusesDeepNesting)
{
    TempHome home;
    LogHelper::dispose();
    const QByteArray deep = nested("[", "]", 100'000);
    const QByteArray deepObject = "{\"a\":" + deep + "}";

    // The lenient helpers: the text comes back as a text, with the reason in the log.
    const Json decoded = StringHelper::jsonDecodeSafe(QString::fromLatin1(deepObject));
    EXPECT_TRUE(decoded.is_string());
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error decoding json: JSON nested deeper than 256 levels")));

    // Policy files.
    const QString policy = WindowsGpoServices::userPolicyFile();
    ASSERT_TRUE(writeTestFile(policy, deepObject));
    try {
        WindowsGpoServices().readRegistryValue(policy, QStringLiteral("a"));
        ADD_FAILURE() << "a too deep policy file is refused";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nested deeper than 256 levels")));
    }

    // Installation settings.
    ASSERT_TRUE(writeTestFile(InstallationSettings::filePath(), "{\"importExportKey\":" + deep + "}"));
    EXPECT_FALSE(InstallationSettings::importExportKey().has_value());
    LogHelper::dispose();
}
