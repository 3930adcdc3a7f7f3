#pragma once

#include <QString>

#include <optional>

// The metadata of an attachment of a cloud entry, as far as downloading it needs.
struct AttachmentMetaData {
    // The attachment's data key, encrypted with the company key, as Base64 text.
    std::optional<QString> dataKey;
};

// One attachment of a cloud entry, as far as downloading it needs.
struct Attachment {
    std::optional<QString> id;
    std::optional<AttachmentMetaData> metadata;
};
