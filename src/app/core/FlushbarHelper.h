#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The kind of a toast. warning and caution look alike.
enum class ToastType { success, error, warning, caution };

struct FlushbarOptions {
    // How long the card stays before it fades; 2 s when none is given.
    std::optional<int> durationMs;
    // Suppresses the title line, even a default one.
    bool showTitle = true;
    // A localisation key or a text; none takes the kind's default title.
    std::optional<QString> title;
    // The kind; none lets the colour decide.
    std::optional<ToastType> toastType;

    static constexpr int kDefaultDurationMs = 2000;
    int effectiveDurationMs() const { return durationMs.value_or(kDefaultDurationMs); }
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
