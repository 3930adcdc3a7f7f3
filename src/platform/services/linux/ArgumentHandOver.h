#pragma once

#include "services/HandOverService.h"

// The hand-over service fed by the program: its own start arguments, and the
// arguments of each later start that handed over to it.
class ArgumentHandOver final : public HandOverService {
    Q_OBJECT
public:
    explicit ArgumentHandOver(const QStringList& startArguments, QObject* parent = nullptr);

    QStringList initialLinks() const override { return m_initialLinks; }

    // The arguments of a later start.
    void receive(const QStringList& arguments);

private:
    QStringList m_initialLinks;
};
