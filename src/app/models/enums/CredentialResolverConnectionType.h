#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialResolverConnectionType(X) \
    X(Default, 0) X(KeePass, 1) X(LastPass, 2) X(PasswordSafe, 3) X(OnePassword, 4) X(RoboForm, 5) \
    X(ChromePasswordManager, 6) X(FirefoxPasswordManager, 7) X(WindowsVault, 8) X(Mavrelon, 9) X(AddOn, 10) \
    X(SecretServer, 11) X(DataVault, 12) X(ConnectionString, 13) X(PrivateKey, 14) X(Passwordstate, 15) \
    X(PleasantPasswordServer, 16) X(AuthAnvilPasswordServer, 17) X(ManagedEngine, 18) X(AppleKeychain, 19) \
    X(CyberArk, 20) X(PMPro, 21) X(Quellin, 22) X(Passbolt, 23) X(PassPortal, 24) X(OTP, 25) \
    X(OneTimeCodeList, 26) X(Custom, 27) X(LAPS, 28) X(Dashlane, 29) X(TeamPass, 30) X(TrueKey, 31) \
    X(StickyPassword, 32) X(Varnex, 33) X(OnePasswordTeam, 34) X(ZohoPassword, 35) X(BeyondTrustPasswordSafe, 36) \
    X(SecurityPattern, 37) X(CyberArkAim, 38) X(PasswordList, 39) X(TPAM, 40) X(Centrify, 41) X(Bitwarden, 42) \
    X(MatesoPasswordSafe, 43) X(HashiCorpVault, 44) X(KeeperEnterprise, 45) X(QuellinPam, 46) X(AzureKeyVault, 47) \
    X(ApplicationPassword, 48) X(ApiKey, 49) X(RSASecurID, 50) X(TopicusKeyHub, 51) X(ITGlue, 52) \
    X(KasperskyPasswordManager, 53) X(AzureServicePrincipal, 54) X(PsonoPasswordManager, 55) \
    X(SecretServerRest, 56) X(Undefined, 57) X(Hudu, 58) X(ITPortal, 59) X(VarnexPersonal, 60) X(VarnexPam, 61) \
    X(AccessCode, 62) X(PasswordDepot, 63) X(X509, 64) X(Cerby, 65) X(Passkey, 66) X(DropBoxPasswords, 67) \
    X(OneIdentitySafeguard, 68) X(ProtonPass, 69) X(AzurePim, 70) X(JWT, 71) X(PGP, 72) X(LockSelf, 73) \
    X(Proxmox, 74)
QV_DECLARE_ENUM(CredentialResolverConnectionType)

} // namespace models
