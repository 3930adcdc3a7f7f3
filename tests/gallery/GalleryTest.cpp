#include "Gallery.h"

#include "ui/GlyphIconEngine.h"
#include "ui/GlyphTable.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/StyleSheetBuilder.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
enum class State { normal, hovered, pressed, disabled };
const State kStates[] = {State::normal, State::hovered, State::pressed, State::disabled};

const char* stateName(State s)
{
    switch (s) {
    case State::normal:
        return "normal";
    case State::hovered:
        return "hovered";
    case State::pressed:
        return "pressed";
    case State::disabled:
        return "disabled";
    }
    return "";
}

WidgetStates statesOf(State s)
{
    switch (s) {
    case State::hovered:
        return WidgetState::hovered;
    case State::pressed:
        return WidgetState::pressed | WidgetState::hovered; // a press happens under the pointer
    case State::disabled:
        return WidgetState::disabled;
    case State::normal:
        break;
    }
    return WidgetState::none;
}

// Puts a button into a state the way the pointer does (moved over it, then
// pressed; a disabled button gets both too, to show they change nothing) and
// returns a shot of it in that state.
QImage shootInState(QPushButton* button, State s)
{
    if (s == State::disabled) {
        button->setEnabled(false);
    }
    const QPoint centre = button->rect().center();
    if (s != State::normal) {
        QTest::mouseMove(button, centre);
    }
    if (s == State::pressed || s == State::disabled) {
        QTest::mousePress(button, Qt::LeftButton, {}, centre);
    }
    const QImage shot = button->grab().toImage();
    if (s == State::pressed || s == State::disabled) {
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    }
    return shot;
}

QColor at(const QImage& image, const QWidget* widget, QPoint local)
{
    return QColor(image.pixel(widget->mapTo(widget->window(), local)));
}

