#include "core/Completer.h"
#include "core/DialogHelper.h"
#include "core/FlushbarHelper.h"
#include "core/LoaderHelper.h"
#include "core/SmartDialogHelper.h"
#include "core/Translate.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/ManualTime.h"
#include "ui/DialogFrame.h"
#include "ui/DialogStack.h"
#include "ui/FormBottomBar.h"
#include "ui/FormButtons.h"
#include "ui/LaunchCountdownDialog.h"
#include "ui/LoadingOverlay.h"
#include "ui/MobileSettingsGroup.h"
#include "ui/MobileSettingsRow.h"
#include "ui/ModalBottomSheetHelper.h"
#include "ui/Motion.h"
#include "ui/OverlayHost.h"
#include "ui/OverlayKit.h"
#include "ui/OverlayPresenters.h"
#include "ui/SafeUpdates.h"
#include "ui/ThemeHelper.h"
#include "ui/ToastLayer.h"
#include "ui/ToastPresenter.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
ThemeData darkTheme()
{
    AppThemeData data;
    data.colors = darkBlueColors();
    data.brightness = Brightness::dark;
    return ThemeData::build(data, 0);
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// A task that completes at once with the given answer.
PrimaryAction answering(int* runs, bool answer = true)
{
    return [runs, answer]() -> QCoro::Task<bool> {
        ++*runs;
        co_return answer;
    };
}

std::unique_ptr<QWidget> bodyWithFields(int fields = 2)
{
    auto body = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(body.get());
    for (int i = 0; i < fields; ++i) {
        auto* field = new QLineEdit(body.get());
        field->setObjectName(QStringLiteral("field%1").arg(i));
        column->addWidget(field);
    }
    return body;
}

// The main window of the tests: 1280 × 720 with a page that has a field and a
// button, the presenters installed, manual timers and the English texts.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        Motion::setEnabled(false);
        auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
        AppLocalizations::setCurrent(l10n);
        window.resize(1280, 720);
        ThemeScope::set(&window, darkTheme());
        auto* column = new QVBoxLayout(&window);
        pageField = new QLineEdit(&window);
        pageButton = new QPushButton(QStringLiteral("page"), &window);
        column->addWidget(pageField);
        column->addWidget(pageButton);
        column->addStretch(1);
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        pageField->setFocus();
        presenters = std::make_unique<OverlayPresenters>(&window);
        settle();
    }
    void TearDown() override
    {
        while (stack()->dismiss()) {
        }
        ToastLayer::of(&window)->removeCurrent();
        runTask(LoaderHelper::hide());
        settle();
        presenters.reset();
        AppLocalizations::setCurrent(nullptr);
        Motion::reset();
    }
    DialogStack* stack() { return DialogStack::of(&window); }
    QWidget* top() { return stack()->topCard(); }
    template <typename T = QPushButton>
    T* inTop(const char* name)
    {
        return top() != nullptr ? top()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    void clickMask() { QTest::mouseClick(stack()->topBarrier(), Qt::LeftButton, {}, QPoint(3, 3)); }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
        settle();
    }

    ManualTime time;
    QWidget window;
    QLineEdit* pageField = nullptr;
    QPushButton* pageButton = nullptr;
    std::unique_ptr<OverlayPresenters> presenters;
};
} // namespace

// ---- Toasts ------------------------------------------------------------------------------------

TEST_F(Overlays, ToastKindsTitlesAndColours)
{
    const WSemanticColors& c = ThemeScope::of(&window).colors();
    const QColor warning = ThemeHelper::getWarningColor(&window);
    const struct {
        const char* name;
        std::optional<ToastType> type;
        QColor colour;
        bool showTitle;
        std::optional<QString> title;
        ToastCard::Look look;
        std::optional<QString> shownTitle;
    } cases[] = {
        {"success by colour", std::nullopt, c.accentSuccess400, true, std::nullopt,
         {c.accentSuccess100, c.accentSuccess200, c.accentSuccess400, c.textSuccessStrong, c.textSuccessStrong},
         Translate("lblSuccess")},
        {"warning colour stays neutral", std::nullopt, warning, true, std::nullopt,
         {warning, warning, warning, c.textPrimary, c.textSecondary}, std::nullopt},
        {"caution type", ToastType::caution, Qt::transparent, true, std::nullopt,
         {c.accentCaution100, c.accentCaution200, c.accentCaution400, c.textCautionStrong, c.textCautionStrong},
         Translate("lblWarning")},
        {"error by colour", std::nullopt, ThemeHelper::getErrorColor(&window), true, std::nullopt,
         {c.accentDanger100, c.accentDanger200, c.accentDanger400, c.textDangerStrong, c.textDangerStrong},
         Translate("lblError")},
        {"error by token", std::nullopt, c.accentDanger400, true, QStringLiteral("Mine"),
         {c.accentDanger100, c.accentDanger200, c.accentDanger400, c.textDangerStrong, c.textDangerStrong},
         QStringLiteral("Mine")},
        {"no title line", ToastType::success, Qt::red, false, QStringLiteral("Hidden"),
         {c.accentSuccess100, c.accentSuccess200, c.accentSuccess400, c.textSuccessStrong, c.textSuccessStrong},
         std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FlushbarOptions options;
        options.toastType = k.type;
        options.showTitle = k.showTitle;
        options.title = k.title;
        FlushbarHelper::showFlushbar(QStringLiteral("lblSave"), k.colour, options);
        auto* card = qobject_cast<ToastCard*>(ToastLayer::of(&window)->current());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->look().background, k.look.background);
        EXPECT_EQ(card->look().border, k.look.border);
        EXPECT_EQ(card->look().bar, k.look.bar);
        EXPECT_EQ(card->look().titleColor, k.look.titleColor);
        EXPECT_EQ(card->look().messageColor, k.look.messageColor);
        auto* title = qobject_cast<QLabel*>(card->titleLabel());
        EXPECT_EQ(title != nullptr, k.shownTitle.has_value());
        if (title != nullptr && k.shownTitle) {
            EXPECT_EQ(title->text(), *k.shownTitle);
        }
        EXPECT_EQ(qobject_cast<QLabel*>(card->messageLabel())->text(), Translate("lblSave"));
        // 400 wide, 24 from the right edge and 100 from the top of the 1280 × 720 window.
        EXPECT_EQ(card->geometry().topLeft(), QPoint(1280 - 24 - 400, 100));
        EXPECT_EQ(card->width(), 400);
    }
}

