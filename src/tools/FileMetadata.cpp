#include "tools/FileMetadata.h"

#include <QFile>
#include <QLibrary>

// GIO's headers use "signals" as a field name, which Qt's headers define away.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <type_traits>

// GIO is loaded when the metadata is first needed, not linked: its library and
// the ones it brings would otherwise be loaded and relocated at every start,
// before the window's first frame, for a feature most starts never use. The
// headers still give each entry its type.
namespace {

struct TGio {
  decltype(&g_file_new_for_path) NewForPath = nullptr;
  decltype(&g_file_query_writable_namespaces) QueryWritableNamespaces = nullptr;
  decltype(&g_file_attribute_info_list_lookup) InfoListLookup = nullptr;
  decltype(&g_file_attribute_info_list_unref) InfoListUnref = nullptr;
  decltype(&g_file_query_info) QueryInfo = nullptr;
  decltype(&g_file_info_get_attribute_type) GetAttributeType = nullptr;
  decltype(&g_file_info_get_attribute_string) GetAttributeString = nullptr;
  decltype(&g_file_set_attribute_string) SetAttributeString = nullptr;
  decltype(&g_object_unref) ObjectUnref = nullptr;
  bool Loaded = false;
};

const TGio &Gio() {
  static const TGio gio = [] {
    TGio g;
    // Kept loaded for the rest of the process, as a linked library would be.
    auto *library = new QLibrary(QStringLiteral("gio-2.0"), 0);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load())
      return g;
    auto entry = [library](auto &slot, const char *name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library->resolve(name));
      return slot != nullptr;
    };
    g.Loaded = entry(g.NewForPath, "g_file_new_for_path") &&
               entry(g.QueryWritableNamespaces, "g_file_query_writable_namespaces") &&
               entry(g.InfoListLookup, "g_file_attribute_info_list_lookup") &&
               entry(g.InfoListUnref, "g_file_attribute_info_list_unref") &&
               entry(g.QueryInfo, "g_file_query_info") &&
               entry(g.GetAttributeType, "g_file_info_get_attribute_type") &&
               entry(g.GetAttributeString, "g_file_info_get_attribute_string") &&
               entry(g.SetAttributeString, "g_file_set_attribute_string") &&
               entry(g.ObjectUnref, "g_object_unref");
    return g;
  }();
  return gio;
}

class TGioMetadata : public TFileMetadata {
public:
  bool Available(const QString &folder) override {
    const TGio &gio = Gio();
    if (!gio.Loaded)
      return false;
    GFile *file = gio.NewForPath(QFile::encodeName(folder).constData());
    GFileAttributeInfoList *spaces = gio.QueryWritableNamespaces(file, nullptr, nullptr);
    const bool found = spaces && gio.InfoListLookup(spaces, "metadata");
    if (spaces)
      gio.InfoListUnref(spaces);
    gio.ObjectUnref(file);
    return found;
  }

  QString Read(const QString &path, const QString &attribute) override {
    const TGio &gio = Gio();
    if (!gio.Loaded)
      return QString();
    const QByteArray name = attribute.toUtf8();
    GFile *file = gio.NewForPath(QFile::encodeName(path).constData());
    GFileInfo *info =
        gio.QueryInfo(file, name.constData(), G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    QString value;
    if (info) {
      if (gio.GetAttributeType(info, name.constData()) == G_FILE_ATTRIBUTE_TYPE_STRING)
        value = QString::fromUtf8(gio.GetAttributeString(info, name.constData()));
      gio.ObjectUnref(info);
    }
    gio.ObjectUnref(file);
    return value;
  }

  bool Write(const QString &path, const QString &attribute, const QString &value) override {
    const TGio &gio = Gio();
    if (!gio.Loaded)
      return false;
    GFile *file = gio.NewForPath(QFile::encodeName(path).constData());
    const bool written =
        gio.SetAttributeString(file, attribute.toUtf8().constData(), value.toUtf8().constData(),
                               G_FILE_QUERY_INFO_NONE, nullptr, nullptr) != 0;
    gio.ObjectUnref(file);
    return written;
  }
};

} // namespace

TFileMetadata &GioFileMetadata() {
  static TGioMetadata metadata;
  return metadata;
}
