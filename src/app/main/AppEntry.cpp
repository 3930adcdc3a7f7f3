#include "main/AppEntry.h"

#include "desktop/DesktopBaseView.h"
#include "main/WindowRole.h"

#include <QVBoxLayout>
#include <QWidget>

void appEntry(const QStringList& arguments, HostContext& host)
{
    if (host.hostWindow == nullptr) {
        return;
    }
    if (windowRoleFromArguments(arguments) != WindowRole::main) {
        // Secondary windows are set up by their own start-up branch.
        return;
    }
    auto* layout = new QVBoxLayout(host.hostWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DesktopBaseView(host.hostWindow));
}
