/*
 * Copies the toast template under this object, activates the copy and writes the message into it;
 * the result is null without a template or its component.
 */
#include "match_ui/InGameNotificationManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match_ui/InGameNotification.h"

namespace stel {

InGameNotification* InGameNotificationManager::Notify(const std::string& message) {
    if (!m_NotificationTemplate) return nullptr;
    GameObject* obj = GameObject::Instantiate(m_NotificationTemplate.get(), transform());
    obj->SetActive(true);
    auto* toast = obj->GetComponent<InGameNotification>();
    if (toast && toast->m_NotificationText) toast->m_NotificationText->text = message;
    return toast;
}

}  // namespace stel
