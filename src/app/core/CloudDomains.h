#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The cloud's three apex domains (production, staging and the maker's web domain),
// deployment settings read in this one place: the installation settings'
// "cloudDomains" object, {"production": ..., "staging": ..., "third": ...}, each
// member falling back to its default when absent or not a host name. Address
// normalisation, the tenant-name reduction and the address migration all read them.
struct CloudDomains {
    QString production = QStringLiteral("varnex.cloud");
    QString staging = QStringLiteral("varnex-staging.cloud");
    QString third = QStringLiteral("quenduvar.net");

    QStringList all() const { return {production, staging, third}; }
    bool operator==(const CloudDomains&) const = default;

    // The domains in force (read from the installation settings on first use).
    static CloudDomains current();
    // Replaces them (tests); nullopt reads the installation settings again.
    static void setCurrent(std::optional<CloudDomains> domains);
};
