// The service of the classes taking part in a meeting session. A class
// added with its meetings brought up to date has the meeting service
// refresh the class's meetings for the session (a failure there raises
// after the row was made: the enclosing level decides). The array form
// checks the session first, then links each class in a level of its own, so
// a failing class leaves neither its row nor a half-refreshed meeting; its
// result lists classes and counts successes.
#include <cstdint>
#include <span>

#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/structure/TableSco_Classe.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_classe_session_rencontre {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationClasseSessionRencontre>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Sessions = TableSco<&TBaseXiSco::XiSessionRencontre>;

void ActualiserRencontres(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationClasseSessionRencontre*>(a.Enregistrement);
  ServiceRequis<IServiceRencontreDirect>(a.Base)->ActualiserDeClassePourSession(r.NumeroClasse,
                                                                                r.NumeroSession);
}

class TMethodesRelationClasseSessionRencontre
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationClasseSessionRencontre {
 public:
  TS_CLASSE(TMethodesRelationClasseSessionRencontre, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClasseSessionRencontre)
  explicit TMethodesRelationClasseSessionRencontre(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> CreerTableauEtActualiserRencontres(
      std::span<const uint32_t> AClasses, uint32_t ANumeroSession,
      const TypeOptionOperationTableau& AOption) override {
    TCustomXi::VerifierArticleExiste(B->XiSessionRencontre(), ANumeroSession, false);
    IPtr<IServiceRelationClasseSessionRencontre> s =
        ServiceRequis<IServiceRelationClasseSessionRencontre>(B);
    return ExecuterSurTableauEnNiveaux(B, CreerResultatCreationTableauPartielle(0), B->XiClasse(),
                                       AClasses, AOption, [&](uint32_t k) {
                                         uint32_t LCree = 0;
                                         s->CreerEtActualiserRencontres(k, ANumeroSession, LCree);
                                       });
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_classe_session_rencontre

const TDeclarationService& DeclarationServiceRelationClasseSessionRencontre() {
  using enum TypeOperationDeclaree;
  using namespace relation_classe_session_rencontre;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationClasseSessionRencontre",
      .Interface = IServiceRelationClasseSessionRencontre::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"CreerEtActualiserRencontres",
                      .Genre = Creation,
                      .Apres = &ActualiserRencontres},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"Creer", u"ANumeroSession", &Sessions},
                {u"CreerEtActualiserRencontres", u"ANumeroClasse", &Classes},
                {u"CreerEtActualiserRencontres", u"ANumeroSession", &Sessions},
                {u"CreerTableauEtActualiserRencontres", u"AClasses.Elements", &Classes},
                {u"CreerTableauEtActualiserRencontres", u"ANumeroSession", &Sessions}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationClasseSessionRencontre>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationClasseSessionRencontre);

}  // namespace tessaron
