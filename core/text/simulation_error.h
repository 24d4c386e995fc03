#pragma once

#include <stdexcept>
#include <string>

namespace carrierstats {

// The one error type of the program: it carries the message that the error box
// shows. A handler that meets an error stops where it is; nothing is undone.
class SimulationError : public std::runtime_error {
 public:
  explicit SimulationError(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message: what() ends at the first NUL that a typed text may hold.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A sample array was asked for an element outside 0 … length − 1.
class DynArrayOutOfRange : public SimulationError {
 public:
  DynArrayOutOfRange(int index, int length);
  int index() const { return index_; }
  int length() const { return length_; }

 private:
  int index_;
  int length_;
};

}  // namespace carrierstats
