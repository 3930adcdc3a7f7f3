#include "core/PreferenceStore.h"

#include "core/AppPaths.h"
#include "core/DamagedFile.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"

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
    FileState state = readFile(m_filePath);
    m_values = std::move(state.values);
    m_blocked = state.blocked;
}

PreferenceStore::PreferenceStore(QString filePath, bool followDefault)
    : m_filePath(std::move(filePath)), m_followDefault(followDefault)
{
    FileState state = readFile(m_filePath);
    m_values = std::move(state.values);
    m_blocked = state.blocked;
}

QString PreferenceStore::filePath() const
{
    QReadLocker lock(&m_lock);
    return m_filePath;
}

PreferenceStore::FileState PreferenceStore::readFile(const QString& path)
{
    FileState state;
    QFile f(path);
    if (!f.exists()) {
        return state;
    }
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
    }
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        // The names and values stay out of the log; the reason is the system's.
        state.blocked = true;
        LogHelper::writeInLog(QStringLiteral("The preference file cannot be read (") + f.errorString()
                                  + QStringLiteral("); settings are not saved until it can be: ") + path,
                              LogLevel::error);
        return state;
    }
    f.close();
    if (bytes.isEmpty()) {
        return state; // nothing in it to keep
    }
    OutsideJson::Result parsed = OutsideJson::parse(bytes);
    if (parsed.ok() && parsed.value.is_object()) {
        state.values = std::move(parsed.value);
        return state;
    }
    const QString reason = parsed.ok() ? QStringLiteral("not a JSON object") : parsed.errorText();
    if (const std::optional<QString> target = DamagedFile::moveAside(path)) {
        LogHelper::writeInLog(QStringLiteral("The preference file is damaged (") + reason
                                  + QStringLiteral("); moved aside to ") + *target
                                  + QStringLiteral(". Starting with default settings."),
                              LogLevel::warning);
    } else {
        state.blocked = true;
        LogHelper::writeInLog(QStringLiteral("The preference file is damaged (") + reason
                                  + QStringLiteral(") and could not be moved aside; settings are not saved: ") + path,
                              LogLevel::error);
    }
    return state;
}

bool PreferenceStore::isWritable() const
{
    QReadLocker lock(&m_lock);
    return !m_blocked;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : m_store(&store)
{
    QWriteLocker lock(&store.m_lock);
    ++store.m_batchDepth;
}

PreferenceStore::Batch::~Batch()
{
    commit();
}

bool PreferenceStore::Batch::commit()
{
    if (!m_open) {
        return true;
    }
    m_open = false;
    QWriteLocker lock(&m_store->m_lock);
    if (--m_store->m_batchDepth > 0 || !m_store->m_dirty) {
        return !m_store->m_blocked;
    }
    m_store->m_dirty = false;
    return m_store->saveLocked();
}

bool PreferenceStore::saveOrDeferLocked()
{
    if (m_batchDepth > 0) {
        m_dirty = true;
        return !m_blocked;
    }
    return saveLocked();
}

void PreferenceStore::reload()
{
    QStringList changedKeys;
    {
        QWriteLocker lock(&m_lock);
        if (m_followDefault) {
            m_filePath = defaultFilePath();
        }
        FileState state = readFile(m_filePath);
        Json fresh = std::move(state.values);
        m_blocked = state.blocked;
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
        saved = saveOrDeferLocked();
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
        saved = saveOrDeferLocked();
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
        saved = saveOrDeferLocked();
    }
    for (const QString& k : old) {
        emit changed(k);
    }
    return saved;
}

bool PreferenceStore::saveLocked() const
{
    if (m_blocked) {
        return false;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile f(m_filePath);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The settings name data sources and users: for the user's eyes only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string text = m_values.dump(2);
    f.write(text.data(), static_cast<qint64>(text.size()));
    return f.commit();
}
