#pragma once

namespace carrierstats {

// The absolute address of the laboratory's home page, chosen when the program
// is built (UTF-8). By default it is the page built into the program.
extern const char kLaboratoryPageUrl[];

// The address of the home page built into the program.
extern const char kBuiltInHomePageUrl[];

}  // namespace carrierstats
