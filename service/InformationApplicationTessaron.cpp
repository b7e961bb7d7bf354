// The server's identity: version, application information and the managed
// service's description of an instance.
#include "service/InformationApplicationTessaron.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/Ressources.h"
#include "service/RessourcesApplications.h"

namespace tessaron {

namespace {

UString AvecBarreFinale(UString AChemin) {
  if (!AChemin.empty() && AChemin.back() != u'/') AChemin += u'/';
  return AChemin;
}

UString NumerosVersion(const TypeVersion& AVersion) {
  TypeVersion LDeux(AVersion, 2);
  return DepuisUtf8(std::to_string(LDeux.Numeros[0]) + std::to_string(LDeux.Numeros[1]));
}

}  // namespace

TypeVersion VersionTessaron() { return TypeVersion{1, 0, 0, 0}; }

TInformationApplication::TInformationApplication(UString ANomProduit, TypeVersion AVersion)
    : TObjetInterfacable(true), FNomProduit(std::move(ANomProduit)), FVersion(std::move(AVersion)) {}

void TInformationApplication::SetRepertoireDonnees(const UString& ARepertoire) {
  UString LRepertoire = AvecBarreFinale(ARepertoire);
  if (!LRepertoire.empty() && !TDirectory::CreateDirectory(LRepertoire))
    throw EOSError(Format(RS_CreationDossierImpossible,
                          {LRepertoire, DepuisUtf8(std::strerror(errno))}));
  FRepertoireDonnees = std::move(LRepertoire);
}

UString TInformationApplication::GetTexteNommage(int32_t ANumero) {
  switch (ANumero) {
    case 1: return u"Tessaron";
    case 2: return u"Serveur";
    case 3: return u"Administration";
    default: return {};
  }
}

UString RepertoireComposant(const UString& AIdComposant) {
  if (AIdComposant.empty() || AIdComposant == u"." || AIdComposant == u".." ||
      AIdComposant.find_first_of(u"/\\", 0) != UString::npos || AIdComposant.find(u'\0') != UString::npos)
    throw EConvertError(Format(RS_NomDossierInvalide, {AIdComposant}));
  UString LRepertoire = AvecBarreFinale(RepertoireRacineDonnees()) + AIdComposant + u"/";
  if (!TDirectory::CreateDirectory(LRepertoire))
    throw EOSError(Format(RS_CreationDossierImpossible,
                          {LRepertoire, DepuisUtf8(std::strerror(errno))}));
  return LRepertoire;
}

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    UString AProduit, TypeVersion AVersion, UString ANomServeur, UString ADescription,
    UString ARepertoireDonnees, UString AGroupe, std::vector<UString> ADependances)
    : TObjetInterfacable(true),
      FProduit(std::move(AProduit)),
      FVersion(std::move(AVersion)),
      FNomServeur(std::move(ANomServeur)),
      FDescription(std::move(ADescription)),
      FRepertoireDonnees(std::move(ARepertoireDonnees)),
      FGroupe(std::move(AGroupe)),
      FDependances(std::move(ADependances)) {}

UString TParametresServicesNTMultiServeur::GetIdentifiant() {
  char LCrc[9];
  std::snprintf(LCrc, sizeof LCrc, "%X", TMethodesMathematique::Crc32(UStringView(FNomServeur)));
  return FProduit + NumerosVersion(FVersion) + DepuisUtf8(LCrc) + u"Service";
}

UString TParametresServicesNTMultiServeur::GetTitre() {
  return FProduit + NumerosVersion(FVersion) + u" " + FNomServeur;
}

UString TParametresServicesNTMultiServeur::GetParametresLigneDeCommande() {
  return u" -Serveur \"" + FNomServeur + u"\"";
}

std::vector<UString> DecouperLigneDeCommande(UStringView ATexte) {
  std::vector<UString> LArguments;
  UString LCourant;
  bool LDansGuillemets = false, LEnCours = false;
  for (char16_t c : ATexte) {
    if (c == u'"') {
      LDansGuillemets = !LDansGuillemets;
      LEnCours = true;
    } else if (c == u' ' && !LDansGuillemets) {
      if (LEnCours) LArguments.push_back(std::move(LCourant));
      LCourant.clear();
      LEnCours = false;
    } else {
      LCourant += c;
      LEnCours = true;
    }
  }
  if (LEnCours) LArguments.push_back(std::move(LCourant));
  return LArguments;
}

}  // namespace tessaron
