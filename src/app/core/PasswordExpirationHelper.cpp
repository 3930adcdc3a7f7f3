#include "core/PasswordExpirationHelper.h"

#include "core/Translate.h"

namespace {

const int kDays[] = {0, 30, 45, 60, 90, 120, 150, 180, 1000000};

} // namespace

QString PasswordExpirationHelper::Entry::label() const
{
    return argument ? Translate(labelKey, *argument) : Translate(labelKey);
}

int PasswordExpirationHelper::daysOf(PasswordTemplateExpiration expiration)
{
    return kDays[int(expiration)];
}

QList<PasswordExpirationHelper::Entry> PasswordExpirationHelper::buildEntries()
{
    QList<Entry> entries;
    for (int i = 0; i <= int(PasswordTemplateExpiration::Custom); ++i) {
        const auto member = PasswordTemplateExpiration(i);
        if (member == PasswordTemplateExpiration::Never)
            entries.append(Entry{kDays[i], QStringLiteral("lblNever"), std::nullopt});
        else if (member == PasswordTemplateExpiration::Custom)
            entries.append(Entry{kDays[i], QStringLiteral("lblCustom"), std::nullopt});
        else
            entries.append(Entry{kDays[i], QStringLiteral("lblXDays"), QString::number(kDays[i])});
    }
    return entries;
}

int PasswordExpirationHelper::customExpirationValue()
{
    return daysOf(PasswordTemplateExpiration::Custom);
}
