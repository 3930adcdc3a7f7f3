#include "core/FeatureEventPort.h"

namespace {
std::shared_ptr<FeatureEventPort>& slot()
{
    static std::shared_ptr<FeatureEventPort> port;
    return port;
}
} // namespace

void FeatureEventPort::set(std::shared_ptr<FeatureEventPort> port)
{
    slot() = std::move(port);
}

std::shared_ptr<FeatureEventPort> FeatureEventPort::get()
{
    return slot();
}
