#include "models/TroubleShootService.h"
#include "ui/FolderHelper.h"
#include "ui/GlyphTable.h"
#include "ui/ImageHelper.h"
#include "ui/TroubleshootMarks.h"

#include <QImage>
#include <QLabel>

#include <memory>

#include <gtest/gtest.h>

using namespace models;

// ---- entry glyphs

TEST(EntryIcons, EveryKeyHasAGlyphOfTheOneGlyphTable)
{
    EXPECT_EQ(ImageHelper::entryIconCount(), 507);
    const struct {
        const char* key;
        int glyph;
    } pinned[] = {
        {"connectionType=1", 0xE9C4}, {"connectionType=3", 0xE9BE}, {"connectionType=4", 0xE9CA},
        {"connectionType=4&vncType=UltraVNC", 0xE9CA}, {"connectionType=4&masterSubType=FreeVNC", 0xE9CA},
        {"connectionType=5", 0xE9B3}, {"connectionType=5&masterSubType=IE", 0xE9D8},
        {"connectionType=5&masterSubType=GoogleChrome", 0xE93C}, {"connectionType=5&masterSubType=FireFox", 0xE9E6},
        {"connectionType=5&masterSubType=Edge", 0xE98F}, {"connectionType=45&documentType=PDF", 0xE99F},
        {"no such key", ImageHelper::kFallbackGlyph},
    };
    for (const auto& p : pinned) {
        EXPECT_EQ(ImageHelper::glyphForKey(QString::fromLatin1(p.key)), p.glyph) << p.key;
    }
    // Each glyph is drawn by the glyph table, the fallback included.
    EXPECT_EQ(GlyphTable::fallback().programCodePoint, ImageHelper::kFallbackGlyph);
    for (const auto& [name, glyph] : ImageHelper::customIcons()) {
        EXPECT_TRUE(GlyphTable::forCodePoint(glyph).has_value()) << name.toStdString();
    }
}

TEST(EntryIcons, KeysAreBuiltFromTypeAndSubType)
{
    ConnectionSubTypeData vpn16;
    vpn16.vpnApplication = static_cast<VPNApplication>(enumTypeOf<VPNApplication>().members()[16].code);
    ConnectionSubTypeData vpnDefault;
    vpnDefault.vpnApplication = VPNApplication::Default;
    vpnDefault.masterSubType = QStringLiteral("Custom");
    ConnectionSubTypeData awsPassword;
    awsPassword.pamType = PamConnectionType::AWSIAMUser;
    awsPassword.awsCredentialMode = AWSCredentialMode::Password;
    ConnectionSubTypeData awsNoMode;
    awsNoMode.pamType = PamConnectionType::AWSIAMUser;
    ConnectionSubTypeData credentialOtp;
    credentialOtp.credentialType = CredentialResolverConnectionType::OTP;

    const struct {
        ConnectionType type;
        std::optional<QString> subType;
        const ConnectionSubTypeData* data;
        const char* key;
    } cases[] = {
        {ConnectionType::Credential, QStringLiteral("OTP"), nullptr, "connectionType=26&credentialType=OTP"},
        {ConnectionType::Credential, QStringLiteral("KeePass"), nullptr, "connectionType=26&credentialType=KeePass"},
        {ConnectionType::Credential, QStringLiteral("Foo"), nullptr, "connectionType=26&masterSubType=Foo"},
        {ConnectionType::WebBrowser, QStringLiteral("GoogleChrome"), nullptr, "connectionType=5&masterSubType=GoogleChrome"},
        {ConnectionType::Credential, QStringLiteral("Default"), &credentialOtp, "connectionType=26&credentialType=OTP"},
        {ConnectionType::Credential, QStringLiteral("null"), nullptr, "connectionType=26"},
        {ConnectionType::Credential, QString(), nullptr, "connectionType=26"},
        {ConnectionType::VPN, std::nullopt, &vpn16, "connectionType=20&vpnApplication=16"},
        {ConnectionType::VPN, std::nullopt, &vpnDefault, "connectionType=20&masterSubType=Custom"},
        {ConnectionType::PAM, std::nullopt, &awsPassword, "connectionType=124&pamType=AWSIAMUser&awsCredentialMode=Password"},
        {ConnectionType::PAM, std::nullopt, &awsNoMode, "connectionType=124&pamType=AWSIAMUser"},
    };
    for (const auto& c : cases) {
        const auto parsed = ImageHelper::parseSubType(c.type, c.subType, c.data);
        const auto mode = c.data ? c.data->awsCredentialMode : std::nullopt;
        EXPECT_EQ(ImageHelper::iconKey(c.type, parsed, mode), QString::fromLatin1(c.key)) << c.key;
    }
    // A sub-type that is no member finds no key of its own: the fallback, not the type's glyph.
    EXPECT_EQ(ImageHelper::getIconData(ConnectionType::Credential, QStringLiteral("Foo")), ImageHelper::kFallbackGlyph);
    EXPECT_NE(ImageHelper::getIconData(ConnectionType::Credential), ImageHelper::kFallbackGlyph);
    EXPECT_EQ(ImageHelper::getIconData(std::nullopt), ImageHelper::kFallbackGlyph);
    EXPECT_EQ(ImageHelper::getIconData(ConnectionType::VPN, std::nullopt, &vpn16),
              ImageHelper::glyphForKey(QStringLiteral("connectionType=20&vpnApplication=16")));
}

