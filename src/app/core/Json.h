#pragma once

#include <nlohmann/json.hpp>

// Every JSON document of the system keeps its key order and the integer/real
// distinction, so one ordered type serves everywhere.
using Json = nlohmann::ordered_json;
