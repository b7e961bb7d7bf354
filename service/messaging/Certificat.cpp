// Certificates and certificate stores over OpenSSL (Certificat.h).
#include "service/messaging/Certificat.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/pipes/I_DroitsWindows.h"
#include "service/pipes/RessourcesCommunication.h"

namespace tessaron {

namespace {

struct TLibererBioCertificat {
  void operator()(BIO* b) const { BIO_free(b); }
};
using TBioCertificat = std::unique_ptr<BIO, TLibererBioCertificat>;

Exception ErreurCertificat(const TChaineRessource& AFormat, int ACode, UStringView AQuoi = {}) {
  Exception e = CreerExceptionSysteme(AFormat, static_cast<uint32_t>(ACode));
  if (!AQuoi.empty()) e.SetMessage(e.Message() + u" (\"" + UString(AQuoi) + u"\")");
  return e;
}

UString TexteBioCertificat(BIO* b) {
  char* p = nullptr;
  const long n = BIO_get_mem_data(b, &p);
  return DepuisUtf8(std::string_view(p, n > 0 ? static_cast<size_t>(n) : 0));
}

// Days since 30/12/1899 of the local date of an ASN.1 time.
TDateTime DateLocaleCertificat(const ASN1_TIME* ATemps) {
  tm LUtc{};
  if (!ATemps || ASN1_TIME_to_tm(ATemps, &LUtc) != 1) return TDateTime(0);
  const time_t t = ::timegm(&LUtc);
  tm LLocal{};
  ::localtime_r(&t, &LLocal);
  LLocal.tm_hour = LLocal.tm_min = LLocal.tm_sec = 0;
  return TDateTime(static_cast<double>(::timegm(&LLocal) / 86400 + 25569));
}

bool LireFichierPem(const std::string& AChemin, std::string& AContenu) {
  const int f = SystemeFichiers().Ouvrir(AChemin, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (f < 0) return false;
  char t[8192];
  for (;;) {
    const ssize_t n = SystemeFichiers().Lire(f, t, sizeof(t));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      SystemeFichiers().Fermer(f);
      errno = e;
      return false;
    }
    if (n == 0) break;
    AContenu.append(t, static_cast<size_t>(n));
    if (AContenu.size() > (16u << 20)) {  // no certificate file is that large
      SystemeFichiers().Fermer(f);
      errno = EFBIG;
      return false;
    }
  }
  SystemeFichiers().Fermer(f);
  return true;
}

// Writes AContenu as AChemin through a synced temporary file renamed over it.
bool EcrireFichierPem(const std::string& AChemin, const std::string& AContenu, mode_t AMode) {
  const std::string LTemp = AChemin + ".tmp";
  SystemeFichiers().Supprimer(LTemp);
  const int f =
      SystemeFichiers().Ouvrir(LTemp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, AMode);
  if (f < 0) return false;
  size_t n = 0;
  bool LOk = SystemeFichiers().ChangerModeOuvert(f, AMode) == 0;
  while (LOk && n < AContenu.size()) {
    const ssize_t r = SystemeFichiers().Ecrire(f, AContenu.data() + n, AContenu.size() - n);
    if (r < 0 && errno == EINTR) continue;
    LOk = r > 0;
    if (LOk) n += static_cast<size_t>(r);
  }
  LOk = LOk && SystemeFichiers().Synchroniser(f) == 0;
  const int e = errno;
  SystemeFichiers().Fermer(f);
  if (!LOk || SystemeFichiers().Renommer(LTemp, AChemin) != 0) {
    const int e2 = LOk ? errno : e;
    SystemeFichiers().Supprimer(LTemp);
    errno = e2;
    return false;
  }
  const size_t p = AChemin.rfind('/');
  if (p != std::string::npos) SystemeFichiers().SynchroniserDossier(AChemin.substr(0, p));
  return true;
}

class TCertificat : public TObjetInterfacable, public virtual ICertificat {
 public:
  TS_CLASSE(TCertificat, TObjetInterfacable)
  TS_INTERFACES(ICertificat)
  TCertificat() : TObjetInterfacable(true) {}

