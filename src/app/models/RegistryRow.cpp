#include "models/RegistryRow.h"

namespace registry_row {

QString toQString(const std::string& s) { return QString::fromStdString(s); }
std::string toStd(const QString& s) { return s.toStdString(); }

namespace {
const Json* find(const Json& row, const char* key) {
    if (!row.is_object())
        return nullptr;
    auto it = row.find(key);
    return it == row.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void wrongKind(const char* key, const char* expected) {
    throw models::RecordReadError(models::RecordReadError::Kind::Type, key,
                                  std::string("The value of ") + key + " is not " + expected);
}
} // namespace

std::optional<QString> text(const Json& row, const char* key) {
    const Json* v = find(row, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongKind(key, "a text");
    return toQString(v->get<std::string>());
}

std::optional<qint64> integer(const Json& row, const char* key) {
    const Json* v = find(row, key);
    if (!v)
        return std::nullopt;
    if (v->is_number_integer() || v->is_number_unsigned())
        return v->get<qint64>();
    if (v->is_number_float())
        return qint64(v->get<double>());
    wrongKind(key, "a number");
}

std::optional<double> real(const Json& row, const char* key) {
    const Json* v = find(row, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        wrongKind(key, "a number");
    return v->get<double>();
}

void textToInteger(Json& row, const char* key, bool nullAsZero) {
    if (!row.is_object())
        return;
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) {
        if (nullAsZero)
            row[key] = 0;
        return;
    }
    if (it->is_string()) {
        bool ok = false;
        const qint64 n = QString::fromStdString(it->get<std::string>()).trimmed().toLongLong(&ok);
        *it = ok ? n : 0;
    }
}

Json value(const std::optional<QString>& v) { return v ? Json(toStd(*v)) : Json(nullptr); }
Json value(const std::optional<qint64>& v) { return v ? Json(*v) : Json(nullptr); }
Json value(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

} // namespace registry_row
