#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <QTime>

#include <cstdint>

class QTimeEdit;

namespace TimeLine {

class PanelHost;

// The last tab of every clip and effect: its start, end and duration as three time edits, each
// limited to the gap the item may occupy on its track. Works on the host's current item; every
// change is one undo step made on a copy.
class TrackItemTimeWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    TrackItemTimeWidget(const PanelHost* editor, ShowFileModel* model, QWidget* parent = nullptr);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    QTimeEdit* startEdit() const { return m_start; }
    QTimeEdit* endEdit() const { return m_end; }
    QTimeEdit* durationEdit() const { return m_duration; }

    // Microseconds as a time of day from midnight, truncated to milliseconds, and back.
    static QTime timeOfDay(int64_t microseconds);
    static int64_t microseconds(const QTime& time);

  public slots:
    void startTimeChanged(QTime time);
    void endTimeChanged(QTime time);
    void durationChanged(QTime time);

  private:
    enum class Field { Start, End, Duration };
    void write(Field field, const QTime& time);

    const PanelHost* m_editor;
    ShowFileModel* m_model;
    bool m_updating = false;
    QTimeEdit* m_start = nullptr;
    QTimeEdit* m_end = nullptr;
    QTimeEdit* m_duration = nullptr;
};

} // namespace TimeLine
