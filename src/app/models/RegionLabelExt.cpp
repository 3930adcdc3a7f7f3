#include "models/RegionLabelExt.h"

#include "core/Translate.h"
#include "models/Region.h"

QString RegionLabelExt::localizedLabel(const models::Region* region)
{
    const std::optional<QString> name = region != nullptr ? region->name() : std::nullopt;
    if (!name || name->isEmpty()) {
        return QString();
    }
    const QString key = QStringLiteral("lblCloudRegion") + QString(*name).remove(QLatin1Char('_'));
    const QString text = Translate(key);
    return text == key ? *name : text;
}
