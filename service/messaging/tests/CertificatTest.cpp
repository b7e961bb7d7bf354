// Certificates and stores of PEM files, against certificates, keys and
// signatures made by the openssl command.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "service/messaging/Certificat.h"

// Makes real certificates and keys with the openssl command in a test folder, then holds the
// certificate and store classes to what openssl produced. The PEM files go under
// donnees/certificats/MY, where the store named MY finds them, and openssl's own digest and
// signature serve as the expected values. The fixture prepares the folder and the certificates;
// the tests read, search, sign, add and provoke errors. The tests that make a certificate need an
// openssl program on the PATH.
extern char** environ;

namespace tessaron {
namespace test_certificat {
namespace {

// Runs openssl with AArguments; true when it succeeded.
bool OpenSsl(std::vector<std::string> AArguments) {
  AArguments.insert(AArguments.begin(), "openssl");
  std::vector<char*> v;
  // The pointers lead into the strings of AArguments, so the vector must not change between here
  // and the spawn. The null added after them ends argv.
  for (auto& a : AArguments) v.push_back(a.data());
  v.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  // With both output streams discarded, a command hands back results only through its -out files
  // and its exit code.
  posix_spawn_file_actions_addopen(&LActions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, 1, "/dev/null", O_WRONLY, 0);
  pid_t p = 0;
  const int r = ::posix_spawnp(&p, "openssl", &LActions, nullptr, v.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  // posix_spawnp returns the error number itself; without a child there is nothing to wait for.
  if (r != 0) return false;
  int e = 0;
  ::waitpid(p, &e, 0);
  // A child ended by a signal counts as a failure, whatever its status bits hold.
  return WIFEXITED(e) && WEXITSTATUS(e) == 0;
}

class Certificats : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    FMagasin = Chemin("donnees/certificats/MY");
    std::filesystem::create_directories(FMagasin);
  }
  // A self-signed certificate with a new 2048-bit key, in ADossier/ANom.pem
  // (the key in ANom.key).
  void Fabriquer(const std::string& ANom, const std::string& ASujet, const std::string& AUsages) {
    // The option -nodes leaves the key without a passphrase, so openssl asks for nothing. The
    // certificate goes to ANom.crt, the key to ANom.key.
    std::vector<std::string> a = {"req",
                                  "-x509",
                                  "-newkey",
                                  "rsa:2048",
                                  "-nodes",
                                  "-keyout",
                                  Chemin(ANom + ".key"),
                                  "-out",
                                  Chemin(ANom + ".crt"),
                                  "-subj",
                                  ASujet,
                                  "-days",
                                  "30"};
    // Empty usages leave the extension out altogether, which is how the certificate without usages
    // is obtained.
    if (!AUsages.empty()) a.insert(a.end(), {"-addext", "extendedKeyUsage=" + AUsages});
    // ASSERT_TRUE returns from this helper only: the calling test runs on after a failure here.
    ASSERT_TRUE(OpenSsl(a));
  }
  std::string FMagasin;
};

TEST_F(Certificats, FindsSignsAndReadsWhatOpenSslMade) {
  Fabriquer("deux", "/O=Etablissement/CN=Serveur Essai", "clientAuth,serverAuth");
  Fabriquer("aucun", "/CN=Autre/O=Ailleurs", "");
  // The store holds the first with its key, the second alone.
  Ecrire("donnees/certificats/MY/a.pem", Lire("deux.crt") + Lire("deux.key"));
  Ecrire("donnees/certificats/MY/b.pem", Lire("aucun.crt"));
  // Three files, two certificates: a file that is not a .pem must not be read as one.
  Ecrire("donnees/certificats/MY/lisez-moi.txt", "pas un certificat");

  auto m = OuvrirMagasinCertificats(u"MY", true);
  const auto LTous = m->Certificats();
  ASSERT_EQ(LTous.size(), 2u);
  EXPECT_EQ(LTous[0]->NomSujet(CERT_NAME_SIMPLE_DISPLAY_TYPE), u"Serveur Essai");
  // The subject was given with O first; this form puts CN first, so the order is reversed.
  EXPECT_EQ(LTous[0]->NomSujet(CERT_X500_NAME_STR), u"CN=Serveur Essai, O=Etablissement");

  TypeUsagesCertificat LDeux, LAucun;
  LDeux.Inclure(UC_AuthentificationClient);
  LDeux.Inclure(UC_AuthentificationServeur);
  EXPECT_EQ(LTous[0]->Usages(), LDeux);
  EXPECT_EQ(LTous[1]->Usages(), LAucun);

  // The return value and the answer are separate: the call also returns true for the certificate
  // without a key, and LCle carries the answer.
  bool LCle = false;
  EXPECT_TRUE(LTous[1]->APourClePrivee(LCle));
  EXPECT_FALSE(LCle);
  EXPECT_TRUE(LTous[0]->APourClePrivee(LCle));
  EXPECT_TRUE(LCle);

  // Thumbprints: the one openssl gives finds the certificate; another, none.
  std::vector<uint8_t> LDer = LTous[0]->SerialiserCertificat();
  // The thumbprint is the SHA-1 of the serialised bytes, so openssl is given exactly those to
  // digest.
  Ecrire("deux.der", std::string(LDer.begin(), LDer.end()));
  ASSERT_TRUE(
      OpenSsl({"dgst", "-sha1", "-binary", "-out", Chemin("deux.sha1"), Chemin("deux.der")}));
  const std::string LSha1 = Lire("deux.sha1");
  // Checked before the copy, which has no bound of its own and would write past the end of e.
  ASSERT_EQ(LSha1.size(), 20u);
  TypeEmpreinteSHA1 e;
  std::copy(LSha1.begin(), LSha1.end(), e.begin());
  auto LTrouve = m->ChercherParEmpreinte(e);
  ASSERT_TRUE(LTrouve);
  EXPECT_EQ(LTrouve->NomSujet(CERT_NAME_SIMPLE_DISPLAY_TYPE), u"Serveur Essai");
  // One bit changed in the last byte: a search that compared fewer than 20 bytes would still find
  // the certificate.
  e[19] ^= 1;
  EXPECT_FALSE(m->ChercherParEmpreinte(e));
  // The text matches O=Ailleurs, not the common name, and in another case: the search covers the
  // whole subject.
  EXPECT_EQ(m->ChercherParSujet(u"ailleurs")->NomSujet(CERT_NAME_SIMPLE_DISPLAY_TYPE), u"Autre");
  EXPECT_FALSE(m->ChercherParSujet(u"Personne"));

  // The signature is openssl's own: 256 bytes, most significant first.
  const std::string LTexte = "données à signer";
  Ecrire("donnees.bin", LTexte);
  // This RSA signature has no random part, so the same key and text give the same bytes and the
  // two can be compared whole.
  ASSERT_TRUE(OpenSsl({"dgst", "-sha1", "-sign", Chemin("deux.key"), "-out",
                       Chemin("signature.bin"), Chemin("donnees.bin")}));
  const std::vector<uint8_t> LSignature =
      LTous[0]->Signer(std::vector<uint8_t>(LTexte.begin(), LTexte.end()));
  EXPECT_EQ(LSignature.size(), 256u);
  const std::string LAttendue = Lire("signature.bin");
  EXPECT_EQ(std::string(LSignature.begin(), LSignature.end()), LAttendue);
  EXPECT_THROW(LTous[1]->Signer({1, 2, 3}), Exception);

  // Validity: made today, for 30 days (local dates).
  const time_t t = std::time(nullptr);
  tm l{};
  ::localtime_r(&t, &l);
  l.tm_hour = l.tm_min = l.tm_sec = 0;
  // Local midnight read as if it were UTC makes the division by 86400 exact, so the result is the
  // local calendar day.
  const double LAujourdhui = static_cast<double>(::timegm(&l) / 86400 + 25569);
  // The tolerance of a day takes in the time of day that the start of validity may carry.
  EXPECT_NEAR(LTous[0]->DateDebutValidite(), LAujourdhui, 1.0);
  EXPECT_NEAR(LTous[0]->DateFinValidite() - LTous[0]->DateDebutValidite(), 30.0, 1.0);
}

TEST_F(Certificats, AddingWritesTheKeyForTheOwnerOnly) {
  Fabriquer("c", "/CN=Ajout", "clientAuth");
  // Key before certificate here, the reverse of a.pem above: either order must be read.
  Ecrire("source/c.pem", Lire("c.key") + Lire("c.crt"));
  auto LSource = CreerMagasinCertificats();
  LSource->AffecterHandle(Chemin("source"));
  auto LCertificat = LSource->Certificats().at(0);

  auto m = OuvrirMagasinCertificats(u"MY", true);
  auto LAjoute = m->AjouterCertificat(LCertificat, u"D:(A;;GA;;;SY)(A;;GA;;;BA)");
  m->AjouterCertificat(LCertificat, u"");  // the same again replaces it
  const auto LTous = m->Certificats();
  ASSERT_EQ(LTous.size(), 1u);
  bool LCle = false;
  LTous[0]->APourClePrivee(LCle);
  EXPECT_TRUE(LCle);
  TypeEmpreinteSHA1 a, b;
  LCertificat->Empreinte(a);
  LAjoute->Empreinte(b);
  EXPECT_EQ(a, b);
  // Looks at every entry, so a leftover with another extension, or a file open to group or others,
  // fails the test.
  for (auto& f : std::filesystem::directory_iterator(FMagasin)) {
    EXPECT_EQ(f.path().extension(), ".pem");
    struct stat s {};
    ASSERT_EQ(::stat(f.path().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
  }
  // A certificate read from bytes has no key: added with a text, nothing to change.
  auto LSansCle = CreerCertificat();
  // The serialised form carries the certificate alone, so the copy loses the key its source had.
  LSansCle->DeserialiserCertificat(LCertificat->SerialiserCertificat());
  EXPECT_TRUE(m->AjouterCertificat(LSansCle, u"D:(A;;GA;;;BA)"));
}

TEST_F(Certificats, MalformedFilesAndUnknownStoresRaiseWithTheirNames) {
  Ecrire("donnees/certificats/MY/casse.pem",
         "-----BEGIN CERTIFICATE-----\nQUJD\n-----END CERTIFICATE-----\n");
  // Opening succeeds although the file is malformed; the error comes only when the certificates
  // are read.
  auto m = OuvrirMagasinCertificats(u"MY", true);
  try {
    m->Certificats();
    ADD_FAILURE() << "a malformed file was read";
  } catch (const Exception& e) {
    const std::string t = VersUtf8(e.Message());
    // A search from the end limited to position 0 tests for a prefix; the code after "0x" is left
    // unchecked.
    EXPECT_EQ(t.rfind("Erreur de désérialisation d'un certificat [0x", 0), 0u) << t;
    EXPECT_NE(t.find("casse.pem"), std::string::npos) << t;
  }
  auto c = CreerCertificat();
  EXPECT_THROW(c->DeserialiserCertificat({1, 2, 3}), Exception);
  // Names with path parts and the empty name must raise the same message as a store that is merely
  // absent.
  for (const char16_t* n : {u"ABSENT", u"..", u"../MY", u""}) {
    try {
      OuvrirMagasinCertificats(n, true);
      ADD_FAILURE() << VersUtf8(n);
    } catch (const Exception& e) {
      const std::string t = VersUtf8(e.Message());
      EXPECT_EQ(
          t.rfind("Impossible d'ouvrir le magasin de certificats \"" + VersUtf8(n) + "\" [0x", 0),
          0u)
          << t;
    }
  }
}

}  // namespace
}  // namespace test_certificat
}  // namespace tessaron
