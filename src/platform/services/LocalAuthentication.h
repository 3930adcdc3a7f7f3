#pragma once

#include <QCoroTask>
#include <QString>

// Proof of presence by the operating system (fingerprint, face, device PIN).
class LocalAuthentication {
public:
    virtual ~LocalAuthentication() = default;

    // Whether the device offers a method at all.
    virtual QCoro::Task<bool> isDeviceSupported() = 0;
    // Whether a method is set up and can be asked now.
    virtual QCoro::Task<bool> canCheckBiometrics() = 0;
    // Asks the user; true only when the user proved presence.
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;
};

// This desktop has no such method: every question answers false and nothing is shown.
class UnavailableLocalAuthentication final : public LocalAuthentication {
public:
    QCoro::Task<bool> isDeviceSupported() override { co_return false; }
    QCoro::Task<bool> canCheckBiometrics() override { co_return false; }
    QCoro::Task<bool> authenticate(QString) override { co_return false; }
};
