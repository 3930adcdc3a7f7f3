#include "ui/EntryUIHelper.h"
#include "ui/ShrinkToFitLabel.h"

#include <QWidget>
#include <gtest/gtest.h>

using models::ConnectionType;
using Cloud = EntryUIHelper::CloudEntry;
using Server = EntryUIHelper::PartialConnection;
using Meta = EntryUIHelper::MetaData;

namespace {
// A stand-in for the entry resolver's variable test.
class Variables : public ::testing::Test {
protected:
    void SetUp() override
    {
        EntryUIHelper::setVariableCheck(
            [](const QString& text) { return text.contains(QStringLiteral("$HOST$")) || text.contains(QStringLiteral("$NAME$")); });
    }
    void TearDown() override { EntryUIHelper::setVariableCheck({}); }
};

Cloud credentials(std::optional<QString> user)
{
    Cloud e;
    e.connectionType = ConnectionType::Credential;
    e.hasCredentials = true;
    e.credentialsUserName = std::move(user);
    return e;
}
} // namespace

TEST_F(Variables, CloudSubtitleByPrecedence)
{
    const QString longText(600, QLatin1Char('a'));
    Cloud withDescription = credentials(QStringLiteral("bob"));
    withDescription.metaData = Meta{QStringLiteral("Main server")};
    Cloud emptyDescription = credentials(QStringLiteral("bob"));
    emptyDescription.metaData = Meta{QString()};
    Cloud contact;
    contact.connectionType = ConnectionType::Contact;
    contact.hasCredentials = true;
    contact.credentialsUserName = QStringLiteral("bob");
    Cloud contactWithMail = contact;
    contactWithMail.metaInformationEmail = QStringLiteral("bob@example.com");
    Cloud dataEntry;
    dataEntry.connectionType = ConnectionType::DataEntry;
    dataEntry.hasDataEntry = true;
    dataEntry.dataEntryUrl = QStringLiteral("https://example.com");
    Cloud dataEntryWithEmptyUser = dataEntry;
    dataEntryWithEmptyUser.hasCredentials = true;
    dataEntryWithEmptyUser.credentialsUserName = QString();
    Cloud longDescription;
    longDescription.metaData = Meta{longText};
    Cloud variable;
    variable.metaData = Meta{QStringLiteral("Server $HOST$")};
    Cloud variableBeyondTheCut;
    variableBeyondTheCut.metaData = Meta{longText + QStringLiteral("$HOST$")};
    Cloud noRecords;
    noRecords.connectionType = ConnectionType::RDPConfigured;

    const struct {
        const char* name;
        Cloud entry;
        std::optional<Meta> resolved;
        std::optional<QString> expected;
    } cases[] = {
        {"description", withDescription, std::nullopt, QStringLiteral("Main server")},
        {"empty description hides the user name", emptyDescription, std::nullopt, std::nullopt},
        {"user name", credentials(QStringLiteral("bob")), std::nullopt, QStringLiteral("bob")},
        {"empty user name", credentials(QString()), std::nullopt, std::nullopt},
        {"contact without e-mail", contact, std::nullopt, std::nullopt},
        {"contact e-mail", contactWithMail, std::nullopt, QStringLiteral("bob@example.com")},
        {"data entry address", dataEntry, std::nullopt, QStringLiteral("https://example.com")},
        {"empty user name wins over the address", dataEntryWithEmptyUser, std::nullopt, std::nullopt},
        {"600 characters", longDescription, std::nullopt, QString(500, QLatin1Char('a'))},
        {"variable", variable, std::nullopt, std::nullopt},
        {"variable cut off", variableBeyondTheCut, std::nullopt, QString(500, QLatin1Char('a'))},
        {"nothing to show", noRecords, std::nullopt, std::nullopt},
        // The resolved metadata decides whether there is a description; the
        // text is the entry's own, so its variable keeps it hidden.
        {"resolved metadata, own text", variable, Meta{QStringLiteral("Server host1")}, std::nullopt},
        {"resolved without description", credentials(QStringLiteral("bob")), Meta{std::nullopt}, QStringLiteral("bob")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryUIHelper::subtitleText(c.entry, c.resolved), c.expected);
    }
}

TEST_F(Variables, ServerSubtitleByPrecedence)
{
    const struct {
        const char* name;
        Server entry;
        std::optional<QString> expected;
    } cases[] = {
        {"description", {QStringLiteral("Main"), QStringLiteral("bob"), ConnectionType::Credential, {}},
         QStringLiteral("Main")},
        {"empty description gives the user name", {QString(), QStringLiteral("bob"), ConnectionType::Credential, {}},
         QStringLiteral("bob")},
        {"contact e-mail in place of the user name",
         {std::nullopt, QStringLiteral("bob"), ConnectionType::Contact, QStringLiteral("b@x.org")},
         QStringLiteral("b@x.org")},
        {"contact without e-mail", {std::nullopt, QStringLiteral("bob"), ConnectionType::Contact, {}}, std::nullopt},
        {"nothing", {std::nullopt, QString(), ConnectionType::Credential, {}}, std::nullopt},
        {"variable", {QStringLiteral("$NAME$ box"), {}, ConnectionType::Credential, {}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntryUIHelper::partialConnectionSubtitleText(c.entry), c.expected);
    }
}

TEST_F(Variables, TheSubtitleViewIsOneShrinkingLine)
{
    QWidget context;
    Cloud entry;
    entry.metaData = Meta{QString(600, QLatin1Char('w'))};
    std::unique_ptr<ShrinkToFitLabel> line(EntryUIHelper::getSubtitle(entry, &context));
    ASSERT_NE(line, nullptr);
    line->show();
    line->resize(200, 20);
    EXPECT_EQ(line->text().size(), 500);
    EXPECT_EQ(line->fittedPixelSize(), 10);
    EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(EntryUIHelper::getSubtitle(Cloud{}, &context), nullptr);
}

TEST(EntryUIHelper, WithoutTheResolversCheckItRefuses)
{
    EntryUIHelper::setVariableCheck({});
    EXPECT_THROW(EntryUIHelper::subtitleText(credentials(QStringLiteral("bob"))), std::logic_error);
    // Nothing to show needs no check.
    EXPECT_EQ(EntryUIHelper::subtitleText(Cloud{}), std::nullopt);
}

TEST(ShrinkToFitLabel, ShrinksInStepsThenElides)
{
    ShrinkToFitLabel label(QStringLiteral("A fairly long subtitle line"), 12, 10);
    label.show();
    const int at12 = QFontMetrics([&] {
                         QFont f = label.font();
                         f.setPixelSize(12);
                         return f;
                     }()).horizontalAdvance(label.text());
    label.resize(at12 + 2, 20);
    EXPECT_EQ(label.fittedPixelSize(), 12);
    EXPECT_EQ(label.shownText(), label.text());
    label.resize(at12 - 2, 20);
    EXPECT_LT(label.fittedPixelSize(), 12);
    EXPECT_GE(label.fittedPixelSize(), 10);
    EXPECT_EQ(label.shownText(), label.text());
    label.resize(at12 / 3, 20);
    EXPECT_EQ(label.fittedPixelSize(), 10);
    EXPECT_NE(label.shownText(), label.text());
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
}
