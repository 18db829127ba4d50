// The program's composition prompt over the shell's prompt: the answers of the Yes/No/Cancel
// box and the load options dialog.

#include "tests/app/shell/support/recordingshellprompt.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/editor/openshowdialog.h"
#include "app/timeline/editor/shellcompositionprompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TimeLine::CompositionPrompt;
using TimeLine::OpenShowDialog;

// Lets the test act on the dialog as the user would, then answers with its result.
class DialogPrompt : public KXShellTest::RecordingShellPrompt
{
  public:
    // Takes the place of the modal event loop: the callback acts on the dialog at once and the
    // result it left is returned. Without a callback the result stays at QDialog's initial 0,
    // which equals Rejected.
    int runDialog(QDialog& dialog) override
    {
        ranDialogs.push_back(dialog.windowTitle());
        if (user)
            user(dialog);
        return dialog.result();
    }
    std::function<void(QDialog&)> user;
};

TEST(ShellCompositionPrompt, QuestionAnswers)
{
    struct Case
    {
        QMessageBox::StandardButton button;
        CompositionPrompt::Answer answer;
    };
    // The last row passes a value that is none of the three buttons offered, and it has to fall
    // back to Cancel.
    const Case cases[] = {
        {QMessageBox::Yes, CompositionPrompt::Answer::Yes},
        {QMessageBox::No, CompositionPrompt::Answer::No},
        {QMessageBox::Cancel, CompositionPrompt::Answer::Cancel},
        {QMessageBox::Escape, CompositionPrompt::Answer::Cancel},
    };
    for (const Case& c : cases) {
        // A new prompt for each row, so that the count of one message below covers this question
        // alone.
        DialogPrompt shell;
        TimeLine::ShellCompositionPrompt prompt(shell, nullptr);
        shell.answers = {c.button};
        EXPECT_EQ(prompt.question(QStringLiteral("Save Compositions"), QStringLiteral("Save?")), c.answer);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0].title.toStdString(), "Save Compositions");
    }
    // Closing the box without a button counts as Cancel.
    DialogPrompt shell;
    TimeLine::ShellCompositionPrompt prompt(shell, nullptr);
    // No answer was queued on this prompt, unlike in the rows above.
    EXPECT_EQ(prompt.question(QStringLiteral("t"), QStringLiteral("x")), CompositionPrompt::Answer::Cancel);
}

TEST(ShellCompositionPrompt, LoadOptionsComeFromTheDialog)
{
    struct Case
    {
        bool projectors;
        bool lighting;
        bool ok;
    };
    // The cancelled row ticks both boxes, so the refusal must come from the button and not from
    // empty choices. The two outputs are compared only after OK.
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, true},
                         Case{true, true, false}}) {
        DialogPrompt shell;
        bool startedUnchecked = false;
        shell.user = [&](QDialog& dialog) {
            // The cast to a reference throws if the prompt runs some other dialog, instead of
            // going on with a wrong one.
            auto& options = dynamic_cast<OpenShowDialog&>(dialog);
            // Read before the boxes are set below. As the flag starts false, the later check also
            // fails when the dialog never ran.
            startedUnchecked =
                !options.checkBoxLoadProjectors()->isChecked() && !options.checkBoxLoadLighting()->isChecked();
            options.checkBoxLoadProjectors()->setChecked(c.projectors);
            options.checkBoxLoadLighting()->setChecked(c.lighting);
            // Clicking the real button lets the dialog's own connections set the result that
            // runDialog returns.
            options.buttonBox()->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        TimeLine::ShellCompositionPrompt prompt(shell, nullptr);
        bool projectors = false, lighting = false;
        EXPECT_EQ(prompt.loadOptions(projectors, lighting), c.ok);
        EXPECT_TRUE(startedUnchecked);
        if (c.ok) {
            EXPECT_EQ(projectors, c.projectors);
            EXPECT_EQ(lighting, c.lighting);
        }
        // Comparing the whole list also proves that the dialog ran exactly once.
        EXPECT_EQ(shell.ranDialogs, std::vector<QString>{QStringLiteral("Show Load Options")});
    }
}

TEST(ShellCompositionPrompt, OpenShowDialogForm)
{
    OpenShowDialog dialog;
    EXPECT_EQ(dialog.objectName().toStdString(), "OpenShowDialog");
    // Read without showing the dialog, so this is the size the form gives itself, before a window
    // system or style sheet can alter it.
    EXPECT_EQ(dialog.size(), QSize(184, 105));
    EXPECT_EQ(dialog.checkBoxLoadProjectors()->text().toStdString(), "Load Projector Setup");
    EXPECT_EQ(dialog.checkBoxLoadLighting()->text().toStdString(), "Load Lighting Setup");
    EXPECT_EQ(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

} // namespace
