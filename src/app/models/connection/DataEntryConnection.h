#pragma once

#include "models/BaseConnection.h"
#include "models/connection/DataEntryAlarmValue.h"
#include "models/connection/DataEntryConnectionTypeInfo.h"
#include "models/connection/DataEntryDoorCodeValue.h"
#include "models/connection/DataEntryIPListDynamicSettings.h"
#include "models/connection/DataEntryIPListItem.h"
#include "models/connection/DataEntryOtherValue.h"
#include "models/connection/EquivalentUrlItem.h"
#include "models/connection/SoftwareContactItem.h"
#include "models/connection/WebCustomAutoFillHtmlItem.h"
#include "models/enums/ApplicationSendKeySequence.h"
#include "models/enums/ApplicationSendKeyStartup.h"
#include "models/enums/BrowserExtensionLinkerCompareType.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/DataEntryIPListDisplayMode.h"
#include "models/enums/DataEntryIPListEntryMode.h"
#include "models/enums/DataEntryWalletType.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DefaultEntryAction.h"
#include "models/enums/EmailAuthenticationType.h"
#include "models/enums/Gender.h"
#include "models/enums/InsuranceType.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"
#include "models/enums/SecureNoteType.h"
#include "models/enums/VehicleType.h"
#include "models/enums/WebBrowserApplication.h"
#include "models/enums/WebBrowserAuthenticationMode.h"
#include "models/enums/WebBrowserCustomScriptType.h"
#include "models/enums/WebBrowserExtensionMode.h"
#include "models/enums/WebPrivateSessionMode.h"
#include "models/enums/WebSmartScreenMode.h"
#include "models/enums/WebTabPageMode.h"
#include "models/enums/WifiSecurity.h"

#include "models/enums/DataEntryConnectionType.h"

#include <optional>

