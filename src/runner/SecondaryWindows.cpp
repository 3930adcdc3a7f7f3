#include "SecondaryWindows.h"

#include "PlatformServices.h"

SecondaryWindows::SecondaryWindows(Entry entry) : m_entry(std::move(entry)) {}

SecondaryWindows::~SecondaryWindows() = default;

int SecondaryWindows::createWindow(const QString& argument)
{
    const int id = ++m_lastId;
    auto window = std::make_unique<QWidget>();
    QWidget* raw = window.get();
    m_windows.emplace(id, std::move(window));
    WindowHostServices services = PlatformServices::forWindow(raw);
    m_entry({QStringLiteral("multi_window"), QString::number(id), argument}, services);
    return id;
}

QList<int> SecondaryWindows::windowIds() const
{
    QList<int> ids;
    for (const auto& [id, window] : m_windows) {
        ids.append(id);
    }
    return ids;
}

void SecondaryWindows::closeWindow(int id)
{
    if (QWidget* w = window(id)) {
        w->hide();
    }
}

QWidget* SecondaryWindows::window(int id) const
{
    const auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.get();
}
