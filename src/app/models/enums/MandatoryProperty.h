#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MandatoryProperty(X)                                                                                 \
    X(Description, 0) X(HostAsset, 1) X(IP, 2) X(MAC, 3) X(CustomField1, 4) X(CustomField2, 5) X(CustomField3, 6)    \
    X(CustomField4, 7) X(CustomField5, 8) X(AlternateHost, 9) X(Site, 10) X(Version, 11) X(Server, 12)               \
    X(ServerType, 13) X(CPU, 14) X(Socket, 15) X(SocketType, 16) X(PhysicalCores, 17) X(LogicalCores, 18)            \
    X(Memory, 19) X(Manufacturer, 20) X(ModelInformation, 21) X(Drives, 22) X(DatePurchase, 23) X(Vendor, 24)        \
    X(SerialNumber, 25) X(ExpireAfterWarranty, 26) X(Name, 27) X(HomePage, 28) X(InventoryPage, 29) X(Tag, 30)       \
    X(DocumentationUrl, 31)
QV_DECLARE_ENUM(MandatoryProperty)

} // namespace models