TEST_F(Overlays, SuccessToastPaintsItsTokens)
{
    const WSemanticColors& c = ThemeScope::of(&window).colors();
    FlushbarHelper::showFlushbar(QStringLiteral("lblSave"), c.accentSuccess400);
    QWidget* card = ToastLayer::of(&window)->current();
    ASSERT_NE(card, nullptr);
    settle();
    const QImage image = card->grab().toImage();
    const int h = image.height();
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    };
    EXPECT_TRUE(near(image.pixel(card->width() - 60, h - 4), c.accentSuccess100));
    EXPECT_TRUE(near(image.pixel(card->width() / 2, h - 1), c.accentSuccess200));
    EXPECT_TRUE(near(image.pixel(2, h / 2), c.accentSuccess400));
}

TEST_F(Overlays, ToastTimingReplacementAndClose)
{
    ToastLayer* layer = ToastLayer::of(&window);
    FlushbarHelper::showFlushbar(QStringLiteral("first"), Qt::gray);
    QPointer<QWidget> first = layer->current();
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::fadingIn);
    time.timers.advanceMs(1999);
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::showing);
    time.timers.advanceMs(1);
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::fadingOut);
    time.timers.advanceMs(349);
    EXPECT_EQ(layer->current(), first.data());
    time.timers.advanceMs(1);
    EXPECT_EQ(layer->current(), nullptr);
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::none);

    // A second toast removes the first at once and keeps its own full time.
    FlushbarHelper::showFlushbar(QStringLiteral("one"), Qt::gray);
    QPointer<QWidget> one = layer->current();
    time.timers.advanceMs(500);
    FlushbarOptions threeSeconds;
    threeSeconds.durationMs = 3000;
    FlushbarHelper::showFlushbar(QStringLiteral("two"), Qt::gray, threeSeconds);
    QPointer<QWidget> two = layer->current();
    EXPECT_TRUE(one.isNull() || one->isHidden());
    time.timers.advanceMs(2500); // past the first toast's whole life
    EXPECT_EQ(layer->current(), two.data());
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::showing);
    time.timers.advanceMs(500);
    EXPECT_EQ(layer->phase(), ToastLayer::Phase::fadingOut);

    // The close button during the fade-in removes it, and it never returns.
    FlushbarHelper::showFlushbar(QStringLiteral("closed"), Qt::gray);
    auto* card = qobject_cast<ToastCard*>(layer->current());
    time.timers.advanceMs(100);
    QTest::mouseClick(qobject_cast<QToolButton*>(card->closeButton()), Qt::LeftButton);
    EXPECT_EQ(layer->current(), nullptr);
    time.timers.advanceMs(10000);
    EXPECT_EQ(layer->current(), nullptr);
    EXPECT_EQ(time.timers.pendingCount(), 0);
}

// ---- The confirmation dialog -------------------------------------------------------------

TEST_F(Overlays, ConfirmationWithOnlyATitleShowsItAsTheCentredBody)
{
    AtelionDialogOptions options;
    options.title = QStringLiteral("lblSave");
    auto answer = DialogHelper::showAtelionDialog(nullptr, options);
    auto* body = inTop<QLabel>("atelionDialogBody");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), Translate("lblSave"));
    EXPECT_TRUE(body->alignment().testFlag(Qt::AlignHCenter));
    int shownTitles = 0;
    for (QLabel* label : top()->findChildren<QLabel*>()) {
        shownTitles += label->text() == Translate("lblSave") ? 1 : 0;
    }
    EXPECT_EQ(shownTitles, 1);
    EXPECT_EQ(top()->width(), 350 + 30);
    clickMask();
    EXPECT_FALSE(runTask(std::move(answer)));
    EXPECT_FALSE(stack()->exists());
}

