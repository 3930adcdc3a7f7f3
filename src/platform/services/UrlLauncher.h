#pragma once

#include <QUrl>

// Opens links in the desktop's default application. Only web and mail links are
// opened: a link from an entry, a document or a server must not start a program or
// open a local file.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    // Whether the link's scheme may be opened (http, https, mailto).
    static bool isAllowed(const QUrl& url);

    // False without opening anything when the link is not allowed or could not be opened.
    bool launch(const QUrl& url);

protected:
    virtual bool open(const QUrl& url) = 0;
};
