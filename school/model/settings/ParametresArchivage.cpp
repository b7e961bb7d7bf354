// The archiving sets, the model's current time and the default folders of
// the archiving and backup sets.
#include "school/model/settings/ParametresArchivage.h"

#include <cmath>
#include <utility>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RepertoireEtrangerRemplace,
                  u"Répertoire \"%s\" inutilisable sur ce système, remplacé par \"%s\"");
TS_RESOURCESTRING(RS_CreationRepertoireParametresImpossible,
                  u"Impossible de créer le répertoire %s");

namespace {

using GR = TypeGenreParametre;

const TypeDescriptionParametre CParametresArchivage[] = {
    {TParametresCPArchivage::NoArchivageActif,
     u"ArchivageActif",
     GR::Booleen,
     {},
     false,
     u"ARCHIVAGEACTIF"},
    {TParametresCPArchivage::NoOptionsArchivage,
     u"OptionsArchivage",
     GR::Cardinal,
     {},
     false,
     u"OPTIONSARCHIVAGE",
     0,
     0xFF},
    {TParametresCPArchivage::NoHeureArchivage,
     u"HeureArchivage",
     GR::DateTime,
     {},
     false,
     u"HEUREARCHIVAGE"},
    {TParametresCPArchivage::NoNombreArchivesMax,
     u"NombreArchivesMax",
     GR::Integer,
     {},
     false,
     u"NOMBREARCHIVESMAX"},
    {TParametresCPArchivage::NoRepertoireArchivage,
     u"RepertoireArchivage",
     GR::String,
     {},
     false,
     u"REPERTOIREARCHIVAGE"},
    {TParametresCPArchivage::NoDateProchainArchivage,
     u"DateProchainArchivage",
     GR::DateTime,
     {},
     false,
     u"DATEPROCHAINARCHIVAGE"},
    {TParametresCPArchivage::NoAvecPhoto, u"AvecPhoto", GR::Booleen, {}, false, u"AVECPHOTO"},
    {TParametresCPArchivage::NoAvecDocJoint,
     u"AvecDocJoint",
     GR::Booleen,
     {},
     false,
     u"AVECDOCJOINT"},
    {TParametresCPArchivage::NoAvecLettreType,
     u"AvecLettreType",
     GR::Booleen,
     {},
     false,
     u"AVECLETTRETYPE"},
};

void JournaliserArchivage(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"TRACE", AStatut, AMessage);
}

}  // namespace

UString RepertoireRacineParametres(TParametresBase& AJeu, const UString& ACle) {
  UString r = RepertoireDuGestionnaire(ACle);
  if (!r.empty()) return r;
  if (IPersistanceParametresBase* p = AJeu.Persistance())
    return TPath::ExtractFilePath(p->CheminBase());
  return {};
}

bool EstRepertoireEtranger(UStringView ARepertoire) {
  if (ARepertoire.empty()) return false;
  if (ARepertoire[0] != u'/' || ARepertoire.starts_with(u"//")) return true;
  return ARepertoire.find(u'\\') != UStringView::npos;
}

bool CompleterRepertoireParametres(UString& ARepertoire, const std::function<UString()>& ADefaut) {
  const bool LEtranger = EstRepertoireEtranger(ARepertoire);
  if (!ARepertoire.empty() && !LEtranger) return true;
  const UString LDefaut = ADefaut();
  if (LEtranger)
    JournaliserArchivage(0, Format(RS_RepertoireEtrangerRemplace, {ARepertoire, LDefaut}));
  ARepertoire = LDefaut;
  if (ARepertoire.empty() || TDirectory::CreateDirectory(ARepertoire)) return true;
  JournaliserArchivage(2, Format(RS_CreationRepertoireParametresImpossible, {ARepertoire}));
  return false;
}

uint32_t TMethodesOptionsArchivage::EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble) {
  return AEnsemble.Octets()[0];
}

TypeOptionsArchivage TMethodesOptionsArchivage::CardinalEnEnsemble(uint32_t AValeur) {
  TypeOptionsArchivage r;
  r.Octets()[0] = static_cast<uint8_t>(AValeur);
  return r;
}

// --- TParametresCPArchivage

TParametresCPArchivage::TParametresCPArchivage(const UString& ASousRepertoire,
                                               double AHeureParDefaut,
                                               bool ALibererSurDerniereReference)
    : TParametresDecrits(ALibererSurDerniereReference),
      FSousRepertoire(ASousRepertoire),
      FHeureParDefaut(AHeureParDefaut) {}

const TypeDescriptionJeu& TParametresCPArchivage::DescriptionArchivage() {
  static const TypeDescriptionJeu LDescription{CParametresArchivage};
  return LDescription;
}

