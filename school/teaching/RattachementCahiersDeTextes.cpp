// The automatic re-attachment: the entries are gathered by detachment, each
// teacher's placed courses computed once with the weeks in which they can
// carry an entry, and the candidates of an entry found through the place
// map; the resources of a course or a detachment in a week are computed once
// per (number, week). The trace names entries by number only; times come
// from the model's clock.
#include "school/teaching/RattachementCahiersDeTextes.h"

#include <fcntl.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Logger.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

// The queries take a set of weeks, so a single week is wrapped into one.
TypeDomaine Semaine(int32_t ASemaine) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  return d;
}

// The fields of a moment (days since 30 December 1899).
struct TMoment {
  int Jour, Mois, Annee, Heure, Minute, Seconde, Milli;
};
// Splits a day count into date and time. The floor keeps the time part positive for moments before
// the origin as well.
TMoment Decomposer(double AValeur) {
  const double LJours = std::floor(AValeur);
  int64_t LMillis = std::llround((AValeur - LJours) * 86400000.0);
  // Rounding can reach a full 24 hours, which would print as hour 24. The last millisecond of the
  // day is used instead.
  if (LMillis >= 86400000) LMillis = 86399999;
  // Days since 1899-12-30 to a civil date (proleptic Gregorian).
  const int64_t z = int64_t(LJours) - 25569 + 719468;  // 25569: 1970-01-01
  // Division truncates towards zero in C++, so negative day numbers are shifted first to get the
  // floor. An era is 400 years, or 146097 days.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March, which puts the leap day at the end of the year; January and
  // February therefore add one to the year below. For value 25569, z is 719468, era 4, yoe 369,
  // doy 306 and mp 10, which gives day 1, month 1 and year 369 + 1600 + 1 = 1970.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  const int y = int(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {d,
          m,
          y,
          int(LMillis / 3600000),
          int(LMillis / 60000 % 60),
          int(LMillis / 1000 % 60),
          int(LMillis % 1000)};
}
// Takes four values or seven: any other count falls into the default branch, which reads seven.
// The format must have as many %d fields as there are values.
UString Formater(const char* AFormat, std::initializer_list<int> AValeurs) {
  char s[64];
  const int* v = AValeurs.begin();
  switch (AValeurs.size()) {
    case 4:
      std::snprintf(s, sizeof s, AFormat, v[0], v[1], v[2], v[3]);
      break;
    default:
      std::snprintf(s, sizeof s, AFormat, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      break;
  }
  return U(s);
}
// "dd/mm/yy hh:nn:ss:zzz"
UString DateHeure(double AValeur) {
  const TMoment t = Decomposer(AValeur);
  return Formater("%02d/%02d/%02d %02d:%02d:%02d:%03d",
                  {t.Jour, t.Mois, t.Annee % 100, t.Heure, t.Minute, t.Seconde, t.Milli});
}
// "ddmmyy_hhnnsszzz"
UString Horodatage(double AValeur) {
  const TMoment t = Decomposer(AValeur);
  return Formater("%02d%02d%02d_%02d%02d%02d%03d",
                  {t.Jour, t.Mois, t.Annee % 100, t.Heure, t.Minute, t.Seconde, t.Milli});
}
// An elapsed time as a time of day, "hh:nn:ss:zzz".
UString Duree(double AJours) {
  // A clock set back during the run would give a negative time, shown as zero. An elapsed 90
  // seconds gives 00:01:30:000.
  const TMoment t = Decomposer(AJours < 0 ? 0 : AJours);
  return Formater("%02d:%02d:%02d:%03d", {t.Heure, t.Minute, t.Seconde, t.Milli});
}

}  // namespace

TUtilitaireScoRattachementCahiersDeTextes::TUtilitaireScoRattachementCahiersDeTextes(
    TBaseXiSco* ABaseXi, const UString& ADossierLog)
    : FBaseXi(ABaseXi) {
  OuvrirLog(ADossierLog);
}

TUtilitaireScoRattachementCahiersDeTextes::~TUtilitaireScoRattachementCahiersDeTextes() = default;