// Whether any pixel of a rectangle is near the colour (text strokes).
bool anyNear(const QImage& image, const QWidget* widget, QRect local, QColor colour, int tolerance)
{
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    for (int y = local.top(); y <= local.bottom(); ++y) {
        for (int x = local.left(); x <= local.right(); ++x) {
            if (near(QColor(image.pixel(origin + QPoint(x, y))), colour, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

std::string describe(const QColor& seen, const QColor& expected)
{
    return seen.name().toStdString() + " seen, " + expected.name().toStdString() + " expected";
}

// The top edge of a button is its border; three pixels in, its background.
void expectButton(const QImage& image, const QPushButton* b, const ButtonStyle& style, WidgetStates states,
                  const QColor& page)
{
    const QColor background = seenOver(style.effectiveBackground(states).value_or(QColor(0, 0, 0, 0)), page);
    const QColor seenBackground = at(image, b, {b->width() / 2, 3});
    EXPECT_TRUE(near(seenBackground, background)) << describe(seenBackground, background);
    // The top row is the border line. Only an opaque line covers it whole: a
    // translucent one lies on a half-covered edge, so those are checked on the rules.
    if (const auto line = style.border.resolve(states); line && line->alpha() == 255) {
        const QColor seenBorder = at(image, b, {b->width() / 2, 0});
        EXPECT_TRUE(near(seenBorder, *line, 4)) << describe(seenBorder, *line);
    }
    if (const auto fg = style.foreground.resolve(states)) {
        EXPECT_TRUE(anyNear(image, b, b->rect().adjusted(4, 4, -4, -4), seenOver(*fg, background), 24));
    }
}
} // namespace

TEST(Gallery, Swatches)
{
    const auto& tokens = WSemanticColors::tokens();
    Gallery::render(
        QStringLiteral("theme"), QStringLiteral("swatches"),
        [&](QWidget* host, const ThemeData& theme) {
            auto* grid = new QGridLayout;
            grid->setSpacing(4);
            for (int i = 0; i < WSemanticColors::kCount; ++i) {
                auto* swatch = new QLabel(QString::fromLatin1(tokens[i].name));
                swatch->setObjectName(QString::fromLatin1(tokens[i].name));
                swatch->setFixedSize(170, 28);
                swatch->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
                swatch->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; font-size: 10px; "
                                                     "padding-left: 4px; }")
                                          .arg(StyleSheetBuilder::css(theme.colors().at(i)),
                                               theme.colors().at(i).lightness() < 140 && theme.colors().at(i).alpha() > 128
                                                   ? QStringLiteral("#FFFFFF")
                                                   : QStringLiteral("#0D0D0D")));
                grid->addWidget(swatch, i / 6, i % 6);
            }
            static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
        },
        {},
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            const QColor page = theme.scaffoldBackground();
            for (int i = 0; i < WSemanticColors::kCount; ++i) {
                const auto* swatch = host->findChild<QLabel*>(QString::fromLatin1(tokens[i].name));
                const QColor expected = seenOver(theme.colors().at(i), page);
                const QColor seen = at(image, swatch, {160, 3});
                EXPECT_TRUE(near(seen, expected)) << tokens[i].name << ": " << describe(seen, expected);
            }
        });
}

TEST(Gallery, ButtonMatrixKindSizeVariantByState)
{
    Gallery::render(
        QStringLiteral("buttons"), QStringLiteral("matrix"),
        [&](QWidget* host, const ThemeData&) {
            auto* grid = new QGridLayout;
            grid->setHorizontalSpacing(12);
            grid->setVerticalSpacing(6);
            for (State s : kStates) {
                grid->addWidget(new QLabel(QString::fromLatin1(stateName(s))), 0, static_cast<int>(s) + 1);
            }
            int row = 1;
            for (const ButtonSlot& slot : StyleSheetBuilder::buttonSlots()) {
                grid->addWidget(new QLabel(slot.name()), row, 0);
                for (State s : kStates) {
                    auto* button = new QPushButton(Gallery::text(QStringLiteral("lblSave")));
                    button->setObjectName(slot.name() + QLatin1Char('/') + QLatin1String(stateName(s)));
                    slot.applyTo(button);
                    grid->addWidget(button, row, static_cast<int>(s) + 1, Qt::AlignLeft | Qt::AlignVCenter);
                }
                ++row;
            }
            static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
        },
        [&](QWidget* host, const ThemeData&) {
            Gallery::Shots shots;
            for (const ButtonSlot& slot : StyleSheetBuilder::buttonSlots()) {
                for (State s : kStates) {
                    auto* b = host->findChild<QPushButton*>(slot.name() + QLatin1Char('/') + QLatin1String(stateName(s)));
                    shots.append({b, shootInState(b, s)});
                }
            }
            return shots;
        },
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            for (const ButtonSlot& slot : StyleSheetBuilder::buttonSlots()) {
                const ButtonStyle* style = StyleSheetBuilder::buttonStyle(*theme.appTheme, slot);
                ASSERT_NE(style, nullptr);
                for (State s : kStates) {
                    const QString name = slot.name() + QLatin1Char('/') + QLatin1String(stateName(s));
                    SCOPED_TRACE(name.toStdString());
                    const auto* b = host->findChild<QPushButton*>(name);
                    expectButton(image, b, *style, statesOf(s), theme.scaffoldBackground());
                    EXPECT_GE(b->width(), style->minimumSize.width());
                    EXPECT_GE(b->height(), style->minimumSize.height());
                    EXPECT_LE(b->height(), style->minimumSize.height() + 2);
                    EXPECT_EQ(b->font().pixelSize(), static_cast<int>(style->textStyle.fontSize));
                }
            }
        });
}

