#include "models/CloudFavoritesHelper.h"

#include "core/StringHelper.h"

#include <QSet>

namespace models {

namespace {

const QChar kSeparator = QLatin1Char('\\');

QStringList idsOf(const FavoriteFolder& folder)
{
    return CloudFavoritesHelper::splitIdList(folder.idList());
}

FavoriteFolder newFolder(const QString& name)
{
    FavoriteFolder folder;
    folder.setIdList(QString());
    folder.setName(name);
    folder.setPayloads(RecordList());
    return folder;
}

std::optional<QString> payloadId(const RecordBox& box)
{
    const auto* payload = box.as<FavoriteItemPayload>();
    return payload ? payload->id() : std::nullopt;
}

bool holdsPayload(const FavoriteFolder& folder, const QString& id)
{
    if (const RecordList* payloads = folder.payloads())
        for (const RecordBox& box : *payloads)
            if (payloadId(box) == id)
                return true;
    return false;
}

} // namespace

FavoriteFolders CloudFavoritesHelper::copy(const QList<std::optional<FavoriteFolder>>& folders)
{
    FavoriteFolders out;
    for (const auto& folder : folders)
        if (folder)
            out.append(FavoriteFolder::fromJson(folder->toJson()));
    return out;
}

FavoriteFolders CloudFavoritesHelper::copy(const FavoriteFolders& folders)
{
    FavoriteFolders out;
    for (const FavoriteFolder& folder : folders)
        out.append(FavoriteFolder::fromJson(folder.toJson()));
    return out;
}

FavoriteFolder CloudFavoritesHelper::newRootFolder()
{
    FavoriteFolder root = newFolder(QString());
    root.setIds(TextList());
    return root;
}

FavoriteFolders CloudFavoritesHelper::ensureRoot(const FavoriteFolders& folders)
{
    FavoriteFolders out = copy(folders);
    for (const FavoriteFolder& folder : out)
        if (folder.name().value_or(QString()).isEmpty())
            return out;
    out.append(newRootFolder());
    return out;
}

QStringList CloudFavoritesHelper::splitIdList(const std::optional<QString>& idList)
{
    if (!idList)
        return {};
    return idList->split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool CloudFavoritesHelper::isFavorite(const std::optional<FavoriteFolders>& folders,
                                      const std::optional<QString>& entryId)
{
    if (!folders || !entryId)
        return false;
    for (const FavoriteFolder& folder : *folders)
        if (idsOf(folder).contains(*entryId))
            return true;
    return false;
}

QStringList CloudFavoritesHelper::splitGroup(const std::optional<QString>& path)
{
    if (!path)
        return {};
    return path->split(kSeparator);
}

QString CloudFavoritesHelper::appendGroup(const std::optional<QString>& parent, const QString& name)
{
    if (!parent || parent->isEmpty())
        return name;
    return *parent + kSeparator + name;
}

bool CloudFavoritesHelper::exists(const std::optional<FavoriteFolders>& folders, const QString& path)
{
    if (!folders)
        return false;
    for (const FavoriteFolder& folder : *folders)
        if (folder.name() == path)
            return true;
    return false;
}

bool CloudFavoritesHelper::isDescendantOfGroup(const QString& path, const QString& ancestor)
{
    const QStringList parts = splitGroup(path);
    const QStringList ancestorParts = splitGroup(ancestor);
    if (parts.size() < ancestorParts.size())
        return false;
    for (int i = 0; i < ancestorParts.size(); ++i)
        if (parts[i] != ancestorParts[i])
            return false;
    return true;
}

QString CloudFavoritesHelper::renamedFolderPath(const QString& newName, const QString& oldPath)
{
    QStringList parts = splitGroup(oldPath);
    if (parts.size() <= 1)
        return newName;
    parts.last() = newName;
    return parts.join(kSeparator);
}

QString CloudFavoritesHelper::initialFolderName(const FavoriteFolders& folders, const std::optional<QString>& parent,
                                                const QString& baseName)
{
    QString candidate = baseName;
    for (int n = 1; exists(folders, appendGroup(parent, candidate)); ++n)
        candidate = baseName + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    return candidate;
}

namespace {

std::optional<QString> checkName(const std::optional<QString>& name)
{
    if (!name || name->isEmpty())
        return QStringLiteral("GroupNameIsRequired");
    if (name->contains(QLatin1Char('\\')) || name->contains(QLatin1Char('/')) || name->contains(QLatin1Char('"')))
        return QStringLiteral("TheNameCannotContainAnyOfTheFollowingCharacters");
    return std::nullopt;
}

} // namespace

std::optional<QString> CloudFavoritesHelper::validateNewFolderName(const FavoriteFolders& folders,
                                                                   const std::optional<QString>& name,
                                                                   const std::optional<QString>& parent)
{
    if (auto error = checkName(name))
        return error;
    if (exists(folders, appendGroup(parent, *name)))
        return QStringLiteral("FavoriteFolderNameAlreadyExists");
    return std::nullopt;
}

std::optional<QString> CloudFavoritesHelper::validateEditFolderName(const FavoriteFolders& folders,
                                                                    const std::optional<QString>& newName,
                                                                    const QString& oldPath)
{
    if (auto error = checkName(newName))
        return error;
    const QString renamed = renamedFolderPath(*newName, oldPath);
    if (renamed != oldPath && exists(folders, renamed))
        return QStringLiteral("FavoriteFolderNameAlreadyExists");
    return std::nullopt;
}

FavoriteFolders CloudFavoritesHelper::addFolder(const FavoriteFolders& folders, const QString& name,
                                                const std::optional<QString>& parent)
{
    FavoriteFolders out = copy(folders);
    out.append(newFolder(appendGroup(parent, name)));
    return out;
}

FavoriteFolders CloudFavoritesHelper::renameFolder(const FavoriteFolders& folders, const QString& newName,
                                                   const QString& oldPath)
{
    FavoriteFolders out = copy(folders);
    const int depth = int(splitGroup(oldPath).size());
    const QString newPath = renamedFolderPath(newName, oldPath);
    const QStringList newParts = splitGroup(newPath);
    for (FavoriteFolder& folder : out) {
        const QString path = folder.name().value_or(QString());
        if (path.isEmpty())
            continue;
        if (path == oldPath) {
            folder.setName(newPath);
        } else if (isDescendantOfGroup(path, oldPath)) {
            QStringList parts = newParts;
            parts.append(splitGroup(path).mid(depth));
            folder.setName(parts.join(kSeparator));
        }
    }
    return out;
}

FavoriteFolders CloudFavoritesHelper::removeFolder(const FavoriteFolders& folders, const QString& path)
{
    FavoriteFolders out;
    for (const FavoriteFolder& folder : copy(folders)) {
        const QString name = folder.name().value_or(QString());
        if (name.isEmpty() || !isDescendantOfGroup(name, path))
            out.append(folder);
    }
    return out;
}

FavoriteFolders CloudFavoritesHelper::addToFavorites(const FavoriteFolders& folders, const FavoriteItemPayload& payload,
                                                     const std::optional<QString>& path)
{
    FavoriteFolders out = copy(folders);
    const QString target = path.value_or(QString());
    const QString id = payload.id().value_or(QString());
    for (FavoriteFolder& folder : out) {
        if (folder.name().value_or(QString()) != target)
            continue;
        QStringList ids = idsOf(folder);
        if (!ids.contains(id))
            ids.append(id);
        folder.setIdList(ids.join(QLatin1Char(';')));
        RecordList payloads;
        if (const RecordList* existing = folder.payloads())
            for (const RecordBox& box : *existing)
                if (!box || payloadId(box) != id)
                    payloads.append(box);
        payloads.append(RecordBox(payload));
        folder.setPayloads(payloads);
        return out;
    }
    const QStringList parts = splitGroup(target);
    for (int i = 1; i <= parts.size(); ++i) {
        const QString ancestor = parts.mid(0, i).join(kSeparator);
        if (!exists(out, ancestor))
            out.append(newFolder(ancestor));
    }
    for (FavoriteFolder& folder : out) {
        if (folder.name().value_or(QString()) == target) {
            folder.setIdList(id);
            folder.setPayloads(RecordList{RecordBox(payload)});
            break;
        }
    }
    return out;
}

FavoriteFolders CloudFavoritesHelper::removeEntries(const FavoriteFolders& folders, const QStringList& entryIds)
{
    const QSet<QString> remove(entryIds.begin(), entryIds.end());
    FavoriteFolders out = copy(folders);
    for (FavoriteFolder& folder : out) {
        const QStringList ids = idsOf(folder);
        bool touched = false;
        for (const QString& id : ids)
            touched = touched || remove.contains(id);
        if (const RecordList* payloads = folder.payloads())
            for (const RecordBox& box : *payloads)
                if (const auto id = payloadId(box); id && remove.contains(*id))
                    touched = true;
        if (!touched)
            continue;
        QStringList kept;
        for (const QString& id : ids)
            if (!remove.contains(id))
                kept.append(id);
        folder.setIdList(kept.join(QLatin1Char(';')));
        RecordList payloads;
        if (const RecordList* existing = folder.payloads())
            for (const RecordBox& box : *existing) {
                const auto id = payloadId(box);
                if (!id || !remove.contains(*id))
                    payloads.append(box);
            }
        folder.setPayloads(payloads);
    }
    return out;
}

std::optional<FavoriteFolders> CloudFavoritesHelper::updatePayload(const FavoriteFolders& folders,
                                                                   const FavoriteItemPayload& payload)
{
    FavoriteFolders out = copy(folders);
    const QString id = payload.id().value_or(QString());
    for (FavoriteFolder& folder : out) {
        if (!holdsPayload(folder, id))
            continue;
        RecordList payloads = *folder.payloads();
        for (const RecordBox& box : payloads) {
            if (payloadId(box) == id) {
                if (StringHelper::jsonEncodeSafe(box->toJson()) == StringHelper::jsonEncodeSafe(payload.toJson()))
                    return std::nullopt;
                break;
            }
        }
        for (RecordBox& box : payloads)
            if (payloadId(box) == id)
                box = RecordBox(payload);
        folder.setPayloads(payloads);
        QStringList ids = idsOf(folder);
        if (!ids.contains(id)) {
            ids.append(id);
            folder.setIdList(ids.join(QLatin1Char(';')));
        }
        return out;
    }
    return std::nullopt;
}

std::optional<QString> CloudFavoritesHelper::repositoryForVault(const std::optional<QString>& vaultId,
                                                                const std::optional<FavoriteUser>& user)
{
    if (!vaultId)
        return std::nullopt;
    if (user && user->vaultId == vaultId && user->id)
        return user->id;
    return vaultId;
}

std::optional<qint64> CloudFavoritesHelper::intAt(const Json& settings, const char* objectKey, const char* key)
{
    auto object = settings.find(objectKey);
    if (object == settings.end() || !object->is_object())
        return std::nullopt;
    auto value = object->find(key);
    if (value == object->end() || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

qint64 CloudFavoritesHelper::firstDataEntryConnectionType(const Json& settings)
{
    auto dataEntry = settings.find("DataEntry");
    if (dataEntry == settings.end() || !dataEntry->is_object())
        return 0;
    auto infos = dataEntry->find("ConnectionTypeInfos");
    if (infos == dataEntry->end() || !infos->is_array() || infos->empty() || !infos->front().is_object())
        return 0;
    auto code = infos->front().find("DataEntryConnectionType");
    if (code == infos->front().end() || !code->is_number_integer())
        return 0;
    return code->get<qint64>();
}

FavoriteItemPayload CloudFavoritesHelper::payloadFromConnection(const Json& settings, const QString& entryId,
                                                                const std::optional<QString>& metadataName,
                                                                const std::optional<FavoriteUser>& user,
                                                                const std::optional<QString>& vaultId)
{
    Json map = settings.is_object() ? settings : Json::object();
    auto name = map.find("Name");
    const bool ownName = name != map.end() && name->is_string() && !name->get_ref<const std::string&>().empty();
    if (!ownName)
        map["Name"] = metadataName ? Json(metadataName->toStdString()) : Json(nullptr);
    map["ID"] = entryId.toStdString();
    const auto repository = repositoryForVault(vaultId, user);
    map["Repository"] = repository ? Json(repository->toStdString()) : Json(nullptr);
    map["IsPrivate"] = vaultId && user && user->vaultId == vaultId;
    map["MasterSubType"] = "";
    map["SubType"] = "";
    map["DataEntryType"] = firstDataEntryConnectionType(settings);
    map["CredentialType"] = intAt(settings, "Credentials", "CredentialType").value_or(0);
    map["DocumentType"] = intAt(settings, "Document", "DocumentType").value_or(0);
    static const struct {
        const char* target;
        const char* object;
        const char* key;
    } kInts[] = {
        {"GroupType", "GroupDetails", "GroupType"}, {"ContactType", "MetaInformation", "ContactType"},
        {"PamType", "PAM", "PamType"},              {"SyncType", "Sync", "SyncType"},
        {"SessionToolType", "Tools", "ConnectionType"}, {"VPNApplication", "VPN", "Application"},
    };
    for (const auto& place : kInts) {
        const auto value = intAt(settings, place.object, place.key);
        map[place.target] = value ? Json(*value) : Json(nullptr);
    }
    FavoriteItemPayload payload = FavoriteItemPayload::fromJson(map);
    if (!payload.groupType())
        payload.setGroupType(GroupConnectionType::Folder);
    if (!payload.contactType())
        payload.setContactType(ContactConnectionType::Default);
    if (!payload.syncType())
        payload.setSyncType(SyncConnectionType::None);
    if (!payload.sessionToolType())
        payload.setSessionToolType(SessionToolConnectionType::CommandLine);
    if (!payload.vpnApplication())
        payload.setVpnApplication(VPNApplication::Microsoft);
    return payload;
}

} // namespace models
