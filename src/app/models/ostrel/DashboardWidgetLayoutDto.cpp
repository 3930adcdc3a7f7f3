#include "models/ostrel/DashboardWidgetLayoutDto.h"
#include "core/Translate.h"
#include "models/ostrel/OstrelVault.h"
#include "models/ostrel/UserDashboardHelper.h"

#include <QUuid>

namespace models {

namespace {
const char* const kReadDefaults = R"({"title": "", "version": 0, "isReadOnly": false})";
} // namespace

QV_DEFINE_RECORD(DashboardWidgetLayoutDto, QV_FIELDS_DashboardWidgetLayoutDto, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(DashboardWidgetLayoutDto, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

namespace {

DashboardWidgetLayoutDto defaultLayout(const QString& vaultId, const char* titleKey)
{
    DashboardWidgetLayoutDto layout;
    layout.setId(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    layout.setVaultId(vaultId);
    RecordList panels;
    for (const DashboardWidgetDto& panel : UserDashboardHelper::getDashboardWidgetDtos())
        panels.append(RecordBox(panel));
    layout.setDashboardWidgetConfigurations(std::move(panels));
    layout.setTitle(Translate(QString::fromLatin1(titleKey)));
    layout.setVersion(0);
    layout.setIsReadOnly(false);
    return layout;
}

} // namespace

DashboardWidgetLayoutDto DashboardWidgetLayoutDto::newEmpty()
{
    DashboardWidgetLayoutDto layout =
        defaultLayout(QString::fromLatin1(OstrelVault::kSystemVaultId), "lblMyDashboard");
    layout.setLayoutType(CustomWidgetAvailabilityType::User);
    return layout;
}

DashboardWidgetLayoutDto DashboardWidgetLayoutDto::newConfiguredDashboard(const QString& vaultId)
{
    return defaultLayout(vaultId, "lblSystemDashboard");
}

} // namespace models
