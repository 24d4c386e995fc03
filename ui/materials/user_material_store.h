#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "material_catalogue.h"

namespace carrierstats {

// The user's materials in the user's settings file (Qt's configuration
// storage, its native format): an array "materials" of entries, each with the
// name and the five values as text that reads back as exactly the same
// doubles.
class UserMaterialStore {
 public:
  // The application's settings file, under the organisation and application
  // names that start-up sets.
  UserMaterialStore();
  // Any settings file, e.g. one of a test's own.
  explicit UserMaterialStore(const QString& fileName);

  struct Loaded {
    std::vector<MaterialTexts> materials;  // those that pass every check, in their order
    QStringList skipped;                   // one line per entry left out, saying why
  };
  // Every entry that a material may be made of; an entry with a wrong type,
  // a missing key, a value the window would refuse, a duplicate or a
  // built-in name is skipped and said so, and the rest load.
  Loaded load() const;

  // Replaces the materials in the file, keeping its other settings. The new
  // file is written beside the old one, read back, and only then renamed
  // over it, so that the old file stays whole unless the new one is. False
  // when the new file could not be written whole; error() then says so.
  bool save(const std::vector<UserMaterial>& materials);
  QString error() const { return error_; }

  QString fileName() const { return fileName_; }

 private:
  QString fileName_;
  QString error_;
};

}  // namespace carrierstats
