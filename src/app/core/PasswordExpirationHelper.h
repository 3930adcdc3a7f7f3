#pragma once

#include <QList>
#include <QString>

#include <optional>

// After how many days a generated password expires, in declaration order.
enum class PasswordTemplateExpiration {
    Never,
    ThirtyDays,
    FortyFiveDays,
    SixtyDays,
    NinetyDays,
    HundredTwentyDays,
    HundredFiftyDays,
    HundredEightyDays,
    Custom,
};

// The choices of the password generators' expiration drop-down. Entries are plain
// data; the control kit turns them into menu entries.
class PasswordExpirationHelper {
public:
    PasswordExpirationHelper() = delete;

    struct Entry {
        int value;                        // the number of days (the custom marker for Custom)
        QString labelKey;                 // translated when drawn
        std::optional<QString> argument;  // fills the label's first placeholder
        bool enabled = true;
        // The label as shown: Translate of the key with the argument.
        QString label() const;
    };

    static int daysOf(PasswordTemplateExpiration expiration);
    // One entry per member, in declaration order.
    static QList<Entry> buildEntries();
    // The number that stands for the custom choice; never a number of days.
    static int customExpirationValue();
};
