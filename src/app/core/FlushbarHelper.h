#pragma once

#include <QColor>
#include <QString>

struct FlushbarOptions {
    int durationMs = 3000;
    QString title;
    bool showTitle = false;
};

// Toasts on the main window, reached by logic of every layer. The screens register
// the implementation at start-up (it also knows the theme's colours); without one
// nothing is shown.
class FlushbarHelper {
public:
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options) = 0;
        // The success colour of the current theme.
        virtual QColor successColor() const = 0;
        // The error colour of the current theme.
        virtual QColor errorColor() const { return QColor(); }
    };

    static void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options = {});
    // The theme's success colour; invalid while no presenter is installed.
    static QColor successColor();
    // The theme's error colour; invalid while no presenter is installed.
    static QColor errorColor();

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
