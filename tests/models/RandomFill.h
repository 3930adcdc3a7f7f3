#pragma once

#include "models/Record.h"
#include "models/RecordDefaults.h"
#include "models/RecordExtras.h"
#include "models/RecordRules.h"

#include <random>

// Fills every readable and writable field of a record with a random value of its
// kind (sub-records and lists recursively, down to `depth`).
namespace testing_records {

inline models::FieldValue randomValue(const models::FieldDef& f, std::mt19937& rng, int depth);

inline void randomFill(models::Record& record, std::mt19937& rng, int depth = 2)
{
    const auto& type = record.recordType();
    for (quint16 index : type.writeOrder()) {
        const auto& f = type.field(index);
        if (f.has(models::FieldFlag::NoRead) || f.has(models::FieldFlag::NoWrite))
            continue;
        if ((f.kind == models::FieldKind::Record || f.kind == models::FieldKind::RecordList) && depth <= 0) {
            // A list the reader gives a default to ends the depth as an empty list.
            if (f.kind == models::FieldKind::RecordList && models::RecordExtras::hasReadDefault(type, index))
                record.setFieldValueAt(index, models::RecordList());
            continue;
        }
        // Leave some null, except where the reader fills or requires the field.
        if (rng() % 5 == 0 && !models::RecordExtras::hasReadRule(type, index))
            continue;
        record.setFieldValueAt(index, randomValue(f, rng, depth));
    }
}

inline QString randomText(std::mt19937& rng)
{
    static const char16_t* const kSamples[] = {u"", u"host.example", u"Zoë \"quoted\" \\ back", u"日本語", u"a\nb"};
    return QString::fromStdU16String(kSamples[rng() % 5]) + QString::number(rng() % 1000);
}

inline models::FieldValue randomValue(const models::FieldDef& f, std::mt19937& rng, int depth)
{
    using models::FieldKind;
    switch (f.kind) {
    case FieldKind::Text:
        return randomText(rng);
    case FieldKind::Bool:
        return bool(rng() % 2);
    case FieldKind::Int:
        return qint64(rng()) - 100000;
    case FieldKind::Real:
        return double(rng() % 100000) / 8.0;
    case FieldKind::DateTime:
        return DateTime(1900 + int(rng() % 300), 1 + int(rng() % 12), 1 + int(rng() % 28), int(rng() % 24),
                        int(rng() % 60), int(rng() % 60), int(rng() % 1000), int(rng() % 2) * int(rng() % 1000),
                        rng() % 2 == 0);
    case FieldKind::Enum: {
        const auto members = f.enumType().members();
        return members[rng() % members.size()].code;
    }
    case FieldKind::EnumList: {
        const auto members = f.enumType().members();
        Json codes = Json::array({members[rng() % members.size()].code, members[rng() % members.size()].code});
        if (!f.has(models::FieldFlag::StrictList))
            codes.insert(codes.begin() + 1, nullptr);
        return codes;
    }
    case FieldKind::TextList:
        if (f.has(models::FieldFlag::StrictList))
            return models::TextList{randomText(rng), randomText(rng)};
        return models::TextList{randomText(rng), std::nullopt, randomText(rng)};
    case FieldKind::RawList:
        if (f.has(models::FieldFlag::IntList))
            return Json::array({qint64(rng() % 256), -3});
        return Json::array({1, "x", nullptr, Json::object({{"k", 2.5}})});
    case FieldKind::Any:
        return Json::object({{"b", true}, {"a", Json::array({1, 2})}});
    case FieldKind::RawRecord:
        if (f.has(models::FieldFlag::TextMap))
            return Json::object({{"prod", randomText(rng).toStdString()}, {"web", "folder"}});
        return Json::object({{"Zed", 1}, {"alpha", "x"}, {"Nested", Json::object({{"n", nullptr}})}});
    case FieldKind::RawRecordList:
        if (f.has(models::FieldFlag::StrictList))
            return Json::array({Json::object({{"Zed", 1}, {"alpha", Json::array({"x", nullptr})}})});
        return Json::array({nullptr, Json::object({{"Zed", 1}, {"alpha", Json::array({"x", nullptr})}})});
    case FieldKind::Record: {
        auto r = f.recordType().create();
        randomFill(*r, rng, depth - 1);
        return models::RecordBox(std::move(r));
    }
    case FieldKind::RecordList: {
        models::RecordList list;
        if (f.has(models::FieldFlag::KeyedObject)) {
            // A map: every member has a key; the value may be missing.
            auto member = f.recordType().create();
            member->setFieldValueAt(0, QStringLiteral("id-") + randomText(rng));
            const auto& valueRow = member->recordType().field(1);
            if (rng() % 3 != 0 && (valueRow.kind != FieldKind::Record || depth > 0))
                member->setFieldValueAt(1, randomValue(valueRow, rng, depth - 1));
            list.append(models::RecordBox(std::move(member)));
            return list;
        }
        if (!f.has(models::FieldFlag::StrictList))
            list.append(models::RecordBox());
        auto r = f.recordType().create();
        randomFill(*r, rng, depth - 1);
        list.append(models::RecordBox(std::move(r)));
        return list;
    }
    }
    return Json();
}

} // namespace testing_records
