#pragma once

#include "core/Json.h"

#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

#include <optional>

// The key-value preference store: booleans, integers, doubles, texts and text lists
// kept as one JSON object in "shared_preferences.json" in the application-support
// folder. One instance serves the process (instance()); every setter writes the
// whole file at once (atomically, through a temporary file). Reads are synchronous
// and thread-safe, so low-level code (the log writer, for instance) may read flags.
//
// A file that cannot be parsed is moved aside (kept beside it with a time-stamped
// name, and logged) and the store starts empty, so a damaged file is never lost to
// the next write. A file that exists but cannot be read (permissions, an I/O error)
// blocks every write until a reload() reads it: writing then would replace all the
// user's settings with the few keys set since.
//
// A Batch defers the writing: setters inside it change the values at once but the
// file is written once, when the outermost batch ends.
class PreferenceStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "shared_preferences.json";

    // The process-wide store. Its file follows the application-support folder, which
    // is resolved again at every reload().
    static PreferenceStore& instance();
    static QString defaultFilePath();
    // Makes the log writer read "advancedLogging" from the shared store (done when the
    // shared store is first used).
    static void installAdvancedLoggingSource();

    // A store on an explicit file (tests, tools).
    explicit PreferenceStore(QString filePath, QObject* parent = nullptr);

    QString filePath() const;

    // Reads the file again; emits reloaded() and changed() for every key whose value differs.
    void reload();

    bool contains(const QString& key) const;
    QStringList keys() const;
    // The stored value whatever its type.
    std::optional<Json> value(const QString& key) const;

    // Typed reads: nothing when the key is absent or holds another type (an integer
    // is accepted as a double).
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    bool getBool(const QString& key, bool fallback) const { return getBool(key).value_or(fallback); }
    qint64 getInt(const QString& key, qint64 fallback) const { return getInt(key).value_or(fallback); }
    QString getString(const QString& key, const QString& fallback) const { return getString(key).value_or(fallback); }

    // Writes answer whether the file was saved (inside a batch: whether it can be);
    // the value is kept in memory either way.
    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setString(const QString& key, const QString& value);
    bool setStringList(const QString& key, const QStringList& value);
    // True when the key was present and the file was saved.
    bool remove(const QString& key);
    bool clear();

    // Whether writes reach the file (false while an existing file cannot be read).
    bool isWritable() const;

    // Writes the file once for all the changes made while it lives (nested batches
    // write when the outermost one ends). Changes from other threads made meanwhile
    // are written with it.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now; answers whether the file was saved (true when nothing changed).
        bool commit();

    private:
        PreferenceStore* m_store;
        bool m_open = true;
    };

signals:
    void changed(const QString& key);
    void reloaded();

private:
    PreferenceStore(QString filePath, bool followDefault);
    struct FileState {
        Json values = Json::object();
        bool blocked = false; // the file exists but could not be read
    };
    bool setJson(const QString& key, Json value);
    // Writes the file now, or marks it dirty inside a batch.
    bool saveOrDeferLocked();
    bool saveLocked() const;
    static FileState readFile(const QString& path);

    mutable QReadWriteLock m_lock;
    QString m_filePath;
    bool m_followDefault = false;
    Json m_values = Json::object();
    bool m_blocked = false;
    int m_batchDepth = 0;
    bool m_dirty = false;
};
