#pragma once

#include "services/UrlLauncher.h"

// Opens allowed links with the desktop's default application.
class DesktopUrlLauncher final : public UrlLauncher {
protected:
    bool open(const QUrl& url) override;
};
