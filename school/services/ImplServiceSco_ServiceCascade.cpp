// The grading service's deletion and the moves it shares with creation and
// reassignment. A deletion hands a sub-service's tests and appraisals to its
// heir, deletes its sons, detaches the services attached to it, then deletes
// through each owner the test attachments, appraisals, report-book
// correspondences, tests, period relations, evaluations and pillar relations
// that name it, and clears the pupils' meta-subject relations that point at
// it; once the record is gone, the meta-subject relations nothing teaches
// any more go, the father's co-teaching follows its remaining teachers and,
// when asked, a distributed group's name goes with its last service. Every
// step raises on failure: the declared operation's level undoes the whole.
#include "school/services/ImplServiceSco_ServiceCascade.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/services/UtilitaireSco_ServicesNotationsInactifs.h"

namespace tessaron {
namespace service_service {

// A date after any membership ends.
constexpr TDateTime KToujours = 2958465.0;

bool EstPartie(const TypeService& R) {
  return R.NumeroClasse != 0 && R.NumeroGroupe != 0;
}

// --- Tests and appraisals.

// A period of one of the test's attachments has its marks closed.
bool DevoirDansPeriodeClose(TBaseXiSco* B, uint32_t ADevoir) {
  TXiRelationDevoirService* tr = B->XiRelationDevoirService();
  TRequetesServiceNotation* q = B->RequetesServiceNotation();
  for (uint32_t r : tr->RelationsDuDevoir(ADevoir)) {
    const TypeRelationDevoirService& x = tr->Article(r);
    for (uint32_t p : {x.NumeroPeriodeNotationPrincipale, x.NumeroPeriodeNotationSecondaire})
      if (p != 0 && q->EstNoteClotureePourService(p, x.NumeroService)) return true;
  }
  return false;
}

void DeplacerDevoirs(TBaseXiSco* B, uint32_t ASource, uint32_t ADest, bool APeriodesOuvertes) {
  TXiService* t = B->XiService();
  TCustomXi::VerifierArticleExiste(t, ADest, false);
  const TypeService d = t->Article(ADest);
  TXiRelationDevoirService* tr = B->XiRelationDevoirService();
  IPtr<IServiceDevoir> LDevoirs = ServiceRequis<IServiceDevoir>(B);
  IPtr<IServiceRelationDevoirService> LRelations = ServiceRequis<IServiceRelationDevoirService>(B);
  for (uint32_t v : B->XiDevoir()->DevoirsDuService(ASource)) {
    if (APeriodesOuvertes && DevoirDansPeriodeClose(B, v)) continue;
    if (!EstPartie(d)) LDevoirs->ModifierService(v, ADest, false);
    for (uint32_t r : tr->RelationsDuDevoir(v)) {
      if (d.NumeroGroupe == 0) {
        LRelations->ModifierService(r, ADest);
      } else if (d.NumeroClasse == 0) {
        const uint32_t c = t->GetNumeroClasse(tr->Article(r).NumeroService);
        const uint32_t p = t->ChercherService(d.GenreService, d.NumeroMatiere, c, d.NumeroGroupe,
                                              d.NumeroProfesseur);
        if (p != 0 && t->ServiceDIdent(t->Article(p).IdentServicePere) == ADest)
          LRelations->ModifierService(r, p);
      }
    }
  }
}

// The service itself, or the sons of a service without class.
std::vector<uint32_t> EnsembleDeCopie(TBaseXiSco* B, uint32_t AService) {
  if (B->XiService()->GetNumeroClasse(AService) != 0) return {AService};
  return Fils(B, AService);
}

void CopierAppreciations(TBaseXiSco* B, uint32_t ASource, uint32_t ADest) {
  TXiService* t = B->XiService();
  TXiAppreciation* ta = B->XiAppreciation();
  TXiPeriodeNotation* tp = B->XiPeriodeNotation();
  TRequetesEleve* q = B->RequetesEleve();
  const std::vector<uint32_t> LDest = EnsembleDeCopie(B, ADest);
  IPtr<IServiceAppreciation> LService = ServiceRequis<IServiceAppreciation>(B);
  for (uint32_t s : EnsembleDeCopie(B, ASource))
    for (uint32_t n : ta->AppreciationsDeService(s)) {
      const TypeAppreciation a = ta->Article(n);
      const TDateTime LDebut = tp->ArticleExiste(a.NumeroPeriodeNotation)
                                   ? tp->GetDateDebut(a.NumeroPeriodeNotation)
                                   : TDateTime();
      for (uint32_t d : LDest) {
        const TypeService& r = t->Article(d);
        if (r.NumeroClasse != a.NumeroClasse ||
            ta->ChercherAppreciation(a.NumeroEleve, a.NumeroClasse, d, a.NumeroPeriodeNotation,
                                     a.Rang) != 0)
          continue;
        if (LDebut != 0 && (!q->EstEleveDansClasseALaDate(a.NumeroEleve, r.NumeroClasse, LDebut) ||
                            (r.NumeroGroupe != 0 &&
                             !q->EstEleveDansGroupeALaDate(a.NumeroEleve, r.NumeroGroupe, LDebut))))
          continue;
        uint32_t x = 0;
        LService->Creer(a.NumeroEleve, a.NumeroClasse, d, a.Rang, a.NumeroPeriodeNotation,
                        a.Intitule, x);
      }
    }
}

std::vector<uint32_t> CorrespondancesLivret(TBaseXiSco* B, uint32_t AService) {
  TXiService* t = B->XiService();
  TXiCorrespondanceLivretScolaire* tc = B->XiCorrespondanceLivretScolaire();
  const TypeService& R = t->Article(AService);
  if (!EstPartie(R)) return tc->ListerCorrespondancesDuService(AService);
  const uint32_t G = t->ServiceDIdent(R.IdentServicePere);
  if (G == 0 || G == AService) return {};
  std::vector<uint32_t> r;
  for (uint32_t c : tc->ListerCorrespondancesDuService(G))
    if (B->RequetesEleve()->EstEleveDansClasse(tc->GetNumeroEleve(c), R.NumeroClasse, 0, KToujours,
                                               false))
      r.push_back(c);
  return r;
}

// --- Meta-subject relations.

// The relations of a meta-subject and level nothing teaches any more: the
// teacher's when none of his services is of them, the level's when no
// subject service is.
void OterRelationsMetaMatiere(TBaseXiSco* B, uint32_t AMeta, uint32_t ANiveau,
                              uint32_t AProfesseur) {
  if (AMeta == 0 || ANiveau == 0) return;
  TRequetesServiceNotation* q = B->RequetesServiceNotation();
  if (AProfesseur != 0 && !q->ProfesseurEnseigneMetaMatiereDansNiveau(AProfesseur, AMeta, ANiveau))
    if (const uint32_t r =
            B->XiRelationProfMetaMatiere()->ChercherRelation(AMeta, ANiveau, AProfesseur);
        r != 0)
      ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Supprimer(r);
  if (q->ListerServicesDeMetaMatiereDuNiveau(ANiveau, AMeta).empty())
    if (const uint32_t r = B->XiRelationNiveauMetaMatiere()->ChercherRelation(AMeta, ANiveau);
        r != 0)
      ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->Supprimer(r);
}

// The meta-subject of a record's subject; 0 when none.
uint32_t MetaMatiereDe(TBaseXiSco* B, const TypeService& R) {
  const uint32_t m = B->XiService()->GetNumeroMatiereDuServiceEnreg(R);
  return B->XiMatiere()->ArticleExiste(m) ? B->XiMatiere()->GetNumeroMetaMatiere(m) : 0;
}

void RelationsApresReaffectation(TBaseXiSco* B, uint32_t N, const TypeService& AAncien) {
  TXiService* t = B->XiService();
  const TypeService R = t->Article(N);
  const uint32_t M = t->GetNumeroMetaMatiere(N);
  TXiClasse* tc = B->XiClasse();
  const uint32_t LNiveau = R.NumeroClasse != 0 ? tc->GetNumeroNiveau(R.NumeroClasse) : 0;
  if (M != 0 && LNiveau != 0) {
    if (B->XiRelationNiveauMetaMatiere()->ChercherRelation(M, LNiveau) == 0) {
      uint32_t x = 0;
      ServiceRequis<IServiceRelationNiveauMetaMatiere>(B)->AffecterNiveauALaMetaMatiere(LNiveau, M,
                                                                                        x);
    }
    if (R.NumeroProfesseur != 0 &&
        B->XiRelationProfMetaMatiere()->ChercherRelation(M, LNiveau, R.NumeroProfesseur) == 0) {
      uint32_t x = 0;
      ServiceRequis<IServiceRelationProfMetaMatiere>(B)->Creer(R.NumeroProfesseur, M, LNiveau, x);
    }
  }
  const uint32_t LAncienNiveau =
      tc->ArticleExiste(AAncien.NumeroClasse) ? tc->GetNumeroNiveau(AAncien.NumeroClasse) : 0;
  OterRelationsMetaMatiere(B, MetaMatiereDe(B, AAncien), LAncienNiveau, AAncien.NumeroProfesseur);
}

// --- Deletion.

// The service of a sub-service's tests and appraisals: in co-teaching, the
// first other sub-service of the group of the same class, group and genre,
// the deleted one's teacher's first; otherwise its subject service.
uint32_t Heritier(TBaseXiSco* B, uint32_t N, const TypeService& R) {
  if (R.GenreService != GS_SousMatiere || EstPartie(R)) return 0;
  TXiService* t = B->XiService();
  const uint32_t F = t->ServiceDIdent(R.IdentServicePere);
  if (F == 0 || F == N) return 0;
  if (!t->Article(F).EstEnCoEnseignement) return F;
  std::vector<uint32_t> LCandidats;
  for (uint32_t s : Fils(B, F)) {
    const TypeService& x = t->Article(s);
    if (s != N && x.GenreService == R.GenreService && x.NumeroClasse == R.NumeroClasse &&
        x.NumeroGroupe == R.NumeroGroupe)
      LCandidats.push_back(s);
  }
  for (uint32_t s : LCandidats)
    if (t->GetNumeroProfesseur(s) == R.NumeroProfesseur) return s;
  return LCandidats.empty() ? 0 : LCandidats.front();
}

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiService* t = B->XiService();
  const uint32_t N = a.Numero;
  const TypeService R = t->Article(N);
  IPtr<IServiceService> S = ServiceRequis<IServiceService>(B);

