// The service of the staff's assignments to resources: creation, the move of
// a group link to another group (one or an array, the array's failures
// written to the exception journal), deletion (a default article refused),
// the array deletion, and the assignment that makes a staff member's
// resources of one kind exactly an array's. The table refuses a second link
// of one (staff member, kind, resource). Main thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {

namespace relation_personnel_ressource {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationPersonnelRessource>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& Groupes = TableSco<&TBaseXiSco::XiGroupe>;

// Nothing when the link is to that group already (before the kind is
// looked at); a link to anything but a group refused.
void ModifierGroupe(TAppelDeclare& a) {
  TXiRelationPersonnelRessource* t = a.Base->XiRelationPersonnelRessource();
  const uint32_t LGroupe = Parametre<uint32_t>(a, u"ANumeroGroupe");
  TypeRelationPersonnelRessource r;
  t->LireExistant(a.Numero, r);
  if (r.NumeroRessource == LGroupe) {
    a.Ignorer = true;
    return;
  }
  if (r.GenreRessource != TypeGenreRessource::Groupe) throw TExceptionMauvaisGenreDeRessource();
  r.NumeroRessource = LGroupe;
  t->Modifier(a.Numero, r);
}

class TMethodesRelationPersonnelRessource
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationPersonnelRessource {
 public:
  TS_CLASSE(TMethodesRelationPersonnelRessource, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPersonnelRessource)
  explicit TMethodesRelationPersonnelRessource(TBaseXiSco* ABase)
      : TObjetInterfacable(true), B(ABase) {}

  // The resources to add, then those to remove, each in increasing number
  // and a level of its own; the result lists resources, in their kind's
  // table.
  IPtr<IResultat> AffecterLesResourcesAuPersonnel(
      std::span<const uint32_t> ATableauRessources, const TypeGenreRessource& AGenreRessource,
      uint32_t ANumeroPersonnel, const TypeOptionOperationTableau& AOption) override {
    TXiRelationPersonnelRessource* t = B->XiRelationPersonnelRessource();
    const std::vector<uint32_t> LActuelles =
        t->EnsembleRessourcesDePersonnel(ANumeroPersonnel, AGenreRessource);
    std::vector<uint32_t> LVoulues(ATableauRessources.begin(), ATableauRessources.end());
    std::ranges::sort(LVoulues);
    LVoulues.erase(std::unique(LVoulues.begin(), LVoulues.end()), LVoulues.end());
    std::vector<uint32_t> LAAjouter, LAOter;
    std::ranges::set_difference(LVoulues, LActuelles, std::back_inserter(LAAjouter));
    std::ranges::set_difference(LActuelles, LVoulues, std::back_inserter(LAOter));
    std::vector<uint32_t> LElements = LAAjouter;
    LElements.insert(LElements.end(), LAOter.begin(), LAOter.end());
    IPtr<IServiceRelationPersonnelRessource> s =
        ServiceRequis<IServiceRelationPersonnelRessource>(B);
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), TableDuGenre(AGenreRessource), LElements,
        AOption, [&](uint32_t LRessource) {
          if (std::ranges::binary_search(LAAjouter, LRessource)) {
            uint32_t LCree = 0;
            s->Creer(ANumeroPersonnel, AGenreRessource, LRessource, LCree);
          } else {
            s->Supprimer(t->ChercherRelationPersonnelRessource(ANumeroPersonnel, AGenreRessource,
                                                               LRessource));
          }
        });
  }

 private:
  TXiClientServeur_* TableDuGenre(TypeGenreRessource AGenre) const {
    const std::vector<TXiClientServeur_*> v =
        B->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
    const size_t i = static_cast<size_t>(AGenre);
    return i < v.size() ? v[i] : nullptr;
  }

  TBaseXiSco* B;
};

}  // namespace relation_personnel_ressource

const TDeclarationService& DeclarationServiceRelationPersonnelRessource() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_personnel_ressource;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationPersonnelRessource",
      .Interface = IServiceRelationPersonnelRessource::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierGroupe",
                      .Genre = Modification,
                      .Remplacer = &ModifierGroupe},
                     // A procedure: the failures journalled by Ident.
                     {.Methode = u"ModifierGroupeTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansResultat = true,
                      .JournaliserEchecs = true,
                      .Remplacer = &ModifierGroupe},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroPersonnel", &Personnels, Existant},
                {u"AffecterLesResourcesAuPersonnel", u"ANumeroPersonnel", &Personnels},
                {u"ModifierGroupe", u"ANumeroGroupe", &Groupes, Existant},
                {u"ModifierGroupeTableau", u"ANumeroGroupe", &Groupes}},
      .LiensGenre = {{u"Creer", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>},
                     {u"AffecterLesResourcesAuPersonnel", u"ATableauRessources.Elements",
                      u"AGenreRessource", &InfoType<TypeGenreRessource>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationPersonnelRessource>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationPersonnelRessource);

}  // namespace tessaron
