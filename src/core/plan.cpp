#include "core/plan.h"

#include <algorithm>
#include <cmath>

#include "core/driver.h"
#include "core/model.h"
#include "core/text.h"
#include "core/texts.h"

namespace candelor {
namespace {

// The spacing-to-height ratio most luminaires' data allow.
constexpr double kUsualSpacingRatio = 1.5;

std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Tenths(double v) {
  return FormatFixed(static_cast<float>(v), "0.0");
}

std::string Hundredths(double v) {
  return FormatFixed(static_cast<float>(v), "0.00");
}

// Why no layout can be drawn now, if that is so.
std::optional<std::string> NoLayoutReason(const Session& s) {
  if (const Message* m = s.OpenMessage()) {
    // Only a complaint about the data puts the plan on hold; an explanation does not.
    if (m->title == kDataInputTitle || m->title == UtilizationRangeMessage().title) {
      return "Waiting for the message to be answered: " + m->text;
    }
  }
  if (!s.form.IsTimerRunning(Timer::Timer1) && !s.form.IsTimerRunning(Timer::Timer2)) {
    return std::string("Waiting for the data to be corrected");
  }
  return std::nullopt;
}

// A ratio as the plan shows it, to two decimals: a warning compares what the reader sees.
// A ratio too large for a single value is shown as "--" and stays above any limit.
double AsShown(double ratio) {
  const std::string shown = Hundredths(ratio);
  return shown == "--" ? ratio : std::stod(shown);
}

// The fewest spaces, `n` at least, that divide `extent` into spacings within `most` (spacing
// over `height`, as shown); none above a hundred thousand, which no room hangs.
int SpacesWithin(double extent, int n, double height, double most) {
  auto within = [&](int k) { return AsShown(extent / k / height) <= most; };
  const double direct = std::ceil(extent / (most * height));
  if (!(direct < 1e5)) return n;
  int k = std::max(n, static_cast<int>(direct));
  while (k > n && within(k - 1)) --k;  // two decimals shown may allow one fewer
  while (!within(k)) ++k;
  return k;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

RoomPlan NoLayout(std::string reason) {
  RoomPlan p;
  p.description = "No layout: " + reason;
  p.figures = {"No layout", std::move(reason)};
  return p;
}

}  // namespace

PlanGrid GridWithRows(int count, int rows) {
  rows = std::clamp(rows, 1, std::max(count, 1));
  return {rows, (count + rows - 1) / rows};
}

PlanGrid ChooseGrid(int count, double length, double width) {
  const double x = std::sqrt(count * width / length);
  const auto floor = static_cast<int>(std::clamp(std::floor(x), 1.0, double(count)));
  const auto ceil = static_cast<int>(std::clamp(std::ceil(x), 1.0, double(count)));
  // How far from square a grid's cells are: the larger spacing over the smaller.
  auto unevenness = [&](PlanGrid g) {
    const double along = length / g.perRow, across = width / g.rows;
    return std::max(along, across) / std::min(along, across);
  };
  const PlanGrid a = GridWithRows(count, floor), b = GridWithRows(count, ceil);
  const long long hungA = 1LL * a.rows * a.perRow, hungB = 1LL * b.rows * b.perRow;
  if (hungA != hungB) return hungA < hungB ? a : b;
  const double ua = unevenness(a), ub = unevenness(b);
  if (ua != ub) return ua < ub ? a : b;
  return a;  // the fewer rows
}

RoomPlan PlanView::Compute(const Session& s) {
  last_ = [&] {
    if (auto reason = NoLayoutReason(s)) return NoLayout(*reason);
    // The count as the tick reads it, so that the plan lays out what the calculator used.
    const TickReading reading = ReadTick(s, Control::NOF);
    const double value = reading.given;
    if (!(value > 0.0) || value >= kLuminairesLimit) {
      return NoLayout("The number of luminaires is not a positive number");
    }
    const float length = ToSingle(LeadingValue(s.Read(Control::RL)));
    const float width = ToSingle(LeadingValue(s.Read(Control::RW)));
    if (!(length > 0.0f && width > 0.0f && std::isfinite(length) && std::isfinite(width))) {
      return NoLayout("The room has no length or width");
    }
    const int needed = static_cast<int>(std::ceil(value));
    const Key key{needed, length, width};
    if (key != key_) rows_.reset();
    key_ = key;

    RoomPlan p;
    p.layout = true;
    p.count = needed;
    p.direction = direction_;
    const bool along = direction_ == RowDirection::AlongLength;
    // The rows' own length, and the room's extent across them.
    const double rowLength = along ? length : width, across = along ? width : length;
    p.grid = rows_ ? GridWithRows(needed, *rows_) : ChooseGrid(needed, rowLength, across);
    p.length = length;
    p.width = width;
    p.lengthUnit = s.Read(Control::Unit0);
    const int chosen = p.grid.rows * p.grid.perRow;
    // The luminaire's spacing limit, kept by more luminaires in a row and more rows.
    if (limit_ && reading.RCH > 0.0f) {
      p.grid.perRow = SpacesWithin(rowLength, p.grid.perRow, reading.RCH, *limit_);
      p.grid.rows = SpacesWithin(across, p.grid.rows, reading.RCH, *limit_);
    }
    const int hung = p.grid.rows * p.grid.perRow;
    p.drawable = hung <= kMostDrawnLuminaires;

    const std::string levelUnit = s.Read(Control::LU);
    const std::string& u = p.lengthUnit;
    const double inRow = rowLength / p.grid.perRow, between = across / p.grid.rows;
    // The level with its unit as shown, and again as heard, with the unit in words.
    std::string level = "--", spokenLevel = "--";
    if (auto in = reading.Inputs(s.state.units)) {
      in->given = static_cast<float>(hung);
      const SolveResult r = SolveLevel(*in);
      const std::string got = FormatFixed(r.value, "0");
      // While the count is solved, the level is the one asked for: set beside it, in whole
      // percent of the two as shown.
      const std::string askedText = Trimmed(s.Read(Control::LLV));
      const double asked = LeadingValue(askedText);
      const bool compared = s.form.IsTimerRunning(Timer::Timer1) && asked > 0;
      const long percent =
          compared ? std::lround(std::abs(LeadingValue(got) - asked) / asked * 100.0) : 0;
      auto levelIn = [&](const std::string& unit) {
        const std::string text = got + " " + unit;
        if (!compared) return text;
        if (percent == 0) return text + ", as asked";
        return text + ", " + std::to_string(percent) + " % " +
               (LeadingValue(got) > asked ? "above" : "below") + " the " + askedText + " " + unit +
               " asked";
      };
      if (r.outcome == SolveOutcome::Solved) {
        level = levelIn(levelUnit);
        spokenLevel = levelIn(SpelledUnit(levelUnit));
      }
    }
    const char* way = along ? "" : " across the width";
    p.figures.push_back(Counted(hung, "luminaire", "luminaires") + ": " +
                        Counted(p.grid.rows, "row", "rows") + " of " +
                        std::to_string(p.grid.perRow) + way);
    const std::string neededOrEntered = s.form.IsTimerRunning(Timer::Timer1)
                                            ? "Needed: " + Tenths(value)
                                            : "Entered: " + SingleText(static_cast<float>(value));
    p.figures.push_back(neededOrEntered);
    p.figures.push_back("Lighting level with " + std::to_string(hung) + ": " + level);
    p.figures.push_back("Spacing: " + Tenths(inRow) + " " + u + " along, " + Tenths(between) + " " +
                        u + " across; " + Tenths(inRow / 2) + " " + u + " and " +
                        Tenths(between / 2) + " " + u + " from the walls");
    if (reading.RCH > 0.0f) {
      const double ratioAlong = inRow / reading.RCH, ratioAcross = between / reading.RCH;
      std::string ratios = "Spacing to height: " + Hundredths(ratioAlong) + " along, " +
                           Hundredths(ratioAcross) + " across";
      if (!limit_ && std::max(AsShown(ratioAlong), AsShown(ratioAcross)) > kUsualSpacingRatio) {
        ratios += "; above the usual 1.5: check the luminaire's data";
      }
      p.figures.push_back(ratios);
    }
    if (hung > chosen) {
      p.figures.push_back(Counted(hung - chosen, "more luminaire", "more luminaires") +
                          " to keep the spacing within " + SingleText(float(*limit_)) +
                          " times the height");
    }
    if (!p.drawable) p.figures.push_back("Too many luminaires to draw");
    const std::string spelled = SpelledUnit(u);
    p.description = Counted(p.grid.rows, "row", "rows") + " of " +
                    Counted(p.grid.perRow, "luminaire", "luminaires") + way + ", " + Tenths(inRow) +
                    " " + spelled + " apart along the " + (along ? "length" : "width") + " and " +
                    Tenths(between) + " " + spelled + " across, " + Tenths(inRow / 2) + " and " +
                    Tenths(between / 2) + " " + spelled + " from the walls. Lighting level with " +
                    std::to_string(hung) + ": " + spokenLevel + ". " +
                    neededOrEntered;  // heard with the grid, without reading the figures
    return p;
  }();
  return last_;
}

void PlanView::ChooseRows(int rows) {
  if (!last_.layout) return;
  rows_ = std::clamp(rows, 1, last_.count);
}

void PlanView::ChooseDirection(RowDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  rows_.reset();
}

void PlanView::ChooseSpacingLimit(std::optional<double> limit) {
  if (limit && !(*limit >= kLeastSpacingLimit && *limit <= kMostSpacingLimit)) limit.reset();
  limit_ = limit;
}

}  // namespace candelor
