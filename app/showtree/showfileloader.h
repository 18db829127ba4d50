#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace KX {
class ShowFileItem;
}

// What a load gave: the new detached object (owned; null when nothing was loaded), the parts of
// the file it left out, and the messages the loader has for the user, which the caller shows.
struct ShowFileLoad
{
    enum class MessageKind {
        FileCheck, // the file is missing, no regular file or unreadable; callers may stay quiet
        Reader,    // a reader refused the file
        Loss,      // the object came without parts of the file; a save of it would lose them
    };
    struct Message
    {
        MessageKind kind;
        QString title;
        QString text;
    };

    std::unique_ptr<KX::ShowFileItem> item;
    // Blocks of the file that made nothing (unknown types, data passed over unread, objects after
    // the first).
    uint64_t skippedBlocks = 0;
    // Stored values outside the range their editor allows, replaced on read by the default or
    // the nearest bound, and the names of the first few fields they were in.
    uint64_t correctedValues = 0;
    QStringList correctedFields;
    // Why objects of the file were refused (counts beyond their domain), translated.
    QStringList refusals;
    std::vector<Message> messages;
};

// Turns any supported file into a new, detached show object by the file's suffix: the program's
// own containers (the first object), the foreign frame formats through the engine's import
// dispatch, palettes and gradients. Touches no model and shows nothing itself.
class ShowFileLoader
{
  public:
    static ShowFileLoad load(const QString& path);

    // Whether a file of that suffix (as fileSuffix gives it) may be dropped on an object of that
    // type; reads nothing from disk.
    static bool acceptsFileSuffix(const QString& suffix, uint32_t typeId);
    // The suffix the loader dispatches on and the name imported objects get: the engine's
    // import naming (foreignFileSuffix, foreignFileBaseName).
    static QString fileSuffix(const QString& fileName);
    static QString fileBaseName(const QString& fileName);

    // The message that tells which file lost how much; also for loads that do not come through
    // load() (setups, payloads).
    static ShowFileLoad::Message lossMessage(const QString& what, uint64_t skippedBlocks);
    // The message that tells which file held how many values out of range and in which fields.
    static ShowFileLoad::Message correctionMessage(const QString& what, uint64_t correctedValues,
                                                   const QStringList& fields);
    // The message that tells which file held objects refused on read, and why.
    static ShowFileLoad::Message refusalMessage(const QString& what, const QStringList& reasons);
    // A count as the plural forms of a translated text take it (Qt's %n is an int).
    static int pluralCount(uint64_t count);
};
