/*
 * Adds a pupil to a group over a list of day intervals, or takes him out of it over one interval,
 * by changing his memberships of the class parts that make up the group. An addition is cut by the
 * pupil's classes: for each class the group's part is found or created, checked for obstacles,
 * then given the pupil. Each class has its own transaction scope inside the scope of the whole
 * request, and a scope left without Valider keeps nothing, which is how simulations and refusals
 * undo their work. Causes, parts in the way and dates gather in one TAjoutGroupe, filled even when
 * the request ends in an exception. Interval lists are normalised before they are compared with
 * ==, so a new step must keep them so.
 */
#include "school/life/AppartenancesGroupes.h"

#include <algorithm>
#include <cstdio>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/AppartenancesEleve.h"
#include "school/life/AppartenancesParties.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AjoutGroupeIntervalVide, u"Ajout dans un groupe sur un interval vide");
TS_RESOURCESTRING(RS_AjoutGroupeAucunNomLibre, u"Aucun nom libre pour %s");

namespace {

using GRG = TypeGenreRessource;
using TIntervalles = TIntervalDatetimeDynArray;

// Passed to both transaction scopes, outer and per class, when simulating; real changes pass 0.
constexpr int32_t KTransactionSimulationGroupe = 1;
// The name the partition of the non-GAEV generated parts is made from.
constexpr char16_t KNomPartitionMalvero[] = u"Malvero";

TJour JourG(TDateTime ADate) {
  return TJour::DepuisDate(ADate);
}

// Day-grain intersection of two normalised lists (the open end compared,
// never summed).
TIntervalles IntersectionJours(const TIntervalles& A, const TIntervalles& B) {
  // Both ends are included, so 1-10 with 8-15 gives 8-10, and lists sharing a single day give a
  // one-day interval.
  TIntervalles r;
  for (const TypeIntervalDateTime& a : A)
    for (const TypeIntervalDateTime& b : B) {
      const TJour d = std::max(JourG(a.DateDebut), JourG(b.DateDebut));
      const TJour f = std::min(JourG(a.DateFin), JourG(b.DateFin));
      if (d <= f) r.push_back({d.VersDate(), f.VersDate()});
    }
  return NormaliserIntervalles(r);
}

// The days of A outside B: 1-10 without 4-6 gives 1-3 and 7-10. An empty A gives an empty list.
TIntervalles DifferenceJours(const TIntervalles& A, const TIntervalles& B) {
  TIntervalles r;
  for (const TypeIntervalDateTime& a : A)
    for (const TypeIntervalDateTime& i : JoursNonCouverts(JourG(a.DateDebut), JourG(a.DateFin), B))
      r.push_back(i);
  return NormaliserIntervalles(r);
}

// Counts both end days: 3 to 5 is 5 - 3 + 1 = 3 days. Overlapping intervals would be counted
// twice, so the list must be normalised first.
int64_t NombreJours(const TIntervalles& A) {
  int64_t n = 0;
  for (const TypeIntervalDateTime& i : A)
    n += JourG(i.DateFin).Rang() - JourG(i.DateDebut).Rang() + 1;
  return n;
}

// Keeps the order of first appearance and skips numbers already in the list, including duplicates
// inside AAjout.
void AjouterUniqueGroupe(std::vector<uint32_t>& AListe, const std::vector<uint32_t>& AAjout) {
  for (uint32_t n : AAjout)
    if (std::find(AListe.begin(), AListe.end(), n) == AListe.end()) AListe.push_back(n);
}

// Tries the name cut to ALongueur, then the same name with a suffix from _01 to _99. ACompteur is
// where the search starts and receives the number that was free; it is left alone when the plain
// name is free.
UString NomLibre(const UString& ANom, size_t ALongueur, int& ACompteur,
                 const std::function<bool(const UString&)>& APris) {
  UString n = ANom.substr(0, ALongueur);
  if (!APris(n)) return n;
  for (int i = std::max(ACompteur, 1); i <= 99; ++i) {
    char s[4];
    std::snprintf(s, sizeof s, "%02d", i);
    // The suffix takes three characters, so three are given up and the result stays within
    // ALongueur: with 12, a long name keeps its first 9 characters before _01. ALongueur must
    // therefore be at least 3.
    n = ANom.substr(0, ALongueur - 3) + u"_" + U(s);
    if (!APris(n)) {
      ACompteur = i;
      return n;
    }
  }
  // All 99 suffixes are taken: the creation is refused rather than making a duplicate name.
  throw EOperationNonApplicable(Format(Charger(RS_AjoutGroupeAucunNomLibre), {ANom}));
}

// A simulation's upkeep of the timetable violations switched off inside its
// transaction. Made before that transaction, so that its rollback, which
// brings the switch back, comes first; the switch is put back by hand only
// when the rollback left it off. Nothing to switch when the upkeep is off
// or no course service is served.
class TViolationsSuspendues {
 public:
  explicit TViolationsSuspendues(TBaseXiSco* ABase) : FBase(ABase) {}
  void Suspendre() {
    if (!FBase->ParametresCalculateur()->GetViolationsActives()) return;
    // FCours stays null on the early returns, which tells the destructor that there is nothing to
    // put back.
    FCours = ServiceRecense<IServiceCours>(FBase);
    if (!FCours) return;
    try {
      FCours->ActiverViolations(cDesactiverViolations);
    } catch (const EOperationNonApplicable&) {
      // No manager to switch here: the upkeep runs, and is rolled back.
    }
  }
  ~TViolationsSuspendues() {
    if (!FCours || FBase->ParametresCalculateur()->GetViolationsActives()) return;
    // Nothing may leave a destructor that can run while another exception is already unwinding.
    try {
      FCours->ActiverViolations(cActiverViolations);
    } catch (...) {
      // Leaving already; the base verifier rebuilds the violations.
    }
  }
  TViolationsSuspendues(const TViolationsSuspendues&) = delete;
  TViolationsSuspendues& operator=(const TViolationsSuspendues&) = delete;