TEST(Gallery, NamedButtonAndCheckboxCases)
{
    const struct {
        const char* name;
        ButtonSlot slot;
        State state;
    } buttons[] = {
        {"destructive disabled", {ButtonKind::destructive}, State::disabled},
        {"filled pressed", {ButtonKind::filled}, State::pressed},
        {"outlined disabled", {ButtonKind::outlined}, State::disabled},
        {"outlined enabled", {ButtonKind::outlined}, State::normal},
        {"small", {ButtonKind::filled, ButtonSize::Small}, State::normal},
        {"large", {ButtonKind::filled, ButtonSize::Large}, State::normal},
    };
    Gallery::render(
        QStringLiteral("buttons"), QStringLiteral("cases"),
        [&](QWidget* host, const ThemeData&) {
            auto* row = new QHBoxLayout;
            for (const auto& c : buttons) {
                auto* b = new QPushButton(Gallery::text(QStringLiteral("lblDelete")));
                b->setObjectName(QString::fromLatin1(c.name));
                c.slot.applyTo(b);
                row->addWidget(b);
            }
            const struct {
                const char* name;
                bool checked;
                bool error;
                bool enabled;
            } boxes[] = {{"checked", true, false, true},
                         {"checked error", true, true, true},
                         {"unchecked error", false, true, true},
                         {"checked disabled", true, false, false},
                         {"switch on", true, false, true}};
            for (const auto& b : boxes) {
                auto* box = new QCheckBox(QString::fromLatin1(b.name));
                box->setObjectName(QString::fromLatin1(b.name));
                box->setChecked(b.checked);
                box->setProperty("error", b.error);
                box->setEnabled(b.enabled);
                if (QString::fromLatin1(b.name).startsWith(QLatin1String("switch"))) {
                    box->setProperty("kind", QStringLiteral("switch"));
                }
                row->addWidget(box);
            }
            static_cast<QVBoxLayout*>(host->layout())->addLayout(row);
        },
        [&](QWidget* host, const ThemeData&) {
            Gallery::Shots shots;
            for (const auto& c : buttons) {
                auto* b = host->findChild<QPushButton*>(QString::fromLatin1(c.name));
                shots.append({b, shootInState(b, c.state)});
            }
            return shots;
        },
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            const WSemanticColors& c = theme.colors();
            const QColor page = theme.scaffoldBackground();
            auto button = [&](const char* name) { return host->findChild<QPushButton*>(QString::fromLatin1(name)); };
            auto expectAt = [&](const QWidget* w, QPoint p, const QColor& expected, int tolerance = 3) {
                const QColor seen = at(image, w, p);
                EXPECT_TRUE(near(seen, expected, tolerance)) << describe(seen, expected);
            };
            const QPushButton* b = button("destructive disabled");
            expectAt(b, {b->width() / 2, 3}, c.fillDisabled);
            EXPECT_TRUE(anyNear(image, b, b->rect().adjusted(4, 4, -4, -4), c.textDisabled, 24));
            b = button("filled pressed");
            expectAt(b, {b->width() / 2, 3}, seenOver(c.overlayBrandPressed, c.accentBrand500));
            b = button("outlined disabled");
            expectAt(b, {b->width() / 2, 3}, c.fillDisabled);
            EXPECT_EQ(theme.appTheme->outlined.border.resolve(WidgetState::disabled), c.borderDisabled);
            b = button("outlined enabled");
            expectAt(b, {b->width() / 2, 3}, page); // no background of its own
            expectAt(b, {b->width() / 2, 0}, c.borderDefault, 4);
            for (const auto& [name, minimum, text] :
                 {std::tuple{"small", QSize(50, 26), 12}, std::tuple{"outlined enabled", QSize(80, 34), 14},
                  std::tuple{"large", QSize(100, 44), 16}}) {
                SCOPED_TRACE(name);
                EXPECT_GE(button(name)->width(), minimum.width());
                EXPECT_GE(button(name)->height(), minimum.height());
                EXPECT_LE(button(name)->height(), minimum.height() + 2); // the line height may add a pixel
                EXPECT_EQ(button(name)->font().pixelSize(), text);
            }

            // The indicator is the first square of the check box.
            auto indicatorShows = [&](const char* name, const QColor& colour) {
                const auto* box = host->findChild<QCheckBox*>(QString::fromLatin1(name));
                return anyNear(image, box, QRect(0, 0, 20, box->height()), colour, 6);
            };
            EXPECT_TRUE(indicatorShows("checked", c.accentBrand));
            EXPECT_TRUE(indicatorShows("checked error", c.accentDanger400));
            EXPECT_FALSE(indicatorShows("checked", c.accentDanger400));
            EXPECT_FALSE(indicatorShows("unchecked error", c.accentDanger400)); // no fill of its own
            EXPECT_TRUE(indicatorShows("checked disabled", c.fillDisabled));
            EXPECT_TRUE(indicatorShows("switch on", c.accentBrand));
        });
}

