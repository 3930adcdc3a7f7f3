#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/LansweeperAssetQueryParameters.h"
#include "models/enums/ActiveDirectoryComputerType.h"
#include "models/enums/ActiveDirectoryDomainType.h"
#include "models/enums/ActiveDirectoryDuplicateCheck.h"
#include "models/enums/ActiveDirectorySearchScope.h"
#include "models/enums/ActiveDirectorySyncValueMapping.h"
#include "models/enums/AfterSynchronizationAction.h"
#include "models/enums/AwsFieldImportSettings.h"
#include "models/enums/AzureSyncVMsAuthType.h"
#include "models/enums/AzureSyncVMsHostType.h"
#include "models/enums/BitwardenAuthenticationMode.h"
#include "models/enums/BitwardenHostMode.h"
#include "models/enums/HyperVHostType.h"
#include "models/enums/HyperVVersion.h"
#include "models/enums/JamfFilteringTypes.h"
#include "models/enums/ProxmoxAuthenticationMode.h"
#include "models/enums/ProxmoxSyncMode.h"
#include "models/enums/ProxmoxSyncResourceType.h"
#include "models/enums/ScheduleIntervalType.h"
#include "models/enums/SearchItemLogicalOperator.h"
#include "models/enums/SyncActionEntryMismatch.h"
#include "models/enums/SyncConnectionType.h"
#include "models/enums/SyncHostSource.h"
#include "models/enums/SyncHostType.h"
#include "models/enums/SynchronizationMode.h"
#include "models/enums/VMWareApiMode.h"
#include "models/enums/VMWareConsoleType.h"
#include "models/enums/VMWareSyncConnectionType.h"
#include "models/enums/VMWareSyncMode.h"
#include "models/enums/XmlTransferType.h"
#include "models/sync/ADSyncField.h"
#include "models/sync/SyncField.h"

