// The choice lists of the entry forms: every value must lead back to the member its
// label names, through the enumeration tables the records read and write.
#include "models/ChoiceLists.h"
#include "models/CountryHelper.h"
#include "models/enums/RDPGatewayCredentialsSource.h"
#include "models/enums/RDPLogOffMethod.h"

#include <gtest/gtest.h>

#include <QSet>

#include <set>

using namespace models;

namespace {

const ChoiceListDef& listNamed(std::string_view function)
{
    for (const ChoiceListDef& list : ChoiceLists::all()) {
        if (function == list.function)
            return list;
    }
    throw std::invalid_argument(std::string(function));
}

QStringList valuesOf(const QList<DropdownValue>& choices)
{
    QStringList values;
    for (const DropdownValue& choice : choices)
        values.append(choice.value.value_or(QStringLiteral("<null>")));
    return values;
}

} // namespace

TEST(ChoiceLists, EveryEnumerationValueParsesBackToTheMemberOfItsRow)
{
    std::set<std::string> seen;
    for (const ChoiceListDef& list : ChoiceLists::all()) {
        const std::string name = std::string(list.helper) + "::" + list.function;
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
        const QList<DropdownValue> choices = ChoiceLists::build(list);
        ASSERT_EQ(size_t(choices.size()), list.rows.size()) << name;
        for (qsizetype i = 0; i < choices.size(); ++i) {
            const DropdownValue& choice = choices[i];
            EXPECT_EQ(choice.label, QString::fromUtf8(list.rows[size_t(i)].label)) << name;
            EXPECT_TRUE(choice.enabled);
            EXPECT_FALSE(choice.payload.has_value());
            ASSERT_TRUE(choice.value.has_value()) << name;
            if (list.kind == ChoiceValueKind::Literal)
                continue;
            const EnumType& type = list.enumType();
            const EnumMember* member = nullptr;
            if (list.kind == ChoiceValueKind::Name) {
                member = type.memberNamed(choice.value->toStdString());
            } else {
                bool ok = false;
                const int position = choice.value->toInt(&ok);
                ASSERT_TRUE(ok) << name << " " << choice.value->toStdString();
                ASSERT_GE(position, 0) << name;
                ASSERT_LT(size_t(position), type.members().size()) << name;
                member = &type.members()[size_t(position)];
            }
            ASSERT_NE(member, nullptr) << name << " " << choice.value->toStdString();
            EXPECT_STREQ(member->name, list.rows[size_t(i)].value) << name;
        }
    }
    EXPECT_EQ(seen.size(), ChoiceLists::all().size());
}

