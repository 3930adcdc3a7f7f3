#pragma once

#include <QString>

#include <optional>

// The label of a cloud region, by its name ("eu_west" → the text of
// "lblCloudRegioneuwest", else the name as it is).
class RegionLabelExt {
public:
    static QString localizedLabel(const std::optional<QString>& regionName);
};
