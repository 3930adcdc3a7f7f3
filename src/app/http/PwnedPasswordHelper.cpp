#include "http/PwnedPasswordHelper.h"

#include "core/BreachedRange.h"
#include "core/Configuration.h"
#include "core/LogHelper.h"
#include "core/TimeLimit.h"
#include "http/HttpClient.h"

#include <QCryptographicHash>
#include <QUrl>

#include <stdexcept>
#include <vector>

namespace {

std::function<QString()>& urlSource()
{
    static std::function<QString()> source;
    return source;
}

QString serviceUrl()
{
    if (urlSource()) {
        return urlSource()();
    }
    // Throws "RefHolder not initialized" before the preferences are installed.
    return Configuration().text(PwnedPasswordHelper::kUrlSetting).value_or(QString());
}

void logFailure(const QString& reason)
{
    // Never the address: it ends with the hash prefix.
    LogHelper::writeInLog(QStringLiteral("Pwned password lookup failed: ") + reason);
}

QString sha1Hex(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

} // namespace

void PwnedPasswordHelper::setServiceUrlSource(std::function<QString()> source)
{
    urlSource() = std::move(source);
}

QCoro::Task<std::optional<QStringList>> PwnedPasswordHelper::fetchRange(QString serviceUrl, QString prefix)
{
    HttpClientOptions options;
    options.connectTimeoutMs = kTimeoutMs;
    options.receiveTimeoutMs = kTimeoutMs;
    options.followRedirects = false;
    options.validateStatus = HttpClient::acceptAll;
    const std::shared_ptr<HttpClient> client = HttpClient::create(options);
    HttpRequest request;
    request.method = "GET";
    request.url = serviceUrl + prefix;
    QCoro::Task<HttpOutcome> sending = client->send(std::move(request));
    const std::optional<HttpOutcome> outcome = co_await withTimeLimit(std::move(sending), kTimeoutMs);
    if (!outcome) {
        logFailure(QStringLiteral("no answer within 10 seconds"));
        co_return std::nullopt;
    }
    if (!outcome->ok()) {
        logFailure(httpErrorKindName(outcome->error->kind()));
        co_return std::nullopt;
    }
    if (outcome->response->status != 200) {
        co_return std::nullopt;
    }
    co_return BreachedRange::lines(outcome->response->body);
}

QCoro::Task<QHash<QString, bool>> PwnedPasswordHelper::lookup(QStringList passwords)
{
    const QString url = serviceUrl();
    QHash<QString, bool> result;
    // Only a secure address may learn even a hash prefix.
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("https") || parsed.host().isEmpty()) {
        logFailure(QStringLiteral("the service address is not an https address"));
        co_return result;
    }

    QStringList prefixes;                // in order of first appearance
    QHash<QString, QStringList> byPrefix; // prefix -> passwords
    QHash<QString, QString> suffixOf;     // password -> suffix
    for (const QString& password : passwords) {
        if (password.isEmpty() || suffixOf.contains(password)) {
            continue;
        }
        const QString hash = sha1Hex(password);
        const QString prefix = hash.left(5);
        suffixOf.insert(password, hash.mid(5));
        if (!byPrefix.contains(prefix)) {
            prefixes << prefix;
        }
        byPrefix[prefix] << password;
    }

    for (qsizetype start = 0; start < prefixes.size(); start += kBatchSize) {
        const QStringList batch = prefixes.mid(start, kBatchSize);
        std::vector<QCoro::Task<std::optional<QStringList>>> fetches;
        fetches.reserve(size_t(batch.size()));
        for (const QString& prefix : batch) {
            fetches.push_back(fetchRange(url, prefix)); // all of the batch in flight together
        }
        for (qsizetype i = 0; i < batch.size(); ++i) {
            const std::optional<QStringList> lines = co_await std::move(fetches[size_t(i)]);
            if (!lines) {
                continue;
            }
            for (const QString& password : byPrefix.value(batch[i])) {
                const bool breached = BreachedRange::listsSuffix(*lines, suffixOf.value(password));
                result.insert(password, breached);
            }
        }
    }
    co_return result;
}

QCoro::Task<std::optional<bool>> PwnedPasswordHelper::isPwned(QString password)
{
    QStringList one;
    one << password;
    QCoro::Task<QHash<QString, bool>> asking = lookup(std::move(one));
    const QHash<QString, bool> answers = co_await std::move(asking);
    const auto it = answers.constFind(password);
    if (it == answers.constEnd()) {
        co_return std::nullopt;
    }
    co_return *it;
}
