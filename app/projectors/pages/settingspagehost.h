#pragma once

#include <QObject>

#include <array>
#include <cstdint>

class QLayout;
class QModelIndex;
class QWidget;
class ShowFileModel;

namespace KX {
class ShowFileItem;
}

namespace Settings {

class SettingsPage;
class SettingsPageListener;

// The pages the projector setup window shows, one row each in pageTable().
enum class PageKind { Geometry, Attenuation, ColorMapping, Curves, Scanning, Universes, Projector };

constexpr int PageKindCount = 7;

// The page area of the projector setup window: at most one page, built for the engine object
// the user picked, replaced by the next pick and deleted before its object leaves the show tree.
// Main thread only.
class SettingsPageHost : public QObject
{
    Q_OBJECT

  public:
    // A new page for the object, parented to the page area, its signals connected to the
    // listener; `model` is the watched show model (may be null).
    using Factory = SettingsPage* (*)(QWidget* parent, KX::ShowFileItem* item,
                                      SettingsPageListener& listener, ShowFileModel* model);
    struct PageRow
    {
        PageKind kind;
        // The projector's child the page edits, found by type id; 0: the projector itself
        // (device page) or, for the geometry page, the mapping found by bus name.
        uint32_t childTypeId;
        // Null while the page is not built: picking it leaves the page area empty.
        Factory factory;
    };
    static const std::array<PageRow, PageKindCount>& pageTable();
    static const PageRow& pageRow(PageKind kind);
    static bool isBuilt(PageKind kind);
    // The object a page of that kind edits for a projector (by the row's type id); the
    // projector itself for the device page; null when the projector lacks that child. Not for
    // the geometry page, whose object depends on the bus.
    static KX::ShowFileItem* projectorChild(PageKind kind, KX::ShowFileItem* projector);

    // Pages are parented to `area` and added to its layout. Neither is owned.
    SettingsPageHost(QWidget* area, SettingsPageListener& listener, QObject* parent = nullptr);
    ~SettingsPageHost() override;

    // Drops the current page whenever its object, or an item above it, is about to leave the
    // model's tree, and has it show its object again after every undo and redo of the
    // projectors' stack.
    void watch(ShowFileModel* model);

    SettingsPage* currentPage() const { return m_page; }
    // The object the current page edits, or null.
    KX::ShowFileItem* currentItem() const;
    // Deletes the current page (its destructor may still call the listener).
    void clear();
    // Deletes the current page, then builds the page of that kind for the object; false, with
    // the area left empty, for a null object or a page that is not built.
    bool show(PageKind kind, KX::ShowFileItem* object);
    // Deletes the current page and shows this one, made for the page area, in its place.
    void install(SettingsPage* page);

  private:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

    QWidget* m_area;
    SettingsPageListener& m_listener;
    ShowFileModel* m_model = nullptr;
    SettingsPage* m_page = nullptr;
    // Set by an undo or redo under way; the stack's index change after it reloads the page.
    bool m_undoRunning = false;
};

} // namespace Settings
