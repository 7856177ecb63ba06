#include "match_ui/EndGameModal.h"

#include "engine/ui/Text.h"

namespace stel {

// Our canvases always draw over the cameras, so showing needs no camera of its own.
void EndGameModal::Show() {
    Modal::Show();
}

void EndGameModal::OnContinueClick() {
    CompleteGame();
    CloseModal();
}

void EndGameModal::SetTitleText(const std::string& title) {
    if (m_TitleTextbox) m_TitleTextbox->text = title;
}

}  // namespace stel
