// The SOAP transport against a TLS server on loopback whose certificate no
// authority signed (made at the start of the test, for 127.0.0.1): the
// certificate is verified, so the call fails with the transport's error and
// the server never receives a request.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "school/exchange/ExportDBF.h"
#include "school/exchange/TransportSoapWinHttp.h"

namespace tessaron {
namespace {

// Accepts connections on 127.0.0.1 one at a time, completes the TLS
// handshake when the client accepts it and counts the requests read.
class TServeurTlsAutoSigne {
 public:
  TServeurTlsAutoSigne() {
    FContexte = SSL_CTX_new(TLS_server_method());
    EVP_PKEY* k = EVP_RSA_gen(2048);
    X509* x = X509_new();
    if (!FContexte || !k || !x) throw std::runtime_error("openssl");
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, k);
    X509_NAME* n = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x, n);
    // The right address: only the missing authority makes it untrusted.
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                            const_cast<char*>("IP:127.0.0.1"));
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
    X509_sign(x, k, EVP_sha256());
    SSL_CTX_use_certificate(FContexte, x);
    SSL_CTX_use_PrivateKey(FContexte, k);
    X509_free(x);
    EVP_PKEY_free(k);

    FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (FEcoute < 0 || ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(FEcoute, 4) != 0 ||
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &l) != 0)
      throw std::runtime_error("socket");
    FPort = ntohs(a.sin_port);
    FFil = std::thread([this] { Servir(); });
  }
  ~TServeurTlsAutoSigne() {
    FFin = true;
    FFil.join();
    ::close(FEcoute);
    SSL_CTX_free(FContexte);
  }
  TServeurTlsAutoSigne(const TServeurTlsAutoSigne&) = delete;
  TServeurTlsAutoSigne& operator=(const TServeurTlsAutoSigne&) = delete;

  uint16_t Port() const { return FPort; }
  int Connexions() const { return FConnexions; }
  int Requetes() const { return FRequetes; }

 private:
  void Servir() {
    while (!FFin) {
      pollfd p{FEcoute, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      ++FConnexions;
      timeval t{2, 0};
      ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
      SSL* s = SSL_new(FContexte);
      SSL_set_fd(s, c);
      if (SSL_accept(s) == 1) {
        char b[4096];
        if (SSL_read(s, b, sizeof b) > 0) ++FRequetes;
        SSL_shutdown(s);
      }
      ERR_clear_error();
      SSL_free(s);
      ::close(c);
    }
  }

  SSL_CTX* FContexte = nullptr;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FFin{false};
  std::atomic<int> FConnexions{0}, FRequetes{0};
  std::thread FFil;
};

TEST(TransportSoapTls, CertificatSansAutoriteRefuseRienEnvoye) {
  TServeurTlsAutoSigne s;
  TExportDBF e(u"https://127.0.0.1:" + DepuisUtf8(std::to_string(s.Port())) +
               u"/SvcWbDBFTransfert.svc");
  try {
    e.ServeurActif();
    ADD_FAILURE() << "an untrusted certificate was accepted";
  } catch (const Exception& x) {
    EXPECT_FALSE(x.Message().empty());
  }
  EXPECT_GE(s.Connexions(), 1) << "the client reached the server";
  EXPECT_EQ(s.Requetes(), 0) << "nothing sent over an untrusted certificate";
}

}  // namespace
}  // namespace tessaron
