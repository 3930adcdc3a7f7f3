#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AmazonRegionEndpoint(X)                                                                              \
    X(Default, 0) X(AfricaCapeTown, 1) X(AsiaPacificHongKong, 2) X(AsiaPacificTokyo, 3) X(AsiaPacificOsakaLocal, 4)  \
    X(AsiaPacificSeoul, 5) X(AsiaPacificMumbai, 6) X(AsiaPacificSingapore, 7) X(AsiaPacificSydney, 8)                \
    X(AsiaPacificJakarta, 9) X(CanadaCentral, 10) X(ChinaBeijing, 11) X(ChinaNingxia, 12) X(EUCentralFrankfurt, 13)  \
    X(EUCentralZurich, 14) X(EUSouthMilan, 15) X(EUSouthSpain, 16) X(EUWestIreland, 17) X(EUWestLondon, 18)          \
    X(EUWestParis, 19) X(EUNorthStockholm, 20) X(MiddleEastBahrain, 21) X(SouthAmericaSaoPaulo, 22)                  \
    X(MiddleEastUAE, 23) X(USEastVirginia, 24) X(USEastOhio, 25) X(USWestNCalifornia, 26) X(USWestOregon, 27)        \
    X(USGovCloudEast, 28) X(USGovCloudWestOregon, 29)
QV_DECLARE_ENUM(AmazonRegionEndpoint)

} // namespace models
