#include "models/CredentialSourceModeHelper.h"

#include "models/ChoiceLists.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/HostSourceMode.h"

namespace models {

namespace {

const ChoiceRow kCloudModes[] = {
    {"lblUsernameAndPassword", "SessionSpecific"},
    {"lblLinkedVault", "CredentialEntry"},
    {"lblLinkedExternalVault", "LinkedExternalVaultCredential"},
    {"lblInherited", "Inherited"},
    {"lblMyDefaultCredentials", "MyDefault"},
    {"lblNone", "None"},
    {"lblPrivateVaultSearch", "PrivateVaultSearch"},
    {"lblPrivilegedAccount", "PrivilegedAccount"},
    {"lblMyPrivilegedAccount", "MyPrivilegedAccount"},
    {"lblUseLinkedHostCredentials", "UseLinkedHostCredentials"},
    {"lblSocialLogin", "SocialLogin"},
};

const ChoiceRow kServerModes[] = {
    {"lblUsernameAndPassword", "SessionSpecific"},
    {"lblLinkedVault", "CredentialEntry"},
    {"lblLinkedExternalVault", "LinkedExternalVaultCredential"},
    {"lblInherited", "Inherited"},
    {"lblMyDefaultCredentials", "MyDefault"},
    {"lblNone", "None"},
    {"lblPrivateVaultSearch", "PrivateVaultSearch"},
    {"lblMyPrivilegedAccount", "MyPrivilegedAccount"},
    {"lblUseLinkedHostCredentials", "UseLinkedHostCredentials"},
    {"lblSocialLogin", "SocialLogin"},
};

const ChoiceRow kUserVaultModes[] = {
    {"lblUsernameAndPassword", "SessionSpecific"},
    {"lblLinkedExternalVault", "LinkedExternalVaultCredential"},
    {"lblInherited", "Inherited"},
    {"lblMyDefaultCredentials", "MyDefault"},
    {"lblLinkedUserVault", "Personal"},
    {"lblNone", "None"},
    {"lblMyPrivilegedAccount", "MyPrivilegedAccount"},
    {"lblSocialLogin", "SocialLogin"},
};

const ChoiceRow kHostModes[] = {
    {"lblHostConfigured", "SessionSpecific"},
    {"lblLinkedVault", "HostEntry"},
    {"lblInherited", "Inherited"},
};

const ChoiceListDef kCloudList{"CredentialSourceModeHelper", "supportedCredentialSourceModes",
                               &enumTypeOf<CredentialSourceMode>, ChoiceValueKind::Position, kCloudModes};
const ChoiceListDef kServerList{"CredentialSourceModeHelper", "supportedOstrelCredentialSourceModes",
                                &enumTypeOf<CredentialSourceMode>, ChoiceValueKind::Position, kServerModes};
const ChoiceListDef kUserVaultList{"CredentialSourceModeHelper", "supportedUserVaultCredentialSourceModes",
                                   &enumTypeOf<CredentialSourceMode>, ChoiceValueKind::Position, kUserVaultModes};
const ChoiceListDef kHostList{"HostSourceModeHelper", "supportedHostSourceModes", &enumTypeOf<HostSourceMode>,
                              ChoiceValueKind::Position, kHostModes};

} // namespace

const QList<DropdownValue>& CredentialSourceModeHelper::supportedCredentialSourceModes()
{
    static const QList<DropdownValue> list = ChoiceLists::build(kCloudList);
    return list;
}

const QList<DropdownValue>& CredentialSourceModeHelper::supportedOstrelCredentialSourceModes()
{
    static const QList<DropdownValue> list = ChoiceLists::build(kServerList);
    return list;
}

const QList<DropdownValue>& CredentialSourceModeHelper::supportedUserVaultCredentialSourceModes()
{
    static const QList<DropdownValue> list = ChoiceLists::build(kUserVaultList);
    return list;
}

const QSet<QString>& CredentialSourceModeHelper::pamCredentialSourceModes()
{
    static const QSet<QString> set = {
        QString::number(enumPosition(CredentialSourceMode::PrivilegedAccount)),
        QString::number(enumPosition(CredentialSourceMode::MyPrivilegedAccount)),
    };
    return set;
}

QList<DropdownValue> CredentialSourceModeHelper::disablePamModes(const QList<DropdownValue>& choices)
{
    QList<DropdownValue> out;
    out.reserve(choices.size());
    for (const auto& choice : choices) {
        if (choice.value && pamCredentialSourceModes().contains(*choice.value)) {
            DropdownValue disabled(choice.label, choice.value);
            disabled.payload = choice.payload;
            disabled.enabled = false;
            out.append(std::move(disabled));
        } else {
            out.append(choice);
        }
    }
    return out;
}

QList<DropdownValue> CredentialSourceModeHelper::filterPamModes(const QList<DropdownValue>& choices,
                                                                const PamServerPolicy& policy,
                                                                const std::optional<QString>& dataSourceId)
{
    if (policy.serverAllowsPam(dataSourceId))
        return choices;
    QList<DropdownValue> out;
    for (const auto& choice : choices)
        if (!choice.value || !pamCredentialSourceModes().contains(*choice.value))
            out.append(choice);
    return out;
}

const QList<DropdownValue>& HostSourceModeHelper::supportedHostSourceModes()
{
    static const QList<DropdownValue> list = ChoiceLists::build(kHostList);
    return list;
}

} // namespace models
