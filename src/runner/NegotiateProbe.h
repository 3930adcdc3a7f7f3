#pragma once

#include "core/MethodChannel.h"

#include <QByteArray>
#include <QString>

#include <string>

// The program's answers on "net.quenduvar.sorvane/windows_auth": one GET of a
// server's sign-in address with the user's Kerberos credentials (Negotiate), whose
// status and Location come back unfollowed. The request runs on a worker thread.
class NegotiateProbe {
public:
    struct Settings {
        // Certificates to trust instead of the system's (PEM); tests only.
        QByteArray trustedCaPem;
        // Name resolution and connect together, then the answer.
        int connectTimeoutMs = 10000;
        int answerTimeoutMs = 10000;
    };

    struct Result {
        // Empty when a response arrived.
        std::string error;
        int statusCode = 0;
        std::string location;
    };

    static inline const char* const kUserAgent = "QuenduvarPasswordManager";

    NegotiateProbe();
    explicit NegotiateProbe(Settings settings);

    QCoro::Task<Json> handle(const QString& method, const Json& arguments);
    // The handler to install on the channel (refers to this object).
    MethodChannel::Handler handler();

    // The request itself; blocks for up to the time-outs (twice after a 401).
    static Result negotiateGet(const QString& url, const Settings& settings);

private:
    Settings m_settings;
};
