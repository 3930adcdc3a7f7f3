#pragma once

#include "ui/theme/ThemeData.h"

#include <QList>
#include <QString>

class QWidget;

enum class ButtonKind { filled, elevated, outlined, text, destructive };
enum class ButtonVariant { none, secondary, onboarding, secondaryOnboarding, link, destructive };

// One button look the theme offers: kind × size × variant.
struct ButtonSlot {
    ButtonKind kind = ButtonKind::filled;
    ButtonSize size = ButtonSize::Medium;
    ButtonVariant variant = ButtonVariant::none;
    bool operator==(const ButtonSlot&) const = default;

    QString name() const;
    // Sets the dynamic properties the style sheet selects on ("kind", "buttonSize", "variant").
    void applyTo(QWidget* button) const;
};

// Turns a theme into one Qt style sheet. Buttons choose their look by the
// dynamic properties "kind", "buttonSize" and "variant"; check boxes mark an error
// with "error" and become switches with "kind" = "switch"; chips are push
// buttons with "kind" = "chip"; text fields show the error border with "error";
// list and tree views choose their tile theme with "tileTheme" ("large",
// "treeView", "overview"). Each state's overlay is composited over that state's
// background, since style sheets have no overlay layer.
class StyleSheetBuilder {
public:
    static QString build(const ThemeData& theme);

    // Every slot the theme defines, in a stable order.
    static const QList<ButtonSlot>& buttonSlots();
    // The style of a slot; null for a slot the theme does not define.
    static const ButtonStyle* buttonStyle(const AppTheme& theme, const ButtonSlot& slot);

    // The CSS text of a colour ("transparent" for none).
    static QString css(const std::optional<QColor>& color);
};