 private:
  TBaseXiSco* FBase;
  IPtr<IServiceCours> FCours;
};

// Dates can be filled while Echec is true: a simulation reports them, a real addition writes
// nothing.
struct TChoixPartie {
  uint32_t Partie = 0;
  TIntervalles Dates;
  TypeCausesRefusAjoutEleveGroupe Causes{};
  std::vector<uint32_t> Bloquantes, Substituts;
  bool Echec = false;
};

// The candidate part that takes the pupil over most days.
TChoixPartie ChoisirPartieDuGroupe(TBaseXiSco* B, uint32_t E, bool AGAEV,
                                   const std::vector<uint32_t>& ACandidates,
                                   const TIntervalles& AIntervalles, const TOptionsAjoutGroupe& o) {
  TChoixPartie LMeilleur;
  // Makes the first candidate the best so far whatever its count, so that a part is returned even
  // when it offers no day.
  bool LPremier = true;
  TypeCausesRefusAjoutEleveGroupe LCauses{};
  for (uint32_t Q : ACandidates) {
    TIntervalles T;
    bool LEchec = false;
    std::vector<uint32_t> LBloquantes, LSubstituts;
    for (const TypeIntervalDateTime& i : AIntervalles) {
      // One failed interval condemns the candidate: the later ones are not analysed, and their
      // obstacles are not reported.
      if (LEchec) break;
      const TJour D1 = JourG(i.DateDebut), D2 = JourG(i.DateFin);
      const TAnalyseAjoutPartie a =
          AnalyserAjoutEleveDansPartie(B, E, Q, D1.VersDate(), D2.VersDate(), AGAEV);
      // Without the right class the part cannot take the pupil. The candidate fails before this
      // interval adds any day, but the days of earlier intervals stay in T.
      if (a.MauvaiseClasse || a.SansClasse) {
        LCauses.Inclure(craeg_Autre);
        LEchec = true;
        break;
      }
      TIntervalles LDates{{D1.VersDate(), D2.VersDate()}};
      if (a.PresencePartielleClasse)
        B->RequetesEleve()->GetIntervallesAppartenance(E, GRG::Classe,
                                                       B->XiPartieDeClasse()->GetNumeroClasse(Q),
                                                       D1.VersDate(), D2.VersDate(), true, LDates);
      // Causes are noted for every obstacle met, even one that the options or the GAEV mode let
      // pass, so a cause alone does not mean a refusal.
      if (!a.PartiesBloquantes.empty()) LCauses.Inclure(craeg_EleveOccupe);
      if (!a.PartiesSubstituts.empty()) LCauses.Inclure(craeg_CoursSubstituts);
      AjouterUniqueGroupe(LBloquantes, a.PartiesBloquantes);
      AjouterUniqueGroupe(LSubstituts, a.PartiesSubstituts);
      // The later of the two last mark dates, substitutes left out when they do not block.
      // SansDebut stands for no mark, and must order before real days for the maximum to hold.
      const TJour N = std::max(
          JourG(a.DateDerniereNoteBloquantes),
          o.SubstitutsNonBloquants ? TJour::SansDebut() : JourG(a.DateDerniereNoteSubstituts));
      if (!N.EstSansDebut() && D1 <= N && N <= D2) {
        LCauses.Inclure(craeg_PresenceNotes);
        if (!o.ForcerSuppressionNotes) {
          LDates = IntersectionJours(LDates, {{N.VersDate(), D2.VersDate()}});
          if (AGAEV) LEchec = true;
        }
      }
      // Outside GAEV, parts in the way fail the candidate, and their days are taken off so that a
      // simulation shows what remains. In GAEV they are reported without failing it.
      if (!AGAEV && (!a.PartiesBloquantes.empty() ||
                     (!a.PartiesSubstituts.empty() && !o.SubstitutsNonBloquants))) {
        LEchec = true;
        LDates = DifferenceJours(LDates, a.IntervallesBloquants);
        if (!o.SubstitutsNonBloquants) LDates = DifferenceJours(LDates, a.IntervallesSubstituts);
      }
      T.insert(T.end(), LDates.begin(), LDates.end());
    }
    T = NormaliserIntervalles(T);
    // On equal day counts the later candidate wins. A candidate with 10 days replaces one with 10,
    // not one with 12.
    if (LPremier || ACandidates.size() == 1 || NombreJours(T) >= NombreJours(LMeilleur.Dates)) {
      LMeilleur = {Q, T, {}, LBloquantes, LSubstituts, LEchec};
      LPremier = false;
    }
    // No later candidate can do better than the full request, so the search stops. The comparison
    // relies on AIntervalles being normalised by the caller.
    if (ACandidates.size() == 1 || LMeilleur.Dates == AIntervalles) break;
  }
  // The causes cover all the candidates examined, not just the chosen one, unlike the blocking and
  // substitute parts.
  LMeilleur.Causes = LCauses;
  return LMeilleur;
}

// Outside GAEV the generated parts of a class share one partition, reused when it exists. In GAEV
// each call makes a new partition named after the group. The part itself takes the group's name in
// both cases.
uint32_t CreerPartieDeGroupe(TBaseXiSco* B, const UString& ANomGroupe, uint32_t C, bool AGAEV) {
  TXiPartition* tp = B->XiPartition();
  uint32_t LPartition = 0;
  const TypeGenreGenerationAutomatiquePartie LGeneration =
      AGAEV ? GAMalveroGAEV : GAPMalveroNonGAEV;
  if (!AGAEV)
    for (uint32_t p : tp->ListerPartitionsDeClasse(C))
      if (tp->Article(p).GenerationAutomatique == GAPMalveroNonGAEV) {
        LPartition = p;
        break;
      }
  // The partition name is made free within the class, and Creer fills LPartition, which the part's
  // creation below needs.
  if (!LPartition)
    ServiceRequis<IServicePartition>(B)->Creer(
        NomLibrePartition(B, C, AGAEV ? ANomGroupe : UString(KNomPartitionMalvero)), C, LGeneration,
        AGAEV, LPartition);
  uint32_t LPartie = 0;
  ServiceRequis<IServicePartieDeClasse>(B)->CreerParGenerationAuto(
      NomLibrePartieDeClasse(B, LPartition, ANomGroupe), C, LPartition, LGeneration, 0, LPartie);
  return LPartie;
}

TAjoutGroupe AjouterEleveAuGroupeDansClasse(TBaseXiSco* B, uint32_t E, uint32_t G, uint32_t C,
                                            const TIntervalles& X, const TOptionsAjoutGroupe& o) {
  TAjoutGroupe r;
  const bool LGAEV = B->RequetesEleve()->EstGroupeGAEV(G);
  // Returns before Valider drop everything done here, including a part just created for the group.
  TPorteeTransaction LPortee(B, o.Simulation ? KTransactionSimulationGroupe : 0,
                             TypeRepliTransaction::Tables);
  TXiRelationGroupeComposante* tg = B->XiRelationGroupeComposante();
  const std::vector<uint32_t> LParties = tg->ListerPartiesDuGroupeDansClasse(G, C);
  bool LEchec = false;
  // This server is the timetable product: one part per class and group.
  if (LParties.size() > 1) {
    r.Causes.Inclure(craeg_PasUnicitePartieDeClasse);
    return r;
  }
  if (LParties.empty()) {
    const std::vector<uint32_t> LClasses = tg->ListerClassesDuGroupe(G);
    // The whole class is a component of the group, so its pupils are already in it and no part is
    // to be made.
    if (std::find(LClasses.begin(), LClasses.end(), C) != LClasses.end()) {
      r.Causes.Inclure(craeg_ClasseEntiereEleveDansGroupe);
      return r;
    }
    // Tells that a part is needed: it stays true when creation is not authorised, in which case P
    // remains 0 and the function returns below.
    r.PartieCreee = true;
    if (!o.AutoriserCreationParties) {
      r.Causes.Inclure(craeg_CreationPartiePasAutorisee);
      LEchec = true;
    }
  }
  uint32_t P = 0;
  if (r.PartieCreee && !LEchec) {
    // Done for real even in a simulation, since the analysis needs an existing part; the scope
    // then undoes it.
    P = CreerPartieDeGroupe(B, B->XiGroupe()->GetNom(G, false), C, LGAEV);
    ServiceRequis<IServiceGestionGroupe>(B)->AjouterUneComposanteAuGroupe(
        TypeDateEffet::MakeAnnuel(), TypeDateEffet::MakeAnnuel(), G, P, GRG::PartieDivision,
        o.SubstitutsNonBloquants, true);
  } else if (!LParties.empty()) {
    P = LParties[0];
  }
  if (!P) return r;
  const TChoixPartie c = ChoisirPartieDuGroupe(B, E, LGAEV, {P}, X, o);
  r.Causes = r.Causes + c.Causes;
  r.PartiesBloquantes = c.Bloquantes;
  r.PartiesSubstituts = c.Substituts;
  // Nothing is written once any interval has failed: the class is handled as a whole, not interval
  // by interval.
  if (!o.Simulation && !c.Echec)
    for (const TypeIntervalDateTime& i : c.Dates)
      AjouterEleveDansPartie(
          B, E, P, i.DateDebut, i.DateFin,
          {LGAEV, false, false, true, o.ForcerSuppressionNotes, o.SubstitutsNonBloquants});
  r.DatesAjoutees = NormaliserIntervalles(c.Dates);
  if (o.Simulation || c.Echec || r.DatesAjoutees.empty()) {
    // A simulation keeps the dates as its answer, even with Echec set; a real call must not
    // announce days that were not written.
    if (!o.Simulation) r.DatesAjoutees.clear();
    return r;
  }
  LPortee.Valider();
  return r;
}

}  // namespace

