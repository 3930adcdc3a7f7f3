#pragma once

#include "models/DropdownValue.h"
#include "models/enums/DocumentConnectionType.h"

#include <QColor>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What the round avatar of a document kind shows: a glyph of the program's icon font
// on a disc.
struct DocumentAvatar {
    int glyph;
    QColor foreground;
    QColor background;
    int diameter = 36;
    int glyphSize = 22;
};

// What the attachment screens of both back ends share: the upload limit, size and name
// texts, the avatar of each document kind, the kinds offered by the form and the bars
// of attachment actions.
class AttachmentsHelper {
public:
    static constexpr qint64 kMaxFileSize = 26214400; // 25 MB

    explicit AttachmentsHelper(QWidget* context = nullptr) : context_(context) {}

    // The file's length, or nothing (and the error bar) when it is over the limit or
    // cannot be read.
    QCoro::Task<std::optional<qint64>> isFileTooLarge(QString path);
    QString formatFileSize(qint64 bytes) const;
    models::DocumentConnectionType getFileType(const QString& name) const;
    static QString getTruncateFilename(const QString& name, int maxChars = 32);
    static DocumentAvatar getAvatarCircleByType(models::DocumentConnectionType kind);
    static DocumentAvatar getAvatarCircleByFilename(const QString& name);
    static QList<models::DropdownValue> getCustomDocumentConnectionTypeDropdown();

    void showSuccessMessage(const QString& key) const;
    void showErrorMessage(const QString& key, const QStringList& args = {}) const;
    // The text of the error bar: the translated key, then the translated arguments.
    static QString errorText(const QString& key, const QStringList& args);

private:
    QWidget* context_;
};
