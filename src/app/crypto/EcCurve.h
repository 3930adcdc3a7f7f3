#pragma once

#include <cstdint>

// The ECDSA curves of the key library, passed to it by their position.
class EcCurve {
public:
    enum Value : int32_t { nistP256 = 0, nistP384 = 1, nistP521 = 2 };

    constexpr EcCurve(Value value)
        : m_value(value)
    {
    }
    // 256, 384 or 521; any other size throws SarvixArgumentError.
    static EcCurve fromKeySize(int bits);

    constexpr Value value() const { return m_value; }
    constexpr int32_t code() const { return int32_t(m_value); }
    constexpr bool operator==(const EcCurve&) const = default;

private:
    Value m_value;
};
