#pragma once

// A small HTTP server on 127.0.0.1 at a free port for download tests: each path
// gets a scripted answer, which may also misbehave (stall, close short, redirect).
// It runs on the test's thread and answers while the download waits in its own
// event loop.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>
#include <memory>

struct THttpAnswer {
  enum class TMode {
    Complete, // status, Content-Length, body, then the connection closes
    Stall,    // headers and half the body, then nothing more
    Short,    // Content-Length promises more than the body, then the connection ends as End says
    Close,    // the connection closes before any answer
    NoLength, // status and body without Content-Length, closed at the end
    Dribble,  // status and Content-Length, then the body one byte a second
    Chunked,  // chunked: half the body as one chunk, then the connection ends as End says,
              // without the last chunk
    Delayed,  // nothing for DelayMs, then as Complete
  };
  // How a cut answer (Short, Chunked) ends: each shape is one that a client may
  // take for the end of a whole answer.
  enum class TEnd {
    Close,      // the close goes out with the last data: the client reads both at once
    CloseLater, // the close comes a moment after the last data, on its own
    Reset,      // the connection is reset right after the last data
  };
  int Status = 200;
  QByteArray Body;
  QList<QPair<QByteArray, QByteArray>> Headers;
  TMode Mode = TMode::Complete;
  int DribbleMs = 1000; // the pause between two bytes of a dribble
  int DelayMs = 0;      // the wait before a delayed answer
  TEnd End = TEnd::Close;
};

class TLoopbackHttpServer {
public:
  // With tls, the server speaks https with the loopback certificate of the tests'
  // data, which a download trusts only while a TTrustLoopbackCertificate lives.
  explicit TLoopbackHttpServer(bool tls = false);
  ~TLoopbackHttpServer();
  bool IsListening() const { return Server->isListening(); }
  quint16 Port() const { return Server->serverPort(); }
  // "http://127.0.0.1:<port>" + path ("https://" with tls).
  QString Url(const QString &path) const;
  void Serve(const QByteArray &path, const THttpAnswer &answer);
  // Called with each request's path as it arrives, before the answer.
  std::function<void(const QByteArray &path)> OnRequest;
  int RequestCount() const { return Requests; }

private:
  void Answer(class QTcpSocket *socket, const QByteArray &path);
  void Write(class QTcpSocket *socket, const THttpAnswer &answer);
  static void End(class QTcpSocket *socket, THttpAnswer::TEnd end);
  std::unique_ptr<QTcpServer> Server;
  bool Tls = false;
  QHash<QByteArray, THttpAnswer> Answers;
  int Requests = 0;
};

// Adds the loopback certificate to the certificates every new download trusts
// besides the system's, and takes it away again at the end. False IsValid() when the certificate
// could not be read or this system has no TLS.
class TTrustLoopbackCertificate {
public:
  TTrustLoopbackCertificate();
  ~TTrustLoopbackCertificate();
  TTrustLoopbackCertificate(const TTrustLoopbackCertificate &) = delete;
  TTrustLoopbackCertificate &operator=(const TTrustLoopbackCertificate &) = delete;
  bool IsValid() const { return Valid; }

private:
  bool Valid = false;
};
