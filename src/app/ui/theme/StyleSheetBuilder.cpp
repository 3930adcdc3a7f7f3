#include "ui/theme/StyleSheetBuilder.h"

#include "ui/GlyphTable.h"
#include "ui/theme/StyleImageCache.h"

#include <QWidget>

namespace {
using S = WidgetState;

const char* kindName(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::filled:
        return "filled";
    case ButtonKind::elevated:
        return "elevated";
    case ButtonKind::outlined:
        return "outlined";
    case ButtonKind::text:
        return "text";
    case ButtonKind::destructive:
        return "destructive";
    }
    return "filled";
}

const char* sizeName(ButtonSize size)
{
    switch (size) {
    case ButtonSize::Small:
        return "small";
    case ButtonSize::Large:
        return "large";
    case ButtonSize::Medium:
        break;
    }
    return "medium";
}

const char* variantName(ButtonVariant variant)
{
    switch (variant) {
    case ButtonVariant::secondary:
        return "secondary";
    case ButtonVariant::onboarding:
        return "onboarding";
    case ButtonVariant::secondaryOnboarding:
        return "secondaryOnboarding";
    case ButtonVariant::link:
        return "link";
    case ButtonVariant::destructive:
        return "destructive";
    case ButtonVariant::none:
        break;
    }
    return "";
}

QString selector(const ButtonSlot& slot)
{
    QString s = QStringLiteral("QPushButton[kind=\"%1\"]").arg(QLatin1String(kindName(slot.kind)));
    if (slot.size != ButtonSize::Medium) {
        s += QStringLiteral("[buttonSize=\"%1\"]").arg(QLatin1String(sizeName(slot.size)));
    }
    if (slot.variant != ButtonVariant::none) {
        s += QStringLiteral("[variant=\"%1\"]").arg(QLatin1String(variantName(slot.variant)));
    }
    return s;
}

// The declarations of one state of a button.
QString buttonState(const ButtonStyle& style, WidgetStates states)
{
    const auto background = style.effectiveBackground(states);
    const auto foreground = style.foreground.resolve(states);
    const auto border = style.border.resolve(states);
    QString out = QStringLiteral("background-color: %1; border: 1px solid %2;")
                      .arg(StyleSheetBuilder::css(background), StyleSheetBuilder::css(border));
    if (foreground) {
        out += QStringLiteral(" color: %1;").arg(StyleSheetBuilder::css(foreground));
    }
    if (style.underlineOnHover) {
        out += (states & S::hovered) ? QStringLiteral(" text-decoration: underline;")
                                     : QStringLiteral(" text-decoration: none;");
    }
    return out;
}

// Every state of a button under one selector. The states exclude each other,
// so the rule order of the theme (disabled, then pressed, then hovered) is the
// rules' own, not the style sheet's specificity.
QString buttonRules(const QString& sel, const ButtonStyle& style)
{
    const int border = 1;
    QString out;
    out += QStringLiteral("%1 { border-radius: %2px; padding: %3px %4px; min-width: %5px; min-height: %6px; "
                          "font-size: %7px; font-weight: %8; }\n")
               .arg(sel)
               .arg(style.radius)
               .arg(style.paddingVertical)
               .arg(style.paddingHorizontal)
               .arg(std::max(0, style.minimumSize.width() - 2 * (style.paddingHorizontal + border)))
               .arg(std::max(0, style.minimumSize.height() - 2 * (style.paddingVertical + border)))
               .arg(static_cast<int>(style.textStyle.fontSize))
               .arg(style.textStyle.weight);
    out += QStringLiteral("%1:disabled { %2 }\n").arg(sel, buttonState(style, S::disabled));
    out += QStringLiteral("%1:enabled:pressed:hover { %2 }\n").arg(sel, buttonState(style, S::pressed | S::hovered));
    out += QStringLiteral("%1:enabled:pressed:!hover { %2 }\n").arg(sel, buttonState(style, S::pressed));
    out += QStringLiteral("%1:enabled:!pressed:hover { %2 }\n").arg(sel, buttonState(style, S::hovered));
    out += QStringLiteral("%1:enabled:!pressed:!hover { %2 }\n").arg(sel, buttonState(style, S::none));
    return out;
}

