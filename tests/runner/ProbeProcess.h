#pragma once

#include "core/Json.h"

#include "support/Async.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <optional>
#include <string>
#include <vector>

// A test program's JSON lines as they arrive (the runner's probe unless named).
class Probe {
public:
    Probe(const QProcessEnvironment& env, const QStringList& arguments,
          const QString& program = QStringLiteral(QUENDUVAR_BIN_DIR "/runner_probe"))
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(program, arguments);
    }
    ~Probe()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The first line not taken yet whose "event" is the given one (any line when empty).
    std::optional<Json> next(const std::string& event = {}, int timeoutMs = 20000)
    {
        std::optional<Json> found;
        waitUntil(
            [&] {
                while (m_process.canReadLine()) {
                    const QByteArray line = m_process.readLine();
                    Json value = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
                    if (value.is_object()) {
                        m_lines.push_back(std::move(value));
                    }
                }
                for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
                    if (event.empty() || it->value("event", "") == event) {
                        found = std::move(*it);
                        m_lines.erase(it);
                        return true;
                    }
                }
                m_process.waitForReadyRead(20);
                return m_process.state() == QProcess::NotRunning && !m_process.canReadLine();
            },
            timeoutMs);
        return found;
    }
    void send(const QByteArray& command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(1000);
    }
    QProcess& process() { return m_process; }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    std::vector<Json> m_lines;
};
