#include "main/AppEntry.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void appEntry(const QStringList& arguments, HostContext& host)
{
    Q_UNUSED(arguments);
    if (host.hostWindow == nullptr) {
        return;
    }
    // The desktop base view; later work fills it.
    auto* layout = new QVBoxLayout(host.hostWindow);
    layout->addWidget(new QLabel(QStringLiteral("Quenduvar Password Manager"), host.hostWindow));
}