// No log when the folder is not given, the process may not write in it (the
// file cannot be made) or the logger cannot open it; the run goes on the
// same.
void TUtilitaireScoRattachementCahiersDeTextes::OuvrirLog(const UString& ADossier) {
  if (ADossier.empty()) return;
  const UString LChemin = ADossier + (ADossier.back() == u'/' ? u"" : u"/") + u"CDTsAuto__" +
                          Horodatage(HeureCouranteModele().Valeur) + u".log";
  const std::string c = VersUtf8(LChemin);
  ISystemeFichiers& fs = SystemeFichiers();
  // O_EXCL refuses an existing path, so a leftover of the same name is removed first.
  fs.Supprimer(c);
  // Made with its mode first, so that the logger writes into a file of 0640.
  const int f = fs.Ouvrir(c, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0640);
  if (f < 0) return;
  // The mode given at opening is reduced by the process's umask, so it is set again on the open
  // file.
  fs.ChangerModeOuvert(f, 0640);
  fs.Fermer(f);
  try {
    // The logger opens the file again by its path. FCheminLog is set only after that has worked,
    // and on failure the empty file is removed, so a path is never kept for a log that does not
    // exist.
    FLogger = std::make_unique<TFileLogger>(LChemin);
    FCheminLog = LChemin;
  } catch (const std::exception&) {
    fs.Supprimer(c);
  }
}

// Needs FLogger, which the callers test first. Writes the identifiers on one line, each after a
// space.
void TUtilitaireScoRattachementCahiersDeTextes::EcrireListe(const TypeEnsembleCardinal& AEnsemble) {
  for (uint32_t c : AEnsemble.GetItems())
    FLogger->ad(u" ").ad(FBaseXi->XiCahierDeTexte()->GetIdent(c));
  FLogger->adln();
}

void TUtilitaireScoRattachementCahiersDeTextes::LancerTraitementAuto(
    std::span<const uint32_t> ACDTsDetaches, std::vector<uint32_t>& ACDTsEnEchec,
    const TypeDomaine& ADomaineImport) {
  // The result is emptied before any early return, so a caller never sees the failures of a
  // previous run.
  ACDTsEnEchec.clear();
  FCDTsDetaches.Clear();
  FCDTsDetaches.Add(ACDTsDetaches);
  FCDTsEnEchec.Clear();
  FDomaineImport = ADomaineImport;
  const double LDebut = HeureCouranteModele().Valeur;
  if (FLogger) {
    FLogger->adfln(u"Debut LancerTraitementAuto : %s", {DateHeure(LDebut)});
    FLogger->adfln(u"Nombre de CDTs nouvellement détachés : %d", {FCDTsDetaches.Count()});
    EcrireListe(FCDTsDetaches);
  }
  // The maps and caches hold what was read from the base during one run. Attaching entries changes
  // the base, so nothing is carried over to the next run.
  FDetachementCDTs.clear();
  FCDTs.clear();
  FProfsCours.clear();
  FPlaceKIVCours.clear();
  FInfosCours.clear();
  FInfosDetachements.clear();
  FCalculsRessources = 0;
  if (FCDTsDetaches.Count() == 0) return;
  // The order matters: the teachers are gathered from the detachments that PreTraiterCDTs has just
  // filed.
  PreTraiterCDTs();
  PreTraiterProfesseurs();
  const double LFinPre = HeureCouranteModele().Valeur;
  if (FLogger) FLogger->adfln(u"Fin PreTraitement : %s", {Duree(LFinPre - LDebut)});
  // No entry was still detached, so there is nothing to attach and the list of failures stays
  // empty.
  if (FDetachementCDTs.empty() || FCDTs.empty()) return;
  Traiter();
  ACDTsEnEchec = FCDTsEnEchec.GetItems();
  if (FLogger) {
    const double LFin = HeureCouranteModele().Valeur;
    FLogger->adfln(u"Fin Traitement : %s", {Duree(LFin - LFinPre)});
    FLogger->adfln(u"Duree Totale : %s", {Duree(LFin - LDebut)});
    FLogger->adfln(u"Nombre de CDTs nouvellement détachés non rattachés: %d",
                   {FCDTsEnEchec.Count()});
    EcrireListe(FCDTsEnEchec);
  }
}

void TUtilitaireScoRattachementCahiersDeTextes::PreTraiterCDTs() {
  TXiCahierDeTexte* tc = FBaseXi->XiCahierDeTexte();
  for (uint32_t c : FCDTsDetaches.GetItems()) {
    uint32_t d = 0;
    // An entry given by the caller may no longer be detached. It is skipped and does not count as
    // a failure. For the others the call also yields the number of the detachment.
    if (!tc->EstDetache(c, &d)) continue;
    FDetachementCDTs[d].Add(c);
    FCDTs[c] = {int32_t(tc->GetPremiereSemaine(c)), d, FBaseXi->XiDetachementCDT()->GetPlace(d)};
    // Every entry kept starts as failed and leaves the set only when Traiter succeeds with it, so
    // any path that gives up needs no bookkeeping.
    FCDTsEnEchec.Add(c);
  }
}

