#pragma once

#include "models/BaseConnection.h"
#include "models/connection/MandatoryPropertyEntity.h"
#include "models/enums/TemplateExpirationMode.h"
#include "models/enums/TemplatePortSource.h"
#include "models/connection/ConnectionPermission.h"

namespace models {

// How a template entry is offered and applied. Held under "Template".
#define QV_FIELDS_TemplateConnection(X) \
    X(description,                    setDescription,                    "Description",                    Text,          _,                      Resolve) \
    X(entryName,                      setEntryName,                      "EntryName",                      Text,          _,                      Resolve) \
    X(expirationDays,                 setExpirationDays,                 "ExpirationDays",                 Int,           _,                      0) \
    X(expirationMode,                 setExpirationMode,                 "ExpirationMode",                 Enum,          TemplateExpirationMode, 0) \
    X(expirationMonths,               setExpirationMonths,               "ExpirationMonths",               Int,           _,                      0) \
    X(folder,                         setFolder,                         "Folder",                         Text,          _,                      Resolve) \
    X(isEmpty,                        setIsEmpty,                        "IsEmpty",                        Bool,          _,                      0) \
    X(keepTemplateHostOnQuickConnect, setKeepTemplateHostOnQuickConnect, "KeepTemplateHostOnQuickConnect", Bool,          _,                      0) \
    X(keepTemplateNameOnUse,          setKeepTemplateNameOnUse,          "KeepTemplateNameOnUse",          Bool,          _,                      0) \
    X(mandatoryProperties,            setMandatoryProperties,            "MandatoryProperties",            RecordList,    MandatoryPropertyEntity, Resolve) \
    X(permissions,                    setPermissions,                    "Permissions",                    RecordList,    ConnectionPermission,   Resolve) \
    X(portSource,                     setPortSource,                     "PortSource",                     Enum,          TemplatePortSource,     0) \
    X(useCredentialsFromTemplate,     setUseCredentialsFromTemplate,     "UseCredentialsFromTemplate",     Bool,          _,                      0) \
    X(useInAdd,                       setUseInAdd,                       "UseInAdd",                       Bool,          _,                      0) \
    X(useInHostEntry,                 setUseInHostEntry,                 "UseInHostEntry",                 Bool,          _,                      0) \
    X(useInQuickConnect,              setUseInQuickConnect,              "UseInQuickConnect",              Bool,          _,                      0) \
    X(useInSessionTool,               setUseInSessionTool,               "UseInSessionTool",               Bool,          _,                      0)

class TemplateConnection : public BaseConnection {
    QV_RECORD(TemplateConnection, BaseConnection, QV_FIELDS_TemplateConnection)
};

} // namespace models
