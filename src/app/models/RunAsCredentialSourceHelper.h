#pragma once

#include "models/DropdownValue.h"

#include <QList>

namespace models {

// Choices of the run-as credential source (RunAsCredentialSource).
class RunAsCredentialSourceHelper {
public:
    RunAsCredentialSourceHelper() = delete;

    // The command-line form's list: the members up to MyDefault; the later ones
    // (SameAsManagement on) are not offered there.
    static QList<DropdownValue> getRunAsCredentialSourceDropdownV3();
};

} // namespace models
