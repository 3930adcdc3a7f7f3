#pragma once

#include "core/Json.h"

#include <QString>

#include <optional>

namespace models::serverjson {

// Small checked readers for the server answers read by hand (imports, templates). They
// never repeat the value in an error: answers may carry secrets.

// A text or null; another kind throws RecordReadError (Type).
std::optional<QString> optText(const Json& object, const char* key);
// The same, null read as "".
QString text(const Json& object, const char* key);
// A number truncated toward zero, or null; another kind throws.
std::optional<qint64> optNumber(const Json& object, const char* key);
// A JSON integer, or null; a fraction or another kind throws.
std::optional<qint64> optInteger(const Json& object, const char* key);

} // namespace models::serverjson
