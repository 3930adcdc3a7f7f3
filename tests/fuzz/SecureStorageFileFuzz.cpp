// The secure-storage file reader. An input starting with an even byte is the plain
// text, sealed with the store's key before it is written (so the JSON reading is
// reached); one starting with an odd byte is written as it is (the unsealing is).
// Whatever the file holds, the load answers a map of texts; a file it cannot use is
// moved aside, never read as a half map.
#include "FuzzTarget.h"

#include "http/DpapiJsonFileMapStorage.h"
#include "securestore/ProtectedData.h"
#include "core/Json.h"

#include <QDir>
#include <QFile>

QUENDUVAR_FUZZ_TARGET(secure_storage_file)
{
    fuzz::fuzzHome();
    if (size == 0) {
        return 0;
    }
    const QString path = DpapiJsonFileMapStorage::filePath();
    const QString folder = QFileInfo(path).absolutePath();
    // Files moved aside by earlier inputs.
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.corrupt-*")}, QDir::Files)) {
        QFile::remove(folder + QLatin1Char('/') + name);
    }
    const QByteArray payload = fuzz::bytes(data + 1, size - 1);
    QByteArray blob = payload;
    if ((data[0] & 1) == 0) {
        blob = securestore::ProtectedData(DpapiJsonFileMapStorage::keyFilePath()).protect(payload);
    }
    QDir().mkpath(folder);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(blob) != blob.size()) {
            fuzz::fail("cannot write the secure-storage file");
        }
    }
    Json map;
    try {
        map = DpapiJsonFileMapStorage().load();
    } catch (const SecureStorageException&) {
        fuzz::fail("a file with any content failed the load instead of being moved aside");
    }
    if (!map.is_object()) {
        fuzz::fail("the load answered something other than a map");
    }
    for (const auto& [key, value] : map.items()) {
        if (!value.is_string()) {
            fuzz::fail("the load answered a value that is not a text");
        }
    }
    const bool movedAside = !QFile::exists(path);
    fuzz::checkDepthRefused(std::string_view(payload.constData(), size_t(payload.size())),
                            (data[0] & 1) == 0 && !movedAside);
    return 0;
}
