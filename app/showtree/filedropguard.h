#pragma once

#include <QObject>

class QAbstractItemView;

// Watches a list over the show tree model for files dragged onto it: files that neither the item
// under the pointer nor the list's folder takes are refused while they hover, and the status line
// says why. Objects and colours are left to the list and the model's rules. A child of the list.
class FileDropGuard : public QObject
{
  public:
    static void watch(QAbstractItemView* list);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FileDropGuard(QAbstractItemView* list);

    QAbstractItemView* m_list;
    // The list's viewport, which the filter watches.
    QObject* m_viewport;
};
