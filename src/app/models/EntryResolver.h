#pragma once

#include "models/ResolvingEntry.h"
#include "models/SupportedVariables.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace models {

class Connection;

// Fills in the "$…$" variables of an entry's texts (SupportedVariables) from the
// entry's settings, its parent folder, a linked contact and its vault. Unsupported
// variables stay as written; absent data gives the empty text (0 for a port).
//
// Values are put in as plain text, nothing is quoted or escaped: code that runs a
// resolved command line or script must quote each value itself.
//
// Every call keeps its own nesting count (at most five levels of replacement), and the
// entries under resolution are tracked per thread for the whole call, nested lookups
// included: parent or contact links that loop back end at the first repeat. So the
// resolver is safe to call from any thread.
class EntryResolver {
public:
    EntryResolver() = delete;

    // The 21 variable texts, in lookup order.
    static const QStringList& supportedVariableSet();
    // Those of them that refer to the parent ("$PARENT_HOST$", "$PARENT_NAME$").
    static const QStringList& parentVariables();

    // The text with its variables filled in against `entry`. A text with no supported
    // variable comes back unchanged, and so does any text of an entry that is already
    // being resolved further up the same call.
    static QString resolveAllVariables(const ResolvingEntry& entry, const QString& text);

    // True when the text holds any supported variable text (case-sensitive).
    static bool containsPELQVariable(const QString& text);
    // Every "$word$" of the text (ASCII word characters), left to right, duplicates kept.
    static QStringList extractPELQVariables(const QString& text);
    // One level of replacement, counted against the nesting limit of the running call.
    static QString recursiveFindAndReplaceVariables(const ResolvingEntry& entry, const QString& text);
    // The value of one variable text; an unsupported one comes back as it is.
    static QString findResolveMatch(const ResolvingEntry& entry, const QString& variable);

    // Host, domain and port of a settings record, by entry kind (null gives "" or 0).
    static QString resolveHost(const Connection* connection);
    static QString resolveDomain(const Connection* connection);
    static qint64 resolvePort(const Connection* connection);
    static QString resolveHostWithPort(const Connection* connection);
    static QString resolveHostWithoutDomain(const Connection* connection);

    static QString resolveName(const ResolvingEntry& entry);
    static QString resolveParentName(const ResolvingEntry& entry);
    static QString resolveParentHost(const ResolvingEntry& entry);
    static QString resolveContactUserName(const ResolvingEntry& entry);
    static QString resolveContactDomain(const ResolvingEntry& entry);

    // A dotted quad of 0-255 or an IPv6 literal (optionally in brackets).
    static bool isValidIP(const QString& text);
    // The port of an RDP address; 3389 when it names none.
    static qint64 extractPort(const std::optional<QString>& url);
    static qint64 extractPortRegex(const QString& url);
};

} // namespace models
