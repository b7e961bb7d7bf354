// The disciplines and service quotas of the teacher service: a teacher's
// disciplines, each with the hours it brings (its apport), their sum the
// service quota as long as the two agree, and the quota given
// (QuotiteServiceRendu) never above the service quota; the preferred
// subject, which the teacher then teaches. Durations are
// compared through their comparer, never as floating values. A discipline
// taken from a teacher gives back the forecast lines proposed to him for
// it through the forecast's service. Each hook runs in its operation's level;
// main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/people/HooksProfesseur.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"
#include "valeurs/Duree.h"

namespace tessaron::service_professeur {

namespace {

TXiRelationProfesseurDiscipline* RelationsDisciplines(TBaseXiSco* B) {
  return B->XiRelationProfesseurDiscipline();
}

std::vector<uint32_t> RelationsDe(TBaseXiSco* B, uint32_t AProfesseur) {
  return ArticlesDontChampVaut(RelationsDisciplines(B), u"NumeroProfesseur", AProfesseur);
}

TypeDuree SommeDesApports(TBaseXiSco* B, uint32_t AProfesseur) {
  TypeDuree s;
  for (uint32_t r : RelationsDe(B, AProfesseur))
    s = s + RelationsDisciplines(B)->Article(r).ApportHoraire;
  return s;
}

// The relation of (teacher, discipline): "Article inexistant" when the
// teacher does not teach it.
uint32_t RelationExistante(TBaseXiSco* B, uint32_t AProfesseur, uint32_t ADiscipline) {
  const uint32_t r = RelationsDisciplines(B)->ChercherRelation(AProfesseur, ADiscipline);
  TCustomXi::VerifierArticleExiste(RelationsDisciplines(B), r, false);
  return r;
}

void FixerApport(TBaseXiSco* B, uint32_t AProfesseur, uint32_t ADiscipline, TypeDuree AApport) {
  const uint32_t n = RelationExistante(B, AProfesseur, ADiscipline);
  TypeRelationProfesseurDiscipline r = RelationsDisciplines(B)->Article(n);
  r.ApportHoraire = AApport;
  RelationsDisciplines(B)->Modifier(n, r);
}

uint32_t CreerRelation(TBaseXiSco* B, uint32_t AProfesseur, uint32_t ADiscipline,
                       TypeDuree AApport) {
  TypeRelationProfesseurDiscipline r;
  RelationsDisciplines(B)->ValeursParDefaut(r);
  r.NumeroProfesseur = AProfesseur;
  r.NumeroDiscipline = ADiscipline;
  r.ApportHoraire = AApport;
  return RelationsDisciplines(B)->CreerArticle(r);
}

bool EstDiscipline(TBaseXiSco* B, uint32_t ADiscipline) {
  return ADiscipline != 0 && B->XiDiscipline()->ArticleExiste(ADiscipline);
}

template <class T>
std::span<const T> TableauDeLAppel(TAppelDeclare& a, const char16_t* ANom) {
  return SpanDeTableauOuvert<const T>(a.Parametre(ANom));
}

void RefuserLongueursDifferentes(size_t ADisciplines, size_t AApports) {
  if (ADisciplines != AApports) LeverModificationImpossible();
}

// The forecast lines proposed to the teacher for the discipline go back to
// not attributed, without cause, wished or proposed teacher, through the
// forecast's service.
void LibererServicesPrevisionnels(TBaseXiSco* B, uint32_t AProfesseur, uint32_t ADiscipline) {
  TXiProfesseurPrevisionnel* t = B->XiProfesseurPrevisionnel();
  std::vector<uint32_t> l;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeProfesseurPrevisionnel& p = t->Article(n);
    if (p.NumeroProfPropose == AProfesseur && p.NumeroDiscipline == ADiscipline &&
        p.ProfDeLaDiscipline)
      l.push_back(n);
  }
  if (!l.empty())
    ServiceRequis<IServiceProfesseurPrevisionnel>(B)->ModifierEtatServiceEtProfsTableau(
        l, NonAttribue, ceInconnu, 0, 0, OOT_AnnulerSiErreur);
}

}  // namespace

void FixerQuotiteService(TBaseXiSco* B, uint32_t AProfesseur, TypeDuree AQuotite) {
  TServiceBase::ControlerArticleModifiable(B->XiProfesseur(), AProfesseur);
  TypeProfesseur p = B->XiProfesseur()->Article(AProfesseur);
  p.QuotiteService = AQuotite;
  if (p.QuotiteServiceRendu > p.QuotiteService) p.QuotiteServiceRendu = p.QuotiteService;
  B->XiProfesseur()->Modifier(AProfesseur, p);
}

void PlafonnerQuotiteRendue(TAppelDeclare& a) {
  TypeProfesseur& p = *static_cast<TypeProfesseur*>(a.Enregistrement);
  if (p.QuotiteServiceRendu > p.QuotiteService) p.QuotiteServiceRendu = p.QuotiteService;
}

// The only discipline's apport follows a new quota.
void ModifierQuotiteService(TAppelDeclare& a) {
  const TypeDuree v = Valeur<TypeDuree>(a, u"AQuotiteService");
  const std::vector<uint32_t> l = RelationsDe(a.Base, a.Numero);
  if (l.size() == 1) {
    TypeRelationProfesseurDiscipline r = RelationsDisciplines(a.Base)->Article(l[0]);
    r.ApportHoraire = v;
    RelationsDisciplines(a.Base)->Modifier(l[0], r);
  }
  FixerQuotiteService(a.Base, a.Numero, v);
}

