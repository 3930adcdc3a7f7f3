#pragma once

#include "http/HttpClient.h"

#include <QHash>

#include <functional>
#include <memory>

// One client per application id, made on first use and kept until invalidated.
class HttpClientCache {
public:
    std::shared_ptr<HttpClient> getOrCreate(const QString& applicationId,
                                            const std::function<std::shared_ptr<HttpClient>()>& create)
    {
        auto it = m_clients.find(applicationId);
        if (it == m_clients.end()) {
            it = m_clients.insert(applicationId, create());
        }
        return it.value();
    }

    void remove(const QString& applicationId) { m_clients.remove(applicationId); }
    bool contains(const QString& applicationId) const { return m_clients.contains(applicationId); }
    void clear() { m_clients.clear(); }

private:
    QHash<QString, std::shared_ptr<HttpClient>> m_clients;
};
