#pragma once

#include <QString>

#include <optional>

// Cloud data-source addresses as users type them (often just the organisation's name)
// turned into full addresses, and the checks made on them. The known apex domains are
// the cloud's (CloudDomains: production, staging and the maker's web domain).
class CloudUrlExtension {
public:
    // The all-zero tenant identifier of a data source that has no tenant yet.
    static inline const QString kEmptyTenant = QStringLiteral("00000000-0000-0000-0000-000000000000");

    // The normalised address: an http(s) address less one trailing "/"; otherwise
    // "https://" + the text, completed with the production (or, when staging applies,
    // the staging) cloud domain unless it already names a known apex domain. Staging
    // applies when useStaging is true; when it is none, when the preference "useDev"
    // is true (which throws std::logic_error "RefHolder not initialized" before the
    // preference store is installed).
    static QString toCloudUrl(const QString& text, std::optional<bool> useStaging = std::nullopt);

    // Whether the service's preferred address may replace the stored one: https, no user
    // information, and on the same known apex domain (a data source on the maker's
    // domains) or the same host and port (a data source on a host of its own).
    static bool isSafeCloudMigrationTargetFrom(const QString& target, const QString& source,
                                               std::optional<bool> useStaging = std::nullopt);

    // Whether the address's last non-empty path segment is the empty tenant.
    static bool hasEmptyCloudTenant(const QString& text);

    // Whether the address is on the staging cloud domain.
    static bool isStagingCloudUrl(const QString& text);

    // The last two labels of a host name (the host itself when it has one label).
    static QString apexDomain(const QString& host);
};
