#pragma once

#include <QStringList>

// The arguments the module receives: the process arguments after the program path,
// each decoded as UTF-8. An argument that is not valid UTF-8 becomes an empty text
// and keeps its position.
QStringList moduleArguments(int argc, const char* const* argv);
