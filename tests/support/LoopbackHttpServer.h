#pragma once

// A small HTTP server on 127.0.0.1 at a free port for download tests: each path
// gets a scripted answer, which may also misbehave (stall, close short, redirect).
// It runs on the test's thread and answers while the download waits in its own
// event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>

#include <functional>

struct THttpAnswer {
  enum class TMode {
    Complete, // status, Content-Length, body, then the connection closes
    Stall,    // headers and half the body, then nothing more
    Short,    // Content-Length promises more than the body, then the connection closes
    Close,    // the connection closes before any answer
    NoLength, // status and body without Content-Length, closed at the end
    Dribble,  // status and Content-Length, then the body one byte a second
  };
  int Status = 200;
  QByteArray Body;
  QList<QPair<QByteArray, QByteArray>> Headers;
  TMode Mode = TMode::Complete;
  int DribbleMs = 1000; // the pause between two bytes of a dribble
};

class TLoopbackHttpServer {
public:
  TLoopbackHttpServer();
  ~TLoopbackHttpServer();
  bool IsListening() const { return Server.isListening(); }
  quint16 Port() const { return Server.serverPort(); }
  // "http://127.0.0.1:<port>" + path.
  QString Url(const QString &path) const;
  void Serve(const QByteArray &path, const THttpAnswer &answer);
  // Called with each request's path as it arrives, before the answer.
  std::function<void(const QByteArray &path)> OnRequest;
  int RequestCount() const { return Requests; }

private:
  void Answer(class QTcpSocket *socket, const QByteArray &path);
  QTcpServer Server;
  QHash<QByteArray, THttpAnswer> Answers;
  int Requests = 0;
};
