#pragma once

#include "core/Json.h"
#include "core/JsonPath.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace models {

// The protected ("Safe") fields of an entry's settings, named as paths into the
// settings' JSON form: one table for the fields kept under the entry's password key
// ("$."-rooted), one for those under its sensitive key (no root marker), and the rule
// that gives each protected field its clear twin. The raw-data views take the first
// table path that matches a field, so the order of the tables matters.
class Definitions {
public:
    static const QList<JsonPath>& safePasswordPropertyPaths();
    static const QList<QString>& safeSensitivePropertyPaths();
    static const QHash<QString, QString>& specialCasesSafeUnSafe();

    // Protected path → clear path, every path of both tables, built anew per call.
    static QHash<QString, QString> getSafeUnsafeMapEquivalents();

    // The clear twin of a path: the first "Safe" of the last part removed.
    static QString removeSafe(const QString& path);

    // The value at a path (root marker optional), or none. A "PasswordList[*]" or
    // "CustomFieldEntities[*]" part ends the walk and gives the list where the path
    // points; any other list part is no key of any object and reaches nothing.
    static std::optional<Json> getFieldFromPath(const QString& path, const Json& root);
    // Stores a value at a path, making (or replacing by) objects on the way. Paths
    // with list parts are not meant for it: a list marker is taken as a plain key.
    static void setFieldFromPath(const QString& path, const Json& value, Json& root);
};

} // namespace models
