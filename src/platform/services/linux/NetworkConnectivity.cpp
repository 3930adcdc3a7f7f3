#include "services/linux/NetworkConnectivity.h"

#include <QNetworkInformation>

namespace {
Reachability fromQt(QNetworkInformation::Reachability r)
{
    switch (r) {
    case QNetworkInformation::Reachability::Disconnected:
        return Reachability::disconnected;
    case QNetworkInformation::Reachability::Local:
        return Reachability::local;
    case QNetworkInformation::Reachability::Site:
        return Reachability::site;
    case QNetworkInformation::Reachability::Online:
        return Reachability::online;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return Reachability::unknown;
}
} // namespace

NetworkConnectivity::NetworkConnectivity(QObject* parent) : ConnectivityService(parent)
{
    if (QNetworkInformation::instance() == nullptr &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    m_supported = true;
    m_reachability = fromQt(info->reachability());
    connect(info, &QNetworkInformation::reachabilityChanged, this, [this](QNetworkInformation::Reachability r) {
        const Reachability now = fromQt(r);
        if (now == m_reachability) {
            return;
        }
        m_reachability = now;
        emit reachabilityChanged(now);
    });
}
