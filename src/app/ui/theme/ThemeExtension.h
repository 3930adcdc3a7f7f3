#pragma once

#include <QHashFunctions>

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <typeinfo>

// A theme extension: a record of the theme that blends into another of its kind
// (lerp), compares by its fields and hashes them. Records are immutable and
// shared; they are always made with std::make_shared.
class ThemeExtension : public std::enable_shared_from_this<ThemeExtension> {
public:
    virtual ~ThemeExtension() = default;
    // False for null, true for the same object, false for another kind, else the fields.
    virtual bool equals(const ThemeExtension* other) const = 0;
    virtual size_t hash() const = 0;

protected:
    // The other record when it is of kind T, else null.
    template <typename T>
    static const T* sameKind(const ThemeExtension* other)
    {
        return other != nullptr && typeid(*other) == typeid(T) ? static_cast<const T*>(other) : nullptr;
    }
    // The part of equality that needs no fields: null is unequal, the same object
    // equal, another kind unequal; none when the fields decide.
    std::optional<bool> equalityWithoutFields(const ThemeExtension* other) const
    {
        if (other == nullptr) {
            return false;
        }
        if (other == this) {
            return true;
        }
        if (typeid(*other) != typeid(*this)) {
            return false;
        }
        return std::nullopt;
    }
};

// True when the blend at t takes the other side (t >= 0.5, or not a number).
inline bool takesOther(double t)
{
    return !(t < 0.5);
}

// Equality and hash over Self::fields() (a std::tie of the fields in order).
template <typename Self>
class ThemeExtensionOf : public ThemeExtension {
public:
    bool equals(const ThemeExtension* other) const override
    {
        if (const auto decided = equalityWithoutFields(other)) {
            return *decided;
        }
        return self().fields() == static_cast<const Self*>(other)->fields();
    }

    size_t hash() const override
    {
        size_t seed = typeid(Self).hash_code();
        std::apply([&seed](const auto&... field) { ((seed = qHashMulti(seed, field)), ...); }, self().fields());
        return seed;
    }

    bool operator==(const Self& other) const { return equals(&other); }

    // The receiver itself when the other is not of this kind; else a new record
    // whose every field is taken whole from one side (styles are never blended).
    std::shared_ptr<const Self> lerp(const ThemeExtension* other, double t) const
    {
        const Self* peer = sameKind<Self>(other);
        if (peer == nullptr) {
            return selfPointer();
        }
        return std::make_shared<Self>(takesOther(t) ? *peer : self());
    }

protected:
    const Self& self() const { return static_cast<const Self&>(*this); }
    std::shared_ptr<const Self> selfPointer() const
    {
        return std::static_pointer_cast<const Self>(shared_from_this());
    }
};
