#pragma once

#include <QCoreApplication>
#include <QModelIndexList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QImage;
class QPrinter;
class QWidget;
class ShowFileModel;

namespace KX {
class ColorPalette;
class Frame;
class GradientCollection;
class Sequence;
class ShowFileItem;
class VectorObject;
} // namespace KX

class ShellServices;

namespace AnimationEditor {

// The rules behind the editor's file, palette, background-image and raster commands, apart from
// the window so that they are checked without dialogs.

// The import dialogs' filters, translated, in the order the dialogs list them.
QStringList animationImportFilters();
QStringList paletteImportFilters();
// The four formats a palette is exported to, in the order of `PaletteExportFormat`.
QStringList paletteExportFilters();
enum class PaletteExportFormat { Rgb, Pal, ColorBuffer, HeScan };
// The file suffix of each export format, without the dot.
QString paletteExportSuffix(int format);
// The first filter naming the remembered file's complete suffix (lower case), else empty.
QString preselectedFilter(const QStringList& filters, const QString& remembered);
// What an import remembers: the file's absolute folder, "/A." and its complete suffix, so that
// one value carries both the folder and the last format.
QString rememberedImportPath(const QString& path);

// One step through a numbered image sequence: the name of the picture `offset` places on from
// `path` (shot0099.png +1 is shot0100.png), or empty when the base name (up to its first dot)
// ends in no digit or the number would fall below 0. `shownName` gets the new file name.
QString sequenceStepPath(const QString& path, int offset, QString* shownName = nullptr);
// Width over height of a picture, clamped to 0.1..10; a 720 by 576 picture has PAL's
// non-square pixels and counts as 768 wide.
double imageAspectRatio(int width, int height);

// The frame units a raster covers for an animation of the aspect ratio (width over height).
QSizeF rasterExtent(double aspect);
// One open path per pixel row of `pixels` (row 0 lowest), a node per pixel in its colour; odd
// rows run right to left unless `uniDirectional`.
std::unique_ptr<KX::VectorObject> rasterObject(const QImage& pixels, const QSizeF& extent, bool uniDirectional);


// The editor's animation file commands (new, open, import, save, clear, print) and the file each
// animation was opened from or saved to. Its texts stay those of the window.
class AnimationEditorFiles : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(AnimationEditor::AnimationEditor)

  public:
    // What the file commands take from the window.
    class Host
    {
      public:
        virtual ~Host() = default;
        virtual QWidget* dialogParent() = 0;
        // The animation the frame list shows; null when none.
        virtual KX::Sequence* shownAnimation() const = 0;
        virtual KX::Frame* currentFrame() const = 0;
        virtual bool askSave() = 0;
        virtual std::unique_ptr<KX::ColorPalette> defaultPalette() = 0;
        virtual std::unique_ptr<KX::GradientCollection> defaultGradients() = 0;
        virtual void openSequence(const QModelIndex& index) = 0;
        // True when the edit commands act on the frame list; `selected` then gets its selection.
        virtual bool frameListTargeted(QModelIndexList& selected) const = 0;
    };

    // Both outlive the commands.
    AnimationEditorFiles(ShellServices& services, Host& host);

    // Follows the model's removals and resets, so that no file stays with a removed animation.
    void trackModel(ShowFileModel* model);

    void fileNew();
    void fileOpen();
    void fileImport();
    bool fileSave() { return fileSave(false); }
    bool fileSave(bool ask);
    bool fileSaveAs() { return fileSave(true); }
    void clearFrame();
    void print(QPrinter* printer);
    void filePrint();
    // The file the shown animation was opened from or last saved to; empty when it has none.
    QString animationFileName() const;
    // The import dialog started on the remembered folder and format; empty when cancelled or
    // when the file chosen is not there (told under `errorTitle`).
    QString askImportPath(const QString& key, const QStringList& filters, const QString& caption,
                          const QString& errorTitle);

  private:
    void forgetRemovedAnimationFiles(const QModelIndex& parent, int first, int last);
    // Asks for an animation title that no other child of the collection carries; empty when
    // the dialog is cancelled or emptied.
    QString askAnimationTitle(KX::ShowFileItem* collection, QString proposal, const QString& caption,
                              const QString& label, const QString& takenText);
    // The item's name when no other animation carries it, else one the user chose; empty when
    // the question was cancelled.
    QString freeAnimationTitle(KX::ShowFileItem* collection, const KX::ShowFileItem& item, const QString& label,
                               const QString& takenText);
    // Appends the animation (taken over) to the collection as one step and shows it.
    KX::ShowFileItem* addAnimation(KX::ShowFileItem* collection, KX::ShowFileItem* animation, const QString& text);

    ShellServices& m_services;
    Host& m_host;
    QString m_lastSaveFile;
    // The file of each animation opened from or saved to one; Save without a dialog writes only
    // there, so that it never puts one animation into another's file.
    std::map<const KX::ShowFileItem*, QString> m_animationFiles;
};

} // namespace AnimationEditor
