#include "core/RegionLabelExt.h"

#include "core/Translate.h"

QString RegionLabelExt::localizedLabel(const std::optional<QString>& regionName)
{
    if (!regionName || regionName->isEmpty()) {
        return QString();
    }
    QString name = *regionName;
    const QString key = QStringLiteral("lblCloudRegion") + name.remove(QLatin1Char('_'));
    const QString text = Translate(key);
    return text == key ? *regionName : text;
}
