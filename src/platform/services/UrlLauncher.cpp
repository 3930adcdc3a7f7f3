#include "services/UrlLauncher.h"

bool UrlLauncher::isAllowed(const QUrl& url)
{
    if (!url.isValid()) {
        return false;
    }
    // QUrl gives the scheme in lower case.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto")) {
        return !url.path().isEmpty();
    }
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool UrlLauncher::launch(const QUrl& url)
{
    return isAllowed(url) && open(url);
}
