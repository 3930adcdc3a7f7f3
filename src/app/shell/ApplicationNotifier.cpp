#include "shell/ApplicationNotifier.h"

#include "shell/DataSourceMenu.h"

ApplicationNotifier::ApplicationNotifier(std::function<DataSourceMenu*()> menu, QObject* parent)
    : QObject(parent), m_menu(std::move(menu))
{
}

void ApplicationNotifier::addAppState(const QList<DataSourceRecord>& business, const QList<DataSourceRecord>& ostrel)
{
    auto add = [this](const QList<DataSourceRecord>& list) {
        for (const auto& app : list) {
            if (app.id.isNull() || getAppStateBySpaceId(app.id) != nullptr) {
                continue;
            }
            AppState state;
            state.spaceId = app.id;
            m_appStates.push_back(std::move(state));
        }
    };
    add(ostrel);
    add(business);
    emit changed();
}

AppState* ApplicationNotifier::getAppStateBySpaceId(const std::optional<QString>& spaceId)
{
    if (!spaceId) {
        return nullptr;
    }
    for (auto& state : m_appStates) {
        if (state.spaceId == *spaceId) {
            return &state;
        }
    }
    return nullptr;
}

AppState* ApplicationNotifier::getCurrentAppState()
{
    DataSourceMenu* menu = m_menu ? m_menu() : nullptr;
    if (menu == nullptr) {
        return nullptr;
    }
    const auto current = menu->currentApplication();
    if (!current) {
        return nullptr;
    }
    return getAppStateBySpaceId(current->id);
}

void ApplicationNotifier::setCurrentAppStateEntry(DecryptedEntryPtr entry)
{
    if (auto* state = getCurrentAppState()) {
        state->entry = std::move(entry);
    }
    emit changed();
}

void ApplicationNotifier::setVault(VaultKind kind, std::any vault)
{
    if (auto* state = getCurrentAppState()) {
        if (kind == VaultKind::Cloud) {
            state->vault = std::move(vault);
        } else if (kind == VaultKind::Server) {
            state->ostrelVault = std::move(vault);
        }
    }
    emit changed();
}

void ApplicationNotifier::setCurrentAppStateMenuIndex(MenuIndex index)
{
    if (auto* state = getCurrentAppState()) {
        state->menuIndex = index;
        state->entry.reset();
    }
    emit changed();
}

void ApplicationNotifier::setCurrentAppStatePartialConnection()
{
    if (auto* state = getCurrentAppState()) {
        state->entry.reset();
    }
    emit changed();
}

void ApplicationNotifier::setWindowMaximized(bool value)
{
    m_windowMaximized = value;
    emit changed();
}

void ApplicationNotifier::setSkipForcePrompt(bool value)
{
    m_skipForcePrompt = value;
    emit changed();
}

void ApplicationNotifier::removeAppState(const QString& spaceId)
{
    std::erase_if(m_appStates, [&](const AppState& s) { return s.spaceId == spaceId; });
}

void ApplicationNotifier::complete()
{
    m_unlockGate.complete(true);
}

void ApplicationNotifier::resetCompleter()
{
    if (m_unlockGate.isCompleted()) {
        m_unlockGate = Completer<bool>();
    }
}
