// The disciplines service of a base (IServiceDiscipline), called by the
// clients, the imports and, through IServiceIntegriteDiscipline (local
// only), the server's own code. A deletion first detaches the discipline
// from every record that points to it, through each owner's service under
// OOT_AnnulerSiErreur, in the order of the steps below: the records get
// discipline 0, the teachers' lists lose it, the inspectors' relations to
// it are deleted (the inspectors stay). A service is called only when
// some record of its table points to the discipline; any refusal undoes
// the whole deletion. Deletions are an administrator's (checked at dispatch). Main
// thread only.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationInspecteurDiscipline.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_discipline {

constexpr auto& Disciplines = TableSco<&TBaseXiSco::XiDiscipline>;
constexpr auto& DisciplinesGEP = TableSco<&TBaseXiSco::XiDisciplineGEP>;

using V = std::vector<uint32_t>;

// One step of the detachment: the records of a table whose field holds
// the discipline, handed whole to their owner.
struct TEtapeDetachement {
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  const char16_t* Champ;
  std::function<void(TBaseXiSco*, const V&, uint32_t)> Detacher;
};

template <class I>
void AZero(TBaseXiSco* B, const V& l, uint32_t) {
  ServiceRequis<I>(B)->ModifierDisciplineTableau(l, 0, OOT_AnnulerSiErreur);
}

// The teachers of these relations, each once, lose the discipline.
void OterDesProfesseurs(TBaseXiSco* B, const V& ARelations, uint32_t D) {
  std::set<uint32_t> p;
  for (uint32_t r : ARelations)
    p.insert(B->XiRelationProfesseurDiscipline()->Article(r).NumeroProfesseur);
  ServiceRequis<IServiceProfesseur>(B)->OterDisciplineTableau(V(p.begin(), p.end()), D,
                                                              OOT_AnnulerSiErreur);
}

const std::vector<TEtapeDetachement>& Etapes() {
  using B = TBaseXiSco;
  static const std::vector<TEtapeDetachement> r = {
      {&TableSco<&B::XiRelationMatiereMEF>, u"NumeroDiscipline",
       &AZero<IServiceRelationMatiereMEF>},
      {&TableSco<&B::XiStructurePRV>, u"NumeroDiscipline", &AZero<IServiceStructurePRV>},
      {&TableSco<&B::XiServicePrevisionnel>, u"NumeroDiscipline",
       &AZero<IServiceServicePrevisionnel>},
      {&TableSco<&B::XiProfesseurPrevisionnel>, u"NumeroDiscipline",
       &AZero<IServiceProfesseurPrevisionnel>},
      {&TableSco<&B::XiMatiere>, u"NumeroDiscipline", &AZero<IServiceMatiere>},
      {&TableSco<&B::XiRelationProfesseurDiscipline>, u"NumeroDiscipline", &OterDesProfesseurs},
      {&TableSco<&B::XiProfesseur>, u"NumeroDisciplineRecrut",
       [](B* b, const V& l, uint32_t) {
         ServiceRequis<IServiceProfesseur>(b)->ModifierDisciplineRecrutTableau(l, 0,
                                                                               OOT_AnnulerSiErreur);
       }},
      {&TableSco<&B::XiStructureClassePrev>, u"NumeroDiscipline",
       &AZero<IServiceStructureClassePrev>},
      {&TableSco<&B::XiRelationDisciplineStructurePRV>, u"NumeroDiscipline",
       &AZero<IServiceRelationDisciplineStructurePRV>},
      {&TableSco<&B::XiRelationInspecteurDiscipline>, u"NumeroDiscipline",
       [](B* b, const V& l, uint32_t) {
         ServiceRequis<IServiceRelationInspecteurDiscipline>(b)->SupprimerTableau(
             l, OOT_AnnulerSiErreur);
       }},
  };
  return r;
}

