#pragma once

#include "core/PreferencesServiceHelper.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The cloud data source whose company key is wanted: only its id matters here.
struct BusinessApplicationRef {
    std::optional<QString> id;
};

// Finds the cloud data source for an application id (the selected one when the id
// is missing). The registry layer installs it at start-up.
using BusinessApplicationLookup =
    std::function<QCoro::Task<std::optional<BusinessApplicationRef>>(std::optional<QString> applicationId)>;

// Values kept outside the object stores: plain flags in the preference store and
// secrets in the secure storage. Reading a secret also moves it from the places
// older versions kept it (the plain preference store, the credential store) into
// the secure storage.
class PreferenceService {
public:
    // The value (a text for secrets), or an invalid QVariant.
    static QCoro::Task<QVariant> getValue(PreferenceKey key);
    // Not secure: stored as a boolean preference. Secure: texts go to the secure
    // storage, other values are ignored. Always answers true.
    static QCoro::Task<bool> setValue(PreferenceKey key, QVariant value, bool isSecure = false);
    // Removes the key from the preference store only.
    static QCoro::Task<bool> removeValue(PreferenceKey key);
    // The company key of a cloud data source; throws MissingBusinessContextException.
    static QCoro::Task<QByteArray> getEncryptionKey(std::optional<QString> applicationId = std::nullopt,
                                                     std::optional<BusinessApplicationRef> businessApplication = std::nullopt);

    static void setBusinessApplicationLookup(BusinessApplicationLookup lookup);
    // Drops the secure-storage instance so the next use creates a fresh one (tests).
    static void resetForTests();
};
