#pragma once

// The record of what each server allows for privileged access, one per window: the
// main window seeds it while it loads server data sources, the quick-access window
// copies the main window's record before it checks access.

#include "models/PamAccessHelper.h"
#include "shell/Container.h"
#include "state/QuickAccessRequests.h"

#include <QMap>
#include <QString>

class PamPolicyNotifier : public StateNotifier<models::PamServerPolicy> {
    Q_OBJECT
public:
    // The inter-window method the main window answers with its snapshot.
    static inline const QString kMethod = QStringLiteral("getPamServerPolicy");

    void seed(const std::optional<QString>& dataSourceId, const models::OstrelPrivateWebInstanceInfo* info,
              const std::optional<QString>& serverVersion);
    void clear(const std::optional<QString>& dataSourceId);
    bool serverAllowsPam(const std::optional<QString>& dataSourceId) const { return state().serverAllowsPam(dataSourceId); }

    QMap<QString, bool> serverPolicySnapshot() const { return state().snapshot(); }
    void restoreServerPolicy(const QMap<QString, bool>& records);

    // The main window's answer to kMethod: the snapshot as a JSON text, an object of data
    // source id to flag.
    QString snapshotJsonText() const;

    // The quick-access side: asks the main window for its record and takes the entries
    // whose value is a flag. A failed exchange is logged and keeps the previous record;
    // the answer says whether the record was replaced.
    QCoro::Task<bool> syncFromMainWindow(QuickAccessRequests& requests);
};

// Kept alive: one record per window container for the window's whole life.
inline const Provider<PamPolicyNotifier> pamPolicyNotifierProvider{
    QStringLiteral("pamPolicyNotifierProvider"), false, [](Ref&) { return std::make_shared<PamPolicyNotifier>(); }};