void AjouterDiscipline(TAppelDeclare& a) {
  Valeur<uint32_t>(a, u"ANumeroCree") =
      CreerRelation(a.Base, a.Numero, Valeur<uint32_t>(a, u"ANumeroDiscipline"),
                    Valeur<TypeDuree>(a, u"AApportHoraire"));
}

// A number that designates no discipline is skipped; the quotas stay.
void AjouterDisciplines(TAppelDeclare& a) {
  const auto d = TableauDeLAppel<uint32_t>(a, u"ANumerosDisciplines");
  const auto h = TableauDeLAppel<TypeDuree>(a, u"AApportsHoraires");
  RefuserLongueursDifferentes(d.size(), h.size());
  for (size_t i = 0; i < d.size(); ++i)
    if (EstDiscipline(a.Base, d[i])) CreerRelation(a.Base, a.Numero, d[i], h[i]);
}

// The quota follows the apports when it equals their sum, or when the
// teacher has none: noted before the apport changes.
void ModifierApportHoraireDiscipline(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const bool LSuit = RelationsDe(B, a.Numero).empty() ||
                     SommeDesApports(B, a.Numero) == ProfesseurLu(a).QuotiteService;
  FixerApport(B, a.Numero, Valeur<uint32_t>(a, u"ANumeroDiscipline"),
              Valeur<TypeDuree>(a, u"AApportHoraire"));
  if (LSuit) FixerQuotiteService(B, a.Numero, SommeDesApports(B, a.Numero));
}

void OterUneDiscipline(TBaseXiSco* B, uint32_t AProfesseur, uint32_t ADiscipline) {
  TCustomXi::VerifierArticleExiste(B->XiDiscipline(), ADiscipline, false);
  const uint32_t r = RelationsDisciplines(B)->ChercherRelation(AProfesseur, ADiscipline);
  if (r == 0) throw EResultat(Nouveau<TResultatBaseSuppressionImpossible>());
  RelationsDisciplines(B)->Supprimer(r);
  LibererServicesPrevisionnels(B, AProfesseur, ADiscipline);
}

void OterDiscipline(TAppelDeclare& a) {
  OterUneDiscipline(a.Base, a.Numero, Valeur<uint32_t>(a, u"ANumeroDiscipline"));
}

IPtr<IResultat> OterDisciplines(TBaseXiSco* B, uint32_t AProfesseur,
                                std::span<const uint32_t> ADisciplines,
                                TypeOptionOperationTableau AOption) {
  TCustomXi::VerifierArticleExiste(B->XiProfesseur(), AProfesseur, false);
  if (ADisciplines.empty()) return nullptr;
  return ExecuterSurTableauEnNiveaux(B, CreerResultatSuppressionTableauPartielle(0),
                                     B->XiDiscipline(), ADisciplines, AOption,
                                     [&](uint32_t d) { OterUneDiscipline(B, AProfesseur, d); });
}

// The given disciplines become the teacher's whole list: those he loses
// first, then the new ones made and the kept ones given their apport; the
// quota then their sum when asked.
void SubstituerDisciplines(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto d = TableauDeLAppel<uint32_t>(a, u"ANumerosDisciplines");
  const auto h = TableauDeLAppel<TypeDuree>(a, u"AApportsHoraires");
  RefuserLongueursDifferentes(d.size(), h.size());
  std::set<uint32_t> LActuelles;
  for (uint32_t r : RelationsDe(B, a.Numero))
    LActuelles.insert(RelationsDisciplines(B)->Article(r).NumeroDiscipline);
  const std::set<uint32_t> LDonnees(d.begin(), d.end());
  std::vector<uint32_t> LOtees;
  std::set_difference(LActuelles.begin(), LActuelles.end(), LDonnees.begin(), LDonnees.end(),
                      std::back_inserter(LOtees));
  if (!LOtees.empty()) OterDisciplines(B, a.Numero, LOtees, OOT_AnnulerSiErreur);
  for (size_t i = 0; i < d.size(); ++i) {
    if (!EstDiscipline(B, d[i])) continue;
    if (LActuelles.contains(d[i]))
      FixerApport(B, a.Numero, d[i], h[i]);
    else if (RelationsDisciplines(B)->ChercherRelation(a.Numero, d[i]) == 0)
      CreerRelation(B, a.Numero, d[i], h[i]);
  }
  if (Valeur<bool>(a, u"AMajQuotiteService"))
    FixerQuotiteService(B, a.Numero, SommeDesApports(B, a.Numero));
}

// The preferred subject, which the teacher then teaches: a subject he has
// no relation with gets one made by hand and principal; the empty subject
// stands for none and makes no relation. 0 is refused by the table.
void ModifierMatierePref(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t m = Valeur<uint32_t>(a, u"ANumeroMatiere");
  TypeProfesseur p = ProfesseurLu(a);
  p.NumeroMatierePref = m;
  EcrireProfesseur(a, p);
  if (m == B->XiMatiere()->NumeroMatiereVide() ||
      B->XiRelationProfMatiere()->ChercherRelation(a.Numero, m) != 0)
    return;
  const IPtr<IServiceRelationProfMatiere> s = ServiceRequis<IServiceRelationProfMatiere>(B);
  uint32_t LRelation = 0;
  s->Creer(a.Numero, m, true, LRelation);
  s->ModifierMatierePrincipale(LRelation, true);
}

}  // namespace tessaron::service_professeur
