#pragma once

#include <QString>

enum class PreferencesServiceValues {
    masterKeyLessKey,
    companyKey,
    davDataKey,
    currentUserId,
    currentUserEmail,
    screenshotsDisabled,
    currentVaultId,
    accessToken,
    refreshToken,
    tokenIdCendrel,
    accessTokenTimestamp,
    deviceVersion,
    needsRefresh,
    largePasswordTooltipSeen,
    appLock,
    bypassLock,
    setupCompleted,
    hasVarnex,
    selectedLockOption,
    selectedLockOptionTimestamp,
    currentlyUnlocking,
    isAttachment,
    languageCode,
    countryCode,
    serverVersionVarnex,
    currentVarnexId,
    browserType,
    highlightSpecialCharacters,
    lblUseFavicons,
    downloadLocation,
    skipAutofillWarning,
};

// A preference named either by a member of PreferencesServiceValues or by a plain text.
class PreferenceKey {
public:
    PreferenceKey(PreferencesServiceValues v); // NOLINT: implicit on purpose
    PreferenceKey(QString text);               // NOLINT
    PreferenceKey(const char* text);           // NOLINT
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

class PreferencesServiceHelper {
public:
    static QString getPreferencesServiceValue(PreferencesServiceValues value);
    static QString getPreferencesServiceValue(const QString& text) { return text; }
};
