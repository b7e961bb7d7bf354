// The teacher-level relations (IServiceRelationProfNiveau): the frame's
// creations, setters and deletions, and a teacher's default relations, one
// per predefined level he is not linked to yet (the levels the level table
// protects), made by the teacher service's creation. The table refuses a second link of a pair and
// the empty teacher. Main thread only.
#include <cstdint>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace relation_prof_niveau {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationProfNiveau>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;

// The methods of no declared operation.
class TMethodesRelationProfNiveau : public TObjetInterfacable,
                                    public TNonApplicable_IServiceRelationProfNiveau {
 public:
  TS_CLASSE(TMethodesRelationProfNiveau, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationProfNiveau)
  explicit TMethodesRelationProfNiveau(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // In a level of its own; the levels in increasing number. A level the
  // table lets be modified is one of the school's own and takes no default
  // link.
  void CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) override {
    TCustomXi::VerifierArticleExiste(B->XiProfesseur(), ANumeroProfesseur, false);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    if (B->XiProfesseur()->EstProfesseurReel(ANumeroProfesseur))
      CreerLiensManquants(ANumeroProfesseur);
    LPortee.Valider();
  }

 private:
  void CreerLiensManquants(uint32_t AProfesseur) {
    TXiNiveau* n = B->XiNiveau();
    TXiRelationProfNiveau* r = B->XiRelationProfNiveau();
    IPtr<IServiceRelationProfNiveau> s = ServiceRequis<IServiceRelationProfNiveau>(B);
    for (uint32_t LNiveau : n->GetNumerosArticles()) {
      if (n->PeutModifier(LNiveau) || r->ChercherRelation(AProfesseur, LNiveau) != 0) continue;
      uint32_t LCree = 0;
      s->Creer(AProfesseur, LNiveau, TXiRelationProfNiveau::OrdreParDefaut(), false, LCree);
    }
  }

  TBaseXiSco* B;
};

}  // namespace relation_prof_niveau

const TDeclarationService& DeclarationServiceRelationProfNiveau() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_prof_niveau;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfNiveau",
      .Interface = IServiceRelationProfNiveau::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNombreMaxClasses", .Genre = Modification},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"ModifierCreationManuelle", .Genre = Modification},
                     {.Methode = u"ModifierCreationManuelleTableau",
                      .Genre = Modification,
                      .Champ = u"CreationManuelle",
                      .Tableau = true,
                      .SansSucces = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProf",
                 .Table = &Professeurs,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroNiveau",
                 .Table = &Niveaux,
                 .Controle = Existant},
                {.Methode = u"CreerDefautDuProfesseur",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationProfNiveau>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfNiveau);

}  // namespace tessaron
