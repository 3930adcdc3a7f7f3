// The back ends' date texts, the otpauth URL reader and the stored option texts: any
// input gives a value, null or the documented error, never a crash; and what reads
// as a date writes a text that reads back as the same date.
#include "FuzzTarget.h"

#include "core/DateHelper.h"
#include "crypto/TotpParameters.h"
#include "models/LockingOptions.h"

QUENDUVAR_FUZZ_TARGET(date_texts)
{
    fuzz::fuzzHome(); // the stored-option readers log what they cannot read
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto date = DateHelper::parseConnectionDate(text)) {
        if (!date->isUtc())
            fuzz::fail("an audit date read as local time");
        const auto again = DateHelper::parseConnectionDate(date->toIso8601());
        if (!again || !(*again == *date))
            fuzz::fail("an audit date does not read back from its own text");
    }
    try {
        (void)DateHelper::parseFromDotNet(text);
    } catch (const DateTimeFormatError&) {
    }
    (void)DateHelper::parseFromDotNetLenient(text);
    if (const auto totp = TotpParameters::fromUrl(text)) {
        const auto again = TotpParameters::fromUrl(TotpParameters::urlFromParameters(*totp));
        if (!again || again->secret != totp->secret)
            fuzz::fail("otpauth parameters do not survive their own URL");
    }
    (void)models::LockingOptions::fromStoredText(text);
    (void)models::AutofillOptions::fromStoredText(text);
    return 0;
}
