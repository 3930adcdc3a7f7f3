#pragma once

#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/ContactConnectionType.h"
#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"
#include "models/enums/DocumentConnectionType.h"
#include "models/enums/GroupConnectionType.h"
#include "models/enums/PamConnectionType.h"
#include "models/enums/SessionToolConnectionType.h"
#include "models/enums/SyncConnectionType.h"
#include "models/enums/VPNApplication.h"

namespace models {

// The short description of an entry that lists need (favourites, recently used,
// message attachments). Plain record: "UnknownProperties" in its alphabetical place.
#define QV_FIELDS_BaseConnectionInfo(X) \
    X(connectionType,           setConnectionType,           "ConnectionType",           Enum,     ConnectionType,                   0) \
    X(contactType,              setContactType,              "ContactType",              Enum,     ContactConnectionType,            0) \
    X(credentialType,           setCredentialType,           "CredentialType",           Enum,     CredentialResolverConnectionType, 0) \
    X(customImageID,            setCustomImageID,            "CustomImageID",            Text,     _,                                0) \
    X(dataEntryType,            setDataEntryType,            "DataEntryType",            Enum,     DataEntryConnectionType,          0) \
    X(documentType,             setDocumentType,             "DocumentType",             Enum,     DocumentConnectionType,           0) \
    X(expiration,               setExpiration,               "Expiration",               DateTime, _,                                0) \
    X(group,                    setGroup,                    "Group",                    Text,     _,                                0) \
    X(groupType,                setGroupType,                "GroupType",                Enum,     GroupConnectionType,              0) \
    X(iconCacheDomain,          setIconCacheDomain,          "IconCacheDomain",          Text,     _,                                0) \
    X(id,                       setId,                       "ID",                       Text,     _,                                0) \
    X(image,                    setImage,                    "Image",                    Any,      _,                                0) \
    X(imageName,                setImageName,                "ImageName",                Text,     _,                                0) \
    X(masterSubType,            setMasterSubType,            "MasterSubType",            Text,     _,                                0) \
    X(name,                     setName,                     "Name",                     Text,     _,                                0) \
    X(otpQrCodeApplicationName, setOtpQrCodeApplicationName, "OtpQrCodeApplicationName", Text,     _,                                0) \
    X(pamType,                  setPamType,                  "PamType",                  Enum,     PamConnectionType,                0) \
    X(parentID,                 setParentID,                 "ParentID",                 Text,     _,                                0) \
    X(repository,               setRepository,               "Repository",               Text,     _,                                0) \
    X(sessionToolType,          setSessionToolType,          "SessionToolType",          Enum,     SessionToolConnectionType,        0) \
    X(subType,                  setSubType,                  "SubType",                  Text,     _,                                0) \
    X(syncType,                 setSyncType,                 "SyncType",                 Enum,     SyncConnectionType,               0) \
    X(unknownProperties,        setUnknownProperties,        "UnknownProperties",        RawList,  _,                                0) \
    X(vpnApplication,           setVpnApplication,           "VPNApplication",           Enum,     VPNApplication,                   0) \
    X(webBrowserUrl,            setWebBrowserUrl,            "WebBrowserUrl",            Text,     _,                                0) \
    X(webBrowserUrlMain,        setWebBrowserUrlMain,        "WebBrowserUrlMain",        Text,     _,                                0)

class BaseConnectionInfo : public Record {
    QV_RECORD(BaseConnectionInfo, Record, QV_FIELDS_BaseConnectionInfo)
};

} // namespace models
