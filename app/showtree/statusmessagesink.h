#pragma once

class QString;

// A window whose status line is not its status bar's own message area (a permanent label holds
// it): it takes passing messages itself. StatusNotice looks for it first.
class StatusMessageSink
{
  public:
    virtual ~StatusMessageSink() = default;
    virtual void showStatusMessage(const QString& text) = 0;
};