void TUtilitaireScoRattachementCahiersDeTextes::PreTraiterProfesseurs() {
  // A set, so a teacher found in several detachments has the courses computed once.
  TypeEnsembleCardinal LProfs;
  for (const auto& [d, l] : FDetachementCDTs)
    LProfs.Add(FBaseXi->XiRelationDetachementCDTRessource()->RessourcesDuDetachementEtDuGenre(
        d, TypeGenreRessource::Professeur, FDomaineImport));
  const TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal,
                                  TypeStatutCours::EnseignementHistorique};
  TXiCours* tk = FBaseXi->XiCours();
  for (uint32_t p : LProfs.GetItems()) {
    std::map<uint32_t, TypeDomaine> LCours;
    FBaseXi->RequetesEmploiDuTemps()->DomainesCoursDeRessource(
        TypeGenreRessource::Professeur, p, LCours, false, false, KCausesJoursFeries, FDomaineImport,
        LStatuts);
    for (const auto& [k, w] : LCours) {
      const TypeEtatCours e = tk->GetEtat(k);
      // Only courses in these two states are kept; the others never become candidates.
      if (e != TypeEtatCours::Impose && e != TypeEtatCours::Pose) continue;
      TypeDomaine LGardees;
      // Keeps the weeks from 1 to 55 in which the course really has a session for this use. A
      // course left without any week enters neither map, so Rattacher never meets it.
      for (int32_t s : w.ToDynArray())
        if (s >= 1 && s <= 55 &&
            FBaseXi->RequetesEmploiDuTemps()->EstSeanceDeCours(k, s, false,
                                                               KUsageSeanceCahierDeTextes))
          LGardees.AjouterSemaine(s);
      if (LGardees.EstVide()) continue;
      FProfsCours[p][k] = LGardees;
      // Filed under the course's real place, the key by which Rattacher looks up the place of the
      // entry's detachment.
      FPlaceKIVCours[tk->PlaceReelleDuCours(k)].Add(k);
    }
  }
}

void TUtilitaireScoRattachementCahiersDeTextes::Traiter() {
  // Each entry is tried once. Those already attached earlier in the loop count when later ones are
  // tried, because Rattacher asks the base whether the course has its entry of the week.
  for (const auto& [c, i] : FCDTs)
    if (FCDTsEnEchec.Contains(c) && Rattacher(c, i)) FCDTsEnEchec.Remove(c);
}

// True when a course matched and took the entry, or already has its entry
// of the week (the entry then stays detached, not failed).
bool TUtilitaireScoRattachementCahiersDeTextes::Rattacher(uint32_t ACahier,
                                                          const TypeInfosCDT& AInfos) {
  // The cheapest test comes first: without a usable course at that place, no resources are
  // computed.
  const auto LPlace = FPlaceKIVCours.find(AInfos.PlaceKIV);
  if (LPlace == FPlaceKIVCours.end()) return false;
  const int32_t w = AInfos.NumeroSemaine;
  const TypeEnsemblesRessources R = RessourcesDuDetachement(AInfos.NumeroDetachement, w);
  const TypeEnsembleCardinal& LProfs = R[TypeGenreRessource::Professeur];
  // Without a teacher there is nothing to intersect, and the place alone is not enough to choose a
  // course.
  if (LProfs.Count() == 0) return false;
  TypeEnsembleCardinal C;
  bool LPremier = true;
  for (uint32_t p : LProfs.GetItems()) {
    TypeEnsembleCardinal LCoursDuProf;
    if (const auto it = FProfsCours.find(p); it != FProfsCours.end())
      for (const auto& [k, s] : it->second)
        if (s.Contient(w)) LCoursDuProf.Add(k);
    // The first teacher's courses start the set, since intersecting with the initial empty one
    // would leave nothing. Each further teacher narrows it: {10, 11} then {11, 12} leaves {11},
    // the course they share.
    if (LPremier)
      C = LCoursDuProf;
    else
      C.Intersect(LCoursDuProf);
    LPremier = false;
    if (C.Count() == 0) return false;
  }
  C.Intersect(LPlace->second);
  if (C.Count() == 0) return false;
  // Candidates cancelled in that week are set apart rather than dropped. They are tried after the
  // others, so a cancelled course takes the entry only when no other one matches.
  TypeEnsembleCardinal A;
  for (uint32_t k : C.GetItems())
    if (FBaseXi->RequetesSubstituts()->AAnnulationSurDomaine(k, Semaine(w),
                                                             KToutesCausesAnnulation))
      A.Add(k);
  C.Remove(A);
  for (const TypeEnsembleCardinal* l : {&C, &A})
    for (uint32_t q : l->GetItems()) {
      // The first match settles the entry: every path after this test returns, and no other
      // candidate is tried even if the service refuses.
      if (!Correspond(q, AInfos.NumeroDetachement, w, R)) continue;
      IPtr<IServiceCahierDeTexte> s = ServiceRequis<IServiceCahierDeTexte>(FBaseXi);
      // Carried over to the course before the test for an existing entry, so it is done even when
      // the entry itself then stays detached.
      s->ReporterSemaineAppelDansDomaineAppelCours(AInfos.NumeroDetachement, w, q, true);
      if (FBaseXi->XiCahierDeTexte()->ChercherCahierDeTexte(q, w)) return true;
      s->RattacherAuCours(ACahier, q, false);
      // The service may refuse silently (a week the course cannot take):
      // an entry still detached is not attached. Merged, it is gone.
      return !FBaseXi->XiCahierDeTexte()->EstDetache(ACahier);
    }
  return false;
}

