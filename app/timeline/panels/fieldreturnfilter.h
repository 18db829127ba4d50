#pragma once

#include <QObject>

class QWidget;

namespace TimeLine {

// Return and Enter in a field of a panel confirm the field: the window's shortcuts never see
// them (the timeline window plays on Return). Main thread only.
class FieldReturnFilter : public QObject
{
    Q_OBJECT

  public:
    // Watches every field of the panel (spin boxes, time fields, line edits, editable lists, text
    // boxes) that exists now; a second call adds those made since.
    static void install(QWidget* panel);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};

} // namespace TimeLine