  if (const uint32_t h = Heritier(B, N, R); h != 0) {
    DeplacerDevoirs(B, N, h, false);
    CopierAppreciations(B, N, h);
  }
  if (const std::vector<uint32_t> f = Fils(B, N); !f.empty())
    S->SupprimerTableau(f, false, OOT_AnnulerSiErreur);
  if (R.GenreService == GS_Matiere && R.NumeroGroupe == 0)
    for (uint32_t s : t->ListerServicesRattaches(N))
      if (s != N) S->AffecterRattachement(s, 0);

  {
    IPtr<IServiceRelationDevoirService> p = ServiceRequis<IServiceRelationDevoirService>(B);
    for (uint32_t r : B->XiRelationDevoirService()->RelationsDuService(N)) p->Supprimer(r);
  }
  if (const std::vector<uint32_t> v = B->XiAppreciation()->AppreciationsDeService(N); !v.empty())
    ServiceRequis<IServiceAppreciation>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
  {
    IPtr<IServiceAppreciationAnnuelle> p = ServiceRequis<IServiceAppreciationAnnuelle>(B);
    for (uint32_t r : B->XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(N))
      p->Supprimer(r);
  }
  if (const std::vector<uint32_t> v = CorrespondancesLivret(B, N); !v.empty())
    ServiceRequis<IServiceCorrespondanceLivretScolaire>(B)->SupprimerTableau(v,
                                                                             OOT_AnnulerSiErreur);
  if (!EstPartie(R))
    if (const std::vector<uint32_t> v = B->XiDevoir()->DevoirsDuService(N); !v.empty())
      ServiceRequis<IServiceDevoir>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
  {
    IPtr<IServiceRelationPeriodeNotationService> p =
        ServiceRequis<IServiceRelationPeriodeNotationService>(B);
    for (uint32_t r : B->XiRelationPeriodeNotationService()->ListerRelationsDuService(N))
      p->Supprimer(r);
  }
  if (const std::vector<uint32_t> v = B->XiEvaluation()->ListerEvaluationsDuService(N); !v.empty())
    ServiceRequis<IServiceEvaluation>(B)->SupprimerTableau(v, OOT_AnnulerSiErreur);
  if (const std::vector<uint32_t> v =
          B->XiRelationElevePilierDeCompetence()->ListerRelationsDuService(N);
      !v.empty())
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)->SupprimerTableau(
        v, true, OOT_AnnulerSiErreur);
  // The pupils' meta-subject relations name the service too: they keep
  // their record without it, so that the table's reference never refuses.
  if (const std::vector<uint32_t> v =
          ArticlesDontChampVaut(B->XiRelationMetaMatiereEleve(), u"NumeroService", N);
      !v.empty()) {
    IPtr<IServiceRelationMetaMatiereEleve> p = ServiceRequis<IServiceRelationMetaMatiereEleve>(B);
    for (uint32_t r : v) p->ModifierService(r, 0);
  }
}

