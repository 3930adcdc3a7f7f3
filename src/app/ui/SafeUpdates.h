#pragma once

#include "shell/Container.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <typeinfo>

// State changes that do nothing once a view is gone, for code that finishes
// asynchronous work after the user left the screen. A view counts as mounted
// while it exists and has not been marked removed.
class SafeSetStateExtension {
public:
    // Applies the change and redraws only while the view is mounted.
    static bool safeSetState(const QPointer<QWidget>& view, const std::function<void()>& change)
    {
        if (view.isNull() || view->property("unmounted").toBool()) {
            return false;
        }
        change();
        view->update();
        return true;
    }
};

// For views that read the state container: after removal, a change is not
// applied but written to the debug log with the view's type, to find the
// operation that outlived its screen.
class SafeConsumerMixin {
public:
    SafeConsumerMixin(QWidget* view, const char* typeName, ProviderContainer* ref = nullptr)
        : m_view(view), m_typeName(typeName), m_ref(ref)
    {
    }
    virtual ~SafeConsumerMixin() = default;

    bool mounted() const { return !m_view.isNull() && !m_view->property("unmounted").toBool(); }
    // Marks the view removed (a view may leave the tree before it is deleted).
    void markUnmounted()
    {
        if (m_view) {
            m_view->setProperty("unmounted", true);
        }
    }

    bool safeSetState(const std::function<void()>& change)
    {
        if (!mounted()) {
            qDebug().noquote() << QStringLiteral("\u26A0\uFE0F Attempted to call `setState()` after unmounting: ") +
                                      QString::fromLatin1(m_typeName);
            return false;
        }
        change();
        m_view->update();
        return true;
    }

    // The view's state container while mounted; null after.
    ProviderContainer* safeRef() const { return mounted() ? m_ref : nullptr; }

    // The value read once while mounted (not watched); none after.
    template <typename T>
    std::optional<T> read(const std::function<T()>& reader) const
    {
        if (!mounted()) {
            return std::nullopt;
        }
        return reader();
    }

private:
    QPointer<QWidget> m_view;
    const char* m_typeName;
    ProviderContainer* m_ref;
};