TEST_F(Overlays, ConfirmationAnswers)
{
    // The mask of a fixed dialog does nothing; Cancel answers false.
    AtelionDialogOptions fixed;
    fixed.content = QStringLiteral("lblSave");
    fixed.dismissible = false;
    auto fixedAnswer = DialogHelper::showAtelionDialog(nullptr, fixed);
    clickMask();
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(stack()->exists());
    QTest::mouseClick(inTop("dialogCancel"), Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(fixedAnswer)));

    // OK runs its action and answers true; a destructive OK takes that look.
    int okRuns = 0;
    AtelionDialogOptions confirm;
    confirm.content = QStringLiteral("lblSave");
    confirm.isDestructiveAction = true;
    confirm.onOkPressed = [&] { ++okRuns; };
    auto confirmed = DialogHelper::showAtelionDialog(nullptr, confirm);
    EXPECT_EQ(inTop("dialogOk")->property("kind").toString(), "destructive");
    EXPECT_EQ(inTop("dialogOk")->text(), Translate("lblOk"));
    QTest::mouseClick(inTop("dialogOk"), Qt::LeftButton);
    EXPECT_TRUE(runTask(std::move(confirmed)));
    EXPECT_EQ(okRuns, 1);

    // Escape acts as a mask click.
    auto escaped = DialogHelper::showAtelionDialog(nullptr, confirm);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(runTask(std::move(escaped)));
    EXPECT_EQ(okRuns, 1);
}

TEST_F(Overlays, CustomActionsReplaceCancelAndOkAndAnswerTheirResults)
{
    AtelionDialogOptions options;
    options.content = QStringLiteral("lblSave");
    options.customActions = {{QStringLiteral("lblClose"), false}, {QStringLiteral("lblApply"), true}};
    for (int pressed : {0, 1}) {
        auto answer = DialogHelper::showAtelionDialog(nullptr, options);
        EXPECT_EQ(inTop("dialogOk"), nullptr);
        EXPECT_EQ(inTop("dialogCancel"), nullptr);
        EXPECT_EQ(inTop("dialogAction0")->text(), Translate("lblClose"));
        EXPECT_EQ(inTop("dialogAction1")->text(), Translate("lblApply"));
        QTest::mouseClick(inTop(pressed == 0 ? "dialogAction0" : "dialogAction1"), Qt::LeftButton);
        EXPECT_EQ(runTask(std::move(answer)), pressed == 1);
    }
}

// An action that fails never counts as done: its dialog stays open and usable, and the
// failure reaches the log instead of vanishing.
TEST_F(Overlays, FailingActionsAreLoggedAndLeaveTheirDialogUsable)
{
    enum class Via { okButton, primaryButton, enterKey, closeButton };
    const struct {
        const char* name;
        Via via;
        const char* logged;
    } cases[] = {
        {"confirmation OK", Via::okButton, "Dialog: the OK action failed: refused by the server"},
        {"primary button", Via::primaryButton, "Dialog: the primary action failed: refused by the server"},
        {"Enter", Via::enterKey, "Dialog: the primary action failed: refused by the server"},
        {"close button", Via::closeButton, "Dialog: the close action failed: refused by the server"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = readLogFile();
        int runs = 0;
        if (c.via == Via::okButton) {
            AtelionDialogOptions options;
            options.content = QStringLiteral("lblSave");
            options.onOkPressed = [&runs] {
                ++runs;
                throw std::runtime_error("refused by the server");
            };
            auto answer = DialogHelper::showAtelionDialog(nullptr, options);
            QTest::mouseClick(inTop("dialogOk"), Qt::LeftButton);
            QTest::mouseClick(inTop("dialogOk"), Qt::LeftButton); // a second try runs again
            EXPECT_EQ(runs, 2);
            ASSERT_TRUE(stack()->exists());
            QTest::mouseClick(inTop("dialogCancel"), Qt::LeftButton);
            EXPECT_FALSE(runTask(std::move(answer))); // never a confirmation
        } else {
            SmartEditDialogOptions options;
            options.title = QStringLiteral("lblSave");
            auto failing = [&runs]() -> QCoro::Task<bool> {
                ++runs;
                throw std::runtime_error("refused by the server");
                co_return true;
            };
            if (c.via == Via::closeButton) {
                options.primaryCallback = answering(&runs);
                options.dialogDismissCallback = [&runs]() -> QCoro::Task<void> {
                    ++runs;
                    throw std::runtime_error("refused by the server");
                    co_return;
                };
            } else {
                options.primaryCallback = failing;
            }
            auto dialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
            for (int attempt = 1; attempt <= 2; ++attempt) {
                if (c.via == Via::enterKey) {
                    pressKey(Qt::Key_Return);
                } else {
                    QTest::mouseClick(inTop(c.via == Via::closeButton ? "formClose" : "formPrimary"), Qt::LeftButton);
                    settle();
                }
                EXPECT_EQ(runs, attempt);
                ASSERT_TRUE(stack()->exists());
                EXPECT_TRUE(inTop("formPrimary")->isEnabled());
            }
            SmartDialogHelper::dismiss();
            runTask(std::move(dialog));
        }
        const QString log = readLogFile().mid(before.size());
        EXPECT_GE(log.count(QLatin1String(c.logged)), 2) << log.toStdString();
    }
}

// ---- Form dialogs: stacking, sizes, Enter, focus ----------------------------------------------

TEST_F(Overlays, StackedFormDialogsCloseExactlyThemselves)
{
    SmartEditDialogOptions options;
    options.title = QStringLiteral("lblSave");
    auto first = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    auto second = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    auto third = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    const auto tags = stack()->tags();
    ASSERT_EQ(tags.size(), 3);
    EXPECT_FALSE(tags[0].has_value());
    ASSERT_TRUE(tags[1] && tags[1]->startsWith("auto-stack-"));
    const int n = tags[1]->mid(11).toInt();
    EXPECT_EQ(tags[2], QStringLiteral("auto-stack-%1").arg(n + 1));

    QTest::mouseClick(inTop("formClose"), Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(third)));
    EXPECT_EQ(stack()->tags(), (QList<std::optional<QString>>{std::nullopt, tags[1]}));
    // dismiss() without a tag closes the top-most only.
    auto fourth = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    EXPECT_EQ(stack()->topTag(), QStringLiteral("auto-stack-%1").arg(n + 2));
    SmartDialogHelper::dismiss();
    runTask(std::move(fourth));
    EXPECT_EQ(stack()->tags(), (QList<std::optional<QString>>{std::nullopt, tags[1]}));
    // The header's close button of the top one closes it too.
    QTest::mouseClick(inTop<QToolButton>("formHeaderClose"), Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(second)));
    SmartDialogHelper::dismiss(std::nullopt, QStringLiteral("done"));
    const auto result = runTask(std::move(first));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), "done");
    SmartDialogHelper::dismiss(); // nothing open: nothing happens
    EXPECT_FALSE(stack()->exists());
}

