#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Which of the control kit's three avatar views stands for a vault, a user or an
// account, with the options it receives.
enum class AvatarKind { account, server, cloud };

struct AvatarOptions {
    std::optional<QString> avatarCircleValue;
    // The vault, user or account, or a user name / e-mail text with isGravatar.
    QVariant avatarEntity;
    bool isMakerAccount = false; // the entity is a maker account
    bool enabled = true;
    double fontSize = 12;
    std::optional<bool> isAppOstrel; // absent: from the services bundle
    bool isGravatar = false;
    bool isPamVault = false;
    bool isSystemVault = false;
    bool isUserVault = false;
    double radius = 20;
    bool showBadge = false;
    bool showTooltip = false;
    double size = 32;
};

// The avatar view chosen and what it is given; options a view does not take are left
// at their defaults.
struct AvatarChoice {
    AvatarKind kind;
    AvatarOptions options;
    bool badge = false;
};

class AvatarService {
public:
    // Throws std::logic_error("RefHolder not initialized") when the server/cloud flag is
    // not given and no state container exists yet.
    static AvatarChoice getAvatarCircle(const AvatarOptions& options);
};
