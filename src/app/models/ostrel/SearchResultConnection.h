#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/connection/EquivalentUrlItem.h"
#include "models/connection/OTPInfo.h"
#include "models/enums/AWSCredentialMode.h"
#include "models/enums/ConnectionStatusBehavior.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/OTPCombineMode.h"
#include "models/enums/PamConnectionType.h"
#include "models/enums/SealState.h"
#include "models/enums/VPNApplication.h"
#include "models/enums/WebBrowserExtensionMode.h"
#include "models/ostrel/ConnectionStateInformationDetail.h"
#include "models/ostrel/CredentialPasskey.h"

namespace models {

// One hit of a server search: enough of an entry to list it with its icon, folder and vault,
// tell what it holds and what the signed-in user may do with it, without fetching it. No key
// has a default. "states" are read as connection state details; the equivalent addresses and
// the one-time-password settings keep their own capitalised keys inside.
#define QV_FIELDS_SearchResultConnection(X) \
    X(id,                      setId,                      "id",                      Text,          _,                                     0) \
    X(repositoryId,            setRepositoryId,            "repositoryId",            Text,          _,                                     0) \
    X(parentConnectionId,      setParentConnectionId,      "parentConnectionId",      Text,          _,                                     0) \
    X(parentFolderId,          setParentFolderId,          "parentFolderId",          Text,          _,                                     0) \
    X(group,                   setGroup,                   "group",                   Text,          _,                                     0) \
    X(name,                    setName,                    "name",                    Text,          _,                                     0) \
    X(imageBytes,              setImageBytes,              "imageBytes",              Text,          _,                                     0) \
    X(description,             setDescription,             "description",             Text,          _,                                     0) \
    X(createdDate,             setCreatedDate,             "createdDate",             Text,          _,                                     0) \
    X(createdBy,               setCreatedBy,               "createdBy",               Text,          _,                                     0) \
    X(modifiedDate,            setModifiedDate,            "modifiedDate",            Text,          _,                                     0) \
    X(modifiedBy,              setModifiedBy,              "modifiedBy",              Text,          _,                                     0) \
    X(userName,                setUserName,                "userName",                Text,          _,                                     0) \
    X(userNameFormatted,       setUserNameFormatted,       "userNameFormatted",       Text,          _,                                     0) \
    X(keywords,                setKeywords,                "keywords",                Text,          _,                                     0) \
    X(imageName,               setImageName,               "imageName",               Text,          _,                                     0) \
    X(customImageId,           setCustomImageId,           "customImageId",           Text,          _,                                     0) \
    X(connectionSubType,       setConnectionSubType,       "connectionSubType",       Text,          _,                                     0) \
    X(connectionType,          setConnectionType,          "connectionType",          Enum,          ConnectionType,                        0) \
    X(isPamAccount,            setIsPamAccount,            "isPamAccount",            Bool,          _,                                     0) \
    X(vaultName,               setVaultName,               "vaultName",               Text,          _,                                     0) \
    X(pamConnectionType,       setPamConnectionType,       "pamConnectionType",       Enum,          PamConnectionType,                     0) \
    X(vpnApplication,          setVpnApplication,          "vpnApplication",          Enum,          VPNApplication,                        0) \
    X(awsCredentialMode,       setAwsCredentialMode,       "awsCredentialMode",       Enum,          AWSCredentialMode,                     0) \
    X(status,                  setStatus,                  "status",                  Enum,          ConnectionStatusBehavior,              0) \
    X(webBrowserExtensionMode, setWebBrowserExtensionMode, "webBrowserExtensionMode", Enum,          WebBrowserExtensionMode,               0) \
    X(states,                  setStates,                  "states",                  RecordList,    ConnectionStateInformationDetail,      0) \
    X(statusLockedBy,          setStatusLockedBy,          "statusLockedBy",          Text,          _,                                     0) \
    X(canAdd,                  setCanAdd,                  "canAdd",                  Bool,          _,                                     0) \
    X(canEdit,                 setCanEdit,                 "canEdit",                 Bool,          _,                                     0) \
    X(canDelete,               setCanDelete,               "canDelete",               Bool,          _,                                     0) \
    X(canExecute,              setCanExecute,              "canExecute",              Bool,          _,                                     0) \
    X(canViewPassword,         setCanViewPassword,         "canViewPassword",         Bool,          _,                                     0) \
    X(canCopyPassword,         setCanCopyPassword,         "canCopyPassword",         Bool,          _,                                     0) \
    X(hasUsername,             setHasUsername,             "hasUsername",             Bool,          _,                                     0) \
    X(hasPassword,             setHasPassword,             "hasPassword",             Bool,          _,                                     0) \
    X(hasOTP,                  setHasOTP,                  "hasOTP",                  Bool,          _,                                     0) \
    X(canViewOTP,              setCanViewOTP,              "canViewOTP",              Bool,          _,                                     0) \
    X(canCopyOTP,              setCanCopyOTP,              "canCopyOTP",              Bool,          _,                                     0) \
    X(sealState,               setSealState,               "sealState",               Enum,          SealState,                             0) \
    X(sortPriority,            setSortPriority,            "sortPriority",            Int,           _,                                     0) \
    X(tags,                    setTags,                    "tags",                    TextList,      _,                                     StrictList) \
    X(inheritedTagSources,     setInheritedTagSources,     "inheritedTagSources",     RawRecord,     _,                                     TextMap) \
    X(urls,                    setUrls,                    "urls",                    TextList,      _,                                     StrictList) \
    X(equivalentUrlItems,      setEquivalentUrlItems,      "equivalentUrlItems",      RecordList,    EquivalentUrlItem,                     0) \
    X(credentialDomain,        setCredentialDomain,        "credentialDomain",        Text,          _,                                     0) \
    X(credentialUserName,      setCredentialUserName,      "credentialUserName",      Text,          _,                                     0) \
    X(credentialPassword,      setCredentialPassword,      "credentialPassword",      Text,          _,                                     Secret) \
    X(passkey,                 setPasskey,                 "passkey",                 Record,        CredentialPasskey,                     0) \
    X(otpInfo,                 setOtpInfo,                 "otpInfo",                 Record,        OTPInfo,                               0) \
    X(otpCombineString,        setOtpCombineString,        "otpCombineString",        Text,          _,                                     0) \
    X(otpCombineMode,          setOtpCombineMode,          "otpCombineMode",          Enum,          OTPCombineMode,                        0) \
    X(creditCardInformations,  setCreditCardInformations,  "creditCardInformations",  Any,           _,                                     0) \
    X(iconCacheDomain,         setIconCacheDomain,         "iconCacheDomain",         Text,          _,                                     0)
class SearchResultConnection : public Record {
    QV_RECORD(SearchResultConnection, Record, QV_FIELDS_SearchResultConnection)
};

} // namespace models
