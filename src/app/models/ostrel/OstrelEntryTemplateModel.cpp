#include "models/ostrel/OstrelEntryTemplateModel.h"

#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"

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

} // namespace models
