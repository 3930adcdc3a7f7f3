#pragma once

#include "shell/Container.h"

#include <stdexcept>

// The root state container of the main window, for code outside the view tree.
// Set once by the start-up holder; reading it before then is a programming error.
class RefHolder {
public:
    static ProviderContainer& ref();
    static bool isSet();
    // Set by the start-up holder (refHolderProvider); null clears it (tests only).
    static void setRef(ProviderContainer* container);
};
