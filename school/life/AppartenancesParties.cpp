/*
 * Checks whether a pupil can join a part of a class, then writes, cuts or shifts the membership
 * rows that say so. An addition goes through Analyser, which fills a TAnalyseAjoutPartie inside a
 * transaction that is rolled back, then through RefuserAjout, which turns that result into an
 * exception or lets the addition go on. The rows are then rewritten by destroy and create steps
 * handed to TAppartenancesEleve, and the courses, groups and change notices that depend on them
 * follow. AjouterEleveDansPartie calls RetirerEleveDePartie for the sister parts of a GAEV part,
 * so their transactions and locks nest. Each changing function calls Valider as its last step, and
 * an exception before that point leaves nothing written.
 */
#include "school/life/AppartenancesParties.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/AppartenancesEleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AjoutPartieSansClasse,
                  u"Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter");
TS_RESOURCESTRING(RS_AjoutPartieMauvaiseClasse,
                  u"Ajout élève dans Partie : Elève pas de la bonne classe");
TS_RESOURCESTRING(RS_AjoutPartieSubstituts,
                  u"Ajout élève dans Partie : Présence de substituts et substitus bloquants");
TS_RESOURCESTRING(RS_AjoutPartieGenantes, u"Ajout élève dans Partie : Parties non GAEV génantes");
TS_RESOURCESTRING(RS_AjoutPartieNotes,
                  u"Ajout élève dans Partie : Présence de notes et refus suppression notes");
TS_RESOURCESTRING(
    RS_AjoutPartieNotesSubstituts,
    u"Ajout élève dans Partie : Présence de notes pour substituts et refus suppression notes");

namespace {

using GRP = TypeGenreRessource;
using TEtapeP = TypeEtapeAppartenance;

// The change codes of the timetable-change extension.
constexpr uint8_t KChangementPartieGAEV = 2;
constexpr uint8_t KChangementPartie = 3;

// The link test's reasons: substitute courses alone, or a failure of the test.
constexpr uint16_t KCauseSubstituts = 64;
constexpr uint16_t KCauseAutre = 1024;

// A simulation's kind of transaction: always rolled back.
constexpr int32_t KTransactionSimulation = 1;

TJour JourP(TDateTime ADate) {
  return TJour::DepuisDate(ADate);
}

// The days joined: the year's first or last day carries on to the day
// without beginning or the open end, as the class rows do.
TJour DebutEtendu(const TAppartenancesEleve& A, TJour ADebut) {
  return ADebut == A.PremierJourAnnee() ? TJour::SansDebut() : ADebut;
}
TJour FinEtendue(const TAppartenancesEleve& A, TJour AFin) {
  return AFin == A.DernierJourAnnee() ? TJour::SansFin() : AFin;
}

// The parts service's link test of a part with P over an interval: the
// reasons (0: compatible) and the days of a substitute conflict. Asked once
// per (part, interval) within one call.
class TLiensParties {
 public:
  struct TLien {
    uint16_t Causes = 0;
    TIntervalDatetimeDynArray JoursSubstituts;
  };
  explicit TLiensParties(TBaseXiSco* ABase) : B(ABase) {}
  // The reference returned points into FMemo and stays good while other entries are added, because
  // std::map does not move its nodes. When the service raises, nothing is stored, so the same
  // question is put to it again next time.
  const TLien& Tester(uint32_t AAutre, uint32_t APartie, const TypeIntervalDateTime& AIntervalle) {
    const auto LCle =
        std::make_tuple(AAutre, AIntervalle.DateDebut.Valeur, AIntervalle.DateFin.Valeur);
    auto i = FMemo.find(LCle);
    if (i != FMemo.end()) return i->second;
    TLien r;
    r.Causes = ServiceRequis<IServiceIntegriteGestionParties>(B)->DiagnostiquerLienSurPeriode(
        AAutre, APartie, AIntervalle.DateDebut, AIntervalle.DateFin, r.JoursSubstituts);
    return FMemo.emplace(LCle, std::move(r)).first->second;
  }

