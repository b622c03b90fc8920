/* Times what a user waits for when starting a desktop program: from the moment
 * the process is started to the first frame of its main window on the X server.
 *
 *   firstframe [--title TEXT] [--min WxH] [--timeout-ms N] [--verbose] [--shot FILE]
 *              -- program args...
 *
 * It watches the root window for top-level windows being mapped, starts the
 * program, and takes the first mapped window whose title begins with TEXT (any
 * title when none is given) and which is at least W x H pixels. From the map on it reads the
 * window's pixels until they are no longer all one colour: a window is mapped
 * with a plain background (or none, which shows the black root of an Xvfb started
 * with -br), so the first non-uniform picture is the program's first frame. It
 * prints "frame_ms map_ms" on standard output, ends the program's process group
 * and exits 0 (with --verbose also the start, map and frame on the monotonic clock,
 * in milliseconds, on standard error, and with --shot the frame as a PPM picture
 * in FILE, to see what the user saw first); it exits 1 when no frame came in time or the program
 * ended first.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Windows go away under the watcher (dialogs, a program that ends): such errors
 * only mean "not this window". */
static int IgnoreErrors(Display *display, XErrorEvent *error) {
  (void)display;
  (void)error;
  return 0;
}

/* The window's title, from _NET_WM_NAME (UTF-8) or else WM_NAME; the caller frees it. */
static char *WindowTitle(Display *display, Window window) {
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char *data = NULL;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data && count > 0) {
    char *title = strndup((const char *)data, count);
    XFree(data);
    return title;
  }
  if (data)
    XFree(data);
  char *name = NULL;
  if (XFetchName(display, window, &name) && name) {
    char *title = strdup(name);
    XFree(name);
    return title;
  }
  return NULL;
}

static const char *ShotFile = NULL;

/* The frame as a binary PPM picture. */
static void WriteShot(XImage *image, int width, int height) {
  FILE *out = fopen(ShotFile, "wb");
  if (!out)
    return;
  fprintf(out, "P6\n%d %d\n255\n", width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {(unsigned char)((pixel & image->red_mask) >> 16),
                                    (unsigned char)((pixel & image->green_mask) >> 8),
                                    (unsigned char)(pixel & image->blue_mask)};
      fwrite(rgb, 1, 3, out);
    }
  fclose(out);
}

/* True when the window's pixels hold more than one colour. */
static int HasContent(Display *display, Window window, int width, int height) {
  XImage *image =
      XGetImage(display, window, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
  if (!image)
    return 0;
  int content = 0;
  if (image->bits_per_pixel == 32) {
    const unsigned int mask =
        (unsigned int)(image->red_mask | image->green_mask | image->blue_mask);
    const unsigned int first = *(const unsigned int *)image->data & mask;
    for (int y = 0; y < height && !content; ++y) {
      const unsigned int *row =
          (const unsigned int *)(image->data + (long)y * image->bytes_per_line);
      for (int x = 0; x < width; ++x)
        if ((row[x] & mask) != first) {
          content = 1;
          break;
        }
    }
  } else {
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < height && !content; ++y)
      for (int x = 0; x < width; ++x)
        if (XGetPixel(image, x, y) != first) {
          content = 1;
          break;
        }
  }
  if (content && ShotFile)
    WriteShot(image, width, height);
  XDestroyImage(image);
  return content;
}

static pid_t Child = 0;

static void EndChild(void) {
  if (Child <= 0)
    return;
  kill(-Child, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(Child, NULL, WNOHANG) == Child) {
      Child = 0;
      return;
    }
    usleep(10000);
  }
  kill(-Child, SIGKILL);
  waitpid(Child, NULL, 0);
  Child = 0;
}

int main(int argc, char **argv) {
  const char *wanted = NULL;
  int minWidth = 1, minHeight = 1;
  double timeoutMs = 30000;
  int verbose = 0;
  int arg = 1;
  for (; arg < argc; ++arg) {
    if (!strcmp(argv[arg], "--title") && arg + 1 < argc)
      wanted = argv[++arg];
    else if (!strcmp(argv[arg], "--min") && arg + 1 < argc)
      sscanf(argv[++arg], "%dx%d", &minWidth, &minHeight);
    else if (!strcmp(argv[arg], "--shot") && arg + 1 < argc)
      ShotFile = argv[++arg];
    else if (!strcmp(argv[arg], "--verbose"))
      verbose = 1;
    else if (!strcmp(argv[arg], "--timeout-ms") && arg + 1 < argc)
      timeoutMs = atof(argv[++arg]);
    else if (!strcmp(argv[arg], "--")) {
      ++arg;
      break;
    } else
      break;
  }
  if (arg >= argc) {
    fprintf(stderr,
            "usage: %s [--title TEXT] [--min WxH] [--timeout-ms N] [--verbose] [--shot FILE] -- "
            "program args...\n",
            argv[0]);
    return 2;
  }
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "firstframe: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  Child = fork();
  if (Child < 0) {
    perror("firstframe: fork");
    return 2;
  }
  if (Child == 0) {
    setpgid(0, 0);
    /* The watcher's own output is its result alone. */
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[arg], argv + arg);
    perror("firstframe: exec");
    _exit(127);
  }
  setpgid(Child, Child);

  Window window = None;
  int width = 0, height = 0;
  double mapped = 0;
  while (NowMs() - start < timeoutMs) {
    if (waitpid(Child, NULL, WNOHANG) == Child) {
      Child = 0;
      fprintf(stderr, "firstframe: %s ended before its first frame\n", argv[arg]);
      return 1;
    }
    if (window == None) {
      if (!XPending(display)) {
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 20);
        continue;
      }
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.override_redirect)
        continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, event.xmap.window, &attributes) ||
          attributes.width < minWidth || attributes.height < minHeight)
        continue;
      if (wanted) {
        char *title = WindowTitle(display, event.xmap.window);
        const int match = title && !strncmp(title, wanted, strlen(wanted));
        free(title);
        if (!match)
          continue;
      }
      window = event.xmap.window;
      width = attributes.width;
      height = attributes.height;
      mapped = NowMs() - start;
      continue;
    }
    if (HasContent(display, window, width, height)) {
      const double frame = NowMs() - start;
      printf("%.1f %.1f\n", frame, mapped);
      if (verbose)
        fprintf(stderr, "trace %-32s %.2f\ntrace %-32s %.2f\ntrace %-32s %.2f\n", "watcher: start",
                start, "watcher: map", start + mapped, "watcher: frame", start + frame);
      fflush(stdout);
      EndChild();
      XCloseDisplay(display);
      return 0;
    }
    usleep(1000);
  }
  fprintf(stderr, "firstframe: no frame of %s within %.0f ms\n", argv[arg], timeoutMs);
  EndChild();
  return 1;
}
