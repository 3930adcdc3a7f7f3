#include "models/connection/SecuritySettings.h"

namespace models {

namespace {

// The first final value of `get` along the chain. Default, Inherited and absent values
// defer to the next item; Root jumps to the root (the last item), whose own value is
// final unless it defers too, in which case there is none.
template <class E, class Get, class IsFinal>
std::optional<std::pair<E, const SecurityConnection*>> firstFinal(const SecuritySettings::Chain& chain, Get get,
                                                                  IsFinal isFinal, E rootMember)
{
    for (size_t i = 0; i < chain.size(); ++i) {
        const SecurityConnection* s = chain[i];
        const std::optional<E> value = s ? (s->*get)() : std::nullopt;
        if (!value)
            continue;
        if (*value == rootMember) {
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
    if (const auto mode = firstFinal<CheckOutMode>(
            chain, &SecurityConnection::checkOutMode,
            [](CheckOutMode m) {
                return m != CheckOutMode::Default && m != CheckOutMode::Inherited && m != CheckOutMode::Root;
            },
            CheckOutMode::Root))
        out.mode = mode->first;
    if (const auto comment = firstFinal<CheckOutCommentMode>(
            chain, &SecurityConnection::checkOutCommentMode,
            [](CheckOutCommentMode m) {
                return m != CheckOutCommentMode::Default && m != CheckOutCommentMode::Inherited
                    && m != CheckOutCommentMode::Root;
            },
            CheckOutCommentMode::Root))
        out.commentMode = comment->first;
    if (const auto multiple = firstFinal<MultipleCheckoutsMode>(
            chain, &SecurityConnection::multipleCheckoutsMode,
            [](MultipleCheckoutsMode m) {
                return m != MultipleCheckoutsMode::Default && m != MultipleCheckoutsMode::Inherited
                    && m != MultipleCheckoutsMode::Root;
            },
            MultipleCheckoutsMode::Root)) {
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
