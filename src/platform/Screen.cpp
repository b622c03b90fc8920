#include "platform/Screen.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {
const TScreenMetrics *gFixed = nullptr;

// The few Xlib calls that find the tray, reached through libX11 loaded at run time
// so that the program neither links nor needs X11 where another window system runs.
struct TX11 {
  using Window = unsigned long;
  using Atom = unsigned long;
  using ErrorHandler = int (*)(void *, void *);
  void *(*OpenDisplay)(const char *) = nullptr;
  int (*CloseDisplay)(void *) = nullptr;
  int (*DefaultScreen)(void *) = nullptr;
  Window (*RootWindow)(void *, int) = nullptr;
  Atom (*InternAtom)(void *, const char *, int) = nullptr;
  Window (*GetSelectionOwner)(void *, Atom) = nullptr;
  int (*QueryTree)(void *, Window, Window *, Window *, Window **, unsigned *) = nullptr;
  int (*GetGeometry)(void *, Window, Window *, int *, int *, unsigned *, unsigned *, unsigned *,
                     unsigned *) = nullptr;
  int (*GetWindowProperty)(void *, Window, Atom, long, long, int, Atom, Atom *, int *,
                           unsigned long *, unsigned long *, unsigned char **) = nullptr;
  int (*Free)(void *) = nullptr;
  int (*Sync)(void *, int) = nullptr;
  ErrorHandler (*SetErrorHandler)(ErrorHandler) = nullptr;
  void *Display = nullptr;
  Window Root = 0;

  template <typename F> static bool Resolve(QLibrary &lib, F &f, const char *name) {
    f = reinterpret_cast<F>(lib.resolve(name));
    return f != nullptr;
  }
  bool Load(QLibrary &lib) {
    return Resolve(lib, OpenDisplay, "XOpenDisplay") &&
           Resolve(lib, CloseDisplay, "XCloseDisplay") &&
           Resolve(lib, DefaultScreen, "XDefaultScreen") &&
           Resolve(lib, RootWindow, "XRootWindow") && Resolve(lib, InternAtom, "XInternAtom") &&
           Resolve(lib, GetSelectionOwner, "XGetSelectionOwner") &&
           Resolve(lib, QueryTree, "XQueryTree") && Resolve(lib, GetGeometry, "XGetGeometry") &&
           Resolve(lib, GetWindowProperty, "XGetWindowProperty") && Resolve(lib, Free, "XFree") &&
           Resolve(lib, Sync, "XSync") && Resolve(lib, SetErrorHandler, "XSetErrorHandler");
  }

  // A property of 32-bit items (windows, atoms, numbers), at most 1024 of them.
  std::vector<unsigned long> Items(Window window, const char *name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (GetWindowProperty(Display, window, InternAtom(Display, name, 0), 0, 1024, 0, 0, &type,
                          &format, &count, &after, &data) == 0 &&
        data && format == 32) {
      // Xlib hands 32-bit items over as longs.
      const auto *longs = reinterpret_cast<const unsigned long *>(data);
      items.assign(longs, longs + count);
    }
    if (data)
      Free(data);
    return items;
  }

  // The window's ancestor that is a child of the root (the window manager's
  // frame, or the window itself when it has none), 0 when there is none.
  Window TopLevel(Window window) {
    for (int depth = 0; window != 0 && depth < 32; ++depth) {
      Window treeRoot = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (!QueryTree(Display, window, &treeRoot, &parent, &children, &count))
        return 0;
      if (children)
        Free(children);
      if (parent == Root)
        return window;
      window = parent;
    }
    return 0;
  }

  QRect Geometry(Window window) {
    Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, bits = 0;
    if (!window ||
        !GetGeometry(Display, window, &root, &left, &top, &width, &height, &border, &bits))
      return {};
    return QRect(left, top, int(width + 2 * border), int(height + 2 * border));
  }

