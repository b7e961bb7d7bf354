// The service of the observations in a person's list (a staff member, an
// inspector, a teacher or their archived forms, named by a kind and a
// number): creation from a record or its three values, one row per
// observation of an array in one level, deletion and the array deletion.
// The table refuses an observation twice in one list. A scalar operation
// takes part in the caller's transaction.
#include <cstdint>
#include <span>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationObservationIndividu.h"
#include "school/model/life/TableSco_Observation.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_observation_individu {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationObservationIndividu>;
constexpr auto& Observations = TableSco<&TBaseXiSco::XiObservation>;

class TMethodesRelationObservationIndividu
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationObservationIndividu {
 public:
  TS_CLASSE(TMethodesRelationObservationIndividu, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationObservationIndividu)
  explicit TMethodesRelationObservationIndividu(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> CreerTableau(const TypeGenreIndividuAuteur& AGenreIndividu,
                               uint32_t ANumeroIndividu, std::span<const uint32_t> AObservations,
                               const TypeOptionOperationTableau& AOption) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r =
        ExecuterSurTableau(CreerResultatCreationTableauPartielle(0), B->XiObservation(),
                           AObservations, AOption, [&](uint32_t o) {
                             TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
                             uint32_t LCree = 0;
                             ServiceRequis<IServiceRelationObservationIndividu>(B)->Creer(
                                 AGenreIndividu, ANumeroIndividu, o, LCree);
                             LElement.Valider();
                           });
    LPortee.Valider();
    return r;
  }

 private:
  TBaseXiSco* B;
};

}  // namespace relation_observation_individu

const TDeclarationService& DeclarationServiceRelationObservationIndividu() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_observation_individu;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationObservationIndividu",
      .Interface = IServiceRelationObservationIndividu::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationObservationIndividu",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroObservation", &Observations, Existant},
                {u"CreerTableau", u"AObservations.Elements", &Observations}},
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>},
                     {u"CreerTableau", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationObservationIndividu>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationObservationIndividu);

}  // namespace tessaron
