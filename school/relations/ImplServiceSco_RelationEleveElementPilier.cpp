// The service of the pupils' results on pillar elements: the frame's
// creation, setters, deletions and their arrays, and a list of records
// inserted as given. No lock, no check beyond the table's. Main thread only.
#include <span>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveElementPilier.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace relation_eleve_element_pilier {

// Declares the operations on pupils' pillar element results almost entirely as data, leaving the
// writes to the service frame with no hook before or after them. The one method with code of its
// own inserts a list of records directly into the table. The declaration joins the two: it lists
// the frame's operations and names the function that supplies the object for the list.
constexpr auto& Resultats = TableSco<&TBaseXiSco::XiRelationEleveElementPilier>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Elements = TableSco<&TBaseXiSco::XiElementPilierDeCompetence>;
constexpr auto& RelationsPilier = TableSco<&TBaseXiSco::XiRelationElevePilierDeCompetence>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveauDAcquisition>;

// Exists for CreerListe alone, since the other methods are covered by the declared operations.
class TPropresRelationEleveElementPilier
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationEleveElementPilier {
 public:
  TS_CLASSE(TPropresRelationEleveElementPilier, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationEleveElementPilier)
  explicit TPropresRelationEleveElementPilier(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // Records are inserted in the order given, and an empty list writes nothing. An exception from
  // the table ends the loop, so the records after it are not tried.
  void CreerListe(std::span<const TypeRelationEleveElementPilier> ATableau) override {
    for (const TypeRelationEleveElementPilier& x : ATableau) {
      // The span is read-only, so the number is cleared on a copy and the caller's record stays as
      // it was.
      TypeRelationEleveElementPilier r = x;
      // A number carried by the incoming record is dropped; the other fields go to the table
      // unchanged, without the author or lock date handling found for competence results.
      r.Ident = 0;
      FBase->XiRelationEleveElementPilier()->CreerArticle(r);
    }
  }

 private:
  TBaseXiSco* FBase;
};

// Called through MethodesPropres with the base the new object will write to.
IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresRelationEleveElementPilier>(ABase));
}

}  // namespace relation_eleve_element_pilier

const TDeclarationService& DeclarationServiceRelationEleveElementPilier() {
  using enum TypeOperationDeclaree;
  using namespace relation_eleve_element_pilier;
  // Built once, on the first call. The level setters name their field because
  // NumeroNiveauDAcquisition differs from what follows Modifier in the method name. ModifierDate
  // and ModifierObservation give none, their fields being Date and Observation as the array forms
  // show. Keep a Champ on a setter whose name does not match its field.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEleveElementPilier",
      .Interface = IServiceRelationEleveElementPilier::IID,
      .Table = &Resultats,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNiveauDAcquisition",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition"},
                     {.Methode = u"ModifierNiveauDAcquisitionTableau",
                      .Genre = Modification,
                      .Champ = u"NumeroNiveauDAcquisition",
                      .Tableau = true},
                     {.Methode = u"ModifierDate", .Genre = Modification},
                     {.Methode = u"ModifierDateTableau",
                      .Genre = Modification,
                      .Champ = u"Date",
                      .Tableau = true},
                     {.Methode = u"ModifierObservation", .Genre = Modification},
                     {.Methode = u"ModifierObservationTableau",
                      .Genre = Modification,
                      .Champ = u"Observation",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens =
          {
              {.Methode = u"CreerListe",
               .Parametre = u"ATableauRelations.Elements",
               .Table = &Resultats,
               .Enregistrement = true},
              {u"Creer", u"ANumeroEleve", &Eleves},
              {u"Creer", u"ANumeroElementPilier", &Elements},
              {u"Creer", u"ANumeroRelationElevePilier", &RelationsPilier},
              {u"Creer", u"ANumeroNiveauDAcquisition", &Niveaux},
              {u"ModifierNiveauDAcquisition", u"ANumeroNiveauDAcquisition", &Niveaux},
              {u"ModifierNiveauDAcquisitionTableau", u"ANumeroNiveauDAcquisition", &Niveaux},
          },
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationEleveElementPilier);

}  // namespace tessaron
