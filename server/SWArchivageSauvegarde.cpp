/*
 * Answers the SOAP calls on backups and archives by handing them to the administration service,
 * converting counts and times of day on the way. Calls that need the administration raise an
 * exception when it is missing, whereas the model setters quietly do nothing when the model is
 * missing. The two writers of the base's settings read the stored record, overwrite the fields the
 * SOAP record carries and hand the whole record back. Counts are unsigned in the SOAP records and
 * signed in storage, so they pass through a check in each direction.
 */
#include "server/SWArchivageSauvegarde.h"

#include <cmath>
#include <limits>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/TachesAutoNebrix.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(
    RS_SWASBaseRequise,
    u"Une base doit être chargée pour récupérer les paramètres d'archivage et de sauvegarde");
TS_RESOURCESTRING(RS_SWASServiceAbsent,
                  u"La gestion des sauvegardes et archives n'est pas disponible");
TS_RESOURCESTRING(RS_SWASValeurHorsLimites, u"Valeur hors limites : %s");

// Fetched afresh on each call and never null for the caller: an absent service becomes an
// exception with a readable message.
IPtr<IAdminGestionArchivageSauvegarde> AdminRequisSWAS() {
  IPtr<IAdminGestionArchivageSauvegarde> r = ExtensionAdminGestionArchivageSauvegarde();
  if (!r) throw Exception(Charger(RS_SWASServiceAbsent));
  return r;
}

// The parameter records hold signed numbers: a larger count is refused
// rather than stored negative.
int32_t EntierSWAS(uint32_t AValeur, UStringView AChamp) {
  // 2147483647 passes and 2147483648 is refused; AChamp names the offending field in the message.
  if (AValeur > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    throw Exception(Format(RS_SWASValeurHorsLimites, {UString(AChamp)}));
  return static_cast<int32_t>(AValeur);
}

// The reading side cannot refuse, so a stored negative count is shown as 0: -1 gives 0, where a
// bare cast would give 4294967295.
uint32_t NaturelSWAS(int32_t AValeur) {
  return AValeur < 0 ? 0u : static_cast<uint32_t>(AValeur);
}

// The time of day of a date and time.
double HeureDuJourSWAS(TDateTime AValeur) {
  // The fraction of the day is what follows the decimal point: 45000.75 gives 0.75, that is 18:00.
  // The absolute value keeps it positive for dates before day zero: -1.25 gives 0.25.
  const double d = static_cast<double>(AValeur);
  return std::fabs(d - std::trunc(d));
}

}  // namespace

void TSWArchivageSauvegarde::Reinitialiser(bool ARAJDate) {
  AdminRequisSWAS()->Reinitialiser(ARAJDate);
}

TInfosSauvegardeArchivage TSWArchivageSauvegarde::GetInfos() {
  TInfosSauvegardeArchivage r;
  IPtr<IAdminGestionArchivageSauvegarde> a = AdminRequisSWAS();
  // Tested before any record is read, so that a caller without a base gets this message and not
  // default settings.
  if (!a->BaseChargee()) throw Exception(Charger(RS_SWASBaseRequise));
  TypeParametresSauvegarde s;
  a->GetParametresSauvegarde(s);
  TypeParametresArchivage p;
  a->GetParametresArchivage(p);
  r.Sauvegarde.Active = s.SauvegardeActive;
  r.Sauvegarde.Frequence = NaturelSWAS(s.FrequenceSauvegarde);
  r.Sauvegarde.Destination = s.RepertoireSauvegarde;
  r.Archivage.Actif = p.ArchivageActif;
  r.Archivage.Heure.Fraction = HeureDuJourSWAS(p.HeureArchivage);
  r.Archivage.NbArchives = NaturelSWAS(p.NombreArchivesMax);
  r.Archivage.AvecPhotos = p.AvecPhoto;
  r.Archivage.AvecLettresTypes = p.AvecLettreType;
  r.Archivage.AvecDocumentsJoints = p.AvecDocJoint;
  r.Archivage.Destination = p.RepertoireArchivage;
  return r;
}

