// The moves of contents between group services: a group service given
// another group (its tests and evaluations re-dated to its pupils' first
// common date), the copy of one group service's contents into another (its
// tests copied with the marks of the destination's pupils, its evaluations
// and appraisals moved, the emptied source deleted) and the merge of a
// group service into a group. Each runs in the caller's level and raises
// on the first failure, so that the caller's level undoes the whole.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Guid.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_ExecutionQCM.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/services/ImplServiceSco_ServiceCascade.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {
namespace service_service {

namespace {

// A date after any membership ends.
constexpr TDateTime KFinDesDates = 2958465.0;
// A mark without mask.
constexpr uint16_t KSansMasque = 65534;
constexpr uint16_t KCoefficientSousService = 256;

TypeEnsembleCardinal ElevesDuGroupe(TBaseXiSco* B, uint32_t AGroupe) {
  TypeTableauNumeros v;
  B->RequetesEleve()->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, AGroupe,
                                                TypeModeGAEV::mgTous, v);
  TypeEnsembleCardinal r;
  for (uint32_t e : v) r.Add(e);
  return r;
}

// The start of the first of the days every pupil spends in the group, when
// they share one whole day at least; none for no pupil.
std::optional<TDateTime> PremiereDateCommune(TBaseXiSco* B, const std::vector<uint32_t>& AEleves,
                                             uint32_t AGroupe) {
  if (AEleves.empty()) return std::nullopt;
  TIntervalDatetimeDynArray LCommuns = {CreerIntervalDateTime(0, KFinDesDates)};
  for (uint32_t e : AEleves) {
    TIntervalDatetimeDynArray i;
    B->RequetesEleve()->IntervallesAppartenanceComposantes(e, AGroupe, 0, KFinDesDates, false, i);
    LCommuns = IntersectionIntervalles(LCommuns, i);
  }
  if (LCommuns.empty() || NombreJoursIntervalles(LCommuns) < 1) return std::nullopt;
  return LCommuns.front().DateDebut;
}

// The pupils a test concerns: those marked, else all of the group's.
std::vector<uint32_t> ElevesDuDevoir(TBaseXiSco* B, uint32_t ADevoir,
                                     const TypeEnsembleCardinal& ADuGroupe) {
  std::vector<uint32_t> r = B->XiNoteDEleve()->ElevesDuDevoir(ADevoir);
  if (r.empty()) r = ADuGroupe.GetItems();
  return r;
}

void RedaterDevoir(TBaseXiSco* B, uint32_t ADevoir, const std::vector<uint32_t>& AEleves,
                   uint32_t AGroupe) {
  const std::optional<TDateTime> d = PremiereDateCommune(B, AEleves, AGroupe);
  if (d && *d != B->XiDevoir()->Article(ADevoir).DateDevoir)
    ServiceRequis<IServiceDevoir>(B)->Antidate(ADevoir, *d);
}

void RedaterEvaluation(TBaseXiSco* B, uint32_t AEvaluation, uint32_t AGroupe) {
  const std::vector<uint32_t> LEleves =
      B->XiRelationEvaluationEleve()->EnsembleElevesDeLEvaluation(AEvaluation);
  const std::optional<TDateTime> d = PremiereDateCommune(B, LEleves, AGroupe);
  if (d && *d != B->XiEvaluation()->Article(AEvaluation).DateValidation)
    ServiceRequis<IServiceEvaluation>(B)->Antidater(AEvaluation, *d);
}

// The part of the service in the class: the service of its genre, subject,
// group and teacher in that class.
uint32_t PartieDansClasse(TBaseXiSco* B, uint32_t AService, uint32_t AClasse) {
  TXiService* t = B->XiService();
  const TypeService& r = t->Article(AService);
  const uint32_t p = t->ChercherService(r.GenreService, r.NumeroMatiere, AClasse, r.NumeroGroupe,
                                        r.NumeroProfesseur);
  return p != AService ? p : 0;
}

// The class parts among the sons.
std::vector<uint32_t> Parties(TBaseXiSco* B, uint32_t AService) {
  std::vector<uint32_t> r = Fils(B, AService);
  std::erase_if(r, [&](uint32_t s) { return B->XiService()->GetNumeroClasse(s) == 0; });
  return r;
}

// The tests of A copied into D with the marks of D's pupils, the source
// test deleted once it keeps no mark and no quiz run; the periods of the
// copies made active for D.
void CopierDevoirs(TBaseXiSco* B, uint32_t A, uint32_t D) {
  TXiService* t = B->XiService();
  TXiRelationDevoirService* tr = B->XiRelationDevoirService();
  TXiNoteDEleve* tn = B->XiNoteDEleve();
  const uint32_t LGroupe = t->GetNumeroGroupe(D);
  const TypeEnsembleCardinal LEleves = ElevesDuGroupe(B, LGroupe);
  IPtr<IServiceDevoir> LDevoirs = ServiceRequis<IServiceDevoir>(B);
  IPtr<IServiceRelationDevoirService> LRelations = ServiceRequis<IServiceRelationDevoirService>(B);
  IPtr<IServiceNoteDEleve> LNotes = ServiceRequis<IServiceNoteDEleve>(B);
  TypeEnsembleCardinal LPeriodes;
  for (uint32_t v : B->XiDevoir()->DevoirsDuService(A)) {
    TypeDevoir c = B->XiDevoir()->Article(v);
    c.Ident = 0;
    c.IdentifiantGUID = NouveauGUID();
    c.NumeroService = D;
    uint32_t LCopie = 0;
    LDevoirs->CreerSurModele(c, LCopie);
    for (uint32_t r : tr->RelationsDuDevoir(v)) {
      const TypeRelationDevoirService x = tr->Article(r);
      const uint32_t p = PartieDansClasse(B, D, t->GetNumeroClasse(x.NumeroService));
      if (p == 0 || tr->ChercherRelation(LCopie, p) != 0) continue;
      uint32_t n = 0;
      LRelations->AffecterDevoirAuService(LCopie, p, x.NumeroPeriodeNotationPrincipale,
                                          x.NumeroPeriodeNotationSecondaire, n);
      for (uint32_t q : {x.NumeroPeriodeNotationPrincipale, x.NumeroPeriodeNotationSecondaire})
        if (q != 0) LPeriodes.Add(q);
    }
    // The tests' averages are computed again with the last mark moved.
    std::vector<uint32_t> LDeplacees = tn->NotesDuDevoir(v);
    std::erase_if(LDeplacees,
                  [&](uint32_t n) { return !LEleves.Contains(tn->Article(n).NumeroEleve); });
    for (size_t i = 0; i < LDeplacees.size(); ++i) {
      const uint32_t n = LDeplacees[i];
      const bool LDerniere = i + 1 == LDeplacees.size();
      const TypeNoteDEleve LNote = tn->Article(n);
      const std::vector<uint32_t> m = B->XiMasqueNote()->MasquesDeLaNote(n);
      const uint16_t LMasque =
          m.empty() ? KSansMasque : B->XiMasqueNote()->Article(m.front()).Masque;
      uint32_t x = 0;
      LNotes->Creer(LNote.Note, LMasque, LNote.NumeroEleve, LCopie, LDerniere, x);
      LNotes->Supprimer(n, LDerniere);
    }
    RedaterDevoir(B, LCopie, ElevesDuDevoir(B, LCopie, LEleves), LGroupe);
    const std::vector<uint32_t> LExecutions = B->XiExecutionQCM()->ExecutionsDeDevoir(v);
    if (!LExecutions.empty()) {
      IPtr<IServiceExecutionQCM> q = ServiceRequis<IServiceExecutionQCM>(B);
      for (uint32_t e : LExecutions) q->ModifierNumeroDevoir(e, LCopie);
    }
    if (tn->NotesDuDevoir(v).empty()) LDevoirs->Supprimer(v);
  }
  TXiRelationPeriodeNotationService* tp = B->XiRelationPeriodeNotationService();
  for (uint32_t p : LPeriodes.GetItems())
    if (const uint32_t r = tp->ChercherRelation(p, D); r != 0 && !tp->Article(r).PeriodeActive)
      ServiceRequis<IServiceRelationPeriodeNotationService>(B)->ModifierPeriodeActive(r, true);
}

uint32_t NouveauSousService(TBaseXiSco* B, uint32_t D, uint32_t ASousMatiere, uint32_t AProfesseur,
                            bool ADeplacer) {
  uint32_t x = 0;
  ServiceRequis<IServiceService>(B)->CreerSousService(D, ASousMatiere, KCoefficientSousService,
                                                      ADeplacer, ADeplacer, AProfesseur, x);
  TCustomXi::VerifierArticleExiste(B->XiService(), x, false);
  return x;
}

// The tests of A and of its sub-services go to D, sub-service to
// sub-service: the ones D lacks are made.
void CopierDevoirsDesSousServices(TBaseXiSco* B, uint32_t A, uint32_t D) {
  TXiService* t = B->XiService();
  const std::vector<uint32_t> LDeA = SousServices(B, A), LDeD = SousServices(B, D);
  if (LDeA.empty() && LDeD.empty()) return CopierDevoirs(B, A, D);
  if (LDeA.empty()) {
    uint32_t sm = 0;
    ServiceRequis<IServiceSousMatiere>(B)->CreerDeMatiere(t->GetNumeroMatiere(D), sm);
    return CopierDevoirs(B, A, NouveauSousService(B, D, sm, t->GetNumeroProfesseur(D), false));
  }
  // Paired by their sub-subjects' labels (a display name would name the
  // groups, which differ).
  TXiSousMatiere* ts = B->XiSousMatiere();
  for (uint32_t a : LDeA) {
    uint32_t d = 0;
    for (uint32_t s : LDeD)
      if (ts->GetLibelle(t->GetNumeroMatiere(s)) == ts->GetLibelle(t->GetNumeroMatiere(a))) {
        d = s;
        break;
      }
    if (d == 0)
      d = NouveauSousService(B, D, t->GetNumeroMatiere(a), t->GetNumeroProfesseur(a), true);
    CopierDevoirs(B, a, d);
  }
}

// Each appraisal of a class part of A goes to D's part of the same class;
// one already there for the pupil and period is put in front, in
// brackets, and deleted.
void DeplacerAppreciations(TBaseXiSco* B, uint32_t A, uint32_t D) {
  TXiService* t = B->XiService();
  TXiAppreciation* ta = B->XiAppreciation();
  TXiAppreciationAnnuelle* tb = B->XiAppreciationAnnuelle();
  IPtr<IServiceAppreciation> LApp = ServiceRequis<IServiceAppreciation>(B);
  IPtr<IServiceAppreciationAnnuelle> LAnn = ServiceRequis<IServiceAppreciationAnnuelle>(B);
  for (uint32_t pa : Parties(B, A))
    for (uint32_t pd : Parties(B, D)) {
      if (t->GetNumeroClasse(pd) != t->GetNumeroClasse(pa)) continue;
      for (uint32_t n : ta->AppreciationsDeService(pa)) {
        TypeAppreciation r = ta->Article(n);
        if (const uint32_t e = ta->ChercherAppreciation(r.NumeroEleve, r.NumeroClasse, pd,
                                                        r.NumeroPeriodeNotation, r.Rang);
            e != 0) {
          r.Intitule = u"[" + ta->Article(e).Intitule + u"] " + r.Intitule;
          LApp->Supprimer(e);
        }
        r.NumeroService = pd;
        LApp->Modifier(n, r);
      }
      for (uint32_t n : tb->AppreciationsAnnuellesDeService(pa)) {
        TypeAppreciationAnnuelle r = tb->Article(n);
        for (uint32_t e : tb->AppreciationsAnnuellesDeLEleveEtService(r.NumeroEleve, pd)) {
          r.Libelle = u"[" + tb->Article(e).Libelle + u"] " + r.Libelle;
          LAnn->Supprimer(e);
        }
        r.NumeroService = pd;
        LAnn->Modifier(n, r);
      }
    }
}

// The pupils with contents in the service or its sons: marks, assessed
// pupils, appraisals.
TypeEnsembleCardinal ElevesAvecContenus(TBaseXiSco* B, uint32_t AService) {
  TypeEnsembleCardinal r;
  std::vector<uint32_t> LServices = Fils(B, AService);
  LServices.push_back(AService);
  for (uint32_t s : LServices) {
    for (uint32_t v : B->XiDevoir()->DevoirsDuService(s))
      for (uint32_t e : B->XiNoteDEleve()->ElevesDuDevoir(v)) r.Add(e);
    for (uint32_t v : B->XiEvaluation()->ListerEvaluationsDuService(s))
      for (uint32_t e : B->XiRelationEvaluationEleve()->EnsembleElevesDeLEvaluation(v)) r.Add(e);
    for (uint32_t a : B->XiAppreciation()->AppreciationsDeService(s))
      r.Add(B->XiAppreciation()->Article(a).NumeroEleve);
    for (uint32_t a : B->XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(s))
      r.Add(B->XiAppreciationAnnuelle()->Article(a).NumeroEleve);
  }
  return r;
}

bool Inclus(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& ADans) {
  return std::ranges::all_of(A.GetItems(), [&](uint32_t e) { return ADans.Contains(e); });
}

bool EstVide(TBaseXiSco* B, uint32_t AService) {
  std::vector<uint32_t> LServices = Fils(B, AService);
  LServices.push_back(AService);
  return std::ranges::all_of(LServices, [&](uint32_t s) {
    return B->XiDevoir()->DevoirsDuService(s).empty() &&
           B->XiEvaluation()->ListerEvaluationsDuService(s).empty() &&
           B->XiAppreciation()->AppreciationsDeService(s).empty();
  });
}

}  // namespace

