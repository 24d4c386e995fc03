#include "user_material_store.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace carrierstats {

namespace {

constexpr auto kArray = "materials";
constexpr auto kNameKey = "name";
// The values' keys, in the order of MaterialQuantity.
constexpr std::array<const char*, kMaterialQuantityCount> kValueKeys{"Eg0", "alpha", "beta", "me", "mh"};

QString tr(const char* text) { return QCoreApplication::translate("UserMaterialStore", text); }

// A skipped entry's texts can be anything a file holds: the report shows the
// start of each.
QString shortened(const QString& text) {
  constexpr int kShown = 40;  // characters
  return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("…");
}

// The entries' numbers in order: the array's groups "1", "2", … as the file
// holds them, whatever its "size" key says. A group of another name is no
// entry Qt writes, and is reported.
std::vector<int> entryNumbers(QSettings& settings, QStringList& skipped) {
  std::vector<int> numbers;
  for (const QString& group : settings.childGroups()) {
    bool isNumber = false;
    const int number = group.toInt(&isNumber);
    if (isNumber && number > 0 && QString::number(number) == group)
      numbers.push_back(number);
    else
      skipped << tr("「%1」は材料の番号として読めません").arg(shortened(group));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// A value as text, or nothing when the entry holds none or another type.
std::optional<QString> textValue(const QSettings& settings, const char* key) {
  const QVariant value = settings.value(QLatin1String(key));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

UserMaterialStore::Loaded readMaterials(QSettings& settings) {
  UserMaterialStore::Loaded loaded;
  MaterialCatalogue accepted;
  // Qt parses a file's sections as they are first asked for, and asked for
  // the groups under "materials" it parses the section [materials] alone; a
  // file edited by hand may hold the entries under [General] as
  // "materials\1\name". Listing every key parses every section first.
  settings.allKeys();
  settings.beginGroup(QLatin1String(kArray));
  for (int number : entryNumbers(settings, loaded.skipped)) {
    settings.beginGroup(QString::number(number));
    MaterialTexts texts;
    QString problem;
    const std::optional<QString> name = textValue(settings, kNameKey);
    if (!name) problem = tr("名前がないか、文字列ではありません");
    texts.name = name.value_or(QString()).toStdString();
    for (size_t i = 0; i < kMaterialQuantityCount && problem.isEmpty(); ++i) {
      const std::optional<QString> value = textValue(settings, kValueKeys[i]);
      if (!value)
        problem = tr("%1 の値がないか、文字列ではありません")
                      .arg(QString::fromUtf8(quantityLabel(static_cast<MaterialQuantity>(i))));
      else
        texts.values[i] = value->toStdString();
    }
    if (problem.isEmpty()) {
      const auto checked = accepted.check(texts);
      if (const auto* message = std::get_if<std::string>(&checked)) {
        problem = QString::fromStdString(*message);
      } else {
        accepted.add(texts);
        loaded.materials.push_back(texts);
      }
    }
    settings.endGroup();
    if (!problem.isEmpty())
      loaded.skipped
          << tr("%1 番目（「%2」）: %3").arg(number).arg(shortened(name.value_or(QString())), shortened(problem));
  }
  settings.endGroup();
  // Only now has every section been parsed and every format error met.
  if (settings.status() == QSettings::FormatError)
    loaded.skipped << tr("設定ファイルの書式に誤りがあり、読めたところまでを使いました");
  return loaded;
}

// The settings other than the materials, to be kept by a save.
QVariantMap otherSettings(QSettings& settings) {
  QVariantMap others;
  const QString prefix = QLatin1String(kArray) + QLatin1Char('/');
  for (const QString& key : settings.allKeys())
    if (!key.startsWith(prefix)) others.insert(key, settings.value(key));
  return others;
}

// A name beside `fileName` that no file has: the temporary files of a save
// live in the same folder, so that the last step is a rename.
std::optional<QString> freeSiblingName(const QString& fileName) {
  QTemporaryFile reserved(fileName + QStringLiteral(".XXXXXX"));
  if (!reserved.open()) return std::nullopt;
  return reserved.fileName();  // removed again when `reserved` goes
}

}  // namespace

UserMaterialStore::UserMaterialStore() : UserMaterialStore(QSettings().fileName()) {}

UserMaterialStore::UserMaterialStore(const QString& fileName) : fileName_(fileName) {}

UserMaterialStore::Loaded UserMaterialStore::load() const {
  QSettings settings(fileName_, QSettings::NativeFormat);
  return readMaterials(settings);
}

// Qt writes a settings file through a temporary file and a rename, which a
// crash cannot leave half-written; but Qt 6.4 renames even when the last
// write into the temporary file failed (a full disk, a file size limit), and
// the file is then cut short. So the new file is made under a name of its
// own, read back through a second name (Qt keeps what it wrote for a name and
// would not read the file again), compared, and only then renamed over the
// old one.
bool UserMaterialStore::save(const std::vector<UserMaterial>& materials) {
  error_ = tr("設定ファイル %1 に書き込めませんでした").arg(fileName_);
  QDir().mkpath(QFileInfo(fileName_).absolutePath());
  const std::optional<QString> staging = freeSiblingName(fileName_);
  const std::optional<QString> check = freeSiblingName(fileName_);
  if (!staging || !check) return false;

  std::vector<MaterialTexts> written;
  QVariantMap others;
  {
    QSettings old(fileName_, QSettings::NativeFormat);
    others = otherSettings(old);
  }
  {
    QSettings next(*staging, QSettings::NativeFormat);
    next.setAtomicSyncRequired(true);
    for (auto it = others.cbegin(); it != others.cend(); ++it) next.setValue(it.key(), it.value());
    next.beginWriteArray(QLatin1String(kArray), static_cast<int>(materials.size()));
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
      next.setArrayIndex(i);
      const MaterialTexts texts = textsOf(materials[static_cast<size_t>(i)]);
      next.setValue(QLatin1String(kNameKey), QString::fromStdString(texts.name));
      for (size_t value = 0; value < kMaterialQuantityCount; ++value)
        next.setValue(QLatin1String(kValueKeys[value]), QString::fromStdString(texts.values[value]));
      written.push_back(texts);
    }
    next.endArray();
    next.sync();
  }

  // A second name for the same file; a file system without hard links gets a copy.
  bool whole = ::link(QFile::encodeName(*staging).constData(), QFile::encodeName(*check).constData()) == 0 ||
               QFile::copy(*staging, *check);
  if (whole) {
    QSettings reread(*check, QSettings::NativeFormat);
    const Loaded back = readMaterials(reread);
    whole = back.skipped.isEmpty() && back.materials == written && otherSettings(reread) == others;
    QFile::remove(*check);
  }
  whole = whole && ::rename(QFile::encodeName(*staging).constData(), QFile::encodeName(fileName_).constData()) == 0;
  if (!whole) {
    QFile::remove(*staging);
    return false;
  }
  error_.clear();
  return true;
}

}  // namespace carrierstats
