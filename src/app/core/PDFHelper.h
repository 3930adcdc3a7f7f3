#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// The recovery kit of a cloud data source as the callers offer it for saving.
struct RecoveryKitPdf {
    QString fileName;      // the proposed file name
    QByteArray fileToBytes; // the PDF document
};

// Raised when an asset of the kit (an image or a font) cannot be read.
class PdfAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds the one-page recovery kit (US Letter) that carries an organisation's
// recovery key, and proposes its file name. The key goes into the PDF bytes only:
// nothing is written to disk and nothing is logged.
class PDFHelper {
public:
    PDFHelper() = delete;

    // The kit for the cloud address and account e-mail (null counts as empty). The
    // qualifier is the expiry date when isSetup is set, else the key's version.
    // Throws PdfAssetError when an asset is missing.
    static QCoro::Task<RecoveryKitPdf> save(std::optional<QString> url, std::optional<QString> email,
                                            QString recoveryKey, QString qualifier, bool isSetup = false);

    // "<product> <recovery key>[ <address part>].pdf".
    static QString recoveryKeyFileName(const std::optional<QString>& url);

    // A name not yet present in the folder: the name, then "base(1).ext" up to
    // "base(99).ext". The name unchanged without a folder, when all are taken or when
    // the folder cannot be checked.
    static QCoro::Task<QString> uniqueFileNameIn(std::optional<QString> folder, QString fileName);

    // The maker's support mailbox printed at the foot of the kit; a setting. Without
    // one the kit has no support line.
    using SupportMailboxSource = std::function<std::optional<QString>()>;
    static void setSupportMailboxSource(SupportMailboxSource source);
    static std::optional<QString> supportMailbox();

    // Asset locations (resources or Debian font files).
    static inline const QString kCloudLogo = QStringLiteral(":/lib/shared/assets/images/svg/quenduvar_cloud_logo_light.svg");
    static inline const QString kMakerLogo = QStringLiteral(":/lib/shared/assets/images/quenduvar_logo.png");
    static inline const QString kIllustration =
        QStringLiteral(":/lib/shared/assets/images/recovery_kit_illustration.png");
    static inline const QString kTextFont = QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
    // A monospaced face, so that 0/O and 1/l of the key cannot be confused.
    static inline const QString kKeyFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

    // Tests only: read assets from other places.
    struct AssetPaths {
        QString cloudLogo = kCloudLogo;
        QString makerLogo = kMakerLogo;
        QString illustration = kIllustration;
        QString textFont = kTextFont;
        QString keyFont = kKeyFont;
    };
    static void setAssetPathsForTesting(std::optional<AssetPaths> paths);

private:
    static QString varnexUrlForFileName(const std::optional<QString>& url);
    static std::optional<QString> sanitizeForFileName(const QString& text);
};
