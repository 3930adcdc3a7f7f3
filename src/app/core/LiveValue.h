#pragma once

#include "core/Clock.h"

#include <QString>

#include <optional>

// The latest value a back end gave for one key (a data source id) and when it came.
// It is handed out again only for the same key and while it is at most a minute old;
// an older value stays stored but is not handed out.
template <typename T>
class LiveValue {
public:
    static constexpr qint64 kMaxAgeMs = 60'000;

    void arrived(T value, QString key)
    {
        m_value = std::move(value);
        m_arrivalMs = Clock::instance().nowMs();
        m_key = std::move(key);
    }

    // Called when a fetch fails or answers with an error.
    void clear()
    {
        m_value.reset();
        m_arrivalMs.reset();
        m_key.reset();
    }

    std::optional<T> within(const QString& key) const
    {
        if (!m_value || !m_arrivalMs || !m_key || *m_key != key) {
            return std::nullopt;
        }
        // Exactly a minute still counts.
        if (Clock::instance().nowMs() - *m_arrivalMs > kMaxAgeMs) {
            return std::nullopt;
        }
        return m_value;
    }

private:
    std::optional<T> m_value;
    std::optional<qint64> m_arrivalMs;
    std::optional<QString> m_key;
};
