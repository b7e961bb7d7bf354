// The pupils' absences service of a base (IServiceAbsenceEleve). The grid
// entry cuts, replaces, re-motivates and deletes a pupil's absences so that
// each treated pupil ends with one absence over the entered range, then
// merges the continuous ones; a split absence's remainder keeps what the
// school-life office noted on it (justification, settlement, reporting,
// parents' motive, follow-ups). Every change of range goes to the meal
// absences. A range after the year's last place, or reversed, is refused
// before anything is written; a teacher's connection records itself.
// Rights are checked at dispatch; an operation with a hook runs in a level
// of its own. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/life/AuteurRequete.h"
#include "school/life/SaisieGrilleAbsence.h"
#include "school/life/SuppressionEvenementVS.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/queries/life/RequetesVisuAbsenceEleve.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_absence_eleve {

TS_RESOURCESTRING(RS_PlagesAbsenceInversees, u"Le début de l'absence est après sa fin");
TS_RESOURCESTRING(RS_PlageAbsenceHorsAnnee, u"L'absence finit après la dernière place de l'année");
TS_RESOURCESTRING(RS_ProfesseurAbsenceEtranger,
                  u"Un professeur ne saisit d'absence qu'en son propre nom");

constexpr auto& Absences = TableSco<&TBaseXiSco::XiAbsenceEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Motifs = TableSco<&TBaseXiSco::XiMotifAbsenceEleve>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;

// Returns ADefaut when the operation has no parameter of that name, which lets one hook serve two
// operations: ModifierMotifAbsence can turn AAvecRegroupement off, while the array form falls back
// on true and merges. T must be the parameter's exact type, since the untyped pointer is cast
// without a check.
template <class T>
T ParametreOu(TAppelDeclare& a, const char16_t* ANom, T ADefaut) {
  const void* p = a.Parametre(ANom);
  return p ? *static_cast<const T*>(p) : ADefaut;
}
TypeAbsenceEleve& Absence(TAppelDeclare& a) {
  return *static_cast<TypeAbsenceEleve*>(a.Enregistrement);
}

// The hooks and the hand-written methods call one another through this interface rather than
// directly, so a Creer or Supprimer made from here also runs its declared hooks. Being in this
// namespace, the function hides tessaron::Service, which must be written in full.
IPtr<IServiceAbsenceEleve> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceAbsenceEleve>(B);
}

// Returns a copy, so the old values stay readable after the article is changed or deleted; the
// range and remainder code depends on this.
TypeAbsenceEleve Lire(TBaseXiSco* B, uint32_t n) {
  TypeAbsenceEleve r;
  B->XiAbsenceEleve()->LireExistant(n, r);
  return r;
}

// An open absence stores the marker CPlaceFinAbsenceOuverte as its end, so range comparisons that
// need a real place take it from here.
uint32_t FinEffective(TBaseXiSco* B, const TypeAbsenceEleve& x) {
  return B->RequetesAbsenceEleve()->GetPlaceFinEffective(x);
}

// The last place of the school year's last date.
uint32_t DernierePlaceAnnee(TBaseXiSco* B) {
  TRequetesPlaces* q = B->RequetesPlaces();
  // Worked out in 64 bits so that the subtraction cannot wrap. With the last date's first place at
  // 3000 and 20 places a day the result is 3019; a negative total becomes 0.
  const int64_t p =
      int64_t(q->PremierePlaceAbsolueDeDate(B->ParametresAnnee()->GetDerniereDate())) +
      B->ParametresGrille()->Derivees().PlacesParJour - 1;
  return p > 0 ? static_cast<uint32_t>(p) : 0;
}

bool EstMotifDispense(TBaseXiSco* B, uint32_t AMotif) {
  const TypeMotifAbsenceEleve* m = B->XiMotifAbsenceEleve()->TrouverArticle(AMotif);
  return m && m->Dispense;
}

// The meals planned over the absence's places follow it.
void MettreAJourRepas(TBaseXiSco* B, uint32_t AEleve, uint32_t ADebut, uint32_t AFin,
                      bool ACreation) {
  // The meals service is optional here: without it the absence is still written and no meal
  // changes. The follow-up service, by contrast, is asked for with ServiceRequis.
  IPtr<IServiceAbsenceRepas> s = tessaron::Service<IServiceAbsenceRepas>(B);
  if (s)
    s->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
        AEleve, ADebut, AFin, ACreation);
}
void MettreAJourPrevisionRepas(TBaseXiSco* B, uint32_t AAbsence, bool ACreation) {
  // The range is read from the stored article, so creation calls this once the article exists and
  // deletion calls it before the article goes; with no article nothing happens.
  const TypeAbsenceEleve* x = B->XiAbsenceEleve()->TrouverArticle(AAbsence);
  if (x) MettreAJourRepas(B, x->NumeroEleve, x->PlaceDebut, FinEffective(B, *x), ACreation);
}

// The count on the grid and its mode, written through the service.
void Recompter(TBaseXiSco* B, uint32_t AAbsence) {
  TypeModeCalculDJBulletin m = DJCalculee;
  // Counts from the article as stored, so callers write a new range or motive first. The mode m
  // goes to the query and then into the article beside the count.
  const int32_t dj = B->RequetesAbsenceEleve()->CalculerSurGrille(AAbsence, m);
  Service(B)->ModifierDJBulletin(AAbsence, dj, m);
}

// A responsible who receives the pupil's news, allows SMS and has a mobile.
bool ResponsableJoignableParSMS(TBaseXiSco* B, uint32_t AEleve) {
  TXiRelationEleveResponsable* t = B->XiRelationEleveResponsable();
  TXiResponsable* r = B->XiResponsable();
  for (uint32_t n : t->ListerParEleve(AEleve)) {
    const TypeRelationEleveResponsable* l = t->TrouverArticle(n);
    if (l && l->DestinataireInfosEleve && r->GetSMSAutorise(l->NumeroResponsable) &&
        r->ATelephonePortable(l->NumeroResponsable))
      return true;
  }
  return false;
}

