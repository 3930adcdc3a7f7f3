#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/CitrixColorDepth.h"
#include "models/enums/CitrixEncryptionStrength.h"
#include "models/enums/CitrixScreenSize.h"
#include "models/enums/CitrixType.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_CitrixConnection(X) \
    X(applicationName,          setApplicationName,           "ApplicationName",          Text, _,                        Search | Resolve) \
    X(applicationPath,          setApplicationPath,           "ApplicationPath",          Text, _,                        Search | Resolve) \
    X(applicationWorkingFolder, setApplicationWorkingFolder,  "ApplicationWorkingFolder", Text, _,                        Search | Resolve) \
    X(bitmapCaching,            setBitmapCaching,             "BitmapCaching",            Bool, _,                        0) \
    X(citrixType,               setCitrixType,                "CitrixType",               Enum, CitrixType,               0) \
    X(clientIni,                setClientIni,                 "ClientIni",                Text, _,                        Search | Resolve) \
    X(configFileName,           setConfigFileName,            "ConfigFileName",           Text, _,                        Search | Resolve) \
    X(customUserNameControlId,  setCustomUserNameControlId,   "CustomUserNameControlId",  Text, _,                        Search | Resolve) \
    X(desiredColor,             setDesiredColor,              "DesiredColor",             Enum, CitrixColorDepth,         0) \
    X(embeddedConfiguration,    setEmbeddedConfiguration,     "EmbeddedConfiguration",    Text, _,                        Search | Resolve) \
    X(enableAudioMapping,       setEnableAudioMapping,        "EnableAudioMapping",       Bool, _,                        0) \
    X(enableCompression,        setEnableCompression,         "EnableCompression",        Bool, _,                        0) \
    X(encryptionStrength,       setEncryptionStrength,        "EncryptionStrength",       Enum, CitrixEncryptionStrength, 0) \
    X(fileData,                 setFileData,                  "FileData",                 Any,  _,                        0) \
    X(fileName,                 setFileName,                  "FileName",                 Text, _,                        Search | Resolve) \
    X(host,                     setHost,                      "Host",                     Text, _,                        Search | Resolve) \
    X(password,                 setPassword,                  "Password",                 Text, _,                        Secret | Resolve) \
    X(passwordControlId,        setPasswordControlId,         "PasswordControlId",        Text, _,                        Search | Resolve) \
    X(port,                     setPort,                      "Port",                     Int,  _,                        Search) \
    X(screenSize,               setScreenSize,                "ScreenSize",               Enum, CitrixScreenSize,         0) \
    X(serverIni,                setServerIni,                 "ServerIni",                Text, _,                        Search | Resolve) \
    X(submitControlId,          setSubmitControlId,           "SubmitControlId",          Text, _,                        Search | Resolve) \
    X(url,                      setUrl,                       "Url",                      Text, _,                        Search | Resolve) \
    X(usePasscode,              setUsePasscode,               "UsePasscode",              Bool, _,                        0) \
    X(userNameControlId,        setUserNameControlId,         "UserNameControlId",        Text, _,                        Search | Resolve)

class CitrixConnection : public WebConnection {
    QV_RECORD(CitrixConnection, WebConnection, QV_FIELDS_CitrixConnection)
};

} // namespace models
