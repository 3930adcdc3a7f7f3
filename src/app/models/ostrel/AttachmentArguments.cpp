#include "models/ostrel/AttachmentArguments.h"

#include "models/ostrel/ValueTextForm.h"

#include <typeinfo>

namespace models {

using textform::Hasher;

namespace server {

QString AttachmentArguments::toString() const
{
    return textform::Builder("AttachmentArguments")
        .add("canViewAttachments", textform::of(canViewAttachments))
        .add("canManageAttachments", textform::of(canManageAttachments))
        .add("onUpdateAttachmentCount", textform::of(onUpdateAttachmentCount))
        .done();
}

size_t AttachmentArguments::hash(size_t seed) const
{
    return Hasher{qHashMulti(seed, typeid(AttachmentArguments).hash_code())}
        .add(canViewAttachments)
        .add(canManageAttachments)
        .add(onUpdateAttachmentCount)
        .seed;
}

} // namespace server

} // namespace models
