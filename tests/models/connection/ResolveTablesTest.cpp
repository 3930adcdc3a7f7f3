#include "models/Connection.h"
#include "models/connection/ConnectionPermission.h"
#include "models/connection/ConnectionPlayListItem.h"
#include "models/connection/CustomParameters.h"
#include "models/connection/HandbookStyleSheet.h"
#include "models/connection/HandbookTemplate.h"
#include "models/connection/ParameterData.h"
#include "models/connection/PortKnock.h"
#include "models/connection/RootMigration.h"
#include "models/connection/Uri.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace models;

namespace {

using KeySet = std::set<std::string>;

bool isStep(FieldKind kind)
{
    return kind == FieldKind::Record || kind == FieldKind::RecordList || kind == FieldKind::RawRecord
        || kind == FieldKind::RawRecordList;
}

} // namespace

// The twins' steps whose record type is still kept as raw JSON: they give no twin yet.
// Each record issue that declares one of these types removes its keys here; once the
// last one has landed the list is empty.
TEST(ResolveTables, PendingStepsAreTheRawRowsFlaggedResolve)
{
    const std::map<std::string, KeySet> pending = {
        {"VPNConnection",
         {"SSHGateways"}},
        {"WebConnection",
         {"CustomAutoFillHtmlItems", "CustomAutoFillHtmlItemsList", "EquivalentUrlItems", "EquivalentUrlItemsList"}},
    };
    std::map<std::string, KeySet> found;
    for (const RecordType* type : RecordType::registered())
        for (quint16 index : type->resolveOrder()) {
            const FieldDef& f = type->field(index);
            if (f.kind == FieldKind::RawRecord || f.kind == FieldKind::RawRecordList)
                found[type->name()].insert(f.key);
        }
    EXPECT_EQ(found, pending);
}

// Resolve stands only on texts and steps; a table that carries nothing flags nothing;
// and every record a step leads to either carries something or says it carries nothing
// (a table that forgot its flags would make every twin of it vanish).
TEST(ResolveTables, FlagsAndCarriesNothingAgree)
{
    for (const RecordType* type : RecordType::registered()) {
        if (type->options().twinCarriesNothing)
            EXPECT_TRUE(type->resolveOrder().empty()) << type->name();
        for (quint16 index : type->resolveOrder()) {
            const FieldDef& f = type->field(index);
            EXPECT_TRUE(f.kind == FieldKind::Text || isStep(f.kind)) << type->name() << "." << f.key;
            if (f.kind == FieldKind::Record || f.kind == FieldKind::RecordList) {
                const RecordType& inner = f.recordType();
                EXPECT_TRUE(inner.options().twinCarriesNothing || !inner.resolveOrder().empty())
                    << type->name() << "." << f.key << " leads to " << inner.name();
            }
        }
    }
}

