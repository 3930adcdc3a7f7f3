#pragma once

#include <nlohmann/json_fwd.hpp>

// The name of the JSON document type without the library itself: for headers that
// only pass documents around (by reference, or by value in a declaration). Code that
// builds, reads or copies a document includes core/Json.h.
using Json = nlohmann::ordered_json;
