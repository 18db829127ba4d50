// The load options dialog of an opened composition: its form.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/composition/openshowdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>

#include <gtest/gtest.h>

namespace {

using TimeLine::OpenShowDialog;

// Builds the dialog without showing it and checks the form's fixed values: object name, 184 by 105
// size, both check box labels and the exact button set, so an extra button fails as well as a
// missing one.
TEST(OpenShowDialog, Form)
{
    OpenShowDialog dialog;
    EXPECT_EQ(dialog.objectName().toStdString(), "OpenShowDialog");
    EXPECT_EQ(dialog.size(), QSize(184, 105));
    EXPECT_EQ(dialog.checkBoxLoadProjectors()->text().toStdString(), "Load Projector Setup");
    EXPECT_EQ(dialog.checkBoxLoadLighting()->text().toStdString(), "Load Lighting Setup");
    EXPECT_EQ(dialog.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

} // namespace
