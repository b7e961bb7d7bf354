// The service of the pupils' results on competence sub-items: creation
// from fields or from a list, neither checking its references, the setters
// and the deletions, each leaving a frozen result as it is without failure
// (VerrouResultatsCompetences.h). A creation takes today's lock date; the
// author a teacher's or staff member's connection writes is its own. Main
// thread only.
#include <span>

#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurDeclare.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/relations/VerrouResultatsCompetences.h"

namespace tessaron {

namespace relation_eleve_sous_item {

using TRes = TypeRelationEleveSousItem;

// Declares a service over one table and supplies the one method the declaration cannot express,
// the insertion of a list. Single creations go through a hook that completes the record before it
// is written, and the setters and deletions go through the lock hooks named in the declaration.
// The list insertion bypasses those hooks by writing to the table directly, so it sets the lock
// date and the author itself. A change to what a creation must fill in therefore has to be made in
// both places.
constexpr auto& Resultats = TableSco<&TBaseXiSco::XiRelationEleveSousItem>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& SousItems = TableSco<&TBaseXiSco::XiSousItem>;
constexpr auto& RelationsPilier = TableSco<&TBaseXiSco::XiRelationElevePilierDeCompetence>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// Runs before the row is written, so the date and the author go into the record still in memory
// and need no second write. Enregistrement is cast to TRes without a check, so this hook fits only
// an operation whose table holds that record type.
void AvantCreation(TAppelDeclare& AAppel) {
  PoserDateVerrou<TRes>(AAppel);
  AuteurDesParametres(AAppel, *static_cast<TRes*>(AAppel.Enregistrement));
}

// Holds the hand-written part of the service; the interface's other methods come from the
// TNonApplicable base, and the declaration describes the operations that serve them. The base
// pointer is used at each call, so the base must outlive this object.
class TPropresRelationEleveSousItem : public TObjetInterfacable,
                                      public TNonApplicable_IServiceRelationEleveSousItem {
 public:
  TS_CLASSE(TPropresRelationEleveSousItem, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveSousItem)
  explicit TPropresRelationEleveSousItem(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Each record in order with today's lock date; the table's checks alone.
  void CreerListe(std::span<const TypeRelationEleveSousItem> ATableau) override {
    // An empty list writes nothing. The loop opens no transaction: if the third record raises an
    // exception, the first two have already been handed to the table, and undoing them is up to
    // the caller's transaction.
    for (const TRes& x : ATableau) {
      // The span is read-only, so the changes go to a copy and the caller's records keep their
      // values.
      TRes r = x;
      // Drops the number the caller's record may carry, so one copied from an existing row does
      // not reach the table under that row's number.
      r.Ident = 0;
      r.DateVerrou = DateVerrouDuJour(FBase);
      // The author is a pair, kind and number. Both are passed in as proposed by the record and
      // both are replaced by the answer; replacing one alone could point the number at a person of
      // another kind.
      const TypeAuteurRequete a = AuteurDeLAppel(FBase, r.GenreIndividu, r.NumeroIndividu);
      r.GenreIndividu = a.Genre;
      r.NumeroIndividu = a.Numero;
      FBase->XiRelationEleveSousItem()->CreerArticle(r);
    }
  }

 private:
  TBaseXiSco* FBase;
};

// Matches the MethodesPropres member of the declaration below, which receives this function's
// address and not a ready-made object, since the object needs a base.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveSousItem>(ABase));
}

}  // namespace relation_eleve_sous_item

const TDeclarationService& DeclarationServiceRelationEleveSousItem() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_eleve_sous_item;
  // A pointer to the function that yields the type information, not its result; the three author
  // links share it to tell which kind of person the number refers to.
  const TInfoType* (*LAuteur)() = &InfoType<TypeGenreIndividuAuteur>;
  // The level setters ask for ZeroOuExistant, whereas the creation links keep the default control.
  // The author setters use Remplacer instead of Avant and name no Champ, because they change two
  // fields together. A new setter on this table needs one of the lock hooks too, or it would
  // change frozen results.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveSousItem",
      .Interface = IServiceRelationEleveSousItem::IID,
      .Table = &Resultats,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &AvantCreation},
                     {.Methode = u"ModifierNiveauDAcquisition",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Avant = &ModifierNiveauSiDeverrouille<TRes>},
                     {.Methode = u"ModifierNiveauDAcquisitionTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Tableau = true,
                      .Avant = &ModifierNiveauSiDeverrouille<TRes>},
                     {.Methode = u"ModifierDate",
                      .Genre = Modification,
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"ModifierDateTableau",
                      .Genre = Modification,
                      .Champ = u"Date",
                      .Tableau = true,
                      .Avant = &ModifierSiDeverrouille<TRes>},
                     {.Methode = u"ModifierIndividu",
                      .Genre = Modification,
                      .Remplacer = &ModifierAuteurSiDeverrouille<TRes>},
                     {.Methode = u"ModifierIndividuTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ModifierAuteurSiDeverrouille<TRes>},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &SupprimerSiDeverrouille<TRes>},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerSiDeverrouille<TRes>}},
      .Liens =
          {
              {.Methode = u"CreerListe",
               .Parametre = u"ATableauRelationsEleveSousItem.Elements",
               .Table = &Resultats,
               .Enregistrement = true},
              {u"Creer", u"ANumeroEleve", &Eleves},
              {u"Creer", u"ANumeroSousItem", &SousItems},
              {u"Creer", u"ANumeroRelationElevePilier", &RelationsPilier},
              {u"Creer", u"ANumeroNiveauDAcquisition", &Niveaux},
              {u"ModifierNiveauDAcquisition", u"ANumeroNiveauDAcquisition", &Niveaux,
               ZeroOuExistant},
              {u"ModifierNiveauDAcquisitionTableau", u"ANumeroNiveauDAcquisition", &Niveaux,
               ZeroOuExistant},
          },
      .LiensGenre = {{u"Creer", u"ANumeroIndividu", u"AGenreIndividu", LAuteur},
                     {u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu", LAuteur},
                     {u"ModifierIndividuTableau", u"ANumeroIndividu", u"AGenreIndividu", LAuteur}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveSousItem);

}  // namespace tessaron
