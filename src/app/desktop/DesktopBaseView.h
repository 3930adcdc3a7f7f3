#pragma once

#include <QWidget>

// The main window's base view: the frame every desktop screen is shown in.
class DesktopBaseView : public QWidget {
    Q_OBJECT
public:
    explicit DesktopBaseView(QWidget* parent = nullptr);
};
