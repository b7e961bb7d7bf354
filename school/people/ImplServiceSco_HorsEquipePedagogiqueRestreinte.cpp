// The restricted pedagogical team exceptions of a base
// (IServiceHorsEquipePedagogiqueRestreinte): a class's restricted team is
// its pedagogical team (the teaching-team query) less the teachers with a
// record (teacher, class, not a substitute), plus those with a record
// (teacher, class, substitute). AffecterPourClasse rebuilds a class's
// records from the elected teachers in one level, so a refused creation
// leaves the old records; Purger deletes, class by class but the default
// one, the records whose teacher has left the team. Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"

namespace tessaron {

namespace service_hors_equipe {

constexpr auto& HorsEquipe = TableSco<&TBaseXiSco::XiHorsEquipePedagogiqueRestreinte>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;

std::set<uint32_t> Equipe(TBaseXiSco* B, uint32_t AClasse) {
  const TypeEnsembleCardinal e =
      B->RequetesEquipePedagogique()->EnsembleEquipePedagogiqueDeLaClasse(
          AClasse, TypeStatutsCours{TypeStatutCours::EnseignementNormal}, false, false, false);
  std::set<uint32_t> r;
  for (int32_t i = 0; i < e.Count(); ++i) r.insert(e[i]);
  return r;
}

class TMethodesHorsEquipe : public TObjetInterfacable,
                            public TNonApplicable_IServiceHorsEquipePedagogiqueRestreinte {
 public:
  TS_CLASSE(TMethodesHorsEquipe, TObjetInterfacable)
  TS_INTERFACES(IServiceHorsEquipePedagogiqueRestreinte)
  explicit TMethodesHorsEquipe(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void Purger() override {
    TXiHorsEquipePedagogiqueRestreinte* t = FBase->XiHorsEquipePedagogiqueRestreinte();
    TXiClasse* c = FBase->XiClasse();
    std::vector<uint32_t> LClasses;
    for (uint32_t k : *c)
      if (k != c->NumeroClasseVide()) LClasses.push_back(k);
    std::sort(LClasses.begin(), LClasses.end());
    for (uint32_t k : LClasses) {
      const std::set<uint32_t> LEquipe = Equipe(FBase, k);
      std::vector<uint32_t> LHors;
      for (uint32_t n : t->ListerHorsEquipeDeClasse(k))
        if (!LEquipe.contains(t->Article(n).NumeroProfesseur)) LHors.push_back(n);
      if (!LHors.empty()) Service()->SupprimerTableau(LHors, OOT_ContinuerSiErreur);
    }
  }

  void AffecterPourClasse(uint32_t AClasse, std::span<const uint32_t> AProfsElus) override {
    TCustomXi::VerifierArticleExiste(FBase->XiClasse(), AClasse, false);
    for (uint32_t p : AProfsElus) TCustomXi::VerifierArticleExiste(FBase->XiProfesseur(), p, false);
    TXiHorsEquipePedagogiqueRestreinte* t = FBase->XiHorsEquipePedagogiqueRestreinte();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    if (const std::vector<uint32_t> LAnciens = t->ListerHorsEquipeDeClasse(AClasse);
        !LAnciens.empty())
      Service()->SupprimerTableau(LAnciens, OOT_ContinuerSiErreur);
    const std::set<uint32_t> LEquipe = Equipe(FBase, AClasse);
    const std::set<uint32_t> LElus(AProfsElus.begin(), AProfsElus.end());
    std::set<uint32_t> LExceptions;
    std::set_symmetric_difference(LEquipe.begin(), LEquipe.end(), LElus.begin(), LElus.end(),
                                  std::inserter(LExceptions, LExceptions.end()));
    for (uint32_t p : LExceptions) {
      uint32_t n = 0;
      Service()->Creer(p, AClasse, LElus.contains(p), n);
    }
    LPortee.Valider();
  }

 private:
  IPtr<IServiceHorsEquipePedagogiqueRestreinte> Service() {
    return ServiceRequis<IServiceHorsEquipePedagogiqueRestreinte>(FBase);
  }
  TBaseXiSco* FBase;
};

}  // namespace service_hors_equipe

const TDeclarationService& DeclarationServiceHorsEquipePedagogiqueRestreinte() {
  using enum TypeOperationDeclaree;
  using namespace service_hors_equipe;
  static const TDeclarationService d{
      .Nom = u"TServiceHorsEquipePedagogiqueRestreinte",
      .Interface = IServiceHorsEquipePedagogiqueRestreinte::IID,
      .Table = &HorsEquipe,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer", .Parametre = u"ANumeroProfesseur", .Table = &Professeurs},
                {.Methode = u"Creer", .Parametre = u"ANumeroClasse", .Table = &Classes},
                {.Methode = u"AffecterPourClasse",
                 .Parametre = u"ANumeroClasse",
                 .Table = &Classes},
                {.Methode = u"AffecterPourClasse",
                 .Parametre = u"AProfsElus.Elements",
                 .Table = &Professeurs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return IPtr<IInterface>(Nouveau<TMethodesHorsEquipe>(b));
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceHorsEquipePedagogiqueRestreinte);

}  // namespace tessaron
