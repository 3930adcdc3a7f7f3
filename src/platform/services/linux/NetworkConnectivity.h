#pragma once

#include "services/ConnectivityService.h"

// Connectivity as the system's network service reports it (NetworkManager).
class NetworkConnectivity final : public ConnectivityService {
    Q_OBJECT
public:
    explicit NetworkConnectivity(QObject* parent = nullptr);

    Reachability reachability() const override { return m_reachability; }
    bool isSupported() const override { return m_supported; }

private:
    Reachability m_reachability = Reachability::unknown;
    bool m_supported = false;
};
