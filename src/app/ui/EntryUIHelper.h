#pragma once

#include "models/enums/ConnectionType.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
class ShrinkToFitLabel;

// The grey line under an entry's name in the narrow entry lists: its
// description, or failing that its user name, a contact's e-mail or a data
// entry's address; cut to 500 characters and hidden while it still holds an
// unresolved variable.
class EntryUIHelper {
public:
    static constexpr int kMaxSubtitleLength = 500;

    // The entry metadata the subtitle reads.
    struct MetaData {
        std::optional<QString> description;
    };

    // What the subtitle reads of a cloud entry and its settings.
    struct CloudEntry {
        std::optional<MetaData> metaData;
        models::ConnectionType connectionType = models::ConnectionType::Undefined;
        bool hasCredentials = false;                // the "Credentials" record exists
        std::optional<QString> credentialsUserName; // its "UserName"
        bool hasDataEntry = false;                  // the "DataEntry" record exists
        std::optional<QString> dataEntryUrl;        // its "Url"
        std::optional<QString> metaInformationEmail; // "Email" of the meta information
    };

    // The light form of a server entry.
    struct PartialConnection {
        std::optional<QString> description;
        std::optional<QString> userName;
        models::ConnectionType connectionType = models::ConnectionType::Undefined;
        std::optional<QString> contactEmail;
    };

    // The subtitle texts (none: no subtitle). resolvedMetaData is the resolved
    // entry's metadata when there is a resolved entry with metadata.
    static std::optional<QString> subtitleText(const CloudEntry& entry,
                                               const std::optional<MetaData>& resolvedMetaData = std::nullopt);
    static std::optional<QString> partialConnectionSubtitleText(const PartialConnection& entry);

    // The subtitle line as a view (null for none): one line in the subtitle
    // colour of the context, size 12 shrinking to 10, then elided.
    static ShrinkToFitLabel* getSubtitle(const CloudEntry& entry, const QWidget* context,
                                         const std::optional<MetaData>& resolvedMetaData = std::nullopt);
    static ShrinkToFitLabel* getPartialConnectionSubtitle(const PartialConnection& entry, const QWidget* context);

    // The first 500 characters of a text.
    static QString clampSubtitle(const QString& text);

    // The test of the entry resolver for a supported variable ("$HOST$" and the
    // like), registered at start-up by the resolver's owner. Reading a subtitle
    // without one registered is a programming error (std::logic_error).
    static void setVariableCheck(std::function<bool(const QString&)> check);

private:
    static std::optional<QString> finish(const std::optional<QString>& text);
    static ShrinkToFitLabel* label(const std::optional<QString>& text, const QWidget* context);
};
