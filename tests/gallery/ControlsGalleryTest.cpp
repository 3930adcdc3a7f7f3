#include "Gallery.h"

#include "core/Clock.h"
#include "core/Translate.h"
#include "core/PreferenceStore.h"
#include "support/ManualTime.h"
#include "ui/Motion.h"
#include "ui/controls/DesktopCustomToggleButtonGroup.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/GlowPulseOnEnable.h"
#include "ui/controls/MultiSelectDropdownMenu.h"
#include "ui/controls/Opacitycon.h"
#include "ui/controls/PortalCallout.h"
#include "ui/controls/ShowcaseAnchor.h"
#include "ui/controls/SingleSelectDropdownMenu.h"
#include "ui/controls/WButton.h"
#include "ui/controls/WDropdown.h"
#include "ui/controls/WIconButton.h"
#include "ui/controls/WPopupMenu.h"
#include "ui/controls/WRefreshButton.h"
#include "ui/controls/WSplitFilledButton.h"
#include "ui/controls/WTooltip.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// English texts, manual time and no motion, for as long as a page renders.
struct PageSetup {
    ManualTime time;
    PageSetup()
    {
        Clock::setInstance(&time.clock);
        Motion::setEnabled(false);
        auto l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
        AppLocalizations::setCurrent(l10n);
    }
    ~PageSetup()
    {
        AppLocalizations::setCurrent(nullptr);
        Motion::reset();
        Clock::setInstance(nullptr);
    }
};

QColor pixelOf(const QImage& image, const QWidget* widget, QPoint local)
{
    return QColor(image.pixel(widget->mapTo(widget->window(), local)));
}

WDropdownMenuEntry entry(const QString& value, const QString& label)
{
    WDropdownMenuEntry e;
    e.value = value;
    e.label = label;
    return e;
}
} // namespace

TEST(ControlsGallery, Buttons)
{
    PageSetup setup;
    Gallery::render(
        QStringLiteral("controls"), QStringLiteral("buttons"),
        [](QWidget* host, const ThemeData&) {
            auto* grid = new QVBoxLayout;
            for (const bool enabled : {true, false}) {
                auto* row = new QHBoxLayout;
                for (const WButtonStyle style : {WButtonStyle::primary, WButtonStyle::secondary, WButtonStyle::tertiary}) {
                    WButtonConfig config;
                    config.text = QStringLiteral("Continue");
                    config.style = style;
                    config.icon = 60075;
                    if (enabled) {
                        config.onPressed = [] {};
                    }
                    auto* b = new WButton(config);
                    b->setObjectName(QStringLiteral("button_%1_%2").arg(int(style)).arg(enabled));
                    row->addWidget(b);
                }
                row->addStretch(1);
                grid->addLayout(row);
            }
            auto* row = new QHBoxLayout;
            WIconButtonConfig icon;
            icon.glyph = 59710;
            icon.tooltip = QStringLiteral("Close");
            icon.onPressed = [] {};
            row->addWidget(new WIconButton(icon));
            WRefreshButtonConfig refresh;
            refresh.onPressed = []() -> QCoro::Task<void> { co_return; };
            row->addWidget(new WRefreshButton(refresh));
            WSplitFilledButtonConfig split;
            split.label = QStringLiteral("Open session");
            split.onPressed = [] {};
            split.menuItems = {new QLabel(QStringLiteral("Open in a new window"))};
            row->addWidget(new WSplitFilledButton(split));
            DesktopCustomToggleButtonGroupConfig toggles;
            toggles.labels = {QStringLiteral("lblCancel"), QStringLiteral("lblAdd")};
            toggles.selectedIndex = 1;
            row->addWidget(new DesktopCustomToggleButtonGroup(toggles));
            OpacityconConfig flag;
            flag.glyph = 59710;
            flag.color = QColor(0xE6, 0x7C, 0x0A);
            row->addWidget(new Opacitycon(flag));
            WButtonConfig glowing;
            glowing.text = QStringLiteral("Continue");
            glowing.onPressed = [] {};
            row->addWidget(new GlowPulseOnEnable(true, new WButton(glowing)));
            row->addStretch(1);
            grid->addLayout(row);
            static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
        },
        {},
        [](QWidget* host, const QImage& image, const ThemeData& theme) {
            const auto* primary = host->findChild<WButton*>(QStringLiteral("button_0_1"));
            ASSERT_NE(primary, nullptr);
            EXPECT_TRUE(near(pixelOf(image, primary, {4, primary->height() / 2}), theme.colors().accentBrand));
        });
}

