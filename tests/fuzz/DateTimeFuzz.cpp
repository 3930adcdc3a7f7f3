// The date reader: any text either parses or throws DateTimeFormatError, and what
// parses writes a text that reads back as the same date.
#include "FuzzTarget.h"

#include "core/DateTime.h"

QUENDUVAR_FUZZ_TARGET(date_time)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DateTime parsed;
    try {
        parsed = DateTime::parse(text);
    } catch (const DateTimeFormatError&) {
        return 0;
    }
    const std::string written = parsed.toIso8601String();
    DateTime again;
    try {
        again = DateTime::parse(written);
    } catch (const DateTimeFormatError&) {
        fuzz::fail("a date read from text writes a text the reader refuses");
    }
    if (!(again == parsed)) {
        fuzz::fail("a written date reads back as another date");
    }
    (void)parsed.toQDateTime();
    return 0;
}
