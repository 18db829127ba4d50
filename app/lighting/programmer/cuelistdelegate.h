#pragma once

#include <QStyledItemDelegate>

// Numbers the rows of the programmer's cue list: "2 Intro" for a named cue, "3" for an unnamed
// one (whose display text is the model's "#index").
class CueListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit CueListDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The text a row shows.
    static QString rowText(int row, const QString& text);
};
