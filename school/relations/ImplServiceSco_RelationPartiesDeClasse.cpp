// The link records between class parts. A pair is linked by two records,
// (P, Q) and (Q, P), with the same flag: Creer writes the first and, asked,
// the reverse, in a level of its own, so that a pair already linked in the
// reverse order fails whole ("Cet article existe déjà"). Each change resets
// the pupils' cached class parts, and again when the transaction ends: a
// rolled-back link leaves no answer computed from it. Whether a
// link may exist is the links service's concern. Rights are checked at
// dispatch. Main thread only.
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/relations/CachesElevesTransaction.h"

namespace tessaron {

namespace relation_parties_de_classe {

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationPartiesDeClasse>;
constexpr auto& Parties = TableSco<&TBaseXiSco::XiPartieDeClasse>;

void ReinitialiserCaches(TAppelDeclare& a) {
  ReinitialiserCachesElevesJusquAFinTransaction(a.Base);
}

class TPropresRelationPartiesDeClasse : public TObjetInterfacable,
                                        public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TPropresRelationPartiesDeClasse, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  explicit TPropresRelationPartiesDeClasse(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
             bool ACreerLienInverse, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie1, false);
    TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie2, false);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServiceRelationPartiesDeClasse> s = ServiceRequis<IServiceRelationPartiesDeClasse>(FBase);
    TypeRelationPartiesDeClasse r;
    FBase->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = ANumeroPartie1;
    r.NumeroPartie2 = ANumeroPartie2;
    r.Obligatoire = AObligatoire;
    uint32_t LPremier = 0;
    s->CreerSurModele(r, LPremier);
    if (ACreerLienInverse) {
      uint32_t LInverse = 0;
      s->Creer(ANumeroPartie2, ANumeroPartie1, AObligatoire, false, LInverse);
    }
    LPortee.Valider();
    ANumeroCree = LPremier;
  }

 private:
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationPartiesDeClasse>(ABase));
}

}  // namespace relation_parties_de_classe

const TDeclarationService& DeclarationServiceRelationPartiesDeClasse() {
  using enum TypeOperationDeclaree;
  using namespace relation_parties_de_classe;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPartiesDeClasse",
      .Interface = IServiceRelationPartiesDeClasse::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Apres = &ReinitialiserCaches},
                     {.Methode = u"ModifierObligatoire",
                      .Genre = Modification,
                      .Apres = &ReinitialiserCaches},
                     {.Methode = u"ModifierObligatoireTableau",
                      .Genre = Modification,
                      .Champ = u"Obligatoire",
                      .Tableau = true,
                      .SansSucces = true,
                      .Apres = &ReinitialiserCaches},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Apres = &ReinitialiserCaches},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .Apres = &ReinitialiserCaches}},
      .Liens = {{u"Creer", u"ANumeroPartie1", &Parties}, {u"Creer", u"ANumeroPartie2", &Parties}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPartiesDeClasse);

}  // namespace tessaron
