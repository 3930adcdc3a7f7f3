#pragma once

#include "models/HandbookPage.h"
#include "models/connection/ConnectionHandbookPage.h"

#include <optional>

namespace models {

// A documentation page with its content decrypted. Written as JSON it is the stored
// page; the decrypted content never travels with it.
#define QV_FIELDS_DecryptedHandbookPage(X)                                                                         \
    X(page, setPage, "page", Record, ConnectionHandbookPage, NoRead | NoWrite)
class DecryptedHandbookPage : public HandbookPage {
    QV_RECORD(DecryptedHandbookPage, HandbookPage, QV_FIELDS_DecryptedHandbookPage)

    // The stored page with its decrypted content (a JSON object). None when the content
    // is null, empty or not an object. The trusted flag is not carried over; content of
    // the wrong JSON types raises the record read error.
    static std::optional<DecryptedHandbookPage> fromDecrypted(const HandbookPage& stored, const Json& content);
};

} // namespace models
