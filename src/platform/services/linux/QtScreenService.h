#pragma once

#include "services/ScreenService.h"

// The monitors as Qt sees them.
class QtScreenService final : public ScreenService {
public:
    QList<ScreenInfo> screens() const override;
    std::optional<ScreenInfo> primaryScreen() const override;
    std::optional<QPoint> cursorPosition() const override;
};