TEST(EntryIcons, ColoursByType)
{
    const struct {
        std::optional<ConnectionType> type;
        std::optional<QString> subType;
        QRgb color;
    } cases[] = {
        {std::nullopt, std::nullopt, 0xFF2481EC},      {ConnectionType::Root, std::nullopt, 0xFFEAB666},
        {ConnectionType::Credential, std::nullopt, 0xFFEB7203}, {ConnectionType::Group, std::nullopt, 0xFFEAB666},
        {ConnectionType::SessionTool, std::nullopt, 0xFF339900}, {ConnectionType::VPN, std::nullopt, 0xFF8C644B},
        {ConnectionType::PAM, QStringLiteral("Root"), 0xFFEAB666}, {ConnectionType::PAM, QStringLiteral("SshKey"), 0xFF61AA30},
        {ConnectionType::RDPConfigured, std::nullopt, 0xFF2481EC},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageHelper::getIconColor(c.type, c.subType), c.color);
    }
}

TEST(EntryIcons, CustomIconTextsRoundTrip)
{
    const int key1 = *ImageHelper::getCustomIconDataFromSvgName(QStringLiteral("SampleKey1"));
    const int lock = *ImageHelper::getCustomIconDataFromSvgName(QStringLiteral("SampleLock"));
    EXPECT_EQ(*ImageHelper::getCustomIconDataFromSvgName(QStringLiteral("SampleAccessPointA")), 0xECFA);
    EXPECT_EQ(*ImageHelper::getCustomIconDataFromSvgName(QStringLiteral("SampleAzureKeyVault")), 0xEC5A);
    EXPECT_EQ(ImageHelper::customIcons().size(), 170);
    const struct {
        const char* text;
        bool dark;
        QRgb color;
        int glyph;
    } cases[] = {
        {"[SampleKey1Red]", false, 0xFFFF0000, key1}, {"SampleKey1", false, 0xFF2481EC, key1},
        {"SampleLockBlack", true, 0xFFFFFFFF, lock},  {"SampleLockBlack", false, 0xFF0A0A0A, lock},
        {"Red", false, 0xFFFF0000, 7},                {"sampleKey1", false, 0xFF2481EC, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageHelper::getCustomIconDataAndColor(QString::fromLatin1(c.text), c.dark, 7),
                  std::make_pair(c.color, c.glyph))
            << c.text;
    }
    EXPECT_EQ(ImageHelper::getCustomSvgName(0xFF2481EC, key1), QStringLiteral("SampleKey1Blue"));
    EXPECT_EQ(ImageHelper::getCustomSvgName(0xFFFF0000, key1), QStringLiteral("SampleKey1Red"));
    EXPECT_EQ(ImageHelper::getCustomSvgName(0xFF123456, key1), QStringLiteral("SampleKey1Blue"));
    EXPECT_EQ(ImageHelper::getCustomSvgName(0xFFFF0000, 0xE9C4), QString());
    EXPECT_EQ(HexColor::toHex(0x80123456), QStringLiteral("#123456"));
    EXPECT_EQ(HexColor::toHex(0xFFEB7203), QStringLiteral("#EB7203"));
    EXPECT_EQ(HexColor::toHex(0xFF00000A), QStringLiteral("#00000A"));
}

