#pragma once

#include "models/Connection.h"
#include "models/ResolveContext.h"

namespace models {

// The resolved twin of an entry's settings: the root of the resolved tree. It carries
// the 113 texts of Connection flagged Resolve (the identifiers stay null), the
// one-time-password record "HostOTP", the 119 sub-record slots and the lists
// "Children" and "TemplateGroup", whose items resolve as twins of Connection.
//
// Unlike every other twin it is built in two stages, so that its creator chooses when
// resolution runs: the constructor copies the carried fields and keeps the entry, and
// init() resolves them. Before init() it holds the copied, unresolved values.
class ResolvedConnection : public Connection {
public:
    // `record` may be null (every carried field is then null). The entry's settings
    // decide whether secrets take variables ("AllowPasswordVariable" of `record`).
    ResolvedConnection(const Connection* record, const ResolvingEntry* entry);

    // Resolves the copied fields against the entry and drops the entry. Runs once;
    // later calls do nothing. Never throws.
    void init();

    bool isInitialised() const { return isResolvedTwin(); }

private:
    ResolveContext context_;
};

} // namespace models
