// Every parameter the effect catalogue offers shows its name in the interface language: the
// panel tabs and the item rows take it from the model's parameter-name table.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/shell/programstartup.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/timelineeffectlist.h"
#include "engine/effects/parameter.h"
#include "engine/model/showfileitem.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

void collectParameters(KX::ShowFileItem* node, std::set<std::string>& names)
{
    for (KX::ShowFileItem* child : node->children()) {
        if (dynamic_cast<KX::Parameter*>(child))
            names.insert(child->storedName());
        collectParameters(child, names);
    }
}

TEST(ParameterNames, EveryCatalogueParameterIsTranslated)
{
    ProgramStartup::registerResources();
    // Every kind the catalogue offers, as the program registers them.
    ProgramStartup::registerShowTypes();
    std::unique_ptr<KX::ShowFileItem> catalogue(TimeLine::TimeLineEffectList::build());
    ASSERT_NE(catalogue, nullptr);
    std::set<std::string> names;
    collectParameters(catalogue.get(), names);
    ASSERT_GE(names.size(), 10u);
    // Korean and Chinese share no word with the English names, so an untranslated one shows.
    for (const char* language : {"ko", "zh"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/res/vantorel_") + QLatin1String(language)));
        QCoreApplication::installTranslator(&translator);
        ShowFileModel::freeParameterNames();
        ShowFileModel::createParameterNames();
        for (const std::string& name : names) {
            const QString english = QString::fromStdString(name);
            EXPECT_NE(ShowFileModel::parameterDisplayName(english), english) << name;
        }
        QCoreApplication::removeTranslator(&translator);
    }
    ShowFileModel::freeParameterNames();
}

} // namespace
