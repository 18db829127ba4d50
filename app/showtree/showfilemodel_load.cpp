// The file side of ShowFileModel: the loader's result reported through the model's prompt.

#include "app/showtree/showfilemodel.h"

#include "app/showtree/showfileloader.h"
#include "app/showtree/userprompt.h"

KX::ShowFileItem* ShowFileModel::loadFile(const QString& path, bool quiet)
{
    ShowFileLoad load = ShowFileLoader::load(path);
    reportLoad(load, quiet);
    return load.item.release();
}

void ShowFileModel::reportLoad(const ShowFileLoad& load, bool quiet)
{
    for (const ShowFileLoad::Message& message : load.messages) {
        // Quiet callers take a file that is not there or not readable as nothing to load; parts
        // lost from a file that did load are told to everyone.
        if (quiet && message.kind != ShowFileLoad::MessageKind::Loss)
            continue;
        m_prompt->critical(message.title, message.text);
    }
}

bool ShowFileModel::acceptsFileSuffix(const QString& suffix, uint32_t typeId)
{
    return ShowFileLoader::acceptsFileSuffix(suffix, typeId);
}

QString ShowFileModel::fileSuffix(const QString& fileName)
{
    return ShowFileLoader::fileSuffix(fileName);
}

QString ShowFileModel::fileBaseName(const QString& fileName)
{
    return ShowFileLoader::fileBaseName(fileName);
}
