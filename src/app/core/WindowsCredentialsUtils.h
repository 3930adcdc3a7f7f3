#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Access to the credential store where earlier versions kept secrets (generic
// credentials whose target name is the preference key). Linux has no such store:
// without an installed backend a read finds nothing and a delete deletes nothing.
class CredentialStoreBackend {
public:
    struct ReadResult {
        int status = 0;            // 1 on success, 0 on failure
        QByteArray blob;           // the credential's blob (UTF-8 text)
        unsigned int lastError = 0; // the system error code on failure
    };
    virtual ~CredentialStoreBackend() = default;
    virtual ReadResult read(const QString& target) = 0;
    virtual int remove(const QString& target) = 0; // 1 when deleted
};

class WindowsCredentialsUtils {
public:
    static constexpr unsigned int kErrorNotFound = 1168;

    // The stored text, or nothing (a failure is logged, without any value).
    std::optional<QString> read(const QString& target) const;
    // True when the credential was deleted.
    bool deleteCredential(const QString& target) const;

    // Installs the backend (not on Linux; tests install a double). nullptr removes it.
    static void setBackend(std::shared_ptr<CredentialStoreBackend> backend);
};
