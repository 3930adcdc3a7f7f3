#pragma once

#include <QString>

#include <memory>
#include <optional>

// Where usage features are reported: the telemetry writer registers itself at start-up.
// Without one, events go nowhere (telemetry is optional; nothing depends on it).
class FeatureEventPort {
public:
    virtual ~FeatureEventPort() = default;

    struct FeatureEvent {
        QString type; // the member name of the feature event type
        std::optional<QString> featureSubtype;
        std::optional<QString> featureSubtype2;
        std::optional<QString> featureSubtype3;
        std::optional<QString> featureSubtype4;
        std::optional<QString> featureSubtype5;
    };
    virtual void writeFeatureEvent(const FeatureEvent& event) = 0;

    static void set(std::shared_ptr<FeatureEventPort> port);
    static std::shared_ptr<FeatureEventPort> get();
};
