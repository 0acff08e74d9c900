#pragma once
// Looking at rendered clips: a line of measures per clip, and a spectrogram picture.
#include <filesystem>
#include <string>

#include "Recipes.h"

namespace synth {

// "name  length  peak  rms  dominant Hz  noise" for the report table.
std::string ReportLine(const RenderedClip& clip);
// Time left to right, frequency bottom to top on a log scale (30 Hz .. 16 kHz), level in
// colour over 72 dB.
bool WriteSpectrogram(const RenderedClip& clip, const std::filesystem::path& file);

}  // namespace synth
