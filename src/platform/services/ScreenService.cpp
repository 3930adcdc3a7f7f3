#include "services/ScreenService.h"

std::optional<ScreenInfo> ScreenService::screenAt(QPoint point) const
{
    for (const ScreenInfo& screen : screens()) {
        if (screen.geometry.contains(point)) {
            return screen;
        }
    }
    return std::nullopt;
}
