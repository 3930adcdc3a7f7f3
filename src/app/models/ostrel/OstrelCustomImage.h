#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// An image kept on the server for use as an entry icon; "data" is the image in Base64.
#define QV_FIELDS_OstrelCustomImage(X) \
    X(createdAt,  setCreatedAt,  "createdAt",  Text,          _,                                     0) \
    X(createdBy,  setCreatedBy,  "createdBy",  Text,          _,                                     0) \
    X(data,       setData,       "data",       Text,          _,                                     0) \
    X(folder,     setFolder,     "folder",     Text,          _,                                     0) \
    X(id,         setId,         "id",         Text,          _,                                     0) \
    X(imageMD5,   setImageMD5,   "imageMD5",   Text,          _,                                     0) \
    X(name,       setName,       "name",       Text,          _,                                     0) \
    X(updatedAt,  setUpdatedAt,  "updatedAt",  Text,          _,                                     0) \
    X(updatedBy,  setUpdatedBy,  "updatedBy",  Text,          _,                                     0) \
    X(usageCount, setUsageCount, "usageCount", Int,           _,                                     0)
class OstrelCustomImage : public Record {
    QV_RECORD(OstrelCustomImage, Record, QV_FIELDS_OstrelCustomImage)
};

} // namespace models
