// The service settings of the installation settings file.
#include "FuzzTarget.h"

#include "core/Configuration.h"

QUENDUVAR_FUZZ_TARGET(installation_settings)
{
    const QByteArray input = fuzz::bytes(data, size);
    const ServiceSettings settings = ServiceSettings::fromInstallationText(input);
    // What is taken is checked: an https telemetry address or none, texts without
    // control characters, a breached-password address that is https.
    if (!settings.telemetry.url.isEmpty() && !settings.telemetry.isUsable()) {
        fuzz::fail("a telemetry address that is not usable was kept");
    }
    for (const ServiceSettings::Table* table : {&settings.production, &settings.development}) {
        for (auto it = table->begin(); it != table->end(); ++it) {
            if (!Configuration::kKeys.contains(it.key()) || it.key().startsWith(QLatin1String("ostrel_"))) {
                fuzz::fail("a key that is not a service setting was kept");
            }
            const QString text = it.value().typeId() == QMetaType::QStringList ? it.value().toStringList().join(u' ')
                                                                               : it.value().toString();
            for (const QChar c : text) {
                if (c.unicode() < 0x20) {
                    fuzz::fail("a control character was kept");
                }
            }
            if (it.key() == QLatin1String("pwned_url") && !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
                fuzz::fail("a breached-password address that is not https was kept");
            }
        }
    }
    fuzz::checkDepthRefused(std::string_view(input.constData(), size_t(input.size())), !(settings == ServiceSettings{}));
    return 0;
}
