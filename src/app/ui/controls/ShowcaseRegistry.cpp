#include "ui/controls/ShowcaseRegistry.h"

#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "core/PreferenceStore.h"

#include <array>

namespace {
struct IdName {
    ShowcaseId id;
    const char* name;
};
constexpr std::array<IdName, 4> kIds{{
    {ShowcaseId::vault, "vault"},
    {ShowcaseId::account, "account"},
    {ShowcaseId::vaultSelector, "vaultSelector"},
    {ShowcaseId::enlargePassword, "enlargePassword"},
}};
} // namespace

QString showcaseIdName(ShowcaseId id)
{
    for (const IdName& entry : kIds) {
        if (entry.id == id) {
            return QString::fromLatin1(entry.name);
        }
    }
    return {};
}

QString toString(ShowcaseId id)
{
    return QStringLiteral("ShowcaseId.") + showcaseIdName(id);
}

std::optional<ShowcaseId> showcaseIdFromName(const QString& name)
{
    for (const IdName& entry : kIds) {
        if (name == QLatin1String(entry.name)) {
            return entry.id;
        }
    }
    return std::nullopt;
}

ShowcaseConfig ShowcaseConfig::fromJson(const Json& json)
{
    ShowcaseConfig config;
    if (!json.is_object()) {
        return config;
    }
    const auto it = json.find("seen");
    if (it == json.end() || !it->is_array()) {
        return config;
    }
    for (const Json& item : *it) {
        if (!item.is_string()) {
            continue;
        }
        const auto id = showcaseIdFromName(QString::fromStdString(item.get<std::string>()));
        if (id && !config.seen.contains(*id)) {
            config.seen.append(*id);
        }
    }
    return config;
}

ShowcaseConfig ShowcaseConfig::fromText(const QString& text)
{
    auto parsed = OutsideJson::parse(text);
    if (!parsed.ok()) {
        // A damaged value only costs the tour's memory: it starts over.
        LogHelper::writeInLog(QStringLiteral("showcaseRegistry preference unreadable: ") + parsed.errorText(),
                              LogLevel::warning);
        return defaults();
    }
    return fromJson(parsed.value);
}

Json ShowcaseConfig::toJson() const
{
    Json names = Json::array();
    for (ShowcaseId id : seen) {
        names.push_back(showcaseIdName(id).toStdString());
    }
    Json out = Json::object();
    out["seen"] = std::move(names);
    return out;
}

ShowcaseRegistry& ShowcaseRegistry::instance()
{
    static ShowcaseRegistry registry;
    return registry;
}

ShowcaseRegistry::ShowcaseRegistry(PreferenceStore* store) : m_store(store) {}

std::optional<ShowcaseId> ShowcaseRegistry::current() const
{
    if (m_index >= 0 && m_index < m_queue.size()) {
        return m_queue[m_index];
    }
    return std::nullopt;
}

const ShowcaseConfig& ShowcaseRegistry::config()
{
    ensureLoaded();
    return *m_config;
}

void ShowcaseRegistry::ensureLoaded()
{
    if (m_config) {
        return;
    }
    PreferenceStore& store = m_store != nullptr ? *m_store : PreferenceStore::instance();
    const auto text = store.getString(QString::fromLatin1(kPreferenceKey));
    if (!text) {
        m_config = ShowcaseConfig::defaults();
        return;
    }
    m_config = ShowcaseConfig::fromText(*text);
}

void ShowcaseRegistry::save()
{
    if (!m_config) {
        return;
    }
    PreferenceStore& store = m_store != nullptr ? *m_store : PreferenceStore::instance();
    store.setString(QString::fromLatin1(kPreferenceKey), QString::fromStdString(m_config->toJson().dump()));
}

bool ShowcaseRegistry::isUnseen(ShowcaseId id)
{
    ensureLoaded();
    return !m_config->seen.contains(id);
}

void ShowcaseRegistry::markSeen(ShowcaseId id)
{
    ensureLoaded();
    if (!m_config->seen.contains(id)) {
        m_config->seen.append(id);
        save();
    }
}

void ShowcaseRegistry::refresh(ShowcaseId id)
{
    const auto it = m_anchors.constFind(id);
    if (it == m_anchors.constEnd()) {
        return;
    }
    // A copy: a rebuild may attach or detach anchors.
    const QList<ShowcaseAnchorHandle*> anchors = *it;
    for (ShowcaseAnchorHandle* anchor : anchors) {
        if (m_anchors.value(id).contains(anchor) && anchor->isShowcaseMounted()) {
            anchor->refreshShowcase();
        }
    }
}

void ShowcaseRegistry::clear()
{
    QList<ShowcaseId> ids;
    for (ShowcaseId id : m_queue) {
        if (!ids.contains(id)) {
            ids.append(id);
        }
    }
    m_queue.clear();
    m_index = -1;
    for (ShowcaseId id : ids) {
        refresh(id);
    }
}

