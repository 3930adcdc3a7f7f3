#pragma once

#include <QString>

#include <optional>

// Settings supplied with the installation rather than built into the program. They
// live in "installation.json" in the machine-wide folder (see AppPaths), written by
// the administrator or the package:
//   { "importExportKey": "<32 lowercase letters and digits>",
//     "osAccountPamService": "<PAM service name>" }
class InstallationSettings {
public:
    static QString filePath();

    // The import/export key: exactly 32 characters, lowercase letters and digits.
    // Nothing when the file or the member is missing or the value has another form.
    static std::optional<QString> importExportKey();

    // The PAM service under which the password of the OS account is checked:
    // "osAccountPamService" when it is a non-blank text, else "login".
    static QString osAccountPamService();
};
