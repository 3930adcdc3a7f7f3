#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/connection/SharedSetting.h"

namespace models {

// The profile part of a server user. Its shared settings restored from the object store
// are kept beside the record (they never travel in JSON).
#define QV_FIELDS_UserProfileEntity(X) \
    X(fullName,              setFullName,              "fullName",              Text, _, 0) \
    X(address,               setAddress,               "address",               Text, _, 0) \
    X(cellPhone,             setCellPhone,             "cellPhone",             Text, _, 0) \
    X(companyName,           setCompanyName,           "companyName",           Text, _, 0) \
    X(countryCode,           setCountryCode,           "countryCode",           Text, _, 0) \
    X(countryName,           setCountryName,           "countryName",           Text, _, 0) \
    X(creationDate,          setCreationDate,          "creationDate",          Text, _, 0) \
    X(culture,               setCulture,               "culture",               Text, _, 0) \
    X(department,            setDepartment,            "department",            Text, _, 0) \
    X(fax,                   setFax,                   "fax",                   Text, _, 0) \
    X(firstName,             setFirstName,             "firstName",             Text, _, 0) \
    X(gravatarEmail,         setGravatarEmail,         "gravatarEmail",         Text, _, 0) \
    X(gravatarUrl,           setGravatarUrl,           "gravatarUrl",           Text, _, 0) \
    X(id,                    setId,                    "id",                    Text, _, 0) \
    X(jobTitle,              setJobTitle,              "jobTitle",              Text, _, 0) \
    X(lastName,              setLastName,              "lastName",              Text, _, 0) \
    X(phone,                 setPhone,                 "phone",                 Text, _, 0) \
    X(sharedSettings,        setSharedSettings,        "sharedSettings",        Text, _, 0) \
    X(state,                 setState,                 "state",                 Text, _, 0) \
    X(subscribeToNewsletter, setSubscribeToNewsletter, "subscribeToNewsletter", Bool, _, 0) \
    X(usageProfile,          setUsageProfile,          "usageProfile",          Int,  _, 0) \
    X(userID,                setUserID,                "userID",                Text, _, 0) \
    X(workphone,             setWorkphone,             "workphone",             Text, _, 0) \
    X(sharedSettingList,     setSharedSettingList,     "sharedSettingList",     RecordList, SharedSetting, NoRead|NoWrite)
class UserProfileEntity : public Record {
    QV_RECORD(UserProfileEntity, Record, QV_FIELDS_UserProfileEntity)

public:
    // The full name, unless it is empty or exactly two spaces; else first and last name
    // joined by a space.
    QString getNonNullName() const;
};

} // namespace models
