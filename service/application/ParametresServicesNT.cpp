// The managed service's description of a server instance.
#include "service/application/ParametresServicesNT.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"

namespace tessaron {

namespace {

// Describes a server instance as a system service: its identifier, title and command line, drawn
// from a prefix, a version, the server's name and the data root. The constructors check the name,
// hand the base class an empty service name, then set FNomService through ParamSvcIdentifiant once
// the version and the name's checksum are known. Checksums are written here in upper-case
// hexadecimal without leading zeros, so each takes one to eight digits.
// IdentifiantServiceSansRacine relies on that form to take the data root's part out again.
UString ParamSvcHex(uint32_t ACrc) {
  char t[9];
  std::snprintf(t, sizeof t, "%X", ACrc);
  return DepuisUtf8(t);
}

// The two numbers are joined without a separator: version 5.2 gives "52".
UString ParamSvcMajeureMineure(const TypeVersion& AVersion) {
  const TypeVersion LDeux(AVersion, 2);
  return DepuisUtf8(std::to_string(LDeux.Numeros[0]) + std::to_string(LDeux.Numeros[1]));
}

// Returns its argument so that the check can sit inside the constructors' initialiser lists; a bad
// name raises before any part of the object is built.
const UString& ParamSvcNomVerifie(const UString& ANom) {
  if (!NomServeurServiceValide(ANom)) throw EConvertError(Charger(RS_ParametreIncorrect));
  return ANom;
}

// The data root as its checksum reads it: absolute, without "." or "..", its
// links resolved up to the deepest folder that exists (a root made later
// keeps its checksum), no trailing "/".
std::string ParamSvcRacineReelle() {
  namespace fs = std::filesystem;
  const fs::path LRacine =
      fs::absolute(fs::path(VersUtf8(RepertoireRacineDonnees()))).lexically_normal();
  fs::path LExistant = LRacine, LReste;
  std::string LReel;
  // Climbs one folder at a time, moving each missing name to the front of LReste. With "/srv/a/b"
  // where only "/srv" exists and links to "/mnt/d", LReste grows to "a/b" and the result is
  // "/mnt/d/a/b".
  while (!SystemeFichiers().CheminReel(LExistant.string(), LReel)) {
    // At "/" there is nothing left to climb, and parent_path would return "/" for ever; the
    // unresolved path is used instead.
    if (!LExistant.has_relative_path()) return LRacine.string();
    LReste = LExistant.filename() / LReste;
    LExistant = LExistant.parent_path();
  }
  // Joining with an empty LReste leaves a "/" at the end, which the next loop removes so that one
  // folder has one checksum. A lone "/" is kept.
  std::string r = (fs::path(LReel) / LReste).lexically_normal().string();
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

// "<prefix><V1><V2><name's checksum>-<data root's checksum>Service"; the
// identifier without the data root's checksum when a service is installed
// under it in this data root (it keeps its unit, pipes and records).
UString ParamSvcIdentifiant(const UString& APrefixe, const TypeVersion& AVersion,
                            uint32_t ACrcNom) {
  // With prefix "Tessaron", version 5.2, name checksum 1A2B and root checksum 3C4D, the result is
  // "Tessaron521A2B-3C4DService", or "Tessaron521A2BService" when that entry exists in the
  // instances folder. The disk is consulted at each call.
  const UString LDebut = APrefixe + ParamSvcMajeureMineure(AVersion) + ParamSvcHex(ACrcNom);
  const UString LAncien = LDebut + u"Service";
  struct stat e {};
  if (SystemeFichiers().EtatLien(
          TServiceControlManager::DossierInstances() + "/" + VersUtf8(LAncien), &e) == 0)
    return LAncien;
  return LDebut + u"-" + ParamSvcHex(CrcRacineDonneesService()) + u"Service";
}

}  // namespace

uint32_t CrcRacineDonneesService() {
  return TMethodesMathematique::Crc32(UStringView(DepuisUtf8(ParamSvcRacineReelle())));
}

// Turns "Tessaron521A2B-3C4DService" into "Tessaron521A2BService". The last hyphen is the one that
// counts, so the prefix may hold others. Any text not of that form gives an empty string.
UString IdentifiantServiceSansRacine(UStringView AIdentifiant) {
  constexpr UStringView KFin = u"Service";
  if (!AIdentifiant.ends_with(KFin)) return {};
  const UStringView LAvant = AIdentifiant.substr(0, AIdentifiant.size() - KFin.size());
  const size_t LTiret = LAvant.rfind(u'-');
  // The part before the hyphen must not be empty, and the part after it must have 1 to 8
  // characters, the span of a 32-bit checksum in hexadecimal.
  if (LTiret == UStringView::npos || LTiret == 0 || LAvant.size() - LTiret - 1 == 0 ||
      LAvant.size() - LTiret - 1 > 8)
    return {};
  for (char16_t c : LAvant.substr(LTiret + 1))
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return {};
  return UString(LAvant.substr(0, LTiret)) + UString(KFin);
}

IPtr<IParametresServicesNT> GetParametresServicesNT() {
  return GetExtensionTypee<IParametresServicesNT>();
}

// Refuses control characters (C0, DEL and C1), the quote and both slashes. The quote matters
// because the name is placed between quotes on the command line. Spaces, accented letters and an
// empty name pass.
bool NomServeurServiceValide(UStringView ANom) {
  for (char16_t c : ANom)
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == u'"' || c == u'/' || c == u'\\')
      return false;
  return true;
}

TParametresServiceNT::TParametresServiceNT(UString ANomService, UString ADescription,
                                           UString AExecutable, std::vector<UString> AArguments,
                                           UString AGroupe, std::vector<UString> ADependances,
                                           UString ARepertoireDonnees)
    : TObjetInterfacable(true),
      FNomService(std::move(ANomService)),
      FDescription(std::move(ADescription)),
      FExecutable(std::move(AExecutable)),
      FArguments(std::move(AArguments)),
      FGroupe(std::move(AGroupe)),
      FDependances(std::move(ADependances)),
      FRepertoireDonnees(std::move(ARepertoireDonnees)) {}

// Each argument is preceded by a space. Quotes go around one that holds a space, and around an
// empty one, which would otherwise vanish: "-a", "b c" and "" give: -a "b c" "".
UString TParametresServiceNT::GetParametresLigneDeCommande() {
  UString r;
  for (const UString& a : FArguments)
    r += a.find(u' ') == UString::npos && !a.empty() ? u" " + a : u" \"" + a + u"\"";
  return r;
}

// The base class is built first and copies ANomServeur, which is moved into FNomServeur only
// afterwards. FCrc reads the member, not the emptied parameter, so FNomServeur must be declared
// before FCrc in the class.
TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    UString AProduit, TypeVersion AVersion, UString ANomServeur, UString ADescription,
    UString ARepertoireDonnees, UString AGroupe, std::vector<UString> ADependances)
    : TParametresServiceNT(UString(), std::move(ADescription), UString(),
                           {u"-Serveur", ParamSvcNomVerifie(ANomServeur)}, std::move(AGroupe),
                           std::move(ADependances), std::move(ARepertoireDonnees)),
      FVersion(std::move(AVersion)),
      FPrefixeTitre(AProduit),
      FNomServeur(std::move(ANomServeur)),
      FCrc(TMethodesMathematique::Crc32(UStringView(FNomServeur))) {
  FNomService = ParamSvcIdentifiant(AProduit, FVersion, FCrc);
}

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    IPtr<IInformationApplication> AInformation, UString APrefixeService, UString APrefixeTitre,
    UString ANomServeur, UString ADescription, UString AExecutable, UString ARepertoireDonnees,
    UString AGroupe)
    : TParametresServiceNT(UString(), std::move(ADescription), std::move(AExecutable),
                           {u"-Serveur", ParamSvcNomVerifie(ANomServeur)}, std::move(AGroupe), {},
                           std::move(ARepertoireDonnees)),
      FInformation(std::move(AInformation)),
      FPrefixeTitre(std::move(APrefixeTitre)),
      FNomServeur(std::move(ANomServeur)),
      FCrc(TMethodesMathematique::Crc32(UStringView(FNomServeur))) {
  // Has to wait for the body: Version() needs FInformation, and the identifier needs FCrc. It is
  // computed once, whereas GetTitre asks for the version each time.
  FNomService = ParamSvcIdentifiant(APrefixeService, Version(), FCrc);
}