TEST_F(Overlays, FormDialogSizes)
{
    window.resize(1000, 700);
    settle();
    auto big = SmartDialogHelper::show(bodyWithFields(), SmartDialogOptions{});
    EXPECT_EQ(top()->size(), QSize(936, 555));
    SmartDialogHelper::dismiss();
    runTask(std::move(big));

    SmartDynamicDialogOptions dynamic;
    dynamic.maxWidth = 500;
    auto small = SmartDialogHelper::showDynamic(std::make_unique<QWidget>(), dynamic);
    settle();
    EXPECT_GE(top()->height(), 150);
    EXPECT_LE(top()->width(), 500);
    SmartDialogHelper::dismiss();
    runTask(std::move(small));

    auto tall = std::make_unique<QWidget>();
    tall->setMinimumHeight(2000);
    auto tallDialog = SmartDialogHelper::showDynamic(std::move(tall), dynamic);
    settle();
    EXPECT_LE(top()->height(), 560); // 80 % of 700
    SmartDialogHelper::dismiss();
    runTask(std::move(tallDialog));

    window.resize(600, 400);
    settle();
    auto longBody = std::make_unique<QWidget>();
    longBody->setMinimumHeight(1000);
    SmartEditDialogOptions edit; // no title, no icon, no actions: no header
    auto editDialog = SmartDialogHelper::showEditDynamic(std::move(longBody), edit);
    settle();
    EXPECT_EQ(top()->width(), 536);
    EXPECT_LE(top()->height(), 255);
    EXPECT_EQ(inTop<QWidget>("formHeader"), nullptr);
    EXPECT_EQ(top()->findChildren<FormDivider*>().size(), 1); // only the one above the buttons
    SmartDialogHelper::dismiss();
    runTask(std::move(editDialog));
}

TEST_F(Overlays, EnterRunsThePrimaryOfTheTopEditDialogOnly)
{
    enum class Keys { enter, numpadEnter, releaseOnly };
    const struct {
        const char* name;
        Keys keys;
        bool listenable;
        bool disableInterceptor;
        int runs;
        bool closes;
    } cases[] = {
        {"enter", Keys::enter, true, false, 1, true},
        {"numpad enter", Keys::numpadEnter, true, false, 1, true},
        {"listenable false", Keys::enter, false, false, 0, false},
        {"key up only", Keys::releaseOnly, true, false, 0, false},
        {"interceptor off", Keys::enter, true, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        ObservableBool allowed(c.listenable);
        SmartEditDialogOptions options;
        options.title = QStringLiteral("lblSave");
        options.primaryCallback = answering(&runs);
        options.primaryEnabledListenable = &allowed;
        options.disableKeyInterceptor = c.disableInterceptor;
        auto dialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
        QWidget* target = window.focusWidget();
        ASSERT_NE(target, nullptr);
        switch (c.keys) {
        case Keys::enter:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case Keys::numpadEnter:
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Keys::releaseOnly:
            QTest::keyRelease(target, Qt::Key_Return);
            break;
        }
        settle();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(stack()->exists(), !c.closes);
        SmartDialogHelper::dismiss();
        runTask(std::move(dialog));
    }
}

TEST_F(Overlays, EnterWithTwoDialogsWhileRunningAndOnFailure)
{
    int lowerRuns = 0;
    int upperRuns = 0;
    SmartEditDialogOptions lower;
    lower.title = QStringLiteral("lower");
    lower.primaryCallback = answering(&lowerRuns);
    auto lowerDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), lower);
    // The upper primary waits until the test lets it finish.
    Completer<bool> release;
    SmartEditDialogOptions upper;
    upper.title = QStringLiteral("upper");
    upper.primaryCallback = [&]() -> QCoro::Task<bool> {
        ++upperRuns;
        auto released = release.future();
        const bool answer = co_await released;
        co_return answer;
    };
    auto upperDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), upper);
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Return); // while the primary runs: nothing
    EXPECT_EQ(upperRuns, 1);
    EXPECT_EQ(lowerRuns, 0);
    EXPECT_FALSE(inTop("formPrimary")->isEnabled());
    release.complete(true);
    settle();
    EXPECT_EQ(stack()->count(), 1);
    runTask(std::move(upperDialog));

    // A failing primary leaves its dialog open.
    int failures = 0;
    SmartEditDialogOptions failing;
    failing.title = QStringLiteral("failing");
    failing.primaryCallback = [&]() -> QCoro::Task<bool> {
        ++failures;
        throw std::runtime_error("refused");
        co_return true;
    };
    auto failingDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), failing);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(stack()->count(), 2);
    EXPECT_TRUE(inTop("formPrimary")->isEnabled());
    SmartDialogHelper::dismiss();
    runTask(std::move(failingDialog));
    EXPECT_EQ(lowerRuns, 0);
    SmartDialogHelper::dismiss();
    runTask(std::move(lowerDialog));
}

