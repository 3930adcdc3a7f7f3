#include "models/ModelHelper.h"

#include <gtest/gtest.h>

using namespace models;

TEST(PropertySearch, ContainmentIgnoresCaseThenThePropertysDiacritics)
{
    struct Case {
        const char16_t* property;
        const char16_t* search;
        bool found;
    };
    const Case cases[] = {
        {u"admin", u"ADMIN", true},
        {u"Administrator", u"nistr", true},
        {u"Café", u"cafe", true},       // second pass, on the property without its accents
        {u"Café", u"café", true},       // first pass
        {u"Cafe", u"café", false},      // the search text keeps its accents
        {u"ÉCOLE", u"ecole", true},
        {u"Straße", u"STRASSE", false}, // lower-casing, not case folding
        {u"Ελληνικά", u"ΕΛΛΗΝ", true},
        {u"anything", u"", true},
        {u"", u"x", false},
    };
    for (const auto& c : cases) {
        const QString property = QString::fromStdU16String(c.property);
        const QString search = QString::fromStdU16String(c.search);
        EXPECT_EQ(ModelHelper::searchInProperty(property, search), c.found)
            << property.toStdString() << " / " << search.toStdString();
    }
    EXPECT_EQ(ModelHelper::removeDiacritics(QStringLiteral("Crème brûlée, Ångström")),
              QStringLiteral("Creme brulee, Angstrom"));
}

TEST(PropertySearch, ValuesAreComparedThroughTheirTextForms)
{
    const auto field = [](FieldKind kind) { return FieldDef{"K", "k", kind, 0, nullptr, nullptr}; };
    struct Case {
        FieldKind kind;
        FieldValue value;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {FieldKind::Text, QStringLiteral("x"), QStringLiteral("x")},
        {FieldKind::Int, qint64(-443), QStringLiteral("-443")},
        {FieldKind::Real, 5.0, QStringLiteral("5.0")},
        {FieldKind::Real, 1e21, QStringLiteral("1e+21")},
        {FieldKind::DateTime, DateTime(2024, 5, 1, 10, 0, 0, 7, 0, true), QStringLiteral("2024-05-01 10:00:00.007Z")},
        {FieldKind::DateTime, DateTime(2024, 5, 1, 10, 0, 0, 7, 9, false),
         QStringLiteral("2024-05-01 10:00:00.007009")},
        {FieldKind::TextList, TextList{QStringLiteral("a"), std::nullopt}, QStringLiteral("[a, null]")},
        {FieldKind::TextList, TextList{}, QStringLiteral("[]")},
        {FieldKind::Any, Json::parse(R"({"a": [1, true], "b": "t"})"), QStringLiteral("{a: [1, true], b: t}")},
        {FieldKind::Any, Json("plain"), QStringLiteral("plain")},
        {FieldKind::Bool, true, std::nullopt},
        {FieldKind::Enum, qint64(1), std::nullopt},
        {FieldKind::RawRecord, Json::object(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelHelper::searchText(field(c.kind), c.value), c.text) << int(c.kind);
}
