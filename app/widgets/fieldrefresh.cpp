#include "app/widgets/fieldrefresh.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Whether the text is what the box shows for its value (QSpinBox keeps its formatting
// protected; its default one is the locale's number, without group separators unless shown).
bool showsValue(const QDoubleSpinBox* box)
{
    if (!box->specialValueText().isEmpty() && box->value() == box->minimum())
        return box->text() == box->specialValueText();
    return box->cleanText() == box->textFromValue(box->value()).trimmed();
}

bool showsValue(const QSpinBox* box)
{
    if (!box->specialValueText().isEmpty() && box->value() == box->minimum())
        return box->text() == box->specialValueText();
    QString shown = box->displayIntegerBase() == 10 ? box->locale().toString(box->value())
                                                    : QString::number(box->value(), box->displayIntegerBase());
    if (!box->isGroupSeparatorShown())
        shown.remove(box->locale().groupSeparator());
    return box->cleanText() == shown.trimmed();
}

} // namespace

bool FieldRefresh::isBeingEdited(const QDoubleSpinBox* box)
{
    return box && box->hasFocus() && !showsValue(box);
}

bool FieldRefresh::isBeingEdited(const QSpinBox* box)
{
    return box && box->hasFocus() && !showsValue(box);
}

bool FieldRefresh::isBeingEdited(const QDateTimeEdit* edit)
{
    return edit && edit->hasFocus() && edit->text() != edit->locale().toString(edit->dateTime(), edit->displayFormat());
}

bool FieldRefresh::isBeingEdited(const QLineEdit* edit)
{
    return edit && edit->hasFocus() && edit->isModified();
}

void FieldRefresh::setValue(QDoubleSpinBox* box, double value)
{
    if (box && !isBeingEdited(box))
        box->setValue(value);
}

void FieldRefresh::setValue(QSpinBox* box, int value)
{
    if (box && !isBeingEdited(box))
        box->setValue(value);
}

void FieldRefresh::setTime(QDateTimeEdit* edit, const QTime& time)
{
    if (edit && !isBeingEdited(edit))
        edit->setTime(time);
}

void FieldRefresh::setText(QLineEdit* edit, const QString& text)
{
    if (edit && !isBeingEdited(edit))
        edit->setText(text);
}
