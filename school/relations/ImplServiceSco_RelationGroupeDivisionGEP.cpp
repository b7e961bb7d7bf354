// The relations of national groups and divisions: creation from a record
// or from the kind and the numbers (a component's group, else the division
// standing for a class part), deletion and the array deletion (successes
// not counted). No transaction of its own: its writes belong to the
// caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"

namespace tessaron {

namespace relation_groupe_division_gep {

// A class part's row names the division it stands for.
void ChoisirGroupe(TAppelDeclare& a) {
  auto& r = *static_cast<TypeRelationGroupeDivisionGEP*>(a.Enregistrement);
  if (r.GenreRelationRessourceGEP != tgr_GroupeComposante)
    r.NumeroGroupe = Parametre<uint32_t>(a, u"ANumeroDivisionSiPasGroupe");
}

}  // namespace relation_groupe_division_gep

const TDeclarationService& DeclarationServiceRelationGroupeDivisionGEP() {
  using enum TypeOperationDeclaree;
  auto Divisions = &TableSco<&TBaseXiSco::XiDivisionGEP>;
  auto Groupes = &TableSco<&TBaseXiSco::XiGroupeGEP>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationGroupeDivisionGEP",
      .Interface = IServiceRelationGroupeDivisionGEP::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationGroupeDivisionGEP>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ParametresHorsChamps = {{u"ANumeroDivisionSiPasGroupe"}},
                      .Avant = &relation_groupe_division_gep::ChoisirGroupe},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroGroupe", Groupes},
                {u"Creer", u"ANumeroDivisionSiPasGroupe", Divisions},
                {u"Creer", u"ANumeroDivision", Divisions}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationGroupeDivisionGEP);

}  // namespace tessaron
