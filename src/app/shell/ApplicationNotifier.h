#pragma once

#include "core/Completer.h"
#include "models/DecryptedEntry.h"
#include "shell/ShellHolders.h"

#include <QObject>
#include <QString>

#include <any>
#include <functional>
#include <optional>
#include <vector>

class DataSourceMenu;
struct DataSourceRecord;

// Which kind of vault a vault record is. The vault records specialise it
// (cloud vault: Cloud, server vault: Server); anything else is ignored.
enum class VaultKind { None, Cloud, Server };
template <typename V>
struct VaultKindOf {
    static constexpr VaultKind value = VaultKind::None;
};

// Where the user was in one data source.
struct AppState {
    QString spaceId;
    std::any vault;       // the cloud vault last selected
    std::any ostrelVault; // the server vault last selected
    DecryptedEntryPtr entry;
    MenuIndex menuIndex = MenuIndex::empty;
};

// Remembers, per data source, the last vault, entry and menu section; holds the
// window flags, the reload request of the data-source list and the unlock gate.
class ApplicationNotifier : public QObject {
    Q_OBJECT
public:
    // The menu tells which data source is current; without one the operations on
    // the current data source change nothing.
    explicit ApplicationNotifier(std::function<DataSourceMenu*()> menu = {}, QObject* parent = nullptr);

    void addAppState(const QList<DataSourceRecord>& business, const QList<DataSourceRecord>& ostrel);
    AppState* getAppStateBySpaceId(const std::optional<QString>& spaceId);
    AppState* getCurrentAppState();
    void setCurrentAppStateEntry(DecryptedEntryPtr entry);
    template <typename V>
    void setCurrentAppStateVault(const V& vault)
    {
        setVault(VaultKindOf<V>::value, std::any(vault));
    }
    void setCurrentAppStateMenuIndex(MenuIndex index);
    void setCurrentAppStatePartialConnection();
    void setWindowMaximized(bool value);
    void setSkipForcePrompt(bool value);
    void dispatchReloadAppListController() { emit reloadAppListRequested(); }

    // The unlock gate.
    void complete();
    void resetCompleter();
    Completer<bool>::Awaiter unlockGate() const { return m_unlockGate.future(); }
    bool unlockGateCompleted() const { return m_unlockGate.isCompleted(); }

    bool windowMaximized() const { return m_windowMaximized; }
    bool skipForcePrompt() const { return m_skipForcePrompt; }
    // The states by data-source id, in insertion order (callers may remove one directly).
    std::vector<AppState>& appStates() { return m_appStates; }
    void removeAppState(const QString& spaceId);

signals:
    void changed();
    void reloadAppListRequested();

private:
    void setVault(VaultKind kind, std::any vault);

    std::function<DataSourceMenu*()> m_menu;
    std::vector<AppState> m_appStates;
    bool m_windowMaximized = false;
    bool m_skipForcePrompt = false;
    Completer<bool> m_unlockGate;
};
