// The assessments' service (IServiceDevoir) and the read of their model
// answers (IServiceDevoirServeur). Plain setters are declared; the creation
// moment is made unique, dates are cut to the day, and every path that
// changes an assessment's average, coefficient, first service or existence
// moves its share of its teacher's aggregate (TypeRelationProfMetaMatiere)
// through that table's service. A deletion takes the share off first, then
// deletes the grades, then the attachments: a group service's share would
// otherwise stay, and a class attachment's recomputation finds no grade left.
// Main thread only.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/CasseAscii.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/teaching/StatistiquesDevoir.h"

namespace tessaron {

namespace service_devoir {

using note::TStatistiquesDevoir;

// The kind of the external files that hold model answers.
constexpr uint32_t KGenreFichierCorrige = 14;

// The declarations and link rows at the end take the addresses of these accessors, so each table
// is named once here and a row cannot point at a different accessor by accident.
constexpr auto& Devoirs = TableSco<&TBaseXiSco::XiDevoir>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiService>;
constexpr auto& Periodes = TableSco<&TBaseXiSco::XiPeriodeNotation>;

// The cast checks nothing at run time. It holds because the declaration at the end binds this
// service to the Devoirs table; only hooks placed in Avant use it, while the replacing ones load
// the row themselves.
TypeDevoir& Devoir(TAppelDeclare& AAppel) {
  return *static_cast<TypeDevoir*>(AAppel.Enregistrement);
}
// The whole part of the value is the day and the fraction is the time: 45000.75 gives 45000.0. Two
// dates cut this way can be compared with != to tell whether the day changed.
TDateTime JourEntier(TDateTime ADate) {
  return TDateTime(std::trunc(ADate.Valeur));
}
// Taken by value, so the result still holds the old figures after the row is rewritten. The
// initialisation is positional: the order must follow the fields of TStatistiquesDevoir.
TStatistiquesDevoir Statistiques(const TypeDevoir& D) {
  return {D.Moyenne, D.EcartSup, D.EcartInf};
}
// Going through the service runs the hooks declared in Operations, whereas XiDevoir()->Modifier
// writes the row directly. Choose between the two according to whether a hook such as
// GarderCreation must apply.
IPtr<IServiceDevoir> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceDevoir>(B);
}

// --- The teacher's aggregate of an assessment.

note::TCleAgregat CleDuDevoir(TBaseXiSco* B, uint32_t ADevoir, uint32_t& AService) {
  // The service comes from the attachments, not from the record's NumeroService. Changing
  // NumeroService alone therefore leaves the key as it was; moving or deleting attachments is what
  // changes it.
  AService = B->XiRelationDevoirService()->PremierServiceDuDevoir(ADevoir);
  return note::CleAgregatDuService(B->XiService(), B->XiClasse(), B->XiGroupe(), AService);
}

// The row of the assessment's first service; made when missing and
// ACreer. 0 when it has no service, or its service lacks a teacher, a
// subject group or a level (no row can hold it).
uint32_t AgregatDuDevoir(TBaseXiSco* B, uint32_t ADevoir, bool ACreer) {
  uint32_t LService = 0;
  const note::TCleAgregat k = CleDuDevoir(B, ADevoir, LService);
  if (!LService || !k.Professeur || !k.MetaMatiere || !k.Niveau) return 0;
  uint32_t n = note::ChercherAgregat(B->XiRelationProfMetaMatiere(), k);
  // The new row's number comes back in n, so a row just made and a row found are returned the same
  // way.
  if (!n && ACreer)
    ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Creer(k.Professeur, k.MetaMatiere, k.Niveau,
                                                             n);
  return n;
}

// AChanger applied to the assessment's row, written through its service.
template <class F>
void ChangerAgregat(TBaseXiSco* B, uint32_t ADevoir, bool ACreer, F&& AChanger) {
  // No row means no change and no failure: an assessment without an attachment, or whose service
  // lacks a part of the key, simply counts in no aggregate.
  const uint32_t n = AgregatDuDevoir(B, ADevoir, ACreer);
  if (!n) return;
  // A working copy: the stored row changes only through Modifier, and AChanger returns false to
  // leave it unwritten. With ACreer, the row may have been made even when AChanger then declines.
  TypeRelationProfMetaMatiere r = B->XiRelationProfMetaMatiere()->Article(n);
  if (AChanger(r)) ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Modifier(n, r);
}

// Works from the stored statistics, the stored coefficient and the current first service. It must
// therefore run before any of the three is changed, or it would take off something other than what
// was added.
void RetirerPart(TBaseXiSco* B, uint32_t ADevoir) {
  const TypeDevoir& d = B->XiDevoir()->Article(ADevoir);
  if (!note::EstUneNote(d.Moyenne)) return;
  const TStatistiquesDevoir s = Statistiques(d);
  const uint16_t k = d.Coefficient;
  // ACreer is false because a missing row holds no share; making one only to subtract from it
  // would leave a wrong total.
  ChangerAgregat(B, ADevoir, false, [&](TypeRelationProfMetaMatiere& r) {
    note::RetirerPartDevoir(r, s, k);
    return true;
  });
}

// The counterpart of RetirerPart, run once the record and its attachments are in their final
// state. It may make the row, since the assessment can be the first to count for that teacher,
// subject group and level.
void AjouterPart(TBaseXiSco* B, uint32_t ADevoir) {
  const TypeDevoir& d = B->XiDevoir()->Article(ADevoir);
  if (!note::EstUneNote(d.Moyenne)) return;
  const TStatistiquesDevoir s = Statistiques(d);
  const uint16_t k = d.Coefficient;
  ChangerAgregat(B, ADevoir, true, [&](TypeRelationProfMetaMatiere& r) {
    note::AjouterPartDevoir(r, s, k);
    return true;
  });
}

// --- The copy to another service and period.

// One source assessment copied, when the destination period is one of its
// own and some pupil of the destination has a grade in it.
void DupliquerDevoir(TBaseXiSco* B, uint32_t ASource, uint32_t AService, uint32_t APeriode) {
  TypeEnsembleCardinal LPeriodes;
  B->XiRelationDevoirService()->PeriodesDuDevoir(ASource, LPeriodes);
  // This tests the periods the source already has: an assessment attached to periods 3 and 4 is
  // passed over without failure when the destination is period 5.
  if (!LPeriodes.Contains(APeriode)) return;
  TXiService* ts = B->XiService();
  std::vector<uint32_t> LDestinations{AService};
  // A service without a class is replaced by its child services, and the copy is attached to each
  // of those. The copy's own NumeroService stays AService in both cases.
  if (ts->EstSansClasse(AService)) LDestinations = ts->ListerServicesFils(AService);
  TXiPeriodeNotation* tp = B->XiPeriodeNotation();
  TRequetesServiceNotation* q = B->RequetesServiceNotation();
  std::vector<uint32_t> LEleves;
  for (uint32_t d : LDestinations) {
    // The filter only limits whose grades are looked for: services with subservices or children,
    // closed for the period or inactive in it bring no pupils. The attachments further down are
    // made for the whole list.
    if (!ts->ListerSousServicesEtFils(d).empty() || q->EstNoteClotureePourService(APeriode, d) ||
        !q->EstServiceActifDansPeriode(APeriode, d))
      continue;
    // A pupil can belong to several destinations. The search in LEleves keeps one entry for each,
    // so that a single grade is created per pupil on the copy. Pupils without a grade in the
    // source are left out.
    for (uint32_t e :
         q->EnsembleElevesDuService(d, tp->GetDateDebut(APeriode), tp->GetDateFin(APeriode)))
      if (B->XiNoteDEleve()->ChercherNote(ASource, e) &&
          std::find(LEleves.begin(), LEleves.end(), e) == LEleves.end())
        LEleves.push_back(e);
  }
  // Everything up to here only reads, so leaving now creates nothing: no copy is made that would
  // have no grade.
  if (LEleves.empty()) return;
  // Copied by value, so the source row stays as it is. The copy takes a new GUID, since the one it
  // brings along already identifies the source.
  TypeDevoir c = B->XiDevoir()->Article(ASource);
  c.NumeroService = AService;
  c.IdentifiantGUID = NouveauGUID();
  uint32_t LCopie = 0;
  Service(B)->CreerSurModele(c, LCopie);
  IPtr<IServiceRelationDevoirService> sr = ServiceRequis<IServiceRelationDevoirService>(B);
  // The attachments come before the grades. Until one exists, AgregatDuDevoir finds no first
  // service and returns 0, so an aggregate change for the copy would be dropped. The copy gets
  // APeriode as its first period and 0 as its second.
  for (uint32_t d : LDestinations) {
    uint32_t LRelation = 0;
    sr->AffecterDevoirAuService(LCopie, d, APeriode, 0, LRelation);
  }
  IPtr<IServiceNoteDEleve> sn = ServiceRequis<IServiceNoteDEleve>(B);
  for (uint32_t e : LEleves) {
    // Never 0 here, as LEleves holds only pupils for whom this same search succeeded. The grade is
    // copied as stored, with its mask.
    const uint32_t g = B->XiNoteDEleve()->ChercherNote(ASource, e);
    uint32_t LNote = 0;
    sn->Creer(B->XiNoteDEleve()->Article(g).Note, B->XiMasqueNote()->MasqueNote(g), e, LCopie, true,
              LNote);
  }
}

// --- Hooks.

// Creations: the day alone, and a creation moment no other assessment of
// the service has.
void PreparerCreation(TAppelDeclare& AAppel) {
  TypeDevoir& d = Devoir(AAppel);
  d.DateDevoir = JourEntier(d.DateDevoir);
  // Any creation moment supplied by the caller is overwritten. The new one must be set before
  // RendreDateCreationUnique, which adjusts the value it finds in the record.
  d.DateCreation = TXiDevoir::InstantDeCreation();
  AAppel.Base->XiDevoir()->RendreDateCreationUnique(d, 0);
}

// Used for creations from a model. Unlike PreparerCreation, it leaves the model's DateCreation
// alone.
void CouperDate(TAppelDeclare& AAppel) {
  Devoir(AAppel).DateDevoir = JourEntier(Devoir(AAppel).DateDevoir);
}

// The stored creation moment stays; a new day clears the antedating.
void GarderCreation(TAppelDeclare& AAppel) {
  TypeDevoir& d = Devoir(AAppel);
  // The stored row, still in its old state because the hook runs before the write. The record in d
  // is what the caller handed in, and its creation moment is not taken over.
  const TypeDevoir& s = AAppel.Base->XiDevoir()->Article(AAppel.Numero);
  d.DateCreation = s.DateCreation;
  d.DateDevoir = JourEntier(d.DateDevoir);
  // Compared after the cut, so a mere change of time does not count: with 45000 stored, 45000.5
  // comes in as 45000 and the original day is kept, while 45001 clears it.
  if (s.DateOrigine.Valeur > 0 && d.DateDevoir.Valeur != s.DateDevoir.Valeur)
    d.DateOrigine = TDateTime(0.0);
}

// A new day clears the antedating and moves a publication before it.
void DaterDevoir(TAppelDeclare& AAppel) {
  TypeDevoir& d = Devoir(AAppel);
  // Read again from the parameter because the time of day is still needed below, after the record
  // has been cut to the day.
  const TDateTime LDate = Parametre<TDateTime>(AAppel, u"ADate");
  d.DateDevoir = JourEntier(LDate);
  d.DateOrigine = TDateTime(0.0);
  // The publication only moves forward. With ADate 45010.5 and a publication at 45003, the day
  // becomes 45010 and the publication 45010.5; a publication at 45020 stays.
  if (LDate.Valeur > d.DatePublication.Valeur) d.DatePublication = LDate;
}

// The day before the first antedating is kept.
void Antidater(TAppelDeclare& AAppel) {
  TypeDevoir& d = Devoir(AAppel);
  const TypeDevoir& s = AAppel.Base->XiDevoir()->Article(AAppel.Numero);
  // Zero means not antedated yet. From day 45010, antedating to 45005 and then to 45002 keeps
  // 45010 as the origin: the second call finds it filled and does not replace it with 45005. The
  // old day must come from the stored row, as the record already carries the new one.
  if (s.DateOrigine.Valeur == 0) d.DateOrigine = s.DateDevoir;
  d.DateDevoir = JourEntier(d.DateDevoir);
}

// The flag holds only on the national exam's physical education.
void APSABrevetSiEPS(TAppelDeclare& AAppel) {
  TypeDevoir& d = Devoir(AAppel);
  // The flag is only ever lowered here. A request to set it on another service is not refused; the
  // value is written as false.
  if (!AAppel.Base->RequetesServiceNotation()->EstServiceEPSDeBrevet(d.NumeroService))
    d.APSABrevet = false;
}

// Both dates go in with one write, straight to the table, so the rules of DaterDevoir do not
// apply: DateOrigine is kept, and a publication earlier than the day is stored as given.
void ModifierDateDevoirEtDatePublication(TAppelDeclare& AAppel) {
  TXiDevoir* t = AAppel.Base->XiDevoir();
  TypeDevoir d = t->Article(AAppel.Numero);
  d.DateDevoir = JourEntier(Parametre<TDateTime>(AAppel, u"ADateDevoir"));
  d.DatePublication = Parametre<TDateTime>(AAppel, u"ADatePublication");
  t->Modifier(AAppel.Numero, d);
}

// Two parameters fill two fields in a single write, which is why this replaces a plain setter. The
// two flags are stored independently of each other.
void ModifierFacultatif(TAppelDeclare& AAppel) {
  TXiDevoir* t = AAppel.Base->XiDevoir();
  TypeDevoir d = t->Article(AAppel.Numero);
  d.Facultatif = Parametre<bool>(AAppel, u"AFacultatif");
  d.Bonus = Parametre<bool>(AAppel, u"AEstBonus");
  t->Modifier(AAppel.Numero, d);
}

// One element of the array form, handed to the single form so that both follow the same code.
// ModifierFaculatif is the interface's spelling, and the row in Operations has to match it.
void ModifierFacultatifElement(TAppelDeclare& AAppel) {
  Service(AAppel.Base)
      ->ModifierFaculatif(AAppel.Numero, Parametre<bool>(AAppel, u"AFacultatif"),
                          Parametre<bool>(AAppel, u"AEstBonus"));
}

// A locked assessment keeps its periods, without failure.
void ModifierPeriode(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  if (B->XiDevoir()->Article(AAppel.Numero).Verrouille) return;
  const bool LPrincipale = Parametre<bool>(AAppel, u"AEstPeriodeNotationPrincipale");
  const uint32_t LPeriode = Parametre<uint32_t>(AAppel, u"ANumeroPeriodeNotation");
  IPtr<IServiceRelationDevoirService> s = ServiceRequis<IServiceRelationDevoirService>(B);
  // Every attachment receives the same period, as its principal or its secondary one; the other of
  // the two is not touched.
  for (uint32_t r : B->XiRelationDevoirService()->RelationsDuDevoir(AAppel.Numero)) {
    if (LPrincipale)
      s->ModifierPeriodePrincipale(r, LPeriode);
    else
      s->ModifierPeriodeSecondaire(r, LPeriode);
  }
}

// Passing through the single form applies the lock test to each element: a locked assessment in
// the array is skipped, and its early return is not an error for the others.
void ModifierPeriodeElement(TAppelDeclare& AAppel) {
  Service(AAppel.Base)
      ->ModifierPeriode(AAppel.Numero, Parametre<bool>(AAppel, u"AEstPeriodeNotationPrincipale"),
                        Parametre<uint32_t>(AAppel, u"ANumeroPeriodeNotation"));
}

// Calling the single form lets the Antidater hook compare with each assessment's own stored date
// and keep its own original day.
void AntidateElement(TAppelDeclare& AAppel) {
  Service(AAppel.Base)->Antidate(AAppel.Numero, Parametre<TDateTime>(AAppel, u"ADate"));
}

// Nothing on a locked or closed assessment, nor for the same coefficient;
// an assessment with grades has its share weighted anew.
void ModifierCoefficient(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const uint16_t K = Parametre<uint16_t>(AAppel, u"ACoefficient");
  TypeDevoir d = B->XiDevoir()->Article(n);
  if (!B->RequetesServiceNotation()->EstDevoirModifiable(n) || d.Coefficient == K) return;
  // The share is weighted anew while d still holds the old coefficient. Going from 1 to 2, the
  // lambda passes 1 as the old weight and 2 as the new one; assigning d.Coefficient earlier would
  // pass 2 twice and move nothing.
  if (!B->XiNoteDEleve()->NotesDuDevoir(n).empty())
    ChangerAgregat(B, n, true, [&](TypeRelationProfMetaMatiere& r) {
      // Grades can exist without giving an average, for instance when none of them is a value.
      // There is then no share to weight, and the row is not written.
      if (!note::EstUneNote(d.Moyenne)) return false;
      note::ChangerCoefficientDevoir(r, Statistiques(d), d.Coefficient, K);
      return true;
    });
  d.Coefficient = K;
  B->XiDevoir()->Modifier(n, d);
}

// Grades above the new scale come down to it; the average is not
// recomputed.
void ModifierBareme(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const uint16_t LBareme = Parametre<uint16_t>(AAppel, u"ABareme");
  IPtr<IServiceNoteDEleve> s = ServiceRequis<IServiceNoteDEleve>(B);
  for (uint32_t g : B->XiNoteDEleve()->NotesDuDevoir(n)) {
    const uint16_t v = B->XiNoteDEleve()->Article(g).Note;
    // EstUneNote comes first because the same field also holds marks that are not values, which
    // must not be compared as numbers. Going down from a scale of 20 to 10, a 12 becomes 10 and an
    // 8 stays; the mask is kept.
    if (note::EstUneNote(v) && v > LBareme)
      s->ModifierValeur(g, LBareme, B->XiMasqueNote()->MasqueNote(g), false);
  }
  // Read only after the grades have been changed, so that whatever those calls wrote in this row
  // is not overwritten by an older copy.
  TypeDevoir d = B->XiDevoir()->Article(n);
  d.Bareme = LBareme;
  // On a scale of 20 there is nothing left to convert, so the flag is dropped. It is never raised
  // here: going back to another scale leaves it false.
  if (d.RamenerSur20 && LBareme == note::ComposerNote(20, 0)) d.RamenerSur20 = false;
  B->XiDevoir()->Modifier(n, d);
}

// The stored statistics from the grades, each with coefficient 1 on the
// reference scale; the share moves when the average is or was a value.
void CalculerMoyenneEtEcartType(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  TypeDevoir d = B->XiDevoir()->Article(n);
  // Kept before the new figures replace it in d: it is the share currently counted in the
  // aggregate, and the move below needs both states.
  const TStatistiquesDevoir LAvant = Statistiques(d);
  std::vector<uint16_t> LNotes;
  for (uint32_t g : B->XiNoteDEleve()->NotesDuDevoir(n))
    LNotes.push_back(B->XiNoteDEleve()->Article(g).Note);
  const TStatistiquesDevoir LApres = StatistiquesDesNotes(B, LNotes);
  d.Moyenne = LApres.Moyenne;
  d.EcartSup = LApres.EcartSup;
  d.EcartInf = LApres.EcartInf;
  // The record is written even when the statistics are unchanged. Going through the service runs
  // GarderCreation, which keeps the creation moment.
  Service(B)->Modifier(n, d);
  if (LAvant == LApres) return;
  // Without a value before or after, there was no share and there is none now. What remains is
  // value to value, none to value and value to none; all three are handed to DeplacerPartDevoir,
  // which tells whether the row must be written.
  if (!note::EstUneNote(LAvant.Moyenne) && !note::EstUneNote(LApres.Moyenne)) return;
  ChangerAgregat(B, n, true, [&](TypeRelationProfMetaMatiere& r) {
    return note::DeplacerPartDevoir(r, LAvant, LApres, d.Coefficient);
  });
}

// The new service, and the attachments moved with it on demand (a group
// service's to the subject service of the class); the share goes from the
// aggregate of the first service before to that after.
void ModifierService(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const uint32_t LService = Parametre<uint32_t>(AAppel, u"ANumeroService");
  TXiService* ts = B->XiService();
  // Checked before the share is taken off, so an unknown service fails with nothing changed.
  TCustomXi::VerifierArticleExiste(ts, LService, false);
  // Must come before the attachments move: the aggregate is found through the first attached
  // service, and afterwards the share would be taken off the new teacher's row.
  RetirerPart(B, n);
  TypeDevoir d = B->XiDevoir()->Article(n);
  d.NumeroService = LService;
  B->XiDevoir()->Modifier(n, d);
  if (Parametre<bool>(AAppel, u"AMettreAJourRelationsDevoirService")) {
    IPtr<IServiceRelationDevoirService> s = ServiceRequis<IServiceRelationDevoirService>(B);
    TXiRelationDevoirService* tr = B->XiRelationDevoirService();
    for (uint32_t r : tr->RelationsDuDevoir(n)) {
      uint32_t LCible = LService;
      // For a group service the attachment goes to the service found for its class. When none is
      // found the result is 0, and the attachment stays where it was.
      if (ts->GetNumeroGroupe(LService))
        LCible = ts->ChercherServicePartiePourClasse(LService, ts->GetNumeroClasse(LService));
      if (LCible) s->ModifierService(r, LCible);
    }
  }
  // The key is worked out again from the attachments as they now stand. If they were not moved,
  // this finds the same row as RetirerPart and puts the same share back.
  AjouterPart(B, n);
}

// Before a deletion: the share off and the statistics cleared, the quiz
// runs, the grades, the attachments, the model answer.
void SupprimerLiens(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  // Needs the statistics, the coefficient and the attachments, all of which are cleared or deleted
  // below.
  RetirerPart(B, n);
  TypeDevoir d = B->XiDevoir()->Article(n);
  d.Verrouille = false;
  // With no average left in the row, RetirerPart returns at once and a recomputation has no
  // earlier value to subtract, so the deletions below cannot take the same share off twice. The
  // lock is lifted in the same write, so they meet an unlocked assessment.
  d.Moyenne = note::KNoteSansValeur;
  d.EcartSup = d.EcartInf = 0;
  B->XiDevoir()->Modifier(n, d);
  if (const std::vector<uint32_t> LExecutions =
          ArticlesDontChampVaut(B->XiExecutionQCM(), u"NumeroDevoir", n);
      !LExecutions.empty())
    ServiceRequis<IServiceExecutionQCM>(B)->SupprimerTableau(LExecutions, OOT_AnnulerSiErreur);
  IPtr<IServiceNoteDEleve> sn = ServiceRequis<IServiceNoteDEleve>(B);
  // The grades go before the attachments, so that whatever an attachment's removal recomputes
  // finds none of them.
  for (uint32_t g : B->XiNoteDEleve()->NotesDuDevoir(n)) sn->Supprimer(g, false);
  IPtr<IServiceRelationDevoirService> sr = ServiceRequis<IServiceRelationDevoirService>(B);
  for (uint32_t r : B->XiRelationDevoirService()->RelationsDuDevoir(n)) sr->Supprimer(r);
  // Does nothing when there is no model answer. The assessment's own row is still there at this
  // point, as SupprimerCorrige needs it; the declared operation deletes it after this hook.
  Service(B)->SupprimerCorrige(n);
}

// --- The methods written by hand.

class TMethodesDevoir : public TObjetInterfacable, public TNonApplicable_IServiceDevoir {
 public:
  // Overrides only the methods that have no row in Operations; the base class supplies the rest of
  // the interface, so that the class can be instantiated. A method added here should not also be
  // declared there.
  TS_CLASSE(TMethodesDevoir, TObjetInterfacable)
  TS_INTERFACES(IServiceDevoir)
  explicit TMethodesDevoir(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // One level: the record, its attachments, its statistics.
  void Creer(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient,
             bool AVerrouille, bool AFacultatif, bool ABonus, const UString& ACommentaire,
             uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication, bool AAPSABrevet,
             int32_t ANombreServices, std::span<const uint32_t> AServices,
             std::span<const uint32_t> APeriodes1, std::span<const uint32_t> APeriodes2,
             uint32_t& ANumeroCree) override {
    // Zero until the transaction is validated, so a caller never receives the number of an
    // assessment whose creation failed.
    ANumeroCree = 0;
    // A negative count becomes 0, where a direct conversion to size_t would give a huge number.
    // The assessment is then created without attachments.
    const size_t LNombre = ANombreServices > 0 ? size_t(ANombreServices) : 0;
    // Longer arrays are accepted and their surplus ignored: with a count of 2 and three services,
    // the first two are attached. The check comes before the transaction, so a refusal writes
    // nothing.
    if (AServices.size() < LNombre || APeriodes1.size() < LNombre || APeriodes2.size() < LNombre)
      throw EArgumentInvalide(u"ANombreServices dépasse les tableaux");
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TCustomXi::VerifierArticleExiste(B->XiService(), ANumeroService, false);
    IPtr<IServiceDevoir> s = Service(B);
    uint32_t n = 0;
    s->CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus,
                   ACommentaire, ABareme, ARamenerSur20, ADatePublication, AAPSABrevet, n);
    IPtr<IServiceRelationDevoirService> r = ServiceRequis<IServiceRelationDevoirService>(B);
    for (size_t i = 0; i < LNombre; ++i) {
      uint32_t LRelation = 0;
      r->AffecterDevoirAuService(n, AServices[i], APeriodes1[i], APeriodes2[i], LRelation);
    }
    s->CalculerMoyenneEtEcartType(n);
    LPortee.Valider();
    ANumeroCree = n;
  }

