#pragma once

#include "models/BaseConnection.h"
#include "models/connection/ContactLinkHistory.h"
#include "models/connection/ContactLinkItem.h"
#include "models/connection/CustomFieldEntity.h"
#include "models/credentials/PasswordHistory.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/AssetSubType.h"
#include "models/enums/ConnectionInheritanceSource.h"
#include "models/enums/ContactConnectionType.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/Gender.h"
#include "models/enums/HardwareStatus.h"
#include "models/enums/HyperVVersion.h"
#include "models/enums/InventoryManagementType.h"
#include "models/enums/JumpApproach.h"
#include "models/enums/OpenInBackgroundMode.h"
#include "models/enums/SecurityRoleOverride.h"
#include "models/enums/TimeZoneMode.h"

namespace models {

// The information sheet of an entry: inventory, placement, purchase, contact, custom
// fields, tags, password history and recovery codes. Held under "MetaInformation".
// The item lists whose record types are declared elsewhere keep their objects as read.
#define QV_FIELDS_ConnectionMetaInformation(X) \
    X(accountingNumber,                       setAccountingNumber,                       "AccountingNumber",                       Text,          _,                           Resolve) \
    X(address,                                setAddress,                                "Address",                                Text,          _,                           Resolve) \
    X(agentConnectionTimeOut,                 setAgentConnectionTimeOut,                 "AgentConnectionTimeOut",                 Int,           _,                           0) \
    X(allowMultipleConnections,               setAllowMultipleConnections,               "AllowMultipleConnections",               Enum,          DefaultBoolean,              0) \
    X(amortization,                           setAmortization,                           "Amortization",                           Text,          _,                           Resolve) \
    X(antiVirus,                              setAntiVirus,                              "AntiVirus",                              Text,          _,                           Resolve) \
    X(architecture,                           setArchitecture,                           "Architecture",                           Text,          _,                           Resolve) \
    X(assetSource,                            setAssetSource,                            "AssetSource",                            Enum,          ConnectionInheritanceSource, 0) \
    X(assetSubType,                           setAssetSubType,                           "AssetSubType",                           Enum,          AssetSubType,                0) \
    X(assetTag,                               setAssetTag,                               "AssetTag",                               Text,          _,                           Resolve) \
    X(associatedEmail,                        setAssociatedEmail,                        "AssociatedEmail",                        Text,          _,                           Resolve) \
    X(attachmentSource,                       setAttachmentSource,                       "AttachmentSource",                       Enum,          ConnectionInheritanceSource, 0) \
    X(birthdayDateTimeString,                 setBirthdayDateTimeString,                 "BirthdayDateTimeString",                 Text,          _,                           Resolve) \
    X(blade,                                  setBlade,                                  "Blade",                                  Text,          _,                           Resolve) \
    X(bladeDetails,                           setBladeDetails,                           "BladeDetails",                           Text,          _,                           Resolve) \
    X(cell,                                   setCell,                                   "Cell",                                   Text,          _,                           Resolve) \
    X(chatLabel,                              setChatLabel,                              "ChatLabel",                              Text,          _,                           Resolve) \
    X(city,                                   setCity,                                   "City",                                   Text,          _,                           Resolve) \
    X(company,                                setCompany,                                "Company",                                Text,          _,                           Resolve) \
    X(companyLinkID,                          setCompanyLinkID,                          "CompanyLinkID",                          Text,          _,                           0) \
    X(connectionSubType,                      setConnectionSubType,                      "ConnectionSubType",                      Text,          _,                           Resolve) \
    X(contactDomain,                          setContactDomain,                          "ContactDomain",                          Text,          _,                           Resolve) \
    X(contactLinkCustom,                      setContactLinkCustom,                      "ContactLinkCustom",                      Text,          _,                           Resolve) \
    X(contactLinkCustomLabel,                 setContactLinkCustomLabel,                 "ContactLinkCustomLabel",                 Text,          _,                           Resolve) \
    X(contactLinkHistory,                     setContactLinkHistory,                     "ContactLinkHistory",                     RecordList,    ContactLinkHistory,          Resolve) \
    X(contactLinkID,                          setContactLinkID,                          "ContactLinkID",                          Text,          _,                           0) \
    X(contactName,                            setContactName,                            "ContactName",                            Text,          _,                           Resolve) \
    X(contactType,                            setContactType,                            "ContactType",                            Enum,          ContactConnectionType,       0) \
    X(contactUsername,                        setContactUsername,                        "ContactUsername",                        Text,          _,                           Resolve) \
    X(container,                              setContainer,                              "Container",                              Text,          _,                           Resolve) \
    X(cost,                                   setCost,                                   "Cost",                                   Real,          _,                           0) \
    X(country,                                setCountry,                                "Country",                                Text,          _,                           Resolve) \
    X(cpu,                                    setCpu,                                    "Cpu",                                    Text,          _,                           Resolve) \
    X(cpuCoreCount,                           setCpuCoreCount,                           "CPUCoreCount",                           Int,           _,                           0) \
    X(customerNumber,                         setCustomerNumber,                         "CustomerNumber",                         Text,          _,                           Resolve) \
    X(customerNumberLabel,                    setCustomerNumberLabel,                    "CustomerNumberLabel",                    Text,          _,                           Resolve) \
    X(customField1Hidden,                     setCustomField1Hidden,                     "CustomField1Hidden",                     Bool,          _,                           0) \
    X(customField1Title,                      setCustomField1Title,                      "CustomField1Title",                      Text,          _,                           Resolve) \
    X(customField1Value,                      setCustomField1Value,                      "CustomField1Value",                      Text,          _,                           Resolve) \
    X(customField1ValueSensitive,             setCustomField1ValueSensitive,             "CustomField1ValueSensitive",             Text,          _,                           Secret) \
    X(customField2Hidden,                     setCustomField2Hidden,                     "CustomField2Hidden",                     Bool,          _,                           0) \
    X(customField2Title,                      setCustomField2Title,                      "CustomField2Title",                      Text,          _,                           Resolve) \
    X(customField2Value,                      setCustomField2Value,                      "CustomField2Value",                      Text,          _,                           Resolve) \
    X(customField2ValueSensitive,             setCustomField2ValueSensitive,             "CustomField2ValueSensitive",             Text,          _,                           Secret) \
    X(customField3Hidden,                     setCustomField3Hidden,                     "CustomField3Hidden",                     Bool,          _,                           0) \
    X(customField3Title,                      setCustomField3Title,                      "CustomField3Title",                      Text,          _,                           Resolve) \
    X(customField3Value,                      setCustomField3Value,                      "CustomField3Value",                      Text,          _,                           Resolve) \
    X(customField3ValueSensitive,             setCustomField3ValueSensitive,             "CustomField3ValueSensitive",             Text,          _,                           Secret) \
    X(customField4Hidden,                     setCustomField4Hidden,                     "CustomField4Hidden",                     Bool,          _,                           0) \
    X(customField4Title,                      setCustomField4Title,                      "CustomField4Title",                      Text,          _,                           Resolve) \
    X(customField4Value,                      setCustomField4Value,                      "CustomField4Value",                      Text,          _,                           Resolve) \
    X(customField4ValueSensitive,             setCustomField4ValueSensitive,             "CustomField4ValueSensitive",             Text,          _,                           Secret) \
    X(customField5Hidden,                     setCustomField5Hidden,                     "CustomField5Hidden",                     Bool,          _,                           0) \
    X(customField5Title,                      setCustomField5Title,                      "CustomField5Title",                      Text,          _,                           Resolve) \
    X(customField5Value,                      setCustomField5Value,                      "CustomField5Value",                      Text,          _,                           Resolve) \
    X(customField5ValueSensitive,             setCustomField5ValueSensitive,             "CustomField5ValueSensitive",             Text,          _,                           Secret) \
    X(customFieldEntities,                    setCustomFieldEntities,                    "CustomFieldEntities",                    RecordList,    CustomFieldEntity,           Resolve) \
    X(customServerFeatureRoles,               setCustomServerFeatureRoles,               "CustomServerFeatureRoles",               TextList,      _,                           0) \
    X(deviceType,                             setDeviceType,                             "DeviceType",                             Text,          _,                           Resolve) \
    X(disposedDate,                           setDisposedDate,                           "DisposedDate",                           DateTime,      _,                           0) \
    X(domain,                                 setDomain,                                 "Domain",                                 Text,          _,                           Resolve) \
    X(drives,                                 setDrives,                                 "Drives",                                 Text,          _,                           Resolve) \
    X(email,                                  setEmail,                                  "Email",                                  Text,          _,                           Resolve) \
    X(expiration,                             setExpiration,                             "Expiration",                             DateTime,      _,                           0) \
    X(expiringDays,                           setExpiringDays,                           "ExpiringDays",                           Int,           _,                           0) \
    X(fax,                                    setFax,                                    "Fax",                                    Text,          _,                           Resolve) \
    X(firstName,                              setFirstName,                              "FirstName",                              Text,          _,                           Resolve) \
    X(floor,                                  setFloor,                                  "Floor",                                  Text,          _,                           Resolve) \
    X(gender,                                 setGender,                                 "Gender",                                 Enum,          Gender,                      0) \
    X(hardware,                               setHardware,                               "Hardware",                               Text,          _,                           Resolve) \
    X(hardwareDisposalMethod,                 setHardwareDisposalMethod,                 "HardwareDisposalMethod",                 Text,          _,                           Resolve) \
    X(hardwareStatus,                         setHardwareStatus,                         "HardwareStatus",                         Enum,          HardwareStatus,              0) \
    X(hasContact,                             setHasContact,                             "HasContact",                             Bool,          _,                           0) \
    X(hasHardware,                            setHasHardware,                            "HasHardware",                            Bool,          _,                           0) \
    X(hasSoftware,                            setHasSoftware,                            "HasSoftware",                            Bool,          _,                           0) \
    X(hypervisorParentID,                     setHypervisorParentID,                     "HypervisorParentID",                     Text,          _,                           0) \
    X(hypervisorParentName,                   setHypervisorParentName,                   "HypervisorParentName",                   Text,          _,                           Resolve) \
    X(hyperVVersion,                          setHyperVVersion,                          "HyperVVersion",                          Enum,          HyperVVersion,               0) \
    X(inventoryManagementTitle,               setInventoryManagementTitle,               "InventoryManagementTitle",               Text,          _,                           Resolve) \
    X(inventoryManagementType,                setInventoryManagementType,                "InventoryManagementType",                Enum,          InventoryManagementType,     0) \
    X(inventoryManagementUrl,                 setInventoryManagementUrl,                 "InventoryManagementUrl",                 Text,          _,                           Resolve) \
    X(invoiceNumber,                          setInvoiceNumber,                          "InvoiceNumber",                          Text,          _,                           Resolve) \
    X(ip,                                     setIp,                                     "IP",                                     Text,          _,                           Resolve) \
    X(isHyperVServer,                         setIsHyperVServer,                         "IsHyperVServer",                         Bool,          _,                           0) \
    X(isJumpHost,                             setIsJumpHost,                             "IsJumpHost",                             Bool,          _,                           0) \
    X(isTerminalServer,                       setIsTerminalServer,                       "IsTerminalServer",                       Bool,          _,                           0) \
    X(isVirtualMachine,                       setIsVirtualMachine,                       "IsVirtualMachine",                       Bool,          _,                           0) \
    X(isVMwareServer,                         setIsVMwareServer,                         "IsVMwareServer",                         Bool,          _,                           0) \
    X(isXenServer,                            setIsXenServer,                            "IsXenServer",                            Bool,          _,                           0) \
    X(jumpApproach,                           setJumpApproach,                           "JumpApproach",                           Enum,          JumpApproach,                0) \
    X(jumpForceNewSession,                    setJumpForceNewSession,                    "JumpForceNewSession",                    Bool,          _,                           0) \
    X(jumpShowWaitDialog,                     setJumpShowWaitDialog,                     "JumpShowWaitDialog",                     Bool,          _,                           0) \
    X(keywords,                               setKeywords,                               "Keywords",                               Text,          _,                           Resolve) \
    X(lastLoadFromInventoryDate,              setLastLoadFromInventoryDate,              "LastLoadFromInventoryDate",              DateTime,      _,                           0) \
    X(lastName,                               setLastName,                               "LastName",                               Text,          _,                           Resolve) \
    X(logicalCPUCount,                        setLogicalCPUCount,                        "LogicalCPUCount",                        Int,           _,                           0) \
    X(mac,                                    setMac,                                    "MAC",                                    Text,          _,                           Resolve) \
    X(machineName,                            setMachineName,                            "MachineName",                            Text,          _,                           Resolve) \
    X(manufacturer,                           setManufacturer,                           "Manufacturer",                           Text,          _,                           Resolve) \
    X(memory,                                 setMemory,                                 "Memory",                                 Text,          _,                           Resolve) \
    X(middleName,                             setMiddleName,                             "MiddleName",                             Text,          _,                           Resolve) \
    X(modelInformation,                       setModelInformation,                       "ModelInformation",                       Text,          _,                           Resolve) \
    X(monitors,                               setMonitors,                               "Monitors",                               Text,          _,                           Resolve) \
    X(nameLabel,                              setNameLabel,                              "NameLabel",                              Text,          _,                           Resolve) \
    X(networkAdvancedSettingsCollapsed,       setNetworkAdvancedSettingsCollapsed,       "NetworkAdvancedSettingsCollapsed",       Bool,          _,                           0) \
    X(networkDHCPRange,                       setNetworkDHCPRange,                       "NetworkDHCPRange",                       Text,          _,                           Resolve) \
    X(networkDHCPServer,                      setNetworkDHCPServer,                      "NetworkDHCPServer",                      Text,          _,                           Resolve) \
    X(networkFirewallZone,                    setNetworkFirewallZone,                    "NetworkFirewallZone",                    Text,          _,                           Resolve) \
    X(networkGateway,                         setNetworkGateway,                         "NetworkGateway",                         Text,          _,                           Resolve) \
    X(networkIPRange,                         setNetworkIPRange,                         "NetworkIPRange",                         Text,          _,                           Resolve) \
    X(networkSubnet,                          setNetworkSubnet,                          "NetworkSubnet",                          Text,          _,                           Resolve) \
    X(networkVLANID,                          setNetworkVLANID,                          "NetworkVLANID",                          Text,          _,                           Resolve) \
    X(notes,                                  setNotes,                                  "Notes",                                  Text,          _,                           Resolve) \
    X(openInBackground,                       setOpenInBackground,                       "OpenInBackground",                       Enum,          OpenInBackgroundMode,        0) \
    X(os,                                     setOs,                                     "OS",                                     Text,          _,                           Resolve) \
    X(otherContactLinkList,                   setOtherContactLinkList,                   "OtherContactLinkList",                   RecordList,    ContactLinkItem,             Resolve) \
    X(otpRecoveryCodes,                       setOtpRecoveryCodes,                       "OTPRecoveryCodes",                       RecordList,    RecoveryCodeItem,            Resolve) \
    X(ownerText,                              setOwnerText,                              "OwnerText",                              Text,          _,                           Resolve) \
    X(passwordHistory,                        setPasswordHistory,                        "PasswordHistory",                        RecordList,    PasswordHistory,             Resolve) \
    X(phone,                                  setPhone,                                  "Phone",                                  Text,          _,                           Resolve) \
    X(poNumber,                               setPoNumber,                               "PONumber",                               Text,          _,                           Resolve) \
    X(prefix,                                 setPrefix,                                 "Prefix",                                 Text,          _,                           Resolve) \
    X(privilegeTier,                          setPrivilegeTier,                          "PrivilegeTier",                          Int,           _,                           0) \
    X(purchaseDate,                           setPurchaseDate,                           "PurchaseDate",                           DateTime,      _,                           0) \
    X(rack,                                   setRack,                                   "Rack",                                   Text,          _,                           Resolve) \
    X(rackUnit,                               setRackUnit,                               "RackUnit",                               Text,          _,                           Resolve) \
    X(resolvedTags,                           setResolvedTags,                           "ResolvedTags",                           Text,          _,                           Resolve) \
    X(resourceText,                           setResourceText,                           "ResourceText",                           Text,          _,                           Resolve) \
    X(role,                                   setRole,                                   "Role",                                   Text,          _,                           Resolve) \
    X(room,                                   setRoom,                                   "Room",                                   Text,          _,                           Resolve) \
    X(safeContactPassword,                    setSafeContactPassword,                    "SafeContactPassword",                    Text,          _,                           Secret | Resolve) \
    X(safeCustomField1ValueSensitive,         setSafeCustomField1ValueSensitive,         "SafeCustomField1ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField2ValueSensitive,         setSafeCustomField2ValueSensitive,         "SafeCustomField2ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField3ValueSensitive,         setSafeCustomField3ValueSensitive,         "SafeCustomField3ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField4ValueSensitive,         setSafeCustomField4ValueSensitive,         "SafeCustomField4ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField5ValueSensitive,         setSafeCustomField5ValueSensitive,         "SafeCustomField5ValueSensitive",         Text,          _,                           Secret) \
    X(safePasswordHistory,                    setSafePasswordHistory,                    "SafePasswordHistory",                    Text,          _,                           Secret | Resolve) \
    X(serialNumber,                           setSerialNumber,                           "SerialNumber",                           Text,          _,                           Resolve) \
    X(serverFeatureRoles,                     setServerFeatureRoles,                     "ServerFeatureRoles",                     TextList,      _,                           0) \
    X(serverHomePageTitle,                    setServerHomePageTitle,                    "ServerHomePageTitle",                    Text,          _,                           Resolve) \
    X(serverHomePageUrl,                      setServerHomePageUrl,                      "ServerHomePageUrl",                      Text,          _,                           Resolve) \
    X(serverRemoteManagementUrl,              setServerRemoteManagementUrl,              "ServerRemoteManagementUrl",              Text,          _,                           Resolve) \
    X(serverRemoteManagementUrlLabelOverride, setServerRemoteManagementUrlLabelOverride, "ServerRemoteManagementUrlLabelOverride", Text,          _,                           Resolve) \
    X(serviceTag,                             setServiceTag,                             "ServiceTag",                             Text,          _,                           Resolve) \
    X(showHomePageTab,                        setShowHomePageTab,                        "ShowHomePageTab",                        Enum,          SecurityRoleOverride,        0) \
    X(showInventoryManagementTab,             setShowInventoryManagementTab,             "ShowInventoryManagementTab",             Enum,          SecurityRoleOverride,        0) \
    X(showServerRemoteManagementTab,          setShowServerRemoteManagementTab,          "ShowServerRemoteManagementTab",          Enum,          SecurityRoleOverride,        0) \
    X(showWaitDialogDelay,                    setShowWaitDialogDelay,                    "ShowWaitDialogDelay",                    Int,           _,                           0) \
    X(site,                                   setSite,                                   "Site",                                   Text,          _,                           Resolve) \
    X(siteLinkID,                             setSiteLinkID,                             "SiteLinkID",                             Text,          _,                           0) \
    X(skype,                                  setSkype,                                  "Skype",                                  Text,          _,                           Resolve) \
    X(socketCount,                            setSocketCount,                            "SocketCount",                            Int,           _,                           0) \
    X(socketType,                             setSocketType,                             "SocketType",                             Text,          _,                           Resolve) \
    X(softwares,                              setSoftwares,                              "Softwares",                              Text,          _,                           Resolve) \
    X(sshKeyCount,                            setSshKeyCount,                            "SshKeyCount",                            Int,           _,                           0) \
    X(state,                                  setState,                                  "State",                                  Text,          _,                           Resolve) \
    X(supportServiceLevel,                    setSupportServiceLevel,                    "SupportServiceLevel",                    Text,          _,                           Resolve) \
    X(supportTier,                            setSupportTier,                            "SupportTier",                            Text,          _,                           Resolve) \
    X(teamLinkCustom,                         setTeamLinkCustom,                         "TeamLinkCustom",                         Text,          _,                           Resolve) \
    X(teamLinkID,                             setTeamLinkID,                             "TeamLinkID",                             Text,          _,                           0) \
    X(timeZoneId,                             setTimeZoneId,                             "TimeZoneId",                             Text,          _,                           Resolve) \
    X(timeZoneMode,                           setTimeZoneMode,                           "TimeZoneMode",                           Enum,          TimeZoneMode,                0) \
    X(title,                                  setTitle,                                  "Title",                                  Text,          _,                           Resolve) \
    X(upn,                                    setUpn,                                    "UPN",                                    Text,          _,                           Resolve) \
    X(vendor,                                 setVendor,                                 "Vendor",                                 Text,          _,                           Resolve) \
    X(vendorLinkID,                           setVendorLinkID,                           "VendorLinkID",                           Text,          _,                           0) \
    X(version,                                setVersion,                                "Version",                                Text,          _,                           Resolve) \
    X(virtualMachineName,                     setVirtualMachineName,                     "VirtualMachineName",                     Text,          _,                           Resolve) \
    X(virtualMachineType,                     setVirtualMachineType,                     "VirtualMachineType",                     Text,          _,                           Resolve) \
    X(warranty,                               setWarranty,                               "Warranty",                               DateTime,      _,                           0) \
    X(website,                                setWebsite,                                "Website",                                Text,          _,                           Resolve) \
    X(workPhone,                              setWorkPhone,                              "WorkPhone",                              Text,          _,                           Resolve) \
    X(zipCode,                                setZipCode,                                "ZipCode",                                Text,          _,                           Resolve) \
    X(isEmpty,                                setIsEmpty,                                "IsEmpty",                                Bool,          _,                           0)

class ConnectionMetaInformation : public BaseConnection {
    QV_RECORD(ConnectionMetaInformation, BaseConnection, QV_FIELDS_ConnectionMetaInformation)
};

} // namespace models
