#pragma once

#include "core/Json.h"
#include "models/BusinessApplication.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// What the cloud pre-login answered, as far as the registration cares.
struct PreLoginOutcome {
    std::optional<int> forbidReason;
    bool serverError = false;
};

// Registers and changes cloud data sources in the registry: after a sign-in, from
// the pre-configuration file, on updates, and at every start when short cloud
// addresses become full ones. No state of its own.
class BusinessService {
public:
    static inline const QString kEmptyId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    using PreLogin = std::function<QCoro::Task<PreLoginOutcome>(std::optional<BusinessApplication>)>;

    static QCoro::Task<bool> createOrUpdateApplication(BusinessApplication app);
    static QCoro::Task<bool> createApplication(BusinessApplication app);
    static QCoro::Task<bool> updateApplicationByUserIdAndUrl(BusinessApplication app);
    static QCoro::Task<bool> updateApplication(BusinessApplication app);
    // A cloud data source of the pre-configuration file, by its address and
    // organisation: an address with a scheme is shortened to its host, in the
    // caller's configuration record too (`url`).
    static QCoro::Task<bool> createPendingApplication(std::optional<QString>& url,
                                                      std::optional<QString> organizationId,
                                                      std::optional<QString> name = std::nullopt);
    static QCoro::Task<> saveSignInTokens(QString id, Json tokens);
    static QCoro::Task<bool> connectionSuccessful(std::optional<QString> id, std::optional<QString> accessToken,
                                                  std::optional<QString> companyKey, std::optional<QString> idToken,
                                                  std::optional<QString> refreshToken,
                                                  std::optional<BusinessApplication> application = std::nullopt);
    static QCoro::Task<> migrateUrls(QList<BusinessApplication> apps, bool useStaging);
    static QCoro::Task<bool> migrateUrl(BusinessApplication app, bool useStaging);
    // "https://", one label, a dot and one of the three cloud domains, then
    // optionally "/" and anything; case-insensitive.
    static bool isFullUrl(const QString& address);
    // A short name as a full address: a scheme is kept (less one trailing "/"), a
    // name carrying a cloud domain only gets "https://", a bare name gets the
    // production (or staging) domain.
    static QString toCloudUrl(const QString& address, bool useStaging);

    // The cloud pre-login, registered by the cloud services; without it the step is
    // left out (the sign-in itself already succeeded).
    static void setPreLogin(PreLogin preLogin);
};
