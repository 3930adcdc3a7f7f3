#include "cloud/CloudPort.h"

#include <mutex>

namespace {
std::mutex& portMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<CloudPort>& portSlot()
{
    static std::shared_ptr<CloudPort> port;
    return port;
}
} // namespace

void CloudPort::set(std::shared_ptr<CloudPort> port)
{
    std::lock_guard lock(portMutex());
    portSlot() = std::move(port);
}

std::shared_ptr<CloudPort> CloudPort::get()
{
    std::lock_guard lock(portMutex());
    return portSlot();
}

CloudAppInfo cloudAppInfoOf(const BusinessApplication& app)
{
    return CloudAppInfo{app.id.value_or(QString()), app.url.value_or(QString()), app.hash.value_or(QString())};
}