// What each twin carries: the number of substituted texts, the texts left out, and the
// nested records and lists it resolves.
TEST(ResolveTables, CarriedFieldsOfEachTwin)
{
    struct Case {
        const RecordType& type;
        size_t texts;
        KeySet leftOut;
        KeySet steps;
    };
    const KeySet connectionIds = {"ConnectionMasterSubType", "ConnectionStringConnectionID", "CredentialConnectionID",
                                  "CustomImageID", "DataSourceID", "DocumentLinkConnectionID", "HostConnectionID",
                                  "ID", "OriginalId", "PamCredentialID", "PamCredentialVaultID", "ParentID",
                                  "PersonalConnectionID", "PrivateKeyConnectionID", "RepositoryID", "Status",
                                  "SwitchDataSourceID", "SwitchRepositoryID", "SynchronizedItemID",
                                  "TemplateSourceID", "UserVaultMigrationID"};
    const KeySet sensitive = {"CustomField1ValueSensitive",     "CustomField2ValueSensitive",
                              "CustomField3ValueSensitive",     "CustomField4ValueSensitive",
                              "CustomField5ValueSensitive",     "SafeCustomField1ValueSensitive",
                              "SafeCustomField2ValueSensitive", "SafeCustomField3ValueSensitive",
                              "SafeCustomField4ValueSensitive", "SafeCustomField5ValueSensitive"};
    const auto with = [](KeySet set, const KeySet& more) {
        set.insert(more.begin(), more.end());
        return set;
    };
    const Case cases[] = {
        {ConnectionMetaInformation::staticType(), 104,
         with(sensitive, {"CompanyLinkID", "ContactLinkID", "HypervisorParentID", "SiteLinkID", "TeamLinkID",
                          "VendorLinkID"}),
         {"ContactLinkHistory", "CustomFieldEntities", "OtherContactLinkList", "OTPRecoveryCodes",
          "PasswordHistory"}},
        {BaseConnectionOverride::staticType(), 78,
         with(sensitive, {"ConnectionID", "CredentialConnectionID", "PrivateKeyConnectionID", "RepositoryID"}),
         {"Credentials", "Jump", "CustomFieldEntities"}},
        {ConnectionEvents::staticType(), 28, {}, {"AfterDisconnectionPortKnocks", "BeforeConnectionPortKnocks"}},
        {CustomParameters::staticType(), 26, {}, {"ExtraParametersData", "ParametersData"}},
        {ParameterData::staticType(), 5, {}, {}},
        {RootConnection::staticType(), 13, {},
         {"Migration", "HandbookStyleSheets", "HandbookTemplates", "Permissions", "Variables"}},
        {HandbookTemplate::staticType(), 3, {}, {}},
        {HandbookStyleSheet::staticType(), 3, {}, {}},
        {TemplateConnection::staticType(), 3, {}, {"MandatoryProperties", "Permissions"}},
        {SecurityConnection::staticType(), 3, {}, {"Permissions"}},
        {PlayListConnection::staticType(), 0, {}, {"ConnectionPlayList"}},
        {ConnectionPlayList::staticType(), 4, {}, {"List"}},
        {ConnectionPlayListItem::staticType(), 1, {"ConnectionID", "DataSourceID", "RepositoryID"}, {}},
        {HostListConnection::staticType(), 1, {}, {"HostList"}},
        {VarnexConnection::staticType(), 2, {}, {"AggregatedUserPermissions", "VarnexEntryPermissions"}},
        {InternalConnection::staticType(), 0, {}, {"Override", "ForbiddenPasswordSection", "MRUConnections"}},
        {OTPInfo::staticType(), 4, {}, {"RecoveryCodes"}},
        {Uri::staticType(), 13, {}, {}},
        {AddOnConnection::staticType(), 7, {}, {}},
        {SmartFolderConnection::staticType(), 3, {}, {}},
        {ShortcutConnection::staticType(), 6, {}, {}},
        {RunAsConnection::staticType(), 6, {"CredentialConnectionID", "PersonalConnectionID"}, {}},
        {RecordingConnection::staticType(), 3, {}, {}},
        {HostConnection::staticType(), 8, {}, {}},
        {GroupConnection::staticType(), 10, {}, {}},
        {CustomImageConnection::staticType(), 1, {}, {}},
        {AlternateConnection::staticType(), 13,
         {"CredentialConnectionID", "PamCredentialID", "PamCredentialVaultID", "PersonalConnectionID"}, {}},
        {ConnectionOTP::staticType(), 11, {}, {}},
        {CustomerConnection::staticType(), 0, {}, {}},
        {AgentConnection::staticType(), 0, {}, {}},
        {PortKnock::staticType(), 0, {}, {}},
        {RootMigration::staticType(), 0, {}, {}},
        {ConnectionPermission::staticType(), 0, {}, {}},
        {Connection::staticType(), 113, connectionIds, {}},
    };
    for (const Case& c : cases) {
        size_t texts = 0;
        KeySet leftOut, steps;
        for (quint16 index : c.type.writeOrder()) {
            const FieldDef& f = c.type.field(index);
            if (f.kind == FieldKind::Text && f.has(FieldFlag::Resolve))
                ++texts;
            else if (f.kind == FieldKind::Text)
                leftOut.insert(f.key);
            else if (f.has(FieldFlag::Resolve))
                steps.insert(f.key);
        }
        EXPECT_EQ(texts, c.texts) << c.type.name();
        EXPECT_EQ(leftOut, c.leftOut) << c.type.name();
        if (&c.type != &Connection::staticType())
            EXPECT_EQ(steps, c.steps) << c.type.name();
        else // "HostOTP", the 119 sub-record slots and the two lists
            EXPECT_EQ(steps.size(), 122u);
    }
}