 private:
  TBaseXiSco* B;
  std::map<std::tuple<uint32_t, double, double>, TLien> FMemo;
};

// The part is listed once however many intervals it brings, while each interval is merged into the
// list, which stays normalised.
void AjouterPartieEtIntervalle(uint32_t APartie, const TypeIntervalDateTime& AIntervalle,
                               std::vector<uint32_t>& AParties, TIntervalDatetimeDynArray& AListe) {
  if (std::find(AParties.begin(), AParties.end(), APartie) == AParties.end())
    AParties.push_back(APartie);
  AListe.push_back(AIntervalle);
  AListe = NormaliserIntervalles(AListe);
}

// Tells whether the normalised dates R1 and R2 differ from those asked in a way worth reporting.
// With a year running from 100 to 400, an open start (0) brought to 100 is no change, but brought
// to 120 it is one; a start of 150 counts only when moved later. A start before 100 other than 0,
// or a closed end after 400, is not reported.
bool DatesModifieesParLaRegle(TBaseXiSco* B, TDateTime D1, TDateTime D2, TJour R1, TJour R2) {
  TParametresAnnee* an = B->ParametresAnnee();
  const double p = an->GetPremiereDate().Valeur, d = an->GetDerniereDate().Valeur;
  const double r1 = R1.VersDate().Valeur, r2 = R2.VersDate().Valeur;
  return (D1.Valeur == 0 && p != r1) || (p <= D1.Valeur && D1.Valeur < r1) ||
         (D2.Valeur == CDateSansFin && d != r2) || (D2.Valeur <= d && D2.Valeur != r2);
}

// T holds the pupil's intervals in class C within the dates. No class at all gives SansClasse.
// Full presence in C alone sets no flag. Presence in C for some of the days, or in C among several
// classes, gives PresencePartielleClasse when APartiel allows it and MauvaiseClasse otherwise.
void AnalyserClasse(TBaseXiSco* B, uint32_t E, uint32_t C, TJour D1, TJour D2, bool APartiel,
                    const TIntervalDatetimeDynArray& T, TAnalyseAjoutPartie& r) {
  TypeTableauNumeros LClasses;
  B->RequetesEleve()->ClassesDEleve(E, D1.VersDate(), D2.VersDate(), LClasses);
  if (LClasses.empty()) {
    r.SansClasse = true;
    return;
  }
  // A single interval with both ends on the asked days is required: for days 10 to 30, T = 10 to
  // 30 passes, while 10 to 20 with 22 to 30 does not.
  const bool LToutePeriode =
      T.size() == 1 && JourP(T[0].DateDebut) == D1 && JourP(T[0].DateFin) == D2;
  if (LClasses.size() == 1) {
    r.MauvaiseClasse = C != LClasses[0];
    if (!r.MauvaiseClasse && !LToutePeriode)
      (APartiel ? r.PresencePartielleClasse : r.MauvaiseClasse) = true;
    return;
  }
  const bool LParmi = std::find(LClasses.begin(), LClasses.end(), C) != LClasses.end();
  if (APartiel && LParmi)
    r.PresencePartielleClasse = true;
  else
    r.MauvaiseClasse = true;
}

void AnalyserPartiesGenantes(TBaseXiSco* B, uint32_t E, uint32_t P,
                             const TIntervalDatetimeDynArray& W, TAnalyseAjoutPartie& r) {
  TXiPartieDeClasse* tp = B->XiPartieDeClasse();
  TRequetesEleve* q = B->RequetesEleve();
  // For a GAEV part the blocking list is no refusal: it names the sister parts the pupil is in,
  // without any link test. RefuserAjout lets it through, and AjouterEleveDansPartie takes him out
  // of those parts.
  if (tp->EstPartieGaev(P)) {
    for (const TypeIntervalDateTime& i : W)
      for (uint32_t f : tp->EnsemblePartiesSoeurs(P))
        if (q->EstEleveDansRessource(E, GRP::PartieDivision, f, i.DateDebut, i.DateFin,
                                     TypeModeGAEV::mgTous) &&
            std::find(r.PartiesBloquantes.begin(), r.PartiesBloquantes.end(), f) ==
                r.PartiesBloquantes.end())
          r.PartiesBloquantes.push_back(f);
    return;
  }
  TLiensParties LLiens(B);
  for (const TypeIntervalDateTime& i : W) {
    bool LBloquee = false, LSubstitut = false;
    // b starts as the whole interval i, so it must be copied to the result only when LBloquee is
    // set; otherwise an interval without conflict would be reported as blocked.
    TIntervalDatetimeDynArray b{i}, s{i};
    TypeTableauNumeros LParties;
    q->PartiesDeClasseDEleve(E, TypeModeGAEV::mgTous, i.DateDebut, i.DateFin, LParties);
    for (uint32_t f : LParties) {
      if (f == P) continue;
      TIntervalDatetimeDynArray LDansF;
      q->IntervallesAppartenancePartieDeClasse(E, f, i.DateDebut, i.DateFin, true, LDansF);
      // The link is tested over the days the pupil spends in f, not over all of i: if i is days 1
      // to 30 and he is in f from 5 to 12, only 5 to 12 is asked about.
      for (const TypeIntervalDateTime& j : LDansF) {
        uint16_t k = 0;
        const TIntervalDatetimeDynArray* X = nullptr;
        try {
          const TLiensParties::TLien& l = LLiens.Tester(f, P, j);
          k = l.Causes;
          X = &l.JoursSubstituts;
        } catch (const Exception&) {
          // A test that fails counts as blocking, so an error can't pass for compatibility. X then
          // stays null, which is harmless because it is read only under KCauseSubstituts, a value
          // that comes from a test that returned.
          k = KCauseAutre;
        }
        if (k == 0) continue;
        // The comparison is for equality, not for a bit: 64 alone is a substitute conflict,
        // whereas 64 with another reason, such as 65, falls to the blocking branch.
        if (k == KCauseSubstituts) {
          LSubstitut = true;
          AjouterPartieEtIntervalle(f, j, r.PartiesSubstituts, s);
          s = IntersectionIntervalles(s, *X);
        } else {
          LBloquee = true;
          AjouterPartieEtIntervalle(f, j, r.PartiesBloquantes, b);
        }
      }
    }
    if (LBloquee) r.IntervallesBloquants.insert(r.IntervallesBloquants.end(), b.begin(), b.end());
    if (LSubstitut)
      r.IntervallesSubstituts.insert(r.IntervallesSubstituts.end(), s.begin(), s.end());
  }
}

// Keeps the latest day over the intervals of W. The search starts from the day without beginning,
// so when no note is found the date returned is 0, which RefuserAjout reads as no note.
TDateTime DerniereNoteDesParties(const TAppartenancesEleve& A,
                                 const std::vector<uint32_t>& AParties,
                                 const TIntervalDatetimeDynArray& W) {
  TJour o = TJour::SansDebut();
  for (const TypeIntervalDateTime& i : W)
    o = std::max(o, A.DerniereNoteOuEvaluation(GRP::PartieDivision, AParties, JourP(i.DateDebut),
                                               JourP(i.DateFin)));
  return o.VersDate();
}

TAnalyseAjoutPartie Analyser(TBaseXiSco* B, uint32_t E, uint32_t P, TDateTime ADebut,
                             TDateTime AFin, bool APartiel) {
  TAnalyseAjoutPartie r;
  // Valider is not called on this scope, so each way out, early returns and exceptions included,
  // rolls it back. This holds too when AjouterEleveDansPartie calls from inside its own
  // transaction.
  TPorteeTransaction LSimulation(B, KTransactionSimulation, TypeRepliTransaction::Tables);
  const TAppartenancesEleve A(B, E, false);
  TJour D1 = JourP(ADebut), D2 = JourP(AFin);
  try {
    A.NormaliserDates(false, D1, D2);
  } catch (const EErreurDatesIncoherentes&) {
    // Incoherent dates become a flag here and the analysis carries on, whereas
    // AjouterEleveDansPartie normalises outside any catch and lets the exception out.
    r.DatesIncoherentes = true;
  }
  r.DatesModifiees = DatesModifieesParLaRegle(B, ADebut, AFin, D1, D2);
  const uint32_t C = B->XiPartieDeClasse()->GetNumeroClasse(P);
  TRequetesEleve* q = B->RequetesEleve();
  TIntervalDatetimeDynArray T;
  q->GetIntervallesAppartenance(E, GRP::Classe, C, D1.VersDate(), D2.VersDate(), true, T);
  AnalyserClasse(B, E, C, D1, D2, APartiel, T, r);
  // With no class or the wrong one, the parts and notes are left unexamined, so their empty lists
  // mean nothing in that case. A partial presence does not stop the analysis.
  if (r.MauvaiseClasse || r.SansClasse) return r;
  // W receives the days the pupil is in the class but not yet in P. In the class from 10 to 30 and
  // in P from 15 to 20, he leaves 10 to 14 and 21 to 30 to examine. An empty W means he is already
  // in P on all those days, and nothing can stand in the way.
  TIntervalDatetimeDynArray LDansP, W;
  q->IntervallesAppartenancePartieDeClasse(E, P, D1.VersDate(), D2.VersDate(), true, LDansP);
  for (const TypeIntervalDateTime& i : T)
    for (const TypeIntervalDateTime& j :
         JoursNonCouverts(JourP(i.DateDebut), JourP(i.DateFin), LDansP))
      W.push_back(j);
  if (W.empty()) return r;
  AnalyserPartiesGenantes(B, E, P, W, r);
  r.DateDerniereNoteBloquantes = DerniereNoteDesParties(A, r.PartiesBloquantes, W);
  r.DateDerniereNoteSubstituts = DerniereNoteDesParties(A, r.PartiesSubstituts, W);
  return r;
}

// The first reason met decides the exception, so the order of the tests is what callers see:
// class, then substitutes, then blocking parts, then notes. Being GAEV lifts the refusals over
// parts but not those over notes, which only ForcerSuppressionNotes lifts.
void RefuserAjout(const TAnalyseAjoutPartie& a, const TOptionsAjoutPartie& o, bool AGAEV) {
  if (a.SansClasse && !o.AffecterEleveSiSansClasse)
    throw EErreurSansClasse(Charger(RS_AjoutPartieSansClasse));
  if (a.MauvaiseClasse) throw EErreurClasse(Charger(RS_AjoutPartieMauvaiseClasse));
  if (!a.PartiesSubstituts.empty() && !o.SubstitutsNonBloquants && !AGAEV)
    throw EErreurCoursSubstitutsBloquants(Charger(RS_AjoutPartieSubstituts));
  if (!a.PartiesBloquantes.empty() && !AGAEV)
    throw EErreurCoursAnnulablesBloquants(Charger(RS_AjoutPartieGenantes));
  if (a.DateDerniereNoteBloquantes.Valeur != 0 && !o.ForcerSuppressionNotes)
    throw EErreurNote(Charger(RS_AjoutPartieNotes));
  if (a.DateDerniereNoteSubstituts.Valeur != 0 && !o.ForcerSuppressionNotes)
    throw EErreurNote(Charger(RS_AjoutPartieNotesSubstituts));
}

// The part's row over [a, b], joined with the rows it meets or touches.
void EcrireLignePartie(const TAppartenancesEleve& A, uint32_t P, TJour a, TJour b) {
  // The search is widened by a day on each side to catch rows that merely touch. Adding 10 to 20
  // next to a row 1 to 9 searches 9 to 21, destroys that row and creates a single one, 1 to 20.
  const auto LLignes = A.Lignes(GRP::PartieDivision, P, a.Veille(), b.Lendemain());
  std::vector<TEtapeAppartenance> e;
  TJour s = a, f = b;
  for (const TLigneAppartenance& l : LLignes) {
    s = std::min(s, l.Debut);
    f = std::max(f, l.Fin);
    e.push_back({TEtapeP::Detruire, l.Numero, P, l.Debut, l.Fin});
  }
  e.push_back({TEtapeP::Creer, 0, P, s, f});
  A.Appliquer(GRP::PartieDivision, e);
}

// Every other part of E's classes that E is in over [ADebut, AFin] linked
// with P over E's days in it, the substitute courses resolved as allowed.
void ResoudreSubstitutsEntreParties(TBaseXiSco* B, uint32_t E, uint32_t P,
                                    bool ASubstitutsNonBloquants, TDateTime ADebut,
                                    TDateTime AFin) {
  TRequetesEleve* q = B->RequetesEleve();
  TypeTableauNumeros LParties;
  q->PartiesDeClasseDEleve(E, TypeModeGAEV::mgTous, ADebut, AFin, LParties);
  IPtr<IServiceIntegriteGestionParties> s = ServiceRequis<IServiceIntegriteGestionParties>(B);
  for (uint32_t f : LParties) {
    if (f == P) continue;
    TIntervalDatetimeDynArray LDansF;
    q->IntervallesAppartenancePartieDeClasse(E, f, ADebut, AFin, true, LDansF);
    for (const TypeIntervalDateTime& j : LDansF)
      s->LierLesPartiesSurPeriode(f, P, j.DateDebut, j.DateFin, ASubstitutsNonBloquants);
  }
}

// The dates are first clipped to the weeks of the school year, which also gives bounds to an open
// start or end. Dates wholly outside the year, or a base without the substitute service, make this
// do nothing.
void MettreAJourFairePlace(TBaseXiSco* B, TDateTime ADebut, TDateTime AFin) {
  IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(B);
  if (!s) return;
  TParametresAnnee* an = B->ParametresAnnee();
  const double d1 = std::max(ADebut.Valeur, an->GetDateDebutPremiereSemaine().Valeur);
  const double d2 = std::min(AFin.Valeur, an->GetDateFinDerniereSemaine().Valeur);
  if (d1 > d2) return;
  s->MettreAJourAnnulationsPourFairePlace(an->DomaineDepuisDates(d1, d2));
}

// The courses of P lose to a make-room cancellation the weeks of [ADebut,
// AFin] they lose to any other cause but public holidays, beyond those
// already made room for.
void AnnulerCoursPourFairePlace(TBaseXiSco* B, uint32_t P, TDateTime ADebut, TDateTime AFin) {
  TParametresAnnee* an = B->ParametresAnnee();
  const double d1 = std::max(ADebut.Valeur, an->GetDateDebutPremiereSemaine().Valeur);
  const double d2 = std::min(AFin.Valeur, an->GetDateFinDerniereSemaine().Valeur);
  if (d1 > d2) return;
  const TypeDomaine LDomaine = an->DomaineDepuisDates(d1, d2);
  TXiRelationCoursRessource* tr = B->XiRelationCoursRessource();
  std::vector<uint32_t> LCours;
  // Several relations may tie P to the same course; the course is kept once, and only if a
  // relation shares a week with the domain.
  for (uint32_t n : tr->ListerRelationsParRessource(P, GRP::PartieDivision)) {
    const TypeRelationCoursRessource& x = tr->Article(n);
    if (!(x.DomaineRelation * LDomaine).EstVide() &&
        std::find(LCours.begin(), LCours.end(), x.NumeroCours) == LCours.end())
      LCours.push_back(x.NumeroCours);
  }
  constexpr TypeCausesAnnulationCours LCauses{
      cacAbsence,         cacManuelle,   cacPourFairePlace,
      cacTemporaire,      cacSubstitut,  cacSessionConseil,
      cacConseilDeClasse, cacHistorique, cacMalveroSuperposition};
  constexpr TypeCausesAnnulationCours LFairePlace{cacPourFairePlace};
  for (uint32_t U : LCours) {
    TypeDomaine LPerdues;
    B->RequetesSubstituts()->DomaineAnnulationsCours(U, LDomaine, LPerdues, LCauses);
    // LCauses includes cacPourFairePlace, so weeks already made room for come back in LPerdues and
    // must be taken out. If weeks 3, 4 and 5 are lost and 4 is already made room for, W is 3 and
    // 5.
    const TypeDomaine W =
        (LPerdues * LDomaine) - B->XiAnnulationCours()->DomaineAnnuleDuCours(U, LFairePlace);
    if (W.EstVide()) continue;
    ServiceRequis<IServiceAnnulationCours>(B)->AjouterPourLeCours(U, cacPourFairePlace, 0, W);
    if (IPtr<IServiceSubstitut> s = ServiceRecense<IServiceSubstitut>(B))
      s->MettreAJourAnnulationsPourFairePlace(W);
  }
}

// The language pillar's records of E once a group of P is related to it.
void AjouterLVEDesGroupes(TBaseXiSco* B, uint32_t E, uint32_t P) {
  const uint32_t LPilier = B->XiPilierDeCompetence()->GetNumeroPilierLVE_A2();
  if (!LPilier) return;
  TXiRelationGroupeComposante* tg = B->XiRelationGroupeComposante();
  // The loop does not stop at the first match: AjouterLVE is called for each relation whose group
  // qualifies, so it may run several times for the same pupil.
  for (uint32_t n : tg->ListerRelationsDeComposante(P, GRP::PartieDivision))
    if (B->RequetesCompetence()->ExisteRelationClassePilierPourGroupe(tg->Article(n).NumeroGroupe,
                                                                      LPilier))
      ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->AjouterLVE(E);
}

}  // namespace

