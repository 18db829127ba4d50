#pragma once

// The timeline editor on fakes: the show tree model over the demo workspace, a settings store
// in a temporary folder, a fake clock time, a scripted prompt and a save that writes through
// the container's atomic writer (with a write failure when asked).

#include "tests/support/recordingprompt.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/fakeshellservices.h"
#include "tests/support/faketimesource.h"
#include "tests/support/showfiletestutil.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/composition/openshowdialog.h"
#include "app/timeline/editor/timelineeditor.h"
#include "engine/model/composition/compositionfile.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/show.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace KXEditorTest {

// The load options dialog's answer: accepted or cancelled, and the two boxes.
struct LoadOptions
{
    bool accept = true;
    bool projectors = false;
    bool lighting = false;
};

// The window's services: the shell's fake, with the composition files the tests script.
class FakeServices : public KXTest::FakeShellServices
{
  public:
    FakeServices(ShowFileModel* model, const QString& settingsPath) : FakeShellServices(model, settingsPath)
    {
        laser.setShortcut(QKeySequence(Qt::Key_F9));
        laser.setToolTip(QStringLiteral("Master Laser Enable"));
        other.setText(QStringLiteral("Animation Editor"));
        // The load options dialog answers from its queue; every other dialog is recorded and
        // rejected.
        userPrompt.dialogScript = [this](QDialog& dialog) {
            if (auto* options = dynamic_cast<TimeLine::OpenShowDialog*>(&dialog)) {
                const LoadOptions o = loadOptions.empty() ? LoadOptions() : loadOptions.front();
                if (!loadOptions.empty())
                    loadOptions.pop_front();
                options->checkBoxLoadProjectors()->setChecked(o.projectors);
                options->checkBoxLoadLighting()->setChecked(o.lighting);
                return int(o.accept ? QDialog::Accepted : QDialog::Rejected);
            }
            calls.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return int(QDialog::Rejected);
        };
    }

    bool saveItemToFile(KX::ShowFileItem* item, uint32_t, QString& path, bool ask, QWidget*) override
    {
        calls.push_back(ask || path.isEmpty() ? "save asking" : "save " + QFileInfo(path).fileName().toStdString());
        QString target = path;
        if (ask || path.isEmpty()) {
            if (saveTargets.empty())
                return false;
            target = saveTargets.front();
            saveTargets.pop_front();
        }
        auto* show = dynamic_cast<KX::Show*>(item);
        if (!show)
            return false;
        // What was written, field by field, links as the names the file stores.
        show->unresolveLinks();
        savedShows.push_back(KXTest::plainBlockBytes(*show));
        show->resolveLinks();
        KX::BlockFile container;
        if (failWrites)
            container.injectWriteFailureAfter(64);
        std::string error;
        if (KX::CompositionFile::write(*show, target.toStdString(), ShowFileItemBytes::containerKeys(), error, &container) != 0)
            return false;
        path = target;
        return true;
    }
    // As the controller's open: the scripted file names, loaded by the model, of the kind asked.
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& path, QWidget*) override
    {
        const QString name = userPrompt.openFileName(nullptr, QStringLiteral("Open"), QString(), QString());
        if (name.isEmpty())
            return nullptr;
        KX::ShowFileItem* item = loadKind(kind, name);
        if (item)
            path = QFileInfo(name).canonicalFilePath();
        return item;
    }
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path, QWidget*) override
    {
        std::vector<KX::ShowFileItem*> items;
        const QStringList names =
            userPrompt.openFileNames(nullptr, QStringLiteral("Open"), QString(), QString());
        for (const QString& name : names)
            if (KX::ShowFileItem* item = loadKind(kind, name))
                items.push_back(item);
        if (!names.isEmpty())
            path = QFileInfo(names.first()).canonicalFilePath();
        return items;
    }
    KX::ShowFileItem* loadKind(uint32_t kind, const QString& name)
    {
        std::unique_ptr<KX::ShowFileItem> item(model()->loadFile(name, false));
        // The "Pattern" kind is a show in a composition file.
        const uint32_t stored = kind == 0xB47A04 ? uint32_t(KX::TypeId::Show) : kind;
        if (!item || uint32_t(item->typeId()) != stored) {
            userPrompt.critical(QStringLiteral("Error loading"), QStringLiteral("Could not read file!"));
            return nullptr;
        }
        return item.release();
    }
    // The window's clock runs on the fake time.
    KX::TimeSource* timeSource() override { return &time; }

    KXTest::FakeTimeSource time{1000000};
    std::deque<LoadOptions> loadOptions;
    std::deque<QString> saveTargets;
    bool failWrites = false;
    std::vector<std::string> savedShows;
};

// The window as the controller builds it, over the demo workspace; "demo.kxc" in the temporary
// folder holds the demo composition as written before the window replaced it.
struct EditorFixture
{
    QTemporaryDir dir;
    KXShowTreeTest::ModelFixture data;
    KXTest::RecordingPrompt loaderPrompt;
    QString demoFile;
    std::unique_ptr<FakeServices> services;
    QPointer<TimeLine::TimeLineEditor> window;
    bool demoWritten = false;

    EditorFixture()
    {
        demoFile = dir.filePath(QStringLiteral("demo.kxc"));
        data.model->setPrompt(&loaderPrompt);
        std::string error;
        demoWritten = KX::CompositionFile::write(*data.demo.show.show, demoFile.toStdString(), ShowFileItemBytes::containerKeys(), error) == 0;
        services = std::make_unique<FakeServices>(data.model.get(), dir.filePath(QStringLiteral("settings.ini")));
        makeWindow();
    }

    void makeWindow()
    {
        window = new TimeLine::TimeLineEditor(*services);
        window->setModel(data.model.get());
        window->setSelectionModel(new QItemSelectionModel(data.model.get(), window));
        window->fileNew();
    }

    ~EditorFixture()
    {
        delete window.data();
        services.reset();
    }

    ShowFileModel& model() const { return *data.model; }
    const TimeLine::TimeLineEditorForm& form() const { return window->form(); }
    // Marks the composition modified, as any undoable edit does.
    void modify() const { data.model->undoStack(ShowFileModel::ShowsStack)->push(new QUndoCommand("edit")); }
    bool modified() const { return data.model->isModified(ShowFileModel::ShowsStack); }
    KX::Show* show() const { return window->shownShow(); }
    std::string showName() const { return show() ? show()->name() : std::string(); }
};

} // namespace KXEditorTest
