#include "desktop/DesktopBaseView.h"

DesktopBaseView::DesktopBaseView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesktopBaseView"));
}
