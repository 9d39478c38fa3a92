/*
 * Reads the text notation into notes timed in whole steps, then turns steps into seconds. Append
 * may be called several times: the step count and bar state carry over, and a bar that differs in
 * length from the one before it throws. Perform leaves the score as it is and works on a copy of
 * the notes.
 */
#include "score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tg {
namespace {

constexpr double kDrumPitch = 60;
constexpr double kSoftVelocity = 0.45;

double ParsePitch(const std::string& name) {
  if (name == "x") return kDrumPitch;
  constexpr std::string_view kScale = "C D EF G A B";
  const bool plain = name.size() == 2;
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if (!(plain || altered) || kScale.find(name[0]) == kScale.npos || name.back() < '0' || name.back() > '8') {
    throw std::invalid_argument("'" + name + "' is not a note");
  }
  const int accidental = plain ? 0 : name[1] == '#' ? 1 : -1;
  // A letter's place in kScale is its semitone above C, so A4 gives 12 * 5 + 9 = 69 and Bb3 gives
  // 12 * 4 + 11 - 1 = 58.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kScale.find(name[0])) + accidental;
}

// The value a fraction of the way along evenly spaced points.
double Interpolate(const std::vector<double>& points, double fraction) {
  const double place = fraction * static_cast<double>(points.size() - 1);
  const auto below = static_cast<size_t>(place);
  // At fraction 1 below is already the last index, and min keeps the second point from being read
  // past the end.
  return std::lerp(points[below], points[std::min(below + 1, points.size() - 1)], place - std::floor(place));
}

}  // namespace

void Score::Append(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") {
      CloseBar();
      continue;
    }
    if (word == "-") {
      for (Note& note : notes_) {
        // Extends the notes that reach the current step, all of a chord at once; after a rest
        // nothing matches.
        if (note.start + note.length == steps_) ++note.length;
      }
    } else if (word != ".") {
      AppendChord(word);
    }
    ++steps_;
  }
}

void Score::AppendChord(std::string word) {
  const bool soft = word.size() > 1 && word.back() == '~';
  if (soft) word.pop_back();
  std::istringstream names(word);
  for (std::string name; std::getline(names, name, '+');) {
    const size_t slide = name.find('>');
    const double pitch = ParsePitch(name.substr(0, slide));
    notes_.push_back({.start = static_cast<double>(steps_),
                      .length = 1,
                      .pitch = pitch,
                      .endPitch = slide == name.npos ? pitch : ParsePitch(name.substr(slide + 1)),
                      .velocity = soft ? kSoftVelocity : 1});
  }
}

void Score::CloseBar() {
  const int length = steps_ - barStart_;
  if (barLength_ != 0 && length != barLength_) {
    throw std::invalid_argument(fmt::format("a bar has {} steps where the first had {}", length, barLength_));
  }
  barLength_ = length;
  barStart_ = steps_;
}

std::vector<Note> Score::Perform(const Timing& timing, double transpose) const {
  std::vector<double> times;
  double time = timing.start;
  for (int i = 0; i <= steps_; ++i) {
    const double step = Interpolate(timing.steps, static_cast<double>(i) / std::max(steps_, 1));
    // Swing shifts odd positions without moving time: steps of 0.2 with a swing of 0.5 fall at 0,
    // 0.3, 0.4 and 0.7.
    times.push_back(time + (i % 2) * timing.swing * step);
    time += step;
  }
  std::vector<Note> notes = notes_;
  for (Note& note : notes) {
    // The end is looked up first, while start still counts steps.
    const double end = times[static_cast<size_t>(note.start + note.length)];
    note.start = times[static_cast<size_t>(note.start)];
    note.length = end - note.start;
    note.pitch += transpose;
    note.endPitch += transpose;
  }
  return notes;
}

}  // namespace tg