  x509_st* Contexte() override { return FContexte; }
  void AffecterContexte(x509_st* AContexte) override {
    if (FContexte) X509_free(FContexte);
    FContexte = AContexte;
  }
  std::vector<uint8_t> SerialiserCertificat() override {
    unsigned char* p = nullptr;
    const int n = FContexte ? i2d_X509(FContexte, &p) : -1;
    if (n < 0) throw ErreurCertificat(RS_SerialisationCertificat, EINVAL);
    std::vector<uint8_t> r(p, p + n);
    OPENSSL_free(p);
    return r;
  }
  void DeserialiserCertificat(const std::vector<uint8_t>& AOctets) override {
    const unsigned char* p = AOctets.data();
    X509* x = d2i_X509(nullptr, &p, static_cast<long>(AOctets.size()));
    if (!x) {
      TBioCertificat b(BIO_new_mem_buf(AOctets.data(), static_cast<int>(AOctets.size())));
      x = b ? PEM_read_bio_X509(b.get(), nullptr, nullptr, nullptr) : nullptr;
    }
    if (!x) throw ErreurCertificat(RS_DeserialisationCertificat, EINVAL);
    AffecterContexte(x);
  }
  UString NomSujet(uint32_t ATypeNom) override {
    if (!FContexte) return {};
    const X509_NAME* n = X509_get_subject_name(FContexte);
    if (ATypeNom == CERT_NAME_SIMPLE_DISPLAY_TYPE) {
      const int i = X509_NAME_get_index_by_NID(n, NID_commonName, -1);
      const X509_NAME_ENTRY* e = X509_NAME_get_entry(n, i >= 0 ? i : 0);
      unsigned char* u = nullptr;
      const int l = e ? ASN1_STRING_to_UTF8(&u, X509_NAME_ENTRY_get_data(e)) : -1;
      if (l < 0) return {};
      UString r = DepuisUtf8(std::string_view(reinterpret_cast<char*>(u), static_cast<size_t>(l)));
      OPENSSL_free(u);
      return r;
    }
    TBioCertificat b(BIO_new(BIO_s_mem()));
    const unsigned long LForme =
        ATypeNom == CERT_SIMPLE_NAME_STR
            ? (XN_FLAG_SEP_SPLUS_SPC | XN_FLAG_DN_REV | XN_FLAG_FN_NONE | ASN1_STRFLGS_UTF8_CONVERT)
            : (XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | XN_FLAG_FN_SN | ASN1_STRFLGS_UTF8_CONVERT);
    X509_NAME_print_ex(b.get(), n, 0, LForme);
    return TexteBioCertificat(b.get());
  }
  TypeUsagesCertificat Usages() override {
    TypeUsagesCertificat r;
    if (!FContexte) return r;
    auto* u = static_cast<EXTENDED_KEY_USAGE*>(
        X509_get_ext_d2i(FContexte, NID_ext_key_usage, nullptr, nullptr));
    if (!u) return r;
    for (int i = 0; i < sk_ASN1_OBJECT_num(u); ++i) {
      char t[80];
      OBJ_obj2txt(t, sizeof(t), sk_ASN1_OBJECT_value(u, i), 1);
      if (std::string_view(t) == "1.3.6.1.5.5.7.3.2") r.Inclure(UC_AuthentificationClient);
      if (std::string_view(t) == "1.3.6.1.5.5.7.3.1") r.Inclure(UC_AuthentificationServeur);
    }
    EXTENDED_KEY_USAGE_free(u);
    return r;
  }
  TDateTime DateDebutValidite() override {
    return FContexte ? DateLocaleCertificat(X509_get0_notBefore(FContexte)) : TDateTime(0);
  }
  TDateTime DateFinValidite() override {
    return FContexte ? DateLocaleCertificat(X509_get0_notAfter(FContexte)) : TDateTime(0);
  }
  void Empreinte(TypeEmpreinteSHA1& AEmpreinte) override {
    unsigned int n = 0;
    if (!FContexte || X509_digest(FContexte, EVP_sha1(), AEmpreinte.data(), &n) != 1 ||
        n != AEmpreinte.size())
      throw ErreurCertificat(RS_EmpreinteCertificat, EINVAL);
  }
  bool APourClePrivee(bool& AAClePrivee) override {
    if (FCle) AAClePrivee = true;
    return true;
  }
  void ModifierDroitsClePrivee(UStringView ASddl) override {
    auto LDroits = CreerDroitsWindows(ASddl, false);
    if (!FCle) throw ErreurCertificat(RS_AccesClePriveeImpossible, ENOKEY);
    if (FFichierCle.empty()) return;  // a key held in memory only
    const uid_t LProprietaire = LDroits->AttributsSecurite()->Proprietaire;
    struct stat LEtat {};
    if (SystemeFichiers().EtatLien(FFichierCle, &LEtat) != 0 ||
        (LEtat.st_uid != LProprietaire &&
         SystemeFichiers().ChangerProprietaireLien(FFichierCle, LProprietaire,
                                                   static_cast<gid_t>(-1)) != 0) ||
        SystemeFichiers().ChangerMode(FFichierCle, 0600) != 0)
      throw CreerExceptionDerniereErreur(RS_DroitsClePriveeNonModifies);
  }
  std::vector<uint8_t> Signer(const std::vector<uint8_t>& AOctets) override {
    if (!FCle) throw ErreurCertificat(RS_AccesClePriveeImpossible, ENOKEY);
    EVP_MD_CTX* c = EVP_MD_CTX_new();
    struct TLiberer {
      EVP_MD_CTX* c;
      ~TLiberer() { EVP_MD_CTX_free(c); }
    } LLiberer{c};
    size_t n = 0;
    if (!c || EVP_DigestSignInit(c, nullptr, EVP_sha1(), nullptr, FCle) != 1 ||
        EVP_DigestSign(c, nullptr, &n, AOctets.data(), AOctets.size()) != 1)
      throw ErreurCertificat(RS_SignatureCertificat, EINVAL);
    std::vector<uint8_t> r(n);
    if (EVP_DigestSign(c, r.data(), &n, AOctets.data(), AOctets.size()) != 1)
      throw ErreurCertificat(RS_SignatureCertificat, EINVAL);
    r.resize(n);
    return r;  // OpenSSL writes the signature most significant byte first
  }

