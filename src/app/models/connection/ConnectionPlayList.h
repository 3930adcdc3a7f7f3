#pragma once

#include "models/RecordMacros.h"
#include "models/connection/ConnectionPlayListItem.h"

namespace models {

// The play list itself.
#define QV_FIELDS_ConnectionPlayList(X) \
    X(connectionIDs,     setConnectionIDs,     "ConnectionIDs",     TextList,   _,                      0) \
    X(description,       setDescription,       "Description",       Text,       _,                      Resolve) \
    X(hasImage,          setHasImage,          "HasImage",          Bool,       _,                      0) \
    X(image,             setImage,             "Image",             Any,        _,                      0) \
    X(imageMD5,          setImageMD5,          "ImageMD5",          Text,       _,                      Resolve) \
    X(imageName,         setImageName,         "ImageName",         Text,       _,                      Resolve) \
    X(list,              setList,              "List",              RecordList, ConnectionPlayListItem, Resolve) \
    X(name,              setName,              "Name",              Text,       _,                      Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,    _,                      0) \
    X(waitTime,          setWaitTime,          "WaitTime",          Int,        _,                      0)

class ConnectionPlayList : public Record {
    QV_RECORD(ConnectionPlayList, Record, QV_FIELDS_ConnectionPlayList)
};

} // namespace models
