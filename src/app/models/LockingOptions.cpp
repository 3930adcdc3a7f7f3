#include "models/LockingOptions.h"

#include "models/RecordExtras.h"
#include "models/RecordRules.h"

#include "core/LogHelper.h"
#include "core/PreferenceStore.h"

namespace models {

QV_DEFINE_RECORD(LockingOptions, QV_FIELDS_LockingOptions, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(LockingOptions, .readDefaults = R"({"appIsLocked": false, "useBiometric": false, "usePIN": false,
                                 "useWindowsCredentials": false, "lockWhenPause": false,
                                 "lockWhenPauseTimestamp": 0, "selectedPauseTime": 0,
                                 "lockWhenInactive": false, "lockWhenInactiveTimestamp": 0,
                                 "selectedInactiveTime": 0, "skipLocked": false})")
QV_DEFINE_RECORD(AutofillOptions, QV_FIELDS_AutofillOptions, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AutofillOptions, .required = {"autofillEnabled", "autofillSyncing", "disabledVaultsId"})
QV_DEFINE_RECORD(OfflineOptions, QV_FIELDS_OfflineOptions, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OfflineOptions, .readDefaults = R"({"forceOffline": false})")

namespace {

// Reads a stored option text; nullopt (after one log line) when it cannot be read.
// The text itself is never logged.
template <class T>
std::optional<T> readStored(const std::optional<QString>& text, const char* what)
{
    if (!text)
        return std::nullopt;
    try {
        return T::fromText(text->toStdString());
    } catch (const RecordReadError& error) {
        LogHelper::writeInLog(QStringLiteral("Stored %1 cannot be read (%2), using the defaults")
                                  .arg(QString::fromLatin1(what), error.message()));
        return std::nullopt;
    }
}

bool isMapOf(const Json& value, bool (*item)(const Json&))
{
    if (!value.is_object())
        return false;
    for (const auto& [key, v] : value.items()) {
        if (!item(v))
            return false;
    }
    return true;
}

bool isBool(const Json& v)
{
    return v.is_boolean();
}

bool isTextList(const Json& v)
{
    if (!v.is_array())
        return false;
    return std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_string(); });
}

bool isVaultListMap(const Json& v)
{
    return isMapOf(v, &isTextList);
}

} // namespace

void LockingOptions::resetAuthentificationOptions()
{
    setUsePIN(false);
    setUseBiometric(false);
    setUseWindowsCredentials(false);
}

LockingOptions LockingOptions::fromStoredText(const std::optional<QString>& text)
{
    return readStored<LockingOptions>(text, "locking options").value_or(LockingOptions::fromJson(Json::object()));
}

LockingOptions LockingOptions::readLockingOptions(const PreferenceStore& preferences)
{
    return fromStoredText(preferences.getString(kPreferenceKey));
}

AutofillOptions AutofillOptions::defaultOptions()
{
    AutofillOptions options;
    options.setAutofillEnabled(Json::object());
    options.setAutofillSyncing(Json::object());
    options.setVaultSyncing(TextList());
    options.setDisabledVaultsId(Json::array());
    return options;
}

AutofillOptions AutofillOptions::fromStoredText(const std::optional<QString>& text)
{
    std::optional<AutofillOptions> read = readStored<AutofillOptions>(text, "autofill options");
    if (!read)
        return defaultOptions();
    const Json disabled = read->disabledVaultsId();
    const bool wellTyped = isMapOf(read->autofillEnabled(), &isBool) && isMapOf(read->autofillSyncing(), &isBool) &&
                           disabled.is_array() &&
                           std::all_of(disabled.begin(), disabled.end(), [](const Json& e) { return isVaultListMap(e); });
    if (!wellTyped) {
        LogHelper::writeInLog(QStringLiteral("Stored autofill options hold values of the wrong type, using the defaults"));
        return defaultOptions();
    }
    return *read;
}

bool AutofillOptions::isAutofillEnabled(const QString& applicationId) const
{
    const Json enabled = autofillEnabled();
    if (!enabled.is_object())
        return true;
    const auto it = enabled.find(applicationId.toStdString());
    return it == enabled.end() || !it->is_boolean() || it->get<bool>();
}

OfflineOptions OfflineOptions::fromStoredText(const std::optional<QString>& text)
{
    return readStored<OfflineOptions>(text, "offline options").value_or(OfflineOptions::fromJson(Json::object()));
}

namespace {

const int kAutoLockSeconds[] = {30, 60, 120, 180, 240, 300};

} // namespace

int AutoLockTimeHelper::getDurationFromAutoLockTime(AutoLockTime time)
{
    return kAutoLockSeconds[int(time)];
}

AutoLockTime AutoLockTimeHelper::getAutoLockTimeFromDuration(qint64 seconds)
{
    AutoLockTime best = AutoLockTime::ThirtySeconds;
    qint64 bestLength = -1;
    for (int i = 0; i < 6; ++i) {
        if (kAutoLockSeconds[i] <= seconds && kAutoLockSeconds[i] > bestLength) {
            best = AutoLockTime(i);
            bestLength = kAutoLockSeconds[i];
        }
    }
    if (bestLength == seconds)
        return best;
    const qint64 applied = bestLength < 0 ? kAutoLockSeconds[0] : bestLength;
    LogHelper::writeInLog(QStringLiteral("Auto-lock duration %1s is not selectable, applying the closest shorter option of %2s")
                              .arg(seconds)
                              .arg(applied),
                          LogLevel::warning);
    return best;
}

AutoLockTime autoLockTimeFor(qint64 index)
{
    return AutoLockTime(std::clamp<qint64>(index, 0, 5));
}

} // namespace models
