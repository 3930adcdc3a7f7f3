#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One policy value, typed as the policy store holds it.
struct GpoValue {
    enum class Type { sz, binary, dword, qword };
    Type type = Type::sz;
    QString text;    // sz
    QByteArray bytes; // binary
    quint64 number = 0; // dword (32-bit) and qword

    // The text form the policy manager compares: a text as is, a number in decimal.
    QString toText() const;
};

// Reads one group-policy value by name from the machine or the user policy file.
// The two files stand in for the machine and user policy keys:
//   machine: <ProgramData stand-in>/net.quenduvar/Quenduvar Password Manager/policies.json
//   user:    <XDG config home>/net.quenduvar/Quenduvar Password Manager/policies.json
// Each holds one JSON object from value name to value. A text is a text value; an
// integer from 0 to 4294967295 a 32-bit number, any other integer a 64-bit one
// (negative ones as their two's complement, as the policy store would keep them);
// true and false are the numbers 1 and 0; an array of integers 0-255 is binary data.
// Other values (null, fractions, objects) are not handled and count as not set.
class WindowsGpoServices {
public:
    static QString machinePolicyFile();
    static QString userPolicyFile();

    // The value under the machine file when `machine` is true, else under the user file;
    // nothing when the file, the value or its type is missing or not handled.
    std::optional<GpoValue> fetchAppGPOSetting(bool machine, const QString& valueName) const;

    // Reads from an explicit file; throws std::runtime_error when the file exists but
    // is unreadable or holds no JSON object.
    std::optional<GpoValue> readRegistryValue(const QString& file, const QString& valueName) const;
};
