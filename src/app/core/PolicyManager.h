#pragma once

#include "core/Policies.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// Group policies, read once per start and answered from memory afterwards.
// A policy set on the machine wins over the same policy set for the user.
class PolicyManager {
public:
    using PolicyValue = std::variant<bool, qint64>;

    static inline const QString kPolicyKeyPath = QStringLiteral("Software\\Policies\\Quenduvar\\Atelion");

    static PolicyManager& instance();

    // Reads every policy, in order, into the value map.
    QCoro::Task<> loadAllPolicies();
    // "bool": true exactly for the texts "1" and "true"; "int": the text as an
    // integer, 0 when missing or not a number.
    QCoro::Task<PolicyValue> isPolicyEnabled(Policies policy);
    // The raw value as text: machine first, then user; nothing when unset or unreadable.
    QCoro::Task<std::optional<QString>> readPolicyValue(Policies policy);

    // Writes "Atelion.admx" and "Atelion.adml" into <folder> (default: "Policies" next
    // to the program). Answers false on failure, which is logged and otherwise harmless.
    QCoro::Task<bool> generateWindowsPoliciesFiles(QString folder = QString());
    static QString buildAdmx();
    static QString buildAdml();

    // The loaded value; nothing before loading.
    std::optional<PolicyValue> value(Policies policy) const;
    // Boolean policies: their value; integer policies: set when above 0.
    bool isSet(Policies policy) const;
    // The loaded integer of a numeric policy (0 when unset).
    qint64 intValue(Policies policy) const;

    // Whether the forceWindowsHello policy takes effect. Windows Hello does not exist
    // here, so a machine that sets the policy must not be locked out: the policy then
    // forces no lock method at all (the user's own lock settings stay in force).
    bool isForceWindowsHelloEffective() const;
    static void setWindowsHelloAvailableProbe(std::function<bool()> probe);

    // Forgets the loaded values (tests).
    void resetForTests();

private:
    PolicyManager() = default;
    std::optional<QString> readWindowsPolicy(const QString& key) const;

    QMap<Policies, PolicyValue> m_values;
};
