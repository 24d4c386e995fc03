#pragma once

#include <span>
#include <string_view>

namespace carrierstats {

// What a student should know about a built-in row: where its value is the
// mass of one valley or a direct gap, the value a textbook lists instead, and
// where that value comes from.
struct MaterialNote {
  std::string_view name;  // a built-in row's name
  std::string_view note;  // Japanese, plain text
};

// The notes, in the order of the material box's list, AlN last.
std::span<const MaterialNote> materialNotes();

// The note on a built-in row, or empty.
std::string_view materialNote(std::string_view name);

// The works the notes cite, as the notes abbreviate them.
std::string_view materialNoteSources();

}  // namespace carrierstats