// ---- folder paths

namespace {
FolderEntry entry(const char* id, const char* parent, const char* name)
{
    FolderEntry e;
    e.id = QString::fromLatin1(id);
    if (parent) {
        e.parentId = QString::fromLatin1(parent);
    }
    e.name = QString::fromLatin1(name);
    e.vaultId = QStringLiteral("v1");
    return e;
}
} // namespace

TEST(FolderPaths, ParentChainsTopFirst)
{
    const QList<FolderEntry> entries = {entry("top", nullptr, "Top"), entry("mid", "top", "Middle"),
                                        entry("e", "mid", "E"), entry("lost", "gone", "Lost")};
    const FolderEntry& e = entries[2];
    EXPECT_EQ(FolderHelper::createFolderString(std::nullopt, &e, true, &entries), QStringLiteral("Top > Middle"));
    EXPECT_EQ(FolderHelper::createFolderStringWithCurrentEntry(QStringLiteral("Top > Middle"), &e, &entries),
              QStringLiteral("Top > Middle > E"));
    EXPECT_EQ(FolderHelper::createParentsString(e, &entries), QStringLiteral("Top > Middle > E"));
    EXPECT_EQ(FolderHelper::createFolderString(std::nullopt, &entries[0], true, &entries), std::nullopt);
    EXPECT_EQ(FolderHelper::createParentsString(entries[0], &entries), QStringLiteral("Top"));
    EXPECT_EQ(FolderHelper::createParentsString(entries[3], &entries), QStringLiteral("Lost"));
    const auto vaults = [](const QString& id) -> std::optional<QString> {
        return id == QStringLiteral("v1") ? std::optional(QStringLiteral("V")) : std::nullopt;
    };
    EXPECT_EQ(FolderHelper::createParentsString(entries[0], &entries, true, vaults), QStringLiteral("V > Top"));
}

TEST(FolderPaths, LoopsEnd)
{
    const QList<FolderEntry> pair = {entry("a", "b", "A"), entry("b", "a", "B")};
    EXPECT_EQ(FolderHelper::createFolderString(QStringLiteral("start"), &pair[0], false, &pair), QStringLiteral("start"));
    const QList<FolderEntry> three = {entry("a", "b", "A"), entry("b", "c", "B"), entry("c", "a", "C")};
    EXPECT_EQ(FolderHelper::createFolderString(std::nullopt, &three[0], true, &three), QStringLiteral("C > B"));
    EXPECT_EQ(FolderHelper::createParentsString(three[0], &three), QStringLiteral("C > B > A"));
    EXPECT_EQ(FolderHelper::createFolderStringWithCurrentEntry(std::nullopt, &three[0], &three), QStringLiteral("C > B > A"));
}

