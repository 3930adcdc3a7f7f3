#include "Gallery.h"

#include "core/DialogHelper.h"
#include "core/SmartDialogHelper.h"
#include "core/Translate.h"
#include "support/ManualTime.h"
#include "ui/AppContext.h"
#include "ui/DialogPresenter.h"
#include "ui/DialogStack.h"
#include "ui/FormButtons.h"
#include "ui/LoadingOverlay.h"
#include "ui/MobileSettingsGroup.h"
#include "ui/MobileSettingsRow.h"
#include "ui/ModalBottomSheetHelper.h"
#include "ui/Motion.h"
#include "ui/OverlayKit.h"
#include "ui/SmartDialogPresenter.h"
#include "ui/ThemeHelper.h"
#include "ui/ToastLayer.h"
#include "ui/ToastPresenter.h"
#include "ui/theme/AppTheme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace {
template <typename T>
QCoro::Task<void> drop(QCoro::Task<T> task)
{
    co_await std::move(task);
}

using Pending = std::vector<QCoro::Task<void>>;
using Open = std::function<void(QWidget* window, Pending& pending)>;
using Check = std::function<void(QWidget* window, const QImage& image, const ThemeData& theme)>;

QColor pixelOf(const QImage& image, const QWidget* widget, QPoint local)
{
    return QColor(image.pixel(widget->mapTo(widget->window(), local)));
}

// Shows an overlay over a 560 × 420 page in both themes, grabs the window,
// checks it, and closes what it opened.
void scene(const QString& name, const Open& open, const Check& check = {})
{
    ManualTime time;
    Motion::setEnabled(false);
    auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
    l10n->load();
    AppLocalizations::setCurrent(l10n);
    DialogPresenter dialogs;
    SmartDialogPresenter smart;
    DialogHelper::setPresenter(&dialogs);
    SmartDialogHelper::setPresenter(&smart);
    Pending pending;
    Gallery::render(
        QStringLiteral("overlays"), name,
        [](QWidget* host, const ThemeData&) {
            auto* page = new QLabel(QStringLiteral("The page behind"));
            page->setObjectName(QStringLiteral("page"));
            page->setFixedSize(560, 420);
            page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            host->layout()->addWidget(page);
        },
        [&](QWidget* host, const ThemeData&) {
            AppContext::setMainWindow(host);
            open(host, pending);
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
            return Gallery::Shots();
        },
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            if (check) {
                check(host, image, theme);
            }
            while (DialogStack::of(host)->dismiss()) {
            }
            ToastLayer::of(host)->removeCurrent();
            LoaderPresenter().hideOn(host);
            QCoreApplication::processEvents();
            AppContext::setMainWindow(nullptr);
        });
    DialogHelper::setPresenter(nullptr);
    SmartDialogHelper::setPresenter(nullptr);
    AppLocalizations::setCurrent(nullptr);
    Motion::reset();
}

void toastScene(const QString& name, std::optional<ToastType> type, std::function<QColor(QWidget*)> colour)
{
    scene(
        name,
        [=](QWidget* window, Pending&) {
            FlushbarOptions options;
            options.toastType = type;
            ToastPresenter().showOn(window, QStringLiteral("The entry was saved to the vault."), colour(window),
                                    options);
        },
        [=](QWidget* window, const QImage& image, const ThemeData& theme) {
            auto* card = qobject_cast<ToastCard*>(ToastLayer::of(window)->current());
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(near(pixelOf(image, card, {card->width() - 60, card->height() - 4}), card->look().background));
            EXPECT_TRUE(near(pixelOf(image, card, {2, card->height() / 2}), card->look().bar));
            (void)theme;
        });
}
} // namespace

TEST(OverlayGallery, Toasts)
{
    toastScene("toast-success", std::nullopt, [](QWidget* w) { return ThemeHelper::getSuccessColor(w); });
    toastScene("toast-error", std::nullopt, [](QWidget* w) { return ThemeHelper::getErrorColor(w); });
    toastScene("toast-warning", ToastType::warning, [](QWidget*) { return QColor(Qt::transparent); });
    toastScene("toast-neutral", std::nullopt, [](QWidget* w) { return ThemeHelper::getWarningColor(w); });
}

TEST(OverlayGallery, ConfirmationDialogs)
{
    const auto maskAndCard = [](QWidget* window, const QImage& image, const ThemeData& theme) {
        QWidget* card = DialogStack::of(window)->topCard();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(near(pixelOf(image, window, {2, 2}), seenOver(theme.colors().scrim, theme.scaffoldBackground())));
        EXPECT_TRUE(near(pixelOf(image, card, {10, card->height() - 10}), theme.appTheme->dialog.background));
    };
    scene(
        "confirmation",
        [](QWidget* window, Pending& pending) {
            AtelionDialogOptions options;
            options.content = QStringLiteral("Remove the entry from this vault?");
            pending.push_back(drop(DialogHelper::showAtelionDialog(window, options)));
        },
        maskAndCard);
    scene(
        "confirmation-destructive",
        [](QWidget* window, Pending& pending) {
            AtelionDialogOptions options;
            options.content = QStringLiteral("Delete the entry for good?");
            options.isDestructiveAction = true;
            pending.push_back(drop(DialogHelper::showAtelionDialog(window, options)));
        },
        [&](QWidget* window, const QImage& image, const ThemeData& theme) {
            maskAndCard(window, image, theme);
            auto* ok = DialogStack::of(window)->topCard()->findChild<QPushButton*>(QStringLiteral("dialogOk"));
            EXPECT_TRUE(near(pixelOf(image, ok, {6, ok->height() / 2}), theme.colors().accentDanger400, 6));
        });
    scene("confirmation-custom-actions", [](QWidget* window, Pending& pending) {
        AtelionDialogOptions options;
        options.title = QStringLiteral("Copy the link?");
        options.customActions = {{QStringLiteral("lblClose"), false}, {QStringLiteral("lblSave"), true}};
        pending.push_back(drop(DialogHelper::showAtelionDialog(window, options)));
    });
}

