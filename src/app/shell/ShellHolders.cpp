#include "shell/ShellHolders.h"

void MenuIndexes::setMenuIndex(MenuIndex index)
{
    // The release also happens when the new section equals the current one.
    if (state() == MenuIndex::administration || state() == MenuIndex::reports) {
        emit sectionLeft(*state());
    }
    setState(index);
}

void DesktopFullScreenNotifier::setFullScreen(QWidget* view, std::optional<int> connectionType)
{
    if (connectionType) {
        setConnectionType(connectionType);
    }
    const bool fullScreen = view != nullptr;
    if (m_host != nullptr) {
        m_host->setWindowFullScreen(fullScreen);
    }
    QWidget* overlay = nullptr;
    if (fullScreen) {
        overlay = m_host != nullptr ? m_host->insertOverlay(view) : view;
    } else if (state().fullScreenWidget != nullptr && m_host != nullptr) {
        m_host->removeOverlay(state().fullScreenWidget);
    }
    update([&](DesktopFullScreen& s) {
        s.isFullScreen = fullScreen;
        s.fullScreenWidget = overlay;
    });
}

void DesktopFullScreenNotifier::setConnectionType(std::optional<int> type)
{
    update([&](DesktopFullScreen& s) { s.connectionType = type; });
}

void DesktopFullScreenNotifier::setOldWidgetHeight(std::optional<int> height)
{
    update([&](DesktopFullScreen& s) { s.oldWidgetHeight = height; });
}

std::optional<AppLaunchIntent> AppLaunchIntentController::getIntent(bool server) const
{
    if (state() && state()->intent.isServer == server) {
        return state()->intent;
    }
    return std::nullopt;
}

std::optional<QString> AppLaunchIntentController::consumeValue(const QString& key, const std::optional<QString>& value,
                                                               const QStringList& completionKeys)
{
    if (!value) {
        return std::nullopt;
    }
    if (state()) {
        LaunchIntentState next = *state();
        next.consumedKeys.insert(key);
        bool done = true;
        for (const auto& k : completionKeys) {
            done = done && next.consumedKeys.contains(k);
        }
        if (done) {
            setState(std::nullopt);
        } else {
            setState(next);
        }
    }
    return value;
}
