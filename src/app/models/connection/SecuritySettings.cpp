#include "models/connection/SecuritySettings.h"

namespace models {

namespace {

// A value that neither defers to the parent nor to the root.
template <class E>
bool isFinal(E value)
{
    return value != E::Default && value != E::Inherited && value != E::Root;
}

// The first final value of `get` along the chain. Default, Inherited and absent values
// defer to the next item; Root jumps to the root (the last item), whose own value is
// final unless it defers too, in which case there is none.

template <class E>
std::optional<std::pair<E, const SecurityConnection*>> firstFinal(const SecuritySettings::Chain& chain,
                                                                  std::optional<E> (SecurityConnection::*get)() const)
{
    for (size_t i = 0; i < chain.size(); ++i) {
        const SecurityConnection* s = chain[i];
        const std::optional<E> value = s ? (s->*get)() : std::nullopt;
        if (!value)
            continue;
        if (*value == E::Root) {
            const SecurityConnection* root = chain.back();
            const std::optional<E> rootValue = root ? (root->*get)() : std::nullopt;
            if (rootValue && isFinal(*rootValue))
                return std::make_pair(*rootValue, root);
            return std::nullopt;
        }
        if (isFinal(*value))
            return std::make_pair(*value, s);
    }
    return std::nullopt;
}

} // namespace

SecuritySettings::CheckOut SecuritySettings::resolveCheckOut(const Chain& chain)
{
    CheckOut out;
    if (const auto mode = firstFinal(chain, &SecurityConnection::checkOutMode<>))
        out.mode = mode->first;
    if (const auto comment = firstFinal(chain, &SecurityConnection::checkOutCommentMode<>))
        out.commentMode = comment->first;
    if (const auto multiple = firstFinal(chain, &SecurityConnection::multipleCheckoutsMode<>)) {
        out.multipleMode = multiple->first;
        out.multipleMaximumCount = multiple->second->multipleCheckoutsMaximumCount().value_or(1);
    }
    return out;
}

std::optional<PasswordPwnedUsage> SecuritySettings::resolvePwnedUsage(const Chain& chain)
{
    for (const SecurityConnection* s : chain) {
        const auto value = s ? s->passwordPwnedUsage() : std::nullopt;
        if (!value || *value == PasswordPwnedUsage::Default || *value == PasswordPwnedUsage::Inherited)
            continue;
        if (*value == PasswordPwnedUsage::SystemSettings)
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool SecuritySettings::migrateComplexity(SecurityConnection& security)
{
    const auto usage = security.passwordComplexityUsageOverride();
    const auto validation = security.passwordComplexityValidationOverride();
    if ((usage && *usage != PasswordComplexityUsage::Default) || !validation
        || *validation == PasswordComplexityValidation::Default)
        return false;
    switch (*validation) {
    case PasswordComplexityValidation::None:
        security.setPasswordComplexityUsageOverride(PasswordComplexityUsage::None);
        break;
    case PasswordComplexityValidation::Required:
        security.setPasswordComplexityUsageOverride(PasswordComplexityUsage::Enabled);
        break;
    case PasswordComplexityValidation::Warn:
        security.setPasswordComplexityUsageOverride(PasswordComplexityUsage::EnabledWarning);
        break;
    case PasswordComplexityValidation::Inherited:
        security.setPasswordComplexityUsageOverride(PasswordComplexityUsage::Inherited);
        break;
    case PasswordComplexityValidation::Default:
        break;
    }
    security.setPasswordComplexityValidationOverride(PasswordComplexityValidation::Default);
    return true;
}

} // namespace models
