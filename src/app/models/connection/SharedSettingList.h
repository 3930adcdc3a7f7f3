#pragma once

#include "models/connection/SharedSetting.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace models {

// Thrown when the shared settings are changed or saved after they failed to load.
class SharedSettingsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A server user's shared setting as the local store keeps it: a name and a value.
struct SharedSettingRow {
    QString name;
    QString value;
    bool operator==(const SharedSettingRow&) const = default;
};

// The shared settings of a cloud user: the decrypted text of the user's settings, a JSON
// array of settings, read into records and written back as one text.
//
// A text that does not decode, or holds anything but setting objects, leaves the list
// unavailable rather than empty: were it empty, the next saved setting (one favourite)
// would replace every other shared setting on the back end. An unavailable list refuses
// changes and saves with SharedSettingsUnavailable. The callers decrypt, encrypt and
// store the text; a user who has no shared settings yet starts from the empty list.
class SharedSettingList {
public:
    // The empty list of a user with no shared settings yet.
    SharedSettingList() = default;

    static SharedSettingList fromText(std::string_view decryptedText);
    // The list of a text that could not be decrypted: unavailable, with the reason.
    static SharedSettingList unavailable(QString reason);

    bool isAvailable() const { return !error_; }
    // Why the list is unavailable (never holds the text itself).
    const std::optional<QString>& error() const { return error_; }
    const QList<SharedSetting>& settings() const { return settings_; }

    // The setting whose "Name" is exactly `name`; null when there is none.
    const SharedSetting* find(const QString& name) const;
    // Replaces the setting of the same name, or appends it. Throws SharedSettingsUnavailable.
    void put(const SharedSetting& setting);
    // The JSON text of the whole list, to be encrypted and saved. Throws SharedSettingsUnavailable.
    std::string toText() const;

    // The server's rows: "UnknownProperties" is dropped, and a null name or value becomes "".
    static SharedSettingRow toRow(const SharedSetting& setting);
    static SharedSetting fromRow(const SharedSettingRow& row);

private:
    void requireAvailable() const;

    QList<SharedSetting> settings_;
    std::optional<QString> error_;
};

} // namespace models
