// The window's small observable models: the cached and sorted user groups, the
// template holder and the flag reset one second after the sign-in views close.
#include "shell/RootModels.h"
#include "state/RootObservableModels.h"

#include "support/Async.h"
#include "support/ManualTime.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class FakeGroups : public GroupSource {
public:
    QList<std::optional<Json>> groups;
    int calls = 0;
    QCoro::Task<QList<std::optional<Json>>> getAll() override
    {
        ++calls;
        QList<std::optional<Json>> copy = groups;
        co_return copy;
    }
};

std::optional<Json> group(const char* name)
{
    return Json{{"id", name}, {"name", name}};
}

QStringList namesOf(const QList<std::optional<Json>>& groups)
{
    QStringList names;
    for (const auto& g : groups)
        names.append(QString::fromStdString(g && g->contains("name") ? (*g)["name"].get<std::string>() : "<none>"));
    return names;
}

} // namespace

TEST(GroupModel, RefreshesOnlyWhenForcedOnlineAndSortsWithoutDiacritics)
{
    FakeGroups source;
    source.groups = {group("Zoë"), group("alpha"), std::nullopt, Json{{"id", "x"}}, group("Émile")};
    GroupModel model(&source);
    QSignalSpy spy(&model, &GroupModel::changed);

    EXPECT_TRUE(runTask(model.getAll()).isEmpty());
    EXPECT_TRUE(runTask(model.getAll(true, true)).isEmpty());
    EXPECT_EQ(source.calls, 0);
    EXPECT_EQ(spy.count(), 0);

    EXPECT_EQ(namesOf(runTask(model.getAll(true))).join(u','), QStringLiteral("alpha,Émile,Zoë"));
    EXPECT_EQ(spy.count(), 1);
    // The cache stays after the source changes, until the next forced refresh.
    source.groups = {group("beta")};
    EXPECT_EQ(namesOf(runTask(model.getAll())).join(u','), QStringLiteral("alpha,Émile,Zoë"));
}

TEST(GroupModel, FilterModes)
{
    struct Case {
        const char* name; // null: a group without a name
        const char* filter;
        const char* mode;
        bool passes;
    };
    const Case cases[] = {
        {"Admins", " ADM ", "Contains", true},  {"Admins", "xyz", "Contains", false},
        {"Admins", "adm", "StartsWith", true},  {"Admins", "ins", "EndsWith", true},
        {"Admins", "admins", "Equals", true},   {"Admins", "admins", "NotEqual", false},
        {"Admins", "adm", "DoesNotContains", false}, {"Admins", "x", "Unknown", true},
        {nullptr, "", "Contains", false},       {nullptr, "", "NotEqual", true},
    };
    for (const Case& c : cases) {
        const std::optional<Json> g = c.name ? group(c.name) : std::optional<Json>(Json::object());
        EXPECT_EQ(GroupModel::passesFilter(g, QString::fromLatin1(c.filter), QString::fromLatin1(c.mode)), c.passes)
            << (c.name ? c.name : "<none>") << " " << c.mode;
    }
}

TEST(AppModel, ClearsItsFlagOneSecondAfterTheCall)
{
    ManualTime time;
    AppModel model;
    model.setFlag(true);
    QSignalSpy spy(&model, &AppModel::changed);
    model.setNumberMatchingValue(QString());
    EXPECT_EQ(spy.count(), 0);
    time.timers.advanceMs(999);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(model.flag());
    time.timers.advanceMs(1);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(model.flag());
}

TEST(RootObservableModels, EnumerationTextsAndLevelLabels)
{
    EXPECT_EQ(enumText(LogEventLevel::Update), QStringLiteral("LogEventLevel.Update"));
    EXPECT_EQ(logEventLevelLabelKey(LogEventLevel::Update), QStringLiteral("lblNewVersion"));
    EXPECT_EQ(logEventLevelLabelKey(LogEventLevel::Information), QStringLiteral("lblInformation"));
    EXPECT_EQ(enumText(NotificationStatus::Read), QStringLiteral("NotificationStatus.Read"));
    EXPECT_EQ(enumText(FolderOperationType::DELETE), QStringLiteral("FolderOperationType.DELETE"));
}

TEST(RootObservableModels, RegisteredWithTheWindowsRootModels)
{
    registerRootObservableModels();
    {
        RootModels models;
        EXPECT_NE(models.model<GroupModel>(), nullptr);
        EXPECT_NE(models.model<PasswordTemplateModel>(), nullptr);
        EXPECT_NE(models.model<AppModel>(), nullptr);
        EXPECT_NE(models.model<ReportsModel>(), nullptr);
        const QStringList names = models.createdNames();
        EXPECT_LT(names.indexOf(QStringLiteral("AppModel")), names.indexOf(QStringLiteral("GroupModel")));
    }
    for (const char* name : {"AppModel", "ReportsModel", "GroupModel", "PasswordTemplateModel"})
        RootModels::unregisterFactory(QString::fromLatin1(name));
}
