#include "tools/FileMetadata.h"

#include <QFile>

// GIO's headers use "signals" as a field name, which Qt's headers define away.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

class TGioMetadata : public TFileMetadata {
public:
  bool Available(const QString &folder) override {
    GFile *file = g_file_new_for_path(QFile::encodeName(folder).constData());
    GFileAttributeInfoList *spaces = g_file_query_writable_namespaces(file, nullptr, nullptr);
    const bool found = spaces && g_file_attribute_info_list_lookup(spaces, "metadata");
    if (spaces)
      g_file_attribute_info_list_unref(spaces);
    g_object_unref(file);
    return found;
  }

  QString Read(const QString &path, const QString &attribute) override {
    const QByteArray name = attribute.toUtf8();
    GFile *file = g_file_new_for_path(QFile::encodeName(path).constData());
    GFileInfo *info =
        g_file_query_info(file, name.constData(), G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    QString value;
    if (info) {
      if (g_file_info_get_attribute_type(info, name.constData()) == G_FILE_ATTRIBUTE_TYPE_STRING)
        value = QString::fromUtf8(g_file_info_get_attribute_string(info, name.constData()));
      g_object_unref(info);
    }
    g_object_unref(file);
    return value;
  }

  bool Write(const QString &path, const QString &attribute, const QString &value) override {
    GFile *file = g_file_new_for_path(QFile::encodeName(path).constData());
    const bool written = g_file_set_attribute_string(file, attribute.toUtf8().constData(),
                                                     value.toUtf8().constData(),
                                                     G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    g_object_unref(file);
    return written;
  }
};

} // namespace

TFileMetadata &GioFileMetadata() {
  static TGioMetadata metadata;
  return metadata;
}
