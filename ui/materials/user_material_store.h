#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "material_catalogue.h"

namespace carrierstats {

// The user's materials in a file of their own, a small JSON document: a list
// "materials" of entries, each with the name and the five values as text that
// reads back as exactly the same doubles. Earlier versions kept them in the
// settings file (Qt's configuration storage); the first load that finds no
// materials file carries those over.
class UserMaterialStore {
 public:
  // materials.json beside the application's settings file, and that settings
  // file to carry over from, under the organisation and application names
  // that start-up sets.
  UserMaterialStore();
  // Any pair of files, e.g. a test's own.
  UserMaterialStore(const QString& fileName, const QString& oldSettingsFileName);

  struct Loaded {
    std::vector<MaterialTexts> materials;  // those that pass every check, in their order
    QStringList skipped;                   // one line per entry left out, saying why
  };
  // Every entry that a material may be made of; an entry with a wrong type,
  // a missing key, a value the window would refuse, a duplicate or a
  // built-in name is skipped and said so, and the rest load. While the
  // materials file does not exist, the materials of the old settings file
  // are read and saved to it, so that later loads read the materials file
  // alone; the settings file itself is never written.
  Loaded load();
  // The file the last load() read: fileName(), or the old settings file when
  // that load carried its materials over.
  QString loadedFrom() const { return loadedFrom_; }

  // Replaces the materials file. The new contents go to a temporary file
  // that replaces the old one only once it is written whole, so a save that
  // fails leaves the old file as it was. False then; error() says so.
  bool save(const std::vector<UserMaterial>& materials);
  QString error() const { return error_; }

  QString fileName() const { return fileName_; }

 private:
  bool saveTexts(const std::vector<MaterialTexts>& materials);

  QString fileName_;
  QString oldSettingsFileName_;
  QString loadedFrom_;
  QString error_;
};

}  // namespace carrierstats
