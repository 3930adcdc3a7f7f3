#include "crypto/OTPUtils.h"

#include "core/Clock.h"
#include "crypto/JsonAccess.h"
#include "crypto/TotpParameters.h"
#include "core/Json.h"

#include <mutex>
#include <stdexcept>

namespace {

constexpr int kConnectionTypeCredential = 26;
constexpr int kCodeSizeEight = 1;
constexpr int kHashSha256 = 1;
constexpr int kHashSha512 = 2;

std::mutex s_servicesMutex;
std::shared_ptr<OtpKeyServices> s_services;

using JsonAccess::member;

const Json& connectionOf(const Json& entry)
{
    return member(entry, "connection");
}

bool isCredential(const Json& connection)
{
    const Json& type = member(connection, "ConnectionType");
    return (type.is_number_integer() && type.get<int64_t>() == kConnectionTypeCredential)
        || (type.is_string() && type.get<std::string>() == "Credential");
}

// The "PasswordList" item at index; a missing list counts as empty.
const Json& listItem(const Json& entry, int index)
{
    const Json& list = member(member(connectionOf(entry), "Credentials"), "PasswordList");
    const size_t size = list.is_array() ? list.size() : 0;
    if (index < 0 || size_t(index) >= size) {
        throw std::out_of_range("Password list index out of range");
    }
    return list[size_t(index)];
}

// Sub-record for time step, issuer, account and key.
const Json& chosenSource(const Json& entry, std::optional<int> index)
{
    if (index) {
        return listItem(entry, *index);
    }
    const Json& connection = connectionOf(entry);
    return isCredential(connection) ? member(connection, "Credentials") : member(connection, "OTP");
}

std::optional<int64_t> intValue(const Json& v)
{
    if (v.is_number_integer()) {
        return v.get<int64_t>();
    }
    return std::nullopt;
}

std::optional<QString> textValue(const Json& v)
{
    return JsonAccess::text(v);
}

// An enumeration value that may be stored by code or by member name.
std::optional<int64_t> enumValue(const Json& v, std::initializer_list<const char*> names)
{
    if (v.is_number_integer()) {
        return v.get<int64_t>();
    }
    if (v.is_string()) {
        int64_t code = 0;
        for (const char* name : names) {
            if (v.get<std::string>() == name) {
                return code;
            }
            ++code;
        }
    }
    return std::nullopt;
}

// Item (with index), then the "OTP" sub-record, then the "Credentials" sub-record.
std::optional<int64_t> firstSet(const Json& entry, std::optional<int> index, const char* itemKey, const char* otpKey,
                                std::initializer_list<const char*> names)
{
    if (index) {
        if (auto v = enumValue(member(listItem(entry, *index), itemKey), names)) {
            return v;
        }
    }
    const Json& connection = connectionOf(entry);
    if (auto v = enumValue(member(member(connection, "OTP"), otpKey), names)) {
        return v;
    }
    return enumValue(member(member(connection, "Credentials"), itemKey), names);
}

std::shared_ptr<OtpKeyServices> services()
{
    std::lock_guard lock(s_servicesMutex);
    if (!s_services) {
        throw std::logic_error("RefHolder not initialized");
    }
    return s_services;
}

} // namespace

void OTPUtils::setServices(std::shared_ptr<OtpKeyServices> services)
{
    std::lock_guard lock(s_servicesMutex);
    s_services = std::move(services);
}

int OTPUtils::getTimeStep(const Json& entry, std::optional<int> index)
{
    const Json& source = chosenSource(entry, index);
    const char* key = index || isCredential(connectionOf(entry)) ? "OTPTimeStep" : "TimeStep";
    return int(intValue(member(source, key)).value_or(30));
}

QString OTPUtils::getDigits(const Json& entry, std::optional<int> index)
{
    const auto size = firstSet(entry, index, "OTPCodeSize", "CodeSize", {"Six", "Eight"});
    return size == kCodeSizeEight ? QStringLiteral("8") : QStringLiteral("6");
}

QString OTPUtils::getAlgorithm(const Json& entry, std::optional<int> index)
{
    const auto hash = firstSet(entry, index, "OTPHashAlgorithm", "HashAlgorithm", {"SHA1", "SHA256", "SHA512"});
    if (hash == kHashSha512) {
        return QStringLiteral("SHA512");
    }
    if (hash == kHashSha256) {
        return QStringLiteral("SHA256");
    }
    return QStringLiteral("SHA1");
}

std::optional<QString> OTPUtils::getIssuer(const Json& entry, std::optional<int> index)
{
    const char* key = index || isCredential(connectionOf(entry)) ? "OTPQRCodeApplicationName" : "QRCodeApplicationName";
    return textValue(member(chosenSource(entry, index), key));
}

