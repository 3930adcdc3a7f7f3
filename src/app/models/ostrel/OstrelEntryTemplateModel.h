#pragma once

#include "core/Json.h"
#include "models/enums/ConnectionType.h"

#include <QString>

#include <optional>

namespace models {

// An entry template of the server: what its icon and the editing-support check need.
struct OstrelEntryTemplateModel {
    ConnectionType connectionType = ConnectionType::RDPConfigured;
    std::optional<QString> subType;
    qint64 dataEntryType = 0;
    qint64 credentialType = 0;
    QString id;
    QString name;
    std::optional<QString> repository; // the vault's id
    std::optional<QString> webBrowserUrlMain;

    // Reads a template leniently: "connectionType" may be a number or a decimal text (the
    // member at that position; none gives RDPConfigured, one outside the table Undefined),
    // and an empty "subType" falls back to "masterSubType". A text or integer key holding
    // another kind throws RecordReadError.
    static OstrelEntryTemplateModel fromJson(const Json& json);
    bool operator==(const OstrelEntryTemplateModel&) const = default;

    // The subtype under which the template is shown and checked. A credential or a data
    // entry is named after its kind (the member at that position of the kind's
    // enumeration, never the first, "Default"), else after its own subtype when it has
    // one, else "Default". Any other type keeps its subtype as held, empty or absent.
    std::optional<QString> effectiveSubType() const;
};

} // namespace models
