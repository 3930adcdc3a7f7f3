#include "ui/TroubleshootMarks.h"

#include "core/Translate.h"
#include "models/TroubleShootService.h"
#include "ui/GlyphIconEngine.h"

#include <QFrame>
#include <QLabel>

QWidget* TroubleshootMarks::getPriorityTreeIcon(std::optional<EntryTroubleshootPriority> priority, QWidget* parent)
{
    const std::optional<QRgb> color = TroubleShootService::priorityColor(priority);
    if (!color) {
        return nullptr;
    }
    auto* label = new QLabel(parent);
    label->setPixmap(GlyphIconEngine::icon(TroubleShootService::kTreeMarkGlyph, QColor::fromRgba(*color)).pixmap(16, 16));
    label->setFixedSize(16, 16);
    label->setToolTip(Translate(QStringLiteral("lblEntryUnhealthy")));
    return label;
}

QWidget* TroubleshootMarks::getProrityIcon(std::optional<EntryTroubleshootPriority> priority, QWidget* parent)
{
    auto* disc = new QFrame(parent);
    disc->setFixedSize(16, 16);
    const std::optional<QRgb> color = TroubleShootService::priorityColor(priority);
    // A corner radius beyond half the side draws a disc.
    disc->setStyleSheet(QStringLiteral("border-radius: 8px; background: %1;")
                            .arg(color ? QColor::fromRgba(*color).name() : QStringLiteral("transparent")));
    disc->setToolTip(getLegend(priority));
    return disc;
}

QString TroubleshootMarks::getLegend(std::optional<EntryTroubleshootPriority> priority)
{
    const QString key = TroubleShootService::legendKey(priority);
    return key.isEmpty() ? QString() : Translate(key);
}
