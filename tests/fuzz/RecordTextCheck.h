#pragma once

#include <string_view>

namespace models {
class RecordType;
}

namespace fuzz {

// Reads `text` as a record of `type` as outside text reaches the reader (parsed
// without exceptions, then read). Text nested deeper than the shared limit must be
// refused; a record that reads must write JSON that reads back and writes the same
// JSON again, and its copy must equal it.
int readRecordText(const models::RecordType& type, std::string_view text);

} // namespace fuzz
