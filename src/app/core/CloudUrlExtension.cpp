#include "core/CloudUrlExtension.h"

#include "core/CloudDomains.h"
#include "core/Configuration.h"
#include "core/PreferenceStore.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

bool stagingApplies(std::optional<bool> useStaging)
{
    if (useStaging) {
        return *useStaging;
    }
    return Configuration::requirePreferences().getBool(QStringLiteral("useDev"), false);
}

std::optional<QUrl> parse(const QString& text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    return url;
}

int portOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

QString CloudUrlExtension::toCloudUrl(const QString& text, std::optional<bool> useStaging)
{
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        return text.endsWith(QLatin1Char('/')) ? text.chopped(1) : text;
    }
    static const QRegularExpression kLooseScheme(QStringLiteral("^https?:?/+"), QRegularExpression::CaseInsensitiveOption);
    QString rest = text;
    rest.remove(kLooseScheme);
    while (rest.endsWith(QLatin1Char('/'))) {
        rest.chop(1);
    }
    rest = rest.trimmed();
    if (rest.isEmpty()) {
        return {};
    }
    const CloudDomains domains = CloudDomains::current();
    for (const QString& domain : domains.all()) {
        if (rest.contains(QLatin1Char('.') + domain, Qt::CaseInsensitive)) {
            return QStringLiteral("https://") + rest;
        }
    }
    return QStringLiteral("https://") + rest + QLatin1Char('.') +
           (stagingApplies(useStaging) ? domains.staging : domains.production);
}

QString CloudUrlExtension::apexDomain(const QString& host)
{
    const QStringList labels = host.split(QLatin1Char('.'));
    if (labels.size() > 1) {
        return labels[labels.size() - 2] + QLatin1Char('.') + labels.last();
    }
    return host;
}

bool CloudUrlExtension::isSafeCloudMigrationTargetFrom(const QString& target, const QString& source,
                                                       std::optional<bool> useStaging)
{
    const std::optional<QUrl> to = parse(toCloudUrl(target, useStaging));
    const std::optional<QUrl> from = parse(toCloudUrl(source, useStaging));
    if (!to || !from) {
        return false;
    }
    if (to->scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || !to->userInfo().isEmpty()) {
        return false;
    }
    const QString toHost = to->host().toLower();
    const QString fromHost = from->host().toLower();
    if (toHost.isEmpty() || fromHost.isEmpty()) {
        return false;
    }
    QStringList known;
    for (const QString& domain : CloudDomains::current().all()) {
        known << domain.toLower();
    }
    const QString fromApex = apexDomain(fromHost);
    if (known.contains(fromApex)) {
        const QString toApex = apexDomain(toHost);
        return known.contains(toApex) && toApex == fromApex;
    }
    return toHost == fromHost && portOf(*to) == portOf(*from);
}

bool CloudUrlExtension::hasEmptyCloudTenant(const QString& text)
{
    const std::optional<QUrl> url = parse(text);
    if (!url) {
        return false;
    }
    const QStringList segments = url->path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !segments.isEmpty() && segments.last() == kEmptyTenant;
}

bool CloudUrlExtension::isStagingCloudUrl(const QString& text)
{
    return text.toLower().contains(QLatin1Char('.') + CloudDomains::current().staging.toLower());
}
