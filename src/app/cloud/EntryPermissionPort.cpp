#include "cloud/EntryPermissionPort.h"

namespace {
std::shared_ptr<EntryPermissionPort>& slot()
{
    static std::shared_ptr<EntryPermissionPort> port;
    return port;
}
} // namespace

void EntryPermissionPort::set(std::shared_ptr<EntryPermissionPort> port)
{
    slot() = std::move(port);
}

std::shared_ptr<EntryPermissionPort> EntryPermissionPort::get()
{
    return slot();
}
