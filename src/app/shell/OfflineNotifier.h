#pragma once

#include <QObject>

#include <optional>

// The window's connectivity flags. While useLocalCache, isOffline or isDisconnected
// is set, the back-end services answer from the data source's local store.
class OfflineNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOffline() const { return m_isOffline; }
    bool forceOffline() const { return m_forceOffline; }
    bool isCurrentSpaceUnreachable() const { return m_isCurrentSpaceUnreachable; }
    bool isDisconnected() const { return m_isDisconnected; }
    bool useLocalCache() const { return m_useLocalCache; }
    std::optional<bool> lastConnectivity() const { return m_lastConnectivity; }
    // True while services should read the local store instead of the network.
    bool readsLocally() const { return m_isOffline || m_isDisconnected || m_useLocalCache; }

    void setIsCurrentSpaceUnreachable(bool unreachable, bool noNetwork)
    {
        if (unreachable == m_isCurrentSpaceUnreachable) {
            return;
        }
        m_isOffline = m_forceOffline ? true : noNetwork;
        m_isCurrentSpaceUnreachable = unreachable;
        emit changed();
    }
    void setIsDisconnected(bool value)
    {
        if (value == m_isDisconnected) {
            return;
        }
        m_isDisconnected = value;
        emit changed();
    }
    void setUseLocalCache(bool value) { m_useLocalCache = value; }
    void setLastConnectivity(bool noNetwork) { m_lastConnectivity = noNetwork; }
    // The offline flag itself; always on while forced offline. The polling that
    // follows a change belongs to the pollers, which listen to changed().
    void setOfflineFlag(bool value)
    {
        const bool next = m_forceOffline || value;
        if (next == m_isOffline) {
            return;
        }
        m_isOffline = next;
        emit changed();
    }
    void setForceOfflineFlag(bool value)
    {
        m_forceOffline = value;
        m_isOffline = value;
        emit changed();
    }

signals:
    void changed();

private:
    bool m_isOffline = false;
    bool m_forceOffline = false;
    bool m_isCurrentSpaceUnreachable = false;
    bool m_isDisconnected = false;
    bool m_useLocalCache = false;
    std::optional<bool> m_lastConnectivity;
};
