#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/BrowserExtensionLinkerCompareType.h"
#include "models/enums/ChromeDownloadAction.h"
#include "models/enums/ChromeProxyType.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"
#include "models/enums/WebBrowserApplication.h"
#include "models/enums/WebBrowserAuthenticationMode.h"
#include "models/enums/WebBrowserCustomScriptType.h"
#include "models/enums/WebBrowserExtensionMode.h"
#include "models/enums/WebPrivateSessionMode.h"
#include "models/enums/WebSmartScreenMode.h"
#include "models/enums/WebTabPageMode.h"

namespace models {

// A web entry: the browser that opens the page and how the sign-in form is filled.
// Held under "Web" of Connection; every web console extends it. "FormId", "Password",
// "PasswordControlId", "SubmitControlId", "SubmitWithoutUserName" and "UserNameControlId"
// may be redeclared by a console, which then holds them in its own block.
#define QV_FIELDS_WebConnection(X) \
    X(webBrowserApplication,                      setWebBrowserApplication,                       "WebBrowserApplication",                      Enum,          WebBrowserApplication,             0) \
    X(alwaysLaunchOnProtocolRequest,              setAlwaysLaunchOnProtocolRequest,               "AlwaysLaunchOnProtocolRequest",              Bool,          _,                                 0) \
    X(authenticationMode,                         setAuthenticationMode,                          "AuthenticationMode",                         Enum,          WebBrowserAuthenticationMode,      0) \
    X(autoFillDelay,                              setAutoFillDelay,                               "AutoFillDelay",                              Int,           _,                                 Search) \
    X(autoFillLogin,                              setAutoFillLogin,                               "AutoFillLogin",                              Bool,          _,                                 0) \
    X(useProfileFolderName,                       setUseProfileFolderName,                        "UseProfileFolderName",                       Bool,          _,                                 0) \
    X(useProfileName,                             setUseProfileName,                              "UseProfileName",                             Bool,          _,                                 0) \
    X(useUserDataPath,                            setUseUserDataPath,                             "UseUserDataPath",                            Bool,          _,                                 0) \
    X(automaticRefresh,                           setAutomaticRefresh,                            "AutomaticRefresh",                           Bool,          _,                                 0) \
    X(automaticRefreshTime,                       setAutomaticRefreshTime,                        "AutomaticRefreshTime",                       Int,           _,                                 Search) \
    X(autoSubmit,                                 setAutoSubmit,                                  "AutoSubmit",                                 Bool,          _,                                 0) \
    X(browserExtensionLinkerCompareType,          setBrowserExtensionLinkerCompareType,           "BrowserExtensionLinkerCompareType",          Enum,          BrowserExtensionLinkerCompareType, 0) \
    X(canAutoFill,                                setCanAutoFill,                                 "CanAutoFill",                                Bool,          _,                                 0) \
    X(chromeProxyType,                            setChromeProxyType,                             "ChromeProxyType",                            Enum,          ChromeProxyType,                   0) \
    X(clearCache,                                 setClearCache,                                  "ClearCache",                                 Bool,          _,                                 0) \
    X(customAutoFillHtmlItems,                    setCustomAutoFillHtmlItems,                     "CustomAutoFillHtmlItems",                    RawRecordList, _,                                 Resolve) \
    X(customAutoFillHtmlItemsList,                setCustomAutoFillHtmlItemsList,                 "CustomAutoFillHtmlItemsList",                RawRecordList, _,                                 Resolve) \
    X(customJavaScriptLinkID,                     setCustomJavaScriptLinkID,                      "CustomJavaScriptLinkID",                     Text,          _,                                 Search | Resolve) \
    X(customJavaScript,                           setCustomJavaScript,                            "CustomJavaScript",                           Text,          _,                                 Search | Resolve) \
    X(defaultDownloadAction,                      setDefaultDownloadAction,                       "DefaultDownloadAction",                      Enum,          ChromeDownloadAction,              0) \
    X(customJavaScriptType,                       setCustomJavaScriptType,                        "CustomJavaScriptType",                       Enum,          WebBrowserCustomScriptType,        0) \
    X(defaultDownloadPath,                        setDefaultDownloadPath,                         "DefaultDownloadPath",                        Text,          _,                                 Search | Resolve) \
    X(delayedRefreshTime,                         setDelayedRefreshTime,                          "DelayedRefreshTime",                         Int,           _,                                 Search) \
    X(disableSmartScreen,                         setDisableSmartScreen,                          "DisableSmartScreen",                         Bool,          _,                                 0) \
    X(disableAutoFillOnNewTab,                    setDisableAutoFillOnNewTab,                     "DisableAutoFillOnNewTab",                    Bool,          _,                                 0) \
    X(autoFillOnEveryPageNavigation,              setAutoFillOnEveryPageNavigation,               "AutoFillOnEveryPageNavigation",              Enum,          DefaultBoolean,                    0) \
    X(enforceOriginCheckForAutofill,              setEnforceOriginCheckForAutofill,               "EnforceOriginCheckForAutofill",              Enum,          DefaultBoolean,                    0) \
    X(disableAutoSubmit,                          setDisableAutoSubmit,                           "DisableAutoSubmit",                          Bool,          _,                                 0) \
    X(disableLoadingMessages,                     setDisableLoadingMessages,                      "DisableLoadingMessages",                     Bool,          _,                                 0) \
    X(disableSameOriginPolicy,                    setDisableSameOriginPolicy,                     "DisableSameOriginPolicy",                    Bool,          _,                                 0) \
    X(disableScriptDialog,                        setDisableScriptDialog,                         "DisableScriptDialog",                        Bool,          _,                                 0) \
    X(domain,                                     setDomain,                                      "Domain",                                     Text,          _,                                 Search | Resolve) \
    X(domainControlId,                            setDomainControlId,                             "DomainControlId",                            Text,          _,                                 Search | Resolve) \
    X(edgeAllowSingleSignOnUsingOSPrimaryAccount, setEdgeAllowSingleSignOnUsingOSPrimaryAccount,  "EdgeAllowSingleSignOnUsingOSPrimaryAccount", Enum,          DefaultBoolean,                    0) \
    X(enableAutoFillDelay,                        setEnableAutoFillDelay,                         "EnableAutoFillDelay",                        Bool,          _,                                 0) \
    X(enableKeyboardShortcuts,                    setEnableKeyboardShortcuts,                     "EnableKeyboardShortcuts",                    Bool,          _,                                 0) \
    X(enableWebBrowserExtension,                  setEnableWebBrowserExtension,                   "EnableWebBrowserExtension",                  Bool,          _,                                 0) \
    X(webBrowserExtensionMode,                    setWebBrowserExtensionMode,                     "WebBrowserExtensionMode",                    Enum,          WebBrowserExtensionMode,           0) \
    X(equivalentUrlItems,                         setEquivalentUrlItems,                          "EquivalentUrlItems",                         RawRecordList, _,                                 Resolve) \
    X(equivalentUrlItemsList,                     setEquivalentUrlItemsList,                      "EquivalentUrlItemsList",                     RawRecordList, _,                                 Resolve) \
    X(equivalentURLs,                             setEquivalentURLs,                              "EquivalentURLs",                             Text,          _,                                 Search | Resolve) \
    X(fillHiddenFields,                           setFillHiddenFields,                            "FillHiddenFields",                           Bool,          _,                                 0) \
    X(forceHttps,                                 setForceHttps,                                  "ForceHttps",                                 Bool,          _,                                 0) \
    X(formId,                                     setFormId,                                      "FormId",                                     Text,          _,                                 Search | Resolve) \
    X(ignoreCertificateAuthentication,            setIgnoreCertificateAuthentication,             "IgnoreCertificateAuthentication",            Bool,          _,                                 0) \
    X(ignoreCertificateErrors,                    setIgnoreCertificateErrors,                     "IgnoreCertificateErrors",                    Bool,          _,                                 0) \
    X(languageCode,                               setLanguageCode,                                "LanguageCode",                               Text,          _,                                 Search | Resolve) \
    X(mobileDomainControlId,                      setMobileDomainControlId,                       "MobileDomainControlId",                      Text,          _,                                 Search | Resolve) \
    X(mobileFormId,                               setMobileFormId,                                "MobileFormId",                               Text,          _,                                 Search | Resolve) \
    X(mobileOTPControlId,                         setMobileOTPControlId,                          "MobileOTPControlId",                         Text,          _,                                 Search | Resolve) \
    X(mobilePasswordControlId,                    setMobilePasswordControlId,                     "MobilePasswordControlId",                    Text,          _,                                 Search | Resolve) \
    X(mobileSubmitControlId,                      setMobileSubmitControlId,                       "MobileSubmitControlId",                      Text,          _,                                 Search | Resolve) \
    X(mobileUserNameControlId,                    setMobileUserNameControlId,                     "MobileUserNameControlId",                    Text,          _,                                 Search | Resolve) \
    X(noMerge,                                    setNoMerge,                                     "NoMerge",                                    Bool,          _,                                 0) \
    X(onlySendPasswordInPasswordField,            setOnlySendPasswordInPasswordField,             "OnlySendPasswordInPasswordField",            Bool,          _,                                 0) \
    X(openInNewWindow,                            setOpenInNewWindow,                             "OpenInNewWindow",                            Bool,          _,                                 0) \
    X(otpAccount,                                 setOtpAccount,                                  "OTPAccount",                                 Text,          _,                                 Search | Resolve) \
    X(otpApplication,                             setOtpApplication,                              "OTPApplication",                             Text,          _,                                 Search | Resolve) \
    X(otpCodeSize,                                setOtpCodeSize,                                 "OTPCodeSize",                                Enum,          OTPCodeSize,                       0) \
    X(otpControlId,                               setOtpControlId,                                "OTPControlId",                               Text,          _,                                 Search | Resolve) \
    X(otpCredentialId,                            setOtpCredentialId,                             "OTPCredentialId",                            Text,          _,                                 Search | Resolve) \
    X(otpHashAlgorithm,                           setOtpHashAlgorithm,                            "OTPHashAlgorithm",                           Enum,          OTPHashAlgorithm,                  0) \
    X(otpKey,                                     setOtpKey,                                      "OTPKey",                                     Text,          _,                                 Secret | Resolve) \
    X(otpPrivateVaultSearchString,                setOtpPrivateVaultSearchString,                 "OTPPrivateVaultSearchString",                Text,          _,                                 Search | Resolve) \
    X(otpTimeStep,                                setOtpTimeStep,                                 "OTPTimeStep",                                Int,           _,                                 Search) \
    X(overrideDefaultDownloadPath,                setOverrideDefaultDownloadPath,                 "OverrideDefaultDownloadPath",                Bool,          _,                                 0) \
    X(password,                                   setPassword,                                    "Password",                                   Text,          _,                                 Secret | Resolve) \
    X(passwordControlId,                          setPasswordControlId,                           "PasswordControlId",                          Text,          _,                                 Search | Resolve) \
    X(privateSession,                             setPrivateSession,                              "PrivateSession",                             Bool,          _,                                 0) \
    X(privateSessionMode,                         setPrivateSessionMode,                          "PrivateSessionMode",                         Enum,          WebPrivateSessionMode,             0) \
    X(promptForCredentials,                       setPromptForCredentials,                        "PromptForCredentials",                       Bool,          _,                                 0) \
    X(proxyCredentialConnectionGroup,             setProxyCredentialConnectionGroup,              "ProxyCredentialConnectionGroup",             Text,          _,                                 Search | Resolve) \
    X(proxyCredentialConnectionID,                setProxyCredentialConnectionID,                 "ProxyCredentialConnectionID",                Text,          _,                                 Search | Resolve) \
    X(proxyCredentialDynamicDescription,          setProxyCredentialDynamicDescription,           "ProxyCredentialDynamicDescription",          Text,          _,                                 Search | Resolve) \
    X(proxyCredentialDynamicValue,                setProxyCredentialDynamicValue,                 "ProxyCredentialDynamicValue",                Text,          _,                                 Search | Resolve) \
    X(proxyCredentialRepositoryID,                setProxyCredentialRepositoryID,                 "ProxyCredentialRepositoryID",                Text,          _,                                 Search | Resolve) \
    X(proxyCredentialSource,                      setProxyCredentialSource,                       "ProxyCredentialSource",                      Enum,          CredentialSourceMode,              0) \
    X(proxyDomain,                                setProxyDomain,                                 "ProxyDomain",                                Text,          _,                                 Search | Resolve) \
    X(proxyEnabled,                               setProxyEnabled,                                "ProxyEnabled",                               Bool,          _,                                 0) \
    X(proxyExcludedList,                          setProxyExcludedList,                           "ProxyExcludedList",                          Text,          _,                                 Search | Resolve) \
    X(proxyPassword,                              setProxyPassword,                               "ProxyPassword",                              Text,          _,                                 Secret | Resolve) \
    X(proxyPort,                                  setProxyPort,                                   "ProxyPort",                                  Int,           _,                                 Search) \
    X(proxyPromptForCredentials,                  setProxyPromptForCredentials,                   "ProxyPromptForCredentials",                  Bool,          _,                                 0) \
    X(proxyUrl,                                   setProxyUrl,                                    "ProxyUrl",                                   Text,          _,                                 Search | Resolve) \
    X(profileFolderName,                          setProfileFolderName,                           "ProfileFolderName",                          Text,          _,                                 Search | Resolve) \
    X(profileName,                                setProfileName,                                 "ProfileName",                                Text,          _,                                 Search | Resolve) \
    X(proxyUsername,                              setProxyUsername,                               "ProxyUsername",                              Text,          _,                                 Search | Resolve) \
    X(regularExpression,                          setRegularExpression,                           "RegularExpression",                          Text,          _,                                 Search | Resolve) \
    X(resubmitTimeout,                            setResubmitTimeout,                             "ResubmitTimeout",                            Int,           _,                                 Search) \
    X(safeOTPKey,                                 setSafeOTPKey,                                  "SafeOTPKey",                                 Text,          _,                                 Secret | Resolve) \
    X(safePassword,                               setSafePassword,                                "SafePassword",                               Text,          _,                                 Secret | Resolve) \
    X(safeProxyPassword,                          setSafeProxyPassword,                           "SafeProxyPassword",                          Text,          _,                                 Secret | Resolve) \
    X(showFavicon,                                setShowFavicon,                                 "ShowFavicon",                                Bool,          _,                                 0) \
    X(showToolbar,                                setShowToolbar,                                 "ShowToolbar",                                Bool,          _,                                 0) \
    X(showUrl,                                    setShowUrl,                                     "ShowUrl",                                    Bool,          _,                                 0) \
    X(smartScreenMode,                            setSmartScreenMode,                             "SmartScreenMode",                            Enum,          WebSmartScreenMode,                0) \
    X(submitControlId,                            setSubmitControlId,                             "SubmitControlId",                            Text,          _,                                 Search | Resolve) \
    X(submitWithoutUserName,                      setSubmitWithoutUserName,                       "SubmitWithoutUserName",                      Bool,          _,                                 0) \
    X(tabPageMode,                                setTabPageMode,                                 "TabPageMode",                                Enum,          WebTabPageMode,                    0) \
    X(urlEncodeBasicAuthentication,               setUrlEncodeBasicAuthentication,                "UrlEncodeBasicAuthentication",               Bool,          _,                                 0) \
    X(useBasicAuthentication,                     setUseBasicAuthentication,                      "UseBasicAuthentication",                     Bool,          _,                                 0) \
    X(userDataPath,                               setUserDataPath,                                "UserDataPath",                               Text,          _,                                 Search | Resolve) \
    X(useRegularExpression,                       setUseRegularExpression,                        "UseRegularExpression",                       Bool,          _,                                 0) \
    X(userName,                                   setUserName,                                    "UserName",                                   Text,          _,                                 Search | Resolve) \
    X(userNameControlId,                          setUserNameControlId,                           "UserNameControlId",                          Text,          _,                                 Search | Resolve) \
    X(useWebPageTitle,                            setUseWebPageTitle,                             "UseWebPageTitle",                            Enum,          DefaultBoolean,                    0) \
    X(zoomFactor,                                 setZoomFactor,                                  "ZoomFactor",                                 Int,           _,                                 Search) \
    X(allowAnyAdditionalHosts,                    setAllowAnyAdditionalHosts,                     "AllowAnyAdditionalHosts",                    Bool,          _,                                 0) \
    X(allowAnyPortWithQuenduvarGateway,           setAllowAnyPortWithQuenduvarGateway,            "AllowAnyPortWithQuenduvarGateway",           Bool,          _,                                 0) \
    X(allowAnythingWithQuenduvarGateway,          setAllowAnythingWithQuenduvarGateway,           "AllowAnythingWithQuenduvarGateway",          Bool,          _,                                 0) \
    X(additionalBrowserArguments,                 setAdditionalBrowserArguments,                  "AdditionalBrowserArguments",                 Text,          _,                                 Search | Resolve) \
    X(isEmpty,                                    setIsEmpty,                                     "IsEmpty",                                    Bool,          _,                                 0)

class WebConnection : public BaseConnection {
    QV_RECORD(WebConnection, BaseConnection, QV_FIELDS_WebConnection)
};

} // namespace models
