#pragma once

#include <QString>

namespace models {
class Region;
}

// The label of a cloud region, by its name: "eu_west" gives the text of
// "lblCloudRegioneuwest", or the name as it is when there is no such text. A region
// without a name, or none at all (nullptr), gives the empty text.
class RegionLabelExt {
public:
    static QString localizedLabel(const models::Region* region);
};
