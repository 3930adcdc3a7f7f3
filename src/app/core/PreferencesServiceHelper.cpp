#include "core/PreferencesServiceHelper.h"

PreferenceKey::PreferenceKey(PreferencesServiceValues v) : m_text(PreferencesServiceHelper::getPreferencesServiceValue(v)) {}
PreferenceKey::PreferenceKey(QString text) : m_text(std::move(text)) {}
PreferenceKey::PreferenceKey(const char* text) : m_text(QString::fromUtf8(text)) {}

QString PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues value)
{
    using V = PreferencesServiceValues;
    switch (value) {
    case V::masterKeyLessKey: return QStringLiteral("masterKeyLessKey");
    case V::companyKey: return QStringLiteral("companyKey");
    case V::davDataKey: return QStringLiteral("davDataKey");
    case V::currentUserId: return QStringLiteral("currentUserId");
    case V::currentUserEmail: return QStringLiteral("currentUserEmail");
    case V::screenshotsDisabled: return QStringLiteral("screenshotsDisabled");
    case V::currentVaultId: return QStringLiteral("currentVaultId");
    case V::accessToken: return QStringLiteral("accessToken");
    case V::refreshToken: return QStringLiteral("refreshToken");
    case V::tokenIdCendrel: return QStringLiteral("tokenIdCendrel");
    case V::accessTokenTimestamp: return QStringLiteral("accessTokenTimestamp");
    case V::deviceVersion: return QStringLiteral("deviceVersion");
    case V::needsRefresh: return QStringLiteral("needsRefresh");
    case V::largePasswordTooltipSeen: return QStringLiteral("largePasswordTooltipSeen");
    case V::appLock: return QStringLiteral("appLock");
    case V::bypassLock: return QStringLiteral("bypassLock");
    case V::setupCompleted: return QStringLiteral("setupCompleted");
    case V::hasVarnex: return QStringLiteral("hasVarnex");
    case V::selectedLockOption: return QStringLiteral("selectedLockOption");
    case V::selectedLockOptionTimestamp: return QStringLiteral("selectedLockOptionTimestamp");
    case V::currentlyUnlocking: return QStringLiteral("currentlyUnlocking");
    case V::isAttachment: return QStringLiteral("isAttachment");
    case V::languageCode: return QStringLiteral("languageCode");
    case V::countryCode: return QStringLiteral("countryCode");
    case V::serverVersionVarnex: return QStringLiteral("serverVersionVarnex");
    case V::currentVarnexId: return QStringLiteral("currentVarnexId");
    case V::browserType: return QStringLiteral("browserType");
    case V::highlightSpecialCharacters: return QStringLiteral("highlightSpecialCharacters");
    case V::lblUseFavicons: return QStringLiteral("useRichIcons");
    case V::downloadLocation: return QStringLiteral("downloadLocation");
    case V::skipAutofillWarning: return QStringLiteral("skipAutofillWarning");
    }
    return {};
}
