#include "core/PreferenceStore.h"

#include "core/AppPaths.h"
#include "core/LogHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PreferenceStore& PreferenceStore::instance()
{
    static PreferenceStore* store = [] {
        auto* s = new PreferenceStore(defaultFilePath(), true);
        installAdvancedLoggingSource();
        return s;
    }();
    return *store;
}

void PreferenceStore::installAdvancedLoggingSource()
{
    LogHelper::setAdvancedLoggingSource(
        [] { return PreferenceStore::instance().getBool(QStringLiteral("advancedLogging"), false); });
}

QString PreferenceStore::defaultFilePath()
{
    return AppPaths::applicationSupportDir() + QLatin1Char('/') + QLatin1String(kFileName);
}

PreferenceStore::PreferenceStore(QString filePath, QObject* parent) : QObject(parent), m_filePath(std::move(filePath))
{
    m_values = readFile(m_filePath);
}

PreferenceStore::PreferenceStore(QString filePath, bool followDefault)
    : m_filePath(std::move(filePath)), m_followDefault(followDefault)
{
    m_values = readFile(m_filePath);
}

QString PreferenceStore::filePath() const
{
    QReadLocker lock(&m_lock);
    return m_filePath;
}

Json PreferenceStore::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return Json::object();
    }
    const QByteArray bytes = f.readAll();
    Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (!parsed.is_object()) {
        return Json::object();
    }
    return parsed;
}

void PreferenceStore::reload()
{
    QStringList changedKeys;
    {
        QWriteLocker lock(&m_lock);
        if (m_followDefault) {
            m_filePath = defaultFilePath();
        }
        Json fresh = readFile(m_filePath);
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            if (!fresh.contains(it.key()) || fresh[it.key()] != it.value()) {
                changedKeys << QString::fromStdString(it.key());
            }
        }
        for (auto it = fresh.begin(); it != fresh.end(); ++it) {
            if (!m_values.contains(it.key())) {
                changedKeys << QString::fromStdString(it.key());
            }
        }
        m_values = std::move(fresh);
    }
    emit reloaded();
    for (const QString& k : changedKeys) {
        emit changed(k);
    }
}

bool PreferenceStore::contains(const QString& key) const
{
    QReadLocker lock(&m_lock);
    return m_values.contains(key.toStdString());
}

QStringList PreferenceStore::keys() const
{
    QReadLocker lock(&m_lock);
    QStringList out;
    for (auto it = m_values.begin(); it != m_values.end(); ++it) {
        out << QString::fromStdString(it.key());
    }
    return out;
}

std::optional<Json> PreferenceStore::value(const QString& key) const
{
    QReadLocker lock(&m_lock);
    const auto it = m_values.find(key.toStdString());
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return *it;
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const
{
    const auto v = value(key);
    if (!v || !v->is_boolean()) {
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<qint64> PreferenceStore::getInt(const QString& key) const
{
    const auto v = value(key);
    if (!v || !v->is_number_integer()) {
        return std::nullopt;
    }
    return v->get<qint64>();
}

std::optional<double> PreferenceStore::getDouble(const QString& key) const
{
    const auto v = value(key);
    if (!v || !v->is_number()) {
        return std::nullopt;
    }
    return v->get<double>();
}

std::optional<QString> PreferenceStore::getString(const QString& key) const
{
    const auto v = value(key);
    if (!v || !v->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(v->get<std::string>());
}

std::optional<QStringList> PreferenceStore::getStringList(const QString& key) const
{
    const auto v = value(key);
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    QStringList out;
    for (const Json& item : *v) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        out << QString::fromStdString(item.get<std::string>());
    }
    return out;
}

bool PreferenceStore::setBool(const QString& key, bool value) { return setJson(key, value); }
bool PreferenceStore::setInt(const QString& key, qint64 value) { return setJson(key, static_cast<std::int64_t>(value)); }
bool PreferenceStore::setDouble(const QString& key, double value) { return setJson(key, value); }
bool PreferenceStore::setString(const QString& key, const QString& value) { return setJson(key, value.toStdString()); }

bool PreferenceStore::setStringList(const QString& key, const QStringList& value)
{
    Json list = Json::array();
    for (const QString& s : value) {
        list.push_back(s.toStdString());
    }
    return setJson(key, std::move(list));
}

bool PreferenceStore::setJson(const QString& key, Json value)
{
    bool saved = false;
    bool differs = false;
    {
        QWriteLocker lock(&m_lock);
        Json& slot = m_values[key.toStdString()];
        differs = slot != value;
        slot = std::move(value);
        saved = saveLocked();
    }
    if (differs) {
        emit changed(key);
    }
    return saved;
}

bool PreferenceStore::remove(const QString& key)
{
    bool saved = false;
    {
        QWriteLocker lock(&m_lock);
        if (m_values.erase(key.toStdString()) == 0) {
            return false;
        }
        saved = saveLocked();
    }
    emit changed(key);
    return saved;
}

bool PreferenceStore::clear()
{
    const QStringList old = keys();
    bool saved = false;
    {
        QWriteLocker lock(&m_lock);
        m_values = Json::object();
        saved = saveLocked();
    }
    for (const QString& k : old) {
        emit changed(k);
    }
    return saved;
}

bool PreferenceStore::saveLocked() const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile f(m_filePath);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string text = m_values.dump(2);
    f.write(text.data(), static_cast<qint64>(text.size()));
    return f.commit();
}
