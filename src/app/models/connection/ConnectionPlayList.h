#pragma once

#include "models/RecordMacros.h"
#include "models/connection/ConnectionPlayListItem.h"

namespace models {

// The play list itself.
#define QV_FIELDS_ConnectionPlayList(X) \
    X(connectionIDs,     setConnectionIDs,     "ConnectionIDs",     TextList,   _,                      0) \
    X(description,       setDescription,       "Description",       Text,       _,                      0) \
    X(hasImage,          setHasImage,          "HasImage",          Bool,       _,                      0) \
    X(image,             setImage,             "Image",             Any,        _,                      0) \
    X(imageMD5,          setImageMD5,          "ImageMD5",          Text,       _,                      0) \
    X(imageName,         setImageName,         "ImageName",         Text,       _,                      0) \
    X(list,              setList,              "List",              RecordList, ConnectionPlayListItem, 0) \
    X(name,              setName,              "Name",              Text,       _,                      0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,    _,                      0) \
    X(waitTime,          setWaitTime,          "WaitTime",          Int,        _,                      0)

class ConnectionPlayList : public Record {
    QV_RECORD(ConnectionPlayList, Record, QV_FIELDS_ConnectionPlayList)
};

} // namespace models