void DupliquerContenu(TBaseXiSco* B, uint32_t A, uint32_t D) {
  TXiService* t = B->XiService();
  if (A == D || !t->ArticleExiste(A) || !t->ArticleExiste(D) || t->GetNumeroClasse(A) != 0 ||
      t->GetNumeroClasse(D) != 0)
    return;
  const uint32_t LGroupe = t->GetNumeroGroupe(D);
  const TypeEnsembleCardinal LEleves = ElevesDuGroupe(B, LGroupe);
  CopierDevoirsDesSousServices(B, A, D);
  // The evaluations in order, up to the first that assesses a pupil
  // outside D's group.
  std::vector<uint32_t> LEvaluations = B->XiEvaluation()->ListerEvaluationsDuService(A);
  std::ranges::sort(LEvaluations);
  IPtr<IServiceEvaluation> LEval = ServiceRequis<IServiceEvaluation>(B);
  for (uint32_t v : LEvaluations) {
    TypeEnsembleCardinal LEvalues;
    for (uint32_t e : B->XiRelationEvaluationEleve()->EnsembleElevesDeLEvaluation(v))
      LEvalues.Add(e);
    if (!Inclus(LEvalues, LEleves)) break;
    LEval->ModifierService(v, D);
    RedaterEvaluation(B, v, LGroupe);
  }
  DeplacerAppreciations(B, A, D);
  if (Inclus(ElevesAvecContenus(B, A), LEleves))
    ServiceRequis<IServiceService>(B)->Supprimer(A, false);
}

