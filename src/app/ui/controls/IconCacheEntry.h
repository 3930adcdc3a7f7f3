#pragma once

#include <QByteArray>
#include <QString>

// One logo search result (or cached site icon), as the remote-search dropdown
// reads it. The icon cache owns the full record; this is the part the kit shows.
struct IconCacheEntry {
    QString brandName;
    QString domain;
    bool hasBackground = false;
    // The logo image (PNG, JPEG or SVG bytes).
    QByteArray image;
    bool operator==(const IconCacheEntry&) const = default;
};
