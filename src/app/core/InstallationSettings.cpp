#include "core/InstallationSettings.h"

#include "core/AppPaths.h"
#include "core/Json.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"

#include <QFile>
#include <QRegularExpression>

QString InstallationSettings::filePath() { return AppPaths::programDataDir() + QStringLiteral("/installation.json"); }

std::optional<QString> InstallationSettings::importExportKey()
{
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    const Json doc = OutsideJson::tryParse(bytes).value_or(Json());
    const auto it = doc.is_object() ? doc.find("importExportKey") : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_string()) {
        return std::nullopt;
    }
    const QString key = QString::fromStdString(it->get<std::string>());
    static const QRegularExpression kForm(QStringLiteral("^[a-z0-9]{32}$"));
    if (!kForm.match(key).hasMatch()) {
        // The value itself is a secret: only its path is logged.
        LogHelper::writeInLog(QStringLiteral("The import/export key in ") + filePath()
                                  + QStringLiteral(" is not 32 lowercase letters and digits; it is ignored"),
                              LogLevel::warning);
        return std::nullopt;
    }
    return key;
}

QString InstallationSettings::osAccountPamService()
{
    static const QString kDefault = QStringLiteral("login");
    QFile f(filePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return kDefault;
    }
    const Json doc = OutsideJson::tryParse(f.readAll()).value_or(Json());
    const auto it = doc.is_object() ? doc.find("osAccountPamService") : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_string()) {
        return kDefault;
    }
    const QString name = QString::fromStdString(it->get<std::string>()).trimmed();
    // A service name is a file name under /etc/pam.d: no separators.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
        return kDefault;
    }
    return name;
}
