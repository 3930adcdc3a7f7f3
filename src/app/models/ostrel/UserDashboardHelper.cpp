#include "models/ostrel/UserDashboardHelper.h"

#include <optional>

using namespace models;

namespace {

struct BuiltInPanel {
    const char* id;
    std::optional<qint64> position;
    DashboardWidgetVisibility defaultVisibility;
    const char* titleKey;
    DashboardWidgetType type;
    DashboardWidgetInfo widgetInfo;
    bool includeInPrivate;
};

const BuiltInPanel kPanels[] = {
    {"d9c175b9-4211-48d7-824e-e0d3d903d907", std::nullopt, DashboardWidgetVisibility::IfNotEmpty, "lblCertificates", DashboardWidgetType::Counter, DashboardWidgetInfo::CertificateEntriesCounter, false},
    {"828af86b-79d5-4582-a8af-de2cc40f35ff", 1, DashboardWidgetVisibility::Always, "lblEntries", DashboardWidgetType::Counter, DashboardWidgetInfo::EntriesCounter, true},
    {"246ec6f0-afd5-4b99-9c55-26b04f50c2ad", 2, DashboardWidgetVisibility::Always, "lblCheckedOut", DashboardWidgetType::Counter, DashboardWidgetInfo::EntryCheckoutsCounter, false},
    {"e299d568-8d49-469f-81d7-f729a160a9e8", 3, DashboardWidgetVisibility::IfNotEmpty, "lblBrokenEntries", DashboardWidgetType::Counter, DashboardWidgetInfo::BrokenEntriesCounter, true},
    {"8554c082-70f4-43de-a42f-fd95fbc4ca79", 4, DashboardWidgetVisibility::Always, "lblExpiredEntries", DashboardWidgetType::Counter, DashboardWidgetInfo::ExpiredEntriesCounter, true},
    {"a4e8dabd-f422-46bf-a7a7-f9a781db161f", 5, DashboardWidgetVisibility::Always, "lblExpiringEntries", DashboardWidgetType::Counter, DashboardWidgetInfo::ExpiringEntriesCounter, true},
    {"8024dccf-6159-4d91-966c-9adf0523c784", 6, DashboardWidgetVisibility::IfNotEmpty, "lblPamCheckouts", DashboardWidgetType::Counter, DashboardWidgetInfo::PamCheckoutsCounter, false},
    {"643b3852-2135-4d15-9e8c-3b012b7e14a8", 7, DashboardWidgetVisibility::IfNotEmpty, "lblPendingAccessRequests", DashboardWidgetType::Counter, DashboardWidgetInfo::PendingAccessRequestsCounter, false},
    {"56167420-bcc5-4245-ba7e-ec2a398e1c7b", 8, DashboardWidgetVisibility::Default, "lblApprovedAccessRequests", DashboardWidgetType::Counter, DashboardWidgetInfo::ApprovedAccessRequestsCounter, false},
    {"6560ecab-2e18-4709-bc02-8a1948b1ba79", 9, DashboardWidgetVisibility::Always, "lblVaults", DashboardWidgetType::Counter, DashboardWidgetInfo::VaultCounter, false},
    {"2a1adee7-006f-488d-957d-cf204a107bcd", 10, DashboardWidgetVisibility::IfNotEmpty, "lblOverdueTasks", DashboardWidgetType::Counter, DashboardWidgetInfo::OverdueTasksCounter, false},
    {"e5c08687-4abd-4188-a919-cc4aaf8a16dc", 11, DashboardWidgetVisibility::IfNotEmpty, "lblUpcomingTasks", DashboardWidgetType::Counter, DashboardWidgetInfo::UpcomingTasksCounter, false},
    {"05a57295-9a07-48e8-81fa-a3cf2eaa5c0a", 12, DashboardWidgetVisibility::IfNotEmpty, "lblPendingVaultAccessRequests", DashboardWidgetType::Counter, DashboardWidgetInfo::VaultAccessRequestCounter, false},
    {"24b0f0f6-0598-4a39-8a54-bb4be5711e1b", 13, DashboardWidgetVisibility::IfNotEmpty, "lblPendingApproval", DashboardWidgetType::Counter, DashboardWidgetInfo::PendingApprovalStatusCounter, false},
    {"7a944186-1279-448f-a658-b27df374a90a", 100, DashboardWidgetVisibility::IfNotEmpty, "lblPamCheckouts", DashboardWidgetType::List, DashboardWidgetInfo::PamCheckoutsList, false},
    {"9437f096-efc9-485d-9756-ee8b48122b4b", 101, DashboardWidgetVisibility::IfNotEmpty, "lblPendingAccessRequests", DashboardWidgetType::List, DashboardWidgetInfo::PendingAccessRequestsList, false},
    {"7939b9d5-d942-436b-90d2-2d1bb5032183", 102, DashboardWidgetVisibility::IfNotEmpty, "lblCheckouts", DashboardWidgetType::List, DashboardWidgetInfo::EntryCheckoutsList, false},
    {"4e24db9d-b3ec-4d2b-9f1c-bd95e10a6647", 103, DashboardWidgetVisibility::IfNotEmpty, "lblBrokenEntries", DashboardWidgetType::List, DashboardWidgetInfo::BrokenEntriesList, false},
    {"c0e16b72-3888-4e8f-9aa0-682bd5d90926", 104, DashboardWidgetVisibility::IfNotEmpty, "lblExpiredEntries", DashboardWidgetType::List, DashboardWidgetInfo::ExpiredEntriesList, true},
    {"2d45d342-5694-4a6f-92e6-fca5c258a7c1", 105, DashboardWidgetVisibility::IfNotEmpty, "lblRecentActivities", DashboardWidgetType::List, DashboardWidgetInfo::RecentActivitesList, true},
    {"2ad5fbf2-e694-48cc-a0a7-28cfa6f79694", 106, DashboardWidgetVisibility::IfNotEmpty, "lblUpcomingTasks", DashboardWidgetType::List, DashboardWidgetInfo::UpcomingTodosList, false},
    {"196e8c9f-6c4d-4238-8a0f-fb435fcd6457", 107, DashboardWidgetVisibility::IfNotEmpty, "lblExpiringEntries", DashboardWidgetType::List, DashboardWidgetInfo::ExpiringEntriesList, false},
    {"ea3da45f-93c7-4865-88dc-fb03bb2ca339", 108, DashboardWidgetVisibility::IfNotEmpty, "lblPendingVaultAccessRequests", DashboardWidgetType::List, DashboardWidgetInfo::VaultAccessRequestList, false},
    {"212f8d8e-f54a-4746-9ccc-f16f17c47fc7", 109, DashboardWidgetVisibility::IfNotEmpty, "lblPendingApproval", DashboardWidgetType::List, DashboardWidgetInfo::PendingApprovalStatusList, false},
    {"48fd94e8-f737-4079-8dba-aff3e9114c2c", 200, DashboardWidgetVisibility::Always, "lblEntryTypes", DashboardWidgetType::Graph, DashboardWidgetInfo::EntryTypesGraph, true},
    {"c403588d-0128-496f-b648-0e5eb6719d68", 201, DashboardWidgetVisibility::Always, "lblPasswordAge", DashboardWidgetType::Graph, DashboardWidgetInfo::PasswordAgeGraph, true},
};

} // namespace

QList<DashboardWidgetDto> UserDashboardHelper::getDashboardWidgetDtos()
{
    QList<DashboardWidgetDto> panels;
    for (const BuiltInPanel& p : kPanels) {
        DashboardWidgetDto panel;
        panel.setId(QString::fromLatin1(p.id));
        panel.setPosition(p.position);
        panel.setDefaultVisibility(p.defaultVisibility);
        panel.setName(QString::fromLatin1(p.titleKey));
        panel.setType(p.type);
        panel.setWidgetInfo(p.widgetInfo);
        panel.setIsPelq(false);
        panel.setIncludeInPrivate(p.includeInPrivate);
        panel.setIsCustomWidget(false);
        panels.append(panel);
    }
    return panels;
}