TEST_F(Overlays, FocusStaysInTheTopDialogAndThePageGetsNoClicks)
{
    QSignalSpy pageClicks(pageButton, &QPushButton::clicked);
    SmartEditDialogOptions options;
    options.title = QStringLiteral("lblSave");
    options.barrierDismissible = false; // the click on the page must not close it
    options.primaryCallback = []() -> QCoro::Task<bool> { co_return true; };
    auto dialog = SmartDialogHelper::showEditDynamic(bodyWithFields(2), options);
    auto* a = inTop<QLineEdit>("field0");
    auto* b = inTop<QLineEdit>("field1");
    ASSERT_EQ(window.focusWidget(), a);
    const QList<QWidget*> stops = static_cast<DialogBarrier*>(stack()->topBarrier())->tabStops();
    ASSERT_GE(stops.size(), 3); // two fields and the buttons; never the header
    for (QWidget* stop : stops) {
        EXPECT_TRUE(top()->isAncestorOf(stop));
        EXPECT_EQ(qobject_cast<QToolButton*>(stop), nullptr);
    }
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), b);
    for (int i = 0; i < stops.size() * 2; ++i) {
        pressKey(Qt::Key_Tab);
        EXPECT_TRUE(top()->isAncestorOf(window.focusWidget()));
    }
    a->setFocus();
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), stops.last());

    const QPoint onPage = pageButton->geometry().center();
    QWidget* hit = window.childAt(onPage);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, pageButton);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, onPage));
    EXPECT_EQ(pageClicks.count(), 0);
    EXPECT_TRUE(top()->isAncestorOf(window.focusWidget()));
    SmartDialogHelper::dismiss();
    runTask(std::move(dialog));
    EXPECT_EQ(window.focusWidget(), pageField); // focus goes back where it was
}

// ---- The button row ---------------------------------------------------------------------------

TEST_F(Overlays, FormButtonsOrderAndState)
{
    const struct {
        const char* name;
        bool footer;
    } layouts[] = {{"plain", false}, {"with a leading footer", true}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        QWidget host;
        host.resize(600, 60);
        auto* column = new QVBoxLayout(&host);
        FormButtonsOptions options;
        int runs = 0;
        options.primaryCallback = answering(&runs);
        QLabel* footer = nullptr;
        if (l.footer) {
            options.leadingFooterWidget = [&footer] { return footer = new QLabel(QStringLiteral("footer")); };
        }
        auto* bar = new FormButtons(options, &host);
        column->addWidget(bar);
        host.show();
        settle();
        const QRect close = bar->closeButton()->geometry();
        const QRect primary = bar->primaryButton()->geometry();
        EXPECT_LT(primary.right(), close.left()); // main left of close
        if (l.footer) {
            EXPECT_EQ(footer->geometry().right(), bar->width() - 1 - 8);
            EXPECT_EQ(primary.left(), 8);
        } else {
            EXPECT_EQ(close.right(), bar->width() - 1 - 8);
        }
    }

    FormButtonsOptions closeOnly;
    closeOnly.showCloseOnly = true;
    EXPECT_EQ(FormButtons(closeOnly).primaryButton(), nullptr);
    EXPECT_FALSE(FormButtons(FormButtonsOptions{}).primaryButton()->isEnabled()); // no callback

    int runs = 0;
    ObservableBool allowed(false);
    FormButtonsOptions following;
    following.primaryCallback = answering(&runs);
    following.primaryEnabledListenable = &allowed;
    FormButtons bar(following);
    EXPECT_FALSE(bar.primaryButton()->isEnabled());
    allowed.setValue(true);
    EXPECT_TRUE(bar.primaryButton()->isEnabled());
    allowed.setValue(false);
    EXPECT_FALSE(bar.primaryButton()->isEnabled());
}