bool TUtilitaireScoRattachementCahiersDeTextes::Correspond(uint32_t ACours, uint32_t ADetachement,
                                                           int32_t ASemaine,
                                                           const TypeEnsemblesRessources& R) {
  // The subject is compared first because it needs no resource computation.
  if (FBaseXi->XiCours()->GetNumeroMatiere(ACours) !=
      FBaseXi->XiDetachementCDT()->GetNumeroMatiere(ADetachement))
    return false;
  const TypeEnsemblesRessources& Q = RessourcesDuCours(ACours, ASemaine);
  // The sets must be equal, not merely overlap: classes {3} and {3, 4} do not match. Teachers are
  // not compared here, as Rattacher has already kept only courses common to all of the
  // detachment's teachers.
  for (TypeGenreRessource g :
       {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
    if (!(Q[g] == R[g])) return false;
  return true;
}

// Removes the classes and parts already covered by a listed group. If one side lists group 7 with
// its class 3 and the other group 7 alone, both end with the group only and compare equal. This
// holds only because both sides go through here before they are cached.
void TUtilitaireScoRattachementCahiersDeTextes::Normaliser(TypeEnsemblesRessources& R) {
  TXiRelationGroupeComposante* tg = FBaseXi->XiRelationGroupeComposante();
  for (uint32_t g : R[TypeGenreRessource::Groupe].GetItems()) {
    R[TypeGenreRessource::Classe].Remove(tg->ListerClassesDuGroupe(g));
    R[TypeGenreRessource::PartieDivision].Remove(tg->ListerPartiesDuGroupe(g));
  }
}

const TypeEnsemblesRessources& TUtilitaireScoRattachementCahiersDeTextes::RessourcesDuCours(
    uint32_t ACours, int32_t ASemaine) {
  // One lookup both finds and inserts: LNouveau is true only for a new pair of course and week,
  // whose empty entry is then filled in place. Later calls return the stored sets, already
  // normalised.
  auto [it, LNouveau] = FInfosCours.try_emplace({ACours, ASemaine});
  if (LNouveau) {
    // Counts the real computations, for courses and detachments together; an answer from the cache
    // adds nothing.
    ++FCalculsRessources;
    FBaseXi->XiRelationCoursRessource()->EnsemblesRessourcesDuCoursSurDomaine(
        ACours, Semaine(ASemaine), it->second);
    Normaliser(it->second);
  }
  return it->second;
}

const TypeEnsemblesRessources& TUtilitaireScoRattachementCahiersDeTextes::RessourcesDuDetachement(
    uint32_t ADetachement, int32_t ASemaine) {
  // Same scheme, keyed by detachment and week, so entries that share both reuse one computation.
  auto [it, LNouveau] = FInfosDetachements.try_emplace({ADetachement, ASemaine});
  if (LNouveau) {
    ++FCalculsRessources;
    FBaseXi->XiRelationDetachementCDTRessource()->RessourcesDuDetachementSurDomaine(
        ADetachement, Semaine(ASemaine), it->second);
    Normaliser(it->second);
  }
  return it->second;
}

}  // namespace tessaron