void ModifierGroupeEnGroupe(TBaseXiSco* B, uint32_t S, uint32_t G) {
  TXiService* t = B->XiService();
  TCustomXi::VerifierArticleExiste(t, S, false);
  TCustomXi::VerifierArticleExiste(B->XiGroupe(), G, false);
  if (t->GetNumeroClasse(S) != 0) return;
  std::vector<uint32_t> LEnsemble = Fils(B, S);
  LEnsemble.insert(LEnsemble.begin(), S);
  ServiceRequis<IServiceService>(B)->ModifierGroupeTableau(LEnsemble, G, OOT_AnnulerSiErreur);
  const TypeEnsembleCardinal LEleves = ElevesDuGroupe(B, G);
  for (uint32_t s : LEnsemble) {
    for (uint32_t v : B->XiDevoir()->DevoirsDuService(s))
      RedaterDevoir(B, v, ElevesDuDevoir(B, v, LEleves), G);
    for (uint32_t v : B->XiEvaluation()->ListerEvaluationsDuService(s)) RedaterEvaluation(B, v, G);
  }
}

void FusionnerDansGroupe(TBaseXiSco* B, uint32_t S, uint32_t G) {
  TXiService* t = B->XiService();
  TCustomXi::VerifierArticleExiste(t, S, false);
  TCustomXi::VerifierArticleExiste(B->XiGroupe(), G, false);
  const TypeService R = t->Article(S);
  if (R.NumeroClasse != 0) return;
  const TypeEnsembleCardinal LDeG = ElevesDuGroupe(B, G);
  const TypeEnsembleCardinal LDeS = ElevesDuGroupe(B, R.NumeroGroupe);
  // Each empty equivalent found is deleted, then the search starts again.
  for (;;) {
    uint32_t F = 0;
    for (uint32_t s : t->ListerServicesDeGroupe(G, true)) {
      const TypeService& x = t->Article(s);
      if (s == S || x.NumeroClasse != 0 || x.GenreService != R.GenreService ||
          x.NumeroMatiere != R.NumeroMatiere || x.NumeroProfesseur != R.NumeroProfesseur)
        continue;
      if (std::ranges::any_of(LDeS.GetItems(), [&](uint32_t e) { return LDeG.Contains(e); })) {
        F = s;
        break;
      }
    }
    if (F == 0) {
      if (Inclus(ElevesAvecContenus(B, S), LDeG)) return ModifierGroupeEnGroupe(B, S, G);
      TypeService c = R;
      c.Ident = 0;
      c.IdentServicePere = 0;
      c.NumeroGroupe = G;
      uint32_t n = 0;
      ServiceRequis<IServiceService>(B)->Creer(c, {}, n);
      return DupliquerContenu(B, S, n);
    }
    if (!EstVide(B, F)) return DupliquerContenu(B, S, F);
    ServiceRequis<IServiceService>(B)->Supprimer(F, false);
  }
}

}  // namespace service_service
}  // namespace tessaron
