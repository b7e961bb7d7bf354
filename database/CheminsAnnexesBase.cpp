// Companion folder and files of a base, moved and deleted with it.
#include "database/CheminsAnnexesBase.h"

#include <cerrno>

#include "database/FichierReseau.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// The position of the extension's dot in the last component, or npos.
size_t PointExtension(const UString& AChemin) {
  size_t LPoint = AChemin.find_last_of(u'.');
  size_t LSeparateur = AChemin.find_last_of(u'/');
  if (LPoint == UString::npos || (LSeparateur != UString::npos && LPoint < LSeparateur))
    return UString::npos;
  return LPoint;
}

UString SansExtension(const UString& AChemin) {
  return AChemin.substr(0, PointExtension(AChemin));
}

UString Dossier(const UString& AChemin) {
  size_t p = AChemin.find_last_of(u'/');
  return p == UString::npos ? UString() : AChemin.substr(0, p + 1);
}

UString CheminFichierUtilisateur(const UString& ACheminBase, uint8_t AGenre, uint32_t ANumero,
                                 uint8_t AVersion, const char16_t* AExtension) {
  const UString LDossier = DossierAnnexe(ACheminBase);
  const UString LNouveau = Format(u"%s/%s/%.2x_%.8x_%.2x.%s", {LDossier, u"UTILISATEURS", AGenre,
                                                               ANumero, AVersion, AExtension});
  const UString LAncien =
      Format(u"%s/%s/%.2x_%.8x.%s", {LDossier, u"UTILISATEURS", AGenre, ANumero, AExtension});
  if (TFile::Exists(LAncien)) TFichierReseau::DeplacerFichier(LAncien, LNouveau);
  return LNouveau;
}

}  // namespace

UString AvecObliques(UString AChemin) {
  for (char16_t& c : AChemin)
    if (c == u'\\') c = u'/';
  return AChemin;
}

UString NomDossierAnnexe(const UString& ACheminBase) {
  const UString LChemin = AvecObliques(ACheminBase);
  return UString(Rogner(SansExtension(LChemin).substr(Dossier(LChemin).size())));
}

UString DossierAnnexe(const UString& ACheminBase) {
  const UString LNom = NomDossierAnnexe(ACheminBase);
  if (LNom.empty()) throw EDossierAnnexeRefuse(Format(RS_DossierAnnexeVide, {ACheminBase}));
  return Dossier(AvecObliques(ACheminBase)) + LNom;
}

UString MasqueFichiersUtilisateurs(const UString& ACheminBase) {
  return Format(u"%s/%s/*.*", {DossierAnnexe(ACheminBase), u"UTILISATEURS"});
}

UString CheminFichierUtil(const UString& ACheminBase, uint8_t AGenreUtilisateur,
                          uint32_t ANumeroUtilisateur, uint8_t AVersion) {
  return CheminFichierUtilisateur(ACheminBase, AGenreUtilisateur, ANumeroUtilisateur, AVersion,
                                  u"util");
}

UString CheminFichierImp(const UString& ACheminBase, uint8_t AGenreUtilisateur,
                         uint32_t ANumeroUtilisateur, uint8_t AVersion) {
  return CheminFichierUtilisateur(ACheminBase, AGenreUtilisateur, ANumeroUtilisateur, AVersion,
                                  u"imp");
}

UString CheminExportICal(const UString& ACheminBase, bool ACreer) {
  UString LBase = SansExtension(AvecObliques(ACheminBase));
  if (!LBase.empty() && LBase.back() == u'/') LBase.pop_back();
  const UString r = Format(u"%s/%s/%s.%s", {LBase, u"ICAL", u"ExportAutoIcal", u"xml"});
  if (ACreer) TDirectory::CreateDirectory(Dossier(r));
  return r;
}

bool SupprimerBaseEtDossierAnnexe(const UString& ACheminBase) {
  const UString LDossier = DossierAnnexe(ACheminBase);
  if (TFile::Exists(ACheminBase) && !TFichierReseau::SupprimerFichier(ACheminBase)) return false;
  if (!TDirectory::Exists(LDossier)) return true;
  return TDirectory::Delete(LDossier, true);
}

void RenommerBaseEtDossierAnnexe(const UString& AAncienChemin, const UString& ANouveauChemin) {
  const UString LAncienDossier = DossierAnnexe(AAncienChemin);
  const UString LNouveauNom = NomDossierAnnexe(ANouveauChemin);
  if (LNouveauNom.empty())
    throw EDossierAnnexeRefuse(Format(RS_DossierAnnexeVide, {ANouveauChemin}));
  if (!TFichierReseau::DeplacerFichier(AAncienChemin, ANouveauChemin))
    throw Exception(Format(RS_EchecRenommageBase, {AAncienChemin, ANouveauChemin}));
  if (!TDirectory::Exists(LAncienDossier)) return;
  const std::string LAncien = TPath::VersNatif(LAncienDossier);
  const std::string LNouveau = TPath::VersNatif(Dossier(LAncienDossier) + LNouveauNom);
  if (SystemeFichiers().RenommerSansRemplacer(LAncien, LNouveau) != 0)
    throw Exception(Charger(RS_EchecRenommageDossierAnnexe));
}

bool EstExtensionArchive(const UString& AExtension) {
  static const char16_t* const KExtensions[] = {
      u".zip", u".hqrv", u".hphotos", u".hcourriers", u".hdocjoints", u".hdocjointetablissement",
      u".hqts"};
  UString LMinuscules = AExtension;
  for (char16_t& c : LMinuscules)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  for (const char16_t* e : KExtensions)
    if (LMinuscules == e) return true;
  return false;
}

}  // namespace tessaron
