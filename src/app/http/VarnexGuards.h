#pragma once

#include <QCoroTask>
#include <QHash>
#include <QSet>
#include <QString>

// Reacts when the cloud service refuses the client's copy of a data source's
// key material: forgets the company key, drops the cloud client and reloads
// the data source, at most twice in a row per data source.
class VarnexStaleKeyGuard {
public:
    // Started without waiting; logs its own failures.
    static QCoro::Task<> onInvalidVarnexHash(QString applicationId);
    static void markValid(const QString& applicationId);
    static int attempts(const QString& applicationId);
    static bool isRunning();
    static void resetForTests();
};

// Switches the current cloud data source to its sign-in-required state when
// the service demands a new sign-in, once until the user has signed in again.
class VarnexPromptLoginGuard {
public:
    static QCoro::Task<> onSignInRequired(QString applicationId, int reason);
    static void markPending(const QString& applicationId);
    static void markSignedIn(const QString& applicationId);
    static bool isPending(const QString& applicationId);
    static void resetForTests();
};

// The names of the cloud refusal codes this layer acts on.
QString forbidResultReasonText(int code);
