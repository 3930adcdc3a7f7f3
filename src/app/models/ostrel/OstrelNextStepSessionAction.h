#pragma once

#include "models/enums/OstrelOpenSessionNextStep.h"
#include "models/ostrel/OstrelNextAction.h"

#include <optional>

namespace models {

// The step to take before a session of a server entry opens, with the server's answer it
// was made from.
struct OstrelNextStepSessionAction {
    std::optional<OstrelOpenSessionNextStep> step;
    std::optional<OstrelNextAction> data;

    // The step for the server's next action; none for Invalid or no action.
    static std::optional<OstrelNextStepSessionAction> entryNextActionToOpenSessionNextStep(const OstrelNextAction& action);

    bool operator==(const OstrelNextStepSessionAction&) const = default;
};

} // namespace models
