#include "core/SendRegionHelper.h"

#include "core/Configuration.h"
#include "core/PolicyManager.h"
#include "core/PreferenceStore.h"
#include "core/Translate.h"

QString QuenduvarSendRegionInfo::name(QuenduvarSendRegion region)
{
    switch (region) {
    case QuenduvarSendRegion::com: return QStringLiteral("com");
    case QuenduvarSendRegion::eu: return QStringLiteral("eu");
    case QuenduvarSendRegion::xyz: return QStringLiteral("xyz");
    }
    return {};
}

QString QuenduvarSendRegionInfo::labelKey(QuenduvarSendRegion region)
{
    switch (region) {
    case QuenduvarSendRegion::com: return QStringLiteral("lblQuenduvarSendRegionCanada");
    case QuenduvarSendRegion::eu: return QStringLiteral("lblQuenduvarSendRegionFrance");
    case QuenduvarSendRegion::xyz: return QStringLiteral("lblQuenduvarSendRegionStaging");
    }
    return {};
}

QString QuenduvarSendRegionInfo::label(QuenduvarSendRegion region) { return Translate(labelKey(region)); }

QString QuenduvarSendRegionInfo::baseUrl(QuenduvarSendRegion region)
{
    const QString regionName = name(region);
    const QString configured = ServiceSettings::current().sendRegions.value(regionName);
    return configured.isEmpty() ? QStringLiteral("https://send.quenduvar.") + regionName : configured;
}

std::optional<QuenduvarSendRegion> QuenduvarSendRegionInfo::fromName(const QString& text)
{
    for (QuenduvarSendRegion region : all()) {
        if (name(region) == text) {
            return region;
        }
    }
    return std::nullopt;
}

std::optional<QuenduvarSendRegion> QuenduvarSendRegionInfo::fromUrl(const std::optional<QString>& text)
{
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    const QString address = text->trimmed().toLower();
    for (QuenduvarSendRegion region : all()) {
        const QString base = baseUrl(region);
        if (address == base || address.startsWith(base + QLatin1Char('/'))) {
            return region;
        }
    }
    return std::nullopt;
}

namespace {
PreferenceStore& prefs() { return Configuration::requirePreferences(); }
} // namespace

std::optional<QuenduvarSendRegion> SendRegionHelper::forcedRegion()
{
    prefs(); // the state container must exist, as for every other member
    switch (PolicyManager::instance().intValue(Policies::forceQuenduvarSendRegion)) {
    case 1: return QuenduvarSendRegion::com;
    case 2: return QuenduvarSendRegion::eu;
    default: return std::nullopt;
    }
}

bool SendRegionHelper::isForcedByPolicy() { return forcedRegion().has_value(); }

bool SendRegionHelper::isStagingEnabled() { return prefs().getBool(QStringLiteral("useDev"), false); }

QuenduvarSendRegion SendRegionHelper::defaultRegion()
{
    return isStagingEnabled() ? QuenduvarSendRegion::xyz : QuenduvarSendRegion::com;
}

bool SendRegionHelper::isRegionSelectable(QuenduvarSendRegion region)
{
    return region == QuenduvarSendRegion::xyz ? isStagingEnabled() : true;
}

QList<QuenduvarSendRegion> SendRegionHelper::selectableRegions()
{
    QList<QuenduvarSendRegion> regions;
    for (QuenduvarSendRegion region : QuenduvarSendRegionInfo::all()) {
        if (isRegionSelectable(region)) {
            regions << region;
        }
    }
    return regions;
}

QuenduvarSendRegion SendRegionHelper::selectedRegion()
{
    if (const auto forced = forcedRegion()) {
        return *forced;
    }
    const auto stored = QuenduvarSendRegionInfo::fromName(prefs().getString(kRegionKey, QString()));
    if (stored && isRegionSelectable(*stored)) {
        return *stored;
    }
    return defaultRegion();
}

void SendRegionHelper::setSelectedRegion(QuenduvarSendRegion region)
{
    prefs().setString(kRegionKey, QuenduvarSendRegionInfo::name(region));
}

bool SendRegionHelper::isActiveRegionStaging() { return selectedRegion() == QuenduvarSendRegion::xyz; }

QString SendRegionHelper::activeSendBaseUrl() { return QuenduvarSendRegionInfo::baseUrl(selectedRegion()); }

QString SendRegionHelper::atelionSendBaseUrl()
{
    std::optional<QuenduvarSendRegion> region = forcedRegion();
    if (!region) {
        region = inheritedRegion();
    }
    return QuenduvarSendRegionInfo::baseUrl(region.value_or(selectedRegion()));
}

void SendRegionHelper::cacheInheritedSendUrl(const std::optional<QString>& url)
{
    if (url && !url->isEmpty()) {
        prefs().setString(kInheritedUrlKey, *url);
    } else {
        prefs().remove(kInheritedUrlKey);
    }
}

void SendRegionHelper::cacheInheritedSendRegionCode(std::optional<qint64> code)
{
    const QList<QuenduvarSendRegion> regions = QuenduvarSendRegionInfo::all();
    if (code && *code >= 0 && *code < regions.size()) {
        cacheInheritedSendUrl(QuenduvarSendRegionInfo::baseUrl(regions[int(*code)]));
    } else {
        cacheInheritedSendUrl(std::nullopt);
    }
}

std::optional<QString> SendRegionHelper::inheritedSendUrl()
{
    const std::optional<QString> stored = prefs().getString(kInheritedUrlKey);
    if (!stored || stored->isEmpty()) {
        return std::nullopt;
    }
    return stored;
}

std::optional<QuenduvarSendRegion> SendRegionHelper::inheritedRegion()
{
    return QuenduvarSendRegionInfo::fromUrl(inheritedSendUrl());
}