// Without a base the administration ignores the write: the answer stays true.
bool TSWArchivageSauvegarde::SetInfosSauvegarde(const TInfosSauvegarde& AInfos) {
  IPtr<IAdminGestionArchivageSauvegarde> a = AdminRequisSWAS();
  TypeParametresSauvegarde s;
  // Start from the stored record, so that fields the SOAP record does not carry keep their values.
  a->GetParametresSauvegarde(s);
  s.SauvegardeActive = AInfos.Active;
  // An oversized count raises here, before the modified record is handed over, so the stored
  // settings stay as they were.
  s.FrequenceSauvegarde = EntierSWAS(AInfos.Frequence, u"Frequence");
  s.RepertoireSauvegarde = AInfos.Destination;
  a->ModifierParametresSauvegarde(s);
  return true;
}

UString TSWArchivageSauvegarde::VerifierRepertoireSauvegarde() {
  UString r;
  AdminRequisSWAS()->VerifierRepertoireSauvegarde(r);
  return r;
}

void TSWArchivageSauvegarde::LancerSauvegardeManuelle() {
  AdminRequisSWAS()->SauvegarderManuellement();
}

bool TSWArchivageSauvegarde::SetInfosArchivage(const TInfosArchivage& AInfos) {
  IPtr<IAdminGestionArchivageSauvegarde> a = AdminRequisSWAS();
  TypeParametresArchivage p;
  a->GetParametresArchivage(p);
  p.ArchivageActif = AInfos.Actif;
  // Already a fraction of a day, as GetInfos gives it: 0.5 is noon, with no date part.
  p.HeureArchivage = TDateTime(AInfos.Heure.Fraction);
  p.NombreArchivesMax = EntierSWAS(AInfos.NbArchives, u"NbArchives");
  p.AvecPhoto = AInfos.AvecPhotos;
  p.AvecLettreType = AInfos.AvecLettresTypes;
  p.AvecDocJoint = AInfos.AvecDocumentsJoints;
  p.RepertoireArchivage = AInfos.Destination;
  a->ModifierParametresArchivage(p);
  return true;
}

UString TSWArchivageSauvegarde::VerifierRepertoireArchivage() {
  UString r;
  AdminRequisSWAS()->VerifierRepertoireArchivage(r);
  return r;
}

void TSWArchivageSauvegarde::LancerArchivageManuel() {
  AdminRequisSWAS()->ArchiverManuellement();
}

void TSWArchivageSauvegarde::SetModeleActif(bool AActif) {
  if (IPtr<IModeleSauvegardeArchivage> m = ExtensionModeleSauvegardeArchivage())
    m->SetModeleActif(AActif);
}

void TSWArchivageSauvegarde::SetModeleArchivage(const TModeleArchivage& AModele) {
  // AModele.Heure counts minutes here, unlike the day fraction of TInfosArchivage: 90 / 1440.0
  // gives 0.0625, or 01:30. The count is checked only when a model is registered.
  if (IPtr<IModeleSauvegardeArchivage> m = ExtensionModeleSauvegardeArchivage())
    m->SetModeleArchivage(AModele.Destination, EntierSWAS(AModele.NbArchives, u"NbArchives"),
                          AModele.AvecDocumentsJoints, AModele.AvecLettresTypes, AModele.AvecPhotos,
                          TDateTime(AModele.Heure / 1440.0));
}

void TSWArchivageSauvegarde::SetModeleSauvegarde(const TModeleSauvegarde& AModele) {
  // PointInitial counts seconds: 21600 / 86400.0 gives 0.25, or 06:00. The floating divisor keeps
  // the fraction that an integer division would drop.
  if (IPtr<IModeleSauvegardeArchivage> m = ExtensionModeleSauvegardeArchivage())
    m->SetModeleSauvegarde(EntierSWAS(AModele.Frequence, u"Frequence"), AModele.Destination,
                           TDateTime(AModele.PointInitial / 86400.0));
}

void TSWArchivageSauvegarde::LancerArchivageSpecial() {
  AdminRequisSWAS()->LancerArchivageSpecial();
}

bool TSWArchivageSauvegarde::RepertoireSauvegardeOK() {
  return AdminRequisSWAS()->RepertoireSauvegardeOK();
}

bool TSWArchivageSauvegarde::RepertoireArchivageOK() {
  return AdminRequisSWAS()->RepertoireArchivageOK();
}

void EnregistrerPortSWArchivageSauvegarde(TRegistreSoap& ARegistre) {
  EnregistrerPortSoap_ISWArchivageSauvegarde(ARegistre, [] {
    auto i = Nouveau<TSWArchivageSauvegarde>();
    return IPtr<ISWArchivageSauvegarde>(i.get());
  });
}

}  // namespace tessaron
