#include "osauth/AccountPasswordCheck.h"

#include "osauth/linux/PamAccountPasswordCheck.h"

std::unique_ptr<AccountPasswordCheck> AccountPasswordCheck::create(const QString& serviceName)
{
    return std::make_unique<PamAccountPasswordCheck>(serviceName);
}