QByteArray checkSvg(const QColor& fill, const QColor& mark)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='18' height='18' viewBox='0 0 18 18'>"
                          "<rect x='0' y='0' width='18' height='18' rx='4' fill='%1' fill-opacity='%2'/>"
                          "<path d='M4 9.5 L7.5 13 L14 5.5' fill='none' stroke='%3' stroke-opacity='%4' "
                          "stroke-width='2.2' stroke-linecap='round' stroke-linejoin='round'/></svg>")
        .arg(fill.name(QColor::HexRgb))
        .arg(fill.alphaF())
        .arg(mark.name(QColor::HexRgb))
        .arg(mark.alphaF())
        .toUtf8();
}

QByteArray switchSvg(const QColor& track, const QColor& thumb, bool on)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='36' height='20' viewBox='0 0 36 20'>"
                          "<rect x='0' y='0' width='36' height='20' rx='10' fill='%1' fill-opacity='%2'/>"
                          "<circle cx='%3' cy='10' r='7' fill='%4' fill-opacity='%5'/></svg>")
        .arg(track.name(QColor::HexRgb))
        .arg(track.alphaF())
        .arg(on ? 26 : 10)
        .arg(thumb.name(QColor::HexRgb))
        .arg(thumb.alphaF())
        .toUtf8();
}

QString url(const QString& path)
{
    return QStringLiteral("url(\"%1\")").arg(path);
}

QString checkboxRules(const CheckboxStyle& box, const WSemanticColors& c)
{
    auto image = [&](WidgetStates states) {
        const QColor fill = box.fill.resolve(states).value_or(QColor(0, 0, 0, 0));
        const QColor mark = box.check.resolve(states).value_or(QColor(Qt::white));
        return url(StyleImageCache::svgFile(checkSvg(fill, mark)));
    };
    QString out;
    out += QStringLiteral("QCheckBox { spacing: 8px; }\n");
    out += QStringLiteral("QCheckBox::indicator { width: 18px; height: 18px; border-radius: %1px; }\n").arg(box.radius);
    out += QStringLiteral("QCheckBox::indicator:unchecked { border: 1px solid %1; background-color: transparent; }\n")
               .arg(StyleSheetBuilder::css(c.borderStrong));
    out += QStringLiteral("QCheckBox::indicator:unchecked:hover { background-color: %1; }\n")
               .arg(StyleSheetBuilder::css(box.overlay.resolve(S::hovered)));
    out += QStringLiteral("QCheckBox::indicator:unchecked:disabled { border: 1px solid %1; background-color: %2; }\n")
               .arg(StyleSheetBuilder::css(c.borderDisabled), StyleSheetBuilder::css(box.fill.resolve(S::disabled)));
    out += QStringLiteral("QCheckBox::indicator:checked { border: none; image: %1; }\n").arg(image(S::selected));
    out += QStringLiteral("QCheckBox[error=\"true\"]::indicator:checked { image: %1; }\n")
               .arg(image(S::selected | S::error));
    out += QStringLiteral("QCheckBox::indicator:checked:disabled, QCheckBox[error=\"true\"]::indicator:checked:disabled "
                          "{ image: %1; }\n")
               .arg(image(S::selected | S::disabled));
    return out;
}

QString switchRules(const SwitchStyle& sw)
{
    auto face = [&](WidgetStates states, bool on) {
        const QColor track = sw.track.resolve(states).value_or(QColor(0, 0, 0, 0));
        const QColor thumb = sw.thumb.resolve(states).value_or(QColor(Qt::white));
        return url(StyleImageCache::svgFile(switchSvg(track, thumb, on)));
    };
    QString out;
    out += QStringLiteral("QCheckBox[kind=\"switch\"]::indicator { width: 36px; height: 20px; border: none; "
                          "background-color: transparent; }\n");
    out += QStringLiteral("QCheckBox[kind=\"switch\"]::indicator:unchecked { image: %1; }\n").arg(face(S::none, false));
    out += QStringLiteral("QCheckBox[kind=\"switch\"]::indicator:checked { image: %1; }\n").arg(face(S::selected, true));
    out += QStringLiteral("QCheckBox[kind=\"switch\"]::indicator:unchecked:disabled { image: %1; }\n")
               .arg(face(S::disabled, false));
    out += QStringLiteral("QCheckBox[kind=\"switch\"]::indicator:checked:disabled { image: %1; }\n")
               .arg(face(S::disabled | S::selected, true));
    return out;
}

