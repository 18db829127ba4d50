/*
 * Maps each kind of show item to the panel that edits it. A static table of rows gives type id,
 * class name, title, icon and maker, and standard() turns each row into a factory stored under its
 * type id. create() then looks up an item's type id and runs the factory found there, which builds
 * a new panel, titles it in the current language and returns it in a list. Both tables are built
 * on first use and shared by all later callers, while panels are made afresh on every call.
 */
#include "app/timeline/panels/parameterpanels.h"

#include "app/timeline/panels/cameraparameterswidget.h"
#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/colorparameterswidget.h"
#include "app/timeline/panels/commentparameterswidget.h"
#include "app/timeline/panels/cropparameterswidget.h"
#include "app/timeline/panels/cuelistparameterswidget.h"
#include "app/timeline/panels/fieldreturnfilter.h"
#include "app/timeline/panels/gradientparameterswidget.h"
#include "app/timeline/panels/hueshiftparameterswidget.h"
#include "app/timeline/panels/mediaclipparameterswidget.h"
#include "app/timeline/panels/moveparameterswidget.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/panels/pathmotionparameterswidget.h"
#include "app/timeline/panels/patternclipparameterswidget.h"
#include "app/timeline/panels/rotateparameterswidget.h"
#include "app/timeline/panels/scaleparameterswidget.h"
#include "app/timeline/panels/shearparameterswidget.h"
#include "app/timeline/panels/subpathparameterswidget.h"
#include "app/timeline/panels/textparameterswidget.h"
#include "app/timeline/panels/trackitemsummarywidget.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QCoreApplication>
#include <QIcon>

#include <utility>

namespace TimeLine {

namespace {

// Gives panel classes one common function signature, so a table row can hold a plain function
// pointer. A class fits only if it derives from ParametersWidget and its constructor accepts
// (model, host), in that order; the factories below take host before model.
template <class Panel> ParametersWidget* makePanel(ShowFileModel* model, const PanelHost* host)
{
    return new Panel(model, host);
}

// Must stay equal to the context string in the QT_TRANSLATE_NOOP calls below. Translations are
// looked up by context and source text together, so a mismatch would leave the tab titles
// untranslated.
const char* const kContext = "TimeLine::ParametersWidget";

} // namespace

// One row per type id. Several kinds may share a panel class: HueShiftParametersWidget serves hue,
// saturation, complementary color, intensity and color parameters, which differ here only in id,
// title and icon.
const std::vector<KindPanel>& ParameterPanels::kindPanels()
{
    using namespace KX::TypeId;
    // QT_TRANSLATE_NOOP only marks a title for extraction and leaves the English literal in the
    // row. The translation happens when a panel is made, so this static table does not freeze the
    // language in use at first call.
    static const std::vector<KindPanel> rows = {
        {GradientEffect, "TimeLine::GradientParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Color Gradient"), ":/res/colorize-gradient.svg", makePanel<GradientParametersWidget>},
        {Clip, "TimeLine::ClipParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Clip"), ":/res/sequence.svg", makePanel<ClipParametersWidget>},
        {RotateEffect, "TimeLine::RotateParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Rotate"), ":/res/tool-rotate.svg", makePanel<RotateParametersWidget>},
        {ScaleEffect, "TimeLine::ScaleParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Scale"), ":/res/resize.svg", makePanel<ScaleParametersWidget>},
        {ColorKeyFramesEffect, "TimeLine::ColorParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Color"), ":/res/colorize.svg", makePanel<ColorParametersWidget>},
        {SubPathEffect, "TimeLine::SubPathParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Sub Path"), ":/res/subpath.svg", makePanel<SubPathParametersWidget>},
        {PathMotionEffect, "TimeLine::PathMotionParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Path Motion"), ":/res/pathmotion.svg", makePanel<PathMotionParametersWidget>},
        {LinearMotionEffect, "TimeLine::MoveParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Move"), ":/res/move.svg", makePanel<MoveParametersWidget>},
        {HueEffect, "TimeLine::HueShiftParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Hue Shift"), ":/res/hue.svg", makePanel<HueShiftParametersWidget>},
        {SaturationEffect, "TimeLine::HueShiftParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Saturation"), ":/res/saturation.svg", makePanel<HueShiftParametersWidget>},
        {ComplementaryColorEffect, "TimeLine::HueShiftParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Complementary Color"), ":/res/complementary.svg", makePanel<HueShiftParametersWidget>},
        {CropEffect, "TimeLine::CropParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Crop"), ":/res/crop.svg", makePanel<CropParametersWidget>},
        {IntensityEffect, "TimeLine::HueShiftParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Intensity"), ":/res/dimmer.svg", makePanel<HueShiftParametersWidget>},
        {PatternClip, "TimeLine::PatternClipParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Pattern"), ":/res/patterns.svg", makePanel<PatternClipParametersWidget>},
        {CueListClip, "TimeLine::CueListParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Cue List"), ":/res/preset.svg", makePanel<CueListParametersWidget>},
        {CommentClip, "TimeLine::CommentParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Comment"), ":/res/comment.svg", makePanel<CommentParametersWidget>},
        {MediaClip, "TimeLine::MediaClipParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Media Clip"), ":/res/media.svg", makePanel<MediaClipParametersWidget>},
        {TextClip, "TimeLine::TextParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Text"), ":/res/tool-text.svg", makePanel<TextParametersWidget>},
        {ShearEffect, "TimeLine::ShearParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Shear"), ":/res/tool-shear.svg", makePanel<ShearParametersWidget>},
        {CameraEffect, "TimeLine::CameraParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Camera"), ":/res/camera.svg", makePanel<CameraParametersWidget>},
        {ColorParametersEffect, "TimeLine::HueShiftParametersWidget", QT_TRANSLATE_NOOP("TimeLine::ParametersWidget", "Color Parameters"), ":/res/colorize-parameters.svg", makePanel<HueShiftParametersWidget>},
    };
    return rows;
}

