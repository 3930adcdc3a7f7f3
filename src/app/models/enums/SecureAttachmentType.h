#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecureAttachmentType(X) X(Password, 0) X(PrivateConnection, 1) X(PamCheckout, 2) X(File, 3) X(TemporaryAccessRequest, 4) X(Issue, 5) X(RepositoryAccessRequest, 6) X(PamCheckoutExtension, 7)
QV_DECLARE_ENUM(SecureAttachmentType)

} // namespace models