QString textFieldRules(const WSemanticColors& c)
{
    const QString fields = QStringLiteral("QLineEdit, QPlainTextEdit[decoration=\"desktop\"], QTextEdit[decoration=\"desktop\"]");
    QString out;
    // 14.5 above and below in the design: 14 and 15 keep the same total height.
    // The text and hint colours come from the application palette: a style-sheet
    // colour would also turn the hint into a faded text colour.
    out += QStringLiteral("%1 { background-color: %2; border: 1px solid %3; border-radius: 8px; "
                          "padding: 14px 12px 15px 12px; selection-background-color: %4; }\n")
               .arg(fields, StyleSheetBuilder::css(c.fillInput), StyleSheetBuilder::css(c.borderDefault),
                    StyleSheetBuilder::css(c.accentBrand));
    out += QStringLiteral("QLineEdit:focus, QPlainTextEdit[decoration=\"desktop\"]:focus, "
                          "QTextEdit[decoration=\"desktop\"]:focus { border-color: %1; }\n")
               .arg(StyleSheetBuilder::css(c.borderFocus));
    out += QStringLiteral("QLineEdit:disabled, QPlainTextEdit[decoration=\"desktop\"]:disabled, "
                          "QTextEdit[decoration=\"desktop\"]:disabled { border-color: %1; }\n")
               .arg(StyleSheetBuilder::css(c.borderDisabled));
    out += QStringLiteral("QLineEdit[error=\"true\"], QPlainTextEdit[error=\"true\"], QTextEdit[error=\"true\"] "
                          "{ border-color: %1; }\n")
               .arg(StyleSheetBuilder::css(c.borderDanger));
    out += QStringLiteral("QLineEdit[error=\"true\"]:focus, QPlainTextEdit[error=\"true\"]:focus, "
                          "QTextEdit[error=\"true\"]:focus { border-color: %1; }\n")
               .arg(StyleSheetBuilder::css(c.borderDefault));
    out += QStringLiteral("QLineEdit[dense=\"true\"] { padding: 4px 8px; }\n");
    return out;
}

QString menuRules(const ThemeData& theme)
{
    const AppTheme& t = *theme.appTheme;
    const WSemanticColors& c = theme.colors();
    const GlyphTable::Glyph arrow =
        GlyphTable::forCodePoint(t.menu.submenuGlyph).value_or(GlyphTable::of(IconRole::submenu));
    QString out;
    out += QStringLiteral("QMenu { background-color: %1; border: 1px solid %2; border-radius: %3px; "
                          "padding: %4px %5px; }\n")
               .arg(StyleSheetBuilder::css(t.menu.background), StyleSheetBuilder::css(t.menu.borderColor))
               .arg(t.menu.radius)
               .arg(std::max(t.menu.paddingVertical, 4))
               .arg(t.menu.paddingHorizontal);
    out += QStringLiteral("QMenu::item { color: %1; padding: 6px 24px 6px 12px; border-radius: %2px; "
                          "font-size: %3px; background-color: transparent; }\n")
               .arg(StyleSheetBuilder::css(c.textPrimary))
               .arg(t.menuButton.radius)
               .arg(static_cast<int>(t.menuButton.textStyle.fontSize));
    out += QStringLiteral("QMenu::item:selected { background-color: %1; }\n")
               .arg(StyleSheetBuilder::css(t.menuButton.overlay));
    out += QStringLiteral("QMenu::item:disabled { color: %1; }\n").arg(StyleSheetBuilder::css(c.textDisabled));
    out += QStringLiteral("QMenu::separator { height: 1px; background-color: %1; margin: 4px 0; }\n")
               .arg(StyleSheetBuilder::css(c.borderDivider));
    out += QStringLiteral("QMenu::right-arrow { image: %1; width: %2px; height: %2px; }\n")
               .arg(url(StyleImageCache::glyphFile(arrow, c.iconSecondary, t.menu.submenuGlyphSize)))
               .arg(t.menu.submenuGlyphSize);
    return out;
}

QString tileRules(const QString& sel, const ListTileTheme& tile, const WSemanticColors& c)
{
    QString out;
    out += QStringLiteral("%1::item { color: %2; border-radius: %3px; padding: %4px %5px %6px %7px; %8 %9 }\n")
               .arg(sel, StyleSheetBuilder::css(tile.textColor.isValid() ? tile.textColor : tile.titleColor))
               .arg(tile.radius)
               .arg(tile.contentPadding.top())
               .arg(tile.contentPadding.right())
               .arg(tile.contentPadding.bottom())
               .arg(tile.contentPadding.left())
               .arg(tile.tileColor ? QStringLiteral("background-color: %1;").arg(StyleSheetBuilder::css(tile.tileColor))
                                   : QString())
               .arg(tile.minTileHeight > 0 ? QStringLiteral("min-height: %1px;").arg(tile.minTileHeight) : QString());
    out += QStringLiteral("%1::item:hover { background-color: %2; }\n")
               .arg(sel, StyleSheetBuilder::css(c.overlayHover));
    out += QStringLiteral("%1::item:selected { background-color: %2; color: %3; }\n")
               .arg(sel, StyleSheetBuilder::css(tile.selectedTileColor), StyleSheetBuilder::css(tile.selectedColor));
    return out;
}
} // namespace

