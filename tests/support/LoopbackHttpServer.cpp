/*
 * Serves scripted HTTP answers on the loopback address for download tests, over plain TCP or over
 * TLS with the certificate and key read from the tests' data folder. The constructor picks the
 * server kind and listens on a free port. Each accepted socket gathers bytes until a blank line
 * ends the head, takes the path from the request line, counts the request, calls OnRequest and
 * hands the path to Answer. Answer takes the answer Serve stored for that path, or a 404, and then
 * closes, waits or calls Write, which sends head and body in the shape the mode names and lets End
 * finish cut answers. TTrustLoopbackCertificate adds the same certificate to the downloads'
 * trusted set for as long as it lives.
 */
#include "support/LoopbackHttpServer.h"

#include "platform/Download.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

namespace {

// Reads a file from the folder VELTRANO_TLS_DATA names; a file that cannot be opened gives an
// empty array, which for the certificate makes a null QSslCertificate that
// TTrustLoopbackCertificate checks for.
QByteArray TlsFile(const char *name) {
  QFile file(QStringLiteral(VELTRANO_TLS_DATA "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslCertificate LoopbackCertificate() {
  return QSslCertificate(TlsFile("loopback.crt"), QSsl::Pem);
}

} // namespace

TLoopbackHttpServer::TLoopbackHttpServer(bool tls) : Tls(tls) {
  // TLS is used only when it is asked for and Qt has a TLS backend; otherwise a plain server is
  // made, and the check below then keeps it from listening.
  if (tls && QSslSocket::supportsSsl()) {
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(LoopbackCertificate());
    config.setPrivateKey(QSslKey(TlsFile("loopback.key"), QSsl::Rsa, QSsl::Pem));
    // The server asks the client for no certificate.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    Server = std::move(server);
  } else {
    Server = std::make_unique<QTcpServer>();
  }
  // Without TLS, https is served nowhere: the server does not listen.
  if (tls == bool(qobject_cast<QSslServer *>(Server.get())))
    Server->listen(QHostAddress::LocalHost, 0);
  // After the handshake where there is one.
  QObject::connect(Server.get(), &QTcpServer::pendingConnectionAvailable, Server.get(), [this] {
    // Takes every waiting socket, since one signal may stand for several; parenting each socket to
    // the server makes it go with the server, and its buffer with it through the destroyed hook.
    while (QTcpSocket *socket = Server->nextPendingConnection()) {
      socket->setParent(Server.get());
      auto *request = new QByteArray;
      QObject::connect(socket, &QObject::destroyed, [request] { delete request; });
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        // Nothing is answered until the head is whole: "GET /a HTTP/1.1\r\nHost" followed by ":
        // x\r\n\r\n" is answered only after the second read.
        const qsizetype end = request->indexOf("\r\n\r\n");
        if (end < 0 || request->isEmpty())
          return;
        // The path is the second space-separated word of the first line, so "GET /file HTTP/1.1"
        // gives "/file"; a line without a space gives an empty path.
        const QList<QByteArray> first = request->left(request->indexOf("\r\n")).split(' ');
        const QByteArray path = first.value(1);
        // Bytes after the head, such as a request body, are dropped, and a further request on the
        // socket starts from an empty buffer.
        request->clear();
        ++Requests;
        if (OnRequest)
          OnRequest(path);
        Answer(socket, path);
      });
    }
  });
}

TLoopbackHttpServer::~TLoopbackHttpServer() {
  Server->close();
}

QString TLoopbackHttpServer::Url(const QString &path) const {
  return QStringLiteral("%1://127.0.0.1:%2%3")
      .arg(Tls ? QStringLiteral("https") : QStringLiteral("http"))
      .arg(Port())
      .arg(path);
}

void TLoopbackHttpServer::Serve(const QByteArray &path, const THttpAnswer &answer) {
  // A later Serve for the same path replaces the earlier answer.
  Answers.insert(path, answer);
}

