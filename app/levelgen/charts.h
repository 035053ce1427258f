#pragma once
// The designers' pictures of a calibration, drawn from the calibration table as SVG (and PNG when
// rsvg-convert is installed): the player model's win rate against the curve, moves used ÷ limit,
// the star thresholds and the special kinds along the map. And the calibration's measures.

#include <filesystem>
#include <string>

#include "content/calibration_table.h"

namespace levelgen {

/// Writes difficulty-curve (the design alone), difficulty-win-rate, difficulty-moves, difficulty-stars and
/// difficulty-kinds (.svg and, when possible, .png) into `folder`. False when a file could not be written.
bool WriteCharts(const hexpop::content::CalibrationTable& table, const std::filesystem::path& folder);

/// The measures of a calibration as a Markdown table: per stage of 100 map levels the median of
/// the player model's median moves ÷ limit, the levels whose player win rate is within ten points
/// of the curve, the expert bot's proofs; and the first levels' expert shots.
std::string MeasuresTable(const hexpop::content::CalibrationTable& table);

}  // namespace levelgen
