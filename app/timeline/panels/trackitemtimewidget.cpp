/*
 * Shows the current item's start, end and duration in three time edits and turns a change in one
 * of them into a modification of the item. Data flows in through playheadChanged, which sets
 * ranges and then values, and out through the three slots, which all end in write. Both directions
 * ask the host for its current item each time, so no item pointer is kept here. The m_updating
 * flag keeps them apart: signals raised while the edits are being filled are dropped by write.
 */
#include "app/timeline/panels/trackitemtimewidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/panelhost.h"
#include "app/widgets/fieldrefresh.h"
#include "engine/model/timeline/trackitem.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>

#include <memory>

namespace TimeLine {

namespace {

// Builds one label and edit pair. The text arrives untranslated, marked by the caller with
// QT_TRANSLATE_NOOP, and is looked up here under the same context name; the two must match or the
// translation is not found.
QTimeEdit* addRow(QWidget* panel, QGridLayout* grid, int row, const char* labelName, const char* text,
                  const char* editName)
{
    auto* label = new QLabel(QCoreApplication::translate("TrackItemTimeWidget", text), panel);
    label->setObjectName(QLatin1String(labelName));
    auto* edit = new QTimeEdit(panel);
    edit->setObjectName(QLatin1String(editName));
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss:zzz"));
    edit->setTimeRange(QTime(0, 0), QTime(1, 0));
    // A typed time is one step when it is finished, not one per key.
    edit->setKeyboardTracking(false);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

TrackItemTimeWidget::TrackItemTimeWidget(const PanelHost* editor, ShowFileModel* model, QWidget* parent)
    : ParametersWidget(parent), m_editor(editor), m_model(model)
{
    setObjectName(QStringLiteral("TrackItemTimeWidget"));
    auto* grid = new QGridLayout(this);
    m_start = addRow(this, grid, 0, "labelStartTime", QT_TRANSLATE_NOOP("TrackItemTimeWidget", "Start Time"),
                     "timeEditStartTime");
    m_end = addRow(this, grid, 1, "labelEndTIme", QT_TRANSLATE_NOOP("TrackItemTimeWidget", "End Time"),
                   "timeEditEndTime");
    m_duration = addRow(this, grid, 2, "labelDuration", QT_TRANSLATE_NOOP("TrackItemTimeWidget", "Duration"),
                        "timeEditDuration");
    // The stretching spacers in column 2 and row 3 take the surplus room, which keeps the three
    // rows together at the top left.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    connect(m_start, &QTimeEdit::timeChanged, this, &TrackItemTimeWidget::startTimeChanged);
    connect(m_end, &QTimeEdit::timeChanged, this, &TrackItemTimeWidget::endTimeChanged);
    connect(m_duration, &QTimeEdit::timeChanged, this, &TrackItemTimeWidget::durationChanged);
}

// Whole milliseconds only: 1234567 microseconds become 00:00:01:234, and converting back gives
// 1234000. Holds for times below 24 hours, since QTime wraps at midnight.
QTime TrackItemTimeWidget::timeOfDay(int64_t microseconds)
{
    return QTime(0, 0).addMSecs(static_cast<int>(microseconds / 1000));
}

int64_t TrackItemTimeWidget::microseconds(const QTime& time)
{
    // Widened before multiplying, because one hour is already 3600000000 microseconds, more than a
    // 32-bit int holds.
    return static_cast<int64_t>(QTime(0, 0).msecsTo(time)) * 1000;
}

// The host always follows these with playheadChanged, which fills the edits.
void TrackItemTimeWidget::setItem(KX::ShowFileItem*) {}

void TrackItemTimeWidget::refresh() {}

void TrackItemTimeWidget::playheadChanged()
{
    auto* item = dynamic_cast<KX::TrackItem*>(m_editor ? m_editor->currentItem() : nullptr);
    if (!item) {
        for (QTimeEdit* edit : {m_start, m_end, m_duration})
            edit->setEnabled(false);
        return;
    }
    UpdatingScope updating(m_updating);
    const int64_t start = item->startTime();
    const int64_t end = item->endTime();
    int64_t low = 0;
    int64_t high = 0;
    // The ranges go first: an edit clamps a value to the range it has, and the previous range
    // (from before the item moved) could hold the new value back.
    // A field being typed in keeps its text and its range until Return, Tab or leaving it.
    if (item->freeRange(low, high)) {
        // The 1000 microseconds are one millisecond, the finest step the edits show, and keep
        // start below end. With a free range of 0 to 8 s and an item from 2 s to 5 s, start may
        // run from 0 to 4.999 s, end from 2.001 s to 8 s and duration from 0.001 s to 6 s.
        if (!FieldRefresh::isBeingEdited(m_start))
            m_start->setTimeRange(timeOfDay(low), timeOfDay(end - 1000));
        if (!FieldRefresh::isBeingEdited(m_end))
            m_end->setTimeRange(timeOfDay(start + 1000), timeOfDay(high));
        if (!FieldRefresh::isBeingEdited(m_duration))
            m_duration->setTimeRange(timeOfDay(1000), timeOfDay(high - start));
    }
    FieldRefresh::setTime(m_start, timeOfDay(start));
    FieldRefresh::setTime(m_end, timeOfDay(end));
    FieldRefresh::setTime(m_duration, timeOfDay(end - start));
}

void TrackItemTimeWidget::startTimeChanged(QTime time)
{
    write(Field::Start, time);
}

void TrackItemTimeWidget::endTimeChanged(QTime time)
{
    write(Field::End, time);
}

void TrackItemTimeWidget::durationChanged(QTime time)
{
    write(Field::Duration, time);
}

void TrackItemTimeWidget::write(Field field, const QTime& time)
{
    // Stops the values set by playheadChanged from coming back as edits of the item.
    if (m_updating || !m_editor || !m_model)
        return;
    auto* item = dynamic_cast<KX::TrackItem*>(m_editor->currentItem());
    if (!item)
        return;
    // A duration is stored as a new end with the start left alone: start 2 s and duration 3 s give
    // end 5 s. That is why the check below compares both End and Duration with the item's end
    // time.
    const int64_t value = field == Field::Duration ? item->startTime() + microseconds(time) : microseconds(time);
    // An unchanged time must not leave an empty undo step.
    if (value == (field == Field::Start ? item->startTime() : item->endTime()))
        return;
    // The live item is only read here; the new time goes into a clone, which the model receives
    // together with the item it is to change.
    std::unique_ptr<KX::TrackItem> copy(dynamic_cast<KX::TrackItem*>(item->clone()));
    if (!copy)
        return;
    QString text;
    switch (field) {
    case Field::Start:
        copy->setStartTime(value);
        text = tr("Change Start Time");
        break;
    case Field::End:
        copy->setEndTime(value);
        text = tr("Change End Time");
        break;
    case Field::Duration:
        // Same write as for End; only the text of the step differs.
        copy->setEndTime(value);
        text = tr("Change Duration");
        break;
    }
    // release gives up the clone, so copy is null from here on and no longer deletes it.
    m_model->modifyItem(item, copy.release(), true, text);
}

} // namespace TimeLine
