#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A password proposed by the server's generator, with its phonetic form.
#define QV_FIELDS_GeneratedPassword(X) \
    X(password, setPassword, "password", Text,          _,                                     Secret) \
    X(phonetic, setPhonetic, "phonetic", Text,          _,                                     0) \
    X(strength, setStrength, "strength", Int,           _,                                     0)
class GeneratedPassword : public Record {
    QV_RECORD(GeneratedPassword, Record, QV_FIELDS_GeneratedPassword)
};

} // namespace models