// Adding a type id that is already present replaces its earlier factory.
void ParameterPanels::add(uint32_t typeId, Factory factory)
{
    m_rows[typeId] = std::move(factory);
}

// Returns an empty list for a null item or a type id without a factory. The panels are new objects
// that this table does not keep track of.
QList<ParametersWidget*> ParameterPanels::create(KX::ShowFileItem* item, const PanelHost* host,
                                                 ShowFileModel* model) const
{
    if (!item)
        return {};
    const auto row = m_rows.find(static_cast<uint32_t>(item->typeId()));
    if (row == m_rows.end())
        return {};
    return row->second(item, host, model);
}

// Built once, on the first call, and read-only afterwards; the reference stays valid until the
// program's static objects are destroyed.
const ParameterPanels& ParameterPanels::standard()
{
    static const ParameterPanels table = [] {
        ParameterPanels panels;
        for (const KindPanel& row : kindPanels()) {
            // The row is captured by value, so the factory carries its own copy beyond this loop.
            // The item parameter is unnamed because the type id has already chosen the row; the
            // new panel has not been given the item when it is returned.
            panels.add(row.typeId, [row](KX::ShowFileItem*, const PanelHost* host, ShowFileModel* model) {
                // A row whose maker is null falls back to the summary widget, which needs only the
                // host.
                ParametersWidget* panel = row.make ? row.make(model, host) : new TrackItemSummaryWidget(host);
                // One panel class serves several kinds: the tab tells them apart.
                panel->setWindowTitle(QCoreApplication::translate(kContext, row.title));
                panel->setWindowIcon(QIcon(QString::fromLatin1(row.icon)));
                FieldReturnFilter::install(panel);
                return QList<ParametersWidget*>{panel};
            });
        }
        return panels;
    }();
    return table;
}

} // namespace TimeLine
