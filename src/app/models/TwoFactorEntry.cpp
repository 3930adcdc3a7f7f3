#include "models/TwoFactorEntry.h"

#include "core/Json.h"
#include "models/RecordReadError.h"
#include "models/RegistryRow.h"

#include <array>
#include <span>
#include <variant>

namespace {
using E = TwoFactorEntry;
using models::RecordReadError;

// The texts of the two enumerations, in member order.
constexpr std::array<const char*, 3> kTypeNames{"totp", "hotp", "sso"};
constexpr std::array<const char*, 3> kImageTypeNames{"Default", "Web", "Custom"};

struct Field {
    using Member = std::variant<QString E::*, std::optional<QString> E::*, std::optional<qint64> E::*,
                                std::optional<TwoFactorEntryType> E::*, std::optional<SorvaneImageType> E::*,
                                std::optional<QByteArray> E::*>;
    const char* key;
    Member member;
    const char* nullText = ""; // what a NULL reads as for a required text
};

const Field kFields[] = {
    {"id", &E::id},
    {"name", &E::name},
    {"account", &E::account},
    {"authReqId", &E::authReqId},
    {"code", &E::code},
    {"issuer", &E::issuer},
    {"key", &E::key},
    {"pending", &E::pending},
    {"pendingSync", &E::pendingSync},
    {"push", &E::push},
    {"recordId", &E::recordId},
    {"type", &E::type},
    {"url", &E::url},
    {"value", &E::value},
    {"image", &E::image},
    {"imageCustom", &E::imageCustom},
    {"imageType", &E::imageType},
    {"pushKey", &E::pushKey},
    {"pushValue", &E::pushValue},
    {"personalData", &E::personalData},
    {"tags", &E::tags},
    {"codes", &E::codes},
    {"deviceKey", &E::deviceKey},
    {"token", &E::token},
    {"entryOrder", &E::entryOrder, "0"},
};

template <typename Enum, std::size_t N>
std::optional<Enum> readEnum(const Json& row, const char* key, const std::array<const char*, N>& names)
{
    const std::optional<QString> text = registry_row::text(row, key);
    if (!text) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (*text == QLatin1String(names[i])) {
            return static_cast<Enum>(i);
        }
    }
    throw RecordReadError(RecordReadError::Kind::Argument, key,
                          std::string("The value of ") + key + " is not one of the supported values");
}

template <typename Enum, std::size_t N>
Json writeEnum(const std::optional<Enum>& value, const std::array<const char*, N>& names)
{
    return value ? Json(names[static_cast<std::size_t>(*value)]) : Json(nullptr);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int compareLowered(const QString& a, const QString& b)
{
    const QString la = a.toLower();
    const QString lb = b.toLower();
    return la < lb ? -1 : (lb < la ? 1 : 0);
}
} // namespace

std::optional<QByteArray> Uint8ListConverter::fromJson(const Json& value, const char* key)
{
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_binary()) {
        const auto& bytes = value.get_binary();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    if (value.is_array()) {
        QByteArray bytes;
        for (const Json& item : value) {
            if (!item.is_number_integer() || item.get<qint64>() < 0 || item.get<qint64>() > 255) {
                throw RecordReadError(RecordReadError::Kind::Type, key,
                                      std::string("The value of ") + key + " is not a list of bytes");
            }
            bytes.append(static_cast<char>(item.get<qint64>()));
        }
        return bytes;
    }
    if (!value.is_string()) {
        throw RecordReadError(RecordReadError::Kind::Type, key,
                              std::string("The value of ") + key + " is not a hexadecimal text");
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() % 2 != 0) {
        throw RecordReadError(RecordReadError::Kind::Format, key,
                              std::string("The value of ") + key + " has an odd number of hexadecimal digits");
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(text.size() / 2));
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = hexDigit(text[i]);
        const int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            throw RecordReadError(RecordReadError::Kind::Format, key,
                                  std::string("The value of ") + key + " is not a hexadecimal text");
        }
        bytes.append(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

Json Uint8ListConverter::toJson(const std::optional<QByteArray>& bytes)
{
    if (!bytes) {
        return nullptr;
    }
    return bytes->toHex().toUpper().toStdString();
}

TwoFactorEntry TwoFactorEntry::fromJson(const Json& row)
{
    TwoFactorEntry entry;
    for (const Field& f : kFields) {
        std::visit(
            [&](auto member) {
                using M = std::remove_cvref_t<decltype(entry.*member)>;
                if constexpr (std::is_same_v<M, QString>) {
                    entry.*member = registry_row::text(row, f.key).value_or(QString::fromLatin1(f.nullText));
                } else if constexpr (std::is_same_v<M, std::optional<QString>>) {
                    entry.*member = registry_row::text(row, f.key);
                } else if constexpr (std::is_same_v<M, std::optional<qint64>>) {
                    entry.*member = registry_row::integer(row, f.key);
                } else if constexpr (std::is_same_v<M, std::optional<TwoFactorEntryType>>) {
                    entry.*member = readEnum<TwoFactorEntryType>(row, f.key, kTypeNames);
                } else if constexpr (std::is_same_v<M, std::optional<SorvaneImageType>>) {
                    entry.*member = readEnum<SorvaneImageType>(row, f.key, kImageTypeNames);
                } else {
                    const auto it = row.find(f.key);
                    entry.*member = it == row.end() ? std::nullopt : Uint8ListConverter::fromJson(*it, f.key);
                }
            },
            f.member);
    }
    return entry;
}

Json TwoFactorEntry::toJson() const
{
    Json row = Json::object();
    for (const Field& f : kFields) {
        std::visit(
            [&](auto member) {
                using M = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<M, QString>) {
                    row[f.key] = (this->*member).toStdString();
                } else if constexpr (std::is_same_v<M, std::optional<TwoFactorEntryType>>) {
                    row[f.key] = writeEnum(this->*member, kTypeNames);
                } else if constexpr (std::is_same_v<M, std::optional<SorvaneImageType>>) {
                    row[f.key] = writeEnum(this->*member, kImageTypeNames);
                } else if constexpr (std::is_same_v<M, std::optional<QByteArray>>) {
                    row[f.key] = Uint8ListConverter::toJson(this->*member);
                } else {
                    row[f.key] = registry_row::value(this->*member);
                }
            },
            f.member);
    }
    return row;
}

int TwoFactorEntry::compareTo(const TwoFactorEntry& other) const
{
    if (const int byName = compareLowered(name, other.name); byName != 0) {
        return byName;
    }
    if (!account || !other.account) {
        return account ? 1 : (other.account ? -1 : 0);
    }
    return compareLowered(*account, *other.account);
}