  // Nothing for a missing assessment or stream; a previous answer is
  // deleted first.
  void AffecterCorrige(uint32_t ANumeroDevoir, const UString& ALibelleCorrige,
                       const TFluxSerialisable*& AStream) override {
    TXiDevoir* t = B->XiDevoir();
    if (!AStream || !t->TrouverArticle(ANumeroDevoir)) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (t->Article(ANumeroDevoir).NumeroFichierExterneCorrige)
      Service(B)->SupprimerCorrige(ANumeroDevoir);
    // Read only now, because SupprimerCorrige may have just rewritten the row. A copy taken
    // earlier would bring the deleted file's number back.
    TypeDevoir d = t->Article(ANumeroDevoir);
    uint32_t LFichier = 0;
    ServiceRequis<IServiceFichierExterne>(B)->CreerFichier(NomDuCorrige(d), KGenreFichierCorrige,
                                                           AStream, LFichier);
    d.NumeroFichierExterneCorrige = LFichier;
    d.LibelleCorrige = ALibelleCorrige;
    t->Modifier(ANumeroDevoir, d);
    LPortee.Valider();
  }

  void SupprimerCorrige(uint32_t ANumeroDevoir) override {
    TXiDevoir* t = B->XiDevoir();
    const TypeDevoir* p = t->TrouverArticle(ANumeroDevoir);
    if (!p || !p->NumeroFichierExterneCorrige) return;
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // Worked on as a copy, since p points at the stored row that Modifier is about to change. The
    // file number is saved first, then cleared in the row, so that the row no longer refers to the
    // file when it is deleted.
    TypeDevoir d = *p;
    const uint32_t LFichier = d.NumeroFichierExterneCorrige;
    d.NumeroFichierExterneCorrige = 0;
    t->Modifier(ANumeroDevoir, d);
    ServiceRequis<IServiceFichierExterne>(B)->SupprimerFichier(LFichier, true);
    LPortee.Valider();
  }

