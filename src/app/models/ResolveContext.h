#pragma once

namespace models {

class ResolvingEntry;

// What a resolution runs against: the entry whose texts are resolved, whether the
// entry lets variables into its secrets, and how deep the record being resolved sits.
struct ResolveContext {
    // The entry the variables are taken from; null resolves every text to nothing.
    const ResolvingEntry* entry = nullptr;
    // The "AllowPasswordVariable" of the entry's settings (the root record): only then
    // are variables substituted in texts that hold secrets.
    bool allowPasswordVariable = false;
    // Nesting level of the record being resolved (0 for the root).
    int depth = 0;

    ResolveContext nested() const
    {
        ResolveContext inner = *this;
        ++inner.depth;
        return inner;
    }
};

} // namespace models
