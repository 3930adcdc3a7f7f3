#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

// The system's file dialogs and "open with the default application", reached by
// logic of every layer. The screens register the implementation at start-up; without
// one every dialog counts as cancelled and nothing opens.
class FilePort {
public:
    class Presenter {
    public:
        virtual ~Presenter() = default;
        // The chosen path, or nothing when cancelled. An empty extension list allows
        // any file.
        virtual QCoro::Task<std::optional<QString>> saveFile(QWidget* context, QString suggestedName,
                                                             QStringList allowedExtensions, QString startFolder) = 0;
        virtual QCoro::Task<std::optional<QString>> chooseFolder(QWidget* context) = 0;
        virtual QCoro::Task<std::optional<QString>> pickFile(QWidget* context, QString startFolder) = 0;
        // Hands the file to the desktop's default application; false when none takes it.
        virtual bool openWithDefaultApplication(const QUrl& url) = 0;
    };

    static QCoro::Task<std::optional<QString>> saveFile(QWidget* context, QString suggestedName,
                                                        QStringList allowedExtensions, QString startFolder);
    static QCoro::Task<std::optional<QString>> chooseFolder(QWidget* context);
    static QCoro::Task<std::optional<QString>> pickFile(QWidget* context, QString startFolder = {});
    static bool openWithDefaultApplication(const QUrl& url);

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
