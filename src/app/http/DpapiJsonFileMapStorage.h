#pragma once

#include "core/JsonFwd.h"

#include <QString>

#include <functional>
#include <stdexcept>

// A failure of the secure-storage file (never carries a stored value).
class SecureStorageException : public std::runtime_error {
public:
    explicit SecureStorageException(const std::string& what) : std::runtime_error(what) {}
};

// Loads and saves the whole secure-storage map (text keys to text values) as one
// protected file in the application-support folder. The plain text is the JSON
// object; the protection seals it with a key only the user can read (a 0600 key
// file beside it). Nothing is cached: every operation reads the file again.
//
// A file that cannot be decrypted or does not hold a JSON object is moved aside
// (with a time stamp in its name) and the store starts empty, so a damaged file
// never takes the keys of a later write with it and stays available for recovery.
// A file that exists but cannot be read fails the operation, so that no write
// replaces it with a map that lacks its entries.
class DpapiJsonFileMapStorage {
public:
    static inline const QString kFileName = QStringLiteral("atelion_secure_storage.dat");
    static inline const QString kKeyFileName = QStringLiteral("atelion_secure_storage.key");

    static QString filePath();
    static QString keyFilePath();

    // The map in the file's member order; only members whose value is a text are kept.
    // Every value is a secret: callers wipe the map (SecretMemory) when done with it.
    Json load() const;
    // Replaces the file. Throws SecureStorageException when it cannot be written.
    void save(const Json& map) const;

    // Load, change and save as one step, serialised against every other update in
    // this process and, through a lock file, in other processes. `change` answers
    // whether the map must be saved.
    Json update(const std::function<bool(Json&)>& change) const;
};
