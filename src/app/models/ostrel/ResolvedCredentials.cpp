#include "models/ostrel/ResolvedCredentials.h"

#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/ValueTextForm.h"

#include <typeinfo>

namespace models {

using textform::Hasher;

QString ResolvedCredentials::toString() const
{
    // The password is left out on purpose: this text may reach a log line.
    return textform::Builder("ResolvedCredentials")
        .add("domain", domain)
        .add("type", textform::of(type))
        .add("credentialType", textform::of(credentialType))
        .add("userName", userName)
        .add("pamCredentialID", pamCredentialID)
        .add("connectionID", textform::of(connectionID))
        .add("credentialDynamicValue", textform::of(credentialDynamicValue))
        .add("linkedPartial", textform::ofHeld("PartialConnectionModel", linkedPartial))
        .add("isSealed", textform::of(isSealed))
        .done();
}

size_t ResolvedCredentials::hash(size_t seed) const
{
    return Hasher{qHashMulti(seed, typeid(ResolvedCredentials).hash_code())}
        .add(domain)
        .add(password)
        .add(type)
        .add(credentialType)
        .add(userName)
        .add(pamCredentialID)
        .add(connectionID)
        .add(credentialDynamicValue)
        .add(linkedPartial)
        .add(std::optional<bool>(isSealed))
        .seed;
}

} // namespace models
