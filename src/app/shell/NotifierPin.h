#pragma once

#include "shell/Container.h"

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <QCoroTask>
#endif
#include <QPointer>

#include <functional>
#include <optional>

// Keeps an auto-disposed holder alive while long work runs, although nothing
// watches it. Mixed into the holder: NotifierPin(*this).
class NotifierPin {
public:
    explicit NotifierPin(NotifierBase& owner) : m_owner(owner) {}

    int pinCount() const { return m_pinCount; }
    bool hasKeepAliveLink() const { return m_keepAliveLink.has_value() && m_keepAliveLink->isOpen(); }

    void pin()
    {
        ++m_pinCount;
        if (!m_keepAliveLink && m_owner.container() != nullptr) {
            m_keepAliveLink.emplace(m_owner.container()->keepAlive(m_owner.providerKey()));
        }
    }

    void unpin()
    {
        if (m_pinCount == 0) {
            return;
        }
        --m_pinCount;
        if (m_pinCount == 0 && m_keepAliveLink) {
            // Closing may dispose the holder: take the link out first.
            auto link = std::move(*m_keepAliveLink);
            m_keepAliveLink.reset();
            link.close();
        }
    }

    // Holds the pin while the action runs; unpins also when it fails (unless the
    // holder was disposed meanwhile).
    template <typename T>
    QCoro::Task<T> withPin(std::function<QCoro::Task<T>()> action)
    {
        QPointer<NotifierBase> owner(&m_owner);
        pin();
        try {
            if constexpr (std::is_void_v<T>) {
                co_await action();
                if (owner) {
                    unpin();
                }
                co_return;
            } else {
                T result = co_await action();
                if (owner) {
                    unpin();
                }
                co_return result;
            }
        } catch (...) {
            if (owner) {
                unpin();
            }
            throw;
        }
    }

private:
    NotifierBase& m_owner;
    int m_pinCount = 0;
    std::optional<KeepAliveLink> m_keepAliveLink;
};