void TParametresCPArchivage::ParametresParDefaut(bool ARecalculerDate,
                                                 TypeParametresArchivage& AParametres) {
  AParametres.ArchivageActif = true;
  AParametres.OptionsArchivage = TypeOptionsArchivage{oaQuotidien};
  AParametres.HeureArchivage = FHeureParDefaut;
  AParametres.NombreArchivesMax = 15;
  AParametres.RepertoireArchivage = RepertoireParDefaut();
  const TDateTime LMaintenant = HeureCouranteModele();
  double LProchain = std::floor(LMaintenant.Valeur) + FHeureParDefaut;
  if (ARecalculerDate && LProchain < LMaintenant.Valeur) LProchain += 1.0;
  AParametres.DateProchainArchivage = LProchain;
  AParametres.AvecPhoto = false;
  AParametres.AvecDocJoint = false;
  AParametres.AvecLettreType = false;
}

void TParametresCPArchivage::AppliquerParametresParDefaut(bool ARecalculerDate) {
  TypeParametresArchivage p;
  ParametresParDefaut(ARecalculerDate, p);
  FArchivageActif = p.ArchivageActif;
  FOptionsArchivage = p.OptionsArchivage;
  FHeureArchivage = p.HeureArchivage;
  FNombreArchivesMax = p.NombreArchivesMax;
  FRepertoireArchivage = p.RepertoireArchivage;
  FDateProchainArchivage = p.DateProchainArchivage;
  FAvecPhoto = p.AvecPhoto;
  FAvecDocJoint = p.AvecDocJoint;
  FAvecLettreType = p.AvecLettreType;
}

void TParametresCPArchivage::LireParametres(TypeParametresArchivage& AParametres) const {
  AParametres.ArchivageActif = GetArchivageActif();
  AParametres.OptionsArchivage = GetOptionsArchivage();
  AParametres.HeureArchivage = GetHeureArchivage();
  AParametres.NombreArchivesMax = GetNombreArchivesMax();
  AParametres.RepertoireArchivage = GetRepertoireArchivage();
  AParametres.DateProchainArchivage = GetDateProchainArchivage();
  AParametres.AvecPhoto = GetAvecPhoto();
  AParametres.AvecDocJoint = GetAvecDocJoint();
  AParametres.AvecLettreType = GetAvecLettreType();
}

bool TParametresCPArchivage::CompleterRepertoireArchivage() {
  return CompleterRepertoireParametres(FRepertoireArchivage,
                                       [this] { return RepertoireParDefaut(); });
}

UString TParametresCPArchivage::RepertoireParDefaut() {
  const UString LRacine = RepertoireRacineParametres(u"ARCHIVAGE");
  if (LRacine.empty()) return {};
  return TPath::Make(LRacine, FSousRepertoire, true);
}

TypeValeurParametre TParametresCPArchivage::LireChamp(int32_t ANumero, const int32_t*) const {
  switch (ANumero) {
    case NoArchivageActif:
      return FArchivageActif;
    case NoOptionsArchivage:
      return TMethodesOptionsArchivage::EnsembleEnCardinal(FOptionsArchivage);
    case NoHeureArchivage:
      return FHeureArchivage.Valeur;
    case NoNombreArchivesMax:
      return FNombreArchivesMax;
    case NoRepertoireArchivage:
      return FRepertoireArchivage;
    case NoDateProchainArchivage:
      return FDateProchainArchivage.Valeur;
    case NoAvecPhoto:
      return FAvecPhoto;
    case NoAvecDocJoint:
      return FAvecDocJoint;
    case NoAvecLettreType:
      return FAvecLettreType;
    default:
      return false;
  }
}

void TParametresCPArchivage::EcrireChamp(int32_t ANumero, const int32_t*,
                                         const TypeValeurParametre& v) {
  switch (ANumero) {
    case NoArchivageActif:
      FArchivageActif = std::get<bool>(v);
      break;
    case NoOptionsArchivage:
      FOptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(std::get<uint32_t>(v));
      break;
    case NoHeureArchivage:
      FHeureArchivage = std::get<double>(v);
      break;
    case NoNombreArchivesMax:
      FNombreArchivesMax = std::get<int32_t>(v);
      break;
    case NoRepertoireArchivage:
      FRepertoireArchivage = std::get<UString>(v);
      break;
    case NoDateProchainArchivage:
      FDateProchainArchivage = std::get<double>(v);
      break;
    case NoAvecPhoto:
      FAvecPhoto = std::get<bool>(v);
      break;
    case NoAvecDocJoint:
      FAvecDocJoint = std::get<bool>(v);
      break;
    case NoAvecLettreType:
      FAvecLettreType = std::get<bool>(v);
      break;
    default:
      break;
  }
}

}  // namespace tessaron
