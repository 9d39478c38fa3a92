#pragma once

#include <string>
#include <vector>

namespace tg {

// Times are seconds; pitches are semitones, with A4 (440 Hz) at 69.
struct Note {
  double start = 0, length = 0;
  double pitch = 0, endPitch = 0;
  double velocity = 1;
};

struct Timing {
  double start = 0;
  std::vector<double> steps;  // the length of a step; several make it drift from one to the next along the score
  double swing = 0;           // how much of a step every second one comes late
};

// Notes written as text, one word to a step: "C4" a note, "C4+E4" a chord, "C4>G4" a slide, "x" a drum hit, "C4~" a
// soft note, "-" holds the last one, "." rests. "|" closes a bar, and all the bars of a score must be equally long.
class Score {
 public:
  // Throws std::invalid_argument.
  void Append(const std::string& text);
  std::vector<Note> Perform(const Timing& timing, double transpose) const;

 private:
  void AppendChord(std::string word);
  void CloseBar();

  std::vector<Note> notes_;  // timed in steps
  int steps_ = 0;
  int barStart_ = 0, barLength_ = 0;
};

}  // namespace tg
