#include "core/CloudDomains.h"

#include "core/InstallationSettings.h"
#include "core/Json.h"
#include "core/OutsideJson.h"

#include <QFile>
#include <QRegularExpression>

#include <mutex>

namespace {
std::mutex g_mutex;
std::optional<CloudDomains> g_domains;

CloudDomains readInstallationSettings()
{
    CloudDomains domains;
    QFile f(InstallationSettings::filePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return domains;
    }
    const Json doc = OutsideJson::tryParse(f.readAll()).value_or(Json());
    if (!doc.is_object() || !doc.contains("cloudDomains") || !doc["cloudDomains"].is_object()) {
        return domains;
    }
    const Json& section = doc["cloudDomains"];
    // Host names only: the value becomes part of addresses and of a pattern.
    static const QRegularExpression kHost(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    const auto take = [&](const char* key, QString& target) {
        const auto it = section.find(key);
        if (it != section.end() && it->is_string()) {
            const QString value = QString::fromStdString(it->get<std::string>()).trimmed();
            if (kHost.match(value).hasMatch()) {
                target = value.toLower();
            }
        }
    };
    take("production", domains.production);
    take("staging", domains.staging);
    take("third", domains.third);
    return domains;
}
} // namespace

CloudDomains CloudDomains::current()
{
    std::lock_guard lock(g_mutex);
    if (!g_domains) {
        g_domains = readInstallationSettings();
    }
    return *g_domains;
}

void CloudDomains::setCurrent(std::optional<CloudDomains> domains)
{
    std::lock_guard lock(g_mutex);
    g_domains = std::move(domains);
}
