#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

struct AtelionDialogOptions {
    QString title;   // a localisation key or a text
    QString content; // a localisation key or a text
    QString okButtonTitle;
    QString cancelButtonTitle;
    bool showCancel = true;
    bool dismissible = true;
    int width = 350;
};

// The app's modal dialog, reached by logic of every layer. The screens register
// the implementation at start-up; without one nothing is shown and the answer is
// "not confirmed".
class DialogHelper {
public:
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // True when the user confirmed.
        virtual QCoro::Task<bool> showAtelionDialog(QWidget* context, AtelionDialogOptions options) = 0;
    };

    static QCoro::Task<bool> showAtelionDialog(QWidget* context, AtelionDialogOptions options);

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