TAnalyseAjoutPartie AnalyserAjoutEleveDansPartie(TBaseXiSco* ABase, uint32_t AEleve,
                                                 uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                                 bool AAccepterAjoutPartiel) {
  // Analyser does not check that the articles exist, so both checks must come before it.
  TCustomXi::VerifierArticleExiste(ABase->XiPartieDeClasse(), APartie, false);
  TCustomXi::VerifierArticleExiste(ABase->XiEleve(), AEleve, false);
  return Analyser(ABase, AEleve, APartie, ADebut, AFin, AAccepterAjoutPartiel);
}

void AjouterEleveDansPartie(TBaseXiSco* B, uint32_t E, uint32_t P, TDateTime ADebut, TDateTime AFin,
                            const TOptionsAjoutPartie& o) {
  TCustomXi::VerifierArticleExiste(B->XiPartieDeClasse(), P, false);
  TCustomXi::VerifierArticleExiste(B->XiEleve(), E, false);
  const bool LGAEV = B->XiPartieDeClasse()->EstPartieGaev(P);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // Declared after LPortee, the lock is released before the transaction scope closes, and Valider
  // runs while it is still held.
  TGardeFairePlace LVerrou(B);
  const TAppartenancesEleve A(B, E, o.ForcerSuppressionNotes);
  TJour D1 = JourP(ADebut), D2 = JourP(AFin);
  A.NormaliserDates(false, D1, D2);
  TAnalyseAjoutPartie a;
  // A GAEV part is analysed even when AnalyseToujours is off, since the sisters to leave come from
  // the analysis. On the short path only SansClasse is filled in, so RefuserAjout can refuse for
  // that reason alone.
  if (o.AnalyseToujours || LGAEV) {
    a = Analyser(B, E, P, D1.VersDate(), D2.VersDate(), o.AccepterAjoutPartielPourPresenceClasse);
  } else {
    TypeTableauNumeros LClasses;
    B->RequetesEleve()->ClassesDEleve(E, D1.VersDate(), D2.VersDate(), LClasses);
    a.SansClasse = LClasses.empty();
  }
  RefuserAjout(a, o, LGAEV);
  const uint32_t C = B->XiPartieDeClasse()->GetNumeroClasse(P);
  // The assignment to the class must come before L is read below, because the part rows are
  // written only over days the pupil is in the class.
  if (o.AffecterEleveSiSansClasse && a.SansClasse) {
    std::vector<TypeIntervalDateTime> LDates;
    ServiceRequis<IServiceGestionRessourcesDeleve>(B)->AffecterLEleveALaClasseEntreLesDates(
        E, C, D1.VersDate(), D2.VersDate(), o.AccepterAjoutPartielPourPresenceClasse,
        o.GestionEleveDelegue, o.ForcerSuppressionNotes, LDates);
  }
  const TJour LDebut = DebutEtendu(A, D1), LFin = FinEtendue(A, D2);
  TIntervalDatetimeDynArray L;
  B->RequetesEleve()->GetIntervallesAppartenance(E, GRP::Classe, C, LDebut.VersDate(),
                                                 LFin.VersDate(), true, L);
  // The sisters are left before the row in P is written, and only over his days in the class. The
  // last argument lets a generated part emptied this way be deleted.
  if (LGAEV)
    for (const auto* LListe : {&a.PartiesBloquantes, &a.PartiesSubstituts})
      for (uint32_t f : *LListe)
        for (const TypeIntervalDateTime& i : L)
          RetirerEleveDePartie(B, E, f, i.DateDebut, i.DateFin, false, o.ForcerSuppressionNotes,
                               true);
  // The links are resolved when the analysis found substitute conflicts, or when AnalyseToujours
  // is off and the conflicts are therefore unknown.
  if (o.SubstitutsNonBloquants && !LGAEV && (!a.PartiesSubstituts.empty() || !o.AnalyseToujours))
    for (const TypeIntervalDateTime& i : L)
      ResoudreSubstitutsEntreParties(B, E, P, o.SubstitutsNonBloquants, i.DateDebut, i.DateFin);
  for (const TypeIntervalDateTime& i : L)
    EcrireLignePartie(A, P, JourP(i.DateDebut), JourP(i.DateFin));
  A.FusionnerAppartenancesContigues(GRP::PartieDivision, P, LDebut, LFin);
  A.MarquerEmploiDuTempsEleveModifie(LGAEV, D1, D2);
  AnnulerCoursPourFairePlace(B, P, D1.VersDate(), D2.VersDate());
  TAppartenancesEleve::NotifierChangement(LGAEV ? KChangementPartieGAEV : KChangementPartie);
  AjouterLVEDesGroupes(B, E, P);
  LPortee.Valider();
}

