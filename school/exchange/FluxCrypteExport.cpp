// The encrypted export container: the document built with pugixml, every
// enciphered element a separate AES-128-CBC encipherment from the
// production's vector, the content key wrapped per recipient with RSA.
#include "school/exchange/FluxCrypteExport.h"

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <pugixml.hpp>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/MagasinCles.h"

namespace tessaron {
namespace {

TS_RESOURCESTRING(RS_EcritureConteneurImpossible, u"Impossible d'écrire le fichier %s : %s");

constexpr const char16_t* KCleReglages = u"Software\\Corvalis\\ExportsChiffres";
constexpr const char16_t* KEspaceNomsDefaut = u"http://schemas.tessaron.org/conteneurexportchiffre";
constexpr const char16_t* KSchemaDefaut =
    u"http://telechargement.tessaron.org/export/ConteneurExportChiffre.xsd";
constexpr const char16_t* KSelDefaut = u"3b8e05a7c2f91d64e0b7a35c8f2d69e14a07c3b6";
constexpr const char* KEspaceXsi = "http://www.w3.org/2001/XMLSchema-instance";

TFluxCrypteExport::TGenerateurCles& GenerateurClesEssai() {
  static TFluxCrypteExport::TGenerateurCles LGenerateur;
  return LGenerateur;
}

UString Reglage(const char16_t* ANom, const char16_t* ADefaut) {
  TValeurRegistre v;
  if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleReglages, ANom, v) && v.Type == rdString &&
      !v.Chaine.empty())
    return v.Chaine;
  return ADefaut;
}

std::string Utf8(UStringView s) {
  return VersUtf8(s);
}

// The local date and time of the wall clock.
std::tm MaintenantLocal() {
  const std::time_t t = std::chrono::system_clock::to_time_t(HorlogeMurale().Maintenant());
  std::tm r{};
  localtime_r(&t, &r);
  return r;
}

std::string FormaterHeure(const std::tm& t, const char* AFormat) {
  char b[64];
  const size_t n = std::strftime(b, sizeof b, AFormat, &t);
  return std::string(b, n);
}

// "%s-%s": the product's name and its version in four numbers; empty when no
// application information is registered.
std::string Logiciel() {
  IPtr<IInformationApplication> a = GetInformationApplication();
  if (!a) return {};
  const TypeVersion v(a->GetVersion(), 4);
  std::string LVersion;
  for (size_t i = 0; i < v.Numeros.size(); ++i)
    LVersion += (i ? "." : "") + std::to_string(v.Numeros[i]);
  return Utf8(Format(u"%s-%s", {a->GetNomProduit(), DepuisUtf8(LVersion)}));
}

// One production: the cipher with its key and vector.
class TProduction {
 public:
  TProduction() {
    TGUID LCle, LVecteur;
    if (GenerateurClesEssai()) {
      GenerateurClesEssai()(LCle, LVecteur);
      FChiffreur = std::make_unique<TChiffreurAES128>(LCle, CRYPT_MODE_CBC);
    } else {
      FChiffreur = std::make_unique<TChiffreurAES128>(CRYPT_MODE_CBC);
      LVecteur = TChiffreurAES128::GenererVecteurInitialisation();
    }
    FChiffreur->SetVecteurInitialisation(LVecteur);
    OPENSSL_cleanse(&LCle, sizeof LCle);
  }
  std::string Octets(const void* AOctets, size_t ATaille) const {
    std::vector<uint8_t> c = FChiffreur->Chiffrer(AOctets, ATaille);
    return EncoderBase64Lignes(c);
  }
  // An empty text is an empty element, not the encipherment of nothing.
  std::string Texte(UStringView ATexte) const {
    if (ATexte.empty()) return {};
    const std::string u = Utf8(ATexte);
    return Octets(u.data(), u.size());
  }
  // RSA of key | vector | MD5 of both, 344 characters in five lines.
  std::string CleEnveloppee(const TypeInfosDestinataireExport& ADestinataire) const {
    std::array<uint8_t, 48> LBloc{};
    const auto LCle = FChiffreur->Cle().Octets(),
               LVecteur = FChiffreur->VecteurInitialisation().Octets();
    std::copy(LCle.begin(), LCle.end(), LBloc.begin());
    std::copy(LVecteur.begin(), LVecteur.end(), LBloc.begin() + 16);
    const auto LMd5 = CalculerMD5(LBloc.data(), 32).Octets();
    std::copy(LMd5.begin(), LMd5.end(), LBloc.begin() + 32);
    std::array<uint8_t, 256> LChiffre{};
    try {
      ChiffrerRsaPkcs1(LBloc, ADestinataire.Exposant.data(), ADestinataire.Modulo.data(), 64,
                       LChiffre.data());
    } catch (...) {
      OPENSSL_cleanse(LBloc.data(), LBloc.size());
      throw;
    }
    OPENSSL_cleanse(LBloc.data(), LBloc.size());
    return EncoderBase64Lignes(LChiffre.data(), LChiffre.size());
  }