TEST_F(Overlays, DismissCallbackReplacesClosingAndRunsOnce)
{
    int runs = 0;
    SmartEditDialogOptions options;
    options.title = QStringLiteral("lblSave");
    options.dialogDismissCallback = [&runs]() -> QCoro::Task<void> {
        ++runs;
        co_return;
    };
    auto kept = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    QTest::mouseClick(inTop("formClose"), Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(stack()->exists()); // the callback chose not to close
    clickMask();                    // any other close runs it as the on-dismiss action
    runTask(std::move(kept));
    EXPECT_EQ(runs, 2);

    // A callback that closes its dialog from the close button runs once, not twice.
    int closingRuns = 0;
    options.dialogDismissCallback = [&closingRuns]() -> QCoro::Task<void> {
        ++closingRuns;
        SmartDialogHelper::dismiss();
        co_return;
    };
    auto closed = SmartDialogHelper::showEditDynamic(bodyWithFields(), options);
    QTest::mouseClick(inTop("formClose"), Qt::LeftButton);
    runTask(std::move(closed));
    EXPECT_EQ(closingRuns, 1);
}

TEST_F(Overlays, APrimaryClosesOnlyItsOwnDialog)
{
    // The first dialog has no tag; its primary opens a second dialog that stays
    // open. Closing "the top-most" afterwards would close the wrong one.
    std::optional<QCoro::Task<SmartDialogHelper::Result>> opened;
    SmartEditDialogOptions first;
    first.title = QStringLiteral("first");
    first.primaryCallback = [&opened]() -> QCoro::Task<bool> {
        SmartEditDialogOptions second;
        second.title = QStringLiteral("second");
        opened.emplace(SmartDialogHelper::showEditDynamic(bodyWithFields(), second));
        co_return true;
    };
    auto firstDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), first);
    QTest::mouseClick(inTop("formPrimary"), Qt::LeftButton);
    settle();
    runTask(std::move(firstDialog));
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_TRUE(stack()->topTag().has_value()); // the second one is left
    SmartDialogHelper::dismiss();
    runTask(std::move(*opened));

    // A primary that closed its own (last) dialog: nothing more is closed.
    int runs = 0;
    SmartEditDialogOptions self;
    self.title = QStringLiteral("self");
    self.primaryCallback = [&runs]() -> QCoro::Task<bool> {
        ++runs;
        SmartDialogHelper::dismiss();
        co_return true;
    };
    auto selfDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), self);
    QTest::mouseClick(inTop("formPrimary"), Qt::LeftButton);
    runTask(std::move(selfDialog));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(stack()->exists());
}

namespace {
class FakeSendButtons : public FormButtonsListenable {
public:
    QList<FormButtonState> list;
    QList<FormButtonState> buttons() const override { return list; }
};
} // namespace

