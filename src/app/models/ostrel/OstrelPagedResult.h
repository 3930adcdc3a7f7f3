#pragma once

#include "models/ostrel/OstrelCustomImage.h"

#include <QList>

#include <optional>

namespace models {

// One page of custom images as the custom-image service returns it (filled from one page
// of the server's answer; it has no JSON form of its own).
struct OstrelPagedResult {
    QList<OstrelCustomImage> images; // in the server's order
    std::optional<qint64> totalPage;
    std::optional<qint64> currentPage;

    // Whether no page follows this one: its number is not below the page count, either
    // taken as 1 when the server leaves it out.
    bool isLastPage() const { return currentPage.value_or(1) >= totalPage.value_or(1); }
};

} // namespace models
