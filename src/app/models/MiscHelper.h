#pragma once

#include "core/Json.h"
#include "models/Connection.h"

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace models {

// The settings of an entry could not be written as JSON: the save must fail rather
// than store an empty document over the entry.
class ConnectionEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns an entry's settings into the compact JSON that is stored and sent on save,
// plus two small utilities.
class MiscHelper {
public:
    // The keys that survive the removal of null and empty values (at the top level
    // and one level down): the back ends expect them even when empty.
    static const QSet<QString>& keepSet();
    // The text a server sends in place of a secret it did not hand out.
    static inline const QString kMaskedSecret = QStringLiteral("[#XX#]");

    // The settings as stored: nulls dropped at the top level, nested objects rid of
    // their null and empty members (keys of the keep set excepted), cleaned objects
    // after the others. With pruneUnset (the self-hosted server) masked secrets,
    // empty objects and lists and the audit dates go too, but an explicitly emptied
    // password list stays. Throws ConnectionEncodeError when the JSON cannot be
    // written; secret values are written unchanged.
    static QString getCleanConnection(const Connection& connection, bool pruneUnset = false);
    // The settings' JSON without its null top-level members.
    static Json getCleanConnectionJson(const Connection& connection);
    // The same for any JSON object, in place; the object is returned.
    static Json& getCleanedJson(Json& json);
    // Removes nulls, masked secrets and (then) empty objects and lists, recursively.
    static void pruneUnsetValues(Json& value);

    // 16 characters of a-z0-9 from the secure random generator.
    static QString generateRandomString();

    // Waits, then runs the action when one is given.
    static QCoro::Task<> sleep(std::chrono::milliseconds duration, std::function<void()> function = {});

private:
    static Json cleanTopLevel(Json json, const QSet<QString>* keep, bool cleanNested);
    static void keepClearedPasswordList(const Connection& connection, Json& json);
};

} // namespace models
