#pragma once
// A heading and a body of text announced over the match; hidden until shown.
#include <string>

#include "util/Singleton.h"

namespace stel {

class Text;

class AnnouncerModal : public Singleton<AnnouncerModal> {
public:
    Ref<Text> m_Body;
    Ref<Text> m_Heading;

    void Awake() override;
    void Show(const std::string& heading, const std::string& body);
    void Hide();
};

}  // namespace stel
