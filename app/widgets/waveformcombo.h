#pragma once

class QComboBox;

namespace TimeLine {

// Clears the box and lists the 33 waveforms in the order users pick them from, each with its
// waveform number as Qt::UserRole data (the number documents store).
void fillWaveformComboBox(QComboBox* box);

} // namespace TimeLine
