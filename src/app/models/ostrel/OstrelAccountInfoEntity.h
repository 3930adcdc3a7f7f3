#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The account information of the signed-in server user.
#define QV_FIELDS_OstrelAccountInfoEntity(X) \
    X(address,               setAddress,               "address",               Text, _, 0) \
    X(cellPhone,             setCellPhone,             "cellPhone",             Text, _, 0) \
    X(city,                  setCity,                  "city",                  Text, _, 0) \
    X(companyName,           setCompanyName,           "companyName",           Text, _, 0) \
    X(countryCode,           setCountryCode,           "countryCode",           Text, _, 0) \
    X(countryName,           setCountryName,           "countryName",           Text, _, 0) \
    X(creationDate,          setCreationDate,          "creationDate",          Text, _, 0) \
    X(culture,               setCulture,               "culture",               Text, _, 0) \
    X(department,            setDepartment,            "department",            Text, _, 0) \
    X(email,                 setEmail,                 "email",                 Text, _, 0) \
    X(fax,                   setFax,                   "fax",                   Text, _, 0) \
    X(firstName,             setFirstName,             "firstName",             Text, _, 0) \
    X(gravatarEmail,         setGravatarEmail,         "gravatarEmail",         Text, _, 0) \
    X(gravatarUrl,           setGravatarUrl,           "gravatarUrl",           Text, _, 0) \
    X(hasTwoFactorEnabled,   setHasTwoFactorEnabled,   "hasTwoFactorEnabled",   Bool, _, 0) \
    X(jobTitle,              setJobTitle,              "jobTitle",              Text, _, 0) \
    X(language,              setLanguage,              "language",              Text, _, 0) \
    X(lastName,              setLastName,              "lastName",              Text, _, 0) \
    X(phone,                 setPhone,                 "phone",                 Text, _, 0) \
    X(state,                 setState,                 "state",                 Text, _, 0) \
    X(userName,              setUserName,              "userName",              Text, _, 0) \
    X(workPhone,             setWorkPhone,             "workPhone",             Text, _, 0) \
    X(zipCode,               setZipCode,               "zipCode",               Text, _, 0) \
    X(id,                    setId,                    "id",                    Text, _, 0) \
    X(authenticationType,    setAuthenticationType,    "authenticationType",    Int,  _, 0) \
    X(dbId,                  setDbId,                  "dbId",                  Text, _, 0) \
    X(hasLegacyPrivateVault, setHasLegacyPrivateVault, "hasLegacyPrivateVault", Bool, _, 0) \
    X(isAdmin,               setIsAdmin,               "isAdmin",               Bool, _, 0) \
    X(userId,                setUserId,                "userId",                Text, _, 0) \
    X(displayName,           setDisplayName,           "displayName",           Text, _, 0) \
    X(usageProfile,          setUsageProfile,          "usageProfile",          Int,  _, 0)
class OstrelAccountInfoEntity : public Record {
    QV_RECORD(OstrelAccountInfoEntity, Record, QV_FIELDS_OstrelAccountInfoEntity)
};

} // namespace models
