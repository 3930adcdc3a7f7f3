#pragma once

#include "core/JsonFwd.h"

#include <string>

// Text forms of plain values as the records show them in messages and searches:
// a whole number in decimal; a real as the shortest text that reads back to the same
// double, a whole value keeping ".0", exponent form from 1e21 up and below 1e-6
// ("1e+21", "1e-7"); a boolean as true or false; a list as "[a, b]"; an object as
// "{key: value, ...}"; a text as it is; null as "null".
namespace ValueText {

std::string ofDouble(double value);
std::string ofJson(const Json& value);

} // namespace ValueText
