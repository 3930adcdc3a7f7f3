#pragma once

#include <QString>

#include <optional>

// Keeps a file that cannot be read as what it should be: it is renamed to
// "<name>.corrupt-<UTC time stamp>[-n]" beside itself, so that the next write starts
// a fresh file without destroying what the damaged one still holds.
class DamagedFile {
public:
    // The new path, or nothing when the file could not be renamed.
    static std::optional<QString> moveAside(const QString& path);
};