void TLoopbackHttpServer::Answer(QTcpSocket *socket, const QByteArray &path) {
  const auto found = Answers.constFind(path);
  THttpAnswer answer;
  if (found != Answers.constEnd())
    answer = *found;
  else
    answer.Status = 404, answer.Body = "not here";
  using M = THttpAnswer::TMode;
  if (answer.Mode == M::Close) {
    socket->disconnectFromHost();
    return;
  }
  // The copy is switched to Complete so that Write sends it whole; because the socket is the
  // timer's context, the write does not happen if the socket is destroyed first.
  if (answer.Mode == M::Delayed) {
    answer.Mode = M::Complete;
    QTimer::singleShot(answer.DelayMs, socket, [this, socket, answer] { Write(socket, answer); });
    return;
  }
  Write(socket, answer);
}

void TLoopbackHttpServer::Write(QTcpSocket *socket, const THttpAnswer &answer) {
  using M = THttpAnswer::TMode;
  // The reason phrase is "Answer" whatever the status.
  QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.Status) + " Answer\r\n";
  head += "Connection: close\r\n";
  if (answer.Mode == M::Chunked) {
    head += "Transfer-Encoding: chunked\r\n";
  } else if (answer.Mode != M::NoLength) {
    // Short promises 100 bytes more than it sends: a 10-byte body is announced as 110.
    const qsizetype promised =
        answer.Mode == M::Short ? answer.Body.size() + 100 : answer.Body.size();
    head += "Content-Length: " + QByteArray::number(promised) + "\r\n";
  }
  for (const auto &header : answer.Headers)
    head += header.first + ": " + header.second + "\r\n";
  head += "\r\n";
  socket->write(head);
  if (answer.Mode == M::Dribble) {
    // The timer and the counter live as long as the socket and the lambda; a 3-byte body goes out
    // on three ticks, and the fourth tick stops the timer and closes.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.Body] {
      if (*sent >= body.size()) {
        timer->stop();
        socket->disconnectFromHost();
        return;
      }
      socket->write(body.mid((*sent)++, 1));
    });
    timer->start(answer.DribbleMs);
    return;
  }
  if (answer.Mode == M::Chunked || answer.Mode == M::Short) {
    if (answer.Mode == M::Chunked) {
      // A 10-byte body gives the hex length "5", CRLF, five bytes and CRLF; the zero-length final
      // chunk is never sent.
      const QByteArray half = answer.Body.left(answer.Body.size() / 2);
      socket->write(QByteArray::number(half.size(), 16) + "\r\n" + half + "\r\n");
    } else {
      socket->write(answer.Body);
    }
    // Everything goes to the system at once, so that what follows comes after the
    // last byte and nothing else does.
    socket->flush();
    End(socket, answer.End);
    return;
  }
  if (answer.Mode == M::Stall) {
    // The socket stays open with nothing more to send, so only the client's own limits end the
    // download.
    socket->write(answer.Body.left(answer.Body.size() / 2));
    return;
  }
  socket->write(answer.Body);
  socket->disconnectFromHost();
}

void TLoopbackHttpServer::End(QTcpSocket *socket, THttpAnswer::TEnd end) {
  using E = THttpAnswer::TEnd;
  // The raw descriptor lets End act on the system socket beneath Qt.
  const int descriptor = static_cast<int>(socket->socketDescriptor());
  switch (end) {
  case E::Close:
    // The end of the stream is queued right behind the data, before the client
    // has had the chance to read either.
    ::shutdown(descriptor, SHUT_WR);
    socket->disconnectFromHost();
    break;
  case E::CloseLater:
    // The close follows 100 ms later, so the end of the stream arrives apart from the data.
    QTimer::singleShot(100, socket, [socket] { socket->disconnectFromHost(); });
    break;
  case E::Reset: {
    // A linger time of zero makes the close send a reset instead of a normal end of stream.
    const linger reset{1, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    socket->abort();
    break;
  }
  }
}

TTrustLoopbackCertificate::TTrustLoopbackCertificate() {
  const QSslCertificate certificate = LoopbackCertificate();
  // Valid needs both a TLS backend and a certificate that parsed.
  Valid = QSslSocket::supportsSsl() && !certificate.isNull();
  if (Valid)
    SetDownloadTrustedCertificates(certificate.toPem());
}

TTrustLoopbackCertificate::~TTrustLoopbackCertificate() {
  // Clears the extra trusted certificates even when the constructor added none.
  SetDownloadTrustedCertificates({});
}
