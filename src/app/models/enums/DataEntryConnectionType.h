#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataEntryConnectionType(X) \
    X(Default, 0) X(Credential, 1) X(CreditCard, 2) X(Alarm, 3) X(BankInfo, 4) X(TravelInfo, 5) X(Custom, 6) \
    X(AddOn, 7) X(Serial, 8) X(EmailAccount, 9) X(SecureNote, 10) X(Web, 11) X(Passport, 12) X(SafetyDeposit, 13) \
    X(Wallet, 14) X(Wifi, 15) X(ApplicationSendKey, 16) X(DriverLicense, 17) X(SocialSecurityNumber, 18) \
    X(Membership, 19) X(DoorEntryCode, 20) X(Cryptocurrency, 21) X(ITAsset, 22) X(Vehicle, 23) X(IPList, 24) \
    X(Firearm, 25) X(InsuranceNumber, 26) X(DomainRegistrar, 27)
QV_DECLARE_ENUM(DataEntryConnectionType)

} // namespace models