std::vector<uint32_t> Suivis(TBaseXiSco* B, uint32_t AAbsence) {
  return B->XiSuiviAbsenceRetard()->ListerParElement(AAbsence, GAR_Absence);
}

// The copies of non-empty follow-ups go to ANouvelle; an empty one with
// Deploye set (the last empty one decides) deploys ANouvelle's own.
void RecreerSuivis(TBaseXiSco* B, std::span<const TypeSuiviAbsenceRetard> ASuivis,
                   uint32_t ANouvelle) {
  IPtr<IServiceSuiviAbsenceRetard> s = ServiceRequis<IServiceSuiviAbsenceRetard>(B);
  bool LDeploye = false;
  for (const TypeSuiviAbsenceRetard& f : ASuivis) {
    if (TXiSuiviAbsenceRetard::EstVide(f)) {
      LDeploye = f.Deploye;
      continue;
    }
    TypeSuiviAbsenceRetard c = f;
    c.Ident = 0;
    c.NumeroElement = ANouvelle;
    uint32_t LCree = 0;
    s->Creer(c, LCree);
  }
  if (!LDeploye) return;
  // ApresCreation already gives each absence a default follow-up, so an empty one is not copied;
  // only its Deploye flag is carried, onto the first empty one found. From an empty deployed
  // follow-up and one with content, ANouvelle gets a copy of the second and its own empty one
  // deployed.
  const std::vector<uint32_t> LPropres = Suivis(B, ANouvelle);
  for (uint32_t n : LPropres) {
    const TypeSuiviAbsenceRetard* f = B->XiSuiviAbsenceRetard()->TrouverArticle(n);
    if (f && TXiSuiviAbsenceRetard::EstVide(*f)) {
      if (!f->Deploye) s->ModifierDeploiement(n, true);
      break;
    }
  }
}

// Copies by value, so the follow-ups can be recreated after their absence, and they with it, have
// been deleted.
std::vector<TypeSuiviAbsenceRetard> CopierSuivis(TBaseXiSco* B, uint32_t AAbsence) {
  std::vector<TypeSuiviAbsenceRetard> r;
  for (uint32_t n : Suivis(B, AAbsence))
    if (const TypeSuiviAbsenceRetard* f = B->XiSuiviAbsenceRetard()->TrouverArticle(n))
      r.push_back(*f);
  return r;
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeAbsenceEleve& r = Absence(a);
  // An absence without a motive takes the one that stands for a motive not yet known. If there is
  // none either, or the caller declines the motive's status, the record is created with its other
  // fields as given.
  if (r.NumeroMotif == 0) r.NumeroMotif = B->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu();
  if (r.NumeroMotif == 0 || !Parametre<bool>(a, u"AAffecterStatutMotif")) return;
  TypeMotifAbsenceEleve m;
  B->XiMotifAbsenceEleve()->LireExistant(r.NumeroMotif, m);
  r.CauseSante = m.Sante;
  r.MotifRecevable = m.Recevable;
  r.HorsEtablissement = m.HorsEtablissement;
  r.NumeroLettreType = m.NumeroLettreType;
  // The SMS type is set only if some responsible can receive the message; otherwise the record
  // keeps the value it came with.
  if (m.NumeroSMSType != 0 && ResponsableJoignableParSMS(B, r.NumeroEleve))
    r.NumeroSMSType = m.NumeroSMSType;
  r.DateEcheance = TDateTime(r.NumeroLettreType > 0 ? 1.0 : 0.0);
  // This follows the copy of the motive's fields because it reads MotifRecevable; under the
  // automatic setting it replaces whatever Reglee the caller supplied.
  if (B->ParametresAbsenceEleve()->GetReglementAbsenceAuto()) r.Reglee = r.MotifRecevable;
}

void ApresCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // -1 asks for a count from the grid; any other value in the record is kept as given.
  if (Absence(a).DemiJourneesBulletin == -1) Recompter(B, a.Numero);
  TypeSuiviAbsenceRetard s;
  B->XiSuiviAbsenceRetard()->ValeursParDefaut(s);
  s.GenreAbsenceRetard = GAR_Absence;
  s.NumeroElement = a.Numero;
  uint32_t LCree = 0;
  ServiceRequis<IServiceSuiviAbsenceRetard>(B)->Creer(s, LCree);
  MettreAJourPrevisionRepas(B, a.Numero, true);
  const uint32_t n = a.Numero;
  // The journal entry waits for the validation, so an undone creation leaves none. The number is
  // captured by value because the call's context may be gone by then.
  AjouterActionApresValidation(B,
                               [B, n] { JournaliserOperationAbsenceSurBase(B, TOA_Creation, n); });
}

// --- Ranges.

void ModifierPlaceFin(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t f = Parametre<uint32_t>(a, u"APlaceFin");
  TypeAbsenceEleve x = Lire(B, a.Numero);
  const bool LOuverte = x.PlaceFin == CPlaceFinAbsenceOuverte;
  const uint32_t E = FinEffective(B, x);
  if (f < x.PlaceDebut) return;
  x.PlaceFin = f;
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
  Recompter(B, a.Numero);
  if (f == CPlaceFinAbsenceOuverte) return;
  // The meals get the stretch between the two ends: from 110 to 115 passes 110, 115 and creation;
  // back to 105 passes 105, 110 and removal. Closing an open absence at its effective end makes f
  // equal to E, and LOuverte lets that case through too. Opening has already returned, having no
  // real end place to send.
  if (f > E)
    MettreAJourRepas(B, x.NumeroEleve, E, f, true);
  else if (f < E || LOuverte)
    MettreAJourRepas(B, x.NumeroEleve, f, E, false);
}

