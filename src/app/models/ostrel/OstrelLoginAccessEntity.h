#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// What the signed-in server user may do on the server, and the vaults the user owns.
#define QV_FIELDS_OstrelLoginAccessEntity(X) \
    X(hasAccessToOstrelViaTrevalk,                 setHasAccessToOstrelViaTrevalk,                 "hasAccessToOstrelViaTrevalk",                 Bool,     _, 0) \
    X(hasAccessToOstrelViaPelq,                    setHasAccessToOstrelViaPelq,                    "hasAccessToOstrelViaPelq",                    Bool,     _, 0) \
    X(ownedVaults,                                 setOwnedVaults,                                 "ownedVaults",                                 TextList, _, 0) \
    X(hasAccessAdministrationLogs,                 setHasAccessAdministrationLogs,                 "hasAccessAdministrationLogs",                 Bool,     _, 0) \
    X(hasAccessCheckinOverride,                    setHasAccessCheckinOverride,                    "hasAccessCheckinOverride",                    Bool,     _, 0) \
    X(hasAccessCredentialRepositoryInPrivateVault, setHasAccessCredentialRepositoryInPrivateVault, "hasAccessCredentialRepositoryInPrivateVault", Bool,     _, 0) \
    X(hasAccessCustomImages,                       setHasAccessCustomImages,                       "hasAccessCustomImages",                       Bool,     _, 0) \
    X(hasAccessDataSourceLogs,                     setHasAccessDataSourceLogs,                     "hasAccessDataSourceLogs",                     Bool,     _, 0) \
    X(hasAccessDataSourceSettings,                 setHasAccessDataSourceSettings,                 "hasAccessDataSourceSettings",                 Bool,     _, 0) \
    X(hasAccessQuenduvarGateway,                   setHasAccessQuenduvarGateway,                   "hasAccessQuenduvarGateway",                   Bool,     _, 0) \
    X(hasAccessEntrySecurityAnalyzer,              setHasAccessEntrySecurityAnalyzer,              "hasAccessEntrySecurityAnalyzer",              Bool,     _, 0) \
    X(hasAccessFlagAsClosed,                       setHasAccessFlagAsClosed,                       "hasAccessFlagAsClosed",                       Bool,     _, 0) \
    X(hasAccessPam,                                setHasAccessPam,                                "hasAccessPam",                                Bool,     _, 0) \
    X(hasAccessPamAllowCheckoutWithoutRequest,     setHasAccessPamAllowCheckoutWithoutRequest,     "hasAccessPamAllowCheckoutWithoutRequest",     Bool,     _, 0) \
    X(hasAccessPamExport,                          setHasAccessPamExport,                          "hasAccessPamExport",                          Bool,     _, 0) \
    X(hasAccessPamManageCredentials,               setHasAccessPamManageCredentials,               "hasAccessPamManageCredentials",               Bool,     _, 0) \
    X(hasAccessPamManageRequest,                   setHasAccessPamManageRequest,                   "hasAccessPamManageRequest",                   Bool,     _, 0) \
    X(hasAccessPasswordTemplate,                   setHasAccessPasswordTemplate,                   "hasAccessPasswordTemplate",                   Bool,     _, 0) \
    X(hasAccessPrivateVault,                       setHasAccessPrivateVault,                       "hasAccessPrivateVault",                       Bool,     _, 0) \
    X(hasAccessReport,                             setHasAccessReport,                             "hasAccessReport",                             Bool,     _, 0) \
    X(hasAccessRepository,                         setHasAccessRepository,                         "hasAccessRepository",                         Bool,     _, 0) \
    X(hasAccessRole,                               setHasAccessRole,                               "hasAccessRole",                               Bool,     _, 0) \
    X(hasAccessTemplate,                           setHasAccessTemplate,                           "hasAccessTemplate",                           Bool,     _, 0) \
    X(hasAccessToAdd,                              setHasAccessToAdd,                              "hasAccessToAdd",                              Bool,     _, 0) \
    X(hasAccessToExport,                           setHasAccessToExport,                           "hasAccessToExport",                           Bool,     _, 0) \
    X(hasAccessToFavorites,                        setHasAccessToFavorites,                        "hasAccessToFavorites",                        Bool,     _, 0) \
    X(hasAccessToImport,                           setHasAccessToImport,                           "hasAccessToImport",                           Bool,     _, 0) \
    X(hasAccessUsageLogs,                          setHasAccessUsageLogs,                          "hasAccessUsageLogs",                          Bool,     _, 0) \
    X(hasAccessUser,                               setHasAccessUser,                               "hasAccessUser",                               Bool,     _, 0) \
    X(hasAccessUserSpecificSettings,               setHasAccessUserSpecificSettings,               "hasAccessUserSpecificSettings",               Bool,     _, 0) \
    X(hasAccessViewDeleted,                        setHasAccessViewDeleted,                        "hasAccessViewDeleted",                        Bool,     _, 0)
class OstrelLoginAccessEntity : public Record {
    QV_RECORD(OstrelLoginAccessEntity, Record, QV_FIELDS_OstrelLoginAccessEntity)
};

} // namespace models
