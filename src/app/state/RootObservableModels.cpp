#include "state/RootObservableModels.h"

#include "core/Clock.h"
#include "models/ModelHelper.h"
#include "shell/RootModels.h"

#include <QPointer>

#include <algorithm>

namespace {

std::optional<QString> nameOf(const std::optional<Json>& group)
{
    if (!group || !group->is_object())
        return std::nullopt;
    const auto it = group->find("name");
    if (it == group->end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

GroupModel::GroupModel(GroupSource* source, QObject* parent) : QObject(parent), m_source(source) {}

bool GroupModel::passesFilter(const std::optional<Json>& group, const QString& filterText, const QString& filterMode)
{
    const std::optional<QString> name = nameOf(group);
    if (!name)
        return filterMode == u"NotEqual";
    const QString value = name->toLower().trimmed();
    const QString filter = filterText.toLower().trimmed();
    if (filterMode == u"Contains")
        return value.contains(filter);
    if (filterMode == u"StartsWith")
        return value.startsWith(filter);
    if (filterMode == u"DoesNotContains")
        return !value.contains(filter);
    if (filterMode == u"EndsWith")
        return value.endsWith(filter);
    if (filterMode == u"Equals")
        return value == filter;
    if (filterMode == u"NotEqual")
        return value != filter;
    return true;
}

void GroupModel::sortGroupByName(QList<std::optional<Json>>& groups)
{
    auto key = [](const std::optional<Json>& group) {
        return models::ModelHelper::removeDiacritics(nameOf(group).value_or(QString()).toLower());
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const std::optional<Json>& a, const std::optional<Json>& b) { return key(a) < key(b); });
}

QCoro::Task<QList<std::optional<Json>>> GroupModel::getAll(bool forceRefresh, bool isOffline)
{
    if (!isOffline && forceRefresh && m_source) {
        QPointer<GroupModel> self(this);
        QList<std::optional<Json>> fetched = co_await m_source->getAll();
        if (!self)
            co_return QList<std::optional<Json>>();
        QList<std::optional<Json>> kept;
        for (const auto& group : fetched) {
            if (passesFilter(group, m_filterText, m_filterMode))
                kept.append(group);
        }
        sortGroupByName(kept);
        m_groups = kept;
        emit changed();
    }
    QList<std::optional<Json>> copy = m_groups;
    co_return copy;
}

PasswordTemplateModel::PasswordTemplateModel(PasswordTemplateSource* source, QObject* parent)
    : QObject(parent), m_source(source)
{
}

QCoro::Task<bool> PasswordTemplateModel::add(models::PasswordTemplate passwordTemplate)
{
    if (!m_source)
        co_return false;
    QPointer<PasswordTemplateModel> self(this);
    std::optional<models::PasswordTemplate> stored = co_await m_source->add(std::move(passwordTemplate));
    if (!self || !stored)
        co_return false;
    m_templates.append(*stored);
    emit changed();
    co_return true;
}

void AppModel::setNumberMatchingValue(const QString&)
{
    QPointer<AppModel> self(this);
    m_timer = TimerFactory::instance().start(1000, [self] {
        if (!self)
            return;
        self->m_flag = false;
        emit self->changed();
    });
}

QString logEventLevelLabelKey(LogEventLevel level)
{
    static const char* const kKeys[] = {"lblVerbose", "lblDebug",   "lblInformation", "lblWarning",
                                        "lblError",   "lblFatal",   "lblNewVersion"};
    return QString::fromLatin1(kKeys[int(level)]);
}

QString enumText(LogEventLevel level)
{
    static const char* const kNames[] = {"Verbose", "Debug", "Information", "Warning", "Error", "Fatal", "Update"};
    return QStringLiteral("LogEventLevel.") + QString::fromLatin1(kNames[int(level)]);
}

QString enumText(NotificationStatus status)
{
    return QStringLiteral("NotificationStatus.") +
           (status == NotificationStatus::Unread ? QStringLiteral("Unread") : QStringLiteral("Read"));
}

QString enumText(FolderOperationType type)
{
    static const char* const kNames[] = {"COPY", "MOVE", "DELETE"};
    return QStringLiteral("FolderOperationType.") + QString::fromLatin1(kNames[int(type)]);
}

void registerRootObservableModels()
{
    RootModels::registerFactory(QStringLiteral("AppModel"), [] { return std::make_unique<AppModel>(); });
    RootModels::registerFactory(QStringLiteral("ReportsModel"), [] { return std::make_unique<ReportsModel>(); });
    RootModels::registerFactory(QStringLiteral("GroupModel"), [] { return std::make_unique<GroupModel>(); });
    RootModels::registerFactory(QStringLiteral("PasswordTemplateModel"),
                                [] { return std::make_unique<PasswordTemplateModel>(); });
}
