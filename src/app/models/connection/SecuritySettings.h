#pragma once

#include "models/connection/SecurityConnection.h"

#include <optional>
#include <vector>

namespace models {

// How the security settings of an entry combine with those of its folders.
class SecuritySettings {
public:
    // The entry's security record, then its parent folder's and so on up to the vault's
    // root entry, which comes last. A null item stands for an entry without the record.
    using Chain = std::vector<const SecurityConnection*>;

    struct CheckOut {
        CheckOutMode mode = CheckOutMode::Optional;
        CheckOutCommentMode commentMode = CheckOutCommentMode::True;
        MultipleCheckoutsMode multipleMode = MultipleCheckoutsMode::Off;
        qint64 multipleMaximumCount = 1; // from the entry where the multiple mode was found
        bool operator==(const CheckOut&) const = default;
    };
    // An absent value, Default or Inherited takes the parent's (the root's when there is
    // no parent); Root takes the root's. Without a final value anywhere: Optional, True,
    // Off with a count of 1.
    static CheckOut resolveCheckOut(const Chain& chain);

    // The breached-password rule: None, Enabled or Required; nullopt means the data
    // source's own setting (SystemSettings, or no final value on the way to the root).
    static std::optional<PasswordPwnedUsage> resolvePwnedUsage(const Chain& chain);

    // Moves the older complexity field into the newer one when the newer is absent or
    // Default and the older is set and not Default (None to None, Required to Enabled,
    // Warn to EnabledWarning, Inherited to Inherited); the older is then reset to Default.
    // Returns whether anything changed.
    static bool migrateComplexity(SecurityConnection& security);
};

} // namespace models
