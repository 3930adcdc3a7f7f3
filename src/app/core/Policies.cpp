#include "core/Policies.h"

QString PolicyKey::key(Policies policy)
{
    switch (policy) {
    case Policies::disableAutoUpdater: return QStringLiteral("disableAutoUpdater");
    case Policies::disableUpdateMenu: return QStringLiteral("disableUpdateMenu");
    case Policies::forceLockOnIdle: return QStringLiteral("forceLockOnIdle");
    case Policies::disableAnalytics: return QStringLiteral("disableAnalytics");
    case Policies::disableOnboarding: return QStringLiteral("disableOnboarding");
    case Policies::enableForceUpdateEntryBeforeEdit: return QStringLiteral("enableForceUpdateEntryBeforeEdit");
    case Policies::enableClipboardTimeLimit: return QStringLiteral("enableClipboardTimeLimit");
    case Policies::forceWindowsHello: return QStringLiteral("forceWindowsHello");
    case Policies::disableQuenduvarSend: return QStringLiteral("disableQuenduvarSend");
    case Policies::disableSendMessageInDashboard: return QStringLiteral("disableSendMessageInDashboard");
    case Policies::forceQuenduvarSendRegion: return QStringLiteral("forceQuenduvarSendRegion");
    }
    return {};
}

const QList<Policies>& PolicyKey::all()
{
    static const QList<Policies> list = {
        Policies::disableAutoUpdater,       Policies::disableUpdateMenu,
        Policies::forceLockOnIdle,          Policies::disableAnalytics,
        Policies::disableOnboarding,        Policies::enableForceUpdateEntryBeforeEdit,
        Policies::enableClipboardTimeLimit, Policies::forceWindowsHello,
        Policies::disableQuenduvarSend,     Policies::disableSendMessageInDashboard,
        Policies::forceQuenduvarSendRegion,
    };
    return list;
}

PolicyMetadata GpoPolicyInfo::metadata(Policies policy)
{
    const QString b = QStringLiteral("bool");
    const QString i = QStringLiteral("int");
    switch (policy) {
    case Policies::disableAutoUpdater:
        return {QStringLiteral("Disable auto updater"),
                QStringLiteral("Prevents the application from updating automatically."), b, {}, {}, {}, {}, {}};
    case Policies::disableUpdateMenu:
        return {QStringLiteral("Disable update menu"), QStringLiteral("Hides the menu option to check for updates."), b,
                {}, {}, {}, {}, {}};
    case Policies::forceLockOnIdle:
        return {QStringLiteral("Force application lock when idle (seconds)"),
                QStringLiteral("Force application lock when idle for a number of seconds. Options are: 30, 60, 120, "
                               "180, 240 and 300. Otherwise it will be default to 30. Set to 0 to disable."),
                i, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("30"),
                QStringLiteral("INPUT_DEC_FORCELOCKONIDLE")};
    case Policies::disableAnalytics:
        return {QStringLiteral("Disable analytics"), QStringLiteral("Disables sending anonymous usage statistics."), b,
                {}, {}, {}, {}, {}};
    case Policies::disableOnboarding:
        return {QStringLiteral("Disable onboarding"), QStringLiteral("Skips the onboarding experience for new users."),
                b, {}, {}, {}, {}, {}};
    case Policies::enableForceUpdateEntryBeforeEdit:
        return {QStringLiteral("Enable force update entry before edit"),
                QStringLiteral("Forces syncing entries before editing them."), b, {}, {}, {}, {}, {}};
    case Policies::enableClipboardTimeLimit:
        return {QStringLiteral("Clipboard retention timeout (seconds)"),
                QStringLiteral("Limits how long copied credentials remain in the clipboard before being automatically "
                               "cleared. Options are: 30, 60, 120, 180, 240 and 300. Otherwise it will be default to "
                               "30. Set to 0 to disable."),
                i, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300"), QStringLiteral("30"),
                QStringLiteral("INPUT_DEC_ENABLECLIPBOARDTIMELIMIT")};
    case Policies::forceWindowsHello:
        return {QStringLiteral("Force Windows Hello Authentication"),
                QStringLiteral("Force Windows Hello Authentication on Windows devices. If not configured, fall back on "
                               "Windows Credentials."),
                b, {}, {}, {}, {}, {}};
    case Policies::disableQuenduvarSend:
        return {QStringLiteral("Hide Quenduvar Send tool"),
                QStringLiteral("Hides the standalone Quenduvar Send tool (Tools menu, side rail icon, atelion "
                               "switcher)."),
                b, {}, {}, {}, {}, {}};
    case Policies::disableSendMessageInDashboard:
        return {QStringLiteral("Disable send message in dashboard"),
                QStringLiteral("Disables sending a password or attachment via a OSTREL message from an entry's own "
                               "actions."),
                b, {}, {}, {}, {}, {}};
    case Policies::forceQuenduvarSendRegion:
        return {QStringLiteral("Force Quenduvar Send region"),
                QStringLiteral("Forces the Quenduvar Send region used to store payloads, overriding the user's local "
                               "selection.\n0 = Not configured\n1 = Canada (.com)\n2 = France (.eu)"),
                i, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1"),
                QStringLiteral("INPUT_DEC_FORCEQUENDUVARSENDREGION")};
    }
    return {};
}