  // The private key (taken over) and the file that holds it (empty: none).
  void AffecterCle(EVP_PKEY* ACle, std::string AFichier) {
    if (FCle) EVP_PKEY_free(FCle);
    FCle = ACle;
    FFichierCle = std::move(AFichier);
  }
  EVP_PKEY* Cle() const { return FCle; }

 protected:
  ~TCertificat() override {
    AffecterContexte(nullptr);
    AffecterCle(nullptr, {});
  }

 private:
  X509* FContexte = nullptr;
  EVP_PKEY* FCle = nullptr;
  std::string FFichierCle;
};

// The certificate and the key of one PEM file; raises naming the file when
// it holds no certificate.
IPtr<TCertificat> LireFichierCertificat(const std::string& AChemin) {
  std::string LContenu;
  if (!LireFichierPem(AChemin, LContenu))
    throw ErreurCertificat(RS_DeserialisationCertificat, errno, DepuisUtf8(AChemin));
  TBioCertificat b(BIO_new_mem_buf(LContenu.data(), static_cast<int>(LContenu.size())));
  auto r = Nouveau<TCertificat>();
  for (;;) {
    char* LNom = nullptr;
    char* LEntete = nullptr;
    unsigned char* LDonnees = nullptr;
    long LLongueur = 0;
    if (PEM_read_bio(b.get(), &LNom, &LEntete, &LDonnees, &LLongueur) != 1) break;
    const std::string_view n(LNom);
    const unsigned char* p = LDonnees;
    if (n == "CERTIFICATE" && !r->Contexte()) {
      r->AffecterContexte(d2i_X509(nullptr, &p, LLongueur));
    } else if ((n == "PRIVATE KEY" || n == "RSA PRIVATE KEY" || n == "EC PRIVATE KEY") &&
               !r->Cle()) {
      r->AffecterCle(d2i_AutoPrivateKey(nullptr, &p, LLongueur), AChemin);
    }
    OPENSSL_free(LNom);
    OPENSSL_free(LEntete);
    OPENSSL_free(LDonnees);
  }
  if (!r->Contexte())
    throw ErreurCertificat(RS_DeserialisationCertificat, EINVAL, DepuisUtf8(AChemin));
  return r;
}

class TMagasinCertificats : public TObjetInterfacable, public virtual IMagasinCertificats {
 public:
  TS_CLASSE(TMagasinCertificats, TObjetInterfacable)
  TS_INTERFACES(IMagasinCertificats)
  TMagasinCertificats() : TObjetInterfacable(true) {}

  std::string Handle() override { return FDossier; }
  void AffecterHandle(const std::string& ADossier) override { FDossier = ADossier; }

  std::vector<IPtr<ICertificat>> Certificats() override {
    std::vector<IPtr<ICertificat>> r;
    for (const auto& f : Fichiers()) r.push_back(LireFichierCertificat(FDossier + "/" + f));
    return r;
  }

