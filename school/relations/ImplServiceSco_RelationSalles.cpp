// The service of the room groups (IServiceRelationSalles). A room that
// joins a group loses its availabilities, through their service; one that
// leaves it receives a copy of the group's. The renumbering and the move to
// another group are written by hand over the frame's own operations, each
// link in a level of its own. Main thread only.
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_relation_salles {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationSalles>;

constexpr auto& Salles = TableSco<&TBaseXiSco::XiSalle>;

// The new member's own availabilities go: the group's apply.
void OterDisponibilites(TAppelDeclare& a) {
  const uint32_t LSalle = static_cast<const TypeRelationSalles*>(a.Enregistrement)->NumeroSalle;
  const std::vector<uint32_t> v = a.Base->XiDisponibilite()->ListerDisponibilitesDArticle(
      LSalle, TypeGenreArticleDispo::GA_Salle);
  if (!v.empty())
    ServiceRequis<IServiceDisponibilite>(a.Base)->SupprimerTableau(v, OOT_AnnulerSiErreur);
}

// The member leaving gets a copy of the group's, when it has some.
void CopierDisponibilites(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationSalles*>(a.Enregistrement);
  if (a.Base->XiDisponibilite()
          ->ListerDisponibilitesDArticle(r.NumeroGroupe, TypeGenreArticleDispo::GA_Salle)
          .empty())
    return;
  ServiceRequis<IServiceDisponibilite>(a.Base)->CopierArticle(
      TypeGenreArticleDispo::GA_Salle, r.NumeroGroupe, r.NumeroSalle, OOT_ContinuerSiErreur);
}

class TMethodesRelationSalles : public TObjetInterfacable,
                                public TNonApplicable_IServiceRelationSalles {
 public:
  TS_CLASSE(TMethodesRelationSalles, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationSalles)
  explicit TMethodesRelationSalles(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // A link that fails uses up no number.
  IPtr<IResultat> MiseAJourPrioriteTableau(std::span<const uint32_t> ALiens,
                                           const TypeOptionOperationTableau& AOption) override {
    uint32_t LPriorite = 1;
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiRelationSalles(), ALiens, AOption,
        [&](uint32_t n) {
          TypeRelationSalles r;
          B->XiRelationSalles()->LireExistant(n, r);
          if (r.PrioriteSalle != LPriorite)
            ServiceRequis<IServiceRelationSalles>(B)->ModifierPrioriteSalle(n, LPriorite);
          ++LPriorite;
        });
  }
  // A link that fails after its deletion has used up its number.
  IPtr<IResultat> RaccrochementGroupeTableau(std::span<const uint32_t> ALiens, uint32_t AGroupe,
                                             uint32_t APrioriteMax,
                                             const TypeOptionOperationTableau& AOption) override {
    return ExecuterSurTableauEnNiveaux(B, CreerResultatModificationTableauPartielle(0),
                                       B->XiRelationSalles(), ALiens, AOption, [&](uint32_t n) {
                                         TypeRelationSalles r;
                                         B->XiRelationSalles()->LireExistant(n, r);
                                         IPtr<IServiceRelationSalles> s =
                                             ServiceRequis<IServiceRelationSalles>(B);
                                         s->Supprimer(n);
                                         uint32_t LCree = 0;
                                         s->Creer(AGroupe, r.NumeroSalle, ++APrioriteMax, LCree);
                                       });
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_relation_salles

const TDeclarationService& DeclarationServiceRelationSalles() {
  using enum TypeOperationDeclaree;
  using namespace service_relation_salles;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSalles",
      .Interface = IServiceRelationSalles::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele, .Apres = &OterDisponibilites},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"APriorite", u"PrioriteSalle"}},
            .Apres = &OterDisponibilites},
           {.Methode = u"ModifierPrioriteSalle", .Genre = Modification},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &CopierDisponibilites},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &CopierDisponibilites}},
      .Liens = {{u"Creer", u"ANumeroGroupe", &Salles},
                {u"Creer", u"ANumeroSalle", &Salles},
                {u"RaccrochementGroupeTableau", u"ANumeroGroupe", &Salles}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationSalles>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSalles);

}  // namespace tessaron
