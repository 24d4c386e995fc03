#include "save_error_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

namespace carrierstats {

namespace {

QString translated(const char* text) { return QCoreApplication::translate("SaveErrorReason", text); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The sentence the path itself explains, or an empty text.
QString reasonInThePath(const QString& path) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) return translated("保存先のフォルダ「%1」がありません。").arg(shown(folder.filePath()));
  if (!folder.isDir()) return translated("「%1」はフォルダではなくファイルです。").arg(shown(folder.filePath()));
  if (target.isDir()) return translated("「%1」はフォルダです。別のファイル名を選んでください。").arg(shown(target.filePath()));
  if (!folder.isWritable()) return translated("フォルダ「%1」に書き込む権限がありません。").arg(shown(folder.filePath()));
  if (target.exists() && !target.isWritable())
    return translated("ファイル「%1」は書き込みが禁止されています。").arg(shown(target.filePath()));
  return {};
}

}  // namespace

QString saveErrorReason(const QFileDevice& file, const QString& path) {
  if (const QString reason = reasonInThePath(path); !reason.isEmpty()) return reason;
  switch (file.error()) {
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError: {
      const QStorageInfo disk(QFileInfo(path).absolutePath());
      if (disk.isValid() && disk.bytesAvailable() == 0) return translated("ディスクに空きがありません。");
      return translated("ファイルに書き込めませんでした。");
    }
    case QFileDevice::RenameError:
      return translated("書き終えたファイルを「%1」の名前に置き換えられませんでした。").arg(shown(path));
    case QFileDevice::ResourceError:
      return translated("システムの資源（同時に開けるファイルの数など）が足りません。");
    case QFileDevice::PermissionsError:
      return translated("ファイルの権限を設定できませんでした。");
    case QFileDevice::OpenError:
      return translated("ファイルを作れませんでした。");
    default:
      return translated("ファイルを保存できませんでした。");
  }
}

}  // namespace carrierstats