  IPtr<ICertificat> AjouterCertificat(const IPtr<ICertificat>& ACertificat,
                                      UStringView ASddl) override {
    X509* x = ACertificat ? ACertificat->Contexte() : nullptr;
    if (!x || FDossier.empty()) throw ErreurCertificat(RS_AjoutCertificatImpossible, EINVAL);
    TypeEmpreinteSHA1 LEmpreinte;
    ACertificat->Empreinte(LEmpreinte);
    auto* LSource = dynamic_cast<TCertificat*>(ACertificat.get());
    EVP_PKEY* LCle = LSource ? LSource->Cle() : nullptr;
    TBioCertificat b(BIO_new(BIO_s_mem()));
    if (!b || PEM_write_bio_X509(b.get(), x) != 1 ||
        (LCle &&
         PEM_write_bio_PrivateKey(b.get(), LCle, nullptr, nullptr, 0, nullptr, nullptr) != 1))
      throw ErreurCertificat(RS_AjoutCertificatImpossible, EINVAL);
    char* p = nullptr;
    const long n = BIO_get_mem_data(b.get(), &p);
    const std::string LChemin =
        FDossier + "/" + VersUtf8(OctetsEnHexa(LEmpreinte.data(), LEmpreinte.size())) + ".pem";
    if (!EcrireFichierPem(LChemin, std::string(p, static_cast<size_t>(n)), LCle ? 0600 : 0644))
      throw CreerExceptionDerniereErreur(RS_AjoutCertificatImpossible);
    auto r = LireFichierCertificat(LChemin);
    bool LAClePrivee = false;
    if (!ASddl.empty() && r->APourClePrivee(LAClePrivee) && LAClePrivee)
      r->ModifierDroitsClePrivee(ASddl);
    return r;
  }

  IPtr<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSHA1& AEmpreinte) override {
    for (auto& c : Certificats()) {
      TypeEmpreinteSHA1 e;
      c->Empreinte(e);
      if (e == AEmpreinte) return c;
    }
    return {};
  }

  IPtr<ICertificat> ChercherParSujet(UStringView ATexte) override {
    const UString LCherche = MajusculesLocale(ATexte);
    for (auto& c : Certificats())
      if (MajusculesLocale(c->NomSujet(CERT_X500_NAME_STR)).find(LCherche) != UString::npos)
        return c;
    return {};
  }

 private:
  // The PEM files of the folder, by name.
  std::vector<std::string> Fichiers() {
    std::vector<std::string> r;
    if (FDossier.empty()) return r;
    const int d = SystemeFichiers().Ouvrir(FDossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) throw ErreurCertificat(RS_DeserialisationCertificat, errno, DepuisUtf8(FDossier));
    std::vector<TEntreeDossier> LEntrees;
    const int e = SystemeFichiers().ListerDossier(d, LEntrees);
    const int LErreur = errno;
    SystemeFichiers().Fermer(d);
    if (e != 0) throw ErreurCertificat(RS_DeserialisationCertificat, LErreur, DepuisUtf8(FDossier));
    for (auto& x : LEntrees)
      if (x.Nom.size() > 4 && x.Nom.compare(x.Nom.size() - 4, 4, ".pem") == 0) r.push_back(x.Nom);
    std::sort(r.begin(), r.end());
    return r;
  }

  std::string FDossier;
};

}  // namespace

IPtr<ICertificat> CreerCertificat() {
  return Nouveau<TCertificat>();
}

IPtr<IMagasinCertificats> CreerMagasinCertificats() {
  return Nouveau<TMagasinCertificats>();
}

IPtr<IMagasinCertificats> OuvrirMagasinCertificats(UStringView ANom, bool AMachine) {
  auto LErreur = [&](int ACode) {
    return Exception(
        Format(RS_OuvertureMagasinImpossible,
               {ANom, static_cast<uint32_t>(ACode),
                CreerExceptionSysteme(u"%1:s", static_cast<uint32_t>(ACode)).Message()}));
  };
  if (ANom.empty() || ANom == u"." || ANom == u".." || ANom.find(u'/') != UStringView::npos ||
      ANom.find(u'\\') != UStringView::npos || ANom.find(u'\0') != UStringView::npos)
    throw LErreur(EINVAL);
  const UString LRacine =
      AMachine ? RepertoireRacineDonnees() : RepertoireConfigurationUtilisateur();
  const std::string LDossier = VersUtf8(LRacine) + "/certificats/" + VersUtf8(ANom);
  struct stat LEtat {};
  if (SystemeFichiers().EtatLien(LDossier, &LEtat) != 0) throw LErreur(errno);
  if (!S_ISDIR(LEtat.st_mode)) throw LErreur(ENOTDIR);
  auto r = CreerMagasinCertificats();
  r->AffecterHandle(LDossier);
  return r;
}

}  // namespace tessaron