  // The panel that shows the tray's icons, as the window manager frames it.
  QRect TrayPanel(int screen) {
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    const Window owner = GetSelectionOwner(Display, InternAtom(Display, selection, 0));
    if (!owner)
      return {};
    const std::vector<unsigned long> managed = Items(Root, "_NET_CLIENT_LIST");
    auto isManaged = [&](Window w) {
      return std::find(managed.begin(), managed.end(), w) != managed.end();
    };
    // Most trays own the selection with the panel itself (or a window inside it).
    for (Window w = owner; w != 0 && w != Root;) {
      if (isManaged(w))
        return Geometry(TopLevel(w));
      Window treeRoot = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      if (!QueryTree(Display, w, &treeRoot, &parent, &children, &count))
        break;
      if (children)
        Free(children);
      w = parent;
    }
    // Others own it with a hidden window of their own: the panel is the dock
    // window of the same program (the same client leader or process).
    const std::vector<unsigned long> leader = Items(owner, "WM_CLIENT_LEADER");
    const std::vector<unsigned long> pid = Items(owner, "_NET_WM_PID");
    const Atom dock = InternAtom(Display, "_NET_WM_WINDOW_TYPE_DOCK", 0);
    for (const Window w : managed) {
      const std::vector<unsigned long> types = Items(w, "_NET_WM_WINDOW_TYPE");
      if (std::find(types.begin(), types.end(), dock) == types.end())
        continue;
      if ((!leader.empty() && Items(w, "WM_CLIENT_LEADER") == leader) ||
          (!pid.empty() && Items(w, "_NET_WM_PID") == pid))
        return Geometry(TopLevel(w));
    }
    // Without a window manager's list: the owner's own top-level window.
    return managed.empty() ? Geometry(TopLevel(owner)) : QRect();
  }
};

// The tray can go away between two requests; Xlib's own handler would end the
// program on the error that follows.
int IgnoreXError(void *, void *) {
  return 0;
}

QRect X11TrayPanel() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") || !QGuiApplication::instance() ||
      QGuiApplication::platformName() != QLatin1String("xcb"))
    return {};
  QLibrary lib(QStringLiteral("X11"), 6);
  TX11 x;
  if (!x.Load(lib))
    return {};
  x.Display = x.OpenDisplay(nullptr);
  if (!x.Display)
    return {};
  const TX11::ErrorHandler previous = x.SetErrorHandler(IgnoreXError);
  const int screen = x.DefaultScreen(x.Display);
  x.Root = x.RootWindow(x.Display, screen);
  QRect panel = x.TrayPanel(screen);
  x.Sync(x.Display, 0);
  x.SetErrorHandler(previous);
  x.CloseDisplay(x.Display);
  // X11 counts device pixels; the screens' geometries are in Qt's logical pixels.
  if (const QScreen *primary = QGuiApplication::primaryScreen(); primary && !panel.isEmpty()) {
    const qreal ratio = primary->devicePixelRatio();
    if (ratio > 0 && ratio != 1)
      panel = QRectF(panel.x() / ratio, panel.y() / ratio, panel.width() / ratio,
                     panel.height() / ratio)
                  .toAlignedRect();
  }
  return panel;
}
} // namespace

TScreenMetrics PrimaryScreenMetrics() {
  if (gFixed)
    return *gFixed;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    return {screen->geometry(), screen->availableGeometry(), {}};
  return {QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), {}};
}

void SetScreenMetrics(const TScreenMetrics *metrics) {
  gFixed = metrics;
}

QRect TrayPanelRect() {
  return gFixed ? gFixed->Tray : X11TrayPanel();
}

QRect AreaClearOfTray(const QRect &available, const QRect &tray) {
  const QRect hit = available.intersected(tray);
  if (hit.isEmpty())
    return available;
  // How much of the free area each edge's band would take to clear the tray.
  const int top = hit.bottom() + 1 - available.top();
  const int bottom = available.bottom() + 1 - hit.top();
  const int left = hit.right() + 1 - available.left();
  const int right = available.right() + 1 - hit.left();
  const int vertical = std::min(top, bottom), horizontal = std::min(left, right);
  const bool verticalFits = vertical <= available.height() / 4;
  const bool horizontalFits = horizontal <= available.width() / 4;
  QRect free = available;
  if (verticalFits && (!horizontalFits || vertical <= horizontal)) {
    if (top <= bottom)
      free.setTop(hit.bottom() + 1);
    else
      free.setBottom(hit.top() - 1);
  } else if (horizontalFits) {
    if (left <= right)
      free.setLeft(hit.right() + 1);
    else
      free.setRight(hit.left() - 1);
  }
  return free;
}
