#pragma once

// Where privileged-access (PAM) entries of a server data source may be used: the
// server's PAM usage policies must allow this application, and the vault must be one
// that PAM entries may live in.

#include "models/ostrel/OstrelPrivateWebInstanceInfo.h"
#include "models/ostrel/OstrelVault.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

namespace models {

// What each server allows, by data source id. Every window keeps its own record (its
// state container holds it); a data source without a record counts as allowed.
class PamServerPolicy {
public:
    // Records what the server's instance information says, or forgets the data source
    // when there is none. A null or empty id changes nothing.
    void seed(const std::optional<QString>& dataSourceId, const OstrelPrivateWebInstanceInfo* info,
              const std::optional<QString>& serverVersion);
    void clear(const std::optional<QString>& dataSourceId);
    bool serverAllowsPam(const std::optional<QString>& dataSourceId) const;
    // A copy of every record.
    QMap<QString, bool> snapshot() const;
    // Replaces every record by the given ones.
    void restore(const QMap<QString, bool>& records);

    bool operator==(const PamServerPolicy&) const = default;

private:
    QHash<QString, bool> m_allowed;
};

class PamAccessHelper {
public:
    PamAccessHelper() = delete;

    // This application's number in the server's list of applications allowed PAM.
    static constexpr qint64 kApplicationNumber = 5;
    // Servers from this version on enforce PAM usage policies.
    static inline const QString kPolicyVersion = QStringLiteral("2026.1.2.0");

    static inline const QString kServerRefusesKey =
        QStringLiteral("PamIsNotEnabledForThisApplicationInPamUsagePolicies");
    static inline const QString kVaultNotEligibleKey = QStringLiteral("PamEntriesRequireHighSecurityVault");

    // Dotted version comparison over the parts of `minimum`; a part that is no number,
    // or is missing, counts as 0. A null or empty server version passes.
    static bool serverAtLeast(const std::optional<QString>& serverVersion, const QString& minimum);
    // Whether a server with this instance information allows this application PAM.
    static bool serverAllowsPamFor(const OstrelPrivateWebInstanceInfo& info, const std::optional<QString>& serverVersion);

    static bool isVaultPamEligible(const OstrelVault* vault);
    // Null when PAM may be used, else the localisation key of the reason; the server's
    // refusal comes before the vault's.
    static std::optional<QString> unavailableReasonKey(const PamServerPolicy& policy, const OstrelVault* vault,
                                                       const std::optional<QString>& dataSourceId);
    static bool canUsePamInVault(const PamServerPolicy& policy, const OstrelVault* vault,
                                 const std::optional<QString>& dataSourceId);
    static bool canUsePamSecrets(const PamServerPolicy& policy, const OstrelVault* vault,
                                 const std::optional<QString>& dataSourceId, bool checkedOutByCurrentUser,
                                 bool checkoutRequired);
    // The translated reason, or null.
    static std::optional<QString> unavailableReasonMessage(const PamServerPolicy& policy, const OstrelVault* vault,
                                                           const std::optional<QString>& dataSourceId);
    // Cloud data sources show PAM entries disabled with this text.
    static QString cloudUnavailableMessage();
};

} // namespace models
