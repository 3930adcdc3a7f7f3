// The pre-configuration file as the parser reads it: the text through the lenient
// decoder, then into the configuration record, then the name derived from every
// address it names.
#include "FuzzTarget.h"

#include "core/StringHelper.h"
#include "shell/AtelionConfiguration.h"
#include "core/Json.h"

#include <stdexcept>

QUENDUVAR_FUZZ_TARGET(configuration_file)
{
    fuzz::fuzzHome();
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const Json decoded = StringHelper::jsonDecodeSafe(text);
    if (!decoded.is_object()) {
        return 0;
    }
    AtelionConfiguration config;
    try {
        config = AtelionConfiguration::fromJson(decoded);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    fuzz::checkDepthRefused(text.toStdString(), text.trimmed().startsWith(QLatin1Char('{')));
    for (const VarnexBusinessConfiguration& cloud : config.clouds.value_or(QList<VarnexBusinessConfiguration>())) {
        (void)AtelionConfiguration::deriveName(cloud.url.value_or(QString()));
    }
    for (const OSTRELConfiguration& server : config.ostrel.value_or(QList<OSTRELConfiguration>())) {
        (void)AtelionConfiguration::deriveName(server.serverUrl.value_or(QString()));
    }
    (void)config.isEmpty();
    return 0;
}