// Rows that meet the dates are destroyed, and what sticks out on either side is created again. The
// checks on the groups' notes come after, and an exception there also undoes the cut.
void RetirerEleveDePartie(TBaseXiSco* B, uint32_t E, uint32_t P, TDateTime ADebut, TDateTime AFin,
                          bool AApresDerniereNote, bool AForcerSuppressionNotes, bool AViderParties,
                          const std::vector<uint32_t>& AGroupesNonControles) {
  TCustomXi::VerifierArticleExiste(B->XiPartieDeClasse(), P, false);
  TCustomXi::VerifierArticleExiste(B->XiEleve(), E, false);
  const bool LGAEV = B->XiPartieDeClasse()->EstPartieGaev(P);
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(B);
  const TAppartenancesEleve A(B, E, AForcerSuppressionNotes);
  TJour D1 = JourP(ADebut), D2 = JourP(AFin);
  if (AApresDerniereNote) {
    const uint32_t LParties[] = {P};
    const TJour o = A.DerniereNoteOuEvaluation(GRP::PartieDivision, LParties, D1, D2);
    // With the last note on day 12 and a removal asked from 5 to 30, the removal starts on 13. A
    // note earlier than the start, or none, leaves D1 alone, and the start is not moved back.
    if (!o.EstSansDebut()) D1 = std::max(o.Lendemain(), D1);
  }
  A.NormaliserDates(true, D1, D2);
  const auto LLignes = A.Lignes(GRP::PartieDivision, P, D1, D2);
  if (!LLignes.empty()) {
    std::vector<TEtapeAppartenance> e;
    // The opposite extremes are starting values for min and max, replaced by the first row read.
    TJour s = TJour::SansFin(), f = TJour::SansDebut();
    for (const TLigneAppartenance& l : LLignes) {
      s = std::min(s, l.Debut);
      f = std::max(f, l.Fin);
      e.push_back({TEtapeP::Detruire, l.Numero, P, l.Debut, l.Fin});
    }
    // Removing 10 to 20 from a row 1 to 30 creates 1 to 9 and 21 to 30. A row starting on 10 gives
    // no left piece, and one ending on 20 no right piece.
    if (s.Rang() <= D1.Rang() - 1)
      e.push_back({TEtapeP::Creer, 0, P, s, TJour::DuRang(D1.Rang() - 1)});
    if (D2.Rang() + 1 <= f.Rang())
      e.push_back({TEtapeP::Creer, 0, P, TJour::DuRang(D2.Rang() + 1), f});
    A.Appliquer(GRP::PartieDivision, e);
  }
  A.FusionnerAppartenancesContigues(GRP::PartieDivision, P, D1, D2);
  TXiRelationGroupeComposante* tg = B->XiRelationGroupeComposante();
  std::vector<uint32_t> LGroupes;
  for (uint32_t n : tg->ListerRelationsDeComposante(P, GRP::PartieDivision)) {
    const uint32_t g = tg->Article(n).NumeroGroupe;
    // An excepted group is left out of LGroupes as well, so besides its notes, the report book and
    // internship steps below also pass it over.
    if (std::find(AGroupesNonControles.begin(), AGroupesNonControles.end(), g) !=
        AGroupesNonControles.end())
      continue;
    A.ControlerEtSupprimerNotes(GRP::Groupe, g, D1, D2);
    LGroupes.push_back(g);
  }
  A.SupprimerCorrespondancesLivretDeGroupes(LGroupes);
  A.MettreAJourStagesApresChangement(
      GRP::Groupe, {CreerIntervalDateTime(D1.VersDate(), D2.VersDate())}, LGroupes, 0);
  A.MarquerEmploiDuTempsEleveModifie(LGAEV, D1, D2);
  // The part is looked at only after the pupil's rows are cut, when it may have become empty. If
  // it is deleted, the GAEV notice is not sent; the notice for other parts goes out either way.
  const bool LSupprimee = AViderParties && A.SupprimerPartieMalveroVide(P);
  if (!LSupprimee && LGAEV) TAppartenancesEleve::NotifierChangement(KChangementPartieGAEV);
  MettreAJourFairePlace(B, ADebut, AFin);
  if (!LGAEV) TAppartenancesEleve::NotifierChangement(KChangementPartie);
  LPortee.Valider();
}

