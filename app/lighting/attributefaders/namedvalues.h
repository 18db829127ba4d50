#pragma once

#include "engine/lighting/attributerange.h"

#include <qnamespace.h>

#include <vector>

class QComboBox;

// Item data of a named-value entry: the range's mid (the value picked), start and end (0..1).
constexpr int NamedValueMidRole = Qt::UserRole;
constexpr int NamedValueStartRole = Qt::UserRole + 1;
constexpr int NamedValueEndRole = Qt::UserRole + 2;

// One entry per range in list order: its name, its picture (or a colour disc when it has a
// colour and no picture bytes) and the three values.
void fillNamedValues(QComboBox* box, std::vector<KX::Lighting::AttributeRange> ranges);
// The first entry whose start <= value <= end; none (-1) when no range holds the value.
void selectNamedValue(QComboBox* box, double value);