// A start after the stored end changes nothing, as an end before the start.
void ModifierPlaceDebut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t d = Parametre<uint32_t>(a, u"APlaceDebut");
  TypeAbsenceEleve x = Lire(B, a.Numero);
  const uint32_t S = x.PlaceDebut;
  if (d > x.PlaceFin) return;
  x.PlaceDebut = d;
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
  Recompter(B, a.Numero);
  // With a start of 100, moving to 95 passes 95 to 100 as creation and moving to 104 passes 100 to
  // 104 as removal; an unchanged start leaves the meals alone.
  if (d < S)
    MettreAJourRepas(B, x.NumeroEleve, d, S, true);
  else if (d > S)
    MettreAJourRepas(B, x.NumeroEleve, S, d, false);
}

void Ouvrir(TAppelDeclare& a) {
  Service(a.Base)->ModifierPlaceFin(a.Numero, CPlaceFinAbsenceOuverte);
}

void Fermer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  uint32_t p = Parametre<uint32_t>(a, u"APlace");
  // Place 0 closes the absence at its effective end. ModifierPlaceFin still ignores an end before
  // the start, so an absence that begins after APlace stays open.
  if (p == 0) p = FinEffective(B, Lire(B, a.Numero));
  Service(B)->ModifierPlaceFin(a.Numero, p);
}

// --- Motives.

// The array form merges; the plain form as asked.
void ModifierMotifAbsence(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t m = Parametre<uint32_t>(a, u"ANumeroMotif");
  const bool LRegrouper = ParametreOu<bool>(a, u"AAvecRegroupement", true);
  TypeAbsenceEleve x = Lire(B, a.Numero);
  // Must be read before the motive is replaced: leaving a dispensing motive calls for a new count,
  // since the dispense had set the half-days to 0.
  const bool LAncienDispense = EstMotifDispense(B, x.NumeroMotif);
  TypeMotifAbsenceEleve LMotif;
  B->XiMotifAbsenceEleve()->LireExistant(m, LMotif);
  x.NumeroMotif = m;
  x.CauseSante = LMotif.Sante;
  x.MotifRecevable = LMotif.Recevable;
  x.HorsEtablissement = LMotif.HorsEtablissement;
  x.NumeroLettreType = LMotif.NumeroLettreType;
  x.NumeroSMSType = LMotif.NumeroSMSType;
  x.DateEcheance = TDateTime(x.NumeroLettreType > 0 ? 1.0 : 0.0);
  if (LMotif.Dispense) x.DemiJourneesBulletin = 0;
  if (B->ParametresAbsenceEleve()->GetReglementAbsenceAuto()) x.Reglee = x.MotifRecevable;
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
  if (LAncienDispense && !LMotif.Dispense) Recompter(B, a.Numero);
  // Merging comes last because it may delete this very absence, joined to the one before it; the
  // article must not be relied on afterwards.
  if (LRegrouper) Service(B)->RegrouperContinues(x.NumeroEleve);
}

// Only an unsettled absence whose motive is yet to be given.
void ModifierMotifParent(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeAbsenceEleve x = Lire(B, a.Numero);
  if (x.Reglee || x.NumeroMotif != B->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu()) return;
  x.NumeroMotifParent = Parametre<uint32_t>(a, u"ANumeroMotifParent");
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
}

// --- Half-days and fields.

void ModifierDJBulletin(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeAbsenceEleve x = Lire(B, a.Numero);
  x.DemiJourneesBulletin = Parametre<int32_t>(a, u"ADJBulletin");
  x.ModeCalculDJBulletin = Parametre<TypeModeCalculDJBulletin>(a, u"AModeCalculDJBulletin");
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
}

void AffecterDJBulletin(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TRequetesAbsenceEleve* q = B->RequetesAbsenceEleve();
  // The raw count is in whole half-days and is stored times 100, so 3 becomes 300; the calculated
  // count is stored as the query returns it.
  if (Parametre<bool>(a, u"ADJBruteSelect"))
    Service(B)->ModifierDJBulletin(a.Numero, q->CompterDemiJourneesBrutes(a.Numero) * 100, DJBrute);
  else
    Service(B)->ModifierDJBulletin(a.Numero, q->CompterDemiJourneesCalculees(a.Numero), DJCalculee);
}

// Settling an absence marks it seen by the school-life office.
void VuSiReglee(TAppelDeclare& a) {
  if (Absence(a).Reglee) Absence(a).VuVieScolaire = true;
}

void ModifierPourPublipostage(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeAbsenceEleve x = Lire(B, a.Numero);
  x.NumeroLettreType = Parametre<uint32_t>(a, u"ANumeroLettreType");
  x.DateEcheance = Parametre<TDateTime>(a, u"ADateEcheance");
  x.EnvoyerLettre = Parametre<bool>(a, u"AEnvoyerLettre");
  B->XiAbsenceEleve()->Modifier(a.Numero, x);
}

// --- Deletion: the dossier elements, the follow-ups, the meals, the
// convocation events and the documents, before the article goes.

