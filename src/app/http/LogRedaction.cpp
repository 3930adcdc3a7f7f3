#include "http/LogRedaction.h"

#include "core/Json.h"

namespace {
bool isSecretName(const std::string& name)
{
    const QString lower = QString::fromStdString(name).toLower();
    for (const char* word : {"token", "password", "secret", "key", "code_verifier"}) {
        if (lower.contains(QLatin1String(word))) {
            return true;
        }
    }
    return false;
}

void redact(Json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretName(it.key()) && !it.value().is_null()) {
                it.value() = "***";
            } else {
                redact(it.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) {
            redact(item);
        }
    }
}
} // namespace

QString bodyForLog(const QByteArray& body)
{
    try {
        Json parsed = Json::parse(body.toStdString());
        if (parsed.is_object() || parsed.is_array()) {
            redact(parsed);
            return QString::fromStdString(parsed.dump());
        }
    } catch (...) {
    }
    return QString::fromUtf8(body);
}
