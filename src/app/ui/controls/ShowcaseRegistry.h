#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "core/Json.h"

#include <optional>

class PreferenceStore;

// The steps of the feature tour, in this order.
enum class ShowcaseId { vault, account, vaultSelector, enlargePassword };

// "vault", … : the stored form.
QString showcaseIdName(ShowcaseId id);
// "ShowcaseId.vault", … : the text form.
QString toString(ShowcaseId id);
std::optional<ShowcaseId> showcaseIdFromName(const QString& name);

// The persisted part of the tour: the steps already seen, in the order they were seen.
struct ShowcaseConfig {
    QList<ShowcaseId> seen;

    static ShowcaseConfig defaults() { return {}; }
    // {"seen": [...]}: known names become steps; other items (unknown names,
    // numbers, anything but a text) are dropped and duplicates collapse. A value
    // that is no object, or whose "seen" is no list, gives the defaults.
    static ShowcaseConfig fromJson(const Json& json);
    // The stored text; a text that is no JSON gives the defaults.
    static ShowcaseConfig fromText(const QString& text);
    Json toJson() const;
    bool operator==(const ShowcaseConfig&) const = default;
};

// How the registry reaches a mounted anchor.
class ShowcaseAnchorHandle {
public:
    virtual ~ShowcaseAnchorHandle() = default;
    // Asks the anchor to re-ask whether its callout shows.
    virtual void refreshShowcase() = 0;
    virtual bool isShowcaseMounted() const = 0;
};

// The one feature-tour registry of the process: which step runs, which anchor
// shows its callout, and which steps the user has seen ("showcaseRegistry").
class ShowcaseRegistry {
public:
    static constexpr const char* kPreferenceKey = "showcaseRegistry";

    static ShowcaseRegistry& instance();
    // A registry over a preference store (null: the process-wide one).
    explicit ShowcaseRegistry(PreferenceStore* store = nullptr);

    // Runs these steps (those not yet seen).
    void request(const QList<ShowcaseId>& ids);
    // The user closed the callout of this step.
    void complete(ShowcaseId id);
    void attach(ShowcaseId id, ShowcaseAnchorHandle* anchor);
    void detach(ShowcaseId id, ShowcaseAnchorHandle* anchor);
    bool isVisibleFor(ShowcaseId id, const ShowcaseAnchorHandle* anchor) const;
    void setDrawerOpen(bool open);
    // True while the application or the screen is locked: no callout shows.
    void setSuppressed(bool suppressed);
    // Forgets that these steps were seen.
    void enable(const QList<ShowcaseId>& ids);
    // Shows these steps again now.
    void replay(const QList<ShowcaseId>& ids);

    std::optional<ShowcaseId> current() const;
    QList<ShowcaseId> queue() const { return m_queue; }
    int index() const { return m_index; }
    bool isSuppressed() const { return m_suppressed; }
    bool isDrawerOpen() const { return m_drawerOpen; }
    const ShowcaseConfig& config();

private:
    void refresh(ShowcaseId id);
    void clear();
    bool isUnseen(ShowcaseId id);
    void ensureLoaded();
    void markSeen(ShowcaseId id);
    void save();

    PreferenceStore* m_store;
    QMap<ShowcaseId, QList<ShowcaseAnchorHandle*>> m_anchors;
    QList<ShowcaseId> m_queue;
    int m_index = -1;
    bool m_suppressed = false;
    bool m_drawerOpen = false;
    std::optional<ShowcaseConfig> m_config;
};

enum class ShowcaseReplayPlatform { desktop, mobile };
QString toString(ShowcaseReplayPlatform platform);

struct ShowcaseReplayTarget {
    ShowcaseId id;
    QString title;
    QString description;
    ShowcaseReplayPlatform platform;
};

// The replay targets of a platform, in their fixed order.
QList<ShowcaseReplayTarget> showcaseReplayTargetsFor(ShowcaseReplayPlatform platform);