namespace models {

// The settings of a data entry (cards, bank accounts, passports, Wi-Fi, licences, secure
// notes and the other kinds), one flat record with a group of keys per kind, in the
// groups' order. Held under "DataEntry". Protected keys and their clear twins are
// Secret: never searched, carried as read by the twin. The kind is the first item of
// "ConnectionTypeInfos" (kind()).
#define QV_FIELDS_DataEntryConnection(X) \
    X(alarms,                                     setAlarms,                                     "Alarms",                                     RecordList, DataEntryAlarmValue,               Resolve) \
    X(applicationSendKeyDelay,                    setApplicationSendKeyDelay,                    "ApplicationSendKeyDelay",                    Int,        _,                                 Search) \
    X(applicationSendKeyDomain,                   setApplicationSendKeyDomain,                   "ApplicationSendKeyDomain",                   Text,       _,                                 Search|Resolve) \
    X(applicationSendKeyForceSendKeys,            setApplicationSendKeyForceSendKeys,            "ApplicationSendKeyForceSendKeys",            Bool,       _,                                 0) \
    X(applicationSendKeyHost,                     setApplicationSendKeyHost,                     "ApplicationSendKeyHost",                     Text,       _,                                 Search|Resolve) \
    X(applicationSendKeyPassword,                 setApplicationSendKeyPassword,                 "ApplicationSendKeyPassword",                 Text,       _,                                 Resolve|Secret) \
    X(applicationSendKeyPath,                     setApplicationSendKeyPath,                     "ApplicationSendKeyPath",                     Text,       _,                                 Search|Resolve) \
    X(applicationSendKeySequence,                 setApplicationSendKeySequence,                 "ApplicationSendKeySequence",                 Enum,       ApplicationSendKeySequence,        0) \
    X(applicationSendKeySequenceCustomString,     setApplicationSendKeySequenceCustomString,     "ApplicationSendKeySequenceCustomString",     Text,       _,                                 Search|Resolve) \
    X(applicationSendKeyStartup,                  setApplicationSendKeyStartup,                  "ApplicationSendKeyStartup",                  Enum,       ApplicationSendKeyStartup,         0) \
    X(applicationSendKeySubmitEnter,              setApplicationSendKeySubmitEnter,              "ApplicationSendKeySubmitEnter",              Bool,       _,                                 0) \
    X(applicationSendKeyUsername,                 setApplicationSendKeyUsername,                 "ApplicationSendKeyUsername",                 Text,       _,                                 Search|Resolve) \
    X(applicationSendKeyWindowTitle,              setApplicationSendKeyWindowTitle,              "ApplicationSendKeyWindowTitle",              Text,       _,                                 Search|Resolve) \
    X(onlySendPasswordInPasswordField,            setOnlySendPasswordInPasswordField,            "OnlySendPasswordInPasswordField",            Bool,       _,                                 0) \
    X(safeApplicationSendKeyPassword,             setSafeApplicationSendKeyPassword,             "SafeApplicationSendKeyPassword",             Text,       _,                                 Resolve|Secret) \
    X(sendKeyCredentialConnectionGroup,           setSendKeyCredentialConnectionGroup,           "SendKeyCredentialConnectionGroup",           Text,       _,                                 Search|Resolve) \
    X(sendKeyCredentialConnectionID,              setSendKeyCredentialConnectionID,              "SendKeyCredentialConnectionID",              Text,       _,                                 Search|Resolve) \
    X(sendKeyCredentialDynamicDescription,        setSendKeyCredentialDynamicDescription,        "SendKeyCredentialDynamicDescription",        Text,       _,                                 Search|Resolve) \
    X(sendKeyCredentialDynamicValue,              setSendKeyCredentialDynamicValue,              "SendKeyCredentialDynamicValue",              Text,       _,                                 Search|Resolve) \
    X(sendKeyCredentialRepositoryID,              setSendKeyCredentialRepositoryID,              "SendKeyCredentialRepositoryID",              Text,       _,                                 Search|Resolve) \
    X(sendKeyPersonalConnectionID,                setSendKeyPersonalConnectionID,                "SendKeyPersonalConnectionID",                Text,       _,                                 Search|Resolve) \
    X(unsafeApplicationSendKeyPassword,           setUnsafeApplicationSendKeyPassword,           "UnsafeApplicationSendKeyPassword",           Text,       _,                                 Search|Resolve|Secret) \
    X(bankAccountAddress,                         setBankAccountAddress,                         "BankAccountAddress",                         Text,       _,                                 Search|Resolve) \
    X(bankAccountNumber,                          setBankAccountNumber,                          "BankAccountNumber",                          Text,       _,                                 Search|Resolve) \
    X(bankAccountOwner,                           setBankAccountOwner,                           "BankAccountOwner",                           Text,       _,                                 Search|Resolve) \
    X(bankAccountType,                            setBankAccountType,                            "BankAccountType",                            Text,       _,                                 Search|Resolve) \
    X(bankBranch,                                 setBankBranch,                                 "BankBranch",                                 Text,       _,                                 Search|Resolve) \
    X(bankContact,                                setBankContact,                                "BankContact",                                Text,       _,                                 Search|Resolve) \
    X(bankName,                                   setBankName,                                   "BankName",                                   Text,       _,                                 Search|Resolve) \
    X(bankPhone,                                  setBankPhone,                                  "BankPhone",                                  Text,       _,                                 Search|Resolve) \
    X(bankPin,                                    setBankPin,                                    "BankPin",                                    Text,       _,                                 Resolve|Secret) \
    X(bankRoutingNumber,                          setBankRoutingNumber,                          "BankRoutingNumber",                          Text,       _,                                 Search|Resolve) \
    X(bankSWIFT,                                  setBankSWIFT,                                  "BankSWIFT",                                  Text,       _,                                 Search|Resolve) \
    X(safeBankPin,                                setSafeBankPin,                                "SafeBankPin",                                Text,       _,                                 Resolve|Secret) \
    X(safeDepositAddress,                         setSafeDepositAddress,                         "SafeDepositAddress",                         Text,       _,                                 Search|Resolve) \
    X(safeDepositBoxNumber,                       setSafeDepositBoxNumber,                       "SafeDepositBoxNumber",                       Text,       _,                                 Resolve|Secret) \
    X(safeDepositCustomerServiceNumber,           setSafeDepositCustomerServiceNumber,           "SafeDepositCustomerServiceNumber",           Text,       _,                                 Search|Resolve) \
    X(safeDepositInstitution,                     setSafeDepositInstitution,                     "SafeDepositInstitution",                     Text,       _,                                 Search|Resolve) \
    X(safeDepositPasscode,                        setSafeDepositPasscode,                        "SafeDepositPasscode",                        Text,       _,                                 Resolve|Secret) \
    X(safeSafeDepositBoxNumber,                   setSafeSafeDepositBoxNumber,                   "SafeSafeDepositBoxNumber",                   Text,       _,                                 Resolve|Secret) \
    X(safeSafeDepositPasscode,                    setSafeSafeDepositPasscode,                    "SafeSafeDepositPasscode",                    Text,       _,                                 Resolve|Secret) \
    X(creditCardCustomerServicePhone,             setCreditCardCustomerServicePhone,             "CreditCardCustomerServicePhone",             Text,       _,                                 Search|Resolve) \
    X(creditCardExpirationDate,                   setCreditCardExpirationDate,                   "CreditCardExpirationDate",                   DateTime,   _,                                 Search) \
    X(creditCardExpirationMonth,                  setCreditCardExpirationMonth,                  "CreditCardExpirationMonth",                  Text,       _,                                 Search|Resolve) \
    X(creditCardExpirationYear,                   setCreditCardExpirationYear,                   "CreditCardExpirationYear",                   Text,       _,                                 Search|Resolve) \
    X(creditCardHideSensitive,                    setCreditCardHideSensitive,                    "CreditCardHideSensitive",                    Bool,       _,                                 0) \
    X(creditCardInternationalServicePhone,        setCreditCardInternationalServicePhone,        "CreditCardInternationalServicePhone",        Text,       _,                                 Search|Resolve) \
    X(creditCardIssuingBank,                      setCreditCardIssuingBank,                      "CreditCardIssuingBank",                      Text,       _,                                 Search|Resolve) \
    X(creditCardNumber,                           setCreditCardNumber,                           "CreditCardNumber",                           Text,       _,                                 Resolve|Secret) \
    X(creditCardOwner,                            setCreditCardOwner,                            "CreditCardOwner",                            Text,       _,                                 Search|Resolve) \
    X(creditCardOwnerLinkID,                      setCreditCardOwnerLinkID,                      "CreditCardOwnerLinkID",                      Text,       _,                                 Search|Resolve) \
    X(creditCardPassword,                         setCreditCardPassword,                         "CreditCardPassword",                         Text,       _,                                 Resolve|Secret) \
    X(creditCardPin,                              setCreditCardPin,                              "CreditCardPin",                              Text,       _,                                 Resolve|Secret) \
    X(creditCardSecureCode,                       setCreditCardSecureCode,                       "CreditCardSecureCode",                       Text,       _,                                 Resolve|Secret) \
    X(creditCardSecurity,                         setCreditCardSecurity,                         "CreditCardSecurity",                         Text,       _,                                 Resolve|Secret) \
    X(creditCardType,                             setCreditCardType,                             "CreditCardType",                             Text,       _,                                 Search|Resolve) \
    X(creditCardValidFromDate,                    setCreditCardValidFromDate,                    "CreditCardValidFromDate",                    DateTime,   _,                                 Search) \
    X(creditCardValidFromMonth,                   setCreditCardValidFromMonth,                   "CreditCardValidFromMonth",                   Text,       _,                                 Search|Resolve) \
    X(creditCardValidFromYear,                    setCreditCardValidFromYear,                    "CreditCardValidFromYear",                    Text,       _,                                 Search|Resolve) \
    X(creditCardVerifiedBy,                       setCreditCardVerifiedBy,                       "CreditCardVerifiedBy",                       Text,       _,                                 Resolve|Secret) \
    X(safeCreditCard,                             setSafeCreditCard,                             "SafeCreditCard",                             Text,       _,                                 Resolve|Secret) \
    X(safeCreditCardPassword,                     setSafeCreditCardPassword,                     "SafeCreditCardPassword",                     Text,       _,                                 Resolve|Secret) \
    X(safeCreditCardPin,                          setSafeCreditCardPin,                          "SafeCreditCardPin",                          Text,       _,                                 Resolve|Secret) \
    X(safeCreditCardSC,                           setSafeCreditCardSC,                           "SafeCreditCardSC",                           Text,       _,                                 Resolve|Secret) \
    X(safeCreditCardSecureCode,                   setSafeCreditCardSecureCode,                   "SafeCreditCardSecureCode",                   Text,       _,                                 Resolve|Secret) \
    X(safeCreditCardVerifiedBy,                   setSafeCreditCardVerifiedBy,                   "SafeCreditCardVerifiedBy",                   Text,       _,                                 Resolve|Secret) \
    X(unsafeCreditCardPin,                        setUnsafeCreditCardPin,                        "UnsafeCreditCardPin",                        Text,       _,                                 Search|Resolve|Secret) \
    X(others,                                     setOthers,                                     "Others",                                     RecordList, DataEntryOtherValue,               Resolve) \
    X(domainRegistrarAccountNumber,               setDomainRegistrarAccountNumber,               "DomainRegistrarAccountNumber",               Text,       _,                                 Search|Resolve) \
    X(domainRegistrarAnnualCost,                  setDomainRegistrarAnnualCost,                  "DomainRegistrarAnnualCost",                  Text,       _,                                 Search|Resolve) \
    X(domainRegistrarCertificateLinkID,           setDomainRegistrarCertificateLinkID,           "DomainRegistrarCertificateLinkID",           Text,       _,                                 Search|Resolve) \
    X(domainRegistrarDomainName,                  setDomainRegistrarDomainName,                  "DomainRegistrarDomainName",                  Text,       _,                                 Search|Resolve) \
    X(domainRegistrarDomainStatus,                setDomainRegistrarDomainStatus,                "DomainRegistrarDomainStatus",                Text,       _,                                 Search|Resolve) \
    X(domainRegistrarExpirationDate,              setDomainRegistrarExpirationDate,              "DomainRegistrarExpirationDate",              DateTime,   _,                                 Search) \
    X(domainRegistrarName,                        setDomainRegistrarName,                        "DomainRegistrarName",                        Text,       _,                                 Search|Resolve) \
    X(domainRegistrarNameServers,                 setDomainRegistrarNameServers,                 "DomainRegistrarNameServers",                 Text,       _,                                 Search|Resolve) \
    X(domainRegistrarRegistrationDate,            setDomainRegistrarRegistrationDate,            "DomainRegistrarRegistrationDate",            DateTime,   _,                                 Search) \
    X(domainRegistrarRenewalStatus,               setDomainRegistrarRenewalStatus,               "DomainRegistrarRenewalStatus",               Bool,       _,                                 0) \
    X(domainRegistrarUpdatedDate,                 setDomainRegistrarUpdatedDate,                 "DomainRegistrarUpdatedDate",                 DateTime,   _,                                 Search) \
    X(domainRegistrarUrl,                         setDomainRegistrarUrl,                         "DomainRegistrarUrl",                         Text,       _,                                 Search|Resolve) \
    X(domainRegistrarWhoisRaw,                    setDomainRegistrarWhoisRaw,                    "DomainRegistrarWhoisRaw",                    Text,       _,                                 Search|Resolve) \
    X(doorCodes,                                  setDoorCodes,                                  "DoorCodes",                                  RecordList, DataEntryDoorCodeValue,            Resolve) \
    X(email,                                      setEmail,                                      "Email",                                      Text,       _,                                 Search|Resolve) \
    X(emailIMAPAuthentication,                    setEmailIMAPAuthentication,                    "EmailIMAPAuthentication",                    Enum,       EmailAuthenticationType,           0) \
    X(emailIMAPEncryptedPassword,                 setEmailIMAPEncryptedPassword,                 "EmailIMAPEncryptedPassword",                 Text,       _,                                 Resolve|Secret) \
    X(emailIMAPHostName,                          setEmailIMAPHostName,                          "EmailIMAPHostName",                          Text,       _,                                 Search|Resolve) \
    X(emailIMAPPassword,                          setEmailIMAPPassword,                          "EmailIMAPPassword",                          Text,       _,                                 Resolve|Secret) \
    X(emailIMAPPort,                              setEmailIMAPPort,                              "EmailIMAPPort",                              Int,        _,                                 Search) \
    X(emailIMAPSSL,                               setEmailIMAPSSL,                               "EmailIMAPSSL",                               Bool,       _,                                 0) \
    X(emailIMAPUserName,                          setEmailIMAPUserName,                          "EmailIMAPUserName",                          Text,       _,                                 Search|Resolve) \
    X(emailPOP3Authentication,                    setEmailPOP3Authentication,                    "EmailPOP3Authentication",                    Enum,       EmailAuthenticationType,           0) \
    X(emailPOP3EncryptedPassword,                 setEmailPOP3EncryptedPassword,                 "EmailPOP3EncryptedPassword",                 Text,       _,                                 Resolve|Secret) \
    X(emailPOP3HostName,                          setEmailPOP3HostName,                          "EmailPOP3HostName",                          Text,       _,                                 Search|Resolve) \
    X(emailPOP3Password,                          setEmailPOP3Password,                          "EmailPOP3Password",                          Text,       _,                                 Resolve|Secret) \
    X(emailPOP3Port,                              setEmailPOP3Port,                              "EmailPOP3Port",                              Int,        _,                                 Search) \
    X(emailPOP3SSL,                               setEmailPOP3SSL,                               "EmailPOP3SSL",                               Bool,       _,                                 0) \
    X(emailPOP3UserName,                          setEmailPOP3UserName,                          "EmailPOP3UserName",                          Text,       _,                                 Search|Resolve) \
    X(emailSMIME,                                 setEmailSMIME,                                 "EmailSMIME",                                 Bool,       _,                                 0) \
    X(emailSMTPAuthentication,                    setEmailSMTPAuthentication,                    "EmailSMTPAuthentication",                    Enum,       EmailAuthenticationType,           0) \
    X(emailSMTPEncryptedPassword,                 setEmailSMTPEncryptedPassword,                 "EmailSMTPEncryptedPassword",                 Text,       _,                                 Resolve|Secret) \
    X(emailSMTPHostName,                          setEmailSMTPHostName,                          "EmailSMTPHostName",                          Text,       _,                                 Search|Resolve) \
    X(emailSMTPPassword,                          setEmailSMTPPassword,                          "EmailSMTPPassword",                          Text,       _,                                 Resolve|Secret) \
    X(emailSMTPPort,                              setEmailSMTPPort,                              "EmailSMTPPort",                              Int,        _,                                 Search) \
    X(emailSMTPRequiresAuthentication,            setEmailSMTPRequiresAuthentication,            "EmailSMTPRequiresAuthentication",            Bool,       _,                                 0) \
    X(emailSMTPSSL,                               setEmailSMTPSSL,                               "EmailSMTPSSL",                               Bool,       _,                                 0) \
    X(emailSMTPUserName,                          setEmailSMTPUserName,                          "EmailSMTPUserName",                          Text,       _,                                 Search|Resolve) \
    X(emailSMTPUseSamesAsIncoming,                setEmailSMTPUseSamesAsIncoming,                "EmailSMTPUseSamesAsIncoming",                Bool,       _,                                 0) \
    X(emailYourName,                              setEmailYourName,                              "EmailYourName",                              Text,       _,                                 Search|Resolve) \
    X(fireArmAmmoHomeDefense,                     setFireArmAmmoHomeDefense,                     "FireArmAmmoHomeDefense",                     Text,       _,                                 Search|Resolve) \
    X(fireArmAmmoRange,                           setFireArmAmmoRange,                           "FireArmAmmoRange",                           Text,       _,                                 Search|Resolve) \
    X(fireArmCaliber,                             setFireArmCaliber,                             "FireArmCaliber",                             Text,       _,                                 Search|Resolve) \
    X(fireArmCost,                                setFireArmCost,                                "FireArmCost",                                Text,       _,                                 Search|Resolve) \
    X(fireArmDescription,                         setFireArmDescription,                         "FireArmDescription",                         Text,       _,                                 Search|Resolve) \
    X(fireArmEmail,                               setFireArmEmail,                               "FireArmEmail",                               Text,       _,                                 Search|Resolve) \
    X(fireArmFFLDealer,                           setFireArmFFLDealer,                           "FireArmFFLDealer",                           Text,       _,                                 Search|Resolve) \
    X(fireArmFFLEmail,                            setFireArmFFLEmail,                            "FireArmFFLEmail",                            Text,       _,                                 Search|Resolve) \
    X(fireArmFFLPhoneNumber,                      setFireArmFFLPhoneNumber,                      "FireArmFFLPhoneNumber",                      Text,       _,                                 Search|Resolve) \
    X(fireArmFFLWebsite,                          setFireArmFFLWebsite,                          "FireArmFFLWebsite",                          Text,       _,                                 Search|Resolve) \
    X(fireArmFinish,                              setFireArmFinish,                              "FireArmFinish",                              Text,       _,                                 Search|Resolve) \
    X(fireArmMagazineCapacity,                    setFireArmMagazineCapacity,                    "FireArmMagazineCapacity",                    Text,       _,                                 Search|Resolve) \
    X(fireArmManufacturerName,                    setFireArmManufacturerName,                    "FireArmManufacturerName",                    Text,       _,                                 Search|Resolve) \
    X(fireArmModelNumber,                         setFireArmModelNumber,                         "FireArmModelNumber",                         Text,       _,                                 Search|Resolve) \
    X(fireArmPhoneNumber,                         setFireArmPhoneNumber,                         "FireArmPhoneNumber",                         Text,       _,                                 Search|Resolve) \
    X(fireArmPurchaseDate,                        setFireArmPurchaseDate,                        "FireArmPurchaseDate",                        DateTime,   _,                                 Search) \
    X(fireArmSerialNumber,                        setFireArmSerialNumber,                        "FireArmSerialNumber",                        Text,       _,                                 Search|Resolve) \
    X(fireArmWebsite,                             setFireArmWebsite,                             "FireArmWebsite",                             Text,       _,                                 Search|Resolve) \
    X(insuranceAgentNameOwner,                    setInsuranceAgentNameOwner,                    "InsuranceAgentNameOwner",                    Text,       _,                                 Search|Resolve) \
    X(insuranceAgentNameOwnerLinkID,              setInsuranceAgentNameOwnerLinkID,              "InsuranceAgentNameOwnerLinkID",              Text,       _,                                 Search|Resolve) \
    X(insuranceCompanyOwner,                      setInsuranceCompanyOwner,                      "InsuranceCompanyOwner",                      Text,       _,                                 Search|Resolve) \
    X(insuranceCompanyOwnerLinkID,                setInsuranceCompanyOwnerLinkID,                "InsuranceCompanyOwnerLinkID",                Text,       _,                                 Search|Resolve) \
    X(insuranceCoverageAmount,                    setInsuranceCoverageAmount,                    "InsuranceCoverageAmount",                    Text,       _,                                 Search|Resolve) \
    X(insuranceDeliveryDate,                      setInsuranceDeliveryDate,                      "InsuranceDeliveryDate",                      DateTime,   _,                                 Search) \
    X(insuranceEndDate,                           setInsuranceEndDate,                           "InsuranceEndDate",                           DateTime,   _,                                 Search) \
    X(insuranceNameValue,                         setInsuranceNameValue,                         "InsuranceNameValue",                         Text,       _,                                 Search|Resolve) \
    X(insuranceNumberValue,                       setInsuranceNumberValue,                       "InsuranceNumberValue",                       Text,       _,                                 Search|Resolve) \
    X(insurancePolicyHolderName,                  setInsurancePolicyHolderName,                  "InsurancePolicyHolderName",                  Text,       _,                                 Search|Resolve) \
    X(insuranceType,                              setInsuranceType,                              "InsuranceType",                              Enum,       InsuranceType,                     0) \
    X(ipList,                                     setIpList,                                     "IPList",                                     RecordList, DataEntryIPListItem,               Resolve) \
    X(ipListDisplayMode,                          setIpListDisplayMode,                          "IPListDisplayMode",                          Enum,       DataEntryIPListDisplayMode,        0) \
    X(ipListDynamicSettings,                      setIpListDynamicSettings,                      "IPListDynamicSettings",                      Record,     DataEntryIPListDynamicSettings,    Resolve) \
    X(ipListEntryMode,                            setIpListEntryMode,                            "IPListEntryMode",                            Enum,       DataEntryIPListEntryMode,          0) \
    X(passportCountryCode,                        setPassportCountryCode,                        "PassportCountryCode",                        Text,       _,                                 Search|Resolve) \
    X(passportDateOfBirth,                        setPassportDateOfBirth,                        "PassportDateOfBirth",                        DateTime,   _,                                 Search) \
    X(passportDateOfIssue,                        setPassportDateOfIssue,                        "PassportDateOfIssue",                        DateTime,   _,                                 Search) \
    X(passportExpiration,                         setPassportExpiration,                         "PassportExpiration",                         DateTime,   _,                                 Search) \
    X(passportFirstName,                          setPassportFirstName,                          "PassportFirstName",                          Text,       _,                                 Search|Resolve) \
    X(passportGender,                             setPassportGender,                             "PassportGender",                             Enum,       Gender,                            0) \
    X(passportLastName,                           setPassportLastName,                           "PassportLastName",                           Text,       _,                                 Search|Resolve) \
    X(passportMiddleName,                         setPassportMiddleName,                         "PassportMiddleName",                         Text,       _,                                 Search|Resolve) \
    X(passportNumber,                             setPassportNumber,                             "PassportNumber",                             Text,       _,                                 Resolve|Secret) \
    X(safePassportNumber,                         setSafePassportNumber,                         "SafePassportNumber",                         Text,       _,                                 Resolve|Secret) \
    X(clearTextSecureNote,                        setClearTextSecureNote,                        "ClearTextSecureNote",                        Text,       _,                                 Search|Resolve|Secret) \
    X(encryptedSecureNote,                        setEncryptedSecureNote,                        "EncryptedSecureNote",                        Text,       _,                                 Resolve|Secret) \
    X(secureNoteIsProtected,                      setSecureNoteIsProtected,                      "SecureNoteIsProtected",                      Bool,       _,                                 0) \
    X(secureNoteRtf,                              setSecureNoteRtf,                              "SecureNoteRtf",                              Text,       _,                                 Resolve|Secret) \
    X(secureNoteType,                             setSecureNoteType,                             "SecureNoteType",                             Enum,       SecureNoteType,                    0) \
    X(safeSecurityAnswer1,                        setSafeSecurityAnswer1,                        "SafeSecurityAnswer1",                        Text,       _,                                 Resolve|Secret) \
    X(safeSecurityAnswer2,                        setSafeSecurityAnswer2,                        "SafeSecurityAnswer2",                        Text,       _,                                 Resolve|Secret) \
    X(safeSecurityAnswer3,                        setSafeSecurityAnswer3,                        "SafeSecurityAnswer3",                        Text,       _,                                 Resolve|Secret) \
    X(safeSecurityAnswer4,                        setSafeSecurityAnswer4,                        "SafeSecurityAnswer4",                        Text,       _,                                 Resolve|Secret) \
    X(safeSecurityAnswer5,                        setSafeSecurityAnswer5,                        "SafeSecurityAnswer5",                        Text,       _,                                 Resolve|Secret) \
    X(securityAnswer1,                            setSecurityAnswer1,                            "SecurityAnswer1",                            Text,       _,                                 Resolve|Secret) \
    X(securityAnswer2,                            setSecurityAnswer2,                            "SecurityAnswer2",                            Text,       _,                                 Resolve|Secret) \
    X(securityAnswer3,                            setSecurityAnswer3,                            "SecurityAnswer3",                            Text,       _,                                 Resolve|Secret) \
    X(securityAnswer4,                            setSecurityAnswer4,                            "SecurityAnswer4",                            Text,       _,                                 Resolve|Secret) \
    X(securityAnswer5,                            setSecurityAnswer5,                            "SecurityAnswer5",                            Text,       _,                                 Resolve|Secret) \
    X(securityQuestion1,                          setSecurityQuestion1,                          "SecurityQuestion1",                          Text,       _,                                 Search|Resolve) \
    X(securityQuestion2,                          setSecurityQuestion2,                          "SecurityQuestion2",                          Text,       _,                                 Search|Resolve) \
    X(securityQuestion3,                          setSecurityQuestion3,                          "SecurityQuestion3",                          Text,       _,                                 Search|Resolve) \
    X(securityQuestion4,                          setSecurityQuestion4,                          "SecurityQuestion4",                          Text,       _,                                 Search|Resolve) \
    X(securityQuestion5,                          setSecurityQuestion5,                          "SecurityQuestion5",                          Text,       _,                                 Search|Resolve) \
    X(safeSoftwareSerials,                        setSafeSoftwareSerials,                        "SafeSoftwareSerials",                        Text,       _,                                 Resolve|Secret) \
    X(software,                                   setSoftware,                                   "Software",                                   Text,       _,                                 Search|Resolve) \
    X(softwareBuild,                              setSoftwareBuild,                              "SoftwareBuild",                              Text,       _,                                 Search|Resolve) \
    X(softwareContacts,                           setSoftwareContacts,                           "SoftwareContacts",                           RecordList, SoftwareContactItem,               Resolve) \
    X(softwareContactsList,                       setSoftwareContactsList,                       "SoftwareContactsList",                       RecordList, SoftwareContactItem,               Resolve) \
    X(softwareEmail,                              setSoftwareEmail,                              "SoftwareEmail",                              Text,       _,                                 Search|Resolve) \
    X(softwareExpiration,                         setSoftwareExpiration,                         "SoftwareExpiration",                         DateTime,   _,                                 Search) \
    X(softwareHidden,                             setSoftwareHidden,                             "SoftwareHidden",                             Enum,       DefaultBoolean,                    0) \
    X(softwareIsAutomaticRenewal,                 setSoftwareIsAutomaticRenewal,                 "SoftwareIsAutomaticRenewal",                 Bool,       _,                                 0) \
    X(softwareIsSubscription,                     setSoftwareIsSubscription,                     "SoftwareIsSubscription",                     Bool,       _,                                 0) \
    X(softwareLanguage,                           setSoftwareLanguage,                           "SoftwareLanguage",                           Text,       _,                                 Search|Resolve) \
    X(softwareLicenseCount,                       setSoftwareLicenseCount,                       "SoftwareLicenseCount",                       Int,        _,                                 Search) \
    X(softwareLicensePortal,                      setSoftwareLicensePortal,                      "SoftwareLicensePortal",                      Text,       _,                                 Search|Resolve) \
    X(softwareManufacturer,                       setSoftwareManufacturer,                       "SoftwareManufacturer",                       Text,       _,                                 Search|Resolve) \
    X(softwarePurchase,                           setSoftwarePurchase,                           "SoftwarePurchase",                           DateTime,   _,                                 Search) \
    X(softwareSerial,                             setSoftwareSerial,                             "SoftwareSerial",                             Text,       _,                                 Search|Resolve) \
    X(softwareSerials,                            setSoftwareSerials,                            "SoftwareSerials",                            Text,       _,                                 Resolve|Secret) \
    X(softwareSupplier,                           setSoftwareSupplier,                           "SoftwareSupplier",                           Text,       _,                                 Search|Resolve) \
    X(softwareUserName,                           setSoftwareUserName,                           "SoftwareUserName",                           Text,       _,                                 Search|Resolve) \
    X(softwareVersion,                            setSoftwareVersion,                            "SoftwareVersion",                            Text,       _,                                 Search|Resolve) \
    X(vehicleBrand,                               setVehicleBrand,                               "VehicleBrand",                               Text,       _,                                 Search|Resolve) \
    X(vehicleColor,                               setVehicleColor,                               "VehicleColor",                               Text,       _,                                 Search|Resolve) \
    X(vehicleInsuranceNumber,                     setVehicleInsuranceNumber,                     "VehicleInsuranceNumber",                     Text,       _,                                 Search|Resolve) \
    X(vehicleLicensePlateNumber,                  setVehicleLicensePlateNumber,                  "VehicleLicensePlateNumber",                  Text,       _,                                 Search|Resolve) \
    X(vehicleModel,                               setVehicleModel,                               "VehicleModel",                               Text,       _,                                 Search|Resolve) \
    X(vehicleOwnerCustom,                         setVehicleOwnerCustom,                         "VehicleOwnerCustom",                         Text,       _,                                 Search|Resolve) \
    X(vehicleOwnerLinkID,                         setVehicleOwnerLinkID,                         "VehicleOwnerLinkID",                         Text,       _,                                 Search|Resolve) \
    X(vehiclePurchaseDate,                        setVehiclePurchaseDate,                        "VehiclePurchaseDate",                        DateTime,   _,                                 Search) \
    X(vehicleType,                                setVehicleType,                                "VehicleType",                                Enum,       VehicleType,                       0) \
    X(vehicleVINNumber,                           setVehicleVINNumber,                           "VehicleVINNumber",                           Text,       _,                                 Search|Resolve) \
    X(vehicleYear,                                setVehicleYear,                                "VehicleYear",                                Int,        _,                                 Search) \
    X(safeWalletDriverLicense,                    setSafeWalletDriverLicense,                    "SafeWalletDriverLicense",                    Text,       _,                                 Resolve|Secret) \
    X(safeWalletSocialSecurityNumber,             setSafeWalletSocialSecurityNumber,             "SafeWalletSocialSecurityNumber",             Text,       _,                                 Resolve|Secret) \
    X(walletDriverClass,                          setWalletDriverClass,                          "WalletDriverClass",                          Text,       _,                                 Search|Resolve) \
    X(walletDriverCountry,                        setWalletDriverCountry,                        "WalletDriverCountry",                        Text,       _,                                 Search|Resolve) \
    X(walletDriverDateOfBirth,                    setWalletDriverDateOfBirth,                    "WalletDriverDateOfBirth",                    DateTime,   _,                                 Search) \
    X(walletDriverDateOfIssue,                    setWalletDriverDateOfIssue,                    "WalletDriverDateOfIssue",                    DateTime,   _,                                 Search) \
    X(walletDriverFullName,                       setWalletDriverFullName,                       "WalletDriverFullName",                       Text,       _,                                 Search|Resolve) \
    X(walletDriverIssuingAuthority,               setWalletDriverIssuingAuthority,               "WalletDriverIssuingAuthority",               Text,       _,                                 Search|Resolve) \
    X(walletDriverLicense,                        setWalletDriverLicense,                        "WalletDriverLicense",                        Text,       _,                                 Resolve|Secret) \
    X(walletDriverStateOfIssue,                   setWalletDriverStateOfIssue,                   "WalletDriverStateOfIssue",                   Text,       _,                                 Search|Resolve) \
    X(walletMembership,                           setWalletMembership,                           "WalletMembership",                           Text,       _,                                 Search|Resolve) \
    X(walletSocialSecurityNumber,                 setWalletSocialSecurityNumber,                 "WalletSocialSecurityNumber",                 Text,       _,                                 Resolve|Secret) \
    X(walletType,                                 setWalletType,                                 "WalletType",                                 Enum,       DataEntryWalletType,               0) \
    X(additionalBrowserArguments,                 setAdditionalBrowserArguments,                 "AdditionalBrowserArguments",                 Text,       _,                                 Search|Resolve) \
    X(authenticationMode,                         setAuthenticationMode,                         "AuthenticationMode",                         Enum,       WebBrowserAuthenticationMode,      0) \
    X(autoFillDelay,                              setAutoFillDelay,                              "AutoFillDelay",                              Int,        _,                                 Search) \
    X(autoFillLogin,                              setAutoFillLogin,                              "AutoFillLogin",                              Bool,       _,                                 0) \
    X(autoFillOnEveryPageNavigation,              setAutoFillOnEveryPageNavigation,              "AutoFillOnEveryPageNavigation",              Enum,       DefaultBoolean,                    0) \
    X(automaticRefresh,                           setAutomaticRefresh,                           "AutomaticRefresh",                           Bool,       _,                                 0) \
    X(automaticRefreshTime,                       setAutomaticRefreshTime,                       "AutomaticRefreshTime",                       Int,        _,                                 Search) \
    X(autoSubmit,                                 setAutoSubmit,                                 "AutoSubmit",                                 Bool,       _,                                 0) \
    X(browserApplication,                         setBrowserApplication,                         "BrowserApplication",                         Enum,       WebBrowserApplication,             0) \
    X(browserExtensionLinkerCompareTypeAccount,   setBrowserExtensionLinkerCompareTypeAccount,   "BrowserExtensionLinkerCompareTypeAccount",   Enum,       BrowserExtensionLinkerCompareType, 0) \
    X(browserExtensionLinkerCompareTypeWeb,       setBrowserExtensionLinkerCompareTypeWeb,       "BrowserExtensionLinkerCompareTypeWeb",       Enum,       BrowserExtensionLinkerCompareType, 0) \
    X(canAutoFill,                                setCanAutoFill,                                "CanAutoFill",                                Bool,       _,                                 0) \
    X(clearCache,                                 setClearCache,                                 "ClearCache",                                 Bool,       _,                                 0) \
    X(customAutoFillHtmlItems,                    setCustomAutoFillHtmlItems,                    "CustomAutoFillHtmlItems",                    RecordList, WebCustomAutoFillHtmlItem,         Resolve) \
    X(customAutoFillHtmlItemsList,                setCustomAutoFillHtmlItemsList,                "CustomAutoFillHtmlItemsList",                RecordList, WebCustomAutoFillHtmlItem,         Resolve) \
    X(customJavaScript,                           setCustomJavaScript,                           "CustomJavaScript",                           Text,       _,                                 Search|Resolve) \
    X(customJavaScriptLinkID,                     setCustomJavaScriptLinkID,                     "CustomJavaScriptLinkID",                     Text,       _,                                 Search|Resolve) \
    X(customJavaScriptType,                       setCustomJavaScriptType,                       "CustomJavaScriptType",                       Enum,       WebBrowserCustomScriptType,        0) \
    X(delayedRefreshTime,                         setDelayedRefreshTime,                         "DelayedRefreshTime",                         Int,        _,                                 Search) \
    X(disableAutoFillOnNewTab,                    setDisableAutoFillOnNewTab,                    "DisableAutoFillOnNewTab",                    Bool,       _,                                 0) \
    X(disableSmartScreen,                         setDisableSmartScreen,                         "DisableSmartScreen",                         Bool,       _,                                 0) \
    X(domainControlId,                            setDomainControlId,                            "DomainControlId",                            Text,       _,                                 Search|Resolve) \
    X(domainHtmlElementName,                      setDomainHtmlElementName,                      "DomainHtmlElementName",                      Text,       _,                                 Search|Resolve) \
    X(edgeAllowSingleSignOnUsingOSPrimaryAccount, setEdgeAllowSingleSignOnUsingOSPrimaryAccount, "EdgeAllowSingleSignOnUsingOSPrimaryAccount", Enum,       DefaultBoolean,                    0) \
    X(enableAutoFillDelay,                        setEnableAutoFillDelay,                        "EnableAutoFillDelay",                        Bool,       _,                                 0) \
    X(enableWebBrowserExtension,                  setEnableWebBrowserExtension,                  "EnableWebBrowserExtension",                  Bool,       _,                                 0) \
    X(enforceOriginCheckForAutofill,              setEnforceOriginCheckForAutofill,              "EnforceOriginCheckForAutofill",              Enum,       DefaultBoolean,                    0) \
    X(equivalentUrlItems,                         setEquivalentUrlItems,                         "EquivalentUrlItems",                         RecordList, EquivalentUrlItem,                 Resolve) \
    X(equivalentUrlItemsList,                     setEquivalentUrlItemsList,                     "EquivalentUrlItemsList",                     RecordList, EquivalentUrlItem,                 Resolve) \
    X(fillHiddenFields,                           setFillHiddenFields,                           "FillHiddenFields",                           Bool,       _,                                 0) \
    X(formId,                                     setFormId,                                     "FormId",                                     Text,       _,                                 Search|Resolve) \
    X(ignoreCertificateAuthentication,            setIgnoreCertificateAuthentication,            "IgnoreCertificateAuthentication",            Bool,       _,                                 0) \
    X(ignoreCertificateErrors,                    setIgnoreCertificateErrors,                    "IgnoreCertificateErrors",                    Bool,       _,                                 0) \
    X(mobileDomainControlId,                      setMobileDomainControlId,                      "MobileDomainControlId",                      Text,       _,                                 Search|Resolve) \
    X(mobileFormId,                               setMobileFormId,                               "MobileFormId",                               Text,       _,                                 Search|Resolve) \
    X(mobileOTPControlId,                         setMobileOTPControlId,                         "MobileOTPControlId",                         Text,       _,                                 Search|Resolve) \
    X(mobilePasswordControlId,                    setMobilePasswordControlId,                    "MobilePasswordControlId",                    Text,       _,                                 Search|Resolve) \
    X(mobileSubmitControlId,                      setMobileSubmitControlId,                      "MobileSubmitControlId",                      Text,       _,                                 Search|Resolve) \
    X(mobileUserNameControlId,                    setMobileUserNameControlId,                    "MobileUserNameControlId",                    Text,       _,                                 Search|Resolve) \
    X(otpControlId,                               setOtpControlId,                               "OTPControlId",                               Text,       _,                                 Search|Resolve) \
    X(otpCredentialId,                            setOtpCredentialId,                            "OTPCredentialId",                            Text,       _,                                 Search|Resolve) \
    X(otpPrivateVaultSearchString,                setOtpPrivateVaultSearchString,                "OTPPrivateVaultSearchString",                Text,       _,                                 Search|Resolve) \
    X(privateSession,                             setPrivateSession,                             "PrivateSession",                             Bool,       _,                                 0) \
    X(privateSessionMode,                         setPrivateSessionMode,                         "PrivateSessionMode",                         Enum,       WebPrivateSessionMode,             0) \
    X(profileName,                                setProfileName,                                "ProfileName",                                Text,       _,                                 Search|Resolve) \
    X(regularExpression,                          setRegularExpression,                          "RegularExpression",                          Text,       _,                                 Search|Resolve) \
    X(resubmitTimeout,                            setResubmitTimeout,                            "ResubmitTimeout",                            Int,        _,                                 Search) \
    X(safeWebOTPKey,                              setSafeWebOTPKey,                              "SafeWebOTPKey",                              Text,       _,                                 Resolve|Secret) \
    X(safeWebPassword,                            setSafeWebPassword,                            "SafeWebPassword",                            Text,       _,                                 Resolve|Secret) \
    X(showFavicon,                                setShowFavicon,                                "ShowFavicon",                                Bool,       _,                                 0) \
    X(showToolbar,                                setShowToolbar,                                "ShowToolbar",                                Bool,       _,                                 0) \
    X(showUrl,                                    setShowUrl,                                    "ShowUrl",                                    Bool,       _,                                 0) \
    X(skipCredentialConfirmationBasicAuth,        setSkipCredentialConfirmationBasicAuth,        "SkipCredentialConfirmationBasicAuth",        Bool,       _,                                 0) \
    X(smartScreenMode,                            setSmartScreenMode,                            "SmartScreenMode",                            Enum,       WebSmartScreenMode,                0) \
    X(submitControlId,                            setSubmitControlId,                            "SubmitControlId",                            Text,       _,                                 Search|Resolve) \
    X(submitHtmlElementName,                      setSubmitHtmlElementName,                      "SubmitHtmlElementName",                      Text,       _,                                 Search|Resolve) \
    X(submitWithoutUserName,                      setSubmitWithoutUserName,                      "SubmitWithoutUserName",                      Bool,       _,                                 0) \
    X(tabPageMode,                                setTabPageMode,                                "TabPageMode",                                Enum,       WebTabPageMode,                    0) \
    X(url,                                        setUrl,                                        "Url",                                        Text,       _,                                 Search|Resolve) \
    X(urlEncodeBasicAuthentication,               setUrlEncodeBasicAuthentication,               "UrlEncodeBasicAuthentication",               Bool,       _,                                 0) \
    X(urlMain,                                    setUrlMain,                                    "UrlMain",                                    Text,       _,                                 Search|Resolve) \
    X(urls,                                       setUrls,                                       "Urls",                                       Text,       _,                                 Search|Resolve) \
    X(urlUseRegularExpression,                    setUrlUseRegularExpression,                    "UrlUseRegularExpression",                    Bool,       _,                                 0) \
    X(useBasicAuthentication,                     setUseBasicAuthentication,                     "UseBasicAuthentication",                     Bool,       _,                                 0) \
    X(useProfileName,                             setUseProfileName,                             "UseProfileName",                             Bool,       _,                                 0) \
    X(webBrowserApplication,                      setWebBrowserApplication,                      "WebBrowserApplication",                      Enum,       WebBrowserApplication,             0) \
    X(webBrowserExtensionMode,                    setWebBrowserExtensionMode,                    "WebBrowserExtensionMode",                    Enum,       WebBrowserExtensionMode,           0) \
    X(webClearCache,                              setWebClearCache,                              "WebClearCache",                              Bool,       _,                                 0) \
    X(webDomain,                                  setWebDomain,                                  "WebDomain",                                  Text,       _,                                 Search|Resolve) \
    X(webDomainHtmlElementName,                   setWebDomainHtmlElementName,                   "WebDomainHtmlElementName",                   Text,       _,                                 Search|Resolve) \
    X(webEnableWebBrowserExtension,               setWebEnableWebBrowserExtension,               "WebEnableWebBrowserExtension",               Bool,       _,                                 0) \
    X(webFormIdHtmlElementName,                   setWebFormIdHtmlElementName,                   "WebFormIdHtmlElementName",                   Text,       _,                                 Search|Resolve) \
    X(webOTPAccount,                              setWebOTPAccount,                              "WebOTPAccount",                              Text,       _,                                 Search|Resolve) \
    X(webOTPApplication,                          setWebOTPApplication,                          "WebOTPApplication",                          Text,       _,                                 Search|Resolve) \
    X(webOTPCodeSize,                             setWebOTPCodeSize,                             "WebOTPCodeSize",                             Enum,       OTPCodeSize,                       0) \
    X(webOTPCredentialId,                         setWebOTPCredentialId,                         "WebOTPCredentialId",                         Text,       _,                                 Search|Resolve) \
    X(webOTPHashAlgorithm,                        setWebOTPHashAlgorithm,                        "WebOTPHashAlgorithm",                        Enum,       OTPHashAlgorithm,                  0) \
    X(webOTPHtmlElementName,                      setWebOTPHtmlElementName,                      "WebOTPHtmlElementName",                      Text,       _,                                 Search|Resolve) \
    X(webOTPKey,                                  setWebOTPKey,                                  "WebOTPKey",                                  Text,       _,                                 Resolve|Secret) \
    X(webOTPPrivateVaultSearchString,             setWebOTPPrivateVaultSearchString,             "WebOTPPrivateVaultSearchString",             Text,       _,                                 Search|Resolve) \
    X(webOTPTimeStep,                             setWebOTPTimeStep,                             "WebOTPTimeStep",                             Int,        _,                                 Search) \
    X(webPassword,                                setWebPassword,                                "WebPassword",                                Text,       _,                                 Resolve|Secret) \
    X(webPasswordForAdministrator,                setWebPasswordForAdministrator,                "WebPasswordForAdministrator",                Bool,       _,                                 0) \
    X(webPasswordHtmlElementName,                 setWebPasswordHtmlElementName,                 "WebPasswordHtmlElementName",                 Text,       _,                                 Search|Resolve) \
    X(webRegularExpression,                       setWebRegularExpression,                       "WebRegularExpression",                       Text,       _,                                 Search|Resolve) \
    X(webSubmitHtmlElementName,                   setWebSubmitHtmlElementName,                   "WebSubmitHtmlElementName",                   Text,       _,                                 Search|Resolve) \
    X(webUrlUseRegularExpression,                 setWebUrlUseRegularExpression,                 "WebUrlUseRegularExpression",                 Bool,       _,                                 0) \
    X(webUserName,                                setWebUserName,                                "WebUserName",                                Text,       _,                                 Search|Resolve) \
    X(webUsernameHtmlElementName,                 setWebUsernameHtmlElementName,                 "WebUsernameHtmlElementName",                 Text,       _,                                 Search|Resolve) \
    X(zoomFactor,                                 setZoomFactor,                                 "ZoomFactor",                                 Int,        _,                                 Search) \
    X(safeWifiAttachedStoragePassword,            setSafeWifiAttachedStoragePassword,            "SafeWifiAttachedStoragePassword",            Text,       _,                                 Resolve|Secret) \
    X(safeWifiBaseStationPassword,                setSafeWifiBaseStationPassword,                "SafeWifiBaseStationPassword",                Text,       _,                                 Resolve|Secret) \
    X(safeWifiWirelessNetworkPassword,            setSafeWifiWirelessNetworkPassword,            "SafeWifiWirelessNetworkPassword",            Text,       _,                                 Resolve|Secret) \
    X(wifiAirPortId,                              setWifiAirPortId,                              "WifiAirPortId",                              Text,       _,                                 Search|Resolve) \
    X(wifiAttachedStoragePassword,                setWifiAttachedStoragePassword,                "WifiAttachedStoragePassword",                Text,       _,                                 Resolve|Secret) \
    X(wifiBaseStationName,                        setWifiBaseStationName,                        "WifiBaseStationName",                        Text,       _,                                 Search|Resolve) \
    X(wifiBaseStationPassword,                    setWifiBaseStationPassword,                    "WifiBaseStationPassword",                    Text,       _,                                 Resolve|Secret) \
    X(wifiBaseStationUsername,                    setWifiBaseStationUsername,                    "WifiBaseStationUsername",                    Text,       _,                                 Search|Resolve) \
    X(wifiHiddenMode,                             setWifiHiddenMode,                             "WifiHiddenMode",                             Bool,       _,                                 0) \
    X(wifiNetworkName,                            setWifiNetworkName,                            "WifiNetworkName",                            Text,       _,                                 Search|Resolve) \
    X(wifiServerIpAddress,                        setWifiServerIpAddress,                        "WifiServerIpAddress",                        Text,       _,                                 Search|Resolve) \
    X(wifiSupportPhoneNumber,                     setWifiSupportPhoneNumber,                     "WifiSupportPhoneNumber",                     Text,       _,                                 Search|Resolve) \
    X(wifiWirelessNetworkPassword,                setWifiWirelessNetworkPassword,                "WifiWirelessNetworkPassword",                Text,       _,                                 Resolve|Secret) \
    X(wifiWirelessSecurity,                       setWifiWirelessSecurity,                       "WifiWirelessSecurity",                       Enum,       WifiSecurity,                      0) \
    X(connectionTypeInfos,                        setConnectionTypeInfos,                        "ConnectionTypeInfos",                        RecordList, DataEntryConnectionTypeInfo,       Resolve) \
    X(connectionTypes,                            setConnectionTypes,                            "ConnectionTypes",                            RecordList, DataEntryConnectionTypeInfo,       Resolve) \
    X(credentialConnectionGroup,                  setCredentialConnectionGroup,                  "CredentialConnectionGroup",                  Text,       _,                                 Search|Resolve) \
    X(credentialConnectionID,                     setCredentialConnectionID,                     "CredentialConnectionID",                     Text,       _,                                 Search) \
    X(credentialDynamicDescription,               setCredentialDynamicDescription,               "CredentialDynamicDescription",               Text,       _,                                 Search|Resolve) \
    X(credentialDynamicValue,                     setCredentialDynamicValue,                     "CredentialDynamicValue",                     Text,       _,                                 Search|Resolve) \
    X(credentialRepositoryID,                     setCredentialRepositoryID,                     "CredentialRepositoryID",                     Text,       _,                                 Search|Resolve) \
    X(defaultAction,                              setDefaultAction,                              "DefaultAction",                              Enum,       DefaultEntryAction,                0) \
    X(domain,                                     setDomain,                                     "Domain",                                     Text,       _,                                 Search|Resolve) \
    X(downloadUrl,                                setDownloadUrl,                                "DownloadUrl",                                Text,       _,                                 Search|Resolve) \
    X(employee,                                   setEmployee,                                   "Employee",                                   Text,       _,                                 Search|Resolve) \
    X(host,                                       setHost,                                       "Host",                                       Text,       _,                                 Search|Resolve) \
    X(languageCode,                               setLanguageCode,                               "LanguageCode",                               Text,       _,                                 Search|Resolve) \
    X(mapping,                                    setMapping,                                    "Mapping",                                    Text,       _,                                 Search|Resolve) \
    X(noMerge,                                    setNoMerge,                                    "NoMerge",                                    Bool,       _,                                 0) \
    X(password,                                   setPassword,                                   "Password",                                   Text,       _,                                 Resolve|Secret) \
    X(passwordControlId,                          setPasswordControlId,                          "PasswordControlId",                          Text,       _,                                 Search|Resolve) \
    X(passwordForAdministrator,                   setPasswordForAdministrator,                   "PasswordForAdministrator",                   Bool,       _,                                 0) \
    X(passwordHtmlElementName,                    setPasswordHtmlElementName,                    "PasswordHtmlElementName",                    Text,       _,                                 Search|Resolve) \
    X(personalConnectionID,                       setPersonalConnectionID,                       "PersonalConnectionID",                       Text,       _,                                 Search) \
    X(privateVaultSearchString,                   setPrivateVaultSearchString,                   "PrivateVaultSearchString",                   Text,       _,                                 Search|Resolve) \
    X(proxyCredentialConnectionGroup,             setProxyCredentialConnectionGroup,             "ProxyCredentialConnectionGroup",             Text,       _,                                 Search|Resolve) \
    X(proxyCredentialConnectionID,                setProxyCredentialConnectionID,                "ProxyCredentialConnectionID",                Text,       _,                                 Search|Resolve) \
    X(proxyCredentialDynamicDescription,          setProxyCredentialDynamicDescription,          "ProxyCredentialDynamicDescription",          Text,       _,                                 Search|Resolve) \
    X(proxyCredentialDynamicValue,                setProxyCredentialDynamicValue,                "ProxyCredentialDynamicValue",                Text,       _,                                 Search|Resolve) \
    X(proxyCredentialRepositoryID,                setProxyCredentialRepositoryID,                "ProxyCredentialRepositoryID",                Text,       _,                                 Search|Resolve) \
    X(proxyCredentialSource,                      setProxyCredentialSource,                      "ProxyCredentialSource",                      Enum,       CredentialSourceMode,              0) \
    X(proxyPassword,                              setProxyPassword,                              "ProxyPassword",                              Text,       _,                                 Search|Resolve) \
    X(proxyPort,                                  setProxyPort,                                  "ProxyPort",                                  Int,        _,                                 Search) \
    X(proxyPromptForCredentials,                  setProxyPromptForCredentials,                  "ProxyPromptForCredentials",                  Bool,       _,                                 0) \
    X(proxyUrl,                                   setProxyUrl,                                   "ProxyUrl",                                   Text,       _,                                 Search|Resolve) \
    X(proxyUsername,                              setProxyUsername,                              "ProxyUsername",                              Text,       _,                                 Search|Resolve) \
    X(safePassword,                               setSafePassword,                               "SafePassword",                               Text,       _,                                 Resolve|Secret) \
    X(userName,                                   setUserName,                                   "UserName",                                   Text,       _,                                 Search|Resolve) \
    X(userNameControlId,                          setUserNameControlId,                          "UserNameControlId",                          Text,       _,                                 Search|Resolve) \
    X(usernameHtmlElementName,                    setUsernameHtmlElementName,                    "UsernameHtmlElementName",                    Text,       _,                                 Search|Resolve)

class DataEntryConnection : public BaseConnection {
    QV_RECORD(DataEntryConnection, BaseConnection, QV_FIELDS_DataEntryConnection)

public:
    // The kind: the first item of "ConnectionTypeInfos"; none when the list is null or
    // empty, or its first item is null or has no kind.
    std::optional<DataEntryConnectionType> kind() const;
};

} // namespace models