QString ButtonSlot::name() const
{
    QString n = QString::fromLatin1(kindName(kind)) + QLatin1Char('-') + QLatin1String(sizeName(size));
    if (variant != ButtonVariant::none) {
        n += QLatin1Char('-') + QLatin1String(variantName(variant));
    }
    return n;
}

void ButtonSlot::applyTo(QWidget* button) const
{
    button->setProperty("kind", QString::fromLatin1(kindName(kind)));
    button->setProperty("buttonSize", QString::fromLatin1(sizeName(size)));
    button->setProperty("variant", QString::fromLatin1(variantName(variant)));
}

const QList<ButtonSlot>& StyleSheetBuilder::buttonSlots()
{
    using K = ButtonKind;
    using Z = ButtonSize;
    using V = ButtonVariant;
    static const QList<ButtonSlot> all{
        {K::filled, Z::Small, V::none},         {K::filled, Z::Medium, V::none},
        {K::filled, Z::Large, V::none},         {K::filled, Z::Small, V::secondary},
        {K::filled, Z::Medium, V::secondary},   {K::filled, Z::Large, V::secondary},
        {K::filled, Z::Medium, V::onboarding},  {K::filled, Z::Medium, V::secondaryOnboarding},
        {K::elevated, Z::Small, V::none},       {K::elevated, Z::Medium, V::none},
        {K::elevated, Z::Large, V::none},       {K::outlined, Z::Small, V::none},
        {K::outlined, Z::Medium, V::none},      {K::outlined, Z::Large, V::none},
        {K::outlined, Z::Medium, V::destructive}, {K::text, Z::Small, V::none},
        {K::text, Z::Medium, V::none},          {K::text, Z::Large, V::none},
        {K::text, Z::Small, V::link},           {K::text, Z::Medium, V::link},
        {K::text, Z::Large, V::link},           {K::text, Z::Medium, V::onboarding},
        {K::destructive, Z::Small, V::none},    {K::destructive, Z::Medium, V::none},
        {K::destructive, Z::Large, V::none},
    };
    return all;
}

const ButtonStyle* StyleSheetBuilder::buttonStyle(const AppTheme& t, const ButtonSlot& slot)
{
    using K = ButtonKind;
    using Z = ButtonSize;
    using V = ButtonVariant;
    const bool small = slot.size == Z::Small;
    const bool large = slot.size == Z::Large;
    switch (slot.kind) {
    case K::filled:
        if (slot.variant == V::none) {
            return small ? &t.filledButtonExt->small : large ? &t.filledButtonExt->large : &t.filled;
        }
        if (slot.variant == V::secondary) {
            return small ? &t.filledButtonExt->smallSecondary
                         : large ? &t.filledButtonExt->largeSecondary : &t.filledButtonExt->secondary;
        }
        if (slot.size == Z::Medium && slot.variant == V::onboarding) {
            return &t.filledButtonExt->onboarding;
        }
        if (slot.size == Z::Medium && slot.variant == V::secondaryOnboarding) {
            return &t.filledButtonExt->secondaryOnboarding;
        }
        return nullptr;
    case K::elevated:
        if (slot.variant != V::none) {
            return nullptr;
        }
        return small ? &t.elevatedButtonExt->small : large ? &t.elevatedButtonExt->large : &t.elevated;
    case K::outlined:
        if (slot.variant == V::none) {
            return small ? &t.outlinedButtonExt->small : large ? &t.outlinedButtonExt->large : &t.outlined;
        }
        return slot.variant == V::destructive && slot.size == Z::Medium ? &t.outlinedButtonExt->destructive : nullptr;
    case K::text:
        if (slot.variant == V::none) {
            return small ? &t.textButtonExt->small : large ? &t.textButtonExt->large : &t.text;
        }
        if (slot.variant == V::link) {
            return small ? &t.textButtonExt->smallLink : large ? &t.textButtonExt->largeLink : &t.textButtonExt->link;
        }
        return slot.variant == V::onboarding && slot.size == Z::Medium ? &t.textButtonExt->onboarding : nullptr;
    case K::destructive:
        if (slot.variant != V::none) {
            return nullptr;
        }
        return small ? &t.destructiveButtonExt->small
                     : large ? &t.destructiveButtonExt->large : &t.destructiveButtonExt->medium;
    }
    return nullptr;
}