void DetacherDiscipline(TAppelDeclare& a) {
  for (const TEtapeDetachement& e : Etapes())
    if (const V l = ArticlesDontChampVaut(e.Table(a.Base), e.Champ, a.Numero); !l.empty())
      e.Detacher(a.Base, l, a.Numero);
}

// Deletable by the table and used by no subject, teacher's discipline
// list nor inspector; the forecast, the PRV structures, the MEF relations
// and the recruitment field do not count.
bool EstSupprimable(TBaseXiSco* B, uint32_t D) {
  if (!B->XiDiscipline()->ArticleExiste(D) || !B->XiDiscipline()->PeutSupprimer(D)) return false;
  for (TXiClientServeur_* t :
       {static_cast<TXiClientServeur_*>(B->XiMatiere()),
        static_cast<TXiClientServeur_*>(B->XiRelationProfesseurDiscipline()),
        static_cast<TXiClientServeur_*>(B->XiRelationInspecteurDiscipline())})
    if (!ArticlesDontChampVaut(t, u"NumeroDiscipline", D).empty()) return false;
  return true;
}

class TMethodesDiscipline : public TObjetInterfacable, public TNonApplicable_IServiceDiscipline {
 public:
  TS_CLASSE(TMethodesDiscipline, TObjetInterfacable)
  TS_INTERFACES(IServiceDiscipline)
  explicit TMethodesDiscipline(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The unused disciplines deleted through SupprimerTableau (its policy
  // and result); nil when none is.
  IPtr<IResultat> SupprimerNonUtilisees(const TypeOptionOperationTableau& AOption) override {
    V l;
    for (uint32_t d : B->XiDiscipline()->GetNumerosArticles())
      if (EstSupprimable(B, d)) l.push_back(d);
    if (l.empty()) return nullptr;
    return ServiceRequis<IServiceDiscipline>(B)->SupprimerTableau(l, AOption);
  }

 private:
  TBaseXiSco* B;
};

class TIntegriteDiscipline : public TObjetInterfacable,
                             public TNonApplicable_IServiceIntegriteDiscipline {
 public:
  TS_CLASSE(TIntegriteDiscipline, TObjetInterfacable)
  TS_INTERFACES(IServiceIntegriteDiscipline)
  explicit TIntegriteDiscipline(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  bool EstSupprimable(uint32_t ANumeroDiscipline) override {
    return service_discipline::EstSupprimable(B, ANumeroDiscipline);
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_discipline

const TDeclarationService& DeclarationServiceDiscipline() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_discipline;
  static const TDeclarationService d{
      .Nom = u"TServiceDiscipline",
      .Interface = IServiceDiscipline::IID,
      .Table = &Disciplines,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"ModifierDisciplineGEP",
                      .Genre = Modification,
                      .Champ = u"NumeroDisciplineGEP"},
                     {.Methode = u"ModifierDisciplineGEPTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroDisciplineGEP",
                      .Tableau = true},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherDiscipline},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &DetacherDiscipline}},
      .Liens = {{.Methode = u"ModifierDisciplineGEP",
                 .Parametre = u"ANumeroDisciplineGEP",
                 .Table = &DisciplinesGEP,
                 .Controle = ZeroOuExistant},
                {.Methode = u"ModifierDisciplineGEPTableau",
                 .Parametre = u"ANumeroDisciplineGEP",
                 .Table = &DisciplinesGEP,
                 .Controle = ZeroOuExistant}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesDiscipline>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDiscipline);

// The integrity question, on a local proxy: no remote caller reaches it.
const TDeclarationService& DeclarationServiceIntegriteDiscipline() {
  using namespace service_discipline;
  static const TDeclarationService d{
      .Nom = u"TServiceIntegriteDiscipline",
      .Interface = IServiceIntegriteDiscipline::IID,
      .Table = &Disciplines,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TIntegriteDiscipline>(b);
      },
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceIntegriteDiscipline);

}  // namespace tessaron
