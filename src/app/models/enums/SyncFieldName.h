#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncFieldName(X)                                                                                     \
    X(None, 0) X(SessionName, 1) X(HostName, 2) X(Description, 3) X(OUContainers, 4) X(InventoryManagementUrl, 5)    \
    X(IP, 6) X(AssetDomain, 7) X(MAC, 8) X(Manufacturer, 9) X(ModelInformation, 10) X(SerialNumber, 11)              \
    X(PONumber, 12) X(PurchaseDate, 13) X(Warranty, 14) X(Username, 15) X(Password, 16) X(Tags, 17) X(URL, 18)       \
    X(AlternateHosts, 19) X(Folders, 20) X(OTPInformation, 21) X(Region, 22) X(Site, 23) X(Room, 24) X(Rack, 25)     \
    X(AssetTag, 26) X(Role, 27) X(DeviceType, 28)
QV_DECLARE_ENUM(SyncFieldName)

} // namespace models
