#pragma once

#include <QString>

class ShowFileModel;

namespace KX {
class ShowFileItem;
} // namespace KX

// Every laser font the program finds, as one animation folder (owned by the caller): the
// built-in fonts, then those of the application's fonts folder, then the user's, each set by file
// name. A font is named after its file up to the first dot; equal names are kept apart. Files in
// the two folders are loaded through `model` (which reports unreadable ones); without a model
// only the built-in fonts are read.
KX::ShowFileItem* loadLaserFontLibrary(bool builtInOnly, ShowFileModel* model);

// The folders, in the order their fonts are listed.
struct LaserFontFolders
{
    QString builtIn, application, user;
};
KX::ShowFileItem* loadLaserFontLibrary(bool builtInOnly, ShowFileModel* model, const LaserFontFolders& folders);

// Where the built-in, the application's and the user's fonts are looked for.
QString builtInLaserFontFolder();
QString applicationLaserFontFolder();
QString userLaserFontFolder();
