#pragma once

#include <QColor>
#include <QFlags>
#include <QHashFunctions>

#include <optional>
#include <utility>
#include <vector>

// The interaction states a style rule looks at.
enum class WidgetState : unsigned {
    none = 0,
    disabled = 1,
    pressed = 2,
    hovered = 4,
    selected = 8,
    error = 16,
};
Q_DECLARE_FLAGS(WidgetStates, WidgetState)
Q_DECLARE_OPERATORS_FOR_FLAGS(WidgetStates)

// A value chosen by the current states: the cases are checked in order and the
// first whose states all hold decides; a case without states always holds.
// An empty result leaves the default (for a colour: nothing is drawn).
template <typename T>
class StateRule {
public:
    struct Case {
        WidgetStates when;
        std::optional<T> value;
        bool operator==(const Case&) const = default;
    };

    StateRule() = default;
    // One value in every state.
    StateRule(T all) : m_cases{Case{{}, std::move(all)}} {}
    StateRule(std::initializer_list<Case> cases) : m_cases(cases) {}
    static StateRule none() { return StateRule(); }

    std::optional<T> resolve(WidgetStates states) const
    {
        for (const Case& c : m_cases) {
            if ((states & c.when) == c.when) {
                return c.value;
            }
        }
        return std::nullopt;
    }
    const std::vector<Case>& cases() const { return m_cases; }
    bool operator==(const StateRule&) const = default;

private:
    std::vector<Case> m_cases;
};

using ColorRule = StateRule<QColor>;

inline size_t qHash(const QColor& color, size_t seed = 0) noexcept
{
    return qHash(color.isValid() ? color.rgba64().toArgb32() : 0u, seed) ^ size_t(color.isValid());
}

template <typename T>
size_t qHash(const StateRule<T>& rule, size_t seed = 0) noexcept
{
    for (const auto& c : rule.cases()) {
        seed = qHashMulti(seed, c.when.toInt(), c.value.has_value(), c.value ? qHash(*c.value) : 0u);
    }
    return seed;
}
