#include "models/ostrel/OstrelEntryTemplateModel.h"

#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"
#include "models/ostrel/ServerJsonReading.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace models {

namespace {

// The name of the member at `position` of the enumeration's declaration order, when the
// position names a member other than the first.
template <class E>
std::optional<QString> kindName(qint64 position)
{
    const auto members = enumTypeOf<E>().members();
    if (position < 1 || position >= qint64(members.size()))
        return std::nullopt;
    return QString::fromLatin1(members[size_t(position)].name);
}

} // namespace

std::optional<QString> OstrelEntryTemplateModel::effectiveSubType() const
{
    std::optional<QString> kind;
    if (connectionType == ConnectionType::Credential)
        kind = kindName<CredentialResolverConnectionType>(credentialType);
    else if (connectionType == ConnectionType::DataEntry)
        kind = kindName<DataEntryConnectionType>(dataEntryType);
    else
        return subType;
    if (kind)
        return kind;
    if (subType && !subType->isEmpty())
        return subType;
    return QStringLiteral("Default");
}

namespace {

// The position "connectionType" names: its integer, else its text form parsed as a
// decimal integer; none when that fails.
std::optional<qint64> typePosition(const Json& json)
{
    const auto it = json.find("connectionType");
    QString text;
    if (it != json.end() && !it->is_null()) {
        if (it->is_number_unsigned())
            return qint64(std::min<quint64>(it->get<quint64>(), quint64(std::numeric_limits<qint64>::max())));
        if (it->is_number_integer())
            return it->get<qint64>();
        text = it->is_string() ? QString::fromStdString(it->get_ref<const std::string&>()) : QString::fromStdString(it->dump());
    }
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    // Too many digits for any position: outside the table either way.
    return text.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

} // namespace

OstrelEntryTemplateModel OstrelEntryTemplateModel::fromJson(const Json& json)
{
    OstrelEntryTemplateModel model;
    const auto members = enumTypeOf<ConnectionType>().members();
    if (const auto position = typePosition(json)) {
        model.connectionType = *position < 0 || *position >= qint64(members.size())
                                   ? ConnectionType::Undefined
                                   : static_cast<ConnectionType>(members[size_t(*position)].code);
    }
    const auto subType = serverjson::optText(json, "subType");
    model.subType = subType && !subType->isEmpty() ? subType : serverjson::optText(json, "masterSubType");
    model.id = serverjson::text(json, "id");
    model.name = serverjson::text(json, "name");
    model.repository = serverjson::optText(json, "repository");
    model.webBrowserUrlMain = serverjson::optText(json, "webBrowserUrlMain");
    model.dataEntryType = serverjson::optInteger(json, "dataEntryType").value_or(0);
    model.credentialType = serverjson::optInteger(json, "credentialType").value_or(0);
    return model;
}

} // namespace models
