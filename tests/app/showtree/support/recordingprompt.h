#pragma once

// A scripted prompt for the tests of app/showtree: records every message it is shown and answers
// colour dialogs from a queue (cancelled when the queue is empty).

#include "app/showtree/userprompt.h"

#include <QColor>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace KXShowTreeTest {

class RecordingPrompt : public UserPrompt
{
  public:
    struct Message
    {
        QString title;
        QString text;
    };

    void critical(const QString& title, const QString& text) override
    {
        messages.push_back({title, text});
        // What else happens while a modal box is up (its event loop runs), when a test says.
        if (whileShown)
            whileShown();
    }
    QColor chooseColor(const QColor& initial) override
    {
        offered.push_back(initial);
        if (colours.empty())
            return QColor();
        const QColor next = colours.front();
        colours.pop_front();
        return next;
    }

    std::vector<Message> messages;
    std::function<void()> whileShown;
    std::deque<QColor> colours;
    std::vector<QColor> offered;
};

} // namespace KXShowTreeTest
