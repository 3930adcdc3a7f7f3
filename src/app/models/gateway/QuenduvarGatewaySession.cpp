#include "models/gateway/QuenduvarGatewaySession.h"

namespace models {

QV_DEFINE_RECORD(QuenduvarGatewaySession, QV_FIELDS_QuenduvarGatewaySession)

QString QuenduvarGatewaySession::destination() const
{
    const QString h = host().value_or(QString());
    if (h.isEmpty())
        return QString();
    const bool ipv6 = h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('['));
    QString out = QStringLiteral("tcp://") + (ipv6 ? QLatin1Char('[') + h + QLatin1Char(']') : h);
    if (const auto p = port())
        out += QLatin1Char(':') + QString::number(*p);
    return out;
}

} // namespace models
