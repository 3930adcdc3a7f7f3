#pragma once

#include "models/BaseConnection.h"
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
    X(accountingNumber,                       setAccountingNumber,                       "AccountingNumber",                       Text,          _,                           0) \
    X(address,                                setAddress,                                "Address",                                Text,          _,                           0) \
    X(agentConnectionTimeOut,                 setAgentConnectionTimeOut,                 "AgentConnectionTimeOut",                 Int,           _,                           0) \
    X(allowMultipleConnections,               setAllowMultipleConnections,               "AllowMultipleConnections",               Enum,          DefaultBoolean,              0) \
    X(amortization,                           setAmortization,                           "Amortization",                           Text,          _,                           0) \
    X(antiVirus,                              setAntiVirus,                              "AntiVirus",                              Text,          _,                           0) \
    X(architecture,                           setArchitecture,                           "Architecture",                           Text,          _,                           0) \
    X(assetSource,                            setAssetSource,                            "AssetSource",                            Enum,          ConnectionInheritanceSource, 0) \
    X(assetSubType,                           setAssetSubType,                           "AssetSubType",                           Enum,          AssetSubType,                0) \
    X(assetTag,                               setAssetTag,                               "AssetTag",                               Text,          _,                           0) \
    X(associatedEmail,                        setAssociatedEmail,                        "AssociatedEmail",                        Text,          _,                           0) \
    X(attachmentSource,                       setAttachmentSource,                       "AttachmentSource",                       Enum,          ConnectionInheritanceSource, 0) \
    X(birthdayDateTimeString,                 setBirthdayDateTimeString,                 "BirthdayDateTimeString",                 Text,          _,                           0) \
    X(blade,                                  setBlade,                                  "Blade",                                  Text,          _,                           0) \
    X(bladeDetails,                           setBladeDetails,                           "BladeDetails",                           Text,          _,                           0) \
    X(cell,                                   setCell,                                   "Cell",                                   Text,          _,                           0) \
    X(chatLabel,                              setChatLabel,                              "ChatLabel",                              Text,          _,                           0) \
    X(city,                                   setCity,                                   "City",                                   Text,          _,                           0) \
    X(company,                                setCompany,                                "Company",                                Text,          _,                           0) \
    X(companyLinkID,                          setCompanyLinkID,                          "CompanyLinkID",                          Text,          _,                           0) \
    X(connectionSubType,                      setConnectionSubType,                      "ConnectionSubType",                      Text,          _,                           0) \
    X(contactDomain,                          setContactDomain,                          "ContactDomain",                          Text,          _,                           0) \
    X(contactLinkCustom,                      setContactLinkCustom,                      "ContactLinkCustom",                      Text,          _,                           0) \
    X(contactLinkCustomLabel,                 setContactLinkCustomLabel,                 "ContactLinkCustomLabel",                 Text,          _,                           0) \
    X(contactLinkHistory,                     setContactLinkHistory,                     "ContactLinkHistory",                     RawRecordList, _,                           0) \
    X(contactLinkID,                          setContactLinkID,                          "ContactLinkID",                          Text,          _,                           0) \
    X(contactName,                            setContactName,                            "ContactName",                            Text,          _,                           0) \
    X(contactType,                            setContactType,                            "ContactType",                            Enum,          ContactConnectionType,       0) \
    X(contactUsername,                        setContactUsername,                        "ContactUsername",                        Text,          _,                           0) \
    X(container,                              setContainer,                              "Container",                              Text,          _,                           0) \
    X(cost,                                   setCost,                                   "Cost",                                   Real,          _,                           0) \
    X(country,                                setCountry,                                "Country",                                Text,          _,                           0) \
    X(cpu,                                    setCpu,                                    "Cpu",                                    Text,          _,                           0) \
    X(cpuCoreCount,                           setCpuCoreCount,                           "CPUCoreCount",                           Int,           _,                           0) \
    X(customerNumber,                         setCustomerNumber,                         "CustomerNumber",                         Text,          _,                           0) \
    X(customerNumberLabel,                    setCustomerNumberLabel,                    "CustomerNumberLabel",                    Text,          _,                           0) \
    X(customField1Hidden,                     setCustomField1Hidden,                     "CustomField1Hidden",                     Bool,          _,                           0) \
    X(customField1Title,                      setCustomField1Title,                      "CustomField1Title",                      Text,          _,                           0) \
    X(customField1Value,                      setCustomField1Value,                      "CustomField1Value",                      Text,          _,                           0) \
    X(customField1ValueSensitive,             setCustomField1ValueSensitive,             "CustomField1ValueSensitive",             Text,          _,                           Secret) \
    X(customField2Hidden,                     setCustomField2Hidden,                     "CustomField2Hidden",                     Bool,          _,                           0) \
    X(customField2Title,                      setCustomField2Title,                      "CustomField2Title",                      Text,          _,                           0) \
    X(customField2Value,                      setCustomField2Value,                      "CustomField2Value",                      Text,          _,                           0) \
    X(customField2ValueSensitive,             setCustomField2ValueSensitive,             "CustomField2ValueSensitive",             Text,          _,                           Secret) \
    X(customField3Hidden,                     setCustomField3Hidden,                     "CustomField3Hidden",                     Bool,          _,                           0) \
    X(customField3Title,                      setCustomField3Title,                      "CustomField3Title",                      Text,          _,                           0) \
    X(customField3Value,                      setCustomField3Value,                      "CustomField3Value",                      Text,          _,                           0) \
    X(customField3ValueSensitive,             setCustomField3ValueSensitive,             "CustomField3ValueSensitive",             Text,          _,                           Secret) \
    X(customField4Hidden,                     setCustomField4Hidden,                     "CustomField4Hidden",                     Bool,          _,                           0) \
    X(customField4Title,                      setCustomField4Title,                      "CustomField4Title",                      Text,          _,                           0) \
    X(customField4Value,                      setCustomField4Value,                      "CustomField4Value",                      Text,          _,                           0) \
    X(customField4ValueSensitive,             setCustomField4ValueSensitive,             "CustomField4ValueSensitive",             Text,          _,                           Secret) \
    X(customField5Hidden,                     setCustomField5Hidden,                     "CustomField5Hidden",                     Bool,          _,                           0) \
    X(customField5Title,                      setCustomField5Title,                      "CustomField5Title",                      Text,          _,                           0) \
    X(customField5Value,                      setCustomField5Value,                      "CustomField5Value",                      Text,          _,                           0) \
    X(customField5ValueSensitive,             setCustomField5ValueSensitive,             "CustomField5ValueSensitive",             Text,          _,                           Secret) \
    X(customFieldEntities,                    setCustomFieldEntities,                    "CustomFieldEntities",                    RawRecordList, _,                           0) \
    X(customServerFeatureRoles,               setCustomServerFeatureRoles,               "CustomServerFeatureRoles",               TextList,      _,                           0) \
    X(deviceType,                             setDeviceType,                             "DeviceType",                             Text,          _,                           0) \
    X(disposedDate,                           setDisposedDate,                           "DisposedDate",                           DateTime,      _,                           0) \
    X(domain,                                 setDomain,                                 "Domain",                                 Text,          _,                           0) \
    X(drives,                                 setDrives,                                 "Drives",                                 Text,          _,                           0) \
    X(email,                                  setEmail,                                  "Email",                                  Text,          _,                           0) \
    X(expiration,                             setExpiration,                             "Expiration",                             DateTime,      _,                           0) \
    X(expiringDays,                           setExpiringDays,                           "ExpiringDays",                           Int,           _,                           0) \
    X(fax,                                    setFax,                                    "Fax",                                    Text,          _,                           0) \
    X(firstName,                              setFirstName,                              "FirstName",                              Text,          _,                           0) \
    X(floor,                                  setFloor,                                  "Floor",                                  Text,          _,                           0) \
    X(gender,                                 setGender,                                 "Gender",                                 Enum,          Gender,                      0) \
    X(hardware,                               setHardware,                               "Hardware",                               Text,          _,                           0) \
    X(hardwareDisposalMethod,                 setHardwareDisposalMethod,                 "HardwareDisposalMethod",                 Text,          _,                           0) \
    X(hardwareStatus,                         setHardwareStatus,                         "HardwareStatus",                         Enum,          HardwareStatus,              0) \
    X(hasContact,                             setHasContact,                             "HasContact",                             Bool,          _,                           0) \
    X(hasHardware,                            setHasHardware,                            "HasHardware",                            Bool,          _,                           0) \
    X(hasSoftware,                            setHasSoftware,                            "HasSoftware",                            Bool,          _,                           0) \
    X(hypervisorParentID,                     setHypervisorParentID,                     "HypervisorParentID",                     Text,          _,                           0) \
    X(hypervisorParentName,                   setHypervisorParentName,                   "HypervisorParentName",                   Text,          _,                           0) \
    X(hyperVVersion,                          setHyperVVersion,                          "HyperVVersion",                          Enum,          HyperVVersion,               0) \
    X(inventoryManagementTitle,               setInventoryManagementTitle,               "InventoryManagementTitle",               Text,          _,                           0) \
    X(inventoryManagementType,                setInventoryManagementType,                "InventoryManagementType",                Enum,          InventoryManagementType,     0) \
    X(inventoryManagementUrl,                 setInventoryManagementUrl,                 "InventoryManagementUrl",                 Text,          _,                           0) \
    X(invoiceNumber,                          setInvoiceNumber,                          "InvoiceNumber",                          Text,          _,                           0) \
    X(ip,                                     setIp,                                     "IP",                                     Text,          _,                           0) \
    X(isHyperVServer,                         setIsHyperVServer,                         "IsHyperVServer",                         Bool,          _,                           0) \
    X(isJumpHost,                             setIsJumpHost,                             "IsJumpHost",                             Bool,          _,                           0) \
    X(isTerminalServer,                       setIsTerminalServer,                       "IsTerminalServer",                       Bool,          _,                           0) \
    X(isVirtualMachine,                       setIsVirtualMachine,                       "IsVirtualMachine",                       Bool,          _,                           0) \
    X(isVMwareServer,                         setIsVMwareServer,                         "IsVMwareServer",                         Bool,          _,                           0) \
    X(isXenServer,                            setIsXenServer,                            "IsXenServer",                            Bool,          _,                           0) \
    X(jumpApproach,                           setJumpApproach,                           "JumpApproach",                           Enum,          JumpApproach,                0) \
    X(jumpForceNewSession,                    setJumpForceNewSession,                    "JumpForceNewSession",                    Bool,          _,                           0) \
    X(jumpShowWaitDialog,                     setJumpShowWaitDialog,                     "JumpShowWaitDialog",                     Bool,          _,                           0) \
    X(keywords,                               setKeywords,                               "Keywords",                               Text,          _,                           0) \
    X(lastLoadFromInventoryDate,              setLastLoadFromInventoryDate,              "LastLoadFromInventoryDate",              DateTime,      _,                           0) \
    X(lastName,                               setLastName,                               "LastName",                               Text,          _,                           0) \
    X(logicalCPUCount,                        setLogicalCPUCount,                        "LogicalCPUCount",                        Int,           _,                           0) \
    X(mac,                                    setMac,                                    "MAC",                                    Text,          _,                           0) \
    X(machineName,                            setMachineName,                            "MachineName",                            Text,          _,                           0) \
    X(manufacturer,                           setManufacturer,                           "Manufacturer",                           Text,          _,                           0) \
    X(memory,                                 setMemory,                                 "Memory",                                 Text,          _,                           0) \
    X(middleName,                             setMiddleName,                             "MiddleName",                             Text,          _,                           0) \
    X(modelInformation,                       setModelInformation,                       "ModelInformation",                       Text,          _,                           0) \
    X(monitors,                               setMonitors,                               "Monitors",                               Text,          _,                           0) \
    X(nameLabel,                              setNameLabel,                              "NameLabel",                              Text,          _,                           0) \
    X(networkAdvancedSettingsCollapsed,       setNetworkAdvancedSettingsCollapsed,       "NetworkAdvancedSettingsCollapsed",       Bool,          _,                           0) \
    X(networkDHCPRange,                       setNetworkDHCPRange,                       "NetworkDHCPRange",                       Text,          _,                           0) \
    X(networkDHCPServer,                      setNetworkDHCPServer,                      "NetworkDHCPServer",                      Text,          _,                           0) \
    X(networkFirewallZone,                    setNetworkFirewallZone,                    "NetworkFirewallZone",                    Text,          _,                           0) \
    X(networkGateway,                         setNetworkGateway,                         "NetworkGateway",                         Text,          _,                           0) \
    X(networkIPRange,                         setNetworkIPRange,                         "NetworkIPRange",                         Text,          _,                           0) \
    X(networkSubnet,                          setNetworkSubnet,                          "NetworkSubnet",                          Text,          _,                           0) \
    X(networkVLANID,                          setNetworkVLANID,                          "NetworkVLANID",                          Text,          _,                           0) \
    X(notes,                                  setNotes,                                  "Notes",                                  Text,          _,                           0) \
    X(openInBackground,                       setOpenInBackground,                       "OpenInBackground",                       Enum,          OpenInBackgroundMode,        0) \
    X(os,                                     setOs,                                     "OS",                                     Text,          _,                           0) \
    X(otherContactLinkList,                   setOtherContactLinkList,                   "OtherContactLinkList",                   RawRecordList, _,                           0) \
    X(otpRecoveryCodes,                       setOtpRecoveryCodes,                       "OTPRecoveryCodes",                       RawRecordList, _,                           0) \
    X(ownerText,                              setOwnerText,                              "OwnerText",                              Text,          _,                           0) \
    X(passwordHistory,                        setPasswordHistory,                        "PasswordHistory",                        RawRecordList, _,                           0) \
    X(phone,                                  setPhone,                                  "Phone",                                  Text,          _,                           0) \
    X(poNumber,                               setPoNumber,                               "PONumber",                               Text,          _,                           0) \
    X(prefix,                                 setPrefix,                                 "Prefix",                                 Text,          _,                           0) \
    X(privilegeTier,                          setPrivilegeTier,                          "PrivilegeTier",                          Int,           _,                           0) \
    X(purchaseDate,                           setPurchaseDate,                           "PurchaseDate",                           DateTime,      _,                           0) \
    X(rack,                                   setRack,                                   "Rack",                                   Text,          _,                           0) \
    X(rackUnit,                               setRackUnit,                               "RackUnit",                               Text,          _,                           0) \
    X(resolvedTags,                           setResolvedTags,                           "ResolvedTags",                           Text,          _,                           0) \
    X(resourceText,                           setResourceText,                           "ResourceText",                           Text,          _,                           0) \
    X(role,                                   setRole,                                   "Role",                                   Text,          _,                           0) \
    X(room,                                   setRoom,                                   "Room",                                   Text,          _,                           0) \
    X(safeContactPassword,                    setSafeContactPassword,                    "SafeContactPassword",                    Text,          _,                           Secret) \
    X(safeCustomField1ValueSensitive,         setSafeCustomField1ValueSensitive,         "SafeCustomField1ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField2ValueSensitive,         setSafeCustomField2ValueSensitive,         "SafeCustomField2ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField3ValueSensitive,         setSafeCustomField3ValueSensitive,         "SafeCustomField3ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField4ValueSensitive,         setSafeCustomField4ValueSensitive,         "SafeCustomField4ValueSensitive",         Text,          _,                           Secret) \
    X(safeCustomField5ValueSensitive,         setSafeCustomField5ValueSensitive,         "SafeCustomField5ValueSensitive",         Text,          _,                           Secret) \
    X(safePasswordHistory,                    setSafePasswordHistory,                    "SafePasswordHistory",                    Text,          _,                           Secret) \
    X(serialNumber,                           setSerialNumber,                           "SerialNumber",                           Text,          _,                           0) \
    X(serverFeatureRoles,                     setServerFeatureRoles,                     "ServerFeatureRoles",                     TextList,      _,                           0) \
    X(serverHomePageTitle,                    setServerHomePageTitle,                    "ServerHomePageTitle",                    Text,          _,                           0) \
    X(serverHomePageUrl,                      setServerHomePageUrl,                      "ServerHomePageUrl",                      Text,          _,                           0) \
    X(serverRemoteManagementUrl,              setServerRemoteManagementUrl,              "ServerRemoteManagementUrl",              Text,          _,                           0) \
    X(serverRemoteManagementUrlLabelOverride, setServerRemoteManagementUrlLabelOverride, "ServerRemoteManagementUrlLabelOverride", Text,          _,                           0) \
    X(serviceTag,                             setServiceTag,                             "ServiceTag",                             Text,          _,                           0) \
    X(showHomePageTab,                        setShowHomePageTab,                        "ShowHomePageTab",                        Enum,          SecurityRoleOverride,        0) \
    X(showInventoryManagementTab,             setShowInventoryManagementTab,             "ShowInventoryManagementTab",             Enum,          SecurityRoleOverride,        0) \
    X(showServerRemoteManagementTab,          setShowServerRemoteManagementTab,          "ShowServerRemoteManagementTab",          Enum,          SecurityRoleOverride,        0) \
    X(showWaitDialogDelay,                    setShowWaitDialogDelay,                    "ShowWaitDialogDelay",                    Int,           _,                           0) \
    X(site,                                   setSite,                                   "Site",                                   Text,          _,                           0) \
    X(siteLinkID,                             setSiteLinkID,                             "SiteLinkID",                             Text,          _,                           0) \
    X(skype,                                  setSkype,                                  "Skype",                                  Text,          _,                           0) \
    X(socketCount,                            setSocketCount,                            "SocketCount",                            Int,           _,                           0) \
    X(socketType,                             setSocketType,                             "SocketType",                             Text,          _,                           0) \
    X(softwares,                              setSoftwares,                              "Softwares",                              Text,          _,                           0) \
    X(sshKeyCount,                            setSshKeyCount,                            "SshKeyCount",                            Int,           _,                           0) \
    X(state,                                  setState,                                  "State",                                  Text,          _,                           0) \
    X(supportServiceLevel,                    setSupportServiceLevel,                    "SupportServiceLevel",                    Text,          _,                           0) \
    X(supportTier,                            setSupportTier,                            "SupportTier",                            Text,          _,                           0) \
    X(teamLinkCustom,                         setTeamLinkCustom,                         "TeamLinkCustom",                         Text,          _,                           0) \
    X(teamLinkID,                             setTeamLinkID,                             "TeamLinkID",                             Text,          _,                           0) \
    X(timeZoneId,                             setTimeZoneId,                             "TimeZoneId",                             Text,          _,                           0) \
    X(timeZoneMode,                           setTimeZoneMode,                           "TimeZoneMode",                           Enum,          TimeZoneMode,                0) \
    X(title,                                  setTitle,                                  "Title",                                  Text,          _,                           0) \
    X(upn,                                    setUpn,                                    "UPN",                                    Text,          _,                           0) \
    X(vendor,                                 setVendor,                                 "Vendor",                                 Text,          _,                           0) \
    X(vendorLinkID,                           setVendorLinkID,                           "VendorLinkID",                           Text,          _,                           0) \
    X(version,                                setVersion,                                "Version",                                Text,          _,                           0) \
    X(virtualMachineName,                     setVirtualMachineName,                     "VirtualMachineName",                     Text,          _,                           0) \
    X(virtualMachineType,                     setVirtualMachineType,                     "VirtualMachineType",                     Text,          _,                           0) \
    X(warranty,                               setWarranty,                               "Warranty",                               DateTime,      _,                           0) \
    X(website,                                setWebsite,                                "Website",                                Text,          _,                           0) \
    X(workPhone,                              setWorkPhone,                              "WorkPhone",                              Text,          _,                           0) \
    X(zipCode,                                setZipCode,                                "ZipCode",                                Text,          _,                           0) \
    X(isEmpty,                                setIsEmpty,                                "IsEmpty",                                Bool,          _,                           0)

class ConnectionMetaInformation : public BaseConnection {
    QV_RECORD(ConnectionMetaInformation, BaseConnection, QV_FIELDS_ConnectionMetaInformation)
};

} // namespace models
