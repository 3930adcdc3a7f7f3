#include "services/HandOverService.h"

QStringList HandOverService::linksIn(const QStringList& arguments)
{
    const QString prefix = kScheme + QLatin1Char(':');
    QStringList links;
    for (const QString& argument : arguments) {
        if (argument.startsWith(prefix, Qt::CaseInsensitive)) {
            links.append(argument);
        }
    }
    return links;
}