TEST(FolderPaths, ServerGroupTexts)
{
    const struct {
        std::optional<QString> group;
        const char* path;
    } cases[] = {
        {QStringLiteral("Servers\\Windows\\"), "Servers > Windows"}, {QStringLiteral("\\"), "[Root]"},
        {QStringLiteral("  "), "[Root]"}, {std::nullopt, "[Root]"}, {QStringLiteral("A \\B"), "A  > B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderHelper::formatGroupPath(c.group, QStringLiteral("[Root]")), QString::fromLatin1(c.path));
    }
}

TEST(FolderPaths, ChoicesPutTheRootFirst)
{
    QList<DropdownValue> list = {DropdownValue(QStringLiteral("b"), QStringLiteral("2")),
                                 DropdownValue(std::nullopt, QStringLiteral("3")),
                                 DropdownValue(QStringLiteral("A"), QStringLiteral("1")),
                                 DropdownValue(QStringLiteral("[Root]"), QString())};
    FolderHelper::sortRootFirst(list);
    QStringList values;
    for (const auto& v : list) {
        values << v.value.value_or(QString());
    }
    EXPECT_EQ(values, (QStringList{"", "1", "2", "3"}));
    const auto kinds = FolderHelper::getFolderGroupTypeDropdown();
    ASSERT_EQ(kinds.size(), 15);
    EXPECT_EQ(kinds[5].label, QStringLiteral("lblDeviceRouterSwitchFirewall"));
    EXPECT_EQ(kinds[14].value, QString::number(enumPosition(GroupConnectionType::Team)));
}

// ---- troubleshooting

TEST(Troubleshooting, FlagsBecomeProblemsHighestFirst)
{
    EXPECT_EQ(TroubleShootService::getEntryTroubleshootAnalysisCount(0), 0);
    EXPECT_TRUE(TroubleShootService::getEntryTroubleshootAnalysisMessages(0).isEmpty());
    EXPECT_EQ(TroubleShootService::treePriority(0), std::nullopt);
    EXPECT_EQ(TroubleShootService::priorityColor(std::nullopt), std::nullopt);

    const auto m = TroubleShootService::getEntryTroubleshootAnalysisMessages(4 | 64);
    EXPECT_EQ(TroubleShootService::getEntryTroubleshootAnalysisCount(4 | 64), 2);
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].problem, QStringLiteral("TheEntryPasswordKeyOrSensitiveKeyIsInvalid"));
    EXPECT_EQ(m[1].priority, EntryTroubleshootPriority::Low);
    EXPECT_EQ(TroubleShootService::priorityColor(TroubleShootService::treePriority(4 | 64)), 0xFFF44336u);

    const auto medium = TroubleShootService::getEntryTroubleshootAnalysisMessages(16 | 2);
    ASSERT_EQ(medium.size(), 2);
    EXPECT_EQ(medium[0].problem, QStringLiteral("TheParentEntryIsNotFound"));
    EXPECT_EQ(medium[1].problem, QStringLiteral("TheEntryVaultMismatchCurrentVaultVersion"));
    EXPECT_EQ(TroubleShootService::getEntryTroubleshootAnalysisMessages(127).size(), 7);
    EXPECT_EQ(TroubleShootService::getEntryTroubleshootAnalysisCount(128 | 1), 1);
    EXPECT_EQ(TroubleShootService::legendKey(EntryTroubleshootPriority::Medium), QStringLiteral("lblMediumPriority"));
}

TEST(Troubleshooting, MarksCarryThePriorityColourAndTooltip)
{
    EXPECT_EQ(TroubleshootMarks::getPriorityTreeIcon(std::nullopt), nullptr);
    std::unique_ptr<QWidget> tree(TroubleshootMarks::getPriorityTreeIcon(EntryTroubleshootPriority::High));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->toolTip(), QStringLiteral("lblEntryUnhealthy"));
    EXPECT_EQ(tree->size(), QSize(16, 16));
    const QImage mark = static_cast<QLabel*>(tree.get())->pixmap().toImage();
    bool red = false;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            red = red || (qAlpha(mark.pixel(x, y)) > 200 && mark.pixelColor(x, y).rgb() == QColor(0xF4, 0x43, 0x36).rgb());
        }
    }
    EXPECT_TRUE(red);
    std::unique_ptr<QWidget> legend(TroubleshootMarks::getProrityIcon(EntryTroubleshootPriority::Low));
    EXPECT_EQ(legend->toolTip(), QStringLiteral("lblLowPriority"));
    EXPECT_TRUE(legend->styleSheet().contains(QStringLiteral("#4caf50")));
    EXPECT_EQ(TroubleshootMarks::getLegend(std::nullopt), QString());
}
