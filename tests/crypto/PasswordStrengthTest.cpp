#include <gtest/gtest.h>

#include "crypto/ForbiddenPasswordService.h"
#include "crypto/PasswordStrengthService.h"
#include "support/Async.h"

namespace {

using Q = PasswordQualityEstimator;
using S = PasswordStrengthService;

TEST(PasswordStrength, EstimatorScoresMapToLevels)
{
    S service;
    EXPECT_EQ(service.getPasswordStrengthResult(""), std::nullopt);
    EXPECT_EQ(service.getPasswordStrength(""), Q::none);
    EXPECT_EQ(service.getPasswordStrength("password"), Q::veryWeak);
    EXPECT_EQ(service.getPasswordStrength("Tr0ub4dour&3"), Q::strong);
    EXPECT_EQ(service.getPasswordStrength("correct horse battery staple"), Q::veryStrong);
    EXPECT_EQ(service.getPasswordStrength("qV#8m!zR2@pL7$wK9^tX"), Q::veryStrong);

    struct Case {
        int score;
        Q quality;
    };
    const Case cases[] = {{0, Q::veryWeak}, {1, Q::weak}, {2, Q::good}, {3, Q::strong}, {4, Q::veryStrong}, {5, Q::none}};
    for (const auto& c : cases) {
        PasswordStrengthEstimate e;
        e.score = c.score;
        EXPECT_EQ(S::getPasswordStrengthFromResult(e), c.quality) << c.score;
    }
    EXPECT_EQ(S::getPasswordStrengthFromResult(std::nullopt), Q::none);
    EXPECT_EQ(S::scoreFromGuesses(1e3), 0);
    EXPECT_EQ(S::scoreFromGuesses(1e6), 1);
    EXPECT_EQ(S::scoreFromGuesses(1e8), 2);
    EXPECT_EQ(S::scoreFromGuesses(1e10), 3);
    EXPECT_EQ(S::scoreFromGuesses(1e11), 4);
}

TEST(PasswordStrength, EntropyLevelsColoursAndCrackTimes)
{
    struct Bits {
        double bits;
        Q quality;
    };
    const Bits bits[] = {{0, Q::veryWeak}, {9.99, Q::veryWeak}, {10, Q::weak}, {19.9, Q::weak}, {20, Q::good},
                         {27, Q::strong}, {33.9, Q::strong}, {34, Q::veryStrong}, {500, Q::veryStrong}};
    for (const auto& b : bits) {
        EXPECT_EQ(S::getPasswordStrengthFromEntropyBits(b.bits), b.quality) << b.bits;
    }

    EXPECT_EQ(S::getPasswordStrengthColor(Q::none, false), QColor("#999999"));
    EXPECT_EQ(S::getPasswordStrengthColor(Q::none, true), QColor("#73767D"));
    for (Q red : {Q::forbidden, Q::veryWeak, Q::popularPassword}) {
        EXPECT_EQ(S::getPasswordStrengthColor(red, false), QColor("#D30909"));
        EXPECT_EQ(S::getPasswordStrengthColor(red, true), QColor("#D30909"));
    }
    EXPECT_EQ(S::getPasswordStrengthColor(Q::weak, false), QColor("#FF8800"));
    EXPECT_EQ(S::getPasswordStrengthColor(Q::good, true), QColor("#D7BF09"));
    EXPECT_EQ(S::getPasswordStrengthColor(Q::perfect, false), QColor("#0FB800"));
    EXPECT_EQ(S::getPasswordStrengthColor(Q::strong, true), QColor("#3FBF08"));

    struct Time {
        double seconds;
        const char* key;
        std::optional<qint64> count;
    };
    const Time times[] = {
        {0.5, "lblCracksInLessThanASecond", std::nullopt},
        {59.6, "lblCracksInXSeconds", 60},
        {90, "lblCracksInXMinutes", 2},
        {3599, "lblCracksInXMinutes", 60},
        {7200, "lblCracksInXHours", 2},
        {86400 * 3, "lblCracksInXDays", 3},
        {2678400 * 5.0, "lblCracksInXMonths", 5},
        {32140800 * 42.0, "lblCracksInXYears", 42},
        {32140800 * 400.0, "lblCracksInCenturies", std::nullopt},
    };
    for (const auto& t : times) {
        const auto text = S::crackTimeText(t.seconds);
        EXPECT_EQ(text.key, t.key) << t.seconds;
        EXPECT_EQ(text.count, t.count) << t.seconds;
    }
    PasswordStrengthEstimate e;
    e.crackTimeOfflineFastHashSeconds = 90;
    EXPECT_EQ(S::getCrackTimeDisplay(e, [](const QString&) { return QStringLiteral("cracks in {0} minutes"); }),
              "cracks in 2 minutes");
}

struct FakeEntries : ForbiddenPasswordEntriesSource {
    QList<Json> entries;
    int calls = 0;
    QString lastVault;
    QCoro::Task<QList<Json>> getAll(QString vaultId, std::optional<Json>) override
    {
        ++calls;
        lastVault = vaultId;
        QList<Json> copy = entries;
        co_return copy;
    }
};

Json listEntry(Json record, const char* type = "Internal", const char* subType = "ForbiddenPasswordList")
{
    return {{"connection",
             {{"ConnectionType", type}, {"ConnectionSubType", subType}, {"Internal", {{"ForbiddenPasswordSection", record}}}}}};
}

TEST(ForbiddenPasswords, LoadingAndMatching)
{
    auto entries = std::make_shared<FakeEntries>();
    entries->entries = {
        listEntry({{"Name", "contains"}, {"Values", {"  abc  ", "   ", "", "Secret"}}}),
        listEntry({{"Name", "exact"}, {"Values", {"Hunter2"}}, {"VerificationMode", 1}, {"IsCaseSensitive", true}}),
        listEntry({{"Values", {"", ""}}}),                     // no value: not loaded
        listEntry({{"Values", {"other"}}}, "Credential"),      // not a forbidden list
        listEntry({{"Values", {"other"}}}, "Internal", "Else"),
        {{"connection", {{"ConnectionType", "Internal"}, {"ConnectionSubType", "ForbiddenPasswordList"}}}},
    };
    ForbiddenPasswordService service;
    EXPECT_FALSE(service.isForbidden("xxABCxx"));
    runTask(service.ensureLoaded(entries, true));
    EXPECT_EQ(entries->lastVault, ForbiddenPasswordService::kSystemVaultId);
    ASSERT_EQ(service.sections().size(), 2);
    EXPECT_TRUE(service.loaded());
    EXPECT_EQ(service.sections()[0].values, QStringList({"  abc  ", "   ", "Secret"}));

    EXPECT_EQ(service.getForbiddenMatches("xxABCxx"),
              QList<ForbiddenPasswordMatch>({{"  abc  ", ForbiddenPasswordVerificationMode::Contains}}));
    EXPECT_TRUE(service.isForbidden("my secret"));
    EXPECT_TRUE(service.isForbidden("Hunter2"));
    EXPECT_FALSE(service.isForbidden("hunter2"));
    EXPECT_FALSE(service.isForbidden("Hunter23"));
    EXPECT_FALSE(service.isForbidden("   "));
    EXPECT_FALSE(service.isForbidden(""));
    EXPECT_FALSE(service.isForbidden(std::nullopt));
    // The same value in two lists gives two matches.
    EXPECT_EQ(service.getForbiddenMatches("abcHunter2").size(), 1);

    // Loaded: no second load unless forced.
    runTask(service.ensureLoaded(entries, true));
    EXPECT_EQ(entries->calls, 1);
    entries->entries.append(listEntry({{"Values", {"hunter2"}}, {"VerificationMode", 1}}));
    runTask(service.ensureLoaded(entries, true, std::nullopt, true));
    EXPECT_EQ(entries->calls, 2);
    EXPECT_TRUE(service.isForbidden("hunter2"));
    EXPECT_TRUE(service.isForbidden("HUNTER2"));

    // Feature off: nothing is forbidden.
    runTask(service.ensureLoaded(entries, false));
    EXPECT_FALSE(service.loaded());
    EXPECT_FALSE(service.isForbidden("Hunter2"));

    // A load that finds no list is not cached.
    entries->entries.clear();
    runTask(service.ensureLoaded(entries, true));
    runTask(service.ensureLoaded(entries, true));
    EXPECT_EQ(entries->calls, 4);
}

TEST(ForbiddenPasswords, SameValueInTwoListsGivesTwoMatches)
{
    auto entries = std::make_shared<FakeEntries>();
    entries->entries = {listEntry({{"Values", {"abc"}}}), listEntry({{"Values", {"abc"}}, {"VerificationMode", 1}})};
    ForbiddenPasswordService service;
    runTask(service.ensureLoaded(entries, true));
    EXPECT_EQ(service.getForbiddenMatches("abc").size(), 2);
}

} // namespace
