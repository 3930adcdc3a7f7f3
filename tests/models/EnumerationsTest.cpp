#include "core/Json.h"
#include "models/EnumCatalogue.h"
#include "models/RunAsCredentialSourceHelper.h"
#include "models/TerminalMouseClickModeHelper.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/PamOtpSourceMode.h"
#include "models/enums/RDPLogOffMethod.h"
#include "models/enums/ScreenSize.h"
#include "models/enums/SyncConnectionType.h"
#include "models/enums/VNCKeySymbol.h"

#include <gtest/gtest.h>

#include <QDir>

#include <set>

using namespace models;

namespace {

const EnumType& table(std::string_view name)
{
    const EnumType* type = EnumCatalogue::named(name);
    if (!type)
        throw std::logic_error("no enumeration " + std::string(name));
    return *type;
}

std::string failureOf(const std::function<void()>& decode)
{
    try {
        decode();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(no failure)";
}

} // namespace

TEST(Enumerations, CatalogueHoldsEveryHeaderAndEveryCodeRoundTrips)
{
    const QDir dir(QStringLiteral(QUENDUVAR_SOURCE_DIR "/src/app/models/enums"));
    const auto headers = dir.entryList({QStringLiteral("*.h")}, QDir::Files);
    ASSERT_EQ(qsizetype(EnumCatalogue::all().size()), headers.size()) << "run scripts/gen-enum-catalogue";
    for (const auto& header : headers) {
        const auto name = header.chopped(2).toStdString();
        const EnumType* type = EnumCatalogue::named(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->name(), name);
    }
    EXPECT_EQ(EnumCatalogue::named("NoSuchEnumeration"), nullptr);

    for (const EnumType* type : EnumCatalogue::all()) {
        ASSERT_FALSE(type->members().empty()) << type->name();
        std::set<qint64> codes;
        std::set<std::string_view> names;
        int position = 0;
        for (const auto& m : type->members()) {
            EXPECT_TRUE(codes.insert(m.code).second) << type->name() << " repeats " << m.code;
            EXPECT_TRUE(names.insert(m.name).second) << type->name() << " repeats " << m.name;
            EXPECT_EQ(type->decode(Json(m.code)), m.code) << type->name();
            EXPECT_EQ(type->decodeStrict(Json(m.code)), m.code) << type->name();
            EXPECT_EQ(type->decodeLenient(Json(m.code)), m.code) << type->name();
            EXPECT_EQ(type->positionOf(m.code), position++) << type->name();
            const auto text = type->textForm(m.code);
            EXPECT_EQ(text, std::string(type->name()) + "." + m.name);
            EXPECT_EQ(EnumType::memberNameOf(text), m.name);
        }
    }
}

TEST(Enumerations, DecodingFailsOnCodesOutsideTheTable)
{
    struct Case {
        const char* enumeration;
        Json value;
        std::optional<std::string> member; // nullopt: decoding fails
    };
    const Case cases[] = {
        {"PamOtpSourceMode", 4, "Inherited"},
        {"PamOtpSourceMode", 3, std::nullopt},
        {"PamOtpSourceMode", "1", std::nullopt},
        {"RDPKeyMask", 262144, "Control"},
        {"RDPKeyMask", 393216, std::nullopt}, // Shift | Control is no member
        {"FreeRDPCodecLevel", 2147483647, "Default"},
        {"X509StoreLocation", 0, std::nullopt},
        {"X509StoreLocation", 1, "CurrentUser"},
        {"CredentialStatus", 10, std::nullopt},
        {"CredentialStatus", 16, "PreventCheckout"},
        {"JumpDesktopDepth", 16, "Sixteen"},
        {"RDPGatewayCredentialsSource", 2, std::nullopt},
        {"RDPGatewayCredentialsSource", 5, "GatewayAccessToken"},
        {"PasswordTemplateExpiration", 1000000, "Custom"},
        {"DashboardWidgetType", 3, std::nullopt},
        {"VNCKeySymbol", 65535, "Delete"},
        {"VNCKeySymbol", 97, "A"},
        {"VNCKeySymbol", 120, "X"},
    };
    for (const auto& c : cases) {
        const EnumType& type = table(c.enumeration);
        if (c.member) {
            const auto code = type.decode(c.value);
            ASSERT_TRUE(code.has_value()) << c.enumeration;
            EXPECT_STREQ(type.memberOf(*code)->name, c.member->c_str()) << c.enumeration;
        } else {
            EXPECT_THROW(type.decode(c.value), std::invalid_argument) << c.enumeration << " " << c.value;
            EXPECT_EQ(type.decodeLenient(c.value), std::nullopt) << c.enumeration;
        }
    }
    EXPECT_EQ(failureOf([] { enumTypeOf<PamOtpSourceMode>().decode(3); }),
              "`3` is not one of the supported values: 0, 1, 2, 4, 5, 6");
    EXPECT_EQ(enumTypeOf<PamOtpSourceMode>().decode(Json()), std::nullopt);
}

TEST(Enumerations, StrictItemsNeedAValueAndLenientCodesMayBeUnknown)
{
    const EnumType& rights = table("SecurityRoleRight");
    std::string codes;
    for (int i = 0; i <= 37; ++i)
        codes += (i ? ", " : "") + std::to_string(i);
    EXPECT_EQ(rights.decodeStrict(0), 0);
    EXPECT_EQ(failureOf([&] { rights.decodeStrict(Json()); }), "A value must be provided. Supported values: " + codes);
    EXPECT_EQ(failureOf([&] { rights.decodeStrict(38); }), "`38` is not one of the supported values: " + codes);

    const EnumType& kinds = enumTypeOf<ConnectionType>();
    EXPECT_EQ(kinds.decodeLenient(167), std::nullopt);
    EXPECT_EQ(kinds.decodeLenient(Json()), std::nullopt);
    EXPECT_EQ(kinds.decodeLenient(166), qint64(ConnectionType::DnsDashboard));
    EXPECT_THROW(kinds.decode(167), std::invalid_argument);
}

TEST(Enumerations, TextFormPositionAndNamesAreKept)
{
    EXPECT_EQ(enumText(ScreenSize::R1024x768), "ScreenSize.R1024x768");
    EXPECT_EQ(EnumType::memberNameOf(enumText(ScreenSize::R1024x768)), "R1024x768");
    EXPECT_EQ(EnumType::memberNameOf("NoDot"), "NoDot");
    EXPECT_EQ(enumPosition(PamOtpSourceMode::Inherited), 3);
    EXPECT_EQ(qint64(PamOtpSourceMode::Inherited), 4);
    EXPECT_EQ(enumMemberName(VNCKeySymbol::Delete), "Delete");
    EXPECT_EQ(enumTypeOf<ScreenSize>().textForm(99), "");
    EXPECT_EQ(enumTypeOf<ScreenSize>().positionOf(99), -1);

    // Member names where the lists disagree: the record's own form holds.
    struct Renamed {
        std::string_view name;
        qint64 code;
    };
    const std::pair<const EnumType*, Renamed> renamed[] = {
        {&enumTypeOf<ConnectionType>(), {"Halmor", 79}},
        {&enumTypeOf<ConnectionType>(), {"OstrelPamDashboard", 120}},
        {&enumTypeOf<CredentialResolverConnectionType>(), {"Quellin", 22}},
        {&enumTypeOf<RDPLogOffMethod>(), {"PelqAgent", 2}},
        {&enumTypeOf<SyncConnectionType>(), {"PELQ", 5}},
    };
    for (const auto& [type, member] : renamed)
        EXPECT_EQ(type->memberOf(member.code)->name, member.name) << type->name();
    // Likewise the enumeration's own name, as the credential record spells it.
    EXPECT_NE(EnumCatalogue::named("QuellinMethod"), nullptr);
}

TEST(Enumerations, DropdownsListTheirChoicesInOrder)
{
    using Choices = std::vector<std::pair<QString, QString>>;
    const auto choicesOf = [](const QList<DropdownValue>& list) {
        Choices out;
        for (const auto& choice : list) {
            out.emplace_back(choice.label.value_or(QString()), choice.value.value_or(QString()));
            EXPECT_TRUE(choice.enabled);
            EXPECT_FALSE(choice.payload.has_value());
        }
        return out;
    };
    EXPECT_EQ(choicesOf(TerminalMouseClickModeHelper::getTerminalMouseClickModeDropdown()),
              (Choices{{"lblDefault", "0"}, {"Windows", "1"}, {"lblCompromise", "2"}, {"XTerm", "3"}}));
    EXPECT_EQ(choicesOf(RunAsCredentialSourceHelper::getRunAsCredentialSourceDropdownV3()),
              (Choices{{"lblNone", "0"},
                       {"lblCurrentSession", "1"},
                       {"lblUsernameAndPassword", "2"},
                       {"lblLinkedVault", "3"},
                       {"lblMyDefaultCredentials", "4"}}));
}