namespace models {

// The settings of a synchronizer entry, held under "Sync": the keys of every source side by side,
// whatever "SyncType" names, in case-blind alphabetical order. Keys keep their stored spellings
// ("LansweeperUseMyAcountSettings", "VMwareApiMode").
#define QV_FIELDS_SyncConnection(X) \
    X(activeDirectoryComputerType,        setActiveDirectoryComputerType,        "ActiveDirectoryComputerType",        Enum,       ActiveDirectoryComputerType,     0) \
    X(activeDirectoryFilter,              setActiveDirectoryFilter,              "ActiveDirectoryFilter",              Text,       _,                               Resolve) \
    X(activeDirectoryHostName,            setActiveDirectoryHostName,            "ActiveDirectoryHostName",            Enum,       ActiveDirectorySyncValueMapping, 0) \
    X(activeDirectoryIsLDAPS,             setActiveDirectoryIsLDAPS,             "ActiveDirectoryIsLDAPS",             Bool,       _,                               0) \
    X(activeDirectoryLDAPSCustomPort,     setActiveDirectoryLDAPSCustomPort,     "ActiveDirectoryLDAPSCustomPort",     Int,        _,                               0) \
    X(activeDirectorySessionName,         setActiveDirectorySessionName,         "ActiveDirectorySessionName",         Enum,       ActiveDirectorySyncValueMapping, 0) \
    X(adFields,                           setAdFields,                           "ADFields",                           RecordList, ADSyncField,                     Resolve) \
    X(afterSynchronizationAction,         setAfterSynchronizationAction,         "AfterSynchronizationAction",         Enum,       AfterSynchronizationAction,      0) \
    X(afterSynchronizationMovePath,       setAfterSynchronizationMovePath,       "AfterSynchronizationMovePath",       Text,       _,                               Resolve) \
    X(allowDeletion,                      setAllowDeletion,                      "AllowDeletion",                      Bool,       _,                               0) \
    X(alwaysDeleteEntriesOnSync,          setAlwaysDeleteEntriesOnSync,          "AlwaysDeleteEntriesOnSync",          Bool,       _,                               0) \
    X(automaticSync,                      setAutomaticSync,                      "AutomaticSync",                      Bool,       _,                               0) \
    X(azureVMsAuthType,                   setAzureVMsAuthType,                   "AzureVMsAuthType",                   Enum,       AzureSyncVMsAuthType,            0) \
    X(azureVMsClientID,                   setAzureVMsClientID,                   "AzureVMsClientID",                   Text,       _,                               Resolve) \
    X(azureVMsClientSecret,               setAzureVMsClientSecret,               "AzureVMsClientSecret",               Text,       _,                               Secret | Resolve) \
    X(azureVMsGroupByResourceGroup,       setAzureVMsGroupByResourceGroup,       "AzureVMsGroupByResourceGroup",       Bool,       _,                               0) \
    X(azureVMsHostType,                   setAzureVMsHostType,                   "AzureVMsHostType",                   Enum,       AzureSyncVMsHostType,            0) \
    X(azureVMsLoginHint,                  setAzureVMsLoginHint,                  "AzureVMsLoginHint",                  Text,       _,                               Resolve) \
    X(azureVMsResourceGroups,             setAzureVMsResourceGroups,             "AzureVMsResourceGroups",             TextList,   _,                               0) \
    X(azureVMsSubscriptionID,             setAzureVMsSubscriptionID,             "AzureVMsSubscriptionID",             Text,       _,                               Resolve) \
    X(azureVMsTenantID,                   setAzureVMsTenantID,                   "AzureVMsTenantID",                   Text,       _,                               Resolve) \
    X(bitwardenAccountName,               setBitwardenAccountName,               "BitwardenAccountName",               Text,       _,                               Resolve) \
    X(bitwardenAuthenticationMode,        setBitwardenAuthenticationMode,        "BitwardenAuthenticationMode",        Enum,       BitwardenAuthenticationMode,     0) \
    X(bitwardenClientID,                  setBitwardenClientID,                  "BitwardenClientID",                  Text,       _,                               Resolve) \
    X(bitwardenClientSecret,              setBitwardenClientSecret,              "BitwardenClientSecret",              Text,       _,                               Secret | Resolve) \
    X(bitwardenCollectionIDs,             setBitwardenCollectionIDs,             "BitwardenCollectionIDs",             TextList,   _,                               0) \
    X(bitwardenCreateTags,                setBitwardenCreateTags,                "BitwardenCreateTags",                Bool,       _,                               0) \
    X(bitwardenCustomUrl,                 setBitwardenCustomUrl,                 "BitwardenCustomUrl",                 Text,       _,                               Resolve) \
    X(bitwardenEmail,                     setBitwardenEmail,                     "BitwardenEmail",                     Text,       _,                               Resolve) \
    X(bitwardenFolders,                   setBitwardenFolders,                   "BitwardenFolders",                   TextList,   _,                               0) \
    X(bitwardenHostMode,                  setBitwardenHostMode,                  "BitwardenHostMode",                  Enum,       BitwardenHostMode,               0) \
    X(bitwardenMyVaultName,               setBitwardenMyVaultName,               "BitwardenMyVaultName",               Text,       _,                               Resolve) \
    X(bitwardenOrganizationIDs,           setBitwardenOrganizationIDs,           "BitwardenOrganizationIDs",           TextList,   _,                               0) \
    X(bitwardenPassword,                  setBitwardenPassword,                  "BitwardenPassword",                  Text,       _,                               Secret | Resolve) \
    X(connectionSubType,                  setConnectionSubType,                  "ConnectionSubType",                  Text,       _,                               Resolve) \
    X(containersOUGroupsLevel,            setContainersOUGroupsLevel,            "ContainersOUGroupsLevel",            Int,        _,                               0) \
    X(createGroups,                       setCreateGroups,                       "CreateGroups",                       Bool,       _,                               0) \
    X(createVirtualGroups,                setCreateVirtualGroups,                "CreateVirtualGroups",                Bool,       _,                               0) \
    X(customImportHost,                   setCustomImportHost,                   "CustomImportHost",                   Text,       _,                               Resolve) \
    X(customImportName,                   setCustomImportName,                   "CustomImportName",                   Text,       _,                               Resolve) \
    X(customImportTags,                   setCustomImportTags,                   "CustomImportTags",                   Text,       _,                               Resolve) \
    X(customImportUsername,               setCustomImportUsername,               "CustomImportUsername",               Text,       _,                               Resolve) \
    X(descriptionAttributeOverride,       setDescriptionAttributeOverride,       "DescriptionAttributeOverride",       Text,       _,                               Resolve) \
    X(destinationGroup,                   setDestinationGroup,                   "DestinationGroup",                   Text,       _,                               Resolve) \
    X(domain,                             setDomain,                             "Domain",                             Text,       _,                               Resolve) \
    X(domainControllerSelection,          setDomainControllerSelection,          "DomainControllerSelection",          Enum,       ActiveDirectoryDomainType,       0) \
    X(duplicateCheck,                     setDuplicateCheck,                     "DuplicateCheck",                     Enum,       ActiveDirectoryDuplicateCheck,   0) \
    X(entryMismatchAction,                setEntryMismatchAction,                "EntryMismatchAction",                Enum,       SyncActionEntryMismatch,         0) \
    X(entryMismatchDestinationGroup,      setEntryMismatchDestinationGroup,      "EntryMismatchDestinationGroup",      Text,       _,                               Resolve) \
    X(entryMismatchExpirationMessage,     setEntryMismatchExpirationMessage,     "EntryMismatchExpirationMessage",     Text,       _,                               Resolve) \
    X(excludeByNameFilter,                setExcludeByNameFilter,                "ExcludeByNameFilter",                Text,       _,                               Resolve) \
    X(fields,                             setFields,                             "Fields",                             RecordList, SyncField,                       Resolve) \
    X(fileName,                           setFileName,                           "FileName",                           Text,       _,                               Resolve) \
    X(groupFilter,                        setGroupFilter,                        "GroupFilter",                        Text,       _,                               Resolve) \
    X(groupFilteringEnabled,              setGroupFilteringEnabled,              "GroupFilteringEnabled",              Bool,       _,                               0) \
    X(groupTemplateID,                    setGroupTemplateID,                    "GroupTemplateID",                    Text,       _,                               Resolve) \
    X(host,                               setHost,                               "Host",                               Text,       _,                               Resolve) \
    X(hostNamePrefix,                     setHostNamePrefix,                     "HostNamePrefix",                     Text,       _,                               Resolve) \
    X(hostNameSuffix,                     setHostNameSuffix,                     "HostNameSuffix",                     Text,       _,                               Resolve) \
    X(hostSource,                         setHostSource,                         "HostSource",                         Enum,       SyncHostSource,                  0) \
    X(hyperVHostType,                     setHyperVHostType,                     "HyperVHostType",                     Enum,       HyperVHostType,                  0) \
    X(hyperVVersion,                      setHyperVVersion,                      "HyperVVersion",                      Enum,       HyperVVersion,                   0) \
    X(ignoreEntryTypeOnDuplicateCheck,    setIgnoreEntryTypeOnDuplicateCheck,    "IgnoreEntryTypeOnDuplicateCheck",    Bool,       _,                               0) \
    X(importDescription,                  setImportDescription,                  "ImportDescription",                  Bool,       _,                               0) \
    X(importGroup,                        setImportGroup,                        "ImportGroup",                        Bool,       _,                               0) \
    X(importHost,                         setImportHost,                         "ImportHost",                         Enum,       AwsFieldImportSettings,          0) \
    X(importKeywords,                     setImportKeywords,                     "ImportKeywords",                     Bool,       _,                               0) \
    X(importName,                         setImportName,                         "ImportName",                         Enum,       AwsFieldImportSettings,          0) \
    X(importTags,                         setImportTags,                         "ImportTags",                         Enum,       AwsFieldImportSettings,          0) \
    X(importUsername,                     setImportUsername,                     "ImportUsername",                     Enum,       AwsFieldImportSettings,          0) \
    X(includeVirtualMachines,             setIncludeVirtualMachines,             "IncludeVirtualMachines",             Bool,       _,                               0) \
    X(isSilent,                           setIsSilent,                           "IsSilent",                           Bool,       _,                               0) \
    X(jamfAdvancedComputerSearchIds,      setJamfAdvancedComputerSearchIds,      "JamfAdvancedComputerSearchIds",      TextList,   _,                               0) \
    X(jamfComputerGroups,                 setJamfComputerGroups,                 "JamfComputerGroups",                 TextList,   _,                               0) \
    X(jamfRsqlFilter,                     setJamfRsqlFilter,                     "JamfRsqlFilter",                     Text,       _,                               Resolve) \
    X(jamfSelectedFilteringOption,        setJamfSelectedFilteringOption,        "JamfSelectedFilteringOption",        Enum,       JamfFilteringTypes,              0) \
    X(jamfSelectedGroupMatchOption,       setJamfSelectedGroupMatchOption,       "JamfSelectedGroupMatchOption",       Enum,       SearchItemLogicalOperator,       0) \
    X(jamfUrl,                            setJamfUrl,                            "JamfUrl",                            Text,       _,                               Resolve) \
    X(keePassEntryType,                   setKeePassEntryType,                   "KeePassEntryType",                   Enum,       XmlTransferType,                 0) \
    X(lansweeperAssetQueryParameters,     setLansweeperAssetQueryParameters,     "LansweeperAssetQueryParameters",     Record,     LansweeperAssetQueryParameters,  Resolve) \
    X(lansweeperIdentityCode,             setLansweeperIdentityCode,             "LansweeperIdentityCode",             Text,       _,                               Secret | Resolve) \
    X(lansweeperSite,                     setLansweeperSite,                     "LansweeperSite",                     Text,       _,                               Resolve) \
    X(lansweeperSiteID,                   setLansweeperSiteID,                   "LansweeperSiteID",                   Text,       _,                               Resolve) \
    X(lansweeperUseMyAcountSettings,      setLansweeperUseMyAcountSettings,      "LansweeperUseMyAcountSettings",      Bool,       _,                               0) \
    X(mergeUsernameAndDomain,             setMergeUsernameAndDomain,             "MergeUsernameAndDomain",             Bool,       _,                               0) \
    X(netBoxToken,                        setNetBoxToken,                        "NetBoxToken",                        Text,       _,                               Secret | Resolve) \
    X(netBoxUrl,                          setNetBoxUrl,                          "NetBoxUrl",                          Text,       _,                               Resolve) \
    X(onlyDevicesContainingAManagementIP, setOnlyDevicesContainingAManagementIP, "OnlyDevicesContainingAManagementIP", Bool,       _,                               0) \
    X(organizationalUnit,                 setOrganizationalUnit,                 "OrganizationalUnit",                 Text,       _,                               Resolve) \
    X(parameter1Label,                    setParameter1Label,                    "Parameter1Label",                    Text,       _,                               Resolve) \
    X(parameter2Label,                    setParameter2Label,                    "Parameter2Label",                    Text,       _,                               Resolve) \
    X(parameter3Label,                    setParameter3Label,                    "Parameter3Label",                    Text,       _,                               Resolve) \
    X(parameter4Label,                    setParameter4Label,                    "Parameter4Label",                    Text,       _,                               Resolve) \
    X(parameter5Label,                    setParameter5Label,                    "Parameter5Label",                    Text,       _,                               Resolve) \
    X(password,                           setPassword,                           "Password",                           Text,       _,                               Secret | Resolve) \
    X(pingDomainMachine,                  setPingDomainMachine,                  "PingDomainMachine",                  Bool,       _,                               0) \
    X(powerShellDiscoveryScript,          setPowerShellDiscoveryScript,          "PowerShellDiscoveryScript",          Text,       _,                               Resolve) \
    X(powerShellTimeout,                  setPowerShellTimeout,                  "PowerShellTimeout",                  Int,        _,                               0) \
    X(proxmoxAuthenticationMode,          setProxmoxAuthenticationMode,          "ProxmoxAuthenticationMode",          Enum,       ProxmoxAuthenticationMode,       0) \
    X(proxmoxContainerTemplateID,         setProxmoxContainerTemplateID,         "ProxmoxContainerTemplateID",         Text,       _,                               Resolve) \
    X(proxmoxCredentialID,                setProxmoxCredentialID,                "ProxmoxCredentialID",                Text,       _,                               Resolve) \
    X(proxmoxIgnoreCertificateErrors,     setProxmoxIgnoreCertificateErrors,     "ProxmoxIgnoreCertificateErrors",     Bool,       _,                               0) \
    X(proxmoxNodeName,                    setProxmoxNodeName,                    "ProxmoxNodeName",                    Text,       _,                               Resolve) \
    X(proxmoxRealm,                       setProxmoxRealm,                       "ProxmoxRealm",                       Text,       _,                               Resolve) \
    X(proxmoxSyncMode,                    setProxmoxSyncMode,                    "ProxmoxSyncMode",                    Enum,       ProxmoxSyncMode,                 0) \
    X(proxmoxSyncResourceType,            setProxmoxSyncResourceType,            "ProxmoxSyncResourceType",            Enum,       ProxmoxSyncResourceType,         0) \
    X(proxmoxToken,                       setProxmoxToken,                       "ProxmoxToken",                       Text,       _,                               Secret | Resolve) \
    X(proxmoxTokenId,                     setProxmoxTokenId,                     "ProxmoxTokenId",                     Text,       _,                               Resolve) \
    X(proxmoxVmTemplateID,                setProxmoxVmTemplateID,                "ProxmoxVmTemplateID",                Text,       _,                               Resolve) \
    X(region,                             setRegion,                             "Region",                             Text,       _,                               Resolve) \
    X(safeAzureVMsClientSecret,           setSafeAzureVMsClientSecret,           "SafeAzureVMsClientSecret",           Text,       _,                               Secret | Resolve) \
    X(safeBitwardenClientSecret,          setSafeBitwardenClientSecret,          "SafeBitwardenClientSecret",          Text,       _,                               Secret | Resolve) \
    X(safeBitwardenPassword,              setSafeBitwardenPassword,              "SafeBitwardenPassword",              Text,       _,                               Secret | Resolve) \
    X(safeLansweeperIdentityCode,         setSafeLansweeperIdentityCode,         "SafeLansweeperIdentityCode",         Text,       _,                               Secret | Resolve) \
    X(safePassword,                       setSafePassword,                       "SafePassword",                       Text,       _,                               Secret | Resolve) \
    X(safeProxmoxToken,                   setSafeProxmoxToken,                   "SafeProxmoxToken",                   Text,       _,                               Secret | Resolve) \
    X(scheduledEveryXDays,                setScheduledEveryXDays,                "ScheduledEveryXDays",                Int,        _,                               0) \
    X(scheduledEveryXMinutes,             setScheduledEveryXMinutes,             "ScheduledEveryXMinutes",             Int,        _,                               0) \
    X(scheduledNextRunTimeUtc,            setScheduledNextRunTimeUtc,            "ScheduledNextRunTimeUtc",            DateTime,   _,                               0) \
    X(scheduledStartHourUtc,              setScheduledStartHourUtc,              "ScheduledStartHourUtc",              DateTime,   _,                               0) \
    X(scheduleEnabled,                    setScheduleEnabled,                    "ScheduleEnabled",                    Bool,       _,                               0) \
    X(scheduleIntervalType,               setScheduleIntervalType,               "ScheduleIntervalType",               Enum,       ScheduleIntervalType,            0) \
    X(scriptParameter1,                   setScriptParameter1,                   "ScriptParameter1",                   Text,       _,                               Resolve) \
    X(scriptParameter2,                   setScriptParameter2,                   "ScriptParameter2",                   Text,       _,                               Resolve) \
    X(scriptParameter3,                   setScriptParameter3,                   "ScriptParameter3",                   Text,       _,                               Resolve) \
    X(scriptParameter4,                   setScriptParameter4,                   "ScriptParameter4",                   Text,       _,                               Resolve) \
    X(scriptParameter5,                   setScriptParameter5,                   "ScriptParameter5",                   Text,       _,                               Resolve) \
    X(searchScope,                        setSearchScope,                        "SearchScope",                        Enum,       ActiveDirectorySearchScope,      0) \
    X(sessionNamePrefix,                  setSessionNamePrefix,                  "SessionNamePrefix",                  Text,       _,                               Resolve) \
    X(sessionNameSuffix,                  setSessionNameSuffix,                  "SessionNameSuffix",                  Text,       _,                               Resolve) \
    X(syncFolders,                        setSyncFolders,                        "SyncFolders",                        Bool,       _,                               0) \
    X(syncHostType,                       setSyncHostType,                       "SyncHostType",                       Enum,       SyncHostType,                    0) \
    X(synchronizationMode,                setSynchronizationMode,                "SynchronizationMode",                Enum,       SynchronizationMode,             0) \
    X(syncType,                           setSyncType,                           "SyncType",                           Enum,       SyncConnectionType,              0) \
    X(templateID,                         setTemplateID,                         "TemplateID",                         Text,       _,                               Resolve) \
    X(updateNonCriticalFieldsOnMismatch,  setUpdateNonCriticalFieldsOnMismatch,  "UpdateNonCriticalFieldsOnMismatch",  Bool,       _,                               0) \
    X(useIPAddress,                       setUseIPAddress,                       "UseIPAddress",                       Bool,       _,                               0) \
    X(userName,                           setUserName,                           "UserName",                           Text,       _,                               Resolve) \
    X(verifyFolderOnMismatch,             setVerifyFolderOnMismatch,             "VerifyFolderOnMismatch",             Bool,       _,                               0) \
    X(vmwareApiMode,                      setVmwareApiMode,                      "VMwareApiMode",                      Enum,       VMWareApiMode,                   0) \
    X(vmWareConnectionType,               setVmWareConnectionType,               "VMWareConnectionType",               Enum,       VMWareSyncConnectionType,        0) \
    X(vmWareConsoleType,                  setVmWareConsoleType,                  "VMWareConsoleType",                  Enum,       VMWareConsoleType,               0) \
    X(vmWareDatacenterId,                 setVmWareDatacenterId,                 "VMWareDatacenterId",                 Text,       _,                               Resolve) \
    X(vmWareDatacenterName,               setVmWareDatacenterName,               "VMWareDatacenterName",               Text,       _,                               Resolve) \
    X(vmWareIgnoreCertificateErrors,      setVmWareIgnoreCertificateErrors,      "VMWareIgnoreCertificateErrors",      Bool,       _,                               0) \
    X(vmWareSyncMode,                     setVmWareSyncMode,                     "VMWareSyncMode",                     Enum,       VMWareSyncMode,                  0)

class SyncConnection : public BaseConnection {
    QV_RECORD(SyncConnection, BaseConnection, QV_FIELDS_SyncConnection)
};

} // namespace models
