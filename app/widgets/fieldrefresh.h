#pragma once

class QDateTimeEdit;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QString;
class QTime;

// Fills a field from the document unless the user is typing into it: a refresh (a playhead
// tick, a seek, time code, another window's change) never overwrites text that has the focus
// and is not confirmed yet. Return, Tab or leaving the field confirms it; the next refresh
// after that fills the field again. Each setter sends what the field's own setter sends.
class FieldRefresh
{
  public:
    // Focused, with text that is not what its value shows.
    static bool isBeingEdited(const QDoubleSpinBox* box);
    static bool isBeingEdited(const QSpinBox* box);
    static bool isBeingEdited(const QDateTimeEdit* edit);
    // Focused, with text typed since it was last set.
    static bool isBeingEdited(const QLineEdit* edit);

    static void setValue(QDoubleSpinBox* box, double value);
    static void setValue(QSpinBox* box, int value);
    static void setTime(QDateTimeEdit* edit, const QTime& time);
    static void setText(QLineEdit* edit, const QString& text);
};
