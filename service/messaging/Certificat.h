// X.509 certificates and certificate stores. A store is a folder of PEM
// files: "<name>" below "certificats" of the data root (the machine's stores)
// or of the user's configuration folder (the user's). Each file holds one
// certificate and, possibly, its private key (such a file is mode 0600).
// The server finds there the client certificate of outgoing HTTPS requests
// and signs with its key; the console manages its TLS bindings with them.
// OpenSSL stays behind the source: a certificate's context is an X509 that
// the header only names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/CryptographieMS.h"

struct x509_st;

namespace tessaron {

// The enhanced key usages the system recognises.
enum TypeUsageCertificat : uint8_t {
  UC_AuthentificationClient,   // 1.3.6.1.5.5.7.3.2
  UC_AuthentificationServeur,  // 1.3.6.1.5.5.7.3.1
};
// A set of usages: bit (1 << usage).
struct TypeUsagesCertificat {
  uint8_t Bits = 0;
  bool Contient(TypeUsageCertificat u) const { return (Bits >> u) & 1; }
  void Inclure(TypeUsageCertificat u) { Bits = uint8_t(Bits | (1u << u)); }
  friend bool operator==(TypeUsagesCertificat, TypeUsagesCertificat) = default;
};

// Name forms of NomSujet (the platform's values).
inline constexpr uint32_t CERT_SIMPLE_NAME_STR = 1;           // the values, "; " between them
inline constexpr uint32_t CERT_X500_NAME_STR = 3;             // "CN=..., O=..."
inline constexpr uint32_t CERT_NAME_SIMPLE_DISPLAY_TYPE = 4;  // the common name

struct ICertificat : public virtual IInterface {
  TS_INTERFACE(ICertificat, "{4B874E05-3674-4486-A202-ED29CC1A5BA1}");
  // The certificate (not duplicated; nil when empty).
  virtual x509_st* Contexte() = 0;
  // Takes AContexte over (freeing the one held before).
  virtual void AffecterContexte(x509_st* AContexte) = 0;
  // The certificate in DER form.
  virtual std::vector<uint8_t> SerialiserCertificat() = 0;
  // Reads a DER (or PEM) certificate; raises "Erreur de désérialisation d'un
  // certificat [0x...] : ..." when it is not one.
  virtual void DeserialiserCertificat(const std::vector<uint8_t>& AOctets) = 0;
  virtual UString NomSujet(uint32_t ATypeNom) = 0;
  // From the extended-key-usage extension only; empty without it.
  virtual TypeUsagesCertificat Usages() = 0;
  // Local dates, the time of day dropped.
  virtual TDateTime DateDebutValidite() = 0;
  virtual TDateTime DateFinValidite() = 0;
  // The SHA-1 digest of the DER certificate.
  virtual void Empreinte(TypeEmpreinteSHA1& AEmpreinte) = 0;
  // True when the question could be answered: AAClePrivee is set when the
  // certificate has its private key, left as the caller set it otherwise.
  virtual bool APourClePrivee(bool& AAClePrivee) = 0;
  // Gives the key's file to the owner of the SDDL policy (I_DroitsWindows.h),
  // mode 0600; raises when there is no key or the file cannot be changed.
  virtual void ModifierDroitsClePrivee(UStringView ASddl) = 0;
  // SHA-1 and PKCS #1 v1.5 signature with the private key, most significant
  // byte first (as long as the key's modulus).
  virtual std::vector<uint8_t> Signer(const std::vector<uint8_t>& AOctets) = 0;
};

struct IMagasinCertificats : public virtual IInterface {
  TS_INTERFACE(IMagasinCertificats, "{EFB255D9-8E5D-4655-94E5-687C46936CA1}");
  // The store's folder; empty for none.
  virtual std::string Handle() = 0;
  virtual void AffecterHandle(const std::string& ADossier) = 0;
  // Every certificate of the store, by file name; each one independent of the
  // store. A file that is not PEM raises, naming the file.
  virtual std::vector<IPtr<ICertificat>> Certificats() = 0;
  // Writes the certificate (with its private key, if it has one) as
  // "<thumbprint>.pem", replacing the same certificate; returns the stored
  // copy. With ASddl, a private key gets the rights of ModifierDroitsClePrivee.
  virtual IPtr<ICertificat> AjouterCertificat(const IPtr<ICertificat>& ACertificat,
                                              UStringView ASddl) = 0;
  // None when nothing matches.
  virtual IPtr<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSHA1& AEmpreinte) = 0;
  // The first whose subject ("CN=..., O=...") contains the text, ignoring case.
  virtual IPtr<ICertificat> ChercherParSujet(UStringView ATexte) = 0;
};

IPtr<ICertificat> CreerCertificat();
IPtr<IMagasinCertificats> CreerMagasinCertificats();
// Opens an existing store of the machine (AMachine) or of the user; raises
// "Impossible d'ouvrir le magasin de certificats \"...\" [0x...] : ..." when
// it does not exist or the name is not a plain folder name.
IPtr<IMagasinCertificats> OuvrirMagasinCertificats(UStringView ANom, bool AMachine);

}  // namespace tessaron
