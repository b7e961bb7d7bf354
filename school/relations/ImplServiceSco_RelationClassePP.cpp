// The main teachers of a class: a link created, arrays of them created
// from a class's teachers or a teacher's classes (successes counted), the
// deletions, and the replacement of a class's main teachers, each of the
// last two in a level of its own, failures skipped. Rights are checked at
// dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_classe_pp {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationClassePP();
}
TXiClientServeur_* Classes(TBaseXiSco* b) {
  return b->XiClasse();
}
TXiClientServeur_* Professeurs(TBaseXiSco* b) {
  return b->XiProfesseur();
}

class TPropresRelationClassePP : public TObjetInterfacable,
                                 public TNonApplicable_IServiceRelationClassePP {
 public:
  TS_CLASSE(TPropresRelationClassePP, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClassePP)
  explicit TPropresRelationClassePP(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> CreerTableauAvecProfesseurs(uint32_t ANumeroClasse,
                                              std::span<const uint32_t> ATableauProfesseurs,
                                              const TypeOptionOperationTableau& AOption) override {
    TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, false);
    IPtr<IServiceRelationClassePP> s = Service();
    return ExecuterSurTableauEnNiveaux(FBase, CreerResultatCreationTableauPartielle(0),
                                       FBase->XiProfesseur(), ATableauProfesseurs, AOption,
                                       [&](uint32_t p) {
                                         uint32_t n = 0;
                                         s->Creer(ANumeroClasse, p, n);
                                       });
  }

  IPtr<IResultat> CreerTableauAvecClasses(uint32_t ANumeroProfesseur,
                                          std::span<const uint32_t> ATableauClasses,
                                          const TypeOptionOperationTableau& AOption) override {
    TCustomXi::VerifierArticleExiste(FBase->XiProfesseur(), ANumeroProfesseur, false);
    IPtr<IServiceRelationClassePP> s = Service();
    return ExecuterSurTableauEnNiveaux(FBase, CreerResultatCreationTableauPartielle(0),
                                       FBase->XiClasse(), ATableauClasses, AOption,
                                       [&](uint32_t k) {
                                         uint32_t n = 0;
                                         s->Creer(k, ANumeroProfesseur, n);
                                       });
  }

  void SupprimerPPxDeClasse(uint32_t ANumeroClasse) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    const std::vector<uint32_t> l =
        FBase->XiRelationClassePP()->ListerRelationsDeClasse(ANumeroClasse);
    Service()->SupprimerTableau(l, OOT_ContinuerSiErreur);
    LPortee.Valider();
  }

  void SubstituerPPxDeClasseAvecProfesseurs(
      uint32_t ANumeroClasse, std::span<const uint32_t> ATableauProfesseurs) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceRelationClassePP> s = Service();
    s->SupprimerPPxDeClasse(ANumeroClasse);
    s->CreerTableauAvecProfesseurs(ANumeroClasse, ATableauProfesseurs, OOT_ContinuerSiErreur);
    LPortee.Valider();
  }

 private:
  IPtr<IServiceRelationClassePP> Service() const {
    return ServiceRequis<IServiceRelationClassePP>(FBase);
  }

  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationClassePP>(ABase));
}

}  // namespace relation_classe_pp

const TDeclarationService& DeclarationServiceRelationClassePP() {
  using enum TypeOperationDeclaree;
  using namespace relation_classe_pp;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClassePP",
      .Interface = IServiceRelationClassePP::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"Creer", u"ANumeroProfesseur", &Professeurs},
                {u"CreerTableauAvecProfesseurs", u"ANumeroClasse", &Classes},
                {u"CreerTableauAvecProfesseurs", u"ATableauProfesseurs.Elements", &Professeurs},
                {u"CreerTableauAvecClasses", u"ANumeroProfesseur", &Professeurs},
                {u"CreerTableauAvecClasses", u"ATableauClasses.Elements", &Classes},
                {u"SupprimerPPxDeClasse", u"ANumeroClasse", &Classes},
                {u"SubstituerPPxDeClasseAvecProfesseurs", u"ANumeroClasse", &Classes},
                {u"SubstituerPPxDeClasseAvecProfesseurs", u"ATableauProfesseurs.Elements",
                 &Professeurs}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClassePP);

}  // namespace tessaron
