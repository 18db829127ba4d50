#pragma once

// The animation editor window on the offscreen platform (the widget tests' one application
// object, settings in test mode) over fakes of the controller's services: a show tree with one
// show and its animation collection, a settings store in a temporary folder and a scripted prompt.

#include "tests/app/timeline/support/guienvironment.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/fakeshellservices.h"
#include "tests/support/recordingprompt.h"

#include "app/animationeditor/animationeditor.h"
#include "app/shell/containerkeys.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KXAnimationEditorTest {

inline QString screenshotPath(const QString& name)
{
    QDir dir(QDir::current());
    dir.mkpath(QStringLiteral("animationeditor-screenshots"));
    return dir.filePath(QStringLiteral("animationeditor-screenshots/") + name + QStringLiteral(".png"));
}

// The window's services: the shell's fake, with the documents written and read as the program
// writes and reads them.
class FakeServices : public KXTest::FakeShellServices
{
  public:
    FakeServices(ShowFileModel* model, KX::ShowFileItem* collection, const QString& settingsPath)
        : FakeShellServices(model, settingsPath, collection)
    {
        // The program's shared icons come with the timeline editor, which these tests leave out.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
        other.setText(QStringLiteral("Timeline Editor"));
    }

    // As the controller's: the dialog's answer from the prompt, the document written in its
    // kind's container; the open reads through the model's loader and refuses other kinds.
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& fileName, bool ask, QWidget*) override
    {
        saves.push_back({QString::fromStdString(item->name()), fileName, ask});
        QString name = fileName;
        if (name.isEmpty() || ask) {
            name = userPrompt.saveFileName(nullptr, QStringLiteral("Save"), fileName, QString());
            if (name.isEmpty())
                return false;
        }
        if (!writeDocument(*item, kind, name))
            return false;
        fileName = name;
        return true;
    }
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& fileName, QWidget*) override
    {
        const QString name = userPrompt.openFileName(nullptr, QStringLiteral("Open"), fileName, QString());
        if (name.isEmpty())
            return nullptr;
        std::unique_ptr<KX::ShowFileItem> item(model()->loadFile(name, true));
        if (!item || uint32_t(item->typeId()) != kind) {
            userPrompt.critical(nullptr, QStringLiteral("Error loading"), QStringLiteral("Could not read file!"));
            return nullptr;
        }
        fileName = QFileInfo(name).canonicalFilePath();
        return item.release();
    }
    // The item as a document of the kind, as the program writes one.
    static bool writeDocument(const KX::ShowFileItem& item, uint32_t kind, const QString& path)
    {
        QString folderKey, defaultFolder, label, extension;
        std::string magic;
        uint32_t stored = kind;
        if (!VantorelMain::fileKindInfo(stored, folderKey, defaultFolder, label, extension, magic, QString()))
            return false;
        KX::BlockFile file;
        if (file.create(KX::nativePath(path), magic, ContainerKeys::provider()) < 0)
            return false;
        item.write(file);
        return file.close() == 0;
    }
    struct Save
    {
        QString itemName;
        QString fileName;
        bool ask;
    };
    std::vector<Save> saves;
};

// A vector object holding one rectangle between the corners, in one colour.
inline KX::VectorObject* rectangleObject(double x0, double y0, double x1, double y1, uint32_t colour)
{
    auto* object = new KX::VectorObject;
    object->appendPath(
        KX::Path::fromBox(KX::BoundingBox::fromCorners(KX::Vector(x0, y0), KX::Vector(x1, y1)), colour));
    return object;
}

struct EditorFixture
{
    QTemporaryDir folder;
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    std::unique_ptr<ShowFileModel> model;
    KX::ShowFileItem* collection = nullptr;
    std::unique_ptr<FakeServices> services;
    QPointer<AnimationEditor::AnimationEditor> window;

    EditorFixture()
    {
        KX::ShowFileItem* shows = root->firstChildOfType(KX::TypeId::Patterns);
        KX::ShowFileItem* show = shows->appendNewChild(KX::TypeId::Show);
        collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
        if (!collection)
            collection = show->appendNewChild(KX::TypeId::SequenceFolder);
        model = std::make_unique<ShowFileModel>(root.get());
        services = std::make_unique<FakeServices>(model.get(), collection, settingsPath());
    }

    ~EditorFixture()
    {
        delete window.data();
        // The tree goes while its model still hears it.
        root.reset();
        model.reset();
    }

    QString settingsPath() const { return folder.filePath(QStringLiteral("settings.ini")); }

    AnimationEditor::AnimationEditor& open()
    {
        window = new AnimationEditor::AnimationEditor(*services);
        window->resize(1266, 959);
        return *window;
    }

    // An animation with `frames` frames, each holding `objectsPerFrame` rectangles, in the
    // collection (not an undo step).
    KX::Sequence* addAnimation(int frames, int objectsPerFrame)
    {
        auto* animation = new KX::Sequence;
        animation->setName("Test");
        for (int f = 0; f < frames; ++f) {
            auto* frame = new KX::Frame;
            for (int i = 0; i < objectsPerFrame; ++i) {
                const double d = 2000.0 * (i + 1);
                frame->appendChild(rectangleObject(-d, -d, d, d, 0xff00ff00u));
            }
            animation->frames()->appendChild(frame);
        }
        collection->appendChild(animation);
        return animation;
    }
};

// An editor opened on a one-frame animation holding the given objects on its first layer, snap off.
struct FrameFixture
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;

    explicit FrameFixture(const std::vector<KX::VectorObject*>& objects)
    {
        animation = f.addAnimation(1, 0);
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        auto* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        for (KX::VectorObject* object : objects) {
            first->appendChild(object);
            object->setLayer(layer);
        }
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        w->form().actionSnapToGrid->setChecked(false);
        frame = w->currentFrame();
    }
};

} // namespace KXAnimationEditorTest