  // The setters in their order, the periods of the attachments, the
  // statistics; no level of its own.
  void ModifierParametrage(uint32_t n, TDateTime ADateDevoir, uint16_t ACoefficient,
                           bool AVerrouille, bool AFacultatif, bool ABonus,
                           const UString& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                           TDateTime ADatePublication, bool AAPSABrevet,
                           std::span<const uint32_t> AServices,
                           std::span<const uint32_t> APeriodes1,
                           std::span<const uint32_t> APeriodes2) override {
    IPtr<IServiceDevoir> s = Service(B);
    // Before the lock, because ModifierCoefficient does nothing on a locked assessment. One that
    // was locked before this call keeps its coefficient, even if AVerrouille unlocks it.
    s->ModifierCoefficient(n, ACoefficient);
    s->ModifierVerrouillage(n, AVerrouille);
    s->ModifierFaculatif(n, AFacultatif, ABonus);
    s->ModifierCommentaire(n, ACommentaire);
    // Before the scale: ModifierBareme lowers this flag when the scale is 20. In the reverse
    // order, a true ARamenerSur20 would stay set on a scale of 20.
    s->ModifierRamenerSur20(n, ARamenerSur20);
    // Before the publication: ModifierDate may push the publication forward, and the later
    // ModifierDatePublication then has the last word with the caller's value.
    s->ModifierDate(n, ADateDevoir);
    s->ModifierBareme(n, ABareme);
    s->ModifierDatePublication(n, ADatePublication);
    s->ModifierAPSABrevet(n, AAPSABrevet);
    ServiceRequis<IServiceRelationDevoirService>(B)->ModifierPeriodesDuDevoirNumeroPourTableau(
        AServices, n, APeriodes1, APeriodes2, OOT_ContinuerSiErreur);
    // Last, because ModifierBareme caps grades without recomputing the average, and the figures
    // depend on the scale as finally set.
    s->CalculerMoyenneEtEcartType(n);
  }

