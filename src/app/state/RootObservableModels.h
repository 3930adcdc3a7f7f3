#pragma once

#include "core/Clock.h"
#include "core/Json.h"
#include "models/PasswordTemplate.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The user groups of a cloud vault account, as the group service answers them (the
// cloud group records, one JSON object each; null entries are possible).
class GroupSource {
public:
    virtual ~GroupSource() = default;
    // Every group; an empty list when the service does not answer.
    virtual QCoro::Task<QList<std::optional<Json>>> getAll() = 0;
};

// Adds a cloud password template through the cloud template service.
class PasswordTemplateSource {
public:
    virtual ~PasswordTemplateSource() = default;
    // The template as stored; nullopt when the service refused it.
    virtual QCoro::Task<std::optional<models::PasswordTemplate>> add(models::PasswordTemplate passwordTemplate) = 0;
};

// The user groups of the cloud account, cached, filtered and sorted by name for the
// permission editors.
class GroupModel : public QObject {
    Q_OBJECT
public:
    // The source is not owned: it outlives the window's models (null until the cloud
    // sign-in supplies one; the cache then stays empty).
    explicit GroupModel(GroupSource* source = nullptr, QObject* parent = nullptr);

    // A copy of the cache. Refreshes it first (and notifies) only when forced while online.
    QCoro::Task<QList<std::optional<Json>>> getAll(bool forceRefresh = false, bool isOffline = false);
    const QList<std::optional<Json>>& groups() const { return m_groups; }

    void setSource(GroupSource* source) { m_source = source; }

    // Whether a group passes the filter (text and mode): "Contains", "StartsWith",
    // "DoesNotContains", "EndsWith", "Equals", "NotEqual"; any other mode keeps all.
    static bool passesFilter(const std::optional<Json>& group, const QString& filterText, const QString& filterMode);
    // Names lower-cased without diacritics, in plain text order.
    static void sortGroupByName(QList<std::optional<Json>>& groups);

signals:
    void changed();

private:
    GroupSource* m_source;
    QList<std::optional<Json>> m_groups;
    QString m_filterText;
    QString m_filterMode = QStringLiteral("Contains");
};

// The cloud password templates of the account.
class PasswordTemplateModel : public QObject {
    Q_OBJECT
public:
    explicit PasswordTemplateModel(PasswordTemplateSource* source = nullptr, QObject* parent = nullptr);

    const QList<models::PasswordTemplate>& templates() const { return m_templates; }
    void setSource(PasswordTemplateSource* source) { m_source = source; }
    // Adds the template through the service, and to the list once the service took it.
    QCoro::Task<bool> add(models::PasswordTemplate passwordTemplate);

signals:
    void changed();

private:
    PasswordTemplateSource* m_source;
    QList<models::PasswordTemplate> m_templates;
};

// One flag that the cloud sign-in views reset after they close.
class AppModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool flag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }
    // After one second: clears the flag and notifies. The text is not used.
    void setNumberMatchingValue(const QString& value);

signals:
    void changed();

private:
    bool m_flag = false;
    std::shared_ptr<TimerHandle> m_timer;
};

// A notifier without state of its own.
class ReportsModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed();
};

// A server user notification's status and level, as their indexes.
enum class NotificationStatus { Unread, Read };
enum class LogEventLevel { Verbose, Debug, Information, Warning, Error, Fatal, Update };
// The operation a server folder permission check is made for.
enum class FolderOperationType { COPY, MOVE, DELETE };

// The label key of a notification level ("lblNewVersion" for Update).
QString logEventLevelLabelKey(LogEventLevel level);
// "LogEventLevel.Update" and the like.
QString enumText(LogEventLevel level);
QString enumText(NotificationStatus status);
QString enumText(FolderOperationType type);

// Registers the four models with the window's root models.
void registerRootObservableModels();
