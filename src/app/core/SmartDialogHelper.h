#pragma once

#include "core/ObservableBool.h"

#include <QCoroTask>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Builds a part of a dialog (an icon, a footer …); called once, on the UI thread.
using ViewBuilder = std::function<QWidget*()>;

// The primary action of a form dialog. Its answer matters only when the dialog
// does not close by itself after it (autoCloseOnPrimaryCallback false): true then
// closes the dialog. A thrown error keeps the dialog open.
using PrimaryAction = std::function<QCoro::Task<bool>()>;
// Runs when a dialog closes, or in place of the close button's own closing.
using DismissAction = std::function<QCoro::Task<void>()>;

// The big form dialog: a box of the given size, at most the window less its margins.
struct SmartDialogOptions {
    QString title;
    int width = 1200;
    int height = 900;
    bool barrierDismissible = true;
    bool useFormButtons = true;
    QString buttonLabel = QStringLiteral("lblOk");
    PrimaryAction primaryCallback;
    std::optional<QString> tag;
    int animationTime = 200;
};

// A dialog as high as its content, between 150 and 80 % of the window.
struct SmartDynamicDialogOptions {
    QString title;
    int maxWidth = 650;
    bool useBodyButtons = true;
    QString buttonLabel = QStringLiteral("lblOk");
    PrimaryAction primaryCallback;
};

// The edit dialog: as wide as given, as high as its content.
struct SmartEditDialogOptions {
    QString title; // a localisation key or a text
    int width = 650;
    std::optional<int> maxHeight;
    bool barrierDismissible = true;
    bool useBodyButtons = true;
    bool useScrollView = true;
    QString buttonLabel = QStringLiteral("OK");
    std::optional<QString> closeButtonLabel;
    PrimaryAction primaryCallback;
    // The primary button (and Enter) act only while this holds true.
    QPointer<ObservableBool> primaryEnabledListenable;
    bool autoCloseOnPrimaryCallback = true;
    bool showCloseOnly = false;
    // Runs whenever the dialog closes, and replaces the close button's closing.
    DismissAction dialogDismissCallback;
    bool disableKeyInterceptor = false;
    bool hideCloseButton = false;
    ViewBuilder leadingIcon;
    ViewBuilder titleSuffix;
    ViewBuilder leadingActionButtonsWidget;
    ViewBuilder leadingFooterWidget;
    ViewBuilder footerWidget;
    QMargins contentPadding{8, 8, 8, 8};
    std::optional<QString> tag;
};

// The app's form dialogs, reached by logic of every layer. The screens register
// the implementation at start-up; without one nothing is shown and every dialog
// counts as closed at once without a result.
class SmartDialogHelper {
public:
    using Result = std::optional<QVariant>;
    using Body = std::unique_ptr<QWidget>;
    using PrimaryAction = ::PrimaryAction;

    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Each shows the body (the presenter takes it over) and completes with
        // what the dialog was closed with, none when the mask closed it.
        virtual QCoro::Task<Result> show(Body body, SmartDialogOptions options);
        virtual QCoro::Task<Result> showDynamic(Body body, SmartDynamicDialogOptions options);
        virtual QCoro::Task<Result> showEditDynamic(Body body, SmartEditDialogOptions options);
        virtual QCoro::Task<Result> showWithResult(QString title, Body body, int height,
                                                   std::optional<QString> tag);
        // Closes the dialog with the tag, or the top-most one; nothing open: no-op.
        virtual void dismiss(std::optional<QString> tag, QVariant result);
        // Whether any dialog is open.
        virtual bool exists() const;
    };

    static QCoro::Task<Result> show(Body body, SmartDialogOptions options);
    static QCoro::Task<Result> showDynamic(Body body, SmartDynamicDialogOptions options);
    static QCoro::Task<Result> showEditDynamic(Body body, SmartEditDialogOptions options);
    static QCoro::Task<Result> showWithResult(QString title, Body body, int height,
                                              std::optional<QString> tag = std::nullopt);
    static void dismiss(std::optional<QString> tag = std::nullopt, QVariant result = {});
    static bool exists();

    // The tag a new form dialog takes: the caller's, else a fresh "auto-stack-N"
    // when another dialog is open (so its buttons close exactly it), else none.
    static std::optional<QString> resolveStackTag(const std::optional<QString>& given);

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
