// Alerts drawn by the game in its own style, and the queue that both platforms keep of them.
//
// The seam: the platform owns the alerts and their answers (`Platform::alert` queues one, the
// platform answers it), the game owns their look. At start-up the game hands the platform an
// `AlertView`, its own alert screen; the platform shows the oldest unanswered alert through it
// and hears from it which button the player pressed. The desktop shows every alert this way,
// since a system message box may be missing (it needs fonts a plain desktop may lack) and an
// answer must never be made up for the player; the headless platform shows it too, so that a
// shot shows what the window shows, and its caller may still answer it as before.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class AlertView {
public:
    virtual ~AlertView() = default;
    // Puts the alert on the screen, over everything; buttons are numbered from 1, left to right.
    virtual void show(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons) = 0;
    virtual void hide() = 0;
    // Set by the platform: the view calls it when the player presses button N.
    std::function<void(int button)> pressed;
};

class AlertQueue {
public:
    struct Alert {
        std::string title, message;
        std::vector<std::string> buttons;  // never empty: an alert without buttons gets "OK"
        std::function<void(int)> done;
        int cancel = 1;  // the button Escape presses, 0 for none
    };

    void push(std::string title, std::string message, std::vector<std::string> buttons, std::function<void(int)> done,
              int cancel = 1);
    // The view that shows the open alert from now on (null: none); an alert already waiting
    // shows at once. A view that goes away sets null first.
    void setView(AlertView* view);
    const Alert* open() const { return alerts_.empty() ? nullptr : &alerts_.front(); }
    size_t waiting() const { return alerts_.size(); }
    // Presses button N (from 1) of the open alert: it leaves the screen, its handler runs, the
    // next alert shows. False when there is none or no such button.
    bool answer(int button);
    // The keys of a desktop: Enter presses the last button (the one that goes ahead: "Yes",
    // "Ok"), Escape the one that keeps things as they are: the first ("No") unless the alert
    // named another, or none.
    bool answerDefault() { return answer(open() ? int(open()->buttons.size()) : 0); }
    bool answerCancel() { return answer(open() ? open()->cancel : 0); }

private:
    void showFront();
    std::deque<Alert> alerts_;
    AlertView* view_ = nullptr;
    bool shown_ = false;  // the open alert is on the view
};

}  // namespace eng
