#pragma once

#include <QObject>

// How far the machine's network reaches, as the system reports it.
enum class Reachability {
    unknown,      // the system does not tell
    disconnected, // no network at all
    local,        // a network without a route beyond it
    site,         // a network of the site (a captive portal, an intranet)
    online,       // the internet
};

// The one source of connectivity of the process: every watcher in the module
// listens here.
class ConnectivityService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ConnectivityService() override = default;

    virtual Reachability reachability() const = 0;
    // Whether the system can report at all; unknown otherwise.
    virtual bool isSupported() const = 0;

signals:
    void reachabilityChanged(Reachability reachability);
};