TEST(OverlayGallery, FormDialogsPickersCountdownSheetAndLoader)
{
    scene("edit-dialog", [](QWidget*, Pending& pending) {
        auto body = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(body.get());
        column->addWidget(new QLineEdit(QStringLiteral("Name")));
        column->addWidget(new QLineEdit(QStringLiteral("Address")));
        SmartEditDialogOptions options;
        options.title = QStringLiteral("Edit entry");
        options.primaryCallback = []() -> QCoro::Task<bool> { co_return true; };
        options.buttonLabel = QStringLiteral("lblSave");
        pending.push_back(drop(SmartDialogHelper::showEditDynamic(std::move(body), options)));
    });
    scene("date-picker", [](QWidget* window, Pending& pending) {
        pending.push_back(
            drop(DialogHelper::showAtelionDatePicker(window, QDate(2000, 1, 1), QDate(2024, 5, 17), QDate(2030, 1, 1))));
    });
    scene(
        "month-picker",
        [](QWidget* window, Pending& pending) {
            pending.push_back(drop(
                DialogHelper::showAtelionMonthPicker(window, QDate(2020, 1, 1), QDate(2025, 8, 1), QDate(2030, 1, 1))));
        },
        [](QWidget* window, const QImage& image, const ThemeData&) {
            auto* august = DialogStack::of(window)->topCard()->findChild<QPushButton*>(QStringLiteral("month-8"));
            ASSERT_NE(august, nullptr);
            EXPECT_TRUE(near(pixelOf(image, august, {august->width() / 2, 4}), ThemeHelper::getPrimaryColor(window), 6));
            // A circle, not a rounded bar: the button's ends beside the name stay unfilled.
            EXPECT_FALSE(near(pixelOf(image, august, {6, august->height() / 2}), ThemeHelper::getPrimaryColor(window), 6));
        });
    scene("launch-countdown", [](QWidget* window, Pending& pending) {
        pending.push_back(drop(DialogHelper::showLaunchCountdown(window, [] {})));
    });
    scene(
        "bottom-sheet",
        [](QWidget* window, Pending& pending) {
            auto body = std::make_unique<QLabel>(QStringLiteral("Choose a vault"));
            ModalBottomSheetOptions options;
            options.save = [] {};
            pending.push_back(drop(
                ModalBottomSheetHelper::modalBottomSheet(window, QStringLiteral("lblSave"), std::move(body), options)));
        },
        [](QWidget* window, const QImage& image, const ThemeData&) {
            QWidget* sheet = DialogStack::of(window)->topCard();
            EXPECT_TRUE(near(pixelOf(image, sheet, {4, sheet->height() - 4}),
                             ThemeHelper::getPlatformBackgroundColor(window)));
        });
    scene(
        "loader",
        [](QWidget* window, Pending&) { LoaderPresenter().showOn(window, true); },
        [](QWidget* window, const QImage& image, const ThemeData& theme) {
            EXPECT_TRUE(near(pixelOf(image, window, {2, 2}), seenOver(QColor(0, 0, 0, 0x8A), theme.scaffoldBackground())));
        });
}

TEST(OverlayGallery, SettingsRowsAndFooter)
{
    Gallery::render(QStringLiteral("overlays"), QStringLiteral("settings-group"), [](QWidget* host, const ThemeData&) {
        QList<QWidget*> rows;
        MobileSettingsRow::Options lock;
        lock.icon = OverlayKit::kChevronGlyph;
        lock.title = QStringLiteral("Auto lock");
        lock.subtitle = QStringLiteral("After 5 minutes of inactivity");
        lock.trailing = new MobileSettingsValue(QStringLiteral("5 minutes"), true);
        lock.onTap = [] {};
        rows << new MobileSettingsRow(lock);
        MobileSettingsRow::Options plain;
        plain.title = QStringLiteral("Language");
        plain.trailing = new MobileSettingsValue(QStringLiteral("English (United States) and more"), false);
        rows << new MobileSettingsRow(plain);
        MobileSettingsRow::Options third;
        third.title = QStringLiteral("About");
        rows << new MobileSettingsRow(third);
        auto* group = new MobileSettingsGroup(QStringLiteral("Security"), rows);
        group->setFixedWidth(360);
        host->layout()->addWidget(group);
        host->layout()->addWidget(new HavingTroubleLoginFooter([] {}));
        host->layout()->addWidget(new FormDivider(true));
    });
}
