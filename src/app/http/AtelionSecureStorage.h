#pragma once

#include "core/SecureValueStore.h"
#include "http/WindowsSecureStorage.h"

// The secure storage that the rest of the program uses: a key-value map of texts
// in one protected file. Every user creates its own instance; all reach the same file.
class AtelionSecureStorage : public SecureValueStore {
public:
    // With backward compatibility on, values still in the earlier store move into the file.
    explicit AtelionSecureStorage(bool useBackwardCompatibility = true);

    // Nothing when absent; any failure is printed to the debug console and gives nothing.
    QCoro::Task<std::optional<QString>> read(QString key) override;
    // Nothing to write leaves an existing value alone. Failures reach the caller.
    QCoro::Task<> write(QString key, std::optional<QString> value) override;
    // Always true; failures reach the caller.
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> containsKey(QString key) override;

    const WindowsSecureStorage::Options& options() const { return m_options; }

private:
    WindowsSecureStorage m_storage;
    WindowsSecureStorage::Options m_options;
};