// After a sub-service went: the father's co-teaching follows the teachers
// of its remaining sub-services when none of them is the deleted one's.
void CoEnseignementApresSuppression(TBaseXiSco* B, const TypeService& R) {
  if (R.GenreService != GS_SousMatiere || EstPartie(R)) return;
  TXiService* t = B->XiService();
  const uint32_t F = t->ServiceDIdent(R.IdentServicePere);
  if (F == 0 || !t->Article(F).EstEnCoEnseignement) return;
  TypeEnsembleCardinal LRestants;
  for (uint32_t s : SousServices(B, F)) LRestants.Add(t->GetNumeroProfesseur(s));
  if (LRestants.Contains(R.NumeroProfesseur)) return;
  IPtr<IServiceService> S = ServiceRequis<IServiceService>(B);
  if (LRestants.Count() < 2) {
    S->ModifierStatutCoEnseignement(F, false);
  } else if (!LRestants.Contains(t->GetNumeroProfesseur(F))) {
    S->ModifierStatutCoEnseignement(F, true);
    S->ModifierProfesseurResponsable(F, LRestants.GetItems().front());
  }
}

void ApresSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeService& R = *static_cast<const TypeService*>(a.Enregistrement);
  // The record gone, the queries no longer count it.
  const uint32_t M = MetaMatiereDe(B, R);
  TypeEnsembleCardinal LNiveaux;
  if (R.NumeroClasse != 0) {
    LNiveaux.Add(B->XiClasse()->GetNumeroNiveau(R.NumeroClasse));
  } else if (R.NumeroGroupe != 0) {
    for (uint32_t c : B->XiRelationGroupeComposante()->EnsembleClassesDuGroupe(R.NumeroGroupe))
      LNiveaux.Add(B->XiClasse()->GetNumeroNiveau(c));
  }
  for (uint32_t LNiveau : LNiveaux.GetItems())
    OterRelationsMetaMatiere(B, M, LNiveau, R.NumeroProfesseur);

  CoEnseignementApresSuppression(B, R);

  if (Parametre<bool>(a, u"AAutoriserSuppressionGroupe") &&
      TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(B, R, true))
    ServiceRequis<IServiceGroupe>(B)->SupprimerLeNomDuGroupe(R.NumeroGroupe, {});
}

}  // namespace service_service
}  // namespace tessaron