  // Each source in a level of its own: a failure leaves the copies made
  // before it whole and none of its own.
  void DupliquerDevoirsVersServiceEtPeriode(std::span<const uint32_t> ADevoirs, uint32_t AService,
                                            uint32_t APeriode) override {
    for (uint32_t d : ADevoirs) {
      TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
      // A source that does not qualify returns normally, so its level is validated empty and the
      // loop goes on to the next.
      DupliquerDevoir(B, d, AService, APeriode);
      LPortee.Valider();
    }
  }

 private:
  // Not owned: the class never frees it, so the database object has to outlive this one.
  TBaseXiSco* B;
};

class TMethodesDevoirServeur : public TObjetInterfacable, public virtual IServiceDevoirServeur {
 public:
  TS_CLASSE(TMethodesDevoirServeur, TObjetInterfacable)
  TS_INTERFACES(IServiceDevoirServeur)
  explicit TMethodesDevoirServeur(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // Nil when the assessment is missing or has no model answer.
  void RecupererCorrige(uint32_t ANumeroDevoir, TFluxSerialisable*& AStream) override {
    AStream = nullptr;
    const TypeDevoir* d = B->XiDevoir()->TrouverArticle(ANumeroDevoir);
    if (!d || !d->NumeroFichierExterneCorrige) return;
    ServiceRequis<IServiceFichierExterne>(B)->GetStreamFichier(d->NumeroFichierExterneCorrige,
                                                               AStream);
  }

 private:
  TBaseXiSco* B;
};

std::vector<TOperationDeclaree> Operations() {
  using enum TypeOperationDeclaree;
  // A hook in Avant adjusts the record, or clears what depends on it, before the write; one in
  // Remplacer does the whole work itself. Champ names the field where the method's name does not
  // give it, as with ModifierDate and DateDevoir. Both deletions share SupprimerLiens, so neither
  // form can leave links behind.
  return {
      {.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Avant = &CouperDate},
      {.Methode = u"CreerSimple", .Genre = Creation, .Avant = &PreparerCreation},
      {.Methode = u"Modifier", .Genre = ModificationSurModele, .Avant = &GarderCreation},
      {.Methode = u"ModifierService", .Genre = Modification, .Remplacer = &ModifierService},
      {.Methode = u"ModifierDate",
       .Genre = Modification,
       .Champ = u"DateDevoir",
       .Avant = &DaterDevoir},
      {.Methode = u"Antidate", .Genre = Modification, .Champ = u"DateDevoir", .Avant = &Antidater},
      {.Methode = u"AntidateTableau",
       .Genre = Modification,
       .Tableau = true,
       .Remplacer = &AntidateElement},
      {.Methode = u"ModifierDatePublication", .Genre = Modification},
      {.Methode = u"ModifierDateDevoirEtDatePublication",
       .Genre = Modification,
       .Remplacer = &ModifierDateDevoirEtDatePublication},
      {.Methode = u"ModifierCoefficient", .Genre = Modification, .Remplacer = &ModifierCoefficient},
      {.Methode = u"ModifierCommentaire", .Genre = Modification},
      {.Methode = u"ModifierBareme", .Genre = Modification, .Remplacer = &ModifierBareme},
      {.Methode = u"ModifierRamenerSur20", .Genre = Modification},
      {.Methode = u"ModifierModificationClient", .Genre = Modification},
      {.Methode = u"ModifierModificationClientTableau",
       .Genre = Modification,
       .Champ = u"ModificationClient",
       .Tableau = true},
      {.Methode = u"ModifierFaculatif", .Genre = Modification, .Remplacer = &ModifierFacultatif},
      {.Methode = u"ModifierFacultatifTableau",
       .Genre = Modification,
       .Tableau = true,
       .Remplacer = &ModifierFacultatifElement},
      {.Methode = u"ModifierVerrouillage", .Genre = Modification, .Champ = u"Verrouille"},
      {.Methode = u"ModifierVerrouillageTableau",
       .Genre = Modification,
       .Champ = u"Verrouille",
       .Tableau = true},
      {.Methode = u"ModifierPeriode", .Genre = Modification, .Remplacer = &ModifierPeriode},
      {.Methode = u"ModifierPeriodeTableau",
       .Genre = Modification,
       .Tableau = true,
       .Remplacer = &ModifierPeriodeElement},
      {.Methode = u"ModifierAPSABrevet", .Genre = Modification, .Avant = &APSABrevetSiEPS},
      {.Methode = u"ModifierAPSABrevetTableau",
       .Genre = Modification,
       .Champ = u"APSABrevet",
       .Tableau = true,
       .Avant = &APSABrevetSiEPS},
      {.Methode = u"CalculerMoyenneEtEcartType",
       .Genre = Modification,
       .Remplacer = &CalculerMoyenneEtEcartType},
      {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
      {.Methode = u"SupprimerTableau",
       .Genre = Suppression,
       .Tableau = true,
       .Avant = &SupprimerLiens}};
}

// The numbers of other tables, checked at each call.
std::vector<TLienDeclare> Liens() {
  using enum TypeControleLien;
  // Rows match methods and parameters by name, and ".Elements" covers the numbers inside an array.
  // Only CreerSimple asks for Existant; Creer and ModifierService check their service themselves
  // with VerifierArticleExiste. A renamed parameter must be renamed here too.
  std::vector<TLienDeclare> r{
      {.Methode = u"CreerSimple",
       .Parametre = u"ANumeroService",
       .Table = &Services,
       .Controle = Existant},
      {.Methode = u"Creer", .Parametre = u"ANumeroService", .Table = &Services},
      {.Methode = u"Creer", .Parametre = u"ATableauServices.Elements", .Table = &Services},
      {.Methode = u"Creer", .Parametre = u"ATableauPeriodesNotation1.Elements", .Table = &Periodes},
      {.Methode = u"Creer", .Parametre = u"ATableauPeriodesNotation2.Elements", .Table = &Periodes},
      {.Methode = u"ModifierService", .Parametre = u"ANumeroService", .Table = &Services},
      {.Methode = u"ModifierPeriode", .Parametre = u"ANumeroPeriodeNotation", .Table = &Periodes},
      {.Methode = u"ModifierPeriodeTableau",
       .Parametre = u"ANumeroPeriodeNotation",
       .Table = &Periodes},
      {.Methode = u"ModifierParametrage",
       .Parametre = u"ATableauServices.Elements",
       .Table = &Services},
      {.Methode = u"ModifierParametrage",
       .Parametre = u"ATableauPeriodesNotation1.Elements",
       .Table = &Periodes},
      {.Methode = u"ModifierParametrage",
       .Parametre = u"ATableauPeriodesNotation2.Elements",
       .Table = &Periodes},
      {.Methode = u"DupliquerDevoirsVersServiceEtPeriode",
       .Parametre = u"ANumerosDevoirs.Elements",
       .Table = &Devoirs},
      {.Methode = u"DupliquerDevoirsVersServiceEtPeriode",
       .Parametre = u"ANumeroServiceDest",
       .Table = &Services},
      {.Methode = u"DupliquerDevoirsVersServiceEtPeriode",
       .Parametre = u"ANumeroPeriodeDest",
       .Table = &Periodes}};
  return r;
}

}  // namespace service_devoir

const TDeclarationService& DeclarationServiceDevoir() {
  using namespace service_devoir;
  // A local static, built at the first call and kept until the program ends, so the returned
  // reference and the operation and link lists stay valid for whoever holds them.
  static const TDeclarationService d{.Nom = u"TServiceDevoir",
                                     .Interface = IServiceDevoir::IID,
                                     .Table = &Devoirs,
                                     .Operations = Operations(),
                                     .Liens = Liens(),
                                     .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
                                       return Nouveau<TMethodesDevoir>(b);
                                     }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDevoir);

const TDeclarationService& DeclarationServiceDevoirServeur() {
  using namespace service_devoir;
  // No operations and no links: the interface is served entirely by the handwritten class, and a
  // missing number is handled there by returning a null stream. The permission is tied to the
  // method by its name.
  static const TDeclarationService d{.Nom = u"TServiceDevoirServeur",
                                     .Interface = IServiceDevoirServeur::IID,
                                     .Table = &Devoirs,
                                     .AutorisationsSpeciales = {{u"RecupererCorrige", 12}},
                                     .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
                                       return Nouveau<TMethodesDevoirServeur>(b);
                                     }};
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDevoirServeur);

}  // namespace tessaron