TEST(ControlsGallery, MenusOpen)
{
    PageSetup setup;
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("prefs.json")));
    ShowcaseRegistry registry(&prefs);
    Gallery::render(
        QStringLiteral("controls"), QStringLiteral("menus"),
        [&registry](QWidget* host, const ThemeData&) {
            host->setMinimumSize(900, 560);
            auto* row = new QHBoxLayout;
            WDropdownConfig single;
            single.label = QStringLiteral("lblName");
            single.isRequired = true;
            single.searchEnabled = true;
            single.hint = QStringLiteral("lblFilter");
            single.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("a"), QStringLiteral("Website")),
                                                       entry(QStringLiteral("b"), QStringLiteral("Credentials")),
                                                       WDropdownSeparator(),
                                                       entry(QStringLiteral("c"), QStringLiteral("Secure note"))};
            auto* dropdown = new WDropdown(single);
            dropdown->setObjectName(QStringLiteral("single"));
            dropdown->setFixedWidth(280);
            row->addWidget(dropdown, 0, Qt::AlignTop);
            auto multiConfig = WDropdown::multiSelect([](const QStringList&) {}, {QStringLiteral("x"), QStringLiteral("y")});
            multiConfig.label = QStringLiteral("lblRemove");
            multiConfig.entries = QList<WDropdownMenuEntry>{entry(QStringLiteral("x"), QStringLiteral("Finance")),
                                                            entry(QStringLiteral("y"), QStringLiteral("Operations")),
                                                            entry(QStringLiteral("z"), QStringLiteral("Support"))};
            auto* multi = new WDropdown(multiConfig);
            multi->setObjectName(QStringLiteral("multi"));
            multi->setFixedWidth(300);
            row->addWidget(multi, 0, Qt::AlignTop);
            auto* target = new QLabel(QStringLiteral("Vault"));
            ShowcaseAnchorConfig anchor;
            anchor.id = ShowcaseId::vault;
            anchor.message = QStringLiteral("AtelionShowcaseBusinessVaultMessage");
            row->addWidget(new ShowcaseAnchor(target, anchor, &registry), 0, Qt::AlignTop);
            auto* tipTarget = new QLabel(QStringLiteral("Hover me"));
            WTooltipConfig tip;
            tip.message = QStringLiteral("A tooltip of a dropdown row");
            auto* tooltip = new WTooltip(tipTarget, tip);
            tooltip->setObjectName(QStringLiteral("tooltip"));
            row->addWidget(tooltip, 0, Qt::AlignTop);
            row->addStretch(1);
            static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
            static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
        },
        [&registry](QWidget* host, const ThemeData&) {
            static_cast<SingleSelectDropdownMenu*>(host->findChild<WDropdown*>(QStringLiteral("single"))->menu())->tapField();
            registry.replay({ShowcaseId::vault});
            auto* tooltip = host->findChild<WTooltip*>(QStringLiteral("tooltip"));
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(tooltip, &enter);
            static_cast<ManualTimerFactory&>(TimerFactory::instance()).advanceMs(600);
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
            return Gallery::Shots();
        },
        [](QWidget* host, const QImage& image, const ThemeData& theme) {
            auto* dropdown = host->findChild<WDropdown*>(QStringLiteral("single"));
            auto* panel = dropdown->menu()->panel();
            ASSERT_TRUE(panel->isVisible());
            const QColor seen = pixelOf(image, panel, {panel->width() / 2, panel->height() - 4});
            EXPECT_TRUE(near(seen, theme.colors().surfaceBase, 6)) << seen.name().toStdString();
            panel->closeQuietly();
        });
}

TEST(ControlsGallery, PopupMenuOpen)
{
    PageSetup setup;
    Gallery::render(
        QStringLiteral("controls"), QStringLiteral("popup-menu"),
        [](QWidget* host, const ThemeData&) {
            host->setMinimumSize(320, 200);
            WPopupMenuConfig config;
            config.items = {new QLabel(QStringLiteral("Copy password")), new QLabel(QStringLiteral("Edit entry"))};
            auto* menu = new WPopupMenu(config);
            menu->setObjectName(QStringLiteral("popup"));
            static_cast<QVBoxLayout*>(host->layout())->addWidget(menu, 0, Qt::AlignLeft | Qt::AlignTop);
            auto* spot = new QWidget;
            spot->setObjectName(QStringLiteral("spot"));
            spot->setFixedSize(1, 1);
            static_cast<QVBoxLayout*>(host->layout())->addWidget(spot, 0, Qt::AlignLeft);
            static_cast<QVBoxLayout*>(host->layout())->addStretch(1);
        },
        [](QWidget* host, const ThemeData&) {
            auto* menu = host->findChild<WPopupMenu*>(QStringLiteral("popup"));
            menu->toggleMenu();
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
            // The menu is a window of its own: its picture goes under the trigger.
            const QImage shot = menu->menu()->grab().toImage();
            menu->menu()->hide();
            auto* spot = host->findChild<QWidget*>(QStringLiteral("spot"));
            return Gallery::Shots{{spot, shot}};
        });
}