void ShowcaseRegistry::request(const QList<ShowcaseId>& ids)
{
    QList<ShowcaseId> wanted = ids;
    if (const auto cur = current()) {
        if (!m_anchors.value(*cur).isEmpty()) {
            // A callout may be on screen: the new steps queue up behind it.
            for (ShowcaseId id : ids) {
                if (isUnseen(id) && !m_queue.contains(id)) {
                    m_queue.append(id);
                }
            }
            return;
        }
        // The current step has no anchor: the request goes first, then the rest.
        QList<ShowcaseId> rest;
        for (int i = m_index; i < m_queue.size(); ++i) {
            if (isUnseen(m_queue[i]) && !ids.contains(m_queue[i])) {
                rest.append(m_queue[i]);
            }
        }
        clear();
        wanted.append(rest);
    }
    QList<ShowcaseId> unseen;
    for (ShowcaseId id : wanted) {
        if (isUnseen(id)) {
            unseen.append(id);
        }
    }
    if (unseen.isEmpty()) {
        return;
    }
    m_queue = unseen;
    m_index = 0;
    refresh(m_queue.first());
}

void ShowcaseRegistry::complete(ShowcaseId id)
{
    if (current() != id) {
        return;
    }
    markSeen(id);
    ++m_index;
    refresh(id);
    if (const auto next = current()) {
        refresh(*next);
    }
}

void ShowcaseRegistry::attach(ShowcaseId id, ShowcaseAnchorHandle* anchor)
{
    m_anchors[id].append(anchor);
    if (current() == id) {
        refresh(id);
    }
}

void ShowcaseRegistry::detach(ShowcaseId id, ShowcaseAnchorHandle* anchor)
{
    auto it = m_anchors.find(id);
    if (it == m_anchors.end() || !it->contains(anchor)) {
        return;
    }
    const bool wasLast = it->last() == anchor;
    it->removeAll(anchor);
    const bool nowEmpty = it->isEmpty();
    if (nowEmpty) {
        m_anchors.erase(it);
    }
    if (current() == id && wasLast) {
        if (!nowEmpty) {
            ShowcaseAnchorHandle* last = m_anchors.value(id).last();
            if (last->isShowcaseMounted()) {
                last->refreshShowcase();
            }
        } else {
            // The step lost its only anchor: the tour ends, nothing is marked seen.
            clear();
        }
    }
}

bool ShowcaseRegistry::isVisibleFor(ShowcaseId id, const ShowcaseAnchorHandle* anchor) const
{
    if (m_suppressed || m_drawerOpen || current() != id) {
        return false;
    }
    const auto it = m_anchors.constFind(id);
    return it != m_anchors.constEnd() && !it->isEmpty() && it->last() == anchor;
}

void ShowcaseRegistry::setDrawerOpen(bool open)
{
    if (open == m_drawerOpen) {
        return;
    }
    m_drawerOpen = open;
    if (const auto cur = current()) {
        refresh(*cur);
    }
}

void ShowcaseRegistry::setSuppressed(bool suppressed)
{
    if (suppressed == m_suppressed) {
        return;
    }
    m_suppressed = suppressed;
    if (const auto cur = current()) {
        refresh(*cur);
    }
}

void ShowcaseRegistry::enable(const QList<ShowcaseId>& ids)
{
    ensureLoaded();
    for (ShowcaseId id : ids) {
        m_config->seen.removeAll(id);
    }
    save();
}

void ShowcaseRegistry::replay(const QList<ShowcaseId>& ids)
{
    clear();
    enable(ids);
    request(ids);
}

QString toString(ShowcaseReplayPlatform platform)
{
    return platform == ShowcaseReplayPlatform::desktop ? QStringLiteral("ShowcaseReplayPlatform.desktop")
                                                       : QStringLiteral("ShowcaseReplayPlatform.mobile");
}

QList<ShowcaseReplayTarget> showcaseReplayTargetsFor(ShowcaseReplayPlatform platform)
{
    // Fixed English texts of the developer lists, not localisation keys.
    static const QList<ShowcaseReplayTarget> kTargets{
        {ShowcaseId::vault, QStringLiteral("Vault"), QStringLiteral("Business or Ostrel space"),
         ShowcaseReplayPlatform::mobile},
        {ShowcaseId::account, QStringLiteral("Account"), QStringLiteral("Business or Ostrel account"),
         ShowcaseReplayPlatform::mobile},
        {ShowcaseId::vaultSelector, QStringLiteral("Vault selector"), QStringLiteral("Vault selector"),
         ShowcaseReplayPlatform::mobile},
        {ShowcaseId::enlargePassword, QStringLiteral("Enlarge password"), QStringLiteral("Password entry \u2192 enlarge"),
         ShowcaseReplayPlatform::mobile},
    };
    QList<ShowcaseReplayTarget> out;
    for (const ShowcaseReplayTarget& target : kTargets) {
        if (target.platform == platform) {
            out.append(target);
        }
    }
    return out;
}
