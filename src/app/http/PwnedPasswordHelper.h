#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Asks the breached-password range service whether passwords are known to have
// leaked, without sending them: only the first five hexadecimal characters of each
// SHA-1 hash leave the device, and the answer lists every known suffix under that
// prefix. Passwords and their hashes are never logged.
class PwnedPasswordHelper {
public:
    static constexpr int kBatchSize = 10;
    static constexpr int kTimeoutMs = 10'000;
    static inline const QString kUrlSetting = QStringLiteral("pwned_url");

    // True when breached, false when not; none for an empty password or when the
    // service could not be asked.
    static QCoro::Task<std::optional<bool>> isPwned(QString password);
    // One answer per distinct non-empty password whose range arrived.
    static QCoro::Task<QHash<QString, bool>> lookup(QStringList passwords);
    // The lines of one range answer; none on any failure (logged without the prefix).
    static QCoro::Task<std::optional<QStringList>> fetchRange(QString serviceUrl, QString prefix);

    // Where the service address comes from (tests replace it; null restores the
    // default, the "pwned_url" setting). Throws when the settings are not reachable yet.
    static void setServiceUrlSource(std::function<QString()> source);
};