// Moves the rows of all pupils. With a shift of 364, an old last date of 400 and a new one of 765,
// a row 100 to 300 becomes 464 to 664, and a row 50 to 400 becomes 414 to 765. A row 402 to 410
// would start on 766 and be clipped to 765, so it is destroyed.
void DecalerAppartenancesPourBaseExemple(TBaseXiSco* B, TDateTime ADecalage,
                                         TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(B);
  TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
  IPtr<IServiceRelationRessourceEleveSco> s = ServiceRequis<IServiceRelationRessourceEleveSco>(B);
  for (uint32_t n : t->GetNumerosArticles()) {
    TypeRelationRessourceEleve r = t->Article(n);
    // A start without beginning stays so.
    if (r.DateDebut.Valeur != 0) r.DateDebut = r.DateDebut.Valeur + ADecalage.Valeur;
    // An open end stays open.
    if (r.DateFin.Valeur == AAncienneDerniereDate.Valeur)
      r.DateFin = ADerniereDate;
    else if (r.DateFin.Valeur != CDateSansFin)
      r.DateFin = std::min(ADerniereDate.Valeur, r.DateFin.Valeur + ADecalage.Valeur);
    if (r.DateFin.Valeur >= r.DateDebut.Valeur)
      s->Modifier(n, r);
    else
      s->Detruire(n);
  }
  // This waits until all rows are moved, since the rows destroyed above may have emptied a part.
  // The helper is built with pupil 0 because the deletion concerns the part, not one pupil.
  for (uint32_t p : B->XiPartieDeClasse()->GetNumerosArticles())
    TAppartenancesEleve(B, 0, false).SupprimerPartieMalveroVide(p);
  LPortee.Valider();
}

}  // namespace tessaron
