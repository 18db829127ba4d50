/*
 * Wraps another composition prompt and passes its calls on, adding a check to loadOptions. That
 * method clears the remembered flags, runs the wrapped prompt's options and sends each one through
 * confirmReplace. The flags are set only when nothing was cancelled, so they stay false after a
 * cancelled run.
 */
#include "app/timeline/editor/guardedcompositionprompt.h"

#include "app/showtree/showfilemodel.h"

#include <QCoreApplication>

namespace TimeLine {

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("TimeLine::TimeLineEditor", text);
}
} // namespace

GuardedCompositionPrompt::GuardedCompositionPrompt(CompositionPrompt& prompt, ShowFileModel& model)
    : m_prompt(prompt), m_model(model)
{
}

CompositionPrompt::Answer GuardedCompositionPrompt::question(const QString& title, const QString& text)
{
    return m_prompt.question(title, text);
}

void GuardedCompositionPrompt::critical(const QString& title, const QString& text)
{
    m_prompt.critical(title, text);
}

QString GuardedCompositionPrompt::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return m_prompt.openFileName(title, folder, filter);
}

bool GuardedCompositionPrompt::confirmReplace(bool& option, int stack, const QString& text)
{
    // No question when the option is off or its stack reports no modification: no unsaved edits
    // would be lost.
    if (!option || !m_model.isModified(stack))
        return true;
    switch (m_prompt.question(tr("Show Load Options"), text)) {
    case Answer::Yes:
        return true;
    case Answer::No:
        // No still returns true: the load goes on without this setup. Only Cancel leads to the
        // false below.
        option = false;
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool GuardedCompositionPrompt::loadOptions(bool& loadProjectors, bool& loadLighting)
{
    forgetLoadOptions();
    if (!m_prompt.loadOptions(loadProjectors, loadLighting))
        return false;
    // The first cancel ends the chain, so the lighting question is then not asked.
    if (!confirmReplace(loadProjectors, ShowFileModel::ProjectorsStack,
                        tr("The projector setup has unsaved changes. Replace it with the one saved in the "
                           "composition?")) ||
        !confirmReplace(loadLighting, ShowFileModel::LightingStack,
                        tr("The lighting setup has unsaved changes. Replace it with the one saved in the "
                           "composition?")))
        return false;
    // Taken after the questions, which may have switched an option off: with both ticked and No
    // for the projectors, only the lighting flag is set.
    m_replacesProjectors = loadProjectors;
    m_replacesLighting = loadLighting;
    return true;
}

void GuardedCompositionPrompt::setWaitCursor(bool on)
{
    m_prompt.setWaitCursor(on);
}

void GuardedCompositionPrompt::forgetLoadOptions()
{
    m_replacesProjectors = false;
    m_replacesLighting = false;
}

} // namespace TimeLine