// What the journal keeps of a deleted absence: its period, the Idents of
// its pupil and teacher (no name).
std::vector<UString> ChampsJournal(TBaseXiSco* B, uint32_t n) {
  const TypeAbsenceEleve x = Lire(B, n);
  auto Ident = [](uint32_t i) {
    const std::string t = std::to_string(i);
    return UString(t.begin(), t.end());
  };
  return {B->RequetesVisuAbsenceEleve()->TextePeriode(n, true, true),
          Ident(B->XiEleve()->GetIdent(x.NumeroEleve)),
          Ident(x.NumeroProfesseur ? B->XiProfesseur()->GetIdent(x.NumeroProfesseur) : 0)};
}

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  SupprimerElementsDossierDeLEvenement(B, GE_Absence, a.Numero);
  const std::vector<uint32_t> LSuivis = Suivis(B, a.Numero);
  if (!LSuivis.empty()) {
    // The follow-ups go as one batch, and an error in it is raised so that the absence is not
    // deleted while some of them remain.
    LeverSiErreur(ServiceRequis<IServiceSuiviAbsenceRetard>(B)->SupprimerTableau(
        LSuivis, OOT_AnnulerSiErreur));
  }
  // Needs the article still in the table, because the pupil and the range are read from it.
  MettreAJourPrevisionRepas(B, a.Numero, false);
  SupprimerConvocationsDeLEvenement(B, CVS_Absence, a.Numero);
  MettreAJourDocumentsDeLEvenement(B, GEVS_AbsenceEleve, a.Numero);
  // The capture is evaluated now, while the absence can still be read; only the journal write
  // waits for the validation, when the article is gone.
  AjouterActionApresValidation(B, [B, LChamps = ChampsJournal(B, a.Numero)] {
    JournaliserChampsOperationAbsenceSurBase(B, TOA_Suppression, LChamps);
  });
}

// --- The hand-written operations.

class TMethodesAbsenceEleve : public TObjetInterfacable,
                              public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TMethodesAbsenceEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceAbsenceEleve)
  explicit TMethodesAbsenceEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlaceDebut,
                                uint32_t APlaceFin, uint32_t ANumeroMotif,
                                bool AImposerAbsenceOuverte, bool AFermerAbsenceOuverte,
                                uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> RegrouperContinues(uint32_t ANumeroEleve) override;
  void ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) override;
  void RecalculerDJBulletinDesAbsences(bool ADJBruteSelect, bool AAvecAbsPersonnalise,
                                       const TypeOptionOperationTableau& AOption) override;
  void DupliquerSuivisAbsenceRetardFils(uint32_t ANumeroOldAbsence,
                                        uint32_t ANumeroNewAbsence) override;
  void FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve, TDateTime ADate) override;
  void SupprimerToutesLesAbsencesEleveDePlusDUnAn() override;

 private:
  // The grid entry's steps.
  struct TSaisie {
    uint32_t Debut, Fin, Motif, Professeur;
    // Reentree means that the entered motive is already the pupils' common motive at the first
    // place: entering it again takes the absence off instead of adding one. Fermer lets the entry
    // close an open absence that runs past it, with no remainder after it.
    bool Fermer, Reentree;
    int64_t N0;   // the school place before the range (none: below 0)
    uint32_t N1;  // the school place after it
  };
  void ControlerSaisie(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroMotif,
                       uint32_t& ANumeroProfesseur);
  void TraiterEleve(const TSaisie& s, uint32_t P, bool AImposerAbsenceOuverte,
                    TUtilitaireScoSaisieGrilleAbsenceEleve& AAnalyse);
  // What one overlapping absence becomes; false: no absence is to be
  // created for that reason (the re-entry or the same range).
  void TraiterChevauchement(const TSaisie& s, uint32_t X, bool& C, std::vector<uint32_t>& D);
  void CreerReste(const TSaisie& s, const TypeAbsenceEleve& x, uint32_t X);
  uint32_t CreerAbsence(TypeAbsenceEleve& r);
  bool EstJourSansEcole(TDateTime ADate) const;
  void ConvertirAbsence(uint32_t X, bool AActualiserDJBulletin);

  TBaseXiSco* B;
};

// Runs before the transaction opens. ANumeroProfesseur goes in as asked and comes out as the
// request's teacher: 0 is replaced by that number, and a different non-zero one is refused. The
// final checks let teacher 0 through but require an existing motive.
void TMethodesAbsenceEleve::ControlerSaisie(uint32_t APlaceDebut, uint32_t APlaceFin,
                                            uint32_t ANumeroMotif, uint32_t& ANumeroProfesseur) {
  if (APlaceDebut > APlaceFin) throw EArgumentInvalide(Charger(RS_PlagesAbsenceInversees));
  if (APlaceFin > DernierePlaceAnnee(B)) throw EArgumentInvalide(Charger(RS_PlageAbsenceHorsAnnee));
  const uint32_t p = ProfesseurDeLaRequete(B, ANumeroProfesseur);
  if (p != ANumeroProfesseur && ANumeroProfesseur != 0)
    throw EArgumentInvalide(Charger(RS_ProfesseurAbsenceEtranger));
  ANumeroProfesseur = p;
  TCustomXi::VerifierArticleExiste(B->XiProfesseur(), ANumeroProfesseur, true);
  TCustomXi::VerifierArticleExiste(B->XiMotifAbsenceEleve(), ANumeroMotif, false);
}

// Passing true has PreparerCreation copy the motive's status into r; the hooks then add the
// follow-up, the count when asked for and the meals.
uint32_t TMethodesAbsenceEleve::CreerAbsence(TypeAbsenceEleve& r) {
  uint32_t n = 0;
  Service(B)->Creer(r, true, n);
  return n;
}

