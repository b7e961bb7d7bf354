// The service of the pupils' dated memberships of classes, class parts and
// groups: a row created from its keys and dates, a whole row written in
// place (its Ident kept), a row destroyed, an array of them. The dates are
// stored as given; their order and overlaps are the verifiers' concern. A
// change of a class-part row drops the cache of linked parts, which reads
// those rows. No transaction of its own: the writes belong to the caller's.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace relation_ressource_eleve {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationRessourceEleve();
}
TXiClientServeur_* Eleves(TBaseXiSco* b) {
  return b->XiEleve();
}

// After a write of a class-part row (the record as it was, for a deletion).
void ViderCacheSiPartie(TAppelDeclare& AAppel) {
  const auto* r = static_cast<const TypeRelationRessourceEleve*>(AAppel.Enregistrement);
  if (r && r->GenreRessource == TypeGenreRessource::PartieDivision)
    AAppel.Base->RequetesEleve()->ViderCachePartiesLiees();
}

}  // namespace relation_ressource_eleve

const TDeclarationService& DeclarationServiceRelationRessourceEleveSco() {
  using enum TypeOperationDeclaree;
  using namespace relation_ressource_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRessourceEleveSco",
      .Interface = IServiceRelationRessourceEleveSco::IID,
      .Table = &Relations,
      .Operations =
          {{.Methode = u"CreerAvecDates", .Genre = Creation, .Apres = &ViderCacheSiPartie},
           {.Methode = u"Modifier", .Genre = ModificationSurModele, .Apres = &ViderCacheSiPartie},
           {.Methode = u"Detruire", .Genre = Suppression, .Avant = &ViderCacheSiPartie},
           {.Methode = u"DetruireTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &ViderCacheSiPartie}},
      .Liens = {{.Methode = u"CreerAvecDates", .Parametre = u"ANumeroEleve", .Table = &Eleves}},
      .LiensGenre = {{u"CreerAvecDates", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationRessourceEleveSco);

}  // namespace tessaron
