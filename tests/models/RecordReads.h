#pragma once

#include "models/Record.h"
#include "models/RecordReadError.h"
#include "JsonKeys.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Helpers of the record table tests.

// `json` read as `type` and written again.
inline Json writeRead(const models::RecordType& type, const char* json)
{
    return models::Record::readNew(type, Json::parse(json))->toJson();
}

// The form an empty object reads into: `count` keys, where "UnknownProperties" and
// "IsEmpty" stand (-1: absent), and the first and last keys.
struct EmptyForm {
    const models::RecordType& type;
    int count, unknownAt, isEmptyAt;
    const char *first, *last;
};

// An empty object reads into an all-null record that writes every key, null, in the
// table's order, and reads back to the same text.
inline void expectEmptyForm(const EmptyForm& form)
{
    SCOPED_TRACE(form.type.name());
    const Json out = models::Record::readNew(form.type, Json::object())->toJson();
    const auto keys = keysOf(out);
    ASSERT_EQ(int(keys.size()), form.count);
    EXPECT_EQ(indexOf(keys, "UnknownProperties"), form.unknownAt);
    EXPECT_EQ(indexOf(keys, "IsEmpty"), form.isEmptyAt);
    EXPECT_EQ(keys.front(), form.first);
    EXPECT_EQ(keys.back(), form.last);
    for (const auto& [k, v] : out.items())
        EXPECT_TRUE(v.is_null()) << k;
    EXPECT_EQ(models::Record::readNew(form.type, out)->toJson().dump(), out.dump());
}

// A value read from `json` as `type` and written back under `key`.
struct WrittenValue {
    const models::RecordType& type;
    const char* json;
    const char* key;
    Json expected;
};

inline void expectWrittenValue(const WrittenValue& c)
{
    SCOPED_TRACE(std::string(c.type.name()) + " " + c.json);
    EXPECT_EQ(writeRead(c.type, c.json).at(c.key).dump(), c.expected.dump());
}

// A read of `json` as `type` that fails with `error` ("key: message").
struct ReadFailure {
    const models::RecordType& type;
    const char* json;
    std::string error;
};

inline void expectReadFailure(const ReadFailure& c)
{
    EXPECT_EQ(readError(c.type, c.json), c.error) << c.type.name() << " " << c.json;
}
