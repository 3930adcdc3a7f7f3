#pragma once

#include "SshWire.h"

#include <optional>
#include <string>

namespace sarvix {

// One PEM block: its label, the RFC 1421 header lines (as for traditional
// encrypted keys) and the decoded body.
struct PemBlock {
    std::string label;
    Text headers; // "Name: value\n" lines, kept as read
    Bytes data;
    size_t lineWidth = 64;

    // The first block of the text; nullopt when there is none or its body is
    // not Base64.
    static std::optional<PemBlock> parse(std::string_view text);
    Text write() const;
};

} // namespace sarvix