TEST(Gallery, TextFieldDecorationStates)
{
    const struct {
        const char* name;
        bool disabled;
        bool error;
    } fields[] = {{"focused", false, false}, {"enabled", false, false}, {"disabled", true, false},
                  {"error", false, true}, {"focused error", false, true}};
    Gallery::render(
        QStringLiteral("inputs"), QStringLiteral("text-field"),
        [&](QWidget* host, const ThemeData&) {
            for (const auto& f : fields) {
                auto* edit = new QLineEdit;
                edit->setObjectName(QString::fromLatin1(f.name));
                edit->setPlaceholderText(Gallery::text(QStringLiteral("lblFilter")));
                edit->setEnabled(!f.disabled);
                edit->setProperty("error", f.error);
                edit->setFixedWidth(260);
                host->layout()->addWidget(edit);
            }
        },
        [&](QWidget* host, const ThemeData&) {
            // One field holds the focus at a time: shoot the focused error field alone.
            auto* focusedError = host->findChild<QLineEdit*>(QStringLiteral("focused error"));
            focusedError->setFocus();
            QCoreApplication::processEvents();
            Gallery::Shots shots{{focusedError, focusedError->grab().toImage()}};
            host->findChild<QLineEdit*>(QStringLiteral("focused"))->setFocus();
            QCoreApplication::processEvents();
            return shots;
        },
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            const WSemanticColors& c = theme.colors();
            const struct {
                const char* name;
                QColor border;
            } expected[] = {{"focused", c.borderFocus},
                            {"enabled", c.borderDefault},
                            {"error", c.borderDanger},
                            {"focused error", c.borderDefault}};
            for (const auto& e : expected) {
                SCOPED_TRACE(e.name);
                const auto* edit = host->findChild<QLineEdit*>(QString::fromLatin1(e.name));
                const QColor border = at(image, edit, {edit->width() / 2, 0});
                const QColor fill = at(image, edit, {edit->width() - 6, edit->height() / 2});
                EXPECT_TRUE(near(border, e.border, 4)) << describe(border, e.border);
                EXPECT_TRUE(near(fill, c.fillInput)) << describe(fill, c.fillInput);
                EXPECT_EQ(edit->palette().color(QPalette::PlaceholderText), c.textTertiary);
            }
            // The disabled line is translucent on a half-covered edge: checked on the rule.
            const auto* disabled = host->findChild<QLineEdit*>(QStringLiteral("disabled"));
            EXPECT_TRUE(near(at(image, disabled, {disabled->width() - 6, disabled->height() / 2}), c.fillInput));
            EXPECT_TRUE(StyleSheetBuilder::build(theme).contains(
                QStringLiteral("QTextEdit[decoration=\"desktop\"]:disabled { border-color: %1; }")
                    .arg(StyleSheetBuilder::css(c.borderDisabled))));
        });
    // The decoration a desktop field starts from.
    for (bool dark : {true, false}) {
        QWidget w;
        const ThemeData theme = Gallery::theme(dark);
        ThemeScope::set(&w, theme);
        const TextFieldDecoration d = ThemeHelper::desktopTextFieldDecoration(&w);
        EXPECT_EQ(d.hintColor, theme.colors().textTertiary);
        EXPECT_EQ(d.hintSize, 14);
        EXPECT_EQ(d.contentPadding, QMarginsF(12, 14.5, 12, 14.5));
        EXPECT_EQ(d.radius, 8);
        EXPECT_EQ(d.hoverColor.alpha(), 0);
    }
}

