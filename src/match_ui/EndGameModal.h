#pragma once
// The end-of-match modal: a title and a continue button that completes the game and closes.
#include <string>
#include <vector>

#include "match_ui/LeaderboardElement.h"
#include "match_ui/Modal.h"

namespace stel {

class Button;
class Text;

class EndGameModal : public Modal {
public:
    Ref<Button> m_ContinueButton;
    Ref<Text> m_TitleTextbox;

    void Show() override;
    virtual void SetEndMessage(const std::string&) {}
    virtual void setLeadeBoarList(std::vector<LeaderboardElement>) {}
    void OnContinueClick();
    virtual void CompleteGame() {}
    void SetTitleText(const std::string& title);
};

}  // namespace stel
