#pragma once

#include "models/BaseConnection.h"

namespace models {

// A custom image stored as an entry. Held under "CustomImage".
#define QV_FIELDS_CustomImageConnection(X) \
    X(image,    setImage,    "Image",    Any,  _, 0) \
    X(imageMD5, setImageMD5, "ImageMD5", Text, _, Resolve)

class CustomImageConnection : public BaseConnection {
    QV_RECORD(CustomImageConnection, BaseConnection, QV_FIELDS_CustomImageConnection)
};

} // namespace models
