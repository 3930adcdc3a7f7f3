#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AmazonRegionEndpoint.h"
#include "models/enums/AwsAuthenticationType.h"
#include "models/enums/AwsQuickConnectCredentialUsage.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ToolCredentialSource.h"

namespace models {

#define QV_FIELDS_AwsConnection(X) \
    X(accessKeyId,                                setAccessKeyId,                                "AccessKeyId",                                 Text,  _,                               Resolve) \
    X(authenticationType,                         setAuthenticationType,                         "AuthenticationType",                          Enum,  AwsAuthenticationType,           0) \
    X(defaultRegionEndpoint,                      setDefaultRegionEndpoint,                      "DefaultRegionEndpoint",                       Enum,  AmazonRegionEndpoint,            0) \
    X(quickConnectCredentialConnectionGroup,      setQuickConnectCredentialConnectionGroup,      "QuickConnectCredentialConnectionGroup",       Text,  _,                               Resolve) \
    X(quickConnectCredentialConnectionID,         setQuickConnectCredentialConnectionID,         "QuickConnectCredentialConnectionID",          Text,  _,                               Resolve) \
    X(quickConnectCredentialDynamicDescription,   setQuickConnectCredentialDynamicDescription,   "QuickConnectCredentialDynamicDescription",    Text,  _,                               Resolve) \
    X(quickConnectCredentialDynamicValue,         setQuickConnectCredentialDynamicValue,         "QuickConnectCredentialDynamicValue",          Text,  _,                               Resolve) \
    X(quickConnectCredentialRepositoryID,         setQuickConnectCredentialRepositoryID,         "QuickConnectCredentialRepositoryID",          Text,  _,                               Resolve) \
    X(quickConnectCredentialSource,               setQuickConnectCredentialSource,               "QuickConnectCredentialSource",                Enum,  ToolCredentialSource,            0) \
    X(quickConnectCredentialUsage,                setQuickConnectCredentialUsage,                "QuickConnectCredentialUsage",                 Enum,  AwsQuickConnectCredentialUsage,  0) \
    X(quickConnectPassword,                       setQuickConnectPassword,                       "QuickConnectPassword",                        Text,  _,                               Secret | Resolve) \
    X(quickConnectPrivateKeyConnectionID,         setQuickConnectPrivateKeyConnectionID,         "QuickConnectPrivateKeyConnectionID",          Text,  _,                               Resolve) \
    X(quickConnectPrivateKeyData,                 setQuickConnectPrivateKeyData,                 "QuickConnectPrivateKeyData",                  Text,  _,                               Secret | Resolve) \
    X(quickConnectPrivateKeyDynamicDescription,   setQuickConnectPrivateKeyDynamicDescription,   "QuickConnectPrivateKeyDynamicDescription",    Text,  _,                               Resolve) \
    X(quickConnectPrivateKeyDynamicValue,         setQuickConnectPrivateKeyDynamicValue,         "QuickConnectPrivateKeyDynamicValue",          Text,  _,                               Resolve) \
    X(quickConnectPrivateKeyFileName,             setQuickConnectPrivateKeyFileName,             "QuickConnectPrivateKeyFileName",              Text,  _,                               Resolve) \
    X(quickConnectPrivateKeyPassPhrase,           setQuickConnectPrivateKeyPassPhrase,           "QuickConnectPrivateKeyPassPhrase",            Text,  _,                               Secret | Resolve) \
    X(quickConnectPrivateKeyPromptForPassPhrase,  setQuickConnectPrivateKeyPromptForPassPhrase,  "QuickConnectPrivateKeyPromptForPassPhrase",   Bool,  _,                               0) \
    X(quickConnectPrivateKeyRepositoryID,         setQuickConnectPrivateKeyRepositoryID,         "QuickConnectPrivateKeyRepositoryID",          Text,  _,                               Resolve) \
    X(quickConnectPrivateKeyType,                 setQuickConnectPrivateKeyType,                 "QuickConnectPrivateKeyType",                  Enum,  PrivateKeyType,                  0) \
    X(quickConnectPromptForCredentials,           setQuickConnectPromptForCredentials,           "QuickConnectPromptForCredentials",            Bool,  _,                               0) \
    X(quickConnectUsername,                       setQuickConnectUsername,                       "QuickConnectUsername",                        Text,  _,                               Resolve) \
    X(safeQuickConnectPassword,                   setSafeQuickConnectPassword,                   "SafeQuickConnectPassword",                    Text,  _,                               Secret | Resolve) \
    X(safeQuickConnectPrivateKeyData,             setSafeQuickConnectPrivateKeyData,             "SafeQuickConnectPrivateKeyData",              Text,  _,                               Secret | Resolve) \
    X(safeQuickConnectPrivateKeyPassPhrase,       setSafeQuickConnectPrivateKeyPassPhrase,       "SafeQuickConnectPrivateKeyPassPhrase",        Text,  _,                               Secret | Resolve) \
    X(safeSecretAccessKey,                        setSafeSecretAccessKey,                        "SafeSecretAccessKey",                         Text,  _,                               Secret | Resolve) \
    X(secretAccessKey,                            setSecretAccessKey,                            "SecretAccessKey",                             Text,  _,                               Secret | Resolve) \
    X(ssoAccountId,                               setSsoAccountId,                               "SsoAccountId",                                Text,  _,                               Resolve) \
    X(ssoAccountName,                             setSsoAccountName,                             "SsoAccountName",                              Text,  _,                               Resolve) \
    X(ssoPortalUrl,                               setSsoPortalUrl,                               "SsoPortalUrl",                                Text,  _,                               Resolve) \
    X(ssoRegion,                                  setSsoRegion,                                  "SsoRegion",                                   Enum,  AmazonRegionEndpoint,            0) \
    X(ssoRoleName,                                setSsoRoleName,                                "SsoRoleName",                                 Text,  _,                               Resolve)

class AwsConnection : public BaseConnection {
    QV_RECORD(AwsConnection, BaseConnection, QV_FIELDS_AwsConnection)
};

} // namespace models
