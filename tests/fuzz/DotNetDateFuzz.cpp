// Dates of the .NET back ends (seven fraction digits): any text either gives no
// date, a date, or throws DateTimeFormatError; a date read writes a display text
// that reads back as the same date.
#include "FuzzTarget.h"

#include "core/CustomDateTimeConverter.h"

QUENDUVAR_FUZZ_TARGET(dotnet_date)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<DateTime> parsed;
    try {
        parsed = CustomDateTimeConverter::fromJson(text);
    } catch (const DateTimeFormatError&) {
        return 0;
    }
    if (!parsed) {
        if (!text.isEmpty()) {
            fuzz::fail("a text that is not empty gave no date and no error");
        }
        return 0;
    }
    const QString written = CustomDateTimeConverter::toJson(parsed);
    DateTime again;
    try {
        again = DateTime::parse(written);
    } catch (const DateTimeFormatError&) {
        fuzz::fail("a date read from text writes a text the reader refuses");
    }
    if (!(again == *parsed)) {
        fuzz::fail("a written date reads back as another date");
    }
    return 0;
}