TEST_F(Overlays, SecureSendBarFollowsItsButtons)
{
    FakeSendButtons source;
    int closes = 0;
    int resets = 0;
    FormBottomBar bar(&source, [&] { ++closes; }, [&] { ++resets; });
    bar.show();
    EXPECT_TRUE(bar.buttons().isEmpty()); // only Cancel
    int sends = 0;
    source.list = {{QStringLiteral("lblBack"), {}, true}, {QStringLiteral("lblSend"), [&] { ++sends; }, false}};
    emit source.changed();
    ASSERT_EQ(bar.buttons().size(), 2);
    EXPECT_TRUE(bar.buttons()[0]->isEnabled());
    EXPECT_FALSE(bar.buttons()[1]->isEnabled());
    source.list[1].isEnabled = true;
    emit source.changed();
    ASSERT_EQ(bar.buttons().size(), 2);
    QTest::mouseClick(bar.buttons()[1], Qt::LeftButton);
    EXPECT_EQ(sends, 1);
    QTest::mouseClick(bar.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(resets, 1);
}

// ---- Loader, pickers, countdown, sheet ------------------------------------------------------

TEST_F(Overlays, OneLoaderPerWindow)
{
    runTask(LoaderHelper::show(false));
    runTask(LoaderHelper::show(false));
    EXPECT_EQ(OverlayHost::of(&window)->overlays(OverlayHost::Layer::loader).size(), 1);
    LoadingOverlay* overlay = LoaderPresenter::overlayOf(&window);
    ASSERT_NE(overlay, nullptr);
    QTest::mouseClick(overlay, Qt::LeftButton);
    EXPECT_NE(LoaderPresenter::overlayOf(&window), nullptr); // not dismissible
    runTask(LoaderHelper::hide());
    EXPECT_EQ(LoaderPresenter::overlayOf(&window), nullptr);

    runTask(LoaderHelper::show());
    // Above an open dialog too.
    auto dialog = DialogHelper::showAtelionDialog(nullptr, {});
    EXPECT_EQ(window.childAt(QPoint(3, 3)), LoaderPresenter::overlayOf(&window));
    QTest::mouseClick(LoaderPresenter::overlayOf(&window), Qt::LeftButton);
    EXPECT_EQ(LoaderPresenter::overlayOf(&window), nullptr);
    EXPECT_TRUE(stack()->exists());
    clickMask();
    runTask(std::move(dialog));
}

TEST_F(Overlays, DatePickerAnswers)
{
    const QDate initial(2024, 5, 17);
    auto untouched = DialogHelper::showAtelionDatePicker(nullptr, QDate(2000, 1, 1), initial, QDate(2030, 1, 1));
    EXPECT_EQ(top()->width(), 330);
    QTest::mouseClick(inTop("datePickerOk"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(untouched)), initial);

    auto chosen = DialogHelper::showAtelionDatePicker(nullptr, QDate(2000, 1, 1), initial, QDate(2030, 1, 1));
    emit inTop<QCalendarWidget>("calendar")->clicked(QDate(2024, 6, 2));
    QTest::mouseClick(inTop("datePickerOk"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(chosen)), QDate(2024, 6, 2));

    auto cancelled = DialogHelper::showAtelionDatePicker(nullptr, {}, initial, {});
    QTest::mouseClick(inTop("datePickerCancel"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(cancelled)), std::nullopt);
    auto masked = DialogHelper::showAtelionDatePicker(nullptr, {}, initial, {});
    clickMask();
    EXPECT_EQ(runTask(std::move(masked)), std::nullopt);
}

TEST_F(Overlays, MonthPickerOnItsOwnAndFromAFormDialog)
{
    const QDate initial(2025, 8, 10);
    auto own = DialogHelper::showAtelionMonthPicker(nullptr, QDate(2020, 1, 1), initial, QDate(2030, 12, 31));
    EXPECT_FALSE(stack()->topTag().has_value());
    {
        // The initial month is marked by a circle in the primary colour: filled above the
        // name, empty beside it where a rounded bar would still be filled.
        settle();
        const QRgb primary = ThemeHelper::getPrimaryColor(&window).rgb();
        const QImage chosen = inTop("month-8")->grab().toImage();
        const QImage other = inTop("month-7")->grab().toImage();
        const int w = chosen.width();
        const int h = chosen.height();
        ASSERT_GT(w, h + 12); // wider than high, so a circle leaves the ends free
        EXPECT_EQ(chosen.pixelColor(w / 2, 3).rgb(), primary);
        EXPECT_EQ(chosen.pixelColor(w / 2, h - 4).rgb(), primary);
        EXPECT_NE(chosen.pixelColor(4, h / 2).rgb(), primary);
        EXPECT_NE(chosen.pixelColor(w - 5, h / 2).rgb(), primary);
        EXPECT_NE(other.pixelColor(w / 2, 3).rgb(), primary);
    }
    QTest::mouseClick(inTop("month-3"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(own)), QDate(2025, 3, 1));

    SmartEditDialogOptions form;
    form.title = QStringLiteral("lblSave");
    auto formDialog = SmartDialogHelper::showEditDynamic(bodyWithFields(), form);
    auto picked = DialogHelper::showAtelionMonthPicker(nullptr, QDate(2020, 1, 1), initial, QDate(2030, 12, 31));
    const std::optional<QString> firstTag = stack()->topTag();
    ASSERT_TRUE(firstTag && firstTag->startsWith("atelion-month-picker-"));
    clickMask(); // inert over a form dialog
    EXPECT_EQ(stack()->count(), 2);
    QTest::mouseClick(inTop<QToolButton>("nextYear"), Qt::LeftButton);
    QTest::mouseClick(inTop("month-11"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(picked)), QDate(2026, 11, 1));
    EXPECT_EQ(stack()->count(), 1); // the form stays open

    auto cancelled = DialogHelper::showAtelionMonthPicker(nullptr, QDate(2020, 1, 1), initial, QDate(2030, 12, 31));
    const int n = firstTag->mid(QStringLiteral("atelion-month-picker-").size()).toInt();
    EXPECT_EQ(stack()->topTag(), QStringLiteral("atelion-month-picker-%1").arg(n + 1));
    QTest::mouseClick(inTop("monthPickerCancel"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(cancelled)), std::nullopt);
    EXPECT_EQ(stack()->count(), 1);

    // Months outside the range cannot be chosen.
    auto bounded = DialogHelper::showAtelionMonthPicker(nullptr, QDate(2025, 6, 15), initial, QDate(2025, 9, 1));
    EXPECT_FALSE(inTop("month-5")->isEnabled());
    EXPECT_TRUE(inTop("month-6")->isEnabled());
    EXPECT_FALSE(inTop("month-10")->isEnabled());
    EXPECT_FALSE(inTop<QToolButton>("nextYear")->isEnabled());
    QTest::mouseClick(inTop("monthPickerCancel"), Qt::LeftButton);
    runTask(std::move(bounded));
    SmartDialogHelper::dismiss();
    runTask(std::move(formDialog));
}

TEST_F(Overlays, LaunchCountdown)
{
    enum class Act { wait, openNowAt2, cancel };
    const struct {
        const char* name;
        Act act;
        int launches;
    } cases[] = {{"counts down", Act::wait, 1}, {"open now", Act::openNowAt2, 1}, {"cancel", Act::cancel, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int launches = 0;
        auto shown = DialogHelper::showLaunchCountdown(nullptr, [&] { ++launches; });
        auto* countdown = top()->findChild<LaunchCountdownDialog*>();
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->countdownLabel()->text(), Translate("lblStartingInX", QStringLiteral("3")));
        clickMask(); // inert
        ASSERT_TRUE(stack()->exists());
        time.timers.advanceMs(1000);
        EXPECT_EQ(countdown->countdownLabel()->text(), Translate("lblStartingInX", QStringLiteral("2")));
        if (c.act == Act::openNowAt2) {
            QTest::mouseClick(countdown->openNowButton(), Qt::LeftButton);
            EXPECT_FALSE(stack()->exists());
        } else if (c.act == Act::cancel) {
            QTest::mouseClick(countdown->cancelButton(), Qt::LeftButton);
        } else {
            time.timers.advanceMs(1000);
            EXPECT_EQ(countdown->countdownLabel()->text(), Translate("lblStartingInX", QStringLiteral("1")));
            EXPECT_EQ(launches, 0);
            time.timers.advanceMs(1000);
        }
        runTask(std::move(shown));
        EXPECT_FALSE(stack()->exists());
        time.timers.advanceMs(5000);
        settle();
        EXPECT_EQ(launches, c.launches);
    }
}

TEST_F(Overlays, BottomSheet)
{
    int saves = 0;
    ModalBottomSheetOptions options;
    options.save = [&] { ++saves; };
    options.popAfterSave = false;
    auto sheet = ModalBottomSheetHelper::modalBottomSheet(nullptr, QStringLiteral("lblSave"), bodyWithFields(), options);
    auto* frame = qobject_cast<DialogFrame*>(top());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->height(), 576); // 720 × 0.8
    EXPECT_EQ(frame->geometry().bottom(), 719);
    EXPECT_EQ(frame->radius(), 16);
    QTest::mouseClick(inTop<QToolButton>("sheetSave"), Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(stack()->exists());
    clickMask(); // a click above the sheet closes it
    EXPECT_EQ(runTask(std::move(sheet)), std::nullopt);

    ModalBottomSheetOptions full;
    full.heightRatio = 1.0;
    full.hideTitle = true;
    auto bare = ModalBottomSheetHelper::modalBottomSheet(nullptr, std::nullopt, bodyWithFields(), full);
    EXPECT_EQ(top()->height(), 720 - 25);
    EXPECT_EQ(inTop<QToolButton>("sheetClose"), nullptr);
    clickMask();
    runTask(std::move(bare));

    ModalBottomSheetOptions popping;
    popping.save = [&] { ++saves; };
    auto popped = ModalBottomSheetHelper::modalBottomSheet(nullptr, QStringLiteral("lblSave"), bodyWithFields(), popping);
    QTest::mouseClick(inTop<QToolButton>("sheetSave"), Qt::LeftButton);
    runTask(std::move(popped));
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(stack()->exists());
}

// ---- Settings rows and safe updates ----------------------------------------------------------

TEST_F(Overlays, SettingsGroupDividersAndAlignedTitles)
{
    for (int rows : {1, 3}) {
        QWidget host;
        ThemeScope::set(&host, darkTheme());
        host.resize(360, 300);
        auto* column = new QVBoxLayout(&host);
        QList<QWidget*> children;
        for (int i = 0; i < rows; ++i) {
            MobileSettingsRow::Options options;
            options.title = QStringLiteral("Row %1").arg(i);
            if (i == 1) {
                options.icon = OverlayKit::kChevronGlyph;
            }
            options.subtitle = i == 2 ? std::optional<QString>(QString()) : std::nullopt;
            children << new MobileSettingsRow(options);
        }
        auto* group = new MobileSettingsGroup(QStringLiteral("Security"), children, &host);
        column->addWidget(group);
        host.show();
        settle();
        EXPECT_EQ(group->dividers().size(), rows - 1);
        for (QWidget* divider : group->dividers()) {
            EXPECT_EQ(divider->mapTo(group->card(), QPoint(0, 0)).x(), 52);
        }
        EXPECT_EQ(qobject_cast<QLabel*>(group->caption())->text(), "SECURITY");
        for (QWidget* child : children) {
            auto* row = static_cast<MobileSettingsRow*>(child);
            EXPECT_EQ(row->titleLabel()->mapTo(row, QPoint(0, 0)).x(), 16 + 20 + 16);
            EXPECT_EQ(row->subtitleLabel(), nullptr); // none, or empty
        }
    }
}

namespace {
QStringList* g_debugLines = nullptr;
void captureDebug(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_debugLines != nullptr) {
        g_debugLines->append(message);
    }
}

class CountingView : public QWidget {
public:
    int changes = 0;
};
} // namespace