TypeVersion TParametresServicesNTMultiServeur::Version() {
  return FInformation ? FInformation->GetVersion() : FVersion;
}

UString TParametresServicesNTMultiServeur::GetTitre() {
  return FPrefixeTitre + ParamSvcMajeureMineure(Version()) + u" " + GetSuffixeTitre();
}

// Quotes the name in every case, unlike the inherited form: "Base" gives -Serveur "Base", and an
// empty name still yields a parameter.
UString TParametresServicesNTMultiServeur::GetParametresLigneDeCommande() {
  return u" -Serveur \"" + FNomServeur + u"\"";
}

TParametresServicesNTMultiServeurInfosXFCG::TParametresServicesNTMultiServeurInfosXFCG(
    IPtr<IInformationApplication> AInformation, UString APrefixeService, UString APrefixeTitre,
    UString ANomServeur, UString ADescription, UString AExecutable, UString ARepertoireDonnees,
    UString AGroupe)
    : TParametresServicesNTMultiServeur(std::move(AInformation), std::move(APrefixeService),
                                        std::move(APrefixeTitre), std::move(ANomServeur),
                                        std::move(ADescription), std::move(AExecutable),
                                        std::move(ARepertoireDonnees), std::move(AGroupe)),
      FSuffixe(u" (" + ParamSvcHex(Crc()) + u")") {}

// Parameter 0 of the current process becomes the service's executable, so the service starts the
// program that creates this description. An invalid server name raises EConvertError from the
// constructor.
IPtr<IParametresServicesNT> CreerParametresServiceNTKiV(IPtr<IInformationApplication> AInformation,
                                                        const UString& ANomServeur,
                                                        const UString& ARepertoireDonnees) {
  return Nouveau<TParametresServicesNTMultiServeurInfosXFCG>(
      std::move(AInformation), u"Tessaron", u"KIV Serveur", ANomServeur,
      Charger(RS_DescriptionServiceKiV), TLigneDeCommande::ParamStr(0), ARepertoireDonnees, u"KIV");
}

}  // namespace tessaron
