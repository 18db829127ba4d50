/*
 * Draws a list row in bold when the programmer holds values for it, asking the programmer anew on
 * each paint, so a change shows only once the list is repainted.
 */
#include "app/lighting/programmer/presetfixturedelegate.h"

#include "app/lighting/programmer/presetprogrammer.h"

PresetFixtureDelegate::PresetFixtureDelegate(PresetProgrammer* parent, int showsGroups)
    : QStyledItemDelegate(parent), m_programmer(parent), showsGroups(showsGroups)
{
}

void PresetFixtureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    // Without a programmer no row counts as programmed. The style option is const, so the weight
    // goes into a copy.
    const bool programmed = m_programmer && (showsGroups == 1 ? m_programmer->isGroupProgrammed(index)
                                                              : m_programmer->isFixtureProgrammed(index));
    copy.font.setWeight(programmed ? 75 : 50);
    QStyledItemDelegate::paint(painter, copy, index);
}

QSize PresetFixtureDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    copy.font.setWeight(75);
    return QStyledItemDelegate::sizeHint(copy, index);
}
