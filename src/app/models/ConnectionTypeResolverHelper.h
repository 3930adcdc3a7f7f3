#pragma once

#include "models/enums/ConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"

#include <QHash>
#include <QString>

#include <optional>

namespace models {

class Connection;
class PartialConnectionModel;

// Names the type of an entry as a localisation key (mostly "lbl…") or, where no key
// applies, a plain name; callers translate the result.
class ConnectionTypeResolverHelper {
public:
    // The key of a bare connection type; "lblUnknown" for none.
    static QString getCanonicalConnectionTypeKey(std::optional<ConnectionType> type);
    // The key the connection-type map holds for a type, or none.
    static std::optional<QString> connectionTypeResourceKey(std::optional<ConnectionType> type);
    // The key the data-entry map holds for a kind, or none.
    static std::optional<QString> dataEntryTypeResourceKey(std::optional<DataEntryConnectionType> type);
    // The label of a full settings record, refined by its sub-kind.
    static QString getConnectionTypeLabel(const Connection& connection);
    // The label of a server tree node, by its subtype text.
    static QString getConnectionTypeLabelFromPartialConnection(const PartialConnectionModel* connection);

    // The map's value for the name, else "lbl" + name when the localisation holds
    // that key, else the name; the empty text for no name.
    static QString getLabelWithFallback(const std::optional<QString>& name, const QHash<QString, QString>& map = {});
};

} // namespace models