 private:
  std::unique_ptr<TChiffreurAES128> FChiffreur;
};

void Fils(pugi::xml_node AParent, const char* ANom, const std::string& ATexte) {
  pugi::xml_node n = AParent.append_child(ANom);
  n.append_child(pugi::node_pcdata).set_value(ATexte.c_str());
}

class TEcrivainFlux : public pugi::xml_writer {
 public:
  explicit TEcrivainFlux(TStream& AFlux) : FFlux(AFlux) {}
  void write(const void* AData, size_t ATaille) override {
    FFlux.WriteBuffer(AData, int64_t(ATaille));
  }

 private:
  TStream& FFlux;
};

}  // namespace

TFluxCrypteImportExport::TFluxCrypteImportExport(TypeSchemaEnveloppeImportExport ASchema,
                                                 UString ANumeroClient, UString ALoginUtilisateur,
                                                 UString ARNE, UString AIdentifiantMachine,
                                                 UString ANomEtablissement,
                                                 UString ACodePostalVille)
    : FSchema(ASchema),
      FNumeroClient(std::move(ANumeroClient)),
      FUtilisateur(std::move(ALoginUtilisateur)),
      FRNE(std::move(ARNE)),
      FIdentifiantMachine(std::move(AIdentifiantMachine)),
      FNomEtablissement(std::move(ANomEtablissement)),
      FCodePostalVille(std::move(ACodePostalVille)) {}

UString EspaceNomsConteneurExport() {
  return Reglage(u"EspaceNoms", KEspaceNomsDefaut);
}
UString AdresseSchemaConteneurExport() {
  return Reglage(u"AdresseSchema", KSchemaDefaut);
}
UString SelIdentifiantsExport() {
  return Reglage(u"SelIdentifiants", KSelDefaut);
}

void TFluxCrypteExport::SetGenerateurClesEssai(TGenerateurCles AGenerateur) {
  GenerateurClesEssai() = std::move(AGenerateur);
}

UString TFluxCrypteExport::EmpreinteIdentifiant(UStringView AValeur) {
  return OctetsEnHexa32(CalculerSHA256Texte(SelIdentifiantsExport() + UString(AValeur)));
}

