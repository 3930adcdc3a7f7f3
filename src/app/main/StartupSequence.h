#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One named step of a start-up sequence. An awaited step completes before the next
// starts; the others start and go on in the background.
template <typename Context>
struct StartupStep {
    QString name;
    bool awaited = true;
    std::function<QCoro::Task<>(Context&)> run;
};

// An ordered list of named steps, run one after the other. A failing awaited step
// ends the sequence with its error (the steps catch what they are meant to catch).
template <typename Context>
class StartupSequence {
public:
    StartupSequence& add(QString name, std::function<QCoro::Task<>(Context&)> run)
    {
        m_steps.append({std::move(name), true, std::move(run)});
        return *this;
    }
    StartupSequence& addBackground(QString name, std::function<QCoro::Task<>(Context&)> run)
    {
        m_steps.append({std::move(name), false, std::move(run)});
        return *this;
    }

    QStringList names() const
    {
        QStringList out;
        for (const auto& s : m_steps) {
            out << s.name;
        }
        return out;
    }

    // Runs every step; onStep hears each name as the step starts.
    QCoro::Task<> run(Context& context, std::function<void(const QString&)> onStep = {}) const
    {
        for (const auto& step : m_steps) {
            if (onStep) {
                onStep(step.name);
            }
            if (step.awaited) {
                co_await step.run(context);
            } else {
                detach(step.run(context));
            }
        }
    }

private:
    static void detach(QCoro::Task<> task)
    {
        [](QCoro::Task<> t) -> QCoro::Task<> {
            try {
                co_await std::move(t);
            } catch (...) {
                // Background steps report their own failures.
            }
        }(std::move(task));
    }

    QList<StartupStep<Context>> m_steps;
};
