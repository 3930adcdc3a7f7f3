#pragma once

#include "models/DecryptedEntry.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"

#include <QString>

#include <optional>

namespace models {

// Legacy websites: data entries whose single type info is of kind Web, with the site
// spread over "DataEntry" fields. Converted in place into web-browser entries.
class EntryTypeMigrationHelper {
public:
    static bool isLegacyWebConnection(const Connection* connection);
    static bool isLegacyWebEntry(const DecryptedEntry* entry);
    // Converts a legacy entry's settings and sets its metadata connection type to
    // that of a web-browser entry; anything else is left as it is.
    static void convertWebToWebBrowser(DecryptedEntry& entry);
    // Converts a legacy connection in place; false (and nothing changed) otherwise.
    static bool convertIfLegacyWebsite(Connection& connection);
    // For a server entry read with its secrets resolved: every protected value moves to
    // its clear twin, except the masked marker. Values of fields that have no clear
    // twin in the settings record stay where they are.
    static void mapSafeFieldsToPlainText(DecryptedEntry& entry);

private:
    static void convert(Connection& connection);
};

// The translated display name of a connection type or data-entry kind.
class EntryTypeDefinitionHelper {
public:
    static QString translateConnectionType(std::optional<ConnectionType> type,
                                           std::optional<DataEntryConnectionType> dataEntryType = std::nullopt);
};

} // namespace models
