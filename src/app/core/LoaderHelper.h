#pragma once

#include <QCoroTask>

// The one loading overlay of the main window (a spinner with a wait text over a
// dark mask), reached by logic of every layer around long operations. The
// screens register the implementation at start-up; without one nothing shows.
class LoaderHelper {
public:
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Nothing when the overlay already shows: calls do not stack.
        virtual QCoro::Task<void> show(bool dismissible) = 0;
        // Ends the overlay (nothing when none shows) and completes once it is gone.
        virtual QCoro::Task<void> hide() = 0;
    };

    // A dismissible overlay ends at a click on the mask.
    static QCoro::Task<void> show(bool dismissible = true);
    static QCoro::Task<void> hide();

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
