#pragma once

#include <QListView>

namespace AnimationEditor {

// The list view of the editor's docks (frames, palette colours, gradients).
class FilteredListView : public QListView
{
    Q_OBJECT

  public:
    explicit FilteredListView(QWidget* parent = nullptr) : QListView(parent) {}
};

} // namespace AnimationEditor
