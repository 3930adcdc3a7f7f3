#pragma once

#include "shell/Container.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The sections of a data source in the desktop shell.
enum class MenuIndex { vaults, userVault, systemVault, pamVaults, otps, reports, administration, noVaultsAccessible, empty };
// The side surfaces of the desktop shell.
enum class DesktopSurfaceType { addAtelion, passwordGenerator, send, settings, tools };
enum class ToolsType { CustomInstaller, Export, Import, WhatsNew };
// The settings items this shell opens; the settings own the rest.
enum class SettingIdentifier { General };

// The selected menu section. Leaving the administration or reports section tells
// their keep-alive holders (through sectionLeft) so they can start their timers.
class MenuIndexes : public StateNotifier<std::optional<MenuIndex>> {
    Q_OBJECT
public:
    void setMenuIndex(MenuIndex index);
signals:
    // The section that was current when a new one was set (administration or reports).
    void sectionLeft(MenuIndex section);
};

// At most one side surface is open.
class DesktopSurfaceNotifier : public StateNotifier<std::optional<DesktopSurfaceType>> {
public:
    void open(DesktopSurfaceType surface) { setState(surface); }
    void close() { setState(std::nullopt); }
    void toggle(DesktopSurfaceType surface)
    {
        setState(state() == surface ? std::nullopt : std::optional<DesktopSurfaceType>(surface));
    }
};

class ToolsTypeNotifier : public StateNotifier<std::optional<ToolsType>> {};

class SettingIdentifierNotifier : public StateNotifier<std::optional<SettingIdentifier>> {
public:
    void setSettingIdentifier() { setState(SettingIdentifier::General); }
};

// The cloud data source whose forced sign-in prompt is skipped once.
class SkipForcePromptLogin : public StateNotifier<std::optional<QString>> {
public:
    bool isCurrentBusinessApplication(const QString& id) const { return state() == id; }
};

// Full screen of embedded sessions.
struct DesktopFullScreen {
    bool isFullScreen = false;
    QWidget* fullScreenWidget = nullptr; // the overlay that shows the session
    std::optional<int> connectionType;
    std::optional<int> oldWidgetHeight;
    bool operator==(const DesktopFullScreen&) const = default;
};

// What the full-screen holder needs of the window: full screen on and off, and an
// overlay over the whole window.
class FullScreenHost {
public:
    virtual ~FullScreenHost() = default;
    virtual void setWindowFullScreen(bool on) = 0;
    // Shows the view over the whole window; returns the overlay.
    virtual QWidget* insertOverlay(QWidget* view) = 0;
    virtual void removeOverlay(QWidget* overlay) = 0;
};

class DesktopFullScreenNotifier : public StateNotifier<DesktopFullScreen> {
public:
    explicit DesktopFullScreenNotifier(FullScreenHost* host = nullptr) : m_host(host) {}
    void setFullScreen(QWidget* view, std::optional<int> connectionType = std::nullopt);
    void setConnectionType(std::optional<int> type);
    void setOldWidgetHeight(std::optional<int> height);
    bool isFullScreen() const { return state().isFullScreen; }

private:
    FullScreenHost* m_host;
};

// What a notification or a search result asks the shell to open.
struct AppLaunchIntent {
    bool isServer = false;
    QString appId;
    std::optional<QString> entryId;
    std::optional<QString> vaultId;
    bool openNotifications = false; // server intents only
    bool operator==(const AppLaunchIntent&) const = default;
};

struct LaunchIntentState {
    AppLaunchIntent intent;
    QSet<QString> consumedKeys;
    bool operator==(const LaunchIntentState&) const = default;
};

class AppLaunchIntentController : public StateNotifier<std::optional<LaunchIntentState>> {
public:
    void emitIntent(const AppLaunchIntent& intent) { publish(LaunchIntentState{intent, {}}); }
    std::optional<AppLaunchIntent> getIntent(bool server) const;
    std::optional<QString> consumeValue(const QString& key, const std::optional<QString>& value,
                                        const QStringList& completionKeys);
};

// The application lock: true while the app is locked.
class AppLockStateNotifier : public StateNotifier<bool> {
public:
    void setLockApp(bool locked) { setState(locked); }
    bool isLocked() const { return state(); }
};

// The client settings the administrator enforces that the set-up does not meet
// (the cloud records define it); absent means nothing is unmet.
struct EnforcementResult;
class EnforcedSettingsNotifier : public StateNotifier<std::shared_ptr<const EnforcementResult>> {};

inline const Provider<MenuIndexes> menuIndexesProvider{
    QStringLiteral("menuIndexesProvider"), false, [](Ref&) { return std::make_shared<MenuIndexes>(); }};
inline const Provider<DesktopSurfaceNotifier> desktopSurfaceNotifierProvider{
    QStringLiteral("desktopSurfaceNotifierProvider"), true, [](Ref&) { return std::make_shared<DesktopSurfaceNotifier>(); }};
inline const Provider<ToolsTypeNotifier> toolsTypeNotifierProvider{
    QStringLiteral("toolsTypeNotifierProvider"), false, [](Ref&) { return std::make_shared<ToolsTypeNotifier>(); }};
inline const Provider<SettingIdentifierNotifier> settingIdentifierNotifierProvider{
    QStringLiteral("settingIdentifierNotifierProvider"), false,
    [](Ref&) { return std::make_shared<SettingIdentifierNotifier>(); }};
inline const Provider<SkipForcePromptLogin> skipForcePromptLoginProvider{
    QStringLiteral("skipForcePromptLoginProvider"), false, [](Ref&) { return std::make_shared<SkipForcePromptLogin>(); }};
inline const Provider<AppLaunchIntentController> appLaunchIntentControllerProvider{
    QStringLiteral("appLaunchIntentControllerProvider"), false,
    [](Ref&) { return std::make_shared<AppLaunchIntentController>(); }};
inline const Provider<AppLockStateNotifier> appLockStateNotifierProvider{
    QStringLiteral("appLockStateNotifierProvider"), false, [](Ref&) { return std::make_shared<AppLockStateNotifier>(); }};
inline const Provider<EnforcedSettingsNotifier> enforcedSettingsProvider{
    QStringLiteral("enforcedSettingsProvider"), false, [](Ref&) { return std::make_shared<EnforcedSettingsNotifier>(); }};
