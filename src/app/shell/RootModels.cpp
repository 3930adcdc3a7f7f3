#include "shell/RootModels.h"

#include <QHash>

namespace {
QHash<QString, RootModels::Factory>& factories()
{
    static QHash<QString, RootModels::Factory> map;
    return map;
}
} // namespace

const QStringList& RootModels::tableOrder()
{
    static const QStringList order = {
        QStringLiteral("VaultModel"),
        QStringLiteral("AppModel"),
        QStringLiteral("OstrelVaultModel"),
        QStringLiteral("ReportsModel"),
        QStringLiteral("UserModel"),
        QStringLiteral("OstrelUserModel"),
        QStringLiteral("OstrelPrivateWebInstanceInfoModel"),
        QStringLiteral("OstrelLoginAccessModel"),
        QStringLiteral("GroupModel"),
        QStringLiteral("BusinessNotifier"),
        QStringLiteral("OstrelNotifier"),
        QStringLiteral("PasswordTemplateModel"),
        QStringLiteral("OfflineNotifier"),
        QStringLiteral("SyncVaultService"),
        QStringLiteral("DesktopTreeViewController"),
        QStringLiteral("MoreSettingsNotifier"),
        QStringLiteral("GeneralAdvancedNotifier"),
        QStringLiteral("VPNTunnelGatewayNotifier"),
        QStringLiteral("SessionRecordingNotifier"),
        QStringLiteral("AssetsNotifier"),
        QStringLiteral("ReferenceNotifier"),
        QStringLiteral("HardwareNotifier"),
        QStringLiteral("LocationNotifier"),
        QStringLiteral("ContactNotifier"),
        QStringLiteral("PurchaseNotifier"),
        QStringLiteral("RdpDisplayNotifier"),
        QStringLiteral("RdpLocalResourcesNotifier"),
        QStringLiteral("RdpProgramsNotifier"),
        QStringLiteral("RdpExperienceNotifier"),
        QStringLiteral("RdpConnectionNotifier"),
        QStringLiteral("RdpGatewayCredentialsNotifier"),
        QStringLiteral("RdpAdvancedNotifier"),
        QStringLiteral("SecurityQuestionsNotifier"),
        QStringLiteral("DesktopMenuBarController"),
        QStringLiteral("DesktopBusinessMessagesListController"),
        QStringLiteral("DesktopBusinessSendMessageController"),
        QStringLiteral("DesktopOstrelMessagesListController"),
        QStringLiteral("MobileSettingsAutofillController"),
        QStringLiteral("DesktopMainNavigationController"),
        QStringLiteral("ApplicationNotifier"),
        QStringLiteral("SessionManagerNotifier"),
        QStringLiteral("GlobalSearchModel"),
        QStringLiteral("QuickAccessNotifier"),
        QStringLiteral("GlobalSettingsController"),
        QStringLiteral("OstrelActionsNotifier"),
        QStringLiteral("AssignedLicenseNotifier"),
        QStringLiteral("OtpSelectorItemNotifier"),
        QStringLiteral("FormItemsNotifier"),
        QStringLiteral("DesktopOstrelSendMessageController"),
        QStringLiteral("MobileMenuController"),
    };
    return order;
}

void RootModels::registerFactory(const QString& name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

void RootModels::unregisterFactory(const QString& name)
{
    factories().remove(name);
}

RootModels::RootModels()
{
    for (const auto& name : tableOrder()) {
        const auto it = factories().constFind(name);
        if (it == factories().constEnd() || !it.value()) {
            continue;
        }
        m_models.emplace_back(name, it.value()());
    }
}

RootModels::~RootModels()
{
    // Dispose in reverse creation order.
    while (!m_models.empty()) {
        m_models.pop_back();
    }
}

QStringList RootModels::createdNames() const
{
    QStringList out;
    for (const auto& item : m_models) {
        out << item.first;
    }
    return out;
}

QObject* RootModels::find(const QString& name) const
{
    for (const auto& item : m_models) {
        if (item.first == name) {
            return item.second.get();
        }
    }
    return nullptr;
}