// Names are free within one class and hold at most 12 characters; another class may use the same
// name.
UString NomLibrePartition(TBaseXiSco* B, uint32_t AClasse, const UString& ANom) {
  int n = 0;
  return NomLibre(ANom, 12, n, [&](const UString& x) {
    return B->XiPartition()->ChercherPartitionParNom(AClasse, x) != 0;
  });
}

// Same search within one partition, with at most 16 characters.
UString NomLibrePartieDeClasse(TBaseXiSco* B, uint32_t APartition, const UString& ANom) {
  int n = 0;
  return NomLibre(ANom, 16, n, [&](const UString& x) {
    return B->XiPartieDeClasse()->ChercherPartieParNom(APartition, x) != 0;
  });
}

void AjouterEleveAuGroupeSurIntervalles(TBaseXiSco* B, uint32_t G, uint32_t E,
                                        const TIntervalles& AIntervalles,
                                        const TOptionsAjoutGroupe& o, TAjoutGroupe& r) {
  TCustomXi::VerifierArticleExiste(B->XiGroupe(), G, false);
  TCustomXi::VerifierArticleExiste(B->XiEleve(), E, false);
  // Cleared after the existence checks, so an unknown group or pupil leaves the caller's result
  // untouched.
  r = TAjoutGroupe();
  const TAppartenancesEleve A(B, E, o.ForcerSuppressionNotes);
  TIntervalles R;
  for (const TypeIntervalDateTime& i : AIntervalles) {
    TJour D1 = JourG(i.DateDebut), D2 = JourG(i.DateFin);
    try {
      A.NormaliserDates(false, D1, D2);
    } catch (const EErreurDatesIncoherentes&) {
      // An interval with no usable day is dropped and the others go on; the request is refused
      // only when none is left.
      continue;
    }
    R.push_back({D1.VersDate(), D2.VersDate()});
  }
  R = NormaliserIntervalles(R);
  if (R.empty()) throw EErreurDatesIncoherentes(Charger(RS_AjoutGroupeIntervalVide));
  TParametresAnnee* an = B->ParametresAnnee();
  // The weeks touched, gathered now for the update of the substitute cancellations at the end.
  TypeDomaine LDomaine;
  for (const TypeIntervalDateTime& i : R)
    LDomaine.AjouterDomaine(an->DomaineDepuisDates(i.DateDebut, i.DateFin));
  // Must stay declared before LPortee: locals are destroyed in reverse order, so the rollback runs
  // first.
  TViolationsSuspendues LViolations(B);
  TPorteeTransaction LPortee(B, o.Simulation ? KTransactionSimulationGroupe : 0,
                             TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(B);
  if (o.Simulation) LViolations.Suspendre();
  std::vector<uint32_t> K;
  for (const TypeIntervalDateTime& i : R) {
    TypeTableauNumeros c;
    B->RequetesEleve()->ClassesDEleve(E, i.DateDebut, i.DateFin, c);
    AjouterUniqueGroupe(K, c);
  }
  // A fixed order of classes, whatever order the intervals met them in.
  std::sort(K.begin(), K.end());
  // Gathers the requested days on which the pupil has a class, to be compared with R after the
  // loop.
  TIntervalles U;
  for (uint32_t C : K) {
    TIntervalles LDansC;
    // Asks for the class memberships at any date, then cuts them to the request: a class held over
    // 1-20 for a request of 1-30 gives X = 1-20.
    B->RequetesEleve()->GetIntervallesAppartenance(E, GRG::Classe, C, 0.0,
                                                   TJour::SansFin().VersDate(), false, LDansC);
    const TIntervalles X = IntersectionJours(NormaliserIntervalles(LDansC), R);
    U.insert(U.end(), X.begin(), X.end());
    if (X.empty()) continue;
    try {
      const TAjoutGroupe c = AjouterEleveAuGroupeDansClasse(B, E, G, C, X, o);
      r.Causes = r.Causes + c.Causes;
      AjouterUniqueGroupe(r.PartiesBloquantes, c.PartiesBloquantes);
      AjouterUniqueGroupe(r.PartiesSubstituts, c.PartiesSubstituts);
      r.PartieCreee = r.PartieCreee || c.PartieCreee;
      r.DatesAjoutees.insert(r.DatesAjoutees.end(), c.DatesAjoutees.begin(), c.DatesAjoutees.end());
    } catch (const Exception&) {
      r.Causes.Inclure(craeg_Exception);
    }
  }
  // Some requested days fall outside every class. With days 1-20 covered out of 1-30, the cause is
  // set and the 20 days may still be accepted below.
  if (!(NormaliserIntervalles(U) == R)) r.Causes.Inclure(craeg_EleveSansClasse);
  if (IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(B))
    s->MettreAJourAnnulationsPourFairePlace(LDomaine);
  r.DatesAjoutees = NormaliserIntervalles(r.DatesAjoutees);
  // Leaves without Valider, so the trial is rolled back while r keeps its findings.
  if (o.Simulation) return;
  const TypeCausesRefusAjoutEleveGroupe LAdmises{craeg_EleveSansClasse,
                                                 craeg_CreationPartiePasAutorisee};
  // Full coverage is enough, whatever causes were noted. A partial addition needs the caller's
  // option and no cause beyond the two admitted ones: a single craeg_Exception refuses it.
  if (r.DatesAjoutees == R ||
      ((r.Causes - LAdmises).EstVide() && o.AccepterAjoutPartielPourPresenceClasse)) {
    LPortee.Valider();
    return;
  }
  // The classes already added are rolled back with the outer scope, so their dates are withdrawn;
  // the causes stay for the caller.
  r.DatesAjoutees.clear();
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

void EnleverEleveDuGroupe(TBaseXiSco* B, uint32_t E, uint32_t G, TDateTime ADebut, TDateTime AFin,
                          bool AApresDerniereNote, bool AForcerSuppressionNotes) {
  TCustomXi::VerifierArticleExiste(B->XiGroupe(), G, false);
  TCustomXi::VerifierArticleExiste(B->XiEleve(), E, false);
  const TJour D1 = JourG(ADebut), D2 = JourG(AFin);
  const TIntervalles LDemande{{D1.VersDate(), D2.VersDate()}};
  // Memberships that could not be removed are subtracted from this copy of the request. It must
  // still equal LDemande at the end, which proves that none is left.
  TIntervalles LReste = LDemande;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  {
    TGardeFairePlace LVerrou(B);
    const TAppartenancesEleve A(B, E, AForcerSuppressionNotes);
    // First day to clear. With a last mark on day 12 of 1-30 it becomes 13, and the membership up
    // to day 12 is kept without counting as a failure.
    TJour S = D1;
    if (AApresDerniereNote) {
      const uint32_t LGroupe[] = {G};
      const TJour o = A.DerniereNoteOuEvaluation(GRG::Groupe, LGroupe, D1, D2);
      if (!o.EstSansDebut()) S = std::max(o.Lendemain(), D1);
    }
    TXiRelationGroupeComposante* tg = B->XiRelationGroupeComposante();
    for (uint32_t n : tg->ListerRelationsDuGroupe(G)) {
      const TypeRelationGroupeComposante& x = tg->Article(n);
      TIntervalles M;
      // Membership through a whole class cannot be removed here: its days stay in M and cause the
      // refusal.
      if (x.GenreComposante == GRG::Classe) {
        B->RequetesEleve()->GetIntervallesAppartenance(E, GRG::Classe, x.NumeroComposante,
                                                       S.VersDate(), D2.VersDate(), true, M);
      } else {
        B->RequetesEleve()->IntervallesAppartenancePartieDeClasse(
            E, x.NumeroComposante, S.VersDate(), D2.VersDate(), true, M);
        try {
          for (const TypeIntervalDateTime& i : M)
            RetirerEleveDePartie(B, E, x.NumeroComposante, i.DateDebut, i.DateFin, false,
                                 AForcerSuppressionNotes, true);
          // Reached only when each interval was removed. After an exception M keeps its days,
          // including those already removed, and the request is refused as a whole.
          M.clear();
        } catch (const Exception&) {
        }
      }
      LReste = DifferenceJours(LReste, M);
    }
  }
  // With 10-20 still held out of 1-30, LReste is 1-9 and 21-30, so the removal is refused and the
  // parts already left are restored by the rollback. A pupil who was not in the group at all
  // passes without error.
  if (!(LReste == LDemande)) throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  LPortee.Valider();
}

}  // namespace tessaron
