#pragma once

#include <array>
#include <string_view>

namespace models {

// The variables an entry's texts may hold, in lookup order.
enum class SupportedVariables {
    HOST,
    DOMAIN,
    PORT,
    HOST_WITH_PORT,
    PARENT_HOST,
    PARENT_NAME,
    NAME,
    ALTERNATE_HOST,
    HOST_WITHOUT_DOMAIN,
    REPOSITORY_NAME,
    CREDENTIAL_EMAIL,
    CREDENTIAL_UPN,
    CONTACT_USERNAME,
    CONTACT_DOMAIN,
    VPN_USERNAME,
    VPN_DOMAIN,
    CUSTOM_FIELD1,
    CUSTOM_FIELD2,
    CUSTOM_FIELD3,
    CUSTOM_FIELD4,
    CUSTOM_FIELD5,
};

inline constexpr std::array<std::string_view, 21> kSupportedVariableTexts = {
    "$HOST$",
    "$DOMAIN$",
    "$PORT$",
    "$HOST_WITH_PORT$",
    "$PARENT_HOST$",
    "$PARENT_NAME$",
    "$NAME$",
    "$ALTERNATE_HOST$",
    "$HOST_WITHOUT_DOMAIN$",
    "$REPOSITORY_NAME$",
    "$CREDENTIAL_EMAIL$",
    "$CREDENTIAL_UPN$",
    "$CONTACT_USERNAME$",
    "$CONTACT_DOMAIN$",
    "$VPN_USERNAME$",
    "$VPN_DOMAIN$",
    "$CUSTOM_FIELD1$",
    "$CUSTOM_FIELD2$",
    "$CUSTOM_FIELD3$",
    "$CUSTOM_FIELD4$",
    "$CUSTOM_FIELD5$",
};

// The variable text of a member ("$HOST$" for HOST).
constexpr std::string_view variableText(SupportedVariables variable)
{
    return kSupportedVariableTexts[size_t(variable)];
}

} // namespace models
