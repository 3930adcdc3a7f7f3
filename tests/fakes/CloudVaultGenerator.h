#pragma once

#include "core/Json.h"

#include <QString>

// A deterministic cloud vault of a chosen size, as a plaintext fixture in the form of
// tests/fixtures/cloud/varnex.json, for FakeCloudService to encrypt and serve. Entries
// are credentials, web sites, remote desktops and data entries with protected fields,
// spread over folders, each with an audit stamp and permissions, and about 2.5 KB of
// settings. The same seed gives the same plaintext.
class CloudVaultGenerator {
public:
    struct Options {
        int entryCount = 1000;
        quint32 seed = 1;
        QString vaultId = QStringLiteral("9e000000-0000-4000-8000-000000000001");
        QString vaultName = QStringLiteral("Generated");
    };

    // The whole fixture: the user, one vault with a root, folders and `entryCount`
    // further entries (folders included in the count).
    static Json generate(const Options& options);
    // The id of the n-th generated entry of a vault (0 is the root).
    static QString entryId(const QString& vaultId, int n);
};
