// The alert queue shared by the platforms.
#include "engine/alerts.hpp"

#include <utility>

namespace eng {

void AlertQueue::push(std::string title, std::string message, std::vector<std::string> buttons,
                      std::function<void(int)> done, int cancel) {
    if (buttons.empty()) buttons.push_back("OK");
    alerts_.push_back({std::move(title), std::move(message), std::move(buttons), std::move(done), cancel});
    showFront();
}

void AlertQueue::setView(AlertView* view) {
    if (view_) view_->pressed = nullptr;  // the old view may be on its way out: it is not touched otherwise
    view_ = view;
    shown_ = false;
    if (view_) view_->pressed = [this](int button) { answer(button); };
    showFront();
}

void AlertQueue::showFront() {
    if (shown_ || !view_ || alerts_.empty()) return;
    shown_ = true;
    const Alert& a = alerts_.front();
    view_->show(a.title, a.message, a.buttons);
}

bool AlertQueue::answer(int button) {
    if (alerts_.empty() || button < 1 || button > int(alerts_.front().buttons.size())) return false;
    // off the queue and off the screen first: the answer may open the next alert
    auto done = std::move(alerts_.front().done);
    alerts_.pop_front();
    if (shown_ && view_) view_->hide();
    shown_ = false;
    if (done) done(button);
    showFront();
    return true;
}

}  // namespace eng
