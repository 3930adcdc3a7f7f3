#pragma once

#include "core/JsonFwd.h"
#include "models/BusinessApplication.h"
#include "models/BusinessRecent.h"
#include "models/OstrelApplication.h"
#include "models/OstrelRecent.h"
#include "models/QuenduvarAccount.h"
#include "models/TwoFactorEntry.h"
#include "models/SelectedApplicationContext.h"
#include "models/ostrel/UserProfileEntity.h"
#include "objectdb/Sqlite.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TokenStorageHelper;

// The registry "atelion.db": which data sources the program connects to, the recent
// addresses, the selected data source, maker accounts and two-factor entries. One connection
// per process; every statement binds its values.
class AppDatabase {
public:
    static constexpr int kVersion = 81;
    static inline const QString kFileName = QStringLiteral("atelion.db");

    // Shows a changed data source in the desktop menu bar at once; registered by the desktop
    // layer, which calls through only while the main window's navigator is mounted.
    struct MenuBarRefresher {
        std::function<void(const OstrelApplication&)> setOstrelApp;
        std::function<void(const BusinessApplication&)> setBusinessApp;
    };

    // ---- the connection and its schema
    static QCoro::Task<std::shared_ptr<objectdb::SqliteDatabase>> database();
    static QString databasePath();
    static void setupDatabase();
    static void onOpen(objectdb::SqliteDatabase& db);
    static void onUpdate(objectdb::SqliteDatabase& db, int oldVersion, int newVersion);
    // Adds one column unless the table has it; failures are logged and skipped.
    static void alterTable(objectdb::SqliteDatabase& db, const QString& table, const QString& column,
                           const QString& sqlType);
    // Drops the kept connection (tests and tools; the program keeps it until exit).
    static void close();

    static void setMenuBarRefresher(MenuBarRefresher refresher);
    // Forgets the Entra pre-authentication of a server address when its data source goes.
    static void setPreAuthForgetter(std::function<QCoro::Task<void>(const QString& serverUrl)> forget);

    // ---- reads
    QCoro::Task<std::optional<OstrelApplication>> getOstrelApplication(std::optional<QString> id = std::nullopt);
    QCoro::Task<std::optional<BusinessApplication>> getBusinessApplication(std::optional<QString> id = std::nullopt);
    // The signed-in user of the selected server data source as its registry row knows it
    // (first and last name split from the row's name); none without such a row.
    QCoro::Task<std::optional<models::UserProfileEntity>> getOstrelUser();
    QCoro::Task<QList<OstrelApplication>> getAllOstrelApplications();
    QCoro::Task<QList<BusinessApplication>> getAllBusinessApplications();
    QCoro::Task<QList<BusinessApplication>> getAllBusinessPersonalApplications();
    QCoro::Task<bool> ostrelApplicationExists(const OstrelApplication& app);
    QCoro::Task<bool> businessApplicationExists(const BusinessApplication& app);
    QCoro::Task<std::optional<SelectedApplicationContext>> getSelectedApplicationContext();
    QCoro::Task<QList<OstrelRecent>> getOstrelRecent();
    QCoro::Task<QList<BusinessRecent>> getBusinessRecent();

    // ---- whole-row updates
    QCoro::Task<bool> updateOstrelApplication(const OstrelApplication& app, bool updateFromPending = false);
    QCoro::Task<bool> updateOstrelApplicationById(const QString& id, const OstrelApplication& app);
    QCoro::Task<bool> updateOstrelApplicationByUserIdAndUrl(const OstrelApplication& app);
    QCoro::Task<bool> updateOstrelApplicationServerUrl(const OstrelApplication& app);
    QCoro::Task<bool> updateBusinessApplicationById(const QString& id, const BusinessApplication& app);
    QCoro::Task<bool> updateBusinessApplicationSettings(const BusinessApplication& app);
    // Keeps one row per user and address (the current one first) and gives `app` its id.
    QCoro::Task<bool> updateBusinessApplicationByUserIdAndUrl(BusinessApplication& app);

    // ---- partial updates, inserts and deletes
    QCoro::Task<bool> updateOstrelApplicationSystemMessagePref(const QString& id, qint64 skipSystemMessage,
                                                               const QString& systemMessageHashToHide);
    QCoro::Task<bool> updateBusinessApplicationSystemMessagePref(const QString& id, qint64 skipSystemMessage,
                                                                 const QString& systemMessageHashToHide);
    QCoro::Task<bool> setAllOstrelCurrentNull();
    QCoro::Task<bool> setAllBusinessCurrentNull();
    // Removes one trailing "/" from the address (also in `app`), then inserts.
    QCoro::Task<bool> createOstrelApplication(OstrelApplication& app);
    QCoro::Task<bool> createBusinessApplication(const BusinessApplication& app);
    QCoro::Task<bool> deleteOstrelApplication(const OstrelApplication& app);
    QCoro::Task<bool> deleteBusinessApplication(const BusinessApplication& app);
    QCoro::Task<bool> createOstrelRecent(const OstrelRecent& recent);
    QCoro::Task<bool> createBusinessRecent(const BusinessRecent& recent);
    QCoro::Task<int> deleteOstrelRecent(const OstrelRecent& recent);
    QCoro::Task<bool> setSelectedApplicationContext(const QString& id, const QString& serverUrl, const QString& userID,
                                                    qint64 type);

    // ---- maker accounts (tokens in secure storage under the account's tokenStorageKey)
    QCoro::Task<std::optional<QuenduvarAccount>> getQuenduvarAccountById(QString id);
    QCoro::Task<std::optional<QuenduvarAccount>> getQuenduvarAccountByEmail(QString email, qint64 isStaging);
    QCoro::Task<std::optional<QuenduvarAccount>> getSelectedQuenduvarAccount();
    QCoro::Task<QList<QuenduvarAccount>> getAllQuenduvarAccounts();
    // After a sign-in: updates the row of that e-mail and service (or adds one), makes
    // it the one selected account and merges the new tokens into the stored ones.
    QCoro::Task<QuenduvarAccount> saveQuenduvarAccount(QString email, qint64 isStaging, std::optional<QString> name,
                                                       std::optional<QString> picture, std::optional<QString> subject,
                                                       Json tokens);
    QCoro::Task<std::optional<QuenduvarAccount>> switchAccount(QString id);
    QCoro::Task<bool> deleteQuenduvarAccount(QString id);
    QCoro::Task<std::optional<Json>> getQuenduvarAccountTokens(QString id);
    // Stamps the account after a token refresh; true when its row exists.
    QCoro::Task<bool> setQuenduvarAccountLastAuthenticated(QString id, QString isoTime);
    // The token map that saving stores: the new tokens over the stored ones.
    static Json mergeQuenduvarAccountTokens(const std::optional<Json>& stored, const Json& tokens);
    // Where account tokens are kept (tests give a store of their own); null: secure storage.
    static void setAccountTokenStorage(std::function<std::unique_ptr<TokenStorageHelper>()> factory);

    // ---- two-factor entries: the push-approval and single sign-on ones; a row that
    // cannot be read gives null at its place and a log line.
    static QCoro::Task<QList<std::optional<TwoFactorEntry>>> getPushNotificationEntries();
    static QCoro::Task<bool> deletePushNotificationEntry(QString id);
};