QString StyleSheetBuilder::css(const std::optional<QColor>& color)
{
    if (!color || !color->isValid() || color->alpha() == 0) {
        return QStringLiteral("transparent");
    }
    if (color->alpha() == 255) {
        return color->name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color->red())
        .arg(color->green())
        .arg(color->blue())
        .arg(color->alpha());
}

QString StyleSheetBuilder::build(const ThemeData& theme)
{
    const AppTheme& t = *theme.appTheme;
    const WSemanticColors& c = theme.colors();
    QString out;
    out.reserve(32 * 1024);

    // A push button without a kind is a medium filled button.
    out += buttonRules(QStringLiteral("QPushButton"), t.filled);
    for (const ButtonSlot& slot : buttonSlots()) {
        if (const ButtonStyle* style = buttonStyle(t, slot)) {
            out += buttonRules(selector(slot), *style);
        }
    }
    // The floating action button and chips share the button states.
    ButtonStyle fab = t.filled;
    fab.background = {{S::hovered, t.floatingActionButton.hover}, {{}, t.floatingActionButton.background}};
    fab.foreground = ColorRule(t.floatingActionButton.foreground);
    fab.overlay = ColorRule::none();
    fab.border = ColorRule::none();
    fab.radius = 28;
    fab.minimumSize = QSize(56, 56);
    fab.paddingHorizontal = 0;
    fab.paddingVertical = 0;
    out += buttonRules(QStringLiteral("QPushButton[kind=\"fab\"]"), fab);

    ButtonStyle chip = t.text;
    chip.background = ColorRule::none();
    chip.foreground = {{S::disabled, c.textDisabled}, {{}, t.chip.labelColor}};
    chip.overlay = {{S::hovered, c.overlayHover}};
    chip.border = ColorRule(t.chip.borderColor);
    chip.radius = t.chip.radius;
    chip.minimumSize = QSize(0, 0);
    chip.paddingHorizontal = t.chip.labelPadding.left() + 4;
    chip.paddingVertical = 2;
    chip.textStyle = t.chip.labelStyle;
    out += buttonRules(QStringLiteral("QPushButton[kind=\"chip\"]"), chip);
    chip.background = ColorRule(t.chip.selectedColor);
    out += buttonRules(QStringLiteral("QPushButton[kind=\"chip\"]:checked"), chip);

    out += checkboxRules(t.checkbox, c);
    out += switchRules(t.switchStyle);
    out += textFieldRules(c);
    out += menuRules(theme);

    // Data tables.
    out += QStringLiteral("QTableView { gridline-color: %1; background-color: %2; alternate-background-color: %3; "
                          "border: 1px solid %4; }\n"
                          "QHeaderView::section { background-color: %5; color: %6; font-weight: %7; "
                          "min-height: %8px; padding: 0 8px; border: none; border-bottom: %9px solid %1; }\n")
               .arg(css(c.borderDivider), css(c.surfaceRaised), css(c.surfaceStrong), css(c.borderDefault),
                    css(t.dataTable.headingRowColor), css(t.dataTable.headingTextColor))
               .arg(t.dataTable.headingWeight)
               .arg(t.dataTable.headingRowHeight - 2)
               .arg(t.dataTable.dividerThickness);

    // List tiles.
    out += QStringLiteral("QListView, QTreeView { background-color: transparent; border: none; outline: 0; }\n");
    out += tileRules(QStringLiteral("QListView"), t.listTile, c);
    out += tileRules(QStringLiteral("QListView[tileTheme=\"large\"]"), t.listTileExt->large, c);
    out += tileRules(QStringLiteral("QTreeView[tileTheme=\"treeView\"]"), t.listTileExt->treeView, c);
    out += tileRules(QStringLiteral("QListView[tileTheme=\"overview\"]"), t.listTileExt->overview, c);

    out += QStringLiteral("QAbstractItemView[squareTiles=\"true\"]::item { border-radius: 0; }\n");

    // Dialogs and tooltips.
    out += QStringLiteral("QDialog { background-color: %1; }\n").arg(css(t.dialog.background));
    out += QStringLiteral("QToolTip { background-color: %1; color: %2; border: none; padding: 4px 8px; }\n")
               .arg(css(c.surfaceTooltip), css(c.textStrong));
    return out;
}
