#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>

class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

class CompositionController;

// The two source collections of a composition, its "Animations" and its "Patterns": loading a
// whole collection from a file, saving it to one, replacing it by the user's default or the
// built-in one, saving it as the user's default, and the default a new composition starts with.
// Each replacement is one undo step on the collection's stack. A file whose object is not a
// collection of the side's kind is refused with "Could not read file!".
//
// Main thread. The model, the prompt, the controller and the settings are not owned and outlive
// this object; boxes sit over `dialogParent`.
class Collections
{
    Q_DECLARE_TR_FUNCTIONS(TimeLine::TimeLineEditor)

  public:
    enum class Side { Animations, Patterns };

    Collections(ShowFileModel& model, UserPrompt& prompt, QWidget* dialogParent, CompositionController& controller,
                QSettings& settings);

    // The folder of the per-user data: the first standard application data location, else the
    // home folder followed by "/." and the application name.
    static QString userDataFolder();
    // "defaults/default.kac" or "defaults/default.kpc" in it.
    static QString userDefaultPath(Side side);
    // The built-in collection for the "language" setting, or the one for every language.
    QString builtInDefaultPath(Side side) const;
    // The collection class's type id and its document kind.
    static uint32_t typeOf(Side side);

    // A new detached collection owned by the caller: the user's default file when there is one,
    // else the built-in resource. Empty and unnamed when the user's file cannot be read.
    std::unique_ptr<KX::ShowFileItem> defaultCollection(Side side);

    // The operations of the Animations and Patterns menus on the collection shown (null: none).
    void loadCollection(Side side, KX::ShowFileItem* collection);
    void saveCollectionAs(Side side, KX::ShowFileItem* collection);
    // One undo step that makes the collection a copy of `source`, named as the side's folder.
    void setTo(Side side, KX::ShowFileItem* collection, const KX::ShowFileItem& source);
    void setToDefault(Side side, KX::ShowFileItem* collection);
    // Writes the collection over the user's default file; the folder is made first.
    // True when the default collection was written.
    bool saveAsDefault(Side side, KX::ShowFileItem* collection);

  private:
    ShowFileModel& m_model;
    UserPrompt& m_prompt;
    QWidget* m_dialogParent;
    CompositionController& m_controller;
    QSettings& m_settings;
};

} // namespace TimeLine