void TMethodesAbsenceEleve::GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves,
                                                     uint32_t APlaceDebut, uint32_t APlaceFin,
                                                     uint32_t ANumeroMotif,
                                                     bool AImposerAbsenceOuverte,
                                                     bool AFermerAbsenceOuverte,
                                                     uint32_t ANumeroProfesseur) {
  ControlerSaisie(APlaceDebut, APlaceFin, ANumeroMotif, ANumeroProfesseur);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TUtilitaireScoSaisieGrilleAbsenceEleve LAnalyse(B, ATableauEleves, TR_Absence, APlaceDebut,
                                                  APlaceFin);
  LAnalyse.Analyse();
  if (!LAnalyse.DesElevesPeuventEtreTraites()) return;
  const std::vector<uint32_t> LEleves = LAnalyse.ElevesATraiter();
  // Taken once for the whole batch and before a pupil is changed, so the entry either adds or
  // takes off for all of them alike.
  uint32_t LMotifCommun = 0;
  const bool LCommun =
      B->RequetesAbsenceEleve()->MotifCommunAPlace(LEleves, APlaceDebut, LMotifCommun);
  TRequetesPlaces* q = B->RequetesPlaces();
  TSaisie s{APlaceDebut,
            APlaceFin,
            ANumeroMotif,
            ANumeroProfesseur,
            AFermerAbsenceOuverte,
            LCommun && LMotifCommun > 0 && LMotifCommun == ANumeroMotif,
            -1,
            0};
  // N1 and N0 skip closed days: with 20 places a day, an entry ending at 99 and two closed days
  // after it, N1 is 140, not 100. A result for N0 that does not lie before the range counts as
  // none and becomes -1.
  s.N1 = static_cast<uint32_t>(q->PlaceOuvrableAPartirDe(static_cast<int32_t>(APlaceFin) + 1));
  s.N0 = q->PlaceOuvrableJusquA(static_cast<int32_t>(APlaceDebut) - 1);
  if (s.N0 >= APlaceDebut) s.N0 = -1;
  for (uint32_t P : LEleves) TraiterEleve(s, P, AImposerAbsenceOuverte, LAnalyse);
  LPortee.Valider();
}

void TMethodesAbsenceEleve::TraiterEleve(const TSaisie& s, uint32_t P, bool AImposerAbsenceOuverte,
                                         TUtilitaireScoSaisieGrilleAbsenceEleve& AAnalyse) {
  TCustomXi::VerifierArticleExiste(B->XiEleve(), P, false);
  TXiAbsenceEleve* t = B->XiAbsenceEleve();
  const uint32_t o = t->AbsenceOuverteDEleve(P);
  // A pupil whose open absence ends, in effect, before the entry is left wholly untouched, without
  // even the merge.
  if (o != 0 && FinEffective(B, Lire(B, o)) < s.Debut) return;
  // C tells whether a new absence is to be created, and D collects the absences to delete.
  // TraiterChevauchement fills both, and they are acted on only after the loop.
  bool C = true;
  std::vector<uint32_t> D;
  for (uint32_t X : t->ListerDEleveEntrePlaces(P, s.Debut, s.Fin))
    if (t->TrouverArticle(X)) TraiterChevauchement(s, X, C, D);
  std::vector<TypeSuiviAbsenceRetard> F;
  if (!D.empty()) {
    if (C) {
      // The follow-ups must be copied before the deletion takes them, and only a new absence can
      // receive them. Sorting fixes their order, which matters because the last empty one decides
      // Deploye in RecreerSuivis.
      std::vector<uint32_t> LTri = D;
      std::sort(LTri.begin(), LTri.end());
      for (uint32_t X : LTri)
        for (const TypeSuiviAbsenceRetard& f : CopierSuivis(B, X)) F.push_back(f);
    }
    Service(B)->SupprimerTableau(D, OOT_AnnulerSiErreur);
  }
  if (C) {
    TypeAbsenceEleve r;
    t->ValeursParDefaut(r);
    r.NumeroEleve = P;
    r.PlaceDebut = s.Debut;
    r.PlaceFin = s.Fin;
    r.NumeroMotif = s.Motif;
    r.NumeroProfesseur = s.Professeur;
    const uint32_t A = CreerAbsence(r);
    if (AImposerAbsenceOuverte && AAnalyse.OuvrirLAbsenceEstAutorise(A)) Service(B)->Ouvrir(A);
    if (!F.empty() && A > 0) RecreerSuivis(B, F, A);
  }
  // Runs even when nothing was created, since cutting or re-motivating may have left neighbours
  // that now join.
  Service(B)->RegrouperContinues(P);
}

// Sorts X by where it lies against the entry. For an entry 100-109 with N0 at 99 and N1 at 110 and
// another motive: 102-105 is deleted, 105-115 becomes 110-115, 95-104 becomes 95-99, and 95-120
// becomes 95-99 plus a remainder 110-120. The range is read before any change, so the tests all
// see the old one.
void TMethodesAbsenceEleve::TraiterChevauchement(const TSaisie& s, uint32_t X, bool& C,
                                                 std::vector<uint32_t>& D) {
  IPtr<IServiceAbsenceEleve> v = Service(B);
  const TypeAbsenceEleve x = Lire(B, X);
  const uint32_t S = x.PlaceDebut;
  const uint32_t E = FinEffective(B, x);
  const uint32_t M = x.NumeroMotif;
  // X keeps a place before the entry.
  const bool LAvant = s.N0 >= 0 && s.N0 >= S;
  const auto N0 = static_cast<uint32_t>(std::max<int64_t>(s.N0, 0));
  if (S == s.Debut && E == s.Fin) {
    // The same range never needs a second absence. Another motive is put on X in place, the same
    // motive entered again deletes X, and the same motive in a batch that is no re-entry leaves it
    // as it is.
    C = false;
    if (M != s.Motif) {
      // false holds the merge back: it could delete absences that the loop in TraiterEleve has yet
      // to visit.
      v->ModifierMotifAbsence(X, s.Motif, false);
      v->ModifierProfesseur(X, s.Professeur);
    } else if (s.Reentree) {
      D.push_back(X);
    }
    return;
  }
  // Re-entering the motive of a longer absence only cuts a hole in it: 95-120 becomes 95-99 and
  // 110-120 with nothing between.
  if (M == s.Motif && s.Reentree) C = false;
  if (S >= s.Debut) {
    // Compared with N1, not with the entry's end, so an absence that runs on only into closed days
    // is deleted too. C goes back to true because the shorter absence is replaced by one over the
    // whole range, even on a re-entry.
    if (E < s.N1) {
      D.push_back(X);
      C = true;
    } else {
      v->ModifierPlaceDebut(X, s.N1);
      v->ModifierProfesseur(X, s.Professeur);
    }
  } else if (E <= s.Fin) {
    if (LAvant) {
      v->ModifierPlaceFin(X, N0);
      v->ModifierProfesseur(X, s.Professeur);
    }
  } else if (s.Fermer && x.PlaceFin == CPlaceFinAbsenceOuverte && LAvant) {
    v->Fermer(X, N0);
    v->ModifierProfesseur(X, s.Professeur);
  } else {
    if (LAvant) v->ModifierPlaceFin(X, N0);
    // x is the copy from before the cut, so it still has X's old end; the marker of an open
    // absence passes over too, and the remainder stays open.
    CreerReste(s, x, X);
  }
}