std::optional<QString> OTPUtils::getAccount(const Json& entry, std::optional<int> index)
{
    const char* key = index || isCredential(connectionOf(entry)) ? "OTPQRCodeAccountName" : "QRCodeAccountName";
    return textValue(member(chosenSource(entry, index), key));
}

std::optional<QString> OTPUtils::getKey(const Json& entry, std::optional<int> index)
{
    if (index || isCredential(connectionOf(entry))) {
        return textValue(member(chosenSource(entry, index), "SafeOTPKey"));
    }
    const Json& otp = member(connectionOf(entry), "OTP");
    if (auto safe = textValue(member(otp, "SafeKey"))) {
        return safe;
    }
    return textValue(member(otp, "Key"));
}

QCoro::Task<std::optional<QString>> OTPUtils::generateOtpKey(Json entry, std::optional<QString> vaultId,
                                                             std::optional<int> index)
{
    const std::shared_ptr<OtpKeyServices> svc = services();
    const std::optional<QString> key = getKey(entry, index);
    if (!svc->isServer()) {
        std::optional<QString> resolved = co_await svc->resolvePassword(vaultId.value_or(QString()), entry,
                                                                        key.value_or(QString()));
        co_return resolved;
    }
    if (key != kWithheldKey) {
        co_return key;
    }
    const std::optional<QString> entryId = textValue(member(entry, "id"));
    if (!vaultId || vaultId->isEmpty() || !entryId || entryId->isEmpty()) {
        co_return std::nullopt;
    }
    const bool credential = isCredential(connectionOf(entry));
    std::optional<Json> resolved = co_await svc->getEntryResolvedConnection(*vaultId, *entryId);
    if (!resolved) {
        co_return std::nullopt;
    }
    // $.OTP.SafeKey, $.Credentials.SafeOTPKey or $.Credentials.PasswordList[i].SafeOTPKey
    const Json* match = nullptr;
    if (index) {
        const Json& list = member(member(*resolved, "Credentials"), "PasswordList");
        if (list.is_array() && *index >= 0 && size_t(*index) < list.size()) {
            match = &member(list[size_t(*index)], "SafeOTPKey");
        }
    } else if (credential) {
        match = &member(member(*resolved, "Credentials"), "SafeOTPKey");
    } else {
        match = &member(member(*resolved, "OTP"), "SafeKey");
    }
    if (!match || match->is_null()) {
        co_return std::nullopt;
    }
    const QString value = match->is_string() ? QString::fromStdString(match->get<std::string>())
                                             : QString::fromStdString(match->dump());
    if (value == kWithheldKey) {
        co_return std::nullopt;
    }
    co_return value;
}

std::optional<QString> OTPUtils::generateTotp(const std::optional<QString>& account,
                                              const std::optional<QString>& secret, const QString& algorithm,
                                              const QString& digits, const QString& timeStep,
                                              const std::optional<QString>& issuer)
{
    bool ok = false;
    const int period = timeStep.toInt(&ok);
    TotpParameters p;
    p.period = ok ? period : 30;
    const int count = digits.toInt(&ok);
    p.digits = ok ? count : 6;
    const QString upper = algorithm.toUpper();
    p.algorithm = upper == u"SHA256" ? TotpParameters::Algorithm::SHA256
        : upper == u"SHA512"         ? TotpParameters::Algorithm::SHA512
                                     : TotpParameters::Algorithm::SHA1;
    if (!secret) {
        return std::nullopt;
    }
    p.label = account.value_or(QStringLiteral("Unknown"));
    p.issuer = issuer.value_or(QStringLiteral("Unknown"));
    p.secret = *secret;
    return p.codeAt(Clock::instance().nowMs() / 1000);
}

std::optional<QString> OTPUtils::generateOtpCode(const Json* entry, const QString& secret, bool* isPasswordPromptViewed)
{
    if (!entry || entry->is_null() || secret.trimmed().isEmpty()) {
        return std::nullopt;
    }
    try {
        const auto account = getAccount(*entry);
        const QString algorithm = getAlgorithm(*entry);
        const QString digits = getDigits(*entry);
        const int timeStep = getTimeStep(*entry);
        const auto issuer = getIssuer(*entry);
        if (isPasswordPromptViewed) {
            *isPasswordPromptViewed = true;
        }
        return generateTotp(account, secret, algorithm, digits, QString::number(timeStep), issuer);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString OTPUtils::generateTotpFromUrl(const QString& url)
{
    const auto p = TotpParameters::fromUrl(url);
    if (!p) {
        return QStringLiteral("000000");
    }
    return p->codeAt(Clock::instance().nowMs() / 1000).value_or(QStringLiteral("000000"));
}