void TFluxCrypteExport::ProduireDansStreamXML(TStream& AStreamXML) const {
  try {
    pugi::xml_document d;
    pugi::xml_node LDecl = d.append_child(pugi::node_declaration);
    LDecl.append_attribute("version") = "1.0";
    LDecl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node r = d.append_child("EXPORT_CORVALIS");
    const TProduction p;
    static const uint8_t KVide = 0;
    const uint8_t* LContenu = FBlob && !FBlob->Octets().empty() ? FBlob->Octets().data() : &KVide;
    const size_t LTaille = FBlob ? FBlob->Octets().size() : 0;
    const auto LEmpreinte = CalculerSHA256(LContenu, LTaille);
    const std::string LVerification = EncoderBase64Lignes(LEmpreinte.data(), LEmpreinte.size());
    const std::string LLogiciel = Logiciel();
    const std::tm LMaintenant = MaintenantLocal();
    if (FSchema == SEEIE_ExportENTV1) {
      Fils(r, "VERSION", "1.0");
      if (!LLogiciel.empty()) Fils(r, "LOGICIEL", LLogiciel);
      pugi::xml_node LCles = r.append_child("CLES");
      for (const auto& x : FDestinataires) Fils(LCles, Utf8(x.Nom).c_str(), p.CleEnveloppee(x));
      Fils(r, "VERIFICATION", LVerification);
      Fils(r, "LONGUEUR", p.Texte(U(std::to_string(LTaille))));
      Fils(r, "CONTENU", p.Octets(LContenu, LTaille));
      Fils(r, "DATEHEURE", p.Texte(DepuisUtf8(FormaterHeure(LMaintenant, "%d/%m/%y %H:%M"))));
      Fils(r, "UTILISATEUR", p.Texte(FUtilisateur));
      Fils(r, "RNE", p.Texte(FRNE));
      Fils(r, "IDENTIFIANTMACHINE", Utf8(EmpreinteIdentifiant(FIdentifiantMachine)));
      Fils(r, "NOMETABLISSEMENT", p.Texte(FNomEtablissement));
      Fils(r, "CODEPOSTALVILLE", p.Texte(FCodePostalVille));
      Fils(r, "IDENTIFIANTCLIENT", Utf8(EmpreinteIdentifiant(FNumeroClient)));
    } else {
      const std::string LEspace = Utf8(EspaceNomsConteneurExport());
      r.append_attribute("xmlns") = LEspace.c_str();
      r.append_attribute("xmlns:xsi") = KEspaceXsi;
      r.append_attribute("xsi:schemaLocation") =
          (LEspace + " " + Utf8(AdresseSchemaConteneurExport())).c_str();
      Fils(r, "VERSION", "1.0");
      if (!LLogiciel.empty()) Fils(r, "LOGICIEL", LLogiciel);
      pugi::xml_node LCles = r.append_child("CLES");
      for (const auto& x : FDestinataires) {
        pugi::xml_node n = LCles.append_child("PARTENAIRE");
        // An attribute without prefix is in no namespace: "NOM" plain.
        n.append_attribute("NOM") = Utf8(x.Nom).c_str();
        n.append_child(pugi::node_pcdata).set_value(p.CleEnveloppee(x).c_str());
      }
      Fils(r, "CONTENU", p.Octets(LContenu, LTaille));
      Fils(r, "VERIFICATION", LVerification);
      Fils(r, "DATEHEURE", FormaterHeure(LMaintenant, "%Y-%m-%dT%H:%M:%S"));
      Fils(r, "UAI", Utf8(FRNE));
      Fils(r, "NOMETABLISSEMENT", Utf8(FNomEtablissement));
      Fils(r, "CODEPOSTALVILLE", Utf8(FCodePostalVille));
    }
    TEcrivainFlux LEcrivain(AStreamXML);
    d.save(LEcrivain, "", pugi::format_raw, pugi::encoding_utf8);
  } catch (...) {
    AStreamXML.SetSize(0);
    throw;
  }
}

void TFluxCrypteExport::ProduireDansFichier(const UString& ANomFichier) const {
  TMemoryStream LDocument;
  ProduireDansStreamXML(LDocument);
  ISystemeFichiers& s = SystemeFichiers();
  const std::string LChemin = VersUtf8(ANomFichier);
  const size_t LBarre = LChemin.find_last_of('/');
  const std::string LDossier =
      LBarre == std::string::npos ? std::string(".") : LChemin.substr(0, LBarre);
  const std::string LTemporaire = LChemin + "." + VersUtf8(NouveauGUID().VersTexte()) + ".tmp";
  TDescripteurFichier f(
      s.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!f.Valide())
    throw EOSError(
        Format(RS_EcritureConteneurImpossible, {ANomFichier, DepuisUtf8(std::strerror(errno))}));
  const auto& o = LDocument.Octets();
  if (EcrireTout(f.Get(), o.data(), o.size()) && s.Synchroniser(f.Get()) == 0 && f.Fermer() == 0 &&
      s.Renommer(LTemporaire, LChemin) == 0) {
    if (s.SynchroniserDossier(LDossier) == 0) return;
    throw EOSError(
        Format(RS_EcritureConteneurImpossible, {ANomFichier, DepuisUtf8(std::strerror(errno))}));
  }
  const int LErreur = errno;
  f.Fermer();
  s.Supprimer(LTemporaire);
  throw EOSError(
      Format(RS_EcritureConteneurImpossible, {ANomFichier, DepuisUtf8(std::strerror(LErreur))}));
}

}  // namespace tessaron