TEST(Gallery, BannerColours)
{
    using Lookup = QColor (*)(const QWidget*);
    const struct {
        const char* name;
        Lookup bar;
        Lookup background;
    } banners[] = {
        {"expired", &ThemeHelper::getExpiredBannerBarColor, &ThemeHelper::getExpiredBannerBackgroundColor},
        {"broken", &ThemeHelper::getBrokenBannerBarColor, &ThemeHelper::getBrokenBannerBackgroundColor},
        {"warning", &ThemeHelper::getWarningBannerBarColor, &ThemeHelper::getWarningBannerBackgroundColor},
        {"archived", &ThemeHelper::getArchivedBannerBarColor, &ThemeHelper::getArchivedBannerBackgroundColor},
        {"disabled", &ThemeHelper::getDisabledBannerBarColor, &ThemeHelper::getDisabledBannerBackgroundColor},
        {"pending check-out", &ThemeHelper::getPendingCheckoutBannerBarColor,
         &ThemeHelper::getPendingCheckoutBannerBackgroundColor},
        {"temporary access", &ThemeHelper::getTempAccessBannerBorderColor, &ThemeHelper::getTempAccessBannerColor},
    };
    Gallery::render(
        QStringLiteral("banners"), QStringLiteral("status"),
        [&](QWidget* host, const ThemeData& theme) {
            for (const auto& banner : banners) {
                auto* row = new QLabel(QString::fromLatin1(banner.name));
                row->setObjectName(QString::fromLatin1(banner.name));
                row->setFixedSize(320, 36);
                row->setIndent(14);
                row->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border-left: 6px solid %2; "
                                                  "color: %3; }")
                                       .arg(banner.background(host).name(), banner.bar(host).name(),
                                            theme.colors().textStrong.name()));
                host->layout()->addWidget(row);
            }
        },
        {},
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            QWidget context;
            ThemeScope::set(&context, theme);
            for (const auto& banner : banners) {
                SCOPED_TRACE(banner.name);
                const auto* row = host->findChild<QLabel*>(QString::fromLatin1(banner.name));
                EXPECT_TRUE(near(at(image, row, {2, 18}), banner.bar(&context)));
                EXPECT_TRUE(near(at(image, row, {310, 18}), banner.background(&context)));
            }
        });
}

TEST(Gallery, GlyphSheet)
{
    const auto glyphs = GlyphTable::all();
    Gallery::render(
        QStringLiteral("glyphs"), QStringLiteral("sheet"),
        [&](QWidget* host, const ThemeData& theme) {
            auto* grid = new QGridLayout;
            grid->setSpacing(6);
            for (size_t i = 0; i < glyphs.size(); ++i) {
                auto* cell = new QLabel;
                cell->setObjectName(QString::fromLatin1(glyphs[i].name) + QString::number(i));
                cell->setFixedSize(28, 28);
                cell->setPixmap(GlyphIconEngine::icon(glyphs[i].role, theme.colors().iconPrimary).pixmap(24, 24));
                cell->setAlignment(Qt::AlignCenter);
                grid->addWidget(cell, static_cast<int>(i / 12), static_cast<int>(i % 12));
            }
            static_cast<QVBoxLayout*>(host->layout())->addLayout(grid);
        },
        {},
        [&](QWidget* host, const QImage& image, const ThemeData& theme) {
            for (size_t i = 0; i < glyphs.size(); ++i) {
                const auto* cell =
                    host->findChild<QLabel*>(QString::fromLatin1(glyphs[i].name) + QString::number(i));
                int inked = 0;
                for (int y = 0; y < cell->height(); ++y) {
                    for (int x = 0; x < cell->width(); ++x) {
                        inked += near(at(image, cell, {x, y}), theme.colors().iconPrimary, 20) ? 1 : 0;
                    }
                }
                EXPECT_GT(inked, 8) << glyphs[i].name;
            }
        });
}

TEST(Gallery, OurImagesLoadFromResources)
{
    for (const char* path : {":/images/svg/tamsel_icon_dark.svg", ":/images/svg/tamsel_icon_light.svg",
                             ":/images/svg/atelion_logo_shadow.svg", ":/images/relax.png"}) {
        QImageReader reader(QString::fromLatin1(path));
        EXPECT_FALSE(reader.read().isNull()) << path << ": " << reader.errorString().toStdString();
    }
    Gallery::render(QStringLiteral("images"), QStringLiteral("assets"), [](QWidget* host, const ThemeData& theme) {
        auto* logo = new QLabel;
        logo->setPixmap(QIcon(theme.isDark() ? QStringLiteral(":/images/svg/tamsel_icon_dark.svg")
                                             : QStringLiteral(":/images/svg/tamsel_icon_light.svg"))
                            .pixmap(64, 64));
        host->layout()->addWidget(logo);
        auto* shadow = new QLabel;
        shadow->setPixmap(QIcon(QStringLiteral(":/images/svg/atelion_logo_shadow.svg")).pixmap(160, 48));
        host->layout()->addWidget(shadow);
        auto* relax = new QLabel;
        relax->setPixmap(QPixmap(QStringLiteral(":/images/relax.png")));
        host->layout()->addWidget(relax);
    });
}
