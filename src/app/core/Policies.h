#pragma once

#include <QList>
#include <QString>

// The group policies, in loading and template order.
enum class Policies {
    disableAutoUpdater,
    disableUpdateMenu,
    forceLockOnIdle,
    disableAnalytics,
    disableOnboarding,
    enableForceUpdateEntryBeforeEdit,
    enableClipboardTimeLimit,
    forceWindowsHello,
    disableQuenduvarSend,
    disableSendMessageInDashboard,
    forceQuenduvarSendRegion,
};

struct PolicyMetadata {
    QString displayName;
    QString explainText;
    QString valueType; // "bool" or "int"
    // Only for numeric policies shown with a number box; empty otherwise.
    QString defaultValue;
    QString minValue;
    QString maxValue;
    QString spinStep;
    QString presentationId;
};

class PolicyKey {
public:
    // The member name: the policy's value name and its name in the templates.
    static QString key(Policies policy);
    static const QList<Policies>& all();
};

class GpoPolicyInfo {
public:
    static PolicyMetadata metadata(Policies policy);
};
