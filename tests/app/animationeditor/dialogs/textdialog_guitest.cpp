// The text dialog edits the tool's settings in place: laser fonts take no system styles, Cancel
// puts back the settings as they were, OK stores the text.
#include "tests/app/timeline/support/guienvironment.h"

#include "app/animationeditor/dialogs/textdialog.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/sequencefolder.h"

#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using AnimationEditor::TextDialog;
using AnimationEditor::TextOptions;

namespace {

// A library with a single laser font that holds no glyphs, which is enough to fill row 0 of the
// font box. Dialogs and boxes get a pointer to the folder inside.
struct Library
{
    Library()
    {
        auto* font = new KX::Sequence;
        font->setName("future");
        folder.appendChild(font);
    }
    KX::SequenceFolder folder;
};

TEST(TextDialog, LaserFontDisablesBoldUnderlineAndStrikeOut)
{
    Library library;
    TextOptions options;
    options.fontFamily = QStringLiteral("DejaVu Sans");
    options.bold = options.underline = options.strikeOut = true;
    // The dialog writes through this pointer while it is open, so the checks below read the record
    // without accept().
    TextDialog dialog(nullptr, &options, &library.folder);
    for (QToolButton* b : {dialog.ui.buttonBold, dialog.ui.buttonUnderline, dialog.ui.buttonStrike}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_TRUE(b->isChecked());
    }
    // Row 0 is the laser font. Choosing it clears the three styles in the record as well as
    // disabling their buttons, while italic stays available.
    dialog.ui.fontComboBox->setCurrentIndex(0);
    EXPECT_TRUE(options.laserFont);
    EXPECT_EQ(options.fontFamily, QStringLiteral("future"));
    EXPECT_FALSE(options.bold || options.underline || options.strikeOut);
    for (QToolButton* b : {dialog.ui.buttonBold, dialog.ui.buttonUnderline, dialog.ui.buttonStrike}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    EXPECT_TRUE(dialog.ui.buttonItalic->isEnabled());
    EXPECT_EQ(dialog.ui.textEdit->palette().color(QPalette::Text), QColor(255, 255, 0));
    // Calling the handler directly does not depend on this font being in the box's list. The
    // buttons come back enabled but unchecked, so the styles that the laser font cleared are not
    // remembered.
    dialog.fontChanged(QStringLiteral("DejaVu Sans"), false);
    for (QToolButton* b : {dialog.ui.buttonBold, dialog.ui.buttonUnderline, dialog.ui.buttonStrike}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
}

TEST(TextDialog, CancelRestoresTheRecordAndOkStoresTheText)
{
    Library library;
    TextOptions options;
    options.text = QStringLiteral("before");
    options.fontFamily = QStringLiteral("DejaVu Sans");
    options.italic = true;
    const TextOptions before = options;
    {
        TextDialog dialog(nullptr, &options, &library.folder);
        dialog.ui.buttonRight->click();
        dialog.ui.buttonItalic->setChecked(false);
        dialog.ui.buttonBold->setChecked(true);
        dialog.ui.fontComboBox->setCurrentIndex(0);
        dialog.ui.textEdit->setPlainText(QStringLiteral("typed"));
        // The record has already changed at this point, so reject() has something to restore.
        EXPECT_EQ(options.alignment, 2);
        EXPECT_TRUE(options.laserFont);
        dialog.reject();
    }
    // Compares whole records: alignment, styles, font and text must all be back, though each was
    // changed above.
    EXPECT_TRUE(options == before);
    {
        TextDialog dialog(nullptr, &options, &library.folder);
        EXPECT_EQ(dialog.ui.textEdit->toPlainText(), QStringLiteral("before"));
        // An empty text is a valid entry, and OK stores it over the old one.
        dialog.ui.textEdit->setPlainText(QString());
        dialog.accept();
    }
    EXPECT_TRUE(options.text.isEmpty());
}

TEST(LaserFontComboBox, LaserRowsComeFirstAndReportTheirKind)
{
    Library library;
    LaserFontComboBox combo;
    QString name;
    bool laser = false;
    // Connected before the library is set, so the locals follow every report from the box.
    QObject::connect(&combo, &LaserFontComboBox::currentFontChanged, [&](const QString& n, bool l) {
        name = n;
        laser = l;
    });
    combo.setFontLibrary(&library.folder);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("future"));
    // System fonts follow the laser row, and a machine without any leaves just that row.
    if (combo.count() > 1) {
        combo.setCurrentIndex(1);
        EXPECT_FALSE(laser);
        EXPECT_EQ(name, combo.itemText(1));
    }
    // Coming back from row 1 makes this a real change of index, which Qt needs before it signals
    // one.
    combo.setCurrentIndex(0);
    EXPECT_TRUE(laser);
    // A replaced library is handed to the box before the old one goes.
    Library next;
    // The call is static and names the two folders only, so a box that holds the old one is
    // switched without being passed in.
    LaserFontComboBox::handOverFontLibrary(&library.folder, &next.folder);
    EXPECT_EQ(combo.fontLibrary(), &next.folder);
}

} // namespace
