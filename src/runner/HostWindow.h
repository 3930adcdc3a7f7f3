#pragma once

#include <QWidget>

class MethodChannelHub;

// The program's main window. The module draws into it; the user's close request
// only hides it (the module decides when the program ends) and tells the module
// through the application channel.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Quenduvar Password Manager");

    explicit HostWindow(MethodChannelHub* channels, QWidget* parent = nullptr);

public slots:
    // Shows the window (also when hidden or minimised) above the others and gives it focus.
    void bringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MethodChannelHub* m_channels;
};