// The part of X after the entry: X's motive, teacher and what the office
// noted on it, with its follow-ups.
void TMethodesAbsenceEleve::CreerReste(const TSaisie& s, const TypeAbsenceEleve& x, uint32_t X) {
  TypeAbsenceEleve r;
  B->XiAbsenceEleve()->ValeursParDefaut(r);
  r.NumeroEleve = x.NumeroEleve;
  r.PlaceDebut = s.N1;
  r.PlaceFin = x.PlaceFin;
  r.NumeroMotif = x.NumeroMotif;
  r.NumeroProfesseur = x.NumeroProfesseur;
  r.Justification = x.Justification;
  r.Reglee = x.Reglee;
  r.VuVieScolaire = x.VuVieScolaire;
  r.NumeroMotifParent = x.NumeroMotifParent;
  r.StatutSignalement = x.StatutSignalement;
  r.DTSignalementFamille = x.DTSignalementFamille;
  r.DTSignalementAcademie = x.DTSignalementAcademie;
  // No remainder when X ends within the closed days before N1: with N1 at 140, an X ending at 115
  // has no school place left.
  if (r.PlaceFin < r.PlaceDebut) return;
  const uint32_t n = CreerAbsence(r);
  if (n > 0) RecreerSuivis(B, CopierSuivis(B, X), n);
}

// Walks the list with K as the absence kept and Y as the next candidate. Y is compared only with
// K, so only neighbours in the list's order can join. After a merge K stays, so 100-109, 110-119
// and 120-129 become one absence 100-129 in two turns; otherwise Y becomes the new K.
IPtr<IResultat> TMethodesAbsenceEleve::RegrouperContinues(uint32_t ANumeroEleve) {
  TXiAbsenceEleve* t = B->XiAbsenceEleve();
  const std::vector<uint32_t> L = t->ListerParEleve(ANumeroEleve);
  if (L.empty()) return nullptr;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceAbsenceEleve> v = Service(B);
  TParametresGrille* g = B->ParametresGrille();
  TRequetesPlaces* q = B->RequetesPlaces();
  const uint32_t ppj = g->Derivees().PlacesParJour;
  const uint32_t LDemi = g->GetPlaceDemiJourneeAbsence();
  const uint32_t LDerniere = DernierePlaceAnnee(B);
  uint32_t K = L.front();
  for (uint32_t Y : L) {
    if (!t->TrouverArticle(K)) break;
    // Read again at each turn, since a merge has moved K's end. W is a working copy: the stretched
    // end below serves the comparison and is not stored.
    TypeAbsenceEleve W = Lire(B, K);
    W.PlaceFin = FinEffective(B, W);
    if (Y == K) continue;
    const TypeAbsenceEleve* y = t->TrouverArticle(Y);
    if (!y) continue;
    const TypeAbsenceEleve LY = *y;
    // Stretches the end over closed days half a day at a time. With 20 places a day and the
    // half-day at 10, an end at 99 before a closed day goes to 109, then 119, and an absence
    // starting at 120 follows it directly. The tests on ppj and LDerniere prevent a division by
    // zero and a walk past the year.
    while (ppj > 0 && W.PlaceFin < LDerniere &&
           !g->EstJourOuvreDate(q->DateDePlaceAbsolue(static_cast<int32_t>(W.PlaceFin + 1))))
      W.PlaceFin += (W.PlaceFin + 1) % ppj >= LDemi ? ppj - LDemi : LDemi;
    if (B->RequetesAbsenceEleve()->SontConsecutives(W, LY)) {
      // The order counts: deleting Y deletes its follow-ups, so they are copied first, and K is
      // extended only once Y no longer lies on those places. LY, a copy, still gives the stored
      // end, so an open Y makes K open.
      v->DupliquerSuivisAbsenceRetardFils(Y, K);
      v->Supprimer(Y);
      v->ModifierPlaceFin(K, LY.PlaceFin);
      Recompter(B, K);
      // Teacher 1 is an article like any other.
      if (LY.NumeroProfesseur > 0) v->ModifierProfesseur(K, LY.NumeroProfesseur);
    } else {
      K = Y;
    }
  }
  LPortee.Valider();
  return nullptr;
}

void TMethodesAbsenceEleve::DupliquerSuivisAbsenceRetardFils(uint32_t ANumeroOldAbsence,
                                                             uint32_t ANumeroNewAbsence) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  RecreerSuivis(B, CopierSuivis(B, ANumeroOldAbsence), ANumeroNewAbsence);
  LPortee.Valider();
}

void TMethodesAbsenceEleve::FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve,
                                                               TDateTime ADate) {
  TParametresAnnee* an = B->ParametresAnnee();
  // Only dates from the year's first up to the day before its last are treated; on the last date
  // itself nothing is closed.
  if (ADate.Valeur < an->GetPremiereDate().Valeur || ADate.Valeur >= an->GetDerniereDate().Valeur)
    return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TCustomXi::VerifierArticleExiste(B->XiEleve(), ANumeroEleve, false);
  // The day's last place: with a first place of 200 and 20 places a day, absences close at 219.
  const uint32_t LPlace =
      static_cast<uint32_t>(B->RequetesPlaces()->PremierePlaceAbsolueDeDate(ADate)) +
      B->ParametresGrille()->Derivees().PlacesParJour - 1;
  TXiAbsenceEleve* t = B->XiAbsenceEleve();
  for (uint32_t X : t->ListerParEleve(ANumeroEleve)) {
    if (!t->EstOuverte(X)) continue;
    TPorteeTransaction LUne(B, 0, TypeRepliTransaction::Tables);
    Service(B)->Fermer(X, LPlace);
    LUne.Valider();
  }
  LPortee.Valider();
}

