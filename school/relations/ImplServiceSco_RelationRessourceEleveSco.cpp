// The service of the pupils' dated memberships of classes, class parts and
// groups: a row created from its keys and dates, a whole row written in
// place (its Ident kept), a row destroyed, an array of them. The dates are
// stored as given; their order and overlaps are the verifiers' concern. A
// change of a class-part row, before or after it, resets the pupils' caches,
// which read those rows, now and at the end of the transaction (a rollback
// brings the old rows back). No transaction of its own: the writes belong
// to the caller's.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/relations/CachesElevesTransaction.h"

namespace tessaron {

namespace relation_ressource_eleve {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationRessourceEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;

bool EstPartie(const TypeRelationRessourceEleve* r) {
  return r && r->GenreRessource == TypeGenreRessource::PartieDivision;
}

// A write of a class-part row (the record as it was, for a deletion).
void ViderCacheSiPartie(TAppelDeclare& AAppel) {
  if (EstPartie(static_cast<const TypeRelationRessourceEleve*>(AAppel.Enregistrement)))
    ReinitialiserCachesElevesJusquAFinTransaction(AAppel.Base);
}

// A row rewritten: a class part before or after (a membership moved from a
// class part to a class changes the parts' pupils too).
void ViderCacheSiPartieAvantOuApres(TAppelDeclare& AAppel) {
  const auto* LNouveau = static_cast<const TypeRelationRessourceEleve*>(AAppel.Enregistrement);
  if (EstPartie(LNouveau) ||
      EstPartie(&AAppel.Base->XiRelationRessourceEleve()->Article(AAppel.Numero)))
    ReinitialiserCachesElevesJusquAFinTransaction(AAppel.Base);
}

}  // namespace relation_ressource_eleve

const TDeclarationService& DeclarationServiceRelationRessourceEleveSco() {
  using enum TypeOperationDeclaree;
  using namespace relation_ressource_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRessourceEleveSco",
      .Interface = IServiceRelationRessourceEleveSco::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerAvecDates",
                      .Genre = Creation,
                      .Apres = &ViderCacheSiPartie},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .Avant = &ViderCacheSiPartieAvantOuApres},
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