TEST(SafeUpdates, ChangesAfterRemovalAreDroppedAndNamed)
{
    auto* view = new CountingView;
    QPointer<QWidget> guard(view);
    SafeConsumerMixin consumer(view, "DesktopVaultView");
    EXPECT_TRUE(SafeSetStateExtension::safeSetState(guard, [&] { ++view->changes; }));
    EXPECT_TRUE(consumer.safeSetState([&] { ++view->changes; }));
    EXPECT_EQ(view->changes, 2);
    EXPECT_EQ(consumer.read<int>([] { return 7; }), 7);
    consumer.markUnmounted();
    QStringList lines;
    g_debugLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
    EXPECT_FALSE(consumer.safeSetState([&] { ++view->changes; }));
    delete view;
    EXPECT_FALSE(SafeSetStateExtension::safeSetState(guard, [] { FAIL() << "applied after removal"; }));
    EXPECT_FALSE(consumer.safeSetState([] { FAIL() << "applied after removal"; }));
    qInstallMessageHandler(previous);
    g_debugLines = nullptr;
    EXPECT_EQ(consumer.read<int>([] { return 7; }), std::nullopt);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString::fromUtf8("\xE2\x9A\xA0\xEF\xB8\x8F Attempted to call `setState()` after unmounting: "
                                          "DesktopVaultView"));
}