// The cut-off: a year and a day before today; nothing before week 1.
void TMethodesAbsenceEleve::SupprimerToutesLesAbsencesEleveDePlusDUnAn() {
  const TDateTime LLimite(DateUnAnAvantAujourdhui().Valeur - 1);
  TRequetesPlaces* q = B->RequetesPlaces();
  if (LLimite.Valeur < q->DateDePlaceAbsolue(0).Valeur) return;
  const int32_t p = q->PlaceAbsolueDeDateHeure(LLimite);
  if (p < 0) return;
  std::vector<uint32_t> L;
  TXiAbsenceEleve* t = B->XiAbsenceEleve();
  // The start alone decides, so an absence that begins before the cut-off and ends after it goes
  // as well. The numbers are gathered first because the deletion changes the table being walked.
  for (uint32_t n : t->GetNumerosArticles())
    if (t->GetPlaceDebut(n) <= static_cast<uint32_t>(p)) L.push_back(n);
  if (L.empty()) return;
  std::sort(L.begin(), L.end());
  // Errors do not stop this batch, unlike the other deletions by table here, so one refused
  // absence does not keep the rest.
  Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur);
}

void TMethodesAbsenceEleve::RecalculerDJBulletinDesAbsences(
    bool ADJBruteSelect, bool AAvecAbsPersonnalise, const TypeOptionOperationTableau& AOption) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // Absences in mode Personnalise stay out unless asked for; once included, their count is
  // overwritten and their mode becomes DJBrute or DJCalculee.
  TypeModesCalculDJBulletin LModes{DJBrute, DJCalculee};
  if (AAvecAbsPersonnalise) LModes = TypeModesCalculDJBulletin{DJBrute, DJCalculee, Personnalise};
  const std::vector<uint32_t> L = B->XiAbsenceEleve()->ListerParModesCalculDJ(LModes);
  Service(B)->AffecterDJBulletinAbsenceTableau(L, ADJBruteSelect, AOption);
  LPortee.Valider();
}

bool TMethodesAbsenceEleve::EstJourSansEcole(TDateTime ADate) const {
  return !B->ParametresGrille()->EstJourOuvreDate(ADate) || B->XiJourFerie()->EstFerie(ADate);
}

// X's start moves to the next school day, a closed X's end back to the
// previous one; an absence left without a school day goes. The start walk
// stops at the year's last place.
void TMethodesAbsenceEleve::ConvertirAbsence(uint32_t X, bool AActualiserDJBulletin) {
  TRequetesPlaces* q = B->RequetesPlaces();
  IPtr<IServiceAbsenceEleve> v = Service(B);
  const int64_t ppj = B->ParametresGrille()->Derivees().PlacesParJour;
  const uint32_t LDerniere = DernierePlaceAnnee(B);
  TypeAbsenceEleve x = Lire(B, X);
  auto Date = [&](uint32_t p) { return q->DateDePlaceAbsolue(static_cast<int32_t>(p)); };
  auto PremiereDuJour = [&](uint32_t p) {
    return static_cast<int64_t>(q->PremierePlaceAbsolueDeDate(Date(p)));
  };
  // Jumps to the first place of the following day: from 107 on a closed day starting at 100, with
  // 20 places a day, to 120. The year's bound ends the walk for an open absence, whose stored end
  // is no real place.
  while (EstJourSansEcole(Date(x.PlaceDebut)) && x.PlaceDebut <= x.PlaceFin &&
         x.PlaceDebut <= LDerniere)
    x.PlaceDebut = static_cast<uint32_t>(PremiereDuJour(x.PlaceDebut) + ppj);
  if (x.PlaceDebut > x.PlaceFin || x.PlaceDebut > LDerniere) {
    v->Supprimer(X);
    return;
  }
  if (x.PlaceFin != CPlaceFinAbsenceOuverte) {
    while (EstJourSansEcole(Date(x.PlaceFin))) {
      // The end moves to the last place of the day before, so 125 on a closed day starting at 120
      // becomes 119. Q at 0 has no day before it, and a new end before the start means that no
      // school day is left.
      const int64_t Q = PremiereDuJour(x.PlaceFin);
      if (Q <= 0 || static_cast<uint32_t>(Q - 1) < x.PlaceDebut) {
        v->Supprimer(X);
        return;
      }
      x.PlaceFin = static_cast<uint32_t>(Q - 1);
    }
  }
  v->Modifier(X, x);
  // Comes after the write, because the count is made from the stored range; a count in mode
  // Personnalise is kept.
  if (AActualiserDJBulletin && x.ModeCalculDJBulletin != Personnalise) Recompter(B, X);
  v->RegrouperContinues(x.NumeroEleve);
}

void TMethodesAbsenceEleve::ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TXiAbsenceEleve* t = B->XiAbsenceEleve();
  TRequetesPlaces* q = B->RequetesPlaces();
  std::vector<uint32_t> L = t->GetNumerosArticles();
  std::sort(L.begin(), L.end());
  for (uint32_t X : L) {
    const TypeAbsenceEleve* x = t->TrouverArticle(X);
    // ConvertirAbsence ends with a merge, so an earlier turn may have joined this absence to
    // another and deleted it.
    if (!x) continue;
    const TDateTime d = q->DateDePlaceAbsolue(static_cast<int32_t>(x->PlaceDebut));
    const TDateTime f = q->DateDePlaceAbsolue(static_cast<int32_t>(FinEffective(B, *x)));
    // The whole part of a TDateTime is its date. An absence lying within one day without school
    // goes at once; so does an open one whose effective end is that day, where ConvertirAbsence
    // would have moved its start on.
    if (std::floor(d.Valeur) == std::floor(f.Valeur) && EstJourSansEcole(d)) {
      Service(B)->Supprimer(X);
      continue;
    }
    ConvertirAbsence(X, AActualiserDJBulletin);
  }
  LPortee.Valider();
}

}  // namespace service_absence_eleve

