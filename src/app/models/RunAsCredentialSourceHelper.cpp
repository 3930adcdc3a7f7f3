#include "models/RunAsCredentialSourceHelper.h"

#include "models/enums/RunAsCredentialSource.h"

namespace models {

QList<DropdownValue> RunAsCredentialSourceHelper::getRunAsCredentialSourceDropdownV3()
{
    return {
        DropdownValue::forMember(QStringLiteral("lblNone"), RunAsCredentialSource::None),
        DropdownValue::forMember(QStringLiteral("lblCurrentSession"), RunAsCredentialSource::CurrentSession),
        DropdownValue::forMember(QStringLiteral("lblUsernameAndPassword"), RunAsCredentialSource::Custom),
        DropdownValue::forMember(QStringLiteral("lblLinkedVault"), RunAsCredentialSource::CredentialRepository),
        DropdownValue::forMember(QStringLiteral("lblMyDefaultCredentials"), RunAsCredentialSource::MyDefault),
    };
}

} // namespace models
