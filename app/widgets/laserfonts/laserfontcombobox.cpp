#include "app/widgets/laserfonts/laserfontcombobox.h"

#include "app/widgets/laserfonts/laserfontfamilydelegate.h"
#include "engine/model/showfileitem.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <vector>

namespace {

std::vector<LaserFontComboBox*>& liveCombos()
{
    static std::vector<LaserFontComboBox*> combos;
    return combos;
}

} // namespace

LaserFontComboBox::LaserFontComboBox(QWidget* parent) : QComboBox(parent)
{
    liveCombos().push_back(this);
    setEditable(true);
    setModel(new QStringListModel(this));
    setItemDelegate(new LaserFontFamilyDelegate(this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    updateModel();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LaserFontComboBox::currentChanged);
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this, &LaserFontComboBox::updateModel);
}

LaserFontComboBox::~LaserFontComboBox()
{
    auto& combos = liveCombos();
    combos.erase(std::remove(combos.begin(), combos.end(), this), combos.end());
}

void LaserFontComboBox::handOverFontLibrary(const KX::ShowFileItem* previous, const KX::ShowFileItem* next)
{
    for (LaserFontComboBox* combo : liveCombos())
        if (combo->m_fontLibrary == previous)
            combo->setFontLibrary(next);
}

void LaserFontComboBox::setFontLibrary(const KX::ShowFileItem* library)
{
    m_fontLibrary = library;
    updateModel();
}

void LaserFontComboBox::setFontFilters(int filters)
{
    m_filterFlags = filters;
    updateModel();
}

int LaserFontComboBox::laserFontCount() const
{
    return m_fontLibrary ? int(m_fontLibrary->childCount()) : 0;
}

void LaserFontComboBox::updateModel()
{
    auto* list = qobject_cast<QStringListModel*>(model());
    if (!list)
        return;
    QStringList names;
    int current = -1;
    for (int i = 0; i < laserFontCount(); ++i) {
        names << QString::fromStdString(m_fontLibrary->child(unsigned(i))->storedName());
        if (m_currentIsLaser && names.last() == m_currentName)
            current = i;
    }
    const QFontDatabase database;
    QFont requested(m_currentName);
    const QString resolved = QFontInfo(requested).family();
    const bool scalableOnly = (m_filterFlags & 3) == 1, bitmapOnly = (m_filterFlags & 3) == 2;
    const bool fixedOnly = (m_filterFlags & 12) == 4, proportionalOnly = (m_filterFlags & 12) == 8;
    for (const QString& family : database.families()) {
        if ((scalableOnly || bitmapOnly) && database.isSmoothlyScalable(family) != scalableOnly)
            continue;
        if ((fixedOnly || proportionalOnly) && database.isFixedPitch(family) != fixedOnly)
            continue;
        names << family;
        if (!m_currentIsLaser && (family == resolved || family.startsWith(resolved + QStringLiteral(" ["))))
            current = names.size() - 1;
    }
    {
        const QSignalBlocker blocker(list);
        list->setStringList(names);
    }
    // A string list model keeps no user role; the delegate finds a laser row's font by its row.
    if (names.isEmpty()) {
        if (!m_currentName.isEmpty()) {
            m_currentName.clear();
            m_currentIsLaser = false;
            emit currentFontChanged(QString(), false);
        }
        return;
    }
    if (current < 0) {
        // A row change announces the new font itself (currentChanged); it is told once only.
        const QString name = m_currentName;
        const bool laser = m_currentIsLaser;
        setCurrentIndex(0);
        const bool announced = m_currentName != name || m_currentIsLaser != laser;
        if (m_fontLibrary && !announced)
            emit currentFontChanged(names.first(), laserFontCount() > 0);
    } else {
        setCurrentIndex(current);
    }
    // The model was replaced without signals, so the edit line is set here.
    setEditText(itemText(currentIndex()));
}

void LaserFontComboBox::currentChanged(int index)
{
    if (index < 0)
        return;
    const QString name = model()->index(index, 0).data(Qt::DisplayRole).toString();
    const bool laser = m_fontLibrary && index < laserFontCount();
    if (name != m_currentName || laser != m_currentIsLaser) {
        m_currentName = name;
        m_currentIsLaser = laser;
        emit currentFontChanged(m_currentName, m_currentIsLaser);
    }
}

void LaserFontComboBox::setCurrentFont(const QString& name, bool laserFont)
{
    if (name == m_currentName && laserFont == m_currentIsLaser)
        return;
    m_currentName = name;
    m_currentIsLaser = laserFont;
    updateModel();
    if (m_currentName == name)
        emit currentFontChanged(m_currentName, m_currentIsLaser);
}

bool LaserFontComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (auto* list = qobject_cast<QListView*>(view()))
            list->window()->setFixedWidth(width() * 5 / 3);
    }
    return QComboBox::event(event);
}

QSize LaserFontComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    size.setWidth(14 * fontMetrics().horizontalAdvance(QLatin1Char('m')));
    return size;
}
