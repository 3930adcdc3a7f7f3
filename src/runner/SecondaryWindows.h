#pragma once

#include "main/AppEntry.h"
#include "services/MultiWindowService.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

// The secondary windows of the process. Each is a top-level window of its own
// whose module start gets only that window's services (no channels): it reaches
// the program's services through the main window.
class SecondaryWindows final : public MultiWindowService {
public:
    using Entry = std::function<void(const QStringList& arguments, WindowHostServices& services)>;

    explicit SecondaryWindows(Entry entry = appSecondaryEntry);
    ~SecondaryWindows() override;

    int createWindow(const QString& argument) override;
    QList<int> windowIds() const override;
    // Hides it: the module's start-up state of a window lives as long as the process.
    void closeWindow(int id) override;

    QWidget* window(int id) const;

private:
    Entry m_entry;
    int m_lastId = 0;
    std::map<int, std::unique_ptr<QWidget>> m_windows;
};
