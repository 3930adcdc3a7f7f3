#include "core/WindowsGpoServices.h"

#include "core/AppPaths.h"
#include "core/Json.h"
#include "core/OutsideJson.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

QString GpoValue::toText() const
{
    switch (type) {
    case Type::sz: return text;
    case Type::dword: return QString::number(number);
    case Type::qword: return QString::number(static_cast<qint64>(number));
    case Type::binary: {
        QStringList parts;
        for (const char c : bytes) {
            parts << QString::number(static_cast<unsigned char>(c));
        }
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    }
    return {};
}

QString WindowsGpoServices::machinePolicyFile() { return AppPaths::programDataDir() + QStringLiteral("/policies.json"); }
QString WindowsGpoServices::userPolicyFile() { return AppPaths::roamingDir() + QStringLiteral("/policies.json"); }

std::optional<GpoValue> WindowsGpoServices::fetchAppGPOSetting(bool machine, const QString& valueName) const
{
    return readRegistryValue(machine ? machinePolicyFile() : userPolicyFile(), valueName);
}

std::optional<GpoValue> WindowsGpoServices::readRegistryValue(const QString& file, const QString& valueName) const
{
    QFile f(file);
    if (!f.exists()) {
        return std::nullopt;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("The policy file could not be read: " + f.errorString().toStdString());
    }
    const QByteArray bytes = f.readAll();
    const OutsideJson::Result parsed = OutsideJson::parse(bytes);
    if (!parsed.ok()) {
        throw std::runtime_error("The policy file cannot be read (" + parsed.errorText().toStdString()
                                 + "): " + file.toStdString());
    }
    const Json& doc = parsed.value;
    if (!doc.is_object()) {
        throw std::runtime_error("The policy file does not hold a JSON object: " + file.toStdString());
    }
    const auto it = doc.find(valueName.toStdString());
    if (it == doc.end()) {
        return std::nullopt;
    }
    const Json& v = *it;
    GpoValue out;
    if (v.is_string()) {
        out.type = GpoValue::Type::sz;
        out.text = QString::fromStdString(v.get<std::string>());
        // A text ends at its first zero character, as the policy store hands it out.
        const qsizetype zero = out.text.indexOf(QChar(u'\0'));
        if (zero >= 0) {
            out.text.truncate(zero);
        }
        return out;
    }
    if (v.is_boolean()) {
        out.type = GpoValue::Type::dword;
        out.number = v.get<bool>() ? 1 : 0;
        return out;
    }
    if (v.is_number_unsigned()) {
        out.number = v.get<std::uint64_t>();
        out.type = out.number <= 0xFFFFFFFFull ? GpoValue::Type::dword : GpoValue::Type::qword;
        return out;
    }
    if (v.is_number_integer()) {
        out.type = GpoValue::Type::qword;
        out.number = static_cast<quint64>(v.get<std::int64_t>());
        return out;
    }
    if (v.is_array()) {
        QByteArray data;
        for (const Json& b : v) {
            if (!b.is_number_unsigned() || b.get<std::uint64_t>() > 255) {
                return std::nullopt;
            }
            data.append(static_cast<char>(b.get<std::uint64_t>()));
        }
        out.type = GpoValue::Type::binary;
        out.bytes = data;
        return out;
    }
    return std::nullopt;
}