// Describes the service as data: plain field changes, operations with hooks before or after,
// operations replaced by a hook, and the links declared on their parameters. Method and parameter
// names are text that the compiler does not compare with the interface, so a renamed parameter
// must be changed here and in the hooks that read it.
const TDeclarationService& DeclarationServiceAbsenceEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_absence_eleve;
  // Champ writes one field with no code of its own, and Propre hands the whole operation to a
  // hook; the Tableau forms declare the same for a list of articles.
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  auto PropreTableau = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Tableau = true, .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceAbsenceEleve",
      .Interface = IServiceAbsenceEleve::IID,
      .Table = &Absences,
      .Operations = {{.Methode = u"Creer",
                      .Genre = CreationSurModele,
                      .ParametresHorsChamps = {u"AAffecterStatutMotif"},
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     Propre(u"ModifierPlaceFin", &ModifierPlaceFin),
                     Propre(u"ModifierPlaceDebut", &ModifierPlaceDebut),
                     Propre(u"ModifierMotifAbsence", &ModifierMotifAbsence),
                     PropreTableau(u"ModifierMotifTableau", &ModifierMotifAbsence),
                     Propre(u"ModifierDJBulletin", &ModifierDJBulletin),
                     Champ(u"ModifierCauseSante", u"CauseSante"),
                     Champ(u"ModifierRecevabiliteMotif", u"MotifRecevable"),
                     ChampTableau(u"ModifierRecevabiliteTableau", u"MotifRecevable"),
                     Champ(u"ModifierHorsEtablissement", u"HorsEtablissement"),
                     {.Methode = u"ModifierReglement",
                      .Genre = Modification,
                      .Champ = u"Reglee",
                      .Avant = &VuSiReglee},
                     {.Methode = u"ModifierReglementTableau",
                      .Genre = Modification,
                      .Champ = u"Reglee",
                      .Tableau = true,
                      .Avant = &VuSiReglee},
                     Champ(u"ModifierVuVieScolaire", u"VuVieScolaire"),
                     ChampTableau(u"ModifierVuVieScolaireTableau", u"VuVieScolaire"),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
                     Champ(u"ModifierLettreTypeEntreprise", u"NumeroLettreTypeEntreprise"),
                     ChampTableau(u"ModifierLettreTypeEntrepriseTableau",
                                  u"NumeroLettreTypeEntreprise"),
                     Champ(u"ModifierProfesseur", u"NumeroProfesseur"),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
                     Champ(u"ModifierDateEcheance", u"DateEcheance"),
                     ChampTableau(u"ModifierDateEcheanceTableau", u"DateEcheance"),
                     Champ(u"ModifierEnvoyerLettre", u"EnvoyerLettre"),
                     ChampTableau(u"ModifierEnvoyerLettreTableau", u"EnvoyerLettre"),
                     Champ(u"ModifierEnvoyerSMS", u"EnvoyerSMS"),
                     ChampTableau(u"ModifierEnvoyerSMSTableau", u"EnvoyerSMS"),
                     Propre(u"ModifierPourPublipostage", &ModifierPourPublipostage),
                     Champ(u"ModifierJustification", u"Justification"),
                     Propre(u"ModifierMotifParent", &ModifierMotifParent),
                     Propre(u"Fermer", &Fermer),
                     Propre(u"Ouvrir", &Ouvrir),
                     PropreTableau(u"AffecterDJBulletinAbsenceTableau", &AffecterDJBulletin),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"GererSaisiePourLesEleves", u"ATableauEleves.Elements", &Eleves},
                {u"GererSaisiePourLesEleves", u"ANumeroMotif", &Motifs},
                {u"GererSaisiePourLesEleves", u"ANumeroProfesseur", &Professeurs},
                {u"ModifierMotifAbsence", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"ModifierMotifTableau", u"ANumeroMotif", &Motifs, TypeControleLien::Existant},
                {u"ModifierMotifParent", u"ANumeroMotifParent", &Motifs,
                 TypeControleLien::Existant},
                {u"ModifierProfesseur", u"ANumeroProfesseur", &Professeurs,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes},
                {u"ModifierPourPublipostage", u"ANumeroLettreType", &LettresTypes},
                {u"ModifierLettreTypeEntreprise", u"ANumeroLettreTypeEntreprise", &LettresTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierLettreTypeEntrepriseTableau", u"ANumeroLettreTypeEntreprise",
                 &LettresTypes, TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes,
                 TypeControleLien::ZeroOuExistant},
                {u"RegrouperContinues", u"ANumeroEleve", &Eleves},
                {u"FermerOuvertesDeEleveNumeroALaDate", u"ANumeroEleve", &Eleves},
                {.Methode = u"Creer",
                 .Parametre = u"AAbsenceEleve",
                 .Table = &Absences,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"AAbsenceEleve",
                 .Table = &Absences,
                 .Enregistrement = true},
                {u"DupliquerSuivisAbsenceRetardFils", u"ANumeroOldAbsence", &Absences},
                {u"DupliquerSuivisAbsenceRetardFils", u"ANumeroNewAbsence", &Absences}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Serves the interface methods that have no entry in Operations, which are those
        // TMethodesAbsenceEleve overrides.
        return Nouveau<TMethodesAbsenceEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAbsenceEleve);

}  // namespace tessaron
