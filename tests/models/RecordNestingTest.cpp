#include "models/Connection.h"
#include "models/RecordMacros.h"
#include "models/RecordNesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace models;

namespace nesting {

// A record that holds itself only through another record.
#define QV_FIELDS_Folder(X)                                                                                        \
    X(label, setLabel, "Label", Text, _, 0)                                                                         \
    X(shelves, setShelves, "Shelves", RecordList, Shelf, 0)
class Folder : public Record {
    QV_RECORD(Folder, Record, QV_FIELDS_Folder)
};

#define QV_FIELDS_Shelf(X) X(folder, setFolder, "Folder", Record, Folder, 0)
class Shelf : public Record {
    QV_RECORD(Shelf, Record, QV_FIELDS_Shelf)
};

QV_DEFINE_RECORD(Folder, QV_FIELDS_Folder)
QV_DEFINE_RECORD(Shelf, QV_FIELDS_Shelf)

} // namespace nesting

namespace {

// An entry nested `levels` deep below the root, each level under `key` of the one above.
Connection chain(int levels, const std::function<const char*(int)>& keyAt)
{
    Connection inner;
    inner.setName(QStringLiteral("level %1").arg(levels));
    for (int level = levels - 1; level >= 0; --level) {
        Connection outer;
        outer.setName(QStringLiteral("level %1").arg(level));
        outer.setFieldValue(keyAt(level), RecordList{RecordBox(inner)});
        inner = std::move(outer);
    }
    return inner;
}

const char* children(int)
{
    return "Children";
}

const char* alternating(int level)
{
    return level % 2 ? "TemplateGroup" : "Children";
}

Json folderChain(int levels)
{
    Json folder = {{"Label", "deepest"}};
    for (int level = 0; level < levels; ++level)
        folder = {{"Label", "f"}, {"Shelves", Json::array({Json{{"Folder", folder}}})}};
    return folder;
}

std::string repeat(const std::string& step, int times)
{
    std::string path;
    for (int i = 0; i < times; ++i)
        path += (path.empty() ? "" : ".") + step;
    return path;
}

} // namespace

// Same-type nesting is capped at 16 levels, counted along one path (siblings do not
// add up), through other records as well, and whichever list holds the record.
TEST(RecordNesting, SixteenLevelsReadAndWriteBackSeventeenFail)
{
    const int cap = RecordNesting::kMaxSameTypeNesting;
    ASSERT_EQ(cap, 16);

    for (const auto& keyAt : {std::function<const char*(int)>(children), std::function<const char*(int)>(alternating)}) {
        const std::string text = chain(cap, keyAt).toJson().dump();
        EXPECT_EQ(Connection::fromJson(Json::parse(text)).toJson().dump(), text);

        try {
            Connection::fromJson(chain(cap + 1, keyAt).toJson());
            ADD_FAILURE() << "17 levels were read";
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.kind(), RecordReadError::Kind::Type);
            EXPECT_EQ(e.key().rfind(std::string(keyAt(0)) + "[0]." + keyAt(1) + "[0]", 0), 0u) << e.key();
            EXPECT_EQ(std::count(e.key().begin(), e.key().end(), '['), cap + 1) << e.key();
        }
    }

    // Two chains of 16 side by side.
    Connection wide = chain(cap, children);
    RecordList both = *wide.children();
    both.append(both.front());
    wide.setChildren(both);
    EXPECT_NO_THROW(Connection::fromJson(wide.toJson()));

    // Through another record: a folder on a shelf of a folder.
    EXPECT_NO_THROW(nesting::Folder::fromJson(folderChain(cap)));
    try {
        nesting::Folder::fromJson(folderChain(cap + 1));
        ADD_FAILURE() << "17 levels were read";
    } catch (const RecordReadError& e) {
        EXPECT_EQ(e.key(), repeat("Shelves[0].Folder", cap + 1));
    }
}

// A failed read leaves nothing behind: the next read on the thread starts from zero.
// The entry that failed keeps its raw settings and is marked unreadable.
TEST(RecordNesting, FailedReadLeavesTheCountClean)
{
    const Json tooDeep = chain(17, children).toJson();
    for (int round = 0; round < 3; ++round) {
        const auto outcome = ReadOutcome<Connection>::read(tooDeep);
        ASSERT_FALSE(outcome.isReadable());
        EXPECT_EQ(outcome.toJson(), tooDeep);
    }
    EXPECT_NO_THROW(Connection::fromJson(chain(16, children).toJson()));
}
