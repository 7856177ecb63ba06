#pragma once
// Posts toasts over the match ("Your rival left", "Connection lost"), each from the toast template.
#include <string>

#include "util/Singleton.h"

namespace stel {

class InGameNotification;

class InGameNotificationManager : public Singleton<InGameNotificationManager> {
public:
    static constexpr const char* kRivalLeft = "Your rival left";
    static constexpr const char* kConnectionLost = "Connection lost";

    Ref<GameObject> m_NotificationTemplate;  // carries an InGameNotification

    InGameNotification* Notify(const std::string& message);
};

}  // namespace stel