TEST(ChoiceLists, ValuesOfListsWhoseOrderOrSubsetMatters)
{
    struct Case {
        QList<DropdownValue> (*build)();
        const char* values;
    };
    const Case cases[] = {
        {&RDPGatewayCredentialsSourceHelper::getRdpGatewayCredentialsSourceDropdown, "0 1 2 3"},
        {&RDPLogOffMethodHelper::getRdpLogOffMethodDropdown, "0 1 3 4 5"},
        {&RDPVersionHelper::getRdpVersionOstrelDropdown, "1 2 3 4 5 6 7 8 9 10 11 12"},
        {&WebBrowserApplicationHelper::getOstrelWebBrowserApplicationDropdownExtended, "0 1 2 5 3 6"},
        {&AdvancedHelper::getDefaultActionDropdown, "0 1 2 6 7 8 9 10"},
        {&SecureNoteTypeHelper::getSecureNoteTypeDropdown, "1 2"},
        {&SessionRecordingHelper::getDestinationDropdown, "0 2 3"},
        {&TemporaryAccessDurationLengthHelper::getTemporaryAccessDurationLengthDropdown, "30 60 180 1440 4320 10080"},
        {&UserInterfaceHelper::getDisplayDropdown, "0 1 2"},
        {&TerminalEncodingHelper::getScreenSizeDropdown,
         "0 2 3 4 5 6 7 8 9 10 11 23 24 25 26 27 28 29 30 31 32 37 38 39"},
        {&LogPathTypeHelper::getLogPathTypeDropdown, "1 2"},
        {&PrivateKeyTypeHelper::getPrivateKeyTypeNewDropdownWithFourOptions, "2 1 4 7"},
        {&PrivateKeyTypeHelper::getPrivateKeyTypeDropdownWithFourOptionsNames, "NoKey File Data MyDefault"},
        {&PortForwardModeHelper::getPortForwardModeDropdownWithNames, "Local Remote Dynamic"},
        {&ProxyTunnelTypeHelper::getProxyTunnelTypeDropdown, "0 2 3 4"},
        {&VPNTunnelGatewayHelper::getTypeDropdown, "0 1 2 11 12 5 10 3 4 7 8 13 14 16 19"},
        {&AssetsHelper::getPrefixDropdown, "0 1 2 3 4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valuesOf(c.build()).join(u' '), QString::fromLatin1(c.values)) << c.values;
    // The gateway credential source's positions 2 and 3 are codes 4 and 5 on the wire.
    const auto source = RDPGatewayCredentialsSourceHelper::getRdpGatewayCredentialsSourceDropdown();
    const EnumType& type = enumTypeOf<RDPGatewayCredentialsSource>();
    EXPECT_EQ(type.members()[size_t(source[2].value->toInt())].code, 4);
    EXPECT_EQ(type.members()[size_t(source[3].value->toInt())].code, 5);
}

TEST(ChoiceLists, SizesLabelsAndFreshLists)
{
    EXPECT_EQ(TerminalEncodingHelper::getScreenSizeDropdown().size(), 24);
    EXPECT_EQ(ScreenSizeHelper::getScreenSizeDropdown().size(), 24);
    EXPECT_EQ(AssetsHelper::getOSDropdown().size(), 51);
    EXPECT_EQ(AssetsHelper::getServerRolesDropdown().size(), 30);
    const auto os = AssetsHelper::getOSDropdown();
    EXPECT_EQ(os[41].label, QStringLiteral("Windows 10"));
    EXPECT_EQ(os[42].label, QStringLiteral("Windows 10"));
    EXPECT_EQ(os[42].value, QStringLiteral("42"));
    EXPECT_EQ(AssetsHelper::getTypeDropdown()[9].label, QStringLiteral("GoogleCloud"));
    EXPECT_EQ(AssetsHelper::getPrefixDropdown()[3].label, QStringLiteral("Miss."));
    EXPECT_EQ(SessionRecordingHelper::getModeDropdown()[0].label, QStringLiteral("Inherited (Never)"));
    EXPECT_EQ(VPNTunnelGatewayHelper::getTypeDropdown()[5].label, QStringLiteral("SonicWal NetExtender"));

    QList<DropdownValue> first = AdvancedHelper::getDefaultActionDropdown();
    first[0].label = QStringLiteral("changed");
    first.removeLast();
    const QList<DropdownValue> second = AdvancedHelper::getDefaultActionDropdown();
    EXPECT_EQ(second[0].label, QStringLiteral("lblDefault"));
    EXPECT_EQ(second.size(), 8);
}

TEST(ChoiceLists, LogOffMethodIndexShowsTheOlderAgentAsTheCurrentOne)
{
    EXPECT_EQ(RDPLogOffMethodHelper::getDropdownIndex(RDPLogOffMethod::PelqAgent), 4);
    EXPECT_EQ(RDPLogOffMethodHelper::getDropdownIndex(RDPLogOffMethod::QuenduvarAgent), 4);
    EXPECT_EQ(RDPLogOffMethodHelper::getDropdownIndex(RDPLogOffMethod::WMI), 2);
    EXPECT_EQ(RDPLogOffMethodHelper::getDropdownIndex(RDPLogOffMethod::Default), 0);
}

TEST(ChoiceLists, ServerRdpVersionListOffersNoUnknownOrZorvelVersion)
{
    const QStringList values = valuesOf(RDPVersionHelper::getRdpVersionOstrelDropdown());
    EXPECT_FALSE(values.contains(QStringLiteral("0")));
    EXPECT_FALSE(values.contains(QStringLiteral("13")));
    EXPECT_EQ(values.indexOf(QStringLiteral("10")), 9);
}

TEST(CountryHelper, TableOrderAndExactLookups)
{
    const QList<Country>& countries = CountryHelper::countries();
    ASSERT_EQ(countries.size(), 246);
    QStringList firstFive;
    for (int i = 0; i < 5; ++i)
        firstFive.append(countries[i].code);
    EXPECT_EQ(firstFive.join(u' '), QStringLiteral("US DE NL CA GB"));
    EXPECT_EQ(countries[5].name, QStringLiteral("Afghanistan"));
    EXPECT_EQ(countries.last().name, QStringLiteral("Zimbabwe"));
    // Every code once; the rest by name.
    QSet<QString> codes;
    for (const Country& c : countries)
        codes.insert(c.code);
    EXPECT_EQ(codes.size(), 246);
    for (qsizetype i = 6; i < countries.size(); ++i)
        EXPECT_LT(countries[i - 1].name, countries[i].name) << countries[i].name.toStdString();

    struct Case {
        std::optional<QString> code;
        const char* name; // null: not found
    };
    const Case byCode[] = {
        {QStringLiteral("de"), nullptr},          {QStringLiteral("DE"), "Germany"},
        {QStringLiteral("AN"), "Netherlands Antilles"}, {QStringLiteral("SS"), nullptr},
        {QStringLiteral("CG"), "Congo"},          {QStringLiteral("CD"), "Congo Republic"},
        {std::nullopt, nullptr},
    };
    for (const Case& c : byCode) {
        const auto found = CountryHelper::getCountryByCode(c.code);
        EXPECT_EQ(found.has_value(), c.name != nullptr);
        if (found && c.name)
            EXPECT_EQ(found->name, QString::fromLatin1(c.name));
    }
    EXPECT_FALSE(CountryHelper::getCountryCodeByName(QStringLiteral("Russian Federation")).has_value());
    EXPECT_EQ(CountryHelper::getCountryCodeByName(QStringLiteral("Russia"))->code, QStringLiteral("RU"));

    const QList<DropdownValue>& dropdown = CountryHelper::getCountryDropdown();
    ASSERT_EQ(dropdown.size(), 246);
    EXPECT_EQ(dropdown[0].label, QStringLiteral("United States"));
    EXPECT_EQ(dropdown[0].value, QStringLiteral("US"));
    EXPECT_EQ(&CountryHelper::getCountryDropdown(), &dropdown);
}
