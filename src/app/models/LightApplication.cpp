#include "models/LightApplication.h"

#include "models/RegistryRow.h"
#include "core/Json.h"

#include <QHash>

#include <stdexcept>

namespace {
const QPair<LightApplicationType, const char*> kTypeTexts[] = {
    {LightApplicationType::PasswordVarnex, "PasswordVarnex"},
    {LightApplicationType::Personal, "Personal"},
    {LightApplicationType::Ostrel, "Ostrel"},
};
} // namespace

QString lightApplicationTypeText(LightApplicationType type) {
    for (const auto& [t, text] : kTypeTexts)
        if (t == type)
            return QString::fromLatin1(text);
    return QString();
}

LightApplicationType lightApplicationTypeFromText(const QString& text) {
    QStringList supported;
    for (const auto& [t, name] : kTypeTexts) {
        if (text == QLatin1String(name))
            return t;
        supported << QString::fromLatin1(name);
    }
    throw std::invalid_argument(QStringLiteral("`%1` is not one of the supported values: %2")
                                    .arg(text, supported.join(QStringLiteral(", ")))
                                    .toStdString());
}

LightApplication LightApplication::fromJson(const Json& json) {
    LightApplication app;
    app.applicationId = registry_row::text(json, "applicationId");
    app.applicationName = registry_row::text(json, "applicationName");
    if (const auto type = registry_row::text(json, "applicationType"))
        app.applicationType = lightApplicationTypeFromText(*type);
    app.connectedUserDisplay = registry_row::text(json, "connectedUserDisplay");
    return app;
}

Json LightApplication::toJson() const {
    return Json{{"applicationId", registry_row::value(applicationId)},
                {"applicationName", registry_row::value(applicationName)},
                {"applicationType", applicationType ? Json(lightApplicationTypeText(*applicationType).toStdString())
                                                    : Json(nullptr)},
                {"connectedUserDisplay", registry_row::value(connectedUserDisplay)}};
}

QSet<QString> duplicateDatasourceNames(const QList<std::optional<LightApplication>>& applications) {
    QHash<QString, QSet<QString>> idsByName;
    for (const auto& app : applications) {
        if (!app)
            continue;
        const QString name = app->applicationName.value_or(QString());
        if (name.isEmpty())
            continue;
        idsByName[name].insert(app->applicationId.value_or(QString()));
    }
    QSet<QString> names;
    for (auto it = idsByName.cbegin(); it != idsByName.cend(); ++it)
        if (it.value().size() > 1)
            names.insert(it.key());
    return names;
}
